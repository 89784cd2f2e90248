#include "platform/file_mapping.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <utility>

namespace treeloom {
namespace {

// The mappings the bus-error handler guards, each unused while its start is 0. The handler
// runs in the middle of whatever the program is doing, so what it reads are lock-free atomics.
struct Guard {
  std::atomic<std::uintptr_t> start{0};
  std::atomic<std::size_t> length{0};  // whole pages
  std::atomic<bool> cut{false};
};
constexpr int kGuards = 16;
std::array<Guard, kGuards> guards;
std::array<bool, kGuards> taken{};  // by the mappings that exist; not read by the handler
std::uintptr_t pageSize = 4096;
struct sigaction previousAction;
bool handlerInstalled = false;

// A bus error at an address of a guarded mapping: the page there is replaced by one of zeros and
// the mapping is marked cut; the read that faulted is then made again, on the zeros. Any other
// bus error goes to what handled bus errors before (by default the process ends): that is put
// back, and the fault happens again when the handler returns (one sent is sent again).
void OnBusError(int, siginfo_t* info, void*) {
  const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  // A bus error sent by a program (kill) is no fault: it is sent again, to what comes after.
  const bool sent = info->si_code <= 0;
  for (Guard& guard : guards) {
    if (sent) break;
    const std::uintptr_t start = guard.start.load(std::memory_order_relaxed);
    if (start == 0 || address - start >= guard.length.load(std::memory_order_relaxed)) continue;
    void* page = reinterpret_cast<void*>(address & ~(pageSize - 1));
    if (::mmap(page, pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) ==
        MAP_FAILED) {
      break;
    }
    guard.cut.store(true, std::memory_order_relaxed);
    return;
  }
  sigaction(SIGBUS, &previousAction, nullptr);
  if (sent) ::raise(SIGBUS);  // delivered once this handler returns
}

void InstallHandler() {
  if (handlerInstalled) return;
  handlerInstalled = true;
  pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  struct sigaction action {};
  action.sa_sigaction = OnBusError;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  sigaction(SIGBUS, &action, &previousAction);
}

}  // namespace

FileMapping FileMapping::Map(int fd, std::size_t length) {
  FileMapping mapping;
  if (length == 0) return mapping;
  int guard = 0;
  while (guard < kGuards && taken[static_cast<std::size_t>(guard)]) ++guard;
  if (guard == kGuards) return mapping;
  InstallHandler();
  void* bytes = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
  if (bytes == MAP_FAILED) return mapping;
  const auto slot = static_cast<std::size_t>(guard);
  taken[slot] = true;
  guards[slot].cut.store(false, std::memory_order_relaxed);
  guards[slot].length.store((length + pageSize - 1) & ~(pageSize - 1), std::memory_order_relaxed);
  guards[slot].start.store(reinterpret_cast<std::uintptr_t>(bytes), std::memory_order_relaxed);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  mapping.bytes_ = static_cast<const std::uint8_t*>(bytes);
  mapping.length_ = length;
  mapping.guard_ = guard;
  mapping.cut_ = &guards[slot].cut;
  return mapping;
}

FileMapping::FileMapping(FileMapping&& other) noexcept
    : bytes_(std::exchange(other.bytes_, nullptr)),
      length_(std::exchange(other.length_, 0)),
      guard_(std::exchange(other.guard_, -1)),
      cut_(std::exchange(other.cut_, nullptr)) {}

FileMapping& FileMapping::operator=(FileMapping&& other) noexcept {
  if (this != &other) {
    Unmap();
    bytes_ = std::exchange(other.bytes_, nullptr);
    length_ = std::exchange(other.length_, 0);
    guard_ = std::exchange(other.guard_, -1);
    cut_ = std::exchange(other.cut_, nullptr);
  }
  return *this;
}

void FileMapping::Unmap() {
  if (bytes_ == nullptr) return;
  const auto slot = static_cast<std::size_t>(guard_);
  // The handler forgets the mapping before its pages go.
  guards[slot].start.store(0, std::memory_order_relaxed);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  ::munmap(const_cast<std::uint8_t*>(bytes_), length_);
  taken[slot] = false;
  bytes_ = nullptr;
  length_ = 0;
  guard_ = -1;
  cut_ = nullptr;
}

}  // namespace treeloom
