/*
 * Holds the byte limit for cell allocations, reports exhausted memory through fatal and asks the
 * kernel for huge pages.
 */
#include "cells/memory.h"

#include <sys/mman.h>

#include <limits>
#include <memory>
#include <new>

#include "cells/fatal.h"

std::uint64_t cellByteLimit = std::numeric_limits<std::uint64_t>::max();

void reportOutOfMemory() { fatal({"ERROR: Out of memory."}); }

void installOutOfMemoryHandler() { std::set_new_handler(reportOutOfMemory); }

void adviseHugePages(void* storage, std::size_t bytes) {
    // std::align moves storage up to a huge page boundary and reduces bytes to match; it returns
    // null when no whole huge page fits, and then no advice is given.
    if (std::align(hugePageSize, hugePageSize, storage, bytes) != nullptr)
        madvise(storage, bytes - bytes % hugePageSize, MADV_HUGEPAGE);
}
