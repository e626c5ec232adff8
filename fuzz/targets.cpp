/*
 * Runs a decoder or a round trip on one fuzz input and sorts the outcome into accepted, refused or
 * finding. runFuzzTarget turns a fatal report into an exception that unwinds back to it, while a
 * broken check prints its finding and aborts. A table pairs each name with its function and says
 * whether it may refuse.
 */
#include "fuzz/targets.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "cells/fatal.h"
#include "cells/memory.h"
#include "codecs/chunk.h"

namespace {
// A few bytes may stand for gigabytes. The cap sends those down the out-of-memory path, and
// bounds the work of a linear decoder, so that a timeout means worse than linear.
constexpr std::uint64_t cellCap = 256 << 10;

using Stage = Bcell& (Bcell::*)();

// Writes to std::cerr because runFuzzTarget silences std::cout; libFuzzer takes the abort as a
// crash.
void require(bool condition, const char* finding) {
    if (condition) return;
    std::cerr << "FINDING: " << finding << std::endl;
    std::abort();
}

void requireEqual(const Bcell& a, const Bcell& b) {
    require(std::ranges::equal(a, b), "the bytes did not come back");
}

template <Stage decode>
void decodeOnly(Bcell& cell) {
    (cell.*decode)();
}

template <Stage first, Stage second>
void roundTrip(Bcell& cell) {
    Bcell copy = cell;
    (copy.*first)();
    requireEqual((copy.*second)(), cell);
}

// An accepted column must be the transform of the text that came out.
void unbwtStree(Bcell& cell) {
    Bcell again = Bcell(cell).unbwtStree();
    if (again.getSize() < 2) return;
    again.bwtStree();
    // Rows fit in 32 bits, so a fresh transform has zeros in their upper halves, at 0 to 3 and 8
    // to 11, and at the placeholder. With rowB 5 that is byte 16 + 5 = 21.
    for (const std::uint32_t ignored : {0u, 1u, 2u, 3u, 8u, 9u, 10u, 11u, 16 + cell.getUL(12)})
        cell[ignored] = 0;
    requireEqual(again, cell);
}

// Likewise, but for the row: in a periodic text several rows lead to the same bytes.
void unbwtSarray(Bcell& cell) {
    Bcell again = Bcell(cell).unbwtSarray();
    // bwtSarray refuses texts shorter than 2 bytes, so they cannot be transformed again.
    if (again.getSize() < 2) return;
    // The rotations of "abab" from positions 1 and 3 are equal, so the rows are made the same
    // before comparing.
    again.bwtSarray().transcopy(8, 0, cell, 0);
    requireEqual(again, cell);
}

// The first byte of the input picks a member of a family; the rest is the data.
unsigned takeSelector(Bcell& cell) {
    const unsigned selector = cell[0];
    cell.truncate(cell.getSize() - 1, 1);
    return selector;
}

void unzleFamily(Bcell& cell) {
    const unsigned selector = takeSelector(cell);
    if (selector == 0) {
        cell.unzle();
    } else if (selector == 1) {
        cell.unzle1();
    } else {
        // bijectiveCode accepts bases 2 to 255, which leaves selectors 0 and 1 free for the other
        // codes.
        cell.unzleWheelerN(int(selector));
    }
}

void unsrleFamily(Bcell& cell) { takeSelector(cell) % 2 == 0 ? cell.unsrle() : cell.unsrle0(); }

void readChunks(Bcell& cell) {
    Ucell stream = cell.getGcell();
    while (stream.count != 0) {
        const Ucell before = stream;
        // Chunk takes its bytes off the front of stream, so the rewritten chunk plus the rest must
        // equal what was there before.
        Gcell<unsigned char> rewritten = Chunk(stream).getPngstream();
        require((rewritten += stream) == before, "the chunk was not written back as read");
    }
}

void roundTripStree(Bcell& cell) {
    requireEqual(Bcell(cell).compressStree(false).decompressStree(false), cell);
}

void roundTripSarray(Bcell& cell) {
    requireEqual(Bcell(cell).compressSarray(false).decompressSarray(false), cell);
}

// The library's codes that neither pipeline uses.
void roundTripCodes(Bcell& cell) {
    roundTrip<&Bcell::mtf, &Bcell::unmtf>(cell);
    roundTrip<&Bcell::zle, &Bcell::unzle>(cell);
    roundTrip<&Bcell::zle1, &Bcell::unzle1>(cell);
    roundTrip<&Bcell::srle, &Bcell::unsrle>(cell);
    roundTrip<&Bcell::srle0, &Bcell::unsrle0>(cell);
    // Gives a base from 2 to 255 without spending an input byte: a cell of 300 bytes gives 2 + 46
    // = 48.
    const int base = 2 + int(cell.getSize() % 254);
    requireEqual(Bcell(cell).zleWheelerN(base).unzleWheelerN(base), cell);
}

constexpr FuzzTarget targets[] = {
    {"decompress_stree", [](Bcell& cell) { cell.decompressStree(false); }, true},
    {"decompress_sarray", [](Bcell& cell) { cell.decompressSarray(false); }, true},
    {"unarith", decodeOnly<&Bcell::unarith>, true},
    {"unzle_wheeler", decodeOnly<&Bcell::unzleWheeler>, true},
    {"unzle_family", unzleFamily, true},
    {"unmtf2", roundTrip<&Bcell::unmtf2, &Bcell::mtf2>, false},
    {"unbwt_stree", unbwtStree, true},
    {"unbwt_sarray", unbwtSarray, true},
    {"unsrle0a", decodeOnly<&Bcell::unsrle0a>, true},
    {"unsrle_family", unsrleFamily, true},
    {"puff", decodeOnly<&Bcell::puff>, true},
    {"chunk", readChunks, true},
    {"round_trip_stree", roundTripStree, false},
    {"round_trip_sarray", roundTripSarray, false},
    {"round_trip_huff", roundTrip<&Bcell::huff, &Bcell::puff>, false},
    {"round_trip_codes", roundTripCodes, false},
};

// Carries a fatal report out of the target without ending the process.
struct Refused {};
}  // namespace

std::span<const FuzzTarget> fuzzTargets() { return targets; }

bool runFuzzTarget(const FuzzTarget& target, std::span<const unsigned char> input) {
    Bcell cell("Fuzz Input", std::uint32_t(input.size()));
    std::ranges::copy(input, cell.begin());

    const std::uint64_t oldLimit = std::exchange(cellByteLimit, cellCap);
    setFatalHook([] { throw Refused{}; });
    // A stream in a failed state drops its output, such as the stopwatch lines, until clear()
    // below.
    std::cout.setstate(std::ios::failbit);
    bool accepted = true;
    try {
        target.run(cell);
    } catch (Refused) {
        accepted = false;
    }
    std::cout.clear();
    setFatalHook(nullptr);
    cellByteLimit = oldLimit;

    require(accepted || target.mayRefuse, "a valid input was refused");
    return accepted;
}
