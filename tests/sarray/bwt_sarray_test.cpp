/*
 * Pins the block-sorting transform and the container built on it. Fixed cells and a digest hold
 * the formats, round trips hold the inverses, and child processes catch the fatal reports. A
 * transformed cell is an eight-byte row number followed by the last column of the sorted
 * rotations.
 */
#include <gtest/gtest.h>

#include "codecs/sha1.h"
#include "support/capture.h"
#include "support/data.h"
#include "support/temp_dir.h"

namespace {
// In the known cases rowA is the row of the rotation that starts at byte 1: those of "banana" sort
// as abanan, anaban, ananab, ..., so "ananab" gives 2.
Bytes bwtCell(std::uint64_t rowA, std::string_view column) {
    return join({bigEndian64(rowA), ascii(column)});
}

TEST(BwtSarray, KnownCells) {
    const std::pair<Bytes, Bytes> cases[] = {
        {ascii("banana"), bwtCell(2, "nnbaaa")},
        {ascii("abab"), bwtCell(3, "bbaa")},
        {ascii("ab"), bwtCell(1, "ba")},
        {Bytes(5), join({bigEndian64(3), Bytes(5)})},
    };
    expectKnownCells(&Bcell::bwtSarray, &Bcell::unbwtSarray, "UnBWT Decoded Cell", cases);
    // The inverse uses the low 32 bits of the row: 2^32 + 2 acts as row 2.
    EXPECT_EQ(after(&Bcell::unbwtSarray, bwtCell(0x100000002, "nnbaaa")), ascii("banana"));
}

TEST(BwtSarray, RoundTrips) { expectRoundTrips(&Bcell::bwtSarray, &Bcell::unbwtSarray, 2); }

TEST(BwtSarray, Reports) {
    for (const std::size_t size : {0, 1})
        EXPECT_FATAL(cellOf(Bytes(size)).bwtSarray(),
                     "ERROR: Bcell of length less than 2 passed to bwtSarray().");
    // Seven bytes cut the row field short, eight leave no column to link, and row 6 lies past the
    // six rows 0 to 5.
    EXPECT_FATAL(cellOf(Bytes(7)).unbwtSarray(), accessReport(7, "Test", 7));
    EXPECT_FATAL(cellOf(Bytes(8)).unbwtSarray(), freedReport("Links"));
    EXPECT_FATAL(cellOf(bwtCell(6, "nnbaaa")).unbwtSarray(), accessReport(6, "Links", 6));
}

// Sorting "bac" links rows 0 and 1 to each other, so a walk from row 0 closes after 2 of 3 rows.
// In "aaaaab" each row links to itself: period 1, with all six bytes in one group.
TEST(BwtSarray, InverseRefusesWhatNoTextTransformsTo) {
    // The walk's period does not divide the size; or it does, but a group holds unequal bytes.
    for (const char* column : {"bac", "abcdef", "aaaaab", "bbaaab", "bbaabb", "bbac"})
        EXPECT_FATAL(cellOf(bwtCell(0, column)).unbwtSarray(), damageReport) << column;
}

TEST(SarrayContainer, KeepsItsFormat) {
    EXPECT_EQ(bytesOf(SHA1(cellOf(mixedData()).compressSarray(false))),
              hex("95FD574A B779EBE4 B08EEF22 A471F04C C6298C8B"));
}

class SarrayCorpus : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(Files, SarrayCorpus, testing::ValuesIn(corpusNames()));

TEST_P(SarrayCorpus, ComesBackFromTheContainer) {
    // Must precede the read, which throws on a missing file.
    SKIP_WITHOUT_CORPUS();
    const Bytes bytes = readBytes(corpusPath(GetParam()));
    EXPECT_TRUE(bytesOf(cellOf(bytes).compressSarray(false).decompressSarray(false)) == bytes);
}
}  // namespace
