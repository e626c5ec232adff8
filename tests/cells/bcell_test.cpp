/*
 * Checks conversions into and out of a byte cell against byte strings written as literals. A case
 * builds or assigns a cell, flattens it with bytesOf and compares; calls that must end the program
 * go through EXPECT_FATAL with the expected report. The cases share no state, so they can run in
 * any order.
 */
#include "cells/bcell.h"

#include <gtest/gtest.h>

#include "support/capture.h"
#include "support/data.h"

namespace {
// Both 32-bit halves start with a byte of 0x80 or more (F1 and 85), so a sign-extended byte would
// spoil the values read back.
TEST(Bcell, IntegersAreBigEndian) {
    const Bcell cell(std::uint64_t{0xF102030485060708});
    EXPECT_EQ(bytesOf(cell), hex("F1 02 03 04 85 06 07 08"));
    EXPECT_EQ(cell.getName(), "Unsigned long long int");
    EXPECT_EQ(cell.getULL(0), 0xF102030485060708);
    EXPECT_EQ(cell.getUL(4), 0x85060708);
}

// 0UL and 0ULL have different types even where both are 64 bits wide, so construction and
// assignment must accept each without ambiguity.
TEST(Bcell, TakesBoth64BitTypes) {
    // A literal 0 could also be taken for a file name.
    Bcell cell;
    for (const Bytes& bytes :
         {bytesOf(Bcell(0UL)), bytesOf(Bcell(0ULL)), bytesOf(cell = 0UL), bytesOf(cell = 0ULL)})
        EXPECT_EQ(bytes, Bytes(8));
    // This value needs 40 bits; a path through a 32-bit integer would drop the 81.
    EXPECT_EQ(bytesOf(Bcell(0x8100000005ULL)), bigEndian64(0x8100000005));
    EXPECT_EQ(bytesOf(cell = 0x8100000005ULL), bigEndian64(0x8100000005));
}

TEST(Bcell, CopiesAPlainByteArray) {
    const Mcell<unsigned char> array = cellOf(hex("01 02 03"));
    EXPECT_EQ(bytesOf(Bcell(array)), hex("01 02 03"));
    // The five-byte cell shrinks to the three bytes assigned to it.
    EXPECT_EQ(bytesOf(Bcell("Old", 5) = array), hex("01 02 03"));
}

// A read of several bytes reports the first one past the end, not its own start: getULL(3) needs
// bytes 3 to 10 of ten, so it names 10.
TEST(Bcell, ReportsNameTheFirstMissingByte) {
    Bcell ten("Ten", 10);
    EXPECT_FATAL(ten.getULL(3), accessReport(10, "Ten", 10));
    EXPECT_FATAL(ten.getUL(8), accessReport(10, "Ten", 10));
    EXPECT_FATAL(ten.getBit(80), accessReport(10, "Ten", 10));
    // Bit 95 lies in byte 95 / 8 = 11.
    EXPECT_FATAL(ten.setBit(95, false), accessReport(11, "Ten", 10));
    EXPECT_FATAL(Bcell().getBit(0), freedReport("Empty Default Mcell"));
}

TEST(Bcell, PacksBitsMostSignificantFirst) {
    Mcell<bool> bits("Bits", 9);
    bits.fill(false);
    // Bits 0 and 6 make 10000010, or 82; bit 8 opens a second byte, whose other seven bits are
    // zero.
    bits[0] = bits[6] = bits[8] = true;
    Bcell packed(bits);
    EXPECT_EQ(bytesOf(packed), hex("82 80"));
    EXPECT_EQ(packed.getName(), "Bits");
    packed.setBit(0, false);
    // Bit 15 lies beyond the nine bits packed but inside the padded second byte, so it can be set:
    // 80 becomes 81.
    packed.setBit(15, true);
    EXPECT_EQ(bytesOf(packed), hex("82 81"));
    EXPECT_TRUE(packed.getBit(6));
    EXPECT_FALSE(packed.getBit(7));
    EXPECT_EQ((packed = Mcell<bool>("None", 0)).getSize(), 0u);
}

TEST(Bcell, CountsFrequencies) {
    const auto counts = cellOf(hex("00 FF 00")).getFrequencies();
    // The two byte values used are the first and last of the 256 counters.
    std::vector<std::uint32_t> expected(256);
    expected[0] = 2;
    expected[255] = 1;
    EXPECT_EQ(std::vector(counts.begin(), counts.end()), expected);
    EXPECT_EQ(counts.getName(), "Frequencies");
}

TEST(Bcell, PrintsBytesAsNumbers) {
    Bcell cell;
    cell = std::list<unsigned char>{'A', 255};
    const CapturedOutput output;
    cell.print();
    EXPECT_EQ(output.lines(), (Lines{"Cell: STL List | Size: 2", "0: 65", "1: 255"}));
}
}  // namespace
