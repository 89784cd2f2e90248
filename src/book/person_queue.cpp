#include "book/person_queue.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "platform/run_time_error.h"

namespace treeloom {
namespace {

constexpr std::size_t kNumberWidth = 4, kRinWidth = 5, kGenerationWidth = 3;
// Records per block of the file: the unit of its reads and writes.
constexpr long kBlockRecords = 4096;

std::string Field(long value, std::size_t width) {
  std::string text = std::to_string(value);
  text.resize(std::max(text.size(), width), '_');
  return text.substr(0, width);
}

long FieldValue(std::string_view field) {
  long value = 0;
  for (char c : field) {
    if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string FormQueueRecord(const QueueRecord& record) {
  std::string bytes(1, static_cast<char>(kQueueRecordSize - 1));
  bytes += record.continueFlag;
  bytes += Field(record.personNumber, kNumberWidth);
  bytes += Field(record.rin, kRinWidth);
  bytes += Field(record.generation, kGenerationWidth);
  return bytes;
}

QueueRecord ParseQueueRecord(std::string_view bytes) {
  QueueRecord record;
  record.continueFlag = bytes[1];
  record.personNumber = FieldValue(bytes.substr(2, kNumberWidth));
  record.rin = static_cast<Rin>(FieldValue(bytes.substr(2 + kNumberWidth, kRinWidth)));
  record.generation =
      static_cast<int>(FieldValue(bytes.substr(2 + kNumberWidth + kRinWidth, kGenerationWidth)));
  return record;
}

PersonQueue::PersonQueue(const std::string& osPath)
    : work_(osPath), blocks_(RecordFile::Create(osPath, kBlockRecords * kQueueRecordSize)) {
  tail_.reserve(kBlockRecords * kQueueRecordSize);
  tail_.assign(kQueueRecordSize, '\0');  // record 0, never read
  count_ = 1;
}

void PersonQueue::Append(const QueueRecord& record) {
  tail_ += FormQueueRecord(record);
  ++count_;
  if (tail_.size() == kBlockRecords * kQueueRecordSize) {
    blocks_.Write(count_ / kBlockRecords - 1,
                  std::span(reinterpret_cast<const std::uint8_t*>(tail_.data()), tail_.size()));
    tail_.clear();
  }
}

QueueRecord PersonQueue::Read(long k) {
  const long block = k / kBlockRecords;
  const auto at = static_cast<std::size_t>(k % kBlockRecords) * kQueueRecordSize;
  if (k < 1 || k >= count_) throw std::out_of_range("person queue record " + std::to_string(k));
  if (block == count_ / kBlockRecords) return ParseQueueRecord(std::string_view(tail_).substr(at));
  if (block != readBlock_) {
    read_.resize(kBlockRecords * kQueueRecordSize);
    if (!blocks_.Read(block,
                      std::span(reinterpret_cast<std::uint8_t*>(read_.data()), read_.size()))) {
      throw RunTimeError(io_error::kDiskRead, "reading", blocks_.osPath());
    }
    readBlock_ = block;
  }
  return ParseQueueRecord(std::string_view(read_).substr(at));
}

void PersonQueue::CloseAndDelete() {
  blocks_.Close();
  work_.Remove();
}

}  // namespace treeloom
