#pragma once
// Writing printer bytes to a non-blocking file descriptor without ever hanging.

#include <string_view>

namespace treeloom {

// Writes all bytes to fd (opened with O_NONBLOCK). Waits while the receiver is busy, but gives up
// and returns false when no byte is taken for stallMilliseconds, or on any write error (EPIPE
// when a pipe's reader has gone). Throws ProgramInterrupted when a signal arrives while it waits.
bool WriteWithin(int fd, std::string_view bytes, int stallMilliseconds);

// Ignores SIGPIPE for the whole program, so that a printer command or FIFO reader that goes away
// gives a failed write instead of ending the program. The printer ports call it when made.
void IgnoreBrokenPipes();

}  // namespace treeloom
