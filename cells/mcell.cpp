/*
 * Words the reports for the checks in Mcell and ends each through fatal, so the report functions
 * never return to the failed operation. They take names and sizes instead of a cell, which keeps
 * them independent of the element type. Only checkedCellSize can return, with the size it was
 * given.
 */
#include "cells/mcell.h"

#include "cells/fatal.h"

namespace {
std::string cellLine(const std::string& name, std::uint32_t size) {
    return cat("       Cell: ", name, "; Size: ", size, ".");
}
}  // namespace

void reportAccess(std::uint32_t index, const std::string& name, std::uint32_t size) {
    // An empty or moved-from cell also has size 0 and so gets this report.
    if (size == 0) fatal({"ERROR: Cell already freed.", cellLine(name, size)});
    fatal({"ERROR: []: Invalid access attempt.", cat("       Can not access location ", index, "."),
           cellLine(name, size)});
}

void reportTranscopy(const std::string& destName, std::uint32_t destSize,
                     const std::string& srcName, std::uint32_t srcSize, std::uint32_t n,
                     std::uint32_t srcStart, std::uint32_t destStart) {
    // Cell 1 in the text is the destination and cell 2 the source, in the order of the two cell
    // lines.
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

std::uint32_t checkedCellSize(std::uint64_t size) {
    // Tested before the cast, which would keep just the low 32 bits and turn 4294967296 into 0.
    if (size > maxCellSize) fatal({"ERROR: Result is too large for a cell."});
    return std::uint32_t(size);
}
