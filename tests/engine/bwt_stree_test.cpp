/*
 * Tests the Burrows-Wheeler stage built on a suffix tree, and its inverse. A transformed cell
 * holds two eight-byte row numbers and then the last column, one byte longer than the text because
 * of the terminator. The forward result is compared with known cells and with a plain sort of the
 * suffixes, the inverse with round trips and with cells that no text yields. The transition
 * counters are shared between trees, so the tests that read them reset them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <optional>

#include "engine/suffix_tree.h"
#include "support/capture.h"
#include "support/data.h"

namespace {
// rowA is the row of the suffix that starts at byte 1, rowB that of the whole text, whose entry in
// the column is a placeholder.
Bytes bwtCell(std::uint64_t rowA, std::uint64_t rowB, const Bytes& column) {
    return join({bigEndian64(rowA), bigEndian64(rowB), column});
}

Bytes bwtBySorting(const Bytes& bytes) {
    std::vector<int> text(bytes.begin(), bytes.end());
    // The terminator is 256, above every byte value, so a suffix sorts after the longer ones that
    // begin with it: in banana, ana comes after anana, and a after ana.
    text.push_back(terminator);
    std::vector<std::size_t> starts(text.size());
    std::iota(starts.begin(), starts.end(), 0);
    std::ranges::sort(starts, [&](std::size_t a, std::size_t b) {
        return std::lexicographical_compare(text.begin() + a, text.end(), text.begin() + b,
                                            text.end());
    });
    Bytes column;
    // A row contributes the byte before its suffix. The whole text has none and gets 0, which
    // looks like a real zero byte; rowB is what tells them apart.
    for (const std::size_t start : starts) column.push_back(start == 0 ? 0 : bytes[start - 1]);
    const auto rowOf = [&](std::size_t start) {
        return std::ranges::find(starts, start) - starts.begin();
    };
    // Suffix 1 exists only if the input has at least one byte.
    return bwtCell(rowOf(1), rowOf(0), column);
}

TEST(BwtStree, KnownCells) {
    const CapturedOutput silence;
    // Sorted, the suffixes of banana start at 1, 3, 5, 0, 2, 4, 6, and the bytes before them are b
    // n n 0 a a a. Start 1 is in row 0 and start 0 in row 3.
    const std::pair<Bytes, Bytes> cases[] = {
        {ascii("banana"), bwtCell(0, 3, hex("62 6E 6E 00 61 61 61"))},
        {ascii("ab"), bwtCell(1, 0, hex("00 61 62"))},
        {hex("FF 00 FF 00"), bwtCell(0, 2, hex("FF FF 00 00 00"))},
        {hex("07 07 07"), bwtCell(1, 0, hex("00 07 07 07"))},
    };
    expectKnownCells(&Bcell::bwtStree, &Bcell::unbwtStree, "UnBWT Decoded Cell", cases);
}

TEST(BwtStree, AgreesWithSortingTheSuffixes) {
    const CapturedOutput silence;
    for (const auto& [name, bytes] : generatedSamples())
        EXPECT_TRUE(after(&Bcell::bwtStree, bytes) == bwtBySorting(bytes)) << name;
    for (unsigned size = 2; size < 200; ++size) {
        const Bytes bytes = randomBytes(size, 2 + size % 5, size);
        EXPECT_EQ(after(&Bcell::bwtStree, bytes), bwtBySorting(bytes));
    }
}

TEST(BwtStree, RoundTrips) { expectRoundTrips(&Bcell::bwtStree, &Bcell::unbwtStree, 2); }

TEST(BwtStree, PrintsItsDiagnostics) {
    const CapturedOutput output;
    // The counters are static and may still hold the counts of earlier trees.
    TransitionList::calls = {};
    cellOf(ascii("banana")).bwtStree();
    EXPECT_EQ(withoutSeconds(output.lines()),
              (Lines{
                  "Number of SuffixNodes instantiated: 0",
                  "Clock \"Ukkonen Timer\"; Seconds elapsed: #",
                  "Clock \"DFS Timer\"; Seconds elapsed: #",
                  "v.size(): 7; b.getSize() + 1: 7",
                  "Number of SuffixNodes instantiated: 0",
                  "TransitionList constructor calls:             12",
                  "TransitionList insertTransition() calls:      270",
                  "TransitionList hasChildren() calls:           314",
                  "TransitionList doesTransitionExist() calls:   9",
                  "TransitionList getFirstChild() calls:         10",
                  "TransitionList removeFirstTransition() calls: 10",
                  "TransitionList findTransition() calls:        17",
                  "TransitionList destructor calls:              12",
              }));
}

TEST(BwtStree, CountersAddUpOverTrees) {
    const CapturedOutput silence;
    TransitionList::calls = {};
    for (const std::uint32_t trees : {1, 2}) {
        cellOf(ascii("ab")).bwtStree();
        std::array<std::uint32_t, 8> expected{5, 260, 273, 6, 3, 3, 3, 5};
        for (std::uint32_t& count : expected) count *= trees;
        // bit_cast compiles only while the counters take up exactly eight 32-bit values. They are
        // not reset between the two passes, so the second must find twice the counts.
        EXPECT_EQ(std::bit_cast<decltype(expected)>(TransitionList::calls), expected);
    }
}

TEST(SuffixTree, TakesInputsTooShortForTheStage) {
    const CapturedOutput silence;
    const Bcell empty, one = cellOf(hex("78"));
    {
        const SuffixTree tree(one);
        EXPECT_EQ(SuffixNode::instances, 1u);
        EXPECT_EQ(bytesOf(tree.getBWT()), bwtCell(1, 0, hex("00 78")));
    }
    EXPECT_EQ(SuffixNode::instances, 0u);
    // The tree is a temporary and gone after this line, so the result must stand without it.
    const auto bwt = SuffixTree(empty).getBWT();
    EXPECT_EQ(bytesOf(bwt), Bytes(9));
    EXPECT_EQ(bwt.getName(), "Empty Default Mcell");
}

TEST(SuffixTree, SymbolsByIndex) {
    const Bcell text = cellOf(hex("FF"));
    // The optional lets the capture end right after the construction while the tree stays in
    // scope.
    std::optional<CapturedOutput> silence(std::in_place);
    const SuffixTree tree(text);
    silence.reset();
    // Index 0 is the byte FF and index 1 the terminator. A negative index names the symbol -index
    // - 1 directly: -1 is 0, and -257 is 256, the highest one.
    for (const auto& [index, symbol] : {std::pair{0, 255}, {1, 256}, {-1, 0}, {-257, 256}})
        EXPECT_EQ(tree.symbolAt(index), symbol);
    EXPECT_FATAL(tree.symbolAt(2), accessReport(2, "Suffix Tree Text", 2));
    EXPECT_FATAL(tree.symbolAt(-258),
                 "Dereferenced huge negative number in Suffix Tree functions!");
}

TEST(BwtStree, InverseIgnoresThePlaceholderAndTheHighHalvesOfTheRows) {
    // Cut to 32 bits the rows are 0 and 3, and Z stands in row 3, where the placeholder belongs.
    EXPECT_EQ(after(&Bcell::unbwtStree, bwtCell(0x500000000, 0x700000003, ascii("bnnZaaa"))),
              ascii("banana"));
}

TEST(BwtStree, Reports) {
    for (const std::size_t size : {0, 1})
        EXPECT_FATAL(cellOf(Bytes(size)).bwtStree(),
                     "ERROR: Bcell of length less than 2 passed to bwtStree().");
    EXPECT_FATAL(cellOf({}).unbwtStree(), freedReport("Test"));
    // The two rows take 16 bytes, so 15 fail at index 15, and 16 leave an empty column. Seven
    // column bytes allow rows 0 to 6.
    EXPECT_FATAL(cellOf(Bytes(15)).unbwtStree(), accessReport(15, "Test", 15));
    EXPECT_FATAL(cellOf(Bytes(16)).unbwtStree(), freedReport("Links"));
    EXPECT_FATAL(cellOf(bwtCell(7, 3, ascii("bnn_aaa"))).unbwtStree(), accessReport(7, "Links", 7));
}

TEST(BwtStree, InverseRefusesWhatNoTextTransformsTo) {
    EXPECT_FATAL(cellOf(bwtCell(0, 7, ascii("bnn_aaa"))).unbwtStree(), damageReport);
    EXPECT_FATAL(cellOf(bwtCell(1, 3, ascii("bnn_aaa"))).unbwtStree(), damageReport);
    // The rows fit, but the walk closes early.
    EXPECT_FATAL(cellOf(bwtCell(1, 0, ascii("_acb"))).unbwtStree(), damageReport);
}
}  // namespace
