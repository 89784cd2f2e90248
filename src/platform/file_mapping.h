#pragma once
// A file's bytes mapped into memory to be read only, for a file that a run reads all over (the
// persons, marriages and names of a PAF database): its pages come straight from the system's
// file cache, with no copy and no fresh memory of the program's own.
//
// A page the file no longer has (another program shortened it since it was mapped) or that the
// disk cannot give would end the process with a bus error when touched. The mapping is guarded
// against that: such a page is put in place as zeros and the mapping is marked cut (WasCut), which
// the reader asks after touching what it reads, to end the run with its disk read error instead.

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace treeloom {

class FileMapping {
 public:
  // Nothing mapped.
  FileMapping() = default;
  // Maps the first length bytes of the open file fd. Nothing mapped (IsMapped false) where that
  // cannot be done: length 0, too many guarded mappings at once, or the system refusing; the
  // caller then reads the file another way.
  static FileMapping Map(int fd, std::size_t length);

  FileMapping(FileMapping&& other) noexcept;
  FileMapping& operator=(FileMapping&& other) noexcept;
  FileMapping(const FileMapping&) = delete;
  FileMapping& operator=(const FileMapping&) = delete;
  ~FileMapping() { Unmap(); }

  bool IsMapped() const { return bytes_ != nullptr; }
  const std::uint8_t* bytes() const { return bytes_; }
  std::size_t size() const { return length_; }
  // Whether a page of the mapping has been touched that the file could not give since it was
  // mapped. Ask after touching the bytes to be used: a cut page reads as zeros.
  // Inline: it is asked at every record read.
  bool WasCut() const {
    // The touches before this question are made before it: a fault they cause has marked the cut.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    return cut_ != nullptr && cut_->load(std::memory_order_relaxed);
  }

 private:
  void Unmap();

  const std::uint8_t* bytes_ = nullptr;
  std::size_t length_ = 0;
  int guard_ = -1;  // the mapping's place among the guarded ones
  const std::atomic<bool>* cut_ = nullptr;  // that place's mark of a cut
};

}  // namespace treeloom
