/*
 * Takes a chunk off a byte stream and builds the same layout back. The constructor consumes the
 * fields in wire order, and both directions share computeCRC.
 */
#include "codecs/chunk.h"

#include "cells/fatal.h"

namespace {
constexpr std::uint32_t fieldSize = 4;

[[noreturn]] void reportBadChunk(const char* reason) {
    fatal({"ERROR: In Chunk::Chunk(Ucell& pngstream)", reason});
}
}  // namespace

Chunk::Chunk(Ucell& pngstream) {
    // Three fields of 4 bytes are there even when the data is empty: length, type and CRC.
    if (pngstream.count < 3 * fieldSize)
        reportBadChunk("       Given an pngstream with less than 12 bytes!");
    const std::uint32_t length = pngstream.consumeUL();
    type = pngstream.consumeUL();
    // Cannot wrap below zero: of at least 12 bytes, 8 are consumed by now.
    if (pngstream.count - fieldSize < length)
        reportBadChunk("       Given an pngstream with insufficient length!");
    data = pngstream.popFront(length);
    if (!checkCRC(pngstream.consumeUL())) reportBadChunk("       CRCs do not match!");
}

Chunk& Chunk::setData(const Ucell& bytes) {
    data = bytes;
    return *this;
}

Gcell<unsigned char> Chunk::getPngstream() const {
    Gcell<unsigned char> wire;
    wire += Ucell(data.count);
    wire += Ucell(type);
    wire += data;
    wire += Ucell(computeCRC());
    return wire;
}

std::uint32_t Chunk::computeCRC() const {
    Ucell covered(type);
    covered += data;
    return covered.crc32();
}
