// The sarray BWT cell: rowA (the row of the rotation that starts at position 1) in 8 bytes, then
// the last column of the sorted rotations.
#include "cells/bcell.h"
#include "cells/fatal.h"
#include "engine/bwt.h"
#include "sarray/suffix_array.h"

namespace {
constexpr std::uint32_t headerSize = 8;
}  // namespace

Bcell& Bcell::bwtSarray() {
    if (size < 2) fatal({"ERROR: Bcell of length less than 2 passed to bwtSarray()."});
    checkInputSize(*this, maxSarrayInput);

    // Each suffix that starts in the first copy of the doubled text begins with one rotation.
    const Mcell<std::uint32_t> starts = suffixArray(*this + *this);
    Bcell rowA;
    Bcell column("BWT Output", size);
    std::uint32_t row = 0;
    for (const std::uint32_t start : starts) {
        if (start >= size) continue;
        if (start == 1) rowA = std::uint64_t(row);
        column[row++] = (*this)[(start == 0 ? size : start) - 1];
    }
    return *this = rowA + column;
}

Bcell& Bcell::unbwtSarray() {
    const auto rowA = std::uint32_t(getULL(0));
    truncate(size - headerSize, headerSize);
    invertBwt(*this, rowA, std::nullopt);
    return *this;
}
