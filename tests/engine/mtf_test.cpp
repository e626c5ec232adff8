/*
 * Checks both move-to-front variants on known positions and by round trips.
 */
#include <gtest/gtest.h>

#include "support/data.h"

namespace {
TEST(MoveToFront, KnownPositions) {
    // In mtf2 a byte found beyond position 1 moves to position 1, and one found at 1 moves to the
    // front unless the last output was 0 or there was none: 01 01 01 gives 01 01 00. Plain mtf
    // moves it to the front at once.
    const char* cases[][3] = {
        // input, MTF-2, plain
        {"62 61 6E 61 6E 61", "62 62 6E 02 02 02", "62 62 6E 01 01 01"},
        {"61 61 61 61", "61 01 00 00", "61 00 00 00"},
        {"01 01 01", "01 01 00", "01 00 00"},
        {"62 62 61 61 62 62", "62 01 62 01 01 00", "62 00 62 00 01 00"},
        {"01 00 01 00", "01 00 01 00", "01 01 01 01"},
        {"FF FF 00", "FF 01 01", "FF 00 01"},
    };
    for (const auto& [input, mtf2, plain] : cases) {
        EXPECT_EQ(after(&Bcell::mtf2, hex(input)), hex(mtf2));
        EXPECT_EQ(after(&Bcell::mtf, hex(input)), hex(plain));
    }
}

TEST(MoveToFront, RoundTrips) {
    expectRoundTrips(&Bcell::mtf2, &Bcell::unmtf2);
    expectRoundTrips(&Bcell::mtf, &Bcell::unmtf);
}
}  // namespace
