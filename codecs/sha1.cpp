/*
 * Hashes a message in blocks of 64 bytes. SHA1 pads the message, expands each block into 80 words
 * and lets digestBlock mix them into the five words of h. Those carry the state from block to
 * block, so the blocks must be taken in order, and at the end they are written out as the digest.
 */
#include "codecs/sha1.h"

#include <algorithm>

#include "cells/fatal.h"
#include "cells/utils.h"

namespace {
constexpr std::uint32_t blockSize = 64;
constexpr std::uint32_t lengthFieldSize = 8;
constexpr int steps = 80;
constexpr int stepsPerRound = 20;

using Words = Mcell<std::uint32_t>;

// Works on copies of h and adds them back at the end, so h must still hold the previous state
// until then.
void digestBlock(Words& h, const Words& w) {
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
    for (int t = 0; t < steps; ++t) {
        const std::uint32_t temp =
            circularLeftShift(a, 5) + SHA1Function(b, c, d, t) + e + w[t] + SHA1Constant(t);
        e = d;
        d = c;
        c = circularLeftShift(b, 30);
        b = a;
        a = temp;
    }
    std::uint32_t i = 0;
    for (const std::uint32_t word : {a, b, c, d, e}) h[i++] += word;
}
}  // namespace

std::uint32_t SHA1Function(std::uint32_t b, std::uint32_t c, std::uint32_t d, int t) {
    if (t < 0 || t >= steps) fatal({"ERROR: Invalid t passed to SHA1Function()."});
    switch (t / stepsPerRound) {
        case 0:
            return (b & c) | (~b & d);
        case 2:
            return (b & c) | (b & d) | (c & d);
        // Rounds 1 and 3 share this function and differ in their constant.
        default:
            return b ^ c ^ d;
    }
}

std::uint32_t SHA1Constant(int t) {
    if (t < 0 || t >= steps) fatal({"ERROR: Invalid t passed to SHA1Constant()."});
    constexpr std::uint32_t constants[] = {0x5A827999, 0x6ED9EBA1, 0x8F1BBCDC, 0xCA62C1D6};
    return constants[t / stepsPerRound];
}

Bcell SHA1Pad(const Bcell& message) {
    const std::uint64_t length = message.getSize();
    // Lies between 1 and 64, so the 0x80 byte has room. A message of 3 bytes gets 53 and totals
    // 64; one of 56 gets 64 and totals 128.
    const auto fill = std::uint32_t(blockSize - (length + lengthFieldSize) % blockSize);
    Bcell padding("SHA-1 Padding", fill + lengthFieldSize);
    padding[0] = 0x80;
    // The length field counts bits, not bytes, and ends the last block.
    padding.transcopy(lengthFieldSize, 0, Bcell(8 * length), fill);
    return message + padding;
}

Bcell SHA1(const Bcell& message) {
    const Bcell padded = SHA1Pad(message);
    Words h("Second 5-Word SHA-1 Buffer", 5);
    Words w("80-Word SHA-1 Sequence", steps);
    constexpr std::uint32_t initial[] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476,
                                         0xC3D2E1F0};
    std::ranges::copy(initial, h.begin());

    for (std::uint32_t block = 0; block < padded.getSize(); block += blockSize) {
        for (int t = 0; t < 16; ++t) w[t] = padded.getUL(block + 4 * t);
        // Each word depends on earlier ones, so this must run upwards after the first 16 are set.
        for (int t = 16; t < steps; ++t)
            w[t] = circularLeftShift(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
        digestBlock(h, w);
    }

    Bcell digest("SHA-1 Hash", 20);
    // Digest byte 5, for example, is byte 1 of h[1].
    for (std::uint32_t i = 0; i < digest.getSize(); ++i) digest[i] = decomposeUL(h[i / 4], i % 4);
    return digest;
}
