// Arena: storage handed out in 32-byte units that are named by 32-bit indices, half the size of
// pointers. It grows by chunks, so units never move, and is released as a whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

class Arena {
public:
    static constexpr std::size_t unitSize = 32;

    // The estimate only keeps a small job from reserving a whole chunk.
    explicit Arena(std::uint64_t expectedUnits) : expectedUnits(expectedUnits) {}

    // The index of the first of `units` adjacent units.
    std::uint32_t allocate(std::uint32_t units) {
        if (chunkEnd - next < units) [[unlikely]]
            addChunk(units);
        next += units;
        return std::uint32_t(next - units);
    }

    void* at(std::uint32_t index) const {
        return chunks[index / chunkUnits].get() + index % chunkUnits * unitSize;
    }
    void prefetch(std::uint32_t index) const {
        __builtin_prefetch(at(index));
        asm volatile("");  // or GCC drops the calls of functions that only prefetch
    }

private:
    static constexpr std::uint32_t chunkUnits = 1 << 19;

    struct Release {
        std::align_val_t alignment;
        void operator()(std::byte* chunk) const { operator delete(chunk, alignment); }
    };
    using Chunk = std::unique_ptr<std::byte, Release>;

    void addChunk(std::uint32_t neededUnits);

    std::vector<Chunk> chunks;
    std::uint64_t expectedUnits;
    std::uint64_t next = 0;
    std::uint64_t chunkEnd = 0;
};
