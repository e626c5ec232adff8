// Adaptive order-0 arithmetic coding with 16-bit code values, after Witten, Neal and Cleary.
#pragma once

#include <array>
#include <cstdint>

#include "cells/bit_writer.h"
#include "cells/mcell.h"

// Symbol s owns the counts from cumFreqAt(s + 1) up to cumFreqAt(s), out of cumFreqAt(0).
class ArithmeticModel {
public:
    static constexpr int symbolCount = 256;
    static constexpr int increment = 32;
    static constexpr int rescaleTotal = 16383;

    ArithmeticModel();

    void updateModel(int s);
    const std::int16_t& cumFreqAt(int i) const { return cumFreq[i]; }
    int freq(int s) const { return cumFreq[s] - cumFreq[s + 1]; }
    // The symbol that owns a count.
    int symbolOf(std::uint32_t count) const;

private:
    void rescale();

    // No count passes 16414, and 16-bit counts are updated and searched a vector at a time.
    alignas(64) std::array<std::int16_t, symbolCount + 1> cumFreq;
};

// The interval low..high of code values that is still open.
struct CodeInterval {
    static constexpr unsigned codeBits = 16;
    static constexpr std::uint32_t top = 0xFFFF;
    static constexpr std::uint32_t half = 0x8000;
    static constexpr std::uint32_t firstQuarter = 0x4000;

    // The doublings that widen a narrowed interval again: first one for each leading bit that
    // low and high share, then those that find it within the two middle quarters.
    struct Doublings {
        unsigned settled, straddling;
    };

    std::uint32_t range() const { return high - low + 1; }
    // False, with nothing changed, when the symbol's share of the range rounds to nothing.
    [[nodiscard]] bool narrow(const ArithmeticModel& model, int s);
    Doublings widen();

    std::uint32_t low = 0;
    std::uint32_t high = top;
};

class ArithmeticEncoder {
public:
    // The model's total can slightly exceed the smallest range, so very rarely a symbol has no
    // code. encodeSymbol is then fatal; tryEncodeSymbol returns false and changes nothing.
    void encodeSymbol(int s);
    [[nodiscard]] bool tryEncodeSymbol(int s);
    void bitPlusFollow(bool bit);

    // Either call ends the code and returns it: a bit per element, or eight.
    Mcell<bool> finalize();
    Mcell<unsigned char> finalizePacked();

private:
    void checkOpen(const char* operation) const;

    bool finalized = false;
    BitWriter bits;
    CodeInterval interval;
    std::uint64_t bitsToFollow = 0;
    ArithmeticModel model;
};

class ArithmeticDecoder {
public:
    // The code must outlive the decoder. Bits past its end read as 0.
    explicit ArithmeticDecoder(const Mcell<unsigned char>& code);

    int inputBit() { return int(inputBits(1)); }
    int decodeSymbol();
    // Whether more bits have been read past the end than any whole code needs.
    bool overran() const;
    // Whether other bits past the end would have given other symbols. Never so for a whole code.
    bool guessed() const;

private:
    std::uint32_t inputBits(unsigned count);
    std::int64_t bitsPastEnd() const;  // negative while code is left

    const Mcell<unsigned char>& input;
    std::int64_t nextByte = 0;  // counts on past the end
    std::uint64_t buffer = 0;   // its low bufferedBits bits are next
    unsigned bufferedBits = 0;
    std::uint32_t offset;  // the code value minus interval.low
    CodeInterval interval;
    ArithmeticModel model;
};
