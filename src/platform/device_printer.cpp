#include "platform/device_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/fd_writer.h"

namespace treeloom {

DevicePrinter::DevicePrinter(std::string path, PrinterTiming timing)
    : path_(std::move(path)), timing_(timing) {
  IgnoreBrokenPipes();
}

DevicePrinter::~DevicePrinter() { EndJob(); }

bool DevicePrinter::Send(std::string_view bytes) {
  int stall = timing_.stallMilliseconds;
  if (fd_ < 0) {
    // Non-blocking, so that opening a FIFO without a reader fails at once (ENXIO) and a busy
    // device cannot stop the program.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) return false;
    stall = timing_.firstWriteMilliseconds;
  }
  if (WriteWithin(fd_, bytes, stall)) return true;
  EndJob();
  return false;
}

bool DevicePrinter::EndJob() {
  if (fd_ < 0) return true;
  bool closed = ::close(fd_) == 0;
  fd_ = -1;
  return closed;
}

}  // namespace treeloom
