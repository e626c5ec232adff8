/*
 * Supplies the shared container code with a signature, an input limit and three transforms, each
 * paired with its inverse, so that compression and decompression work from one table.
 */
#include "cells/bcell.h"
#include "engine/container.h"
#include "sarray/suffix_array.h"

namespace {
// maxInputSize is the same constant that bwtSarray checks, so the two limits agree.
constexpr Pipeline sarray{
    .signature = 0xEE51564B0D0A1A0A,
    .rejection = "Not compressed with tolvek/sarray!",
    .maxInputSize = maxSarrayInput,
    .transforms = {{
        {&Bcell::bwtSarray, "BWT Sarray: ", &Bcell::unbwtSarray, "UnBWT Sarray: "},
        {&Bcell::mtf2, "MTF-2:      ", &Bcell::unmtf2, "UnMTF-2:      "},
        {&Bcell::srle0a, "SRLE-0-A:   ", &Bcell::unsrle0a, "UnSRLE-0-A:   "},
    }},
    .arithLabel = "Arith:      ",
    .unarithLabel = "Unarith:      ",
};
}  // namespace

Bcell& Bcell::compressSarray(bool verbose) { return compressContainer(*this, sarray, verbose); }
Bcell& Bcell::decompressSarray(bool verbose) { return decompressContainer(*this, sarray, verbose); }
