/*
 * Checks the Huffman coder from three sides: exact encoded cells, round trips, and decoding of
 * cells made by hand. The code lengths alone travel in a cell, so encoder and decoder must derive
 * the same codes from them. The tree that yields the lengths is tested at the end with nodes
 * linked by hand.
 */
#include "codecs/huffman.h"

#include <gtest/gtest.h>

#include <map>

#include "codecs/sha1.h"
#include "support/capture.h"
#include "support/data.h"
#include "support/temp_dir.h"

namespace {
// Builds a table of 256 code lengths: the usual one everywhere except for the symbols listed.
Bytes lengths(unsigned char usual, const std::map<int, unsigned char>& others = {}) {
    Bytes bytes(256, usual);
    for (const auto& [symbol, length] : others) bytes[symbol] = length;
    return bytes;
}

// The layout is 8 bytes of decoded size, 256 code lengths, then the code bits, so the bits start
// at offset 264.
Bytes huffmanCell(std::uint64_t size, const Bytes& codeLengths, const Bytes& bits) {
    return join({bigEndian64(size), codeLengths, bits});
}

// The table for input made of the letter a alone. Byte values that do not occur get codes too, and
// the lengths fill the code space exactly: 1/2 + 1/256 + 254/512 = 1.
const Bytes lengthsOfA = lengths(9, {{0x61, 1}, {0xFF, 8}});

TEST(Huffman, KnownCells) {
    // In aab, a is 1 and b is 01, so the bits are 1101, padded to D0. When all lengths are 8, each
    // code equals its byte value and the bits repeat the input.
    const std::pair<Bytes, Bytes> cases[] = {
        {{}, huffmanCell(0, lengths(8), {})},
        {ascii("a"), huffmanCell(1, lengthsOfA, hex("80"))},
        {ascii("aab"),
         huffmanCell(3, lengths(10, {{0x61, 1}, {0x62, 2}, {0xFE, 9}, {0xFF, 9}}), hex("D0"))},
        {allValues(512), huffmanCell(512, lengths(8), allValues(512))},
    };
    expectKnownCells(&Bcell::huff, &Bcell::puff, "Decompressed Huffman cell", cases);
}

// A round trip cannot notice a change made alike in encoder and decoder; a digest of the encoded
// cell does.
TEST(Huffman, KeepsItsFormat) {
    EXPECT_EQ(bytesOf(SHA1(cellOf(mixedData()).huff())),
              hex("85898083 B43024F1 2BA5F4E0 19AE8394 7EE4985E"));
}

// Codes are numbered from the longest length up, in symbol order. The 254 nine-bit codes run from
// 0 to 253, which is FE's 011111101; the eight-bit code is then 254 / 2 = 127, and the one-bit
// code 128 / 128 = 1. With 256 symbols the longest code has at least eight bits and is all zeros,
// so up to seven padding zeros cannot complete a code.
TEST(Huffman, LongerCodesAreSmallerNumbers) {
    const auto codes = HuffmanCodes(cellOf(lengthsOfA));
    const std::pair<int, const char*> cases[] = {
        {0x61, "1"}, {0xFF, "01111111"}, {0x00, "000000000"}, {0xFE, "011111101"}};
    for (const auto& [symbol, expected] : cases) {
        std::string bits;
        for (const bool bit : codes[symbol].getMcell()) bits += bit ? '1' : '0';
        EXPECT_EQ(bits, expected);
    }
}

TEST(Huffman, RoundTrips) { expectRoundTrips(&Bcell::huff, &Bcell::puff); }

TEST(Huffman, RoundTripsRealFiles) {
    SKIP_WITHOUT_CORPUS();
    for (const std::string& name : corpusNames()) {
        const Bytes bytes = readBytes(corpusPath(name));
        // Comparing inside EXPECT_TRUE keeps a failure from printing whole files; the name tells
        // which one failed.
        EXPECT_TRUE(bytesOf(cellOf(bytes).huff().puff()) == bytes) << name;
    }
}

TEST(Huffman, RoundTripsAVeryDeepTree) {
    Bytes doubling;
    // Symbol k occurs 2^k times, one more than all lower symbols together. The tree becomes a
    // chain in which symbol 19 gets one bit and symbol 0 gets 20.
    for (int symbol = 0; symbol < 20; ++symbol)
        doubling.insert(doubling.end(), 1 << symbol, symbol);
    EXPECT_EQ(HuffmanCodelengths(cellOf(doubling))[0], 20);
    EXPECT_TRUE(bytesOf(cellOf(doubling).huff().puff()) == doubling);
}

TEST(Huffman, DecodesCellsThatNoEncoderWrites) {
    // The first cell has no codes, but nothing is asked for. In the second, the low 32 bits of the
    // size count, so one byte is decoded. In the third, A5 is 10100101, and its bits read directly
    // as symbols 1 and 0.
    const std::pair<Bytes, const char*> cases[] = {
        {huffmanCell(0, lengths(0), hex("12 34")), ""},
        {huffmanCell(0x700000001, lengthsOfA, hex("80")), "61"},
        // Many byte values share each code: the lowest wins.
        {huffmanCell(8, lengths(1), hex("A5")), "01 00 01 00 00 01 00 01"},
        // The code 0 is a prefix of the code 00: the shorter wins.
        {huffmanCell(2, lengths(0, {{5, 2}, {9, 1}}), hex("3F")), "09 09"},
    };
    for (const auto& [cell, decoded] : cases) EXPECT_EQ(after(&Bcell::puff, cell), hex(decoded));
}

TEST(Huffman, RefusesCodeBitsThatEndEarly) {
    EXPECT_FATAL(cellOf(huffmanCell(3, lengths(0), hex("12 34"))).puff(), damageReport);
    // The first bit gives one a; the seven zeros after it are too few for a nine-bit code, and two
    // symbols are still due.
    EXPECT_FATAL(cellOf(huffmanCell(3, lengthsOfA, hex("80"))).puff(), damageReport);
    // Cuts start at 264 because a shorter cell lacks part of the header and gets another report.
    expectCutsRefused(&Bcell::puff, after(&Bcell::huff, generatedText(300)), 264);
}

TEST(Huffman, ReportsBadCells) {
    const char* result = "Decompressed Huffman cell";
    // 263 bytes are one short of the header, so copying the 256 lengths from offset 8 fails.
    EXPECT_FATAL(cellOf(Bytes(263)).puff(), "ERROR: transcopy(): Illegal attempt to copy data.",
                 "       Cell: puff() Codelengths; Size: 256.", "       Cell: Test; Size: 263.",
                 "       Attempted to copy 256 values.", "       From 8 in cell 2 to 0 in cell 1.");
    // C0 starts with two codes for a, but the stated size has room for one. Decoding goes on while
    // bits form codes, so the surplus runs into the cell's index check.
    EXPECT_FATAL(cellOf(huffmanCell(1, lengthsOfA, hex("C0"))).puff(), accessReport(1, result, 1));
    EXPECT_FATAL(cellOf(huffmanCell(0, lengthsOfA, hex("80"))).puff(), freedReport(result));
    // The result is allocated from the stated size, so a tiny cell can ask for 4 GiB; the limit
    // makes that fail quickly.
    EXPECT_FATAL(cellByteLimit = 1 << 20;
                 cellOf(huffmanCell(0xFFFFFFFF, lengthsOfA, {})).puff(), "ERROR: Out of memory.");
    EXPECT_FATAL(HuffmanCodes(Bcell("Short", 255)),
                 "ERROR: HuffmanCodes() reports length not 256.");
}

TEST(Huffman, TreeNodes) {
    Bcell::Tree a, b, c, inner, root, unset;
    a.makeLeaf(1, 'a');
    b.makeLeaf(2, 'b');
    c.makeLeaf(4, 'c');
    inner.makeParent(a, b);
    root.makeParent(c, inner);
    EXPECT_EQ(root.weight, 7u);
    // The tree links the very nodes it was given rather than copies, so they must outlive it.
    EXPECT_EQ(root.findByte('b'), &b);
    EXPECT_EQ(inner.findByte('c'), nullptr);
    EXPECT_EQ(root.byteDepth('c'), 1u);
    // Depth is counted from the top of the whole tree, not from the node asked: a is a direct
    // child of inner but has depth 2.
    EXPECT_EQ(inner.byteDepth('a'), 2u);
    EXPECT_FATAL(inner.byteDepth('c'), "Could not find a byte in the tree!");

    Bcell depths("Depths", 256);
    // Writes each leaf's depth at the index of its byte, counting from the 0 passed in; bytes
    // without a leaf stay 0.
    depths.treefill(&root, 0);
    EXPECT_EQ(bytesOf(depths), lengths(0, {{'a', 2}, {'b', 2}, {'c', 1}}));
    // A node that was made neither leaf nor parent is refused.
    EXPECT_FATAL(depths.treefill(&unset, 0), "ERROR: Problem in Bcell::treefill()");
    EXPECT_FATAL(Bcell().treefill(&root, 0), "ERROR: treefill() reports length not 256.");
}
}  // namespace
