/*
 * Checks three run-length coders against codes worked out by hand, then by round trips. A code
 * alternates between a block, which is a length byte and that many literals, and a run count; it
 * may end after either. The coders differ in what a run repeats and in how its count is written.
 * Broken codes go to the decoders in child processes, since their reports end the process.
 */
#include <gtest/gtest.h>

#include "support/capture.h"
#include "support/data.h"

namespace {
struct Case {
    Bytes input, code;
};

void expectCodes(Stage encode, Stage decode, const std::vector<Case>& cases) {
    for (const auto& [input, code] : cases) {
        EXPECT_EQ(after(encode, input), code);
        EXPECT_EQ(after(decode, code), input);
    }
    // Even an empty cell must come out renamed. The name is read within the same expression, while
    // the temporary cell still lives.
    EXPECT_EQ((Bcell().*encode)().getName(), "Converted Gcell");
    expectRoundTrips(encode, decode);
}

// 01 02 ... FF: a literal block of the greatest length.
Bytes fullBlock() {
    // Dropping the 0 leaves 255 bytes without a zero or two equal neighbours, so no coder finds a
    // run inside.
    Bytes bytes = allValues();
    bytes.erase(bytes.begin());
    return bytes;
}

TEST(Srle, RepeatsTheLastLiteral) {
    // A count of FF means that another count byte follows: 300 sevens are one literal, then 255 +
    // 44 (FF 2C), and 256 need a closing 00. A block of 255 literals has no count after it; the
    // next block follows at once.
    expectCodes(
        &Bcell::srle, &Bcell::unsrle,
        {
            {hex("00"), hex("01 00")},
            {ascii("aaaab"), hex("01 61 03 01 62")},
            {ascii("aab"), hex("01 61 01 01 62")},
            {ascii("banana"), hex("06 62 61 6E 61 6E 61")},
            {Bytes(300, 7), hex("01 07 FF 2C")},
            {join({Bytes(256, 7), {8}}), hex("01 07 FF 00 01 08")},
            {join({fullBlock(), hex("FF FF")}), join({{0xFF}, fullBlock(), hex("01 FF 01")})},
        });
    // With no literal yet to repeat, the run is of zeros.
    EXPECT_EQ(after(&Bcell::unsrle, hex("00 05")), Bytes(5));
}

TEST(Srle, ZeroRunsWithByteCounts) {
    // A lone zero stays a literal, as in 07 00 08. Zeros at the very start need an empty block
    // (00) before their count, and so do zeros after a full block.
    expectCodes(
        &Bcell::srle0, &Bcell::unsrle0,
        {
            {hex("00"), hex("01 00")},
            {hex("05 00 00 00 07 00 08"), hex("01 05 03 03 07 00 08")},
            {Bytes(3), hex("00 03")},
            {Bytes(255), hex("00 FF")},
            {join({Bytes(255), {9}}), hex("00 FF 00 01 09")},
            {join({fullBlock(), hex("00 00 05")}), join({{0xFF}, fullBlock(), hex("00 02 01 05")})},
        });
}

TEST(Srle, ZeroRunsWithWideCounts) {
    // Counts below 128 take one byte; larger ones take two, with the top bit set and 15 bits of
    // value: 300 is 81 2C, or 256 + 44. The greatest, FF FF, says that another count follows
    // unless the code ends there.
    expectCodes(&Bcell::srle0a, &Bcell::unsrle0a,
                {
                    {hex("05 00 00 00 07 00 08"), hex("01 05 03 03 07 00 08")},
                    {hex("05 00 00"), hex("01 05 02")},
                    {Bytes(127), hex("00 7F")},
                    {Bytes(128), hex("00 80 80")},
                    {join({Bytes(255), {9}}), hex("00 80 FF 01 09")},
                    {Bytes(256), hex("00 81 00")},
                    {Bytes(300), hex("00 81 2C")},
                    {join({Bytes(32767), {9}}), hex("00 FF FF 00 01 09")},
                    {Bytes(2 * 32767 + 1), hex("00 FF FF FF FF 01")},
                });
    // The decoder also takes the two-byte form of a count that would fit in one.
    EXPECT_EQ(after(&Bcell::unsrle0a, hex("00 80 05")), Bytes(5));
}

TEST(Srle, Reports) {
    for (const Stage decode : {&Bcell::unsrle, &Bcell::unsrle0, &Bcell::unsrle0a})
        EXPECT_FATAL(after(decode, hex("03 41 42")), accessReport(3, "Test", 3));
    EXPECT_FATAL(cellOf(hex("00 81")).unsrle0a(), accessReport(2, "Test", 2));
    // An empty block, then 150000 counts of 32767: about 4.9 billion zeros, more than a 32-bit
    // size can hold.
    EXPECT_FATAL(cellOf(join({{0}, Bytes(300000, 0xFF)})).unsrle0a(),
                 "ERROR: Result is too large for a cell.");
}
}  // namespace
