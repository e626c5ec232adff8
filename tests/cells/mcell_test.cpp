/*
 * Checks the array cell that the byte cells build on: access checks, copying, range moves,
 * searching and size limits. Valid calls are compared by contents and name, since a name survives
 * some operations and is replaced by others. Invalid calls are matched against the report's lines,
 * so a change of wording in a report breaks these tests too.
 */
#include "cells/mcell.h"

#include <gtest/gtest.h>

#include "cells/fatal.h"
#include "support/capture.h"
#include "support/data.h"

namespace {
// A cell of size 0 counts as freed and gets a different report from a bad index into a cell that
// has data.
TEST(Mcell, ReportsBadAccess) {
    Mcell<int> empty;
    const Mcell<int> five("Five", 5);
    EXPECT_FATAL(empty[0], "ERROR: Cell already freed.",
                 "       Cell: Empty Default Mcell; Size: 0.");
    EXPECT_FATAL(five[5], "ERROR: []: Invalid access attempt.", "       Can not access location 5.",
                 "       Cell: Five; Size: 5.");
    // Reinitializing to size 0 frees the cell but leaves the new name for the report.
    EXPECT_FATAL(empty.reinitialize("Gone", 3).reinitialize("Gone", 0).checkAllocated(),
                 freedReport("Gone"));
    EXPECT_FATAL(five.checkIndex(0xFFFFFFFF), accessReport(0xFFFFFFFF, "Five", 5));
}

TEST(Mcell, CopiesAreDeepAndTakeTheName) {
    Mcell<unsigned char> original = cellOf(hex("01 02"));
    const Mcell<unsigned char> copy = original;
    Mcell<unsigned char> assigned("Other", 7);
    assigned = original;
    // The change comes after both copies were made, so shared storage would show as a 9 in them.
    original[0] = 9;
    const auto& self = assigned;
    // Self-assignment must keep the data; releasing the old storage before copying would lose it.
    assigned = self;
    for (const auto* cell : {&copy, &self}) {
        EXPECT_EQ(bytesOf(*cell), hex("01 02"));
        EXPECT_EQ(cell->getName(), "Test");
    }
}

// The arguments are count, start in the source, source, start in the target. Moving up by one
// within a cell in ascending order would smear the first value over the rest; moving down has the
// opposite hazard.
TEST(Mcell, TranscopyIsOverlapSafe) {
    Bcell up = cellOf(allValues(6)), down = up, same = up;
    EXPECT_EQ(bytesOf(up.transcopy(5, 0, up, 1)), hex("00 00 01 02 03 04"));
    EXPECT_EQ(bytesOf(down.transcopy(5, 1, down, 0)), hex("01 02 03 04 05 05"));
    // A count of zero copies nothing, so even offsets outside both cells are accepted.
    EXPECT_EQ(bytesOf(same.transcopy(0, 99, Bcell(), 99)), allValues(6));
}

TEST(Mcell, TranscopyReportsEveryBadRange) {
    Mcell<int> to("To", 6);
    const Mcell<int> from("From", 4);
    // The source has 4 values and the target 6. In turn, the range runs past the source, starts at
    // its end, starts at the target's end, and runs past the target. In the last, 0xFFFFFFFF + 2
    // wraps to 1 in 32 bits, so a check on the plain sum would let it through.
    const std::uint32_t cases[][3] = {
        {3, 2, 0}, {1, 4, 0}, {1, 0, 6}, {3, 0, 4}, {0xFFFFFFFF, 2, 2}};
    for (const auto& c : cases)
        EXPECT_FATAL(to.transcopy(c[0], c[1], from, c[2]),
                     "ERROR: transcopy(): Illegal attempt to copy data.",
                     "       Cell: To; Size: 6.", "       Cell: From; Size: 4.",
                     cat("       Attempted to copy ", c[0], " values."),
                     cat("       From ", c[1], " in cell 2 to ", c[2], " in cell 1."));
}

TEST(Mcell, TruncateKeepsTheRangeAndTheName) {
    // Count, then start. Keeping nothing from position 6, just past the end, is allowed and
    // empties the cell.
    const std::tuple<std::uint32_t, std::uint32_t, const char*> cases[] = {
        {5, 1, "01 02 03 04 05"}, {5, 0, "00 01 02 03 04"}, {2, 3, "03 04"}, {0, 6, ""}};
    for (const auto& [n, start, kept] : cases) {
        Bcell cell = cellOf(allValues(6));
        cell.truncate(n, start);
        EXPECT_EQ(bytesOf(cell), hex(kept));
        EXPECT_FATAL(cell[cell.getSize()],
                     n == 0 ? freedReport("Test") : accessReport(n, "Test", n));
    }
    // 2 + 5 exceeds 6. The report comes from transcopy and names a temporary cell, because
    // truncate copies the kept range there first.
    EXPECT_FATAL(cellOf(allValues(6)).truncate(5, 2),
                 "ERROR: transcopy(): Illegal attempt to copy data.",
                 "       Cell: truncate() Temporary Mcell; Size: 5.", "       Cell: Test; Size: 6.",
                 "       Attempted to copy 5 values.", "       From 2 in cell 2 to 0 in cell 1.");
}

TEST(Mcell, SumIsNamedAfterTheLeftOperand) {
    // The left cell's two bytes are zero and come first in the sum.
    const auto sum = Bcell("A", 2) + cellOf(hex("01 02 03"));
    EXPECT_EQ(bytesOf(sum), hex("00 00 01 02 03"));
    EXPECT_EQ(sum.getName(), "A");
    EXPECT_EQ((Bcell("A", 0) + Bcell()).getName(), "A");
}

TEST(Mcell, FindsTheFirstMatch) {
    Mcell<int> numbers;
    numbers = std::list<int>{4, -7, -7};
    EXPECT_EQ(numbers.getName(), "STL List");
    EXPECT_EQ(numbers.find(-7), 1u);
    // FF must compare as 255, not as a negative number.
    EXPECT_EQ(cellOf(hex("00 FF FF")).find(0xFF), 1u);
    const char* report = "ERROR: find() unable to find given value.";
    EXPECT_FATAL(numbers.find(5), report);
    EXPECT_FATAL(cellOf(hex("01")).find(0), report);
    EXPECT_FATAL(Bcell().find(0), report);
}

TEST(Mcell, Shiftdown) {
    Bcell cell = cellOf(allValues(5));
    EXPECT_EQ(bytesOf(cell.shiftdown(0, 4)), allValues(5));
    // Values 1 to 3 each move one place up: position 1 keeps its old value, and the 04 at the end
    // is overwritten.
    EXPECT_EQ(bytesOf(cell.shiftdown(3, 1)), hex("00 01 01 02 03"));
    // Four values from position 1 would end one past the cell. With 0xFFFFFFFF the sum wraps to 0,
    // so the range check must not rely on it.
    for (const std::uint32_t n : {4u, 0xFFFFFFFFu})
        EXPECT_FATAL(cell.shiftdown(n, 1), "ERROR: shiftdown(): Illegal attempt to move data.",
                     "       Cell: Test; Size: 5.",
                     cat("       Attempted to move ", n, " values from 1"));
}

TEST(Mcell, RefusesSizesItCannotHold) {
    const Mcell<unsigned char> half("Half", 0x80000000);
    // Two halves make 2^32 elements, one more than a 32-bit size can express.
    EXPECT_FATAL(half + half, "ERROR: Result is too large for a cell.");
    // The limit counts bytes, not elements: 26 integers of four bytes need 104. It changes in the
    // child alone.
    EXPECT_FATAL(cellByteLimit = 100; Mcell<int>("Big", 26), "ERROR: Out of memory.");
}
}  // namespace
