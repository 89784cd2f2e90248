#pragma once
// The printer as a command ("|lp -o raw"): each job's bytes are piped into /bin/sh -c command.
// The command text is the user's own printer setting; nothing else reaches the shell. The
// command's output goes to /dev/null, so it cannot disturb the screen.

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/printer_port.h"
#include "platform/printer_timing.h"

namespace treeloom {

class CommandPrinter : public PrinterPort {
 public:
  explicit CommandPrinter(std::string command, PrinterTiming timing = {});
  ~CommandPrinter() override;
  CommandPrinter(const CommandPrinter&) = delete;
  CommandPrinter& operator=(const CommandPrinter&) = delete;

  // The first Send of a job starts the command and fails when it cannot start or ends within
  // the start grace time (a command that refuses the job, or one that reads nothing). Any Send
  // fails once the command has gone or stops taking bytes; the next Send then starts anew.
  bool Send(std::string_view bytes) override;
  // Closes the command's input and waits for it: true when it ended with status 0, or is still
  // busy after the end wait (it is left to finish).
  bool EndJob() override;
  std::string Name() const override { return "|" + command_; }
  // Set when the shell could not run the command (exit status 127: not found, 126: not
  // executable) or could not be started itself.
  std::string StartFailure() const override { return startFailure_; }

 private:
  // After a refused first Send: the command's status, when it has ended, tells why.
  void NoteStartFailure();
  bool Start();
  bool EndsWithin(int milliseconds) const;
  void Abandon();
  void ReapFinished();

  std::string command_;
  PrinterTiming timing_;
  int fd_ = -1;
  pid_t child_ = -1;
  std::vector<pid_t> unfinished_;
  std::string startFailure_;  // commands left running after their job, reaped later
};

}  // namespace treeloom
