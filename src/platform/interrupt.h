#pragma once
// Interruptions: SIGINT (also Ctrl-C typed as a key), SIGTERM and SIGHUP end the program the way
// its own exits do. The signal handler only records the signal; key reads, delays and the points
// of long work (a record read, a piece of output written) look at the record and throw
// ProgramInterrupted, which main catches to restore the terminal. Work files go as the run
// unwinds.

#include <csignal>

namespace treeloom {

// Deliberately not a std::exception, so that no handler for ordinary errors swallows it.
struct ProgramInterrupted {
  int signal;
};

// Makes SIGINT, SIGTERM and SIGHUP record themselves.
void InstallInterruptHandlers();

// The signal recorded and not yet taken, or 0.
int PendingInterrupt();
// Records an interruption as the handler does (Ctrl-C read as a key).
void RecordInterrupt(int signal);
// Throws ProgramInterrupted for a recorded signal, taking it from the record.
void ThrowIfInterrupted();

// A way to find interruptions that bring no signal: the terminal in raw mode sends Ctrl-C as a
// key, which nobody reads while a report works. poll records what it finds (RecordInterrupt);
// it must not wait. nullptr: none.
using InterruptPoll = void (*)(void* context);
void SetInterruptPoll(InterruptPoll poll, void* context);

namespace interrupt_detail {
// The signal recorded and not yet taken, as the handler writes it.
extern volatile std::sig_atomic_t pendingSignal;
// The checks left until the poll's turn (counted only for a poll; kept far off without one).
extern unsigned checksBeforePoll;
// The poll's turn (asked when enough time has passed), then ThrowIfInterrupted.
void CheckInterruptAtTurn();
}  // namespace interrupt_detail

// A point of long work: asks the poll (at most every few milliseconds), then ThrowIfInterrupted.
// Cheap enough for every record read and every piece of output: inline, a look at the record
// and a count, until a signal is recorded or the poll's turn comes.
inline void CheckInterrupt() {
  if (interrupt_detail::pendingSignal != 0 || --interrupt_detail::checksBeforePoll == 0) {
    interrupt_detail::CheckInterruptAtTurn();
  }
}

// The same for a wait of a few milliseconds (room in a pipe): asks the poll at once.
void CheckInterruptWhileWaiting();

// Ends the process by signal's default action (the exit status a shell shows for a program the
// signal killed), after the run has unwound and cleaned up.
[[noreturn]] void ExitBySignal(int signal);

}  // namespace treeloom
