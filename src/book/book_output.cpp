/*
 * Gathers text in memory and passes it on once 65536 bytes or more are waiting; closing writes the
 * remainder.
 */
#include "book/book_output.h"

#include <cerrno>

#include "platform/run_time_error.h"

namespace treeloom {
namespace {
constexpr std::size_t kFlushSize = 1 << 16;
}

BookOutput::~BookOutput() = default;

void BookOutput::Write(std::string_view text) {
  buffer_ += text;
  if (buffer_.size() >= kFlushSize) Flush();
}

void BookOutput::Flush() {
  if (buffer_.empty() || !file_) return;
  if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_.get()) != buffer_.size() ||
      std::fflush(file_.get()) != 0) {
    throw RunTimeError(io_error::kDiskWrite, "writing", path_);
  }
  buffer_.clear();
}

void BookOutput::Close() {
  Flush();
  // release() empties file_ before fclose runs, so a second Close finds nothing left to close.
  if (file_ && std::fclose(file_.release()) != 0) {
    throw RunTimeError(io_error::kDiskWrite, "closing", path_);
  }
}

}  // namespace treeloom
