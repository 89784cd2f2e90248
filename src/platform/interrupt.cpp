#include "platform/interrupt.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <initializer_list>
#include <limits>

namespace treeloom {

namespace interrupt_detail {

// The one piece of process-wide state a signal handler can reach.
volatile std::sig_atomic_t pendingSignal = 0;

unsigned checksBeforePoll = std::numeric_limits<unsigned>::max();

}  // namespace interrupt_detail

namespace {

using interrupt_detail::checksBeforePoll;
using interrupt_detail::pendingSignal;

// The poll of the terminal session, and when it was last asked.
InterruptPoll interruptPoll = nullptr;
void* pollContext = nullptr;
std::chrono::steady_clock::time_point lastPoll;

// The poll is asked when this many checks have passed and this much time: a check costs a
// counter, one in a few dozen a look at the clock.
constexpr unsigned kChecksPerClockLook = 32;
constexpr auto kPollInterval = std::chrono::milliseconds(10);

// The checks until the next turn: without a poll a turn only restarts the count.
unsigned ChecksUntilTurn() {
  return interruptPoll != nullptr ? kChecksPerClockLook : std::numeric_limits<unsigned>::max();
}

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
  checksBeforePoll = ChecksUntilTurn();
}

void interrupt_detail::CheckInterruptAtTurn() {
  if (checksBeforePoll == 0) {
    checksBeforePoll = ChecksUntilTurn();
    if (interruptPoll != nullptr) {
      const auto now = std::chrono::steady_clock::now();
      if (now - lastPoll >= kPollInterval) {
        lastPoll = now;
        interruptPoll(pollContext);
      }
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
