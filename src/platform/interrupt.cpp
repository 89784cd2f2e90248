#include "platform/interrupt.h"

#include <csignal>
#include <initializer_list>

namespace treeloom {

namespace {

// The one piece of process-wide state: a signal handler can reach nothing else.
volatile std::sig_atomic_t pendingSignal = 0;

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

}  // namespace treeloom
