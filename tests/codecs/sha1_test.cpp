/*
 * Checks SHA1 against known digests, SHA1Pad against padding built by hand at sizes around a block
 * edge, and the two step functions on step numbers out of range. The names of the resulting cells
 * are part of what is checked.
 */
#include "codecs/sha1.h"

#include <gtest/gtest.h>

#include "support/capture.h"
#include "support/data.h"

namespace {
TEST(Sha1, PublishedDigests) {
    const std::pair<Bytes, const char*> cases[] = {
        {{}, "DA39A3EE 5E6B4B0D 3255BFEF 95601890 AFD80709"},
        {ascii("abc"), "A9993E36 4706816A BA3E2571 7850C26C 9CD0D89D"},
        {ascii("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
         "84983E44 1C3BD26E BAAE4AA1 F95129E5 E54670F1"},
        {Bytes(1000000, 'a'), "34AA973C D4C4DAA4 F61EEB2B DBAD2731 6534016F"},
    };
    for (const auto& [message, expected] : cases) {
        const Bcell digest = SHA1(cellOf(message));
        EXPECT_EQ(bytesOf(digest), hex(expected));
        EXPECT_EQ(digest.getName(), "SHA-1 Hash");
    }
}

TEST(Sha1, PaddingFillsTheLastBlock) {
    // Message, 0x80, zeros and the eight-byte bit count must fill whole 64-byte blocks: 55 + 1 + 0
    // + 8 = 64, while 56 leaves no room for the count and runs on to 56 + 1 + 63 + 8 = 128.
    for (const auto& [size, zeros] : {std::pair{0, 55}, {55, 0}, {56, 63}, {63, 56}, {64, 55}}) {
        const Bytes message(size, 'x');
        const Bcell padded = SHA1Pad(cellOf(message));
        EXPECT_EQ(bytesOf(padded), join({message, {0x80}, Bytes(zeros), bigEndian64(8 * size)}));
        EXPECT_EQ(padded.getName(), "Test");
    }
}

TEST(Sha1, ReportsBadSteps) {
    for (const int t : {-1, 80}) {
        EXPECT_FATAL(SHA1Function(0, 0, 0, t), "ERROR: Invalid t passed to SHA1Function().");
        EXPECT_FATAL(SHA1Constant(t), "ERROR: Invalid t passed to SHA1Constant().");
    }
}
}  // namespace
