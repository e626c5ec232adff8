/*
 * Checks the integer helpers at the edges of their ranges, and the lap timer through its global
 * mark. The timer case sets the mark by hand, so the expected lap follows from arithmetic rather
 * than from waiting.
 */
#include "cells/utils.h"

#include <gtest/gtest.h>

#include <ctime>

#include "support/capture.h"

namespace {
TEST(Utils, Integers) {
    // The top bit comes back in at the bottom: 2 + 1 = 3. Counts work modulo 32, so 32 changes
    // nothing and 33 acts like 1.
    EXPECT_EQ(circularLeftShift(0x80000001, 1), 3u);
    EXPECT_EQ(circularLeftShift(0x80000001, 32), 0x80000001);
    EXPECT_EQ(circularLeftShift(0x80000001, 33), 3u);
    // Byte 0 is the most significant one.
    EXPECT_EQ(decomposeUL(0x11223344, 0), 0x11);
    EXPECT_EQ(decomposeUL(0x11223344, 3), 0x44);
    EXPECT_EQ(decomposeULL(0x0102030405060708, 0), 1);
    EXPECT_EQ(decomposeULL(0x0102030405060708, 7), 8);
    // Bits are rounded up to whole bytes. Adding 7 to the largest value before dividing would wrap
    // and give 0.
    const std::uint64_t cases[][2] = {
        {0, 0}, {8, 1}, {9, 2}, {(1ull << 35) + 1, (1ull << 32) + 1}, {~0ull, 1ull << 61}};
    for (const auto& [bits, bytes] : cases) EXPECT_EQ(bitsToBytes(bits), bytes);
}

TEST(Utils, Reports) {
    EXPECT_FATAL(circularLeftShift(1, -1), "ERROR: Negative n passed to circularLeftShift().");
    EXPECT_FATAL(decomposeUL(1, 4), "ERROR: Invalid n passed to decomposeUL().");
    EXPECT_FATAL(decomposeULL(1, 8), "ERROR: Invalid n passed to decomposeULL().");
}

TEST(Utils, LapsCountSecondsFromTheMark) {
    const CapturedOutput output;
    // A mark that the clock would not give shows whether a disabled call has touched it.
    timerMark = -5;
    startTimer(false);
    printLapTimer(false);
    EXPECT_EQ(timerMark, -5);

    const long double before = static_cast<long double>(std::clock()) / CLOCKS_PER_SEC;
    const long double lap = lapTimer();
    // A lap is now minus the mark, and the mark then moves to now, so with -5 the lap is the new
    // mark plus 5.
    EXPECT_EQ(lap, timerMark + 5);
    EXPECT_GE(timerMark, before);
    EXPECT_LE(timerMark, static_cast<long double>(std::clock()) / CLOCKS_PER_SEC);

    timerMark = -5;
    startTimer(true);
    EXPECT_GE(timerMark, before);
    printLapTimer(true);
    // A single line also shows that the disabled printing above wrote nothing.
    EXPECT_EQ(withoutSeconds(output.lines()), Lines{"Seconds elapsed: #"});
}
}  // namespace
