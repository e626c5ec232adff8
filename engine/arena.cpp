/*
 * Opens a new chunk when the current one cannot hold a request, which must itself fit in
 * chunkUnits.
 */
#include "engine/arena.h"

#include <algorithm>
#include <limits>

#include "cells/memory.h"

void Arena::addChunk(std::uint32_t neededUnits) {
    const std::uint64_t units =
        chunks.empty() ? std::clamp<std::uint64_t>(expectedUnits, neededUnits, chunkUnits)
                       : chunkUnits;
    // Skips what is left of the previous chunk, even a short first one, so that index / chunkUnits
    // still finds the chunk.
    next = chunks.size() * chunkUnits;
    if (next > std::numeric_limits<std::uint32_t>::max()) reportOutOfMemory();
    chunkEnd = next + units;

    const std::size_t bytes = units * unitSize;
    const std::align_val_t alignment{bytes >= hugePageSize ? hugePageSize : 2 * unitSize};
    Chunk chunk(static_cast<std::byte*>(operator new(bytes, alignment)), Release{alignment});
    adviseHugePages(chunk.get(), bytes);
    chunks.push_back(std::move(chunk));
}
