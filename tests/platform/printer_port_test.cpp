/*
 * Sends bytes through DevicePrinter and CommandPrinter to real files, FIFOs and shell commands in
 * a temporary directory. Send tells whether the bytes were taken and EndJob whether the job ended
 * well; a Send after EndJob begins a new job. The tests also hold the ports to a time limit, so
 * that a printer that takes nothing cannot hang the program.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <string>

#include "platform/command_printer.h"
#include "platform/device_printer.h"
#include "platform/interrupt.h"
#include "platform/printer_choice.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

using testing::TempDir;
using Clock = std::chrono::steady_clock;

// Split after \x1b because the hex escape would otherwise take the 0 as well; the result is three
// bytes.
const std::string kPicaInit = "\x1b" "0" "\x12";

// Sends the printer test bytes and tells how long the port took to answer.
struct Answer {
  bool accepted;
  double seconds;
};
Answer SendTest(PrinterPort& port, const std::string& bytes = kPicaInit) {
  auto start = Clock::now();
  bool accepted = port.Send(bytes);
  return {accepted, std::chrono::duration<double>(Clock::now() - start).count()};
}

TEST(PrinterPortTest, PrintersThatCannotTakeTheTestAnswerFalseWithinASecond) {
  TempDir dir;
  // A blocking open of a FIFO for writing waits until a reader comes, so a port that opened it
  // that way would hang here.
  ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0600), 0);
  struct {
    const char* name;
    std::unique_ptr<PrinterPort> port;
  } cases[] = {
      {"missing device", std::make_unique<DevicePrinter>(dir.File("lp0"))},
      {"directory", std::make_unique<DevicePrinter>(dir.path())},
      {"FIFO without a reader", std::make_unique<DevicePrinter>(dir.File("fifo"))},
      {"failing command", std::make_unique<CommandPrinter>("false")},
      {"command that reads nothing and exits", std::make_unique<CommandPrinter>("exit 0")},
      {"command that is not there", std::make_unique<CommandPrinter>(dir.File("no-such-lp"))},
  };
  // Exit status 0 is not enough: "exit 0" reads none of the bytes and must answer false too.
  for (auto& c : cases) {
    Answer answer = SendTest(*c.port);
    EXPECT_FALSE(answer.accepted) << c.name;
    EXPECT_LT(answer.seconds, 1.0) << c.name;
  }
  EXPECT_FALSE(dir.Exists("lp0")) << "a missing device is never created";
}

// A FIFO whose reader never reads: the printer that takes nothing.
class StalledPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(mkfifo(fifo_.c_str(), 0600), 0);
    // A blocking open for reading would wait here for a writer. While this end stays open the port
    // can open the FIFO, and since nothing is read the pipe fills up.
    reader_ = open(fifo_.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader_, 0);
  }
  void TearDown() override { close(reader_); }

  // Must stay before fifo_, whose initializer uses it.
  TempDir dir_;
  std::string fifo_ = dir_.File("fifo");
  int reader_ = -1;
  const std::string moreThanThePipeHolds_ = std::string(1 << 20, 'x');
};

TEST_F(StalledPrinterTest, SendGivesUpAfterTheWait) {
  PrinterTiming timing;
  timing.firstWriteMilliseconds = 200;
  DevicePrinter port(fifo_, timing);
  Answer answer = SendTest(port, moreThanThePipeHolds_);
  EXPECT_FALSE(answer.accepted);
  EXPECT_LT(answer.seconds, 1.0);
}

TEST_F(StalledPrinterTest, InterruptionEndsTheWait) {
  DevicePrinter port(fifo_);
  RecordInterrupt(SIGTERM);
  // The signal is already pending when Send starts, and the throw takes it, so it cannot leak into
  // a later test.
  EXPECT_THROW(port.Send(moreThanThePipeHolds_), ProgramInterrupted);
  EXPECT_EQ(PendingInterrupt(), 0);
}

TEST(PrinterPortTest, FilePathGetsTheBytesAppended) {
  TempDir dir;
  dir.Write("printer.out", "old");
  DevicePrinter port(dir.File("printer.out"));
  EXPECT_TRUE(port.Send(kPicaInit));
  EXPECT_TRUE(port.Send("line\r\n\f"));
  EXPECT_TRUE(port.EndJob());
  EXPECT_TRUE(port.Send("next"));
  EXPECT_TRUE(port.EndJob());
  EXPECT_EQ(dir.Read("printer.out"), "old" + kPicaInit + "line\r\n\fnext");
}

TEST(PrinterPortTest, CommandGetsEachJobOnItsInput) {
  TempDir dir;
  CommandPrinter port("cat >> '" + dir.File("job.out") + "'");
  EXPECT_EQ(port.Name(), "|cat >> '" + dir.File("job.out") + "'");
  EXPECT_TRUE(port.Send(kPicaInit));
  EXPECT_TRUE(port.Send("first job\r\n"));
  EXPECT_TRUE(port.EndJob());
  // Read only after EndJob, since the command runs on its own and may not have written everything
  // earlier.
  EXPECT_EQ(dir.Read("job.out"), kPicaInit + "first job\r\n");
  EXPECT_TRUE(port.Send("second job"));  // a new command for the new job
  EXPECT_TRUE(port.EndJob());
  EXPECT_EQ(dir.Read("job.out"), kPicaInit + "first job\r\nsecond job");
}

// cat takes all the input, so Send succeeds, and the exit status 3 shows only when EndJob has
// waited for the command.
TEST(PrinterPortTest, CommandThatFailsAtTheEndFailsTheJob) {
  CommandPrinter port("cat > /dev/null; exit 3");
  EXPECT_TRUE(port.Send(kPicaInit));
  EXPECT_FALSE(port.EndJob());
}

TEST(PrinterPortTest, CommandThatGoesAwayDuringTheJobFailsTheNextSend) {
  TempDir dir;
  CommandPrinter port("head -c 10 > '" + dir.File("part.out") + "'");
  EXPECT_TRUE(port.Send(kPicaInit));
  bool accepted = true;
  // head passes on 10 bytes, the 3 of kPicaInit and 7 of x, and exits. The pipe may still accept
  // some writes before that, hence up to 50 tries, 204,800 bytes in all.
  for (int i = 0; i < 50 && accepted; ++i) accepted = port.Send(std::string(4096, 'x'));
  EXPECT_FALSE(accepted);
  EXPECT_EQ(dir.Read("part.out"), kPicaInit + "xxxxxxx");
}

// A leading | chooses a command; null and the empty string both fall back to the default device.
TEST(PrinterPortTest, SettingChoosesDeviceOrCommand) {
  EXPECT_EQ(ChoosePrinterPort(nullptr)->Name(), "/dev/lp0");
  EXPECT_EQ(ChoosePrinterPort("")->Name(), "/dev/lp0");
  EXPECT_EQ(ChoosePrinterPort("/dev/usb/lp1")->Name(), "/dev/usb/lp1");
  EXPECT_EQ(ChoosePrinterPort("|lp -o raw")->Name(), "|lp -o raw");
}

}  // namespace
}  // namespace treeloom
