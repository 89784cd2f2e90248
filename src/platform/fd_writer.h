#pragma once
// Writing printer bytes to a non-blocking file descriptor without ever hanging.

#include <string_view>

namespace treeloom {

// Writes all bytes to fd (opened with O_NONBLOCK). Waits while the receiver is busy, but gives up
// and returns false when no byte is taken for stallMilliseconds, or on any write error (EPIPE
// when a pipe's reader has gone).
bool WriteWithin(int fd, std::string_view bytes, int stallMilliseconds);

}  // namespace treeloom
