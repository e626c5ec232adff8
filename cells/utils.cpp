/*
 * Provides checked rotation and byte extraction, bit-to-byte rounding, and a lap timer whose
 * single mark, timerMark, is shared by the whole process.
 */
#include "cells/utils.h"

#include <bit>
#include <ctime>
#include <iostream>

#include "cells/fatal.h"

long double timerMark = 0;

std::uint32_t circularLeftShift(std::uint32_t x, int n) {
    if (n < 0) fatal({"ERROR: Negative n passed to circularLeftShift()."});
    return std::rotl(x, n % 32);
}

unsigned char decomposeUL(std::uint32_t x, std::uint32_t n) {
    if (n > 3) fatal({"ERROR: Invalid n passed to decomposeUL()."});
    // For x = 0x12345678 and n = 1 the shift is 16, which leaves 0x34 in the low byte.
    return static_cast<unsigned char>((x >> (24 - 8 * n)) & 0xFF);
}

unsigned char decomposeULL(std::uint64_t x, std::uint32_t n) {
    if (n > 7) fatal({"ERROR: Invalid n passed to decomposeULL()."});
    return static_cast<unsigned char>((x >> (56 - 8 * n)) & 0xFF);
}

// Rounds up without adding 7 first, which could overflow: 8 bits give 1 byte, 9 give 2.
std::uint64_t bitsToBytes(std::uint64_t x) { return (x & 7) ? (x >> 3) + 1 : x >> 3; }

long double processorSeconds() { return static_cast<long double>(std::clock()) / CLOCKS_PER_SEC; }

void startTimer(bool enabled) {
    if (enabled) timerMark = processorSeconds();
}

long double lapTimer() {
    const long double t = processorSeconds();
    const long double lap = t - timerMark;
    // Reuses t, so no time is lost between two laps.
    timerMark = t;
    return lap;
}

void printLapTimer(bool enabled) {
    if (!enabled) return;
    std::cout << "Seconds elapsed: ";
    std::cout << lapTimer() << std::endl;
}
