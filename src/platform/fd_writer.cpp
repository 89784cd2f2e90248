#include "platform/fd_writer.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <thread>

#include "platform/interrupt.h"

namespace treeloom {

bool WriteWithin(int fd, std::string_view bytes, int stallMilliseconds) {
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + std::chrono::milliseconds(stallMilliseconds);
  bool pollSaidReady = false;
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      deadline = Clock::now() + std::chrono::milliseconds(stallMilliseconds);
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
    ThrowIfInterrupted();  // waiting for a busy printer is a wait like any other
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    if (pollSaidReady) {
      // Some devices (the parallel port among them) cannot be polled and always look ready:
      // pause briefly instead of spinning.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      pollSaidReady = false;
      continue;
    }
    pollfd waiting{fd, POLLOUT, 0};
    int ready = ::poll(&waiting, 1, static_cast<int>(std::min<long long>(left.count(), 100)));
    if (ready > 0 && (waiting.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return false;
    pollSaidReady = ready > 0;
  }
  return true;
}

void IgnoreBrokenPipes() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}

}  // namespace treeloom
