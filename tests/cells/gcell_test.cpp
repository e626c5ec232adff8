/*
 * Checks the linked queue and the byte stream built on it. Queues are filled from hex digits,
 * changed, and flattened with bytesOf for comparison. Since the structure has to stay usable after
 * it is split, emptied or spliced, many cases push once more afterwards, which exposes a stale
 * link to either end.
 */
#include "cells/gcell.h"

#include <gtest/gtest.h>

#include "cells/ucell.h"
#include "support/capture.h"
#include "support/data.h"

namespace {
using Queue = Gcell<unsigned char>;

Queue queueOf(std::string_view digits) { return cellOf(hex(digits)).getGcell(); }

TEST(Gcell, TakesValuesAtBothEndsAlsoAfterRunningEmpty) {
    Queue queue;
    // Popping the sole element empties the queue, so the pushes on the next line start from
    // whatever state the pop left.
    EXPECT_EQ(queue.pushFront(7).popFrontData(), 7);
    EXPECT_EQ(bytesOf(queue.pushFront(2).pushBack(3).pushFront(1).pushBack(4)), hex("01 02 03 04"));
    queue.clear();
    EXPECT_EQ(bytesOf(queue.pushBack(4)), hex("04"));
    EXPECT_EQ(queue.getMcell().getName(), "Converted Gcell");
}

// popFront(n) hands back the first n elements and keeps the others. Appending AA to one part and
// BB to the other tests both tails; with n = 0 or 3, one part is empty.
TEST(Gcell, PopFrontLeavesTwoSoundQueues) {
    const char* cases[][2] = {
        {"AA", "01 02 03 BB"}, {"01 AA", "02 03 BB"}, {"01 02 AA", "03 BB"}, {"01 02 03 AA", "BB"}};
    for (std::uint32_t n = 0; n <= 3; ++n) {
        Queue rest = queueOf("01 02 03");
        EXPECT_EQ(bytesOf(rest.popFront(n).pushBack(0xAA)), hex(cases[n][0]));
        EXPECT_EQ(bytesOf(rest.pushBack(0xBB)), hex(cases[n][1]));
    }
}

TEST(Gcell, SpliceMovesAndAppendCopies) {
    Queue all, none, first = queueOf("01 02"), second = queueOf("03");
    // Splicing the empty queue in the middle must not cut off what follows.
    all.splice(first).splice(none).splice(second);
    // The sources end up empty because their elements were moved.
    EXPECT_EQ(first.count + second.count, 0u);
    const Queue copy = all;
    // Appending leaves its right operand intact, so the copy still holds three elements.
    all += copy;
    EXPECT_EQ(bytesOf(all), hex("01 02 03 01 02 03"));
    EXPECT_EQ(bytesOf(copy), hex("01 02 03"));
    EXPECT_EQ(bytesOf(all = copy), hex("01 02 03"));
}

TEST(Gcell, EqualityComparesCountsAndValues) {
    EXPECT_TRUE(Queue() == Queue());
    EXPECT_TRUE(queueOf("01 00") == queueOf("01 00"));
    // These differ in the last element alone; the next pair differs in length alone, one being a
    // prefix of the other.
    EXPECT_FALSE(queueOf("01 00") == queueOf("01 01"));
    EXPECT_FALSE(queueOf("01") == queueOf("01 01"));
}

TEST(Gcell, Reports) {
    Queue three = queueOf("01 02 03");
    EXPECT_FATAL(Queue().popFrontData(), "ERROR: popFrontData() called on an empty Gcell.");
    EXPECT_FATAL(three.popFront(4), "Gcell<DataType>::popFront() asked to pop 4 elements.",
                 "Gcell only has 3 elements.");
    // The count is a public field. Setting it to 2 while three elements are linked makes the
    // conversion notice the mismatch.
    EXPECT_FATAL(three.count = 2; three.getMcell(), "Problem in Gcell<DataType>::getMcell()");
}

TEST(Ucell, IntegersAreBigEndian) {
    Ucell stream(std::uint32_t{0x92345678});
    stream += Ucell(std::uint64_t{0x8102030485060708});
    stream.pushBack(9);
    EXPECT_EQ(bytesOf(stream), hex("92345678 8102030485060708 09"));
    // Reading leaves the four bytes in the stream, which is why the consuming call after it
    // returns the same value.
    EXPECT_EQ(stream.readUL(), 0x92345678);
    EXPECT_EQ(stream.consumeUL(), 0x92345678);
    EXPECT_EQ(stream.consumeULL(), 0x8102030485060708);
    EXPECT_EQ(bytesOf(stream), hex("09"));
}

TEST(Ucell, TakesBoth64BitTypes) {
    Ucell stream;
    EXPECT_EQ(bytesOf(Ucell(0x8100000005ULL)), bigEndian64(0x8100000005));
    // Assignment replaces the stream's contents rather than appending to them.
    EXPECT_EQ(bytesOf(stream = 5UL), bigEndian64(5));
    EXPECT_EQ(bytesOf(stream = 0ULL), Bytes(8));
}

// Both streams are one byte too short for the integer asked of them.
TEST(Ucell, ShortStreamsAreReported) {
    Ucell three = queueOf("010203"), seven = queueOf("01020304050607");
    EXPECT_FATAL(three.consumeUL(), "ERROR: consumeUL() given a Ucell of size less than 4.");
    EXPECT_FATAL(three.readUL(), "ERROR: readUL() given a Ucell of size less than 4.");
    EXPECT_FATAL(seven.consumeULL(), "ERROR: consumeULL() given a Ucell of size less than 8.");
}

TEST(Ucell, Crc32) {
    EXPECT_EQ(Ucell().crc32(), 0u);
    // This is the usual check value of CRC-32 for these nine digits.
    EXPECT_EQ(Ucell(cellOf(ascii("123456789")).getGcell()).crc32(), 0xCBF43926);
}
}  // namespace
