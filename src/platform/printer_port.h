#pragma once
// The byte stream to the printer. Send never hangs: a printer that does not accept the bytes
// (missing device, no reader, a failed command) makes it return false.

#include <string>
#include <string_view>

namespace treeloom {

// What the printer understands: the ESC/P control groups and code page 437, or plain UTF-8 text
// with form feeds, which the system's print service lays out on any printer.
enum class PrinterCodes { EscP, Text };

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  virtual PrinterCodes Codes() const { return PrinterCodes::EscP; }
  // One line naming a printer command that could not be started (not found, not executable),
  // for standard error once the program has ended; empty when there was none.
  virtual std::string StartFailure() const { return {}; }
  // Writes and flushes the bytes; false when the printer did not accept all of them.
  virtual bool Send(std::string_view bytes) = 0;
  // Ends one print job (a report): a printer command gets the end of its input and is waited
  // for, so the job prints now; the next Send starts a new job. False when the job failed.
  virtual bool EndJob() { return true; }
  // What the port writes to, for error reports ("/dev/lp0", "|lp -o raw").
  virtual std::string Name() const = 0;
};

// An in-memory printer for tests: it keeps what it received, or refuses everything.
class MemoryPrinter : public PrinterPort {
 public:
  bool Send(std::string_view bytes) override {
    if (!accepting) return false;
    received.append(bytes);
    ++sends;
    return true;
  }
  bool EndJob() override {
    ++jobsEnded;
    return accepting;
  }
  std::string Name() const override { return "memory printer"; }
  PrinterCodes Codes() const override { return codes; }

  bool accepting = true;
  PrinterCodes codes = PrinterCodes::EscP;
  std::string received;
  int sends = 0;
  int jobsEnded = 0;
};

}  // namespace treeloom
