/*
 * Checks the PNG size arithmetic, the Paeth predictor and refiltering. The accepted pairs of bit
 * depth and colour type come first, since the size functions and refiltering reject bad pairs with
 * the same reports. Sizes are probed on both sides of the 32-bit limit, because a wrapped size
 * would lead to a cell that is too small.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "support/capture.h"
#include "support/data.h"

namespace {
constexpr const char* badPair = "ERROR: Bcell::checkBitdepthAndColortype() given bad input!";

TEST(PngPixels, AllowsExactlyTheStandardPairs) {
    const std::map<int, std::set<int>> allowed = {
        {0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};
    for (const auto& type : allowed) {
        for (const int depth : {0, 1, 2, 3, 4, 8, 12, 16, 32}) {
            // A refused pair ends the process, so each pair is tried in a child: exit code 0
            // without output means accepted, 1 with the report means refused.
            const ChildResult result =
                runInChild([&] { Bcell::checkBitdepthAndColortype(depth, type.first); });
            EXPECT_TRUE(type.second.contains(depth) ? ended(result, 0, {})
                                                    : ended(result, 1, {badPair}))
                << "type " << type.first << ", depth " << depth;
        }
    }
    for (const int type : {1, 5, 7}) {
        // Depth 3 fits no colour type either, yet the report names the colour type, so that is
        // checked first.
        EXPECT_FATAL(Bcell::bytesPerPixel(3, type),
                     "ERROR: Bcell::checkBitdepthAndColortype() given unrecognized color type!");
        EXPECT_FATAL(Bcell::samplesPerPixel(type),
                     "ERROR: Bcell::samplesPerPixel() given unrecognized color type!");
    }
}

TEST(PngPixels, ByteCounts) {
    // A row is width times samples times depth in bits, rounded up: 10 pixels of 2 bits are 20
    // bits, or 3 bytes. A pixel counts as at least one byte. The last case has 2^32 bits per row,
    // which overflows 32 bits before the division by 8.
    const std::uint32_t cases[][5] = {
        // width, depth, colour type, bytes per row, bytes per pixel
        {3, 1, 0, 1, 1},   {9, 1, 0, 2, 1}, {10, 2, 0, 3, 1},
        {7, 4, 3, 4, 1},   {1, 8, 2, 3, 3}, {2, 16, 4, 8, 4},
        {5, 16, 6, 40, 8}, {0, 8, 0, 0, 1}, {1 << 26, 16, 6, 1 << 29, 8},
    };
    for (const auto& [width, depth, type, row, pixel] : cases) {
        // A filtered row has one extra byte in front for its filter type, even at width 0.
        EXPECT_EQ(Bcell::bytesPerScanline(width, depth, type), row);
        EXPECT_EQ(Bcell::bytesPerFilteredScanline(width, depth, type), row + 1);
        EXPECT_EQ(Bcell::bytesPerFilteredImage(width, 4, depth, type), 4 * (row + 1));
        EXPECT_EQ(Bcell::bytesPerPixel(depth, type), pixel);
    }
    const char* tooLarge = "ERROR: Result is too large for a cell.";
    // All three results are exactly 2^32: 2^29 pixels of 8 bytes, 0xFFFFFFFF bytes plus the filter
    // byte, and 65536 rows of 65536 bytes.
    EXPECT_FATAL(Bcell::bytesPerScanline(1 << 29, 16, 6), tooLarge);
    EXPECT_FATAL(Bcell::bytesPerFilteredScanline(0xFFFFFFFF, 8, 0), tooLarge);
    EXPECT_FATAL(Bcell::bytesPerFilteredImage(65535, 65536, 8, 0), tooLarge);
}

TEST(PngPixels, PaethPredictor) {
    // The prediction is whichever of a, b and c lies nearest to a + b - c, with ties going to a,
    // then b. For 6, 0, 4 the estimate is 2; b and c are both 2 away, so b wins and gives 0.
    const int cases[][4] = {{10, 20, 10, 20}, {5, 5, 5, 5}, {10, 20, 15, 15}, {30, 30, 40, 30},
                            {6, 0, 4, 0},     {0, 6, 4, 0}, {0, 255, 255, 0}};
    for (const auto& [a, b, c, predicted] : cases)
        EXPECT_EQ(Bcell::paethPredictor(a, b, c), predicted);
}

TEST(PngPixels, RefilterKeepsEveryByte) {
    const Bytes image = randomBytes(40);
    // At 3 bytes per pixel, 3 by 4 needs 4 * 10 = 40 bytes, the whole image. 2 by 3 needs 21 and
    // leaves a tail that must survive; width 0 has filter bytes alone, and height 0 has no rows.
    for (const auto& [width, height] : {std::pair{3, 4}, {2, 3}, {0, 40}, {9, 0}})
        EXPECT_EQ(bytesOf(cellOf(image).refilter(width, height, 8, 2, 0)), image);
}

TEST(PngPixels, RefilterReports) {
    // One byte less than a 3 by 4 image needs.
    Bcell image("Image", 39);
    // Depth 7 and colour type 1 are bad as well, so this also fixes that the filter is checked
    // first.
    EXPECT_FATAL(image.refilter(3, 4, 7, 1, 1),
                 "ERROR: Invalid filter passed to Bcell::refilter()");
    // The pair is checked even when there are no rows to process.
    EXPECT_FATAL(image.refilter(3, 0, 1, 2, 0), badPair);
    EXPECT_FATAL(image.refilter(3, 4, 8, 2, 0), accessReport(39, "Image", 39));
    // The full size does not fit 32 bits; the report still names byte 39, the first one missing.
    EXPECT_FATAL(image.refilter(1 << 30, 0xFFFFFFFF, 8, 2, 0), accessReport(39, "Image", 39));
    // A row of width 0 still needs its filter byte, which an empty cell cannot supply.
    EXPECT_FATAL(cellOf({}).refilter(0, 1, 8, 2, 0), freedReport("Test"));
}
}  // namespace
