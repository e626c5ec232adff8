// CRC-32 of ISO 3309 / ITU-T V.42 / PNG (reflected polynomial 0xEDB88320).
#pragma once

#include <array>
#include <cstdint>

namespace crc32detail {
constexpr std::array<std::uint32_t, 256> makeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // The reflected form takes the low bit first. For n = 128, seven shifts leave 1 and the
        // eighth step gives 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
}  // namespace crc32detail

inline constexpr std::array<std::uint32_t, 256> crc32Table = crc32detail::makeTable();

class Crc32 {
public:
    void add(unsigned char byte) { reg = (reg >> 8) ^ crc32Table[(reg ^ byte) & 0xFF]; }
    // Inverts a copy, so more bytes may be added afterwards; with no bytes added the result is 0.
    std::uint32_t value() const { return ~reg; }

private:
    std::uint32_t reg = 0xFFFFFFFF;
};
