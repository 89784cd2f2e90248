#pragma once
// Little-endian field reading for the PAF record layouts. Records are decoded from byte spans
// with these helpers, never by casting structs.

#include <cstddef>
#include <cstdint>
#include <span>

namespace treeloom {

// The 16-bit number stored low byte first at offset, read unsigned (0 to 65535).
inline std::int32_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::int32_t>(bytes[offset]) | static_cast<std::int32_t>(bytes[offset + 1]) << 8;
}

}  // namespace treeloom
