#pragma once
// The BOOK's person queue, the file perslist.$$$ in the program directory: fixed records read
// and written by number, record 0 a placeholder, record k the person with number k. The queue
// lives in the file, not in memory: it is written and read in blocks of records, the block being
// filled kept in memory. The file is removed when the queue is closed, and also when an error
// unwinding the run destroys the queue.

#include <string>
#include <string_view>

#include "paf/paf_database.h"
#include "platform/record_file.h"
#include "platform/temporary_file.h"

namespace treeloom {

// One record: its text length, ContinueFlag "Y" or "N", the person number (4 characters, never
// read back), the RIN (5 characters, so every RIN is read back whole) and the generation (3),
// each field the decimal digits followed by "_" and cut to its width.
inline constexpr std::size_t kQueueRecordSize = 14;

struct QueueRecord {
  char continueFlag = 'N';
  long personNumber = 0;
  Rin rin = 0;
  int generation = 0;
};

// The bytes of a record, and a record read back from them (a field's characters other than
// "_" taken as a decimal number).
std::string FormQueueRecord(const QueueRecord& record);
QueueRecord ParseQueueRecord(std::string_view bytes);

class PersonQueue {
 public:
  // Creates the file anew with record 0. A failure is the fatal RunTimeError.
  explicit PersonQueue(const std::string& osPath);

  // Writes record after the last one.
  void Append(const QueueRecord& record);
  // Record number k (1 to the number appended), seeing every record appended so far.
  QueueRecord Read(long k);
  // Closes and deletes the file; failures are fatal.
  void CloseAndDelete();

 private:
  TemporaryFile work_;
  RecordFile blocks_;  // the file as blocks of records
  long count_ = 0;     // records appended, record 0 included
  std::string tail_;   // the block being filled, not yet written
  std::string read_;   // the block read last
  long readBlock_ = -1;
};

}  // namespace treeloom
