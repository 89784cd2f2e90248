#include "platform/command_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <initializer_list>
#include <optional>
#include <thread>

#include "platform/fd_writer.h"
#include "platform/interrupt.h"

extern char** environ;

namespace treeloom {

namespace {

// Waits up to milliseconds for the child to end; its wait status, or nothing while it runs. An
// interrupting signal cuts the wait short (this runs in destructors, so it must not throw).
std::optional<int> WaitForExit(pid_t child, int milliseconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    int status = 0;
    pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) return status;
    if (done < 0 && errno != EINTR) return 0;  // already reaped elsewhere: nothing to report
    if (std::chrono::steady_clock::now() >= deadline || PendingInterrupt() != 0) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

CommandPrinter::CommandPrinter(std::string command, PrinterTiming timing)
    : command_(std::move(command)), timing_(timing) {
  IgnoreBrokenPipes();
}

CommandPrinter::~CommandPrinter() {
  EndJob();
  ReapFinished();
}

bool CommandPrinter::Start() {
  ReapFinished();
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  // The program's own open files (the PAF files, the output file) are not the command's.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#endif
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // The command gets the default signal handling: the program ignores SIGPIPE and records the
  // interrupting signals, and neither suits a printer command.
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int signal : {SIGPIPE, SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, signal);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  const char* shell = "/bin/sh";
  char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), command_.data(), nullptr};
  pid_t pid = -1;
  int failed = ::posix_spawn(&pid, shell, &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(ends[0]);
  if (failed != 0) {
    ::close(ends[1]);
    return false;
  }
  child_ = pid;
  fd_ = ends[1];
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
  return true;
}

bool CommandPrinter::Send(std::string_view bytes) {
  if (fd_ < 0) {
    if (!Start()) {
      startFailure_ = "the printer command \"" + command_ + "\" could not be started";
      return false;
    }
    // The printer test: the bytes must go in and the command must still be there to read them.
    bool taken = WriteWithin(fd_, bytes, timing_.firstWriteMilliseconds) &&
                 !EndsWithin(timing_.startGraceMilliseconds);
    if (!taken) NoteStartFailure();
    if (!taken) Abandon();
    return taken;
  }
  if (WriteWithin(fd_, bytes, timing_.stallMilliseconds)) return true;
  Abandon();
  return false;
}

// True when the command's end of the pipe closes within the time: the command has ended.
bool CommandPrinter::EndsWithin(int milliseconds) const {
  pollfd waiting{fd_, 0, 0};  // a write end reports POLLERR once no reader is left
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    int ready = ::poll(&waiting, 1, static_cast<int>(left.count()));
    if (ready > 0) return (waiting.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0;
    if (ready < 0 && errno != EINTR) return false;
  }
}

bool CommandPrinter::EndJob() {
  if (fd_ < 0) return true;
  ::close(fd_);
  fd_ = -1;
  pid_t child = child_;
  child_ = -1;
  std::optional<int> status = WaitForExit(child, timing_.endWaitMilliseconds);
  if (!status) {
    unfinished_.push_back(child);
    return true;
  }
  return WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

// A job that failed: the command's input is closed and the command is not waited for long.
void CommandPrinter::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (child_ > 0 && !WaitForExit(child_, 0)) unfinished_.push_back(child_);
  child_ = -1;
}

void CommandPrinter::NoteStartFailure() {
  ::close(fd_);
  fd_ = -1;
  // A shell that found no command ends at once; one that is only slow is left to Abandon.
  const std::optional<int> status = WaitForExit(child_, timing_.startGraceMilliseconds);
  if (!status) return;
  child_ = -1;
  if (!WIFEXITED(*status)) return;
  const int code = WEXITSTATUS(*status);
  if (code == 127 || code == 126) {
    startFailure_ = "the printer command \"" + command_ + "\" could not be started (" +
                    (code == 127 ? "not found" : "not executable") + ")";
  }
}

void CommandPrinter::ReapFinished() {
  std::erase_if(unfinished_, [](pid_t pid) { return WaitForExit(pid, 0).has_value(); });
}

}  // namespace treeloom
