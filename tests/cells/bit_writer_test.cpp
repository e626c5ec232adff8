/*
 * Sends one sequence of single values and runs through the writer: 4 + 0 + 32 + 68 + 33 + 1 = 138
 * bits, which come out as 18 bytes with six zero bits at the end.
 */
#include "cells/bit_writer.h"

#include <gtest/gtest.h>

#include "support/data.h"

namespace {
TEST(BitWriter, PacksAcrossWordsAndPadsWithZeros) {
    BitWriter bits;
    EXPECT_EQ(bytesOf(bits.getBytes("Bits")), hex(""));
    bits.put(0b1010, 4);
    bits.put(0, 0);
    bits.put(0x12345678, 32);
    // The run covers bits 36 to 103, so it starts in the middle of a byte and ends on a byte
    // boundary.
    bits.putRun(true, 68);
    bits.putRun(false, 33);
    bits.put(1, 1);
    EXPECT_EQ(bits.bitCount(), 138u);
    EXPECT_EQ(bytesOf(bits.getBytes("Bits")), hex("A1234567 8F FFFFFFFFFFFFFFFF 00000000 40"));
}
}  // namespace
