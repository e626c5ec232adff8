// Chunk: one PNG chunk. On the wire: data length, type, data, and the CRC-32 of type and data.
#pragma once

#include <cstdint>

#include "cells/ucell.h"

class Chunk {
public:
    explicit Chunk(std::uint32_t type) : type(type) {}
    // Consumes one chunk from the front of the stream; fatal when it is cut short or damaged.
    explicit Chunk(Ucell& pngstream);

    Chunk& setData(const Ucell& bytes);
    Ucell getData() const { return data; }
    std::uint32_t getType() const { return type; }
    Gcell<unsigned char> getPngstream() const;

    std::uint32_t computeCRC() const;
    bool checkCRC(std::uint32_t crc) const { return crc == computeCRC(); }

private:
    std::uint32_t type;
    Ucell data;
};
