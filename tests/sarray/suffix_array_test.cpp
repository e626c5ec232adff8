/*
 * Tests the suffix sorter, whose result lists the start of each suffix in sorted order. Short
 * texts have their orders written out, and many generated ones are compared with a plain sort of
 * the starts. An empty text must end in a fatal report, so it runs in a child process.
 */
#include "sarray/suffix_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "support/capture.h"
#include "support/data.h"

namespace {
using Starts = std::vector<std::uint32_t>;

Starts sortedSuffixes(const Bytes& text) {
    const auto cell = suffixArray(cellOf(text));
    EXPECT_EQ(cell.getName(), "Suffix Array");
    return {cell.begin(), cell.end()};
}

TEST(SuffixArray, KnownOrders) {
    EXPECT_EQ(sortedSuffixes(ascii("x")), Starts{0});
    EXPECT_EQ(sortedSuffixes(ascii("banana")), (Starts{5, 3, 1, 0, 4, 2}));
    // A suffix that is a prefix of another sorts first, so equal letters give descending starts.
    EXPECT_EQ(sortedSuffixes(ascii("aaaaa")), (Starts{4, 3, 2, 1, 0}));
    EXPECT_EQ(sortedSuffixes(ascii("abababab")), (Starts{6, 4, 2, 0, 7, 5, 3, 1}));
    // Bytes compare as unsigned: as signed values FF would be -1 and come first.
    EXPECT_EQ(sortedSuffixes(hex("FF 01")), (Starts{1, 0}));
}

TEST(SuffixArray, AgreesWithComparisonSort) {
    std::vector<Sample> samples = generatedSamples();
    // Alphabets of two to four symbols make short texts full of repeats, where suffixes agree for
    // long stretches.
    for (unsigned size = 1; size < 200; ++size)
        samples.push_back({std::to_string(size), randomBytes(size, 2 + size % 3, size)});
    for (const Sample& sample : samples) {
        const Bytes& text = sample.bytes;
        Starts expected(text.size());
        std::iota(expected.begin(), expected.end(), 0);
        // No two suffixes have the same length, so none are equal and the expected order is
        // unique.
        std::ranges::sort(expected, [&](std::uint32_t a, std::uint32_t b) {
            return std::lexicographical_compare(text.begin() + a, text.end(), text.begin() + b,
                                                text.end());
        });
        EXPECT_TRUE(sortedSuffixes(text) == expected) << sample.name;
    }
}

TEST(SuffixArray, EmptyTextIsReported) {
    EXPECT_FATAL(suffixArray(Bcell()), freedReport("Suffix Array"));
}
}  // namespace
