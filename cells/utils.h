// Small integer helpers and the process-wide lap timer.
#pragma once

#include <concepts>
#include <cstdint>

// unsigned long and unsigned long long: two types, of which std::uint64_t is only one.
template <class T>
concept Unsigned64 = std::unsigned_integral<T> && sizeof(T) == 8;

std::uint32_t circularLeftShift(std::uint32_t x, int n);
// Byte n of x, counted from the most significant (big-endian order).
unsigned char decomposeUL(std::uint32_t x, std::uint32_t n);
unsigned char decomposeULL(std::uint64_t x, std::uint32_t n);
// Bytes needed to hold x bits.
std::uint64_t bitsToBytes(std::uint64_t x);

long double processorSeconds();

// A lap counts from the last mark, in processor seconds.
extern long double timerMark;
void startTimer(bool enabled);
long double lapTimer();
void printLapTimer(bool enabled);
