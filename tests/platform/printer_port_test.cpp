#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/command_printer.h"
#include "platform/device_printer.h"
#include "platform/printer_choice.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

using testing::TempDir;
using Clock = std::chrono::steady_clock;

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
  for (auto& c : cases) {
    Answer answer = SendTest(*c.port);
    EXPECT_FALSE(answer.accepted) << c.name;
    EXPECT_LT(answer.seconds, 1.0) << c.name;
  }
  EXPECT_FALSE(dir.Exists("lp0")) << "a missing device is never created";
}

TEST(PrinterPortTest, ReaderThatTakesNothingStopsTheSendAfterTheWait) {
  TempDir dir;
  std::string fifo = dir.File("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // open, but never read
  ASSERT_GE(reader, 0);
  PrinterTiming timing;
  timing.firstWriteMilliseconds = 200;
  DevicePrinter port(fifo, timing);
  Answer answer = SendTest(port, std::string(1 << 20, 'x'));  // more than the pipe holds
  EXPECT_FALSE(answer.accepted);
  EXPECT_LT(answer.seconds, 1.0);
  close(reader);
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
  EXPECT_EQ(dir.Read("job.out"), kPicaInit + "first job\r\n");
  EXPECT_TRUE(port.Send("second job"));  // a new command for the new job
  EXPECT_TRUE(port.EndJob());
  EXPECT_EQ(dir.Read("job.out"), kPicaInit + "first job\r\nsecond job");
}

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
  for (int i = 0; i < 50 && accepted; ++i) accepted = port.Send(std::string(4096, 'x'));
  EXPECT_FALSE(accepted);
  EXPECT_EQ(dir.Read("part.out"), kPicaInit + "xxxxxxx");
}

TEST(PrinterPortTest, SettingChoosesDeviceOrCommand) {
  EXPECT_EQ(ChoosePrinterPort(nullptr)->Name(), "/dev/lp0");
  EXPECT_EQ(ChoosePrinterPort("")->Name(), "/dev/lp0");
  EXPECT_EQ(ChoosePrinterPort("/dev/usb/lp1")->Name(), "/dev/usb/lp1");
  EXPECT_EQ(ChoosePrinterPort("|lp -o raw")->Name(), "|lp -o raw");
}

}  // namespace
}  // namespace treeloom
