// BitWriter: gathers a bit string of any length, packed most significant bit first.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "cells/mcell.h"
#include "cells/utils.h"

class BitWriter {
public:
    // Appends a value as `width` bits; width is at most 32 and the value fits in it.
    void put(std::uint32_t value, unsigned width) {
        pending = pending << width | value;
        pendingBits += width;
        if (pendingBits >= 32) {
            pendingBits -= 32;
            words.push_back(std::uint32_t(pending >> pendingBits));
        }
    }

    void putRun(bool bit, std::uint64_t count) {
        while (count != 0) {
            const auto width = unsigned(std::min<std::uint64_t>(count, 32));
            put(bit ? 0xFFFFFFFF >> (32 - width) : 0, width);
            count -= width;
        }
    }

    std::uint64_t bitCount() const { return 32 * std::uint64_t(words.size()) + pendingBits; }

    // The bits so far, the last byte padded with zeros.
    Mcell<unsigned char> getBytes(const std::string& name) const {
        Mcell<unsigned char> bytes(name, checkedCellSize(bitsToBytes(bitCount())));
        const auto lastWord = std::uint32_t(pending << (32 - pendingBits));
        for (std::uint32_t i = 0; i < bytes.getSize(); ++i) {
            const std::uint32_t word = i / 4 < words.size() ? words[i / 4] : lastWord;
            bytes[i] = static_cast<unsigned char>(word >> (24 - 8 * (i % 4)));
        }
        return bytes;
    }

private:
    std::vector<std::uint32_t> words;
    std::uint64_t pending = 0;  // its low pendingBits bits follow the words
    unsigned pendingBits = 0;
};
