#include "cells/mcell.h"

#include <limits>

#include "cells/fatal.h"

std::uint64_t cellByteLimit = std::numeric_limits<std::uint64_t>::max();

void reportFreed(const std::string& name, std::uint32_t size) {
    fatal({"ERROR: Cell already freed.", cellLine(name, size)});
}

void reportAccess(std::uint64_t index, const std::string& name, std::uint32_t size) {
    fatal({"ERROR: []: Invalid access attempt.", cat("       Can not access location ", index, "."),
           cellLine(name, size)});
}

void reportTranscopy(const std::string& destName, std::uint32_t destSize,
                     const std::string& srcName, std::uint32_t srcSize, std::uint32_t n,
                     std::uint32_t srcStart, std::uint32_t destStart) {
    fatal({"ERROR: transcopy(): Illegal attempt to copy data.", cellLine(destName, destSize),
           cellLine(srcName, srcSize), cat("       Attempted to copy ", n, " values."),
           cat("       From ", srcStart, " in cell 2 to ", destStart, " in cell 1.")});
}

void reportShiftdown(const std::string& name, std::uint32_t size, std::uint32_t n,
                     std::uint32_t start) {
    fatal({"ERROR: shiftdown(): Illegal attempt to move data.", cellLine(name, size),
           cat("       Attempted to move ", n, " values from ", start)});
}

void reportFind() { fatal({"ERROR: find() unable to find given value."}); }

void reportOutOfMemory() { fatal({"ERROR: Out of memory."}); }
