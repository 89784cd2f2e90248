#pragma once
// Interruptions: SIGINT (also Ctrl-C typed as a key), SIGTERM and SIGHUP end the program the way
// its own exits do. The signal handler only records the signal; key reads, delays and the points
// of long work (a record read, a piece of output written) look at the record and throw
// ProgramInterrupted, which main catches to restore the terminal. Work files go as the run
// unwinds.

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

// A point of long work: asks the poll (at most every few milliseconds), then ThrowIfInterrupted.
// Cheap enough for every record read and every piece of output.
void CheckInterrupt();

// The same for a wait of a few milliseconds (room in a pipe): asks the poll at once.
void CheckInterruptWhileWaiting();

// Ends the process by signal's default action (the exit status a shell shows for a program the
// signal killed), after the run has unwound and cleaned up.
[[noreturn]] void ExitBySignal(int signal);

}  // namespace treeloom
