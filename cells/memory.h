// What happens around large allocations: the out-of-memory report and paging hints.
#pragma once

#include <cstddef>
#include <cstdint>

// Bytes that one cell may take; a larger cell counts as out of memory. Only the fuzzers and
// tests lower it.
extern std::uint64_t cellByteLimit;

[[noreturn]] void reportOutOfMemory();

// Makes every failed allocation of the process end in reportOutOfMemory.
void installOutOfMemoryHandler();

inline constexpr std::size_t hugePageSize = std::size_t{2} << 20;

// Asks for huge pages behind fresh storage: the transforms jump all over their arrays, and with
// small pages most jumps would also miss the TLB. Only a hint.
void adviseHugePages(void* storage, std::size_t bytes);
