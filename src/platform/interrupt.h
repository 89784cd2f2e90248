#pragma once
// Interruptions: SIGINT (also Ctrl-C typed as a key), SIGTERM and SIGHUP end the program the way
// its own exits do. The signal handler only records the signal; key reads and delays look at the
// record and throw ProgramInterrupted, which main catches to restore the terminal.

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

}  // namespace treeloom
