#pragma once
// The printer as a path: a device such as /dev/lp0, a FIFO, or an existing file that the printer
// bytes are appended to. The path is opened at the first Send of a job and never created.

#include <string>

#include "platform/printer_port.h"
#include "platform/printer_timing.h"

namespace treeloom {

class DevicePrinter : public PrinterPort {
 public:
  explicit DevicePrinter(std::string path, PrinterTiming timing = {});
  ~DevicePrinter() override;
  DevicePrinter(const DevicePrinter&) = delete;
  DevicePrinter& operator=(const DevicePrinter&) = delete;

  // False when the path cannot be opened for writing (missing, a FIFO without a reader, a
  // directory) or the bytes are not taken in time; the next Send opens the path again.
  bool Send(std::string_view bytes) override;
  bool EndJob() override;
  std::string Name() const override { return path_; }

 private:
  std::string path_;
  PrinterTiming timing_;
  int fd_ = -1;
};

}  // namespace treeloom
