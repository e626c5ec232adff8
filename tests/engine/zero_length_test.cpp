/*
 * Tests the zero-run codes: a run of zero bytes becomes digits that spell its length, and other
 * bytes are shifted up to make room for the digits, with FF as an escape for those that no longer
 * fit. The variants differ in how the digits spell a length. Known strings, round trips and broken
 * streams cover them, along with the limits on lengths and arguments.
 */
#include <gtest/gtest.h>

#include "support/capture.h"
#include "support/data.h"

namespace {
TEST(ZeroLength, DigitStrings) {
    // Digits run from the highest to the lowest. For 5, zle writes it in binary as 1 0 1, zle1
    // writes 5 - 1 as 1 0 0, and Wheeler writes 5 + 1 = 110 without its leading 1. In base 3 the
    // digits 0 to 2 count as 1 to 3, so 5 = 1 * 3 + 2 gives 0 1.
    const char* cases[][4] = {
        // zle, zle1, Wheeler, base 3; for runs of 1 to 8
        {"01", "00", "00", "00"},
        {"0100", "01", "01", "01"},
        {"0101", "0100", "0000", "02"},
        {"010000", "0101", "0001", "0000"},
        {"010001", "010000", "0100", "0001"},
        {"010100", "010001", "0101", "0002"},
        {"010101", "010100", "000000", "0100"},
        {"01000000", "010101", "000001", "0101"},
    };
    std::uint32_t run = 0;
    for (const auto& [zle, zle1, wheeler, base3] : cases) {
        const Bytes zeros(++run);
        EXPECT_EQ(after(&Bcell::zle, zeros), hex(zle));
        EXPECT_EQ(after(&Bcell::zle1, zeros), hex(zle1));
        EXPECT_EQ(after(&Bcell::zleWheeler, zeros), hex(wheeler));
        EXPECT_EQ(bytesOf(cellOf(zeros).zleWheelerN(3)), hex(base3));

        Gcell<unsigned char> queue;
        Bcell::encodeLength(queue, run);
        Bcell::encodeLength1(queue, run);
        Bcell::encodeLengthWheelerN(queue, run, 3);
        EXPECT_EQ(bytesOf(queue), join({hex(zle), hex(zle1), hex(base3)}));
        // The 9 shows that the digits are appended behind what the list already holds.
        std::list<unsigned char> list{9};
        Bcell::encodeLengthWheeler(list, run);
        EXPECT_EQ(Bytes(list.begin(), list.end()), join({{9}, hex(wheeler)}));
    }
}

TEST(ZeroLength, LiteralsAndEscapes) {
    // Literals move up by 1, so 05 becomes 06. FE and FF would reach 255 and 256, so they become
    // FF and the excess over 255: FF 00 and FF 01.
    EXPECT_EQ(after(&Bcell::zleWheeler, hex("00 00 00 05 FE 00 FF 00 00")),
              hex("00 00 06 FF 00 00 FF 01 01"));
    EXPECT_EQ(after(&Bcell::zleWheeler, hex("01 FD")), hex("02 FE"));
    // The shift is base - 1. In base 3, FD + 2 = 255 becomes FF 00; in base 255, even 01 + 254
    // needs the escape.
    EXPECT_EQ(bytesOf(cellOf(hex("01 FC FD FF")).zleWheelerN(3)), hex("03 FE FF 00 FF 02"));
    EXPECT_EQ(bytesOf(cellOf(hex("01 FF")).zleWheelerN(255)), hex("FF 00 FF FE"));
    EXPECT_EQ(cellOf({}).zleWheeler().getName(), "STL List");
    EXPECT_EQ(cellOf({}).unzle().getName(), "Converted Gcell");
}

TEST(ZeroLength, RoundTrips) {
    expectRoundTrips(&Bcell::zleWheeler, &Bcell::unzleWheeler);
    expectRoundTrips(&Bcell::zle, &Bcell::unzle);
    expectRoundTrips(&Bcell::zle1, &Bcell::unzle1);
    for (const auto& [name, bytes] : generatedSamples()) {
        EXPECT_TRUE(bytesOf(cellOf(bytes).zleWheelerN(2)) == after(&Bcell::zleWheeler, bytes))
            << name;
        for (const int base : {2, 3, 100, 255})
            EXPECT_TRUE(bytesOf(cellOf(bytes).zleWheelerN(base).unzleWheelerN(base)) == bytes)
                << name << ", base " << base;
    }
}

TEST(ZeroLength, DecodesStreamsThatNoEncoderWrites) {
    // Binary 0 is a run of no bytes, and leading zeros do not count towards the length limit, as
    // the hundred below show.
    EXPECT_EQ(after(&Bcell::unzle, hex("00")), hex(""));
    EXPECT_EQ(after(&Bcell::unzle, hex("05 00")), hex("04"));
    EXPECT_EQ(after(&Bcell::unzle, join({Bytes(100), hex("01")})), hex("00"));
    // The escaped values 5 + 255 - 1 = 259 and 2 + 255 - 1 = 256 are cut to a byte, 03 and 00.
    EXPECT_EQ(bytesOf(cellOf(hex("FF 05 FF 02")).unzleWheelerN(2)), hex("03 00"));
}

TEST(ZeroLength, ReportsBadStreams) {
    for (const Stage decode : {&Bcell::unzleWheeler, &Bcell::unzle, &Bcell::unzle1}) {
        // An escape needs a second byte, here missing at index 1, and these decoders refuse a 2
        // there.
        EXPECT_FATAL(after(decode, hex("FF")), accessReport(1, "Test", 1));
        EXPECT_FATAL(after(decode, hex("FF 02")), "Problem in Bcell::unzle()!");
    }
    EXPECT_FATAL(cellOf(hex("FF")).unzleWheelerN(3), accessReport(1, "Test", 1));
}

TEST(ZeroLength, NeverWrapsALength) {
    const char* tooLong = "ERROR: Run of zero bytes is too long.";
    // 32 Wheeler digits of 0 mean 2^32 - 1 and are refused. 32 ones in zle1 mean 2^32, which would
    // wrap to 0 in 32 bits.
    EXPECT_FATAL(cellOf(Bytes(32, 0)).unzleWheeler(), tooLong);
    EXPECT_FATAL(cellOf(Bytes(33, 1)).unzle(), tooLong);
    EXPECT_FATAL(cellOf(Bytes(32, 1)).unzle1(), tooLong);
    EXPECT_FATAL(cellOf(Bytes(70, 2)).unzleWheelerN(255), tooLong);
    // The runs are 2^31 - 1 and 2^32 - 2 long and pass on their own, but their sum with the
    // literal exceeds 32 bits.
    EXPECT_FATAL(cellOf(join({Bytes(31, 0), hex("05"), Bytes(31, 1)})).unzleWheeler(),
                 "ERROR: Result is too large for a cell.");

    std::list<unsigned char> digits;
    // Length + 1 is 2^32 here, which needs 33 bits: a leading 1, which is left out, and 32 zeros.
    Bcell::encodeLengthWheeler(digits, 0xFFFFFFFF);
    EXPECT_EQ(digits, std::list<unsigned char>(32, 0));
}

TEST(ZeroLength, ReportsBadArguments) {
    Gcell<unsigned char> queue;
    std::list<unsigned char> list;
    EXPECT_FATAL(Bcell::encodeLength(queue, 0), "Bcell::encodeLength() given non-positive length!");
    EXPECT_FATAL(Bcell::encodeLength1(queue, 0),
                 "Bcell::encodeLength1() given non-positive length!");
    const char* wheeler = "Bcell::encodeLengthWheeler() given non-positive length!";
    EXPECT_FATAL(Bcell::encodeLengthWheeler(list, 0), wheeler);
    // Length and base are both bad; the length is checked first.
    EXPECT_FATAL(Bcell::encodeLengthWheelerN(queue, 0, 1), wheeler);
    for (const int base : {-2, 1, 256}) {
        EXPECT_FATAL(Bcell::encodeLengthWheelerN(queue, 1, base),
                     "Invalid base passed to encodeLengthWheelerN()!");
        // The base is checked even when the cell is empty.
        EXPECT_FATAL(Bcell().zleWheelerN(base), "Invalid base passed to zleWheelerN()!");
        EXPECT_FATAL(Bcell().unzleWheelerN(base), "Invalid base passed to unzleWheelerN()!");
    }
}
}  // namespace
