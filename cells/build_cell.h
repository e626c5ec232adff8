// buildCell: makes a byte cell whose size only the coder that fills it can tell.
#pragma once

#include <cstdint>
#include <string>

#include "cells/bcell.h"

// The output of a dry run.
struct ByteCounter {
    void put(unsigned char) { ++size; }
    void putRun(unsigned char, std::uint32_t count) { size += count; }
    void putPadded(unsigned char, std::uint32_t count) { size += count; }

    std::uint64_t size = 0;
};

// Fills a zeroed cell from the front.
struct ByteWriter {
    void put(unsigned char byte) { cell[next++] = byte; }
    void putRun(unsigned char byte, std::uint32_t count) {
        while (count-- != 0) put(byte);
    }
    // The byte and then zeros, `count` bytes in all.
    void putPadded(unsigned char byte, std::uint32_t count) {
        if (count != 0) cell[next] = byte;
        next += count;
    }

    Bcell& cell;
    std::uint32_t next = 0;
};

// Runs produce(out) twice, to measure and then to write. So the cell is allocated once, and a
// malformed or oversized input is reported before it has cost any memory.
template <class Producer>
Bcell buildCell(const std::string& name, const Producer& produce) {
    ByteCounter counter;
    produce(counter);
    Bcell cell(name, checkedCellSize(counter.size));
    ByteWriter writer{cell};
    produce(writer);
    return cell;
}
