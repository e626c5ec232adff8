#include "engine/arithmetic_coder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <tuple>

#include "cells/bcell.h"
#include "cells/fatal.h"

namespace {
constexpr std::uint32_t countFieldSize = 8;

// After move-to-front most symbols are small, and those need only the first few counts.
constexpr int smallSymbols = 16;

// Read from index 255 - s, this adds the increment to the counts 0..s and nothing to the rest.
constexpr auto increments = [] {
    std::array<std::int16_t, 2 * ArithmeticModel::symbolCount> steps{};
    for (int i = 0; i < ArithmeticModel::symbolCount; ++i) steps[i] = ArithmeticModel::increment;
    return steps;
}();

// Eight counts in one vector register.
using Counts = std::int16_t __attribute__((vector_size(16)));
constexpr int countsPerVector = 8;

Counts load(const std::int16_t* counts) {
    Counts vector;
    std::memcpy(&vector, counts, sizeof vector);
    return vector;
}

template <int length>
void addTo(std::int16_t* counts, const std::int16_t* steps) {
#pragma GCC unroll 32
    for (int i = 0; i < length; i += countsPerVector) {
        const Counts sum = load(counts + i) + load(steps + i);
        std::memcpy(counts + i, &sum, sizeof sum);
    }
}

// How many of the first smallSymbols counts are above the bound.
int countAbove(const std::int16_t* counts, std::int16_t bound) {
    const Counts above = -((load(counts) > bound) + (load(counts + countsPerVector) > bound));
    // The product gathers the sum of four 16-bit fields in its top field.
    const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>(above);
    return int((halves[0] + halves[1]) * 0x0001000100010001 >> 48);
}

[[noreturn]] void reportEmptyInterval() {
    fatal({"ERROR: Arithmetic coder met a symbol with an empty interval."});
}
}  // namespace

ArithmeticModel::ArithmeticModel() {
    for (int i = 0; i <= symbolCount; ++i) cumFreq[i] = std::int16_t(symbolCount - i);
}

void ArithmeticModel::rescale() {
    int below = 0;  // the old cumFreq[i + 1]
    for (int i = symbolCount - 1; i >= 0; --i) {
        const int count = cumFreq[i] - below;
        below = cumFreq[i];
        cumFreq[i] = std::int16_t(cumFreq[i + 1] + (count + 1) / 2);
    }
}

void ArithmeticModel::updateModel(int s) {
    if (cumFreq[0] >= rescaleTotal) rescale();
    const std::int16_t* steps = &increments[symbolCount - 1 - s];
    if (s < smallSymbols) {
        addTo<smallSymbols>(cumFreq.data(), steps);
    } else {
        addTo<symbolCount>(cumFreq.data(), steps);
    }
}

int ArithmeticModel::symbolOf(std::uint32_t count) const {
    const auto bound = std::int16_t(count);
    if (cumFreq[smallSymbols] <= bound) return countAbove(cumFreq.data(), bound) - 1;
    int groups = 0;
    for (int i = smallSymbols; i < symbolCount; i += smallSymbols) groups += cumFreq[i] > bound;
    const int first = groups * smallSymbols;
    return first + countAbove(&cumFreq[first], bound) - 1;
}

bool CodeInterval::narrow(const ArithmeticModel& model, int s) {
    // range * count / total, by a reciprocal that need not wait for the symbol. It is exact
    // because range * count * total stays below 2^46.
    const std::uint64_t reciprocal = (std::uint64_t{1} << 46) / unsigned(model.cumFreqAt(0)) + 1;
    const std::uint64_t scale = reciprocal * range();
    const auto from = std::uint32_t(scale * unsigned(model.cumFreqAt(s + 1)) >> 46);
    const auto to = std::uint32_t(scale * unsigned(model.cumFreqAt(s)) >> 46);
    if (from == to) return false;
    high = low + to - 1;
    low += from;
    return true;
}

CodeInterval::Doublings CodeInterval::widen() {
    // Past the first bit in which they differ, the interval straddles the middle for as long as
    // low goes on with ones and high with zeros.
    const unsigned settled = std::countl_zero((low ^ high) << codeBits | half);
    const unsigned straddling = std::countl_zero(~((low & ~high) << (codeBits + 1) << settled));
    const unsigned shift = settled + straddling;
    const std::uint32_t widened = range() << shift;
    low = low << shift & (half - 1);
    high = low + widened - 1;
    return {settled, straddling};
}

void ArithmeticEncoder::checkOpen(const char* operation) const {
    if (finalized) [[unlikely]]
        fatal({cat("Trying to ", operation, " finalized arithmetic encoder!")});
}

void ArithmeticEncoder::encodeSymbol(int s) {
    if (!tryEncodeSymbol(s)) reportEmptyInterval();
}

bool ArithmeticEncoder::tryEncodeSymbol(int s) {
    checkOpen("encodeSymbol() with a");
    if (!interval.narrow(model, s)) return false;
    const std::uint32_t low = interval.low;
    const auto [settled, straddling] = interval.widen();
    if (settled != 0) {
        bitPlusFollow(low >= CodeInterval::half);
        bits.put((low & (CodeInterval::half - 1)) >> (CodeInterval::codeBits - settled),
                 settled - 1);
    }
    bitsToFollow += straddling;
    model.updateModel(s);
    return true;
}

void ArithmeticEncoder::bitPlusFollow(bool bit) {
    checkOpen("bitPlusFollow() with a");
    if (bitsToFollow < 32) [[likely]] {
        // 1000... or 0111...
        bits.put((1u << bitsToFollow) - !bit, unsigned(bitsToFollow) + 1);
    } else {
        bits.put(bit, 1);
        bits.putRun(!bit, bitsToFollow);
    }
    bitsToFollow = 0;
}

Mcell<unsigned char> ArithmeticEncoder::finalizePacked() {
    checkOpen("finalize() a");
    ++bitsToFollow;
    bitPlusFollow(interval.low >= CodeInterval::firstQuarter);
    finalized = true;
    return bits.getBytes("STL List");
}

Mcell<bool> ArithmeticEncoder::finalize() {
    const Bcell packed = finalizePacked();
    Mcell<bool> unpacked(packed.getName(), checkedCellSize(bits.bitCount()));
    for (std::uint32_t i = 0; i < unpacked.getSize(); ++i) unpacked[i] = packed.getBit(i);
    return unpacked;
}

ArithmeticDecoder::ArithmeticDecoder(const Mcell<unsigned char>& code)
    : input(code), offset(inputBits(CodeInterval::codeBits)) {}

std::uint32_t ArithmeticDecoder::inputBits(unsigned count) {
    if (bufferedBits < count) {
        for (int i = 0; i < 6; ++i, ++nextByte)
            buffer =
                buffer << 8 | (nextByte < input.getSize() ? input[std::uint32_t(nextByte)] : 0);
        bufferedBits += 48;
    }
    bufferedBits -= count;
    return std::uint32_t(buffer >> bufferedBits) & ((1u << count) - 1);
}

int ArithmeticDecoder::decodeSymbol() {
    const std::uint32_t total = model.cumFreqAt(0);
    const int s = model.symbolOf(((offset + 1) * total - 1) / interval.range());
    const std::uint32_t value = interval.low + offset;
    std::ignore = interval.narrow(model, s);  // never empty: it holds the value
    offset = value - interval.low;
    const auto [settled, straddling] = interval.widen();
    offset = offset << (settled + straddling) | inputBits(settled + straddling);
    model.updateModel(s);
    return s;
}

std::int64_t ArithmeticDecoder::bitsPastEnd() const {
    return 8 * (nextByte - input.getSize()) - bufferedBits;
}

bool ArithmeticDecoder::overran() const {
    // Besides one bit for each doubling, the encoder writes 2 and the decoder reads codeBits.
    return bitsPastEnd() > CodeInterval::codeBits - 2;
}

bool ArithmeticDecoder::guessed() const {
    // With ones in place of those zeros, the value must still lie in the interval.
    const auto missing = std::clamp<std::int64_t>(bitsPastEnd(), 0, CodeInterval::codeBits + 1);
    return offset + (1u << missing) > interval.range();
}

[[gnu::flatten]] bool Bcell::tryArith() {
    ArithmeticEncoder encoder;
    for (const unsigned char byte : *this)
        if (!encoder.tryEncodeSymbol(byte)) return false;
    *this = Bcell(std::uint64_t(size)) + encoder.finalizePacked();
    return true;
}

Bcell& Bcell::arith() {
    if (!tryArith()) reportEmptyInterval();
    return *this;
}

[[gnu::flatten]] Bcell& Bcell::unarith() {
    // Not cleared, so that a false count touches no memory beyond what the code fills.
    Mcell<unsigned char> decoded("unarith() Uncompressed Cell", std::uint32_t(getULL(0)));
    truncate(size - countFieldSize, countFieldSize);
    ArithmeticDecoder decoder(*this);
    for (unsigned char& byte : decoded) {
        byte = static_cast<unsigned char>(decoder.decodeSymbol());
        if (decoder.overran()) reportDamage();
    }
    if (decoder.guessed()) reportDamage();
    return *this = std::move(decoded);
}
