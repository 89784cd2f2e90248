#pragma once
// The BOOK's person queue: record k the person with number k, appended as the children lists
// are written and read in order by the generation walk. It lives in the memory of its run (a
// record costs 12 bytes), so no file is made: two BOOKs at once never meet, nothing can be
// planted in its place, and nothing is left behind at any ending.

#include <cstdint>
#include <vector>

#include "paf/paf_database.h"

namespace treeloom {

struct QueueRecord {
  char continueFlag = 'N';  // "Y": the person gets a paragraph of their own
  long personNumber = 0;
  Rin rin = 0;
  int generation = 0;
};

class PersonQueue {
 public:
  // Room for count records, so that appending them copies none.
  void Reserve(std::size_t count) { records_.reserve(count); }
  // Writes record after the last one; its personNumber is the number it gets.
  void Append(const QueueRecord& record);
  // Record number k, 1 to the number appended, seeing every record appended so far; any other
  // k is a program fault (std::out_of_range).
  QueueRecord Read(long k) const;
  long size() const { return static_cast<long>(records_.size()); }

 private:
  struct Stored {
    Rin rin;
    std::int16_t generation;
    char continueFlag;
  };
  std::vector<Stored> records_;
};

}  // namespace treeloom
