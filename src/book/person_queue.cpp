/*
 * Keeps the queue in a vector whose positions serve as person numbers: Append drops the record's
 * own personNumber, and Read fills it in again from the one-based k.
 */
#include "book/person_queue.h"

#include <stdexcept>
#include <string>

namespace treeloom {

void PersonQueue::Append(const QueueRecord& record) {
  records_.push_back({record.rin, static_cast<std::int16_t>(record.generation),
                      record.continueFlag});
}

QueueRecord PersonQueue::Read(long k) const {
  if (k < 1 || k > size()) throw std::out_of_range("person queue record " + std::to_string(k));
  const Stored& stored = records_[static_cast<std::size_t>(k - 1)];
  return {stored.continueFlag, k, stored.rin, stored.generation};
}

}  // namespace treeloom
