/*
 * Defines one pipeline as a compile-time table and hands it to the shared container code, so both
 * directions use the same signature and stages.
 */
#include "cells/bcell.h"
#include "engine/container.h"
#include "engine/suffix_tree.h"

namespace {
// Decompression walks the entries from last to first, so their order is part of the format.
constexpr Pipeline stree{
    .signature = 0x8951564B0D0A1A0A,
    .rejection = "Not compressed with tolvek/stree!",
    .maxInputSize = SuffixTree::maxInputSize,
    .transforms = {{
        {&Bcell::bwtStree, "BWT Stree:   ", &Bcell::unbwtStree, "UnBWT Stree:   "},
        {&Bcell::mtf2, "MTF-2:       ", &Bcell::unmtf2, "UnMTF-2:       "},
        {&Bcell::zleWheeler, "Wheeler ZLE: ", &Bcell::unzleWheeler, "UnWheeler ZLE: "},
    }},
    .arithLabel = "Arith:       ",
    .unarithLabel = "Unarith:       ",
};
}  // namespace

Bcell& Bcell::compressStree(bool verbose) { return compressContainer(*this, stree, verbose); }
Bcell& Bcell::decompressStree(bool verbose) { return decompressContainer(*this, stree, verbose); }
