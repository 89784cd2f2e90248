#include "platform/interrupt.h"

#include <csignal>
#include <cstdlib>
#include <initializer_list>

#include <chrono>

namespace treeloom {

namespace {

// The one piece of process-wide state a signal handler can reach.
volatile std::sig_atomic_t pendingSignal = 0;

// The poll of the terminal session, and when it was last asked.
InterruptPoll interruptPoll = nullptr;
void* pollContext = nullptr;
unsigned checksSincePoll = 0;
std::chrono::steady_clock::time_point lastPoll;

// The poll is asked when this many checks have passed and this much time: a check costs a
// counter, one in a few dozen a look at the clock.
constexpr unsigned kChecksPerClockLook = 32;
constexpr auto kPollInterval = std::chrono::milliseconds(10);

void RecordSignal(int signal) { pendingSignal = signal; }

}  // namespace

void InstallInterruptHandlers() {
  struct sigaction action {};
  action.sa_handler = RecordSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a sleep or a read returns early to look at the record
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int PendingInterrupt() { return pendingSignal; }

void RecordInterrupt(int signal) { pendingSignal = signal; }

void ThrowIfInterrupted() {
  int signal = pendingSignal;
  if (signal == 0) return;
  pendingSignal = 0;
  throw ProgramInterrupted{signal};
}

void SetInterruptPoll(InterruptPoll newPoll, void* context) {
  interruptPoll = newPoll;
  pollContext = context;
  checksSincePoll = 0;
}

void CheckInterrupt() {
  if (interruptPoll != nullptr && ++checksSincePoll >= kChecksPerClockLook) {
    checksSincePoll = 0;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastPoll >= kPollInterval) {
      lastPoll = now;
      interruptPoll(pollContext);
    }
  }
  ThrowIfInterrupted();
}

void CheckInterruptWhileWaiting() {
  if (interruptPoll != nullptr) interruptPoll(pollContext);
  ThrowIfInterrupted();
}

void ExitBySignal(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  std::raise(signal);
  std::_Exit(128 + signal);  // a signal whose default action does not end the process
}

}  // namespace treeloom
