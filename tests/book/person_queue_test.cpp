// The BOOK's queue of persons: its 14-byte records and the work file that holds them.
#include "book/person_queue.h"

#include <gtest/gtest.h>

#include "platform/run_time_error.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

using testing::TempDir;

TEST(QueueRecordTest, FieldsAreDigitsFilledWithUnderscoresAndReadBackWhole) {
  EXPECT_EQ(FormQueueRecord({'Y', 1, 57, 1}), std::string("\x0dY1___57___1__"));
  // A five-digit RIN is read back as itself; the number field keeps its first four digits.
  const std::string wide = FormQueueRecord({'N', 123456, 65535, 99});
  EXPECT_EQ(wide.size(), kQueueRecordSize);
  EXPECT_EQ(wide.substr(1), "N12346553599_");
  const QueueRecord back = ParseQueueRecord(wide);
  EXPECT_EQ(back.continueFlag, 'N');
  EXPECT_EQ(back.rin, 65535);
  EXPECT_EQ(back.generation, 99);
}

TEST(PersonQueueTest, ReadsSeeEveryAppendAndTheFileGoesWithTheQueue) {
  TempDir dir;
  const std::string path = dir.File("perslist.$$$");
  {
    PersonQueue queue(path);
    EXPECT_TRUE(dir.Exists("perslist.$$$"));
    // More records than one buffer holds, read while appending, as the walk does.
    long read = 0;
    for (long k = 1; k <= 10000; ++k) {
      queue.Append({k % 3 == 0 ? 'Y' : 'N', k, static_cast<Rin>(k * 6 % 65536), 2});
      if (k % 2 == 0) {
        ++read;
        const QueueRecord r = queue.Read(read);
        ASSERT_EQ(r.rin, static_cast<Rin>(read * 6 % 65536)) << read;
        ASSERT_EQ(r.continueFlag, read % 3 == 0 ? 'Y' : 'N');
      }
    }
    EXPECT_EQ(queue.Read(10000).rin, 10000 * 6 % 65536);
    // The file holds the records at their numbers, written a block at a time.
    const std::string file = dir.Read("perslist.$$$");
    EXPECT_GE(file.size(), 8000 * kQueueRecordSize);
    EXPECT_EQ(file.substr(5000 * kQueueRecordSize, kQueueRecordSize),
              FormQueueRecord({'N', 5000, 5000 * 6 % 65536, 2}));
  }
  EXPECT_FALSE(dir.Exists("perslist.$$$"));  // removed when the run is unwound
  EXPECT_THROW(PersonQueue(dir.File("missing/perslist.$$$")), RunTimeError);
}

}  // namespace
}  // namespace treeloom
