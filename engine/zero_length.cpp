// Zero-length codes: a run of zero bytes becomes the digits of its length. In base N the bytes
// below N are the digits, the other bytes move up by N - 1, and those that would reach the
// escape byte follow it instead.
#include <bit>
#include <utility>

#include "cells/bcell.h"
#include "cells/build_cell.h"
#include "cells/fatal.h"

namespace {
constexpr unsigned char escape = 0xFF;
constexpr const char* wheelerName = "STL List";
constexpr const char* familyName = "Converted Gcell";

template <class Put>
void writeBits(std::uint64_t value, int count, const Put& put) {
    while (count-- > 0) put(static_cast<unsigned char>(value >> count & 1));
}

// Each code below writes the digits of a run, most significant first, and reads them back by
// folding append over the digits, from 0, and taking runLength of the result.

// The length minus `bias`, in plain base 2.
template <std::uint32_t bias>
struct BinaryCode {
    static constexpr std::uint32_t base = 2;
    static constexpr std::uint32_t longestRun = maxCellSize;
    static constexpr bool checksEscapes = true;

    template <class Put>
    void writeRun(std::uint32_t length, const Put& put) const {
        writeBits(length - bias, std::bit_width((length - bias) | 1), put);
    }
    std::uint64_t append(std::uint64_t value, unsigned digit) const { return 2 * value + digit; }
    std::uint64_t runLength(std::uint64_t value) const { return value + bias; }
};

// Bijective base 2: the length plus one without its leading 1, at most 31 digits.
struct WheelerCode {
    static constexpr std::uint32_t base = 2;
    static constexpr std::uint32_t longestRun = maxCellSize - 1;
    static constexpr bool checksEscapes = true;

    template <class Put>
    void writeRun(std::uint64_t length, const Put& put) const {
        writeBits(length + 1, int(std::bit_width(length + 1)) - 1, put);
    }
    std::uint64_t append(std::uint64_t value, unsigned digit) const {
        return 2 * value + digit + 1;
    }
    std::uint64_t runLength(std::uint64_t value) const { return value; }
};

// Bijective base N, the digit value v written as v - 1.
struct BijectiveCode {
    std::uint32_t base;
    static constexpr std::uint32_t longestRun = maxCellSize;
    static constexpr bool checksEscapes = false;

    template <class Put>
    void writeRun(std::uint32_t length, const Put& put) const {
        if (length > base) writeRun((length - 1) / base, put);
        put(static_cast<unsigned char>((length - 1) % base));
    }
    std::uint64_t append(std::uint64_t value, unsigned digit) const {
        return base * value + digit + 1;
    }
    std::uint64_t runLength(std::uint64_t value) const { return value; }
};

BijectiveCode bijectiveCode(std::int64_t base, const char* caller) {
    if (base < 2 || base > 255) fatal({cat("Invalid base passed to ", caller, "()!")});
    return {std::uint32_t(base)};
}

void checkPositive(std::uint32_t length, const char* caller) {
    if (length == 0) fatal({cat("Bcell::", caller, "() given non-positive length!")});
}

[[noreturn]] void reportLongRun() { fatal({"ERROR: Run of zero bytes is too long."}); }

template <class Code>
Bcell encode(const Bcell& in, Code code, const char* name) {
    return buildCell(name, [&](auto& out) {
        std::uint32_t run = 0;
        const auto endRun = [&] {
            if (run > Code::longestRun) reportLongRun();
            if (run != 0) code.writeRun(run, [&](unsigned char digit) { out.put(digit); });
            run = 0;
        };
        for (const unsigned char byte : in) {
            if (byte == 0) {
                ++run;
                continue;
            }
            endRun();
            const std::uint32_t shifted = byte + code.base - 1;
            if (shifted >= escape) out.put(escape);
            out.put(static_cast<unsigned char>(shifted >= escape ? shifted - escape : shifted));
        }
        endRun();
    });
}

template <class Code>
Bcell decode(const Bcell& in, Code code, const char* name) {
    return buildCell(name, [&](auto& out) {
        std::uint64_t value = 0;
        std::uint64_t run = 0;
        for (std::uint32_t i = 0; i < in.getSize(); ++i) {
            std::uint32_t symbol = in[i];
            if (symbol == escape) {
                const unsigned char excess = in[++i];
                if (Code::checksEscapes && excess >= code.base)
                    fatal({"Problem in Bcell::unzle()!"});
                symbol += excess;
            }
            // Digits and literals alternate unpredictably, so a mask picks between them: a digit
            // writes the zeros by which it lengthens the run, a literal its one byte.
            const std::uint64_t digit = -std::uint64_t(symbol < code.base);
            value = code.append(value, symbol) & digit;
            const std::uint64_t written = std::exchange(run, code.runLength(value) & digit);
            if (run > Code::longestRun) reportLongRun();
            out.putPadded(static_cast<unsigned char>((symbol - (code.base - 1)) & ~digit),
                          std::uint32_t(((run - written) & digit) | (1 & ~digit)));
        }
    });
}

auto appendTo(Gcell<unsigned char>& out) {
    return [&out](unsigned char digit) { out.pushBack(digit); };
}
}  // namespace

Bcell& Bcell::zleWheeler() { return *this = encode(*this, WheelerCode{}, wheelerName); }
Bcell& Bcell::unzleWheeler() { return *this = decode(*this, WheelerCode{}, wheelerName); }
Bcell& Bcell::zle() { return *this = encode(*this, BinaryCode<0>{}, familyName); }
Bcell& Bcell::unzle() { return *this = decode(*this, BinaryCode<0>{}, familyName); }
Bcell& Bcell::zle1() { return *this = encode(*this, BinaryCode<1>{}, familyName); }
Bcell& Bcell::unzle1() { return *this = decode(*this, BinaryCode<1>{}, familyName); }

Bcell& Bcell::zleWheelerN(int base) {
    return *this = encode(*this, bijectiveCode(base, "zleWheelerN"), familyName);
}

Bcell& Bcell::unzleWheelerN(int base) {
    return *this = decode(*this, bijectiveCode(base, "unzleWheelerN"), familyName);
}

void Bcell::encodeLength(Gcell<unsigned char>& out, std::uint32_t length) {
    checkPositive(length, "encodeLength");
    BinaryCode<0>{}.writeRun(length, appendTo(out));
}

void Bcell::encodeLength1(Gcell<unsigned char>& out, std::uint32_t length) {
    checkPositive(length, "encodeLength1");
    BinaryCode<1>{}.writeRun(length, appendTo(out));
}

void Bcell::encodeLengthWheeler(std::list<unsigned char>& out, std::uint32_t length) {
    checkPositive(length, "encodeLengthWheeler");
    WheelerCode{}.writeRun(length, [&](unsigned char digit) { out.push_back(digit); });
}

void Bcell::encodeLengthWheelerN(Gcell<unsigned char>& out, std::uint32_t length,
                                 std::uint32_t base) {
    checkPositive(length, "encodeLengthWheeler");
    bijectiveCode(base, "encodeLengthWheelerN").writeRun(length, appendTo(out));
}
