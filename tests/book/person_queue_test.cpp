// The BOOK's queue of persons: every record read back as appended, while appending.
#include "book/person_queue.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace treeloom {
namespace {

TEST(PersonQueueTest, ReadsSeeEveryAppendAndKeepEachFieldWhole) {
  PersonQueue queue;
  // Read while appending, as the walk does.
  long read = 0;
  for (long k = 1; k <= 10000; ++k) {
    queue.Append({k % 3 == 0 ? 'Y' : 'N', k, static_cast<Rin>(k * 7 % 65536), 2});
    if (k % 2 == 0) {
      ++read;
      const QueueRecord r = queue.Read(read);
      ASSERT_EQ(r.rin, static_cast<Rin>(read * 7 % 65536)) << read;
      ASSERT_EQ(r.continueFlag, read % 3 == 0 ? 'Y' : 'N');
      ASSERT_EQ(r.personNumber, read);
    }
  }
  queue.Append({'N', 10001, 65535, 99});  // a five-digit RIN and the last generation
  const QueueRecord last = queue.Read(10001);
  EXPECT_EQ(last.rin, 65535);
  EXPECT_EQ(last.generation, 99);
  EXPECT_THROW(queue.Read(0), std::out_of_range);
  EXPECT_THROW(queue.Read(10002), std::out_of_range);
}

}  // namespace
}  // namespace treeloom
