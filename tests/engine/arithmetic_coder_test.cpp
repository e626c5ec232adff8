/*
 * Tests the arithmetic coder at three levels: whole cells through arith and unarith, single
 * symbols through the encoder and decoder, and the model with its interval arithmetic. A coded
 * cell is an eight-byte big-endian symbol count followed by the code bits, padded with zeros to a
 * whole byte. Much of the work goes into edges: codes cut short, long runs of undecided bits, and
 * symbols whose interval is empty.
 */
#include "engine/arithmetic_coder.h"

#include <gtest/gtest.h>

#include <random>

#include "support/capture.h"
#include "support/data.h"

namespace {
TEST(Arithmetic, KnownCells) {
    const char* cases[][2] = {
        {"", "40"},
        {"00", "FF 40"},
        {"FF", "00 40"},
        {"61", "9E 40"},
        {"61 62 63", "9E 8B FC C0"},
        {"00 00", "FF E8"},
        {"00000000000000000000", "FF FF FE"},
    };
    std::vector<std::pair<Bytes, Bytes>> cells;
    for (const auto& [input, code] : cases)
        cells.emplace_back(hex(input), join({bigEndian64(hex(input).size()), hex(code)}));
    expectKnownCells(&Bcell::arith, &Bcell::unarith, "unarith() Uncompressed Cell", cells);
}

TEST(Arithmetic, RoundTrips) { expectRoundTrips(&Bcell::arith, &Bcell::unarith); }

TEST(Arithmetic, CarriesLongRunsOfPendingBits) {
    // The symbols that this code stands for keep the interval around the middle for hundreds of
    // bits.
    const Bcell middle = cellOf(hex("80 01"));
    // Decoding comes first here to find the input: whatever 600 symbols this code yields are then
    // encoded, and must give the same leading bytes back, now 2 + 112 + 1 = 115 bytes long.
    ArithmeticDecoder decoder(middle);
    Bytes straddling(600);
    for (unsigned char& s : straddling) s = static_cast<unsigned char>(decoder.decodeSymbol());
    const Bytes code = after(&Bcell::arith, straddling);
    EXPECT_EQ(code, join({bigEndian64(600), hex("80 01"), Bytes(112), hex("01")}));
    EXPECT_EQ(after(&Bcell::unarith, code), straddling);
}

TEST(Arithmetic, TheLowHalfOfTheCountAloneEndsDecoding) {
    // The high half DEADBEEF of the count is ignored, and the low half 3 stops decoding before the
    // stray bytes 12 34. The count itself needs eight bytes, so a cell of seven fails at index 7.
    EXPECT_EQ(after(&Bcell::unarith, hex("DEADBEEF 00000003 9E8BFCC0 1234")), ascii("abc"));
    EXPECT_FATAL(cellOf(Bytes(7)).unarith(), accessReport(7, "Test", 7));
    EXPECT_FATAL(cellOf({}).unarith(), freedReport("Test"));
}

TEST(Arithmetic, RefusesACodeThatEndsEarly) {
    EXPECT_FATAL(cellOf(bigEndian64(5)).unarith(), damageReport);
    expectCutsRefused(&Bcell::unarith, after(&Bcell::arith, generatedText(300)), 8);
    // Now and then, what is left of a code reads as other symbols that need fewer bits.
    for (unsigned seed = 0; seed < 300; ++seed) {
        Bytes code = after(&Bcell::arith, randomBytes(20, 8, seed));
        code.pop_back();
        EXPECT_FATAL(cellOf(code).unarith(), damageReport) << "seed " << seed;
    }
}

TEST(Arithmetic, ReadsFourteenBitsPastTheEndAndNoMore) {
    // A code that fills its last byte needs all 14. One that spills a single bit into its last
    // byte needs 15 without that byte.
    int filling = 0, spilling = 0;
    for (std::size_t size = 1; size <= 300; ++size) {
        const Bytes text(size, 0);
        ArithmeticEncoder encoder;
        for (const int s : text) encoder.encodeSymbol(s);
        // The encoder is used directly because a cell hides the bit count behind its padding. A
        // remainder of 0 means that the last byte is full, 1 that it holds a single bit.
        const std::uint32_t lastBits = encoder.finalize().getSize() % 8;
        Bytes code = after(&Bcell::arith, text);
        if (lastBits == 0) {
            ++filling;
            EXPECT_EQ(after(&Bcell::unarith, code), text);
        } else if (lastBits == 1) {
            ++spilling;
            code.pop_back();
            EXPECT_FATAL(cellOf(code).unarith(), damageReport);
        }
    }
    // Without these checks the test would pass even if no size had met one of the two cases.
    EXPECT_GT(filling, 0);
    EXPECT_GT(spilling, 0);
}

TEST(Arithmetic, ModelRescalesBeforeTheIncrement) {
    ArithmeticModel model;
    // The total starts at 256, one for each symbol, and an update adds 32: 256 + 504 * 32 = 16384,
    // of which symbol 0 holds 1 + 16128 = 16129.
    for (int i = 0; i < 504; ++i) model.updateModel(0);
    EXPECT_EQ(model.cumFreqAt(0), 16384);
    EXPECT_EQ(model.freq(0), 16129);
    // At 16384 the counts are first halved, rounding up: 16129 becomes 8065 and the 255 ones stay
    // 1, so no symbol drops to zero. Adding 32 then gives 8097 and a total of 8065 + 255 + 32 =
    // 8352. Incrementing first would give 8081 and 8336.
    model.updateModel(0);
    EXPECT_EQ(model.cumFreqAt(0), 8352);
    EXPECT_EQ(model.freq(0), 8097);
    EXPECT_EQ(model.freq(255), 1);
}

TEST(Arithmetic, NarrowingMatchesPlainDivisionAndSeesEmptyIntervals) {
    std::mt19937 random(1);
    ArithmeticModel model;
    int emptyIntervals = 0;
    for (int i = 0; i < 300000; ++i) {
        const std::uint32_t total = model.cumFreqAt(0);
        // The updates below touch just symbols 0 to 39, so 255 keeps the count 1 and is among the
        // likeliest to get an empty interval.
        const int s = i % 2 ? 255 : int(random() % 256);
        for (const CodeInterval before : {CodeInterval{0x3FFF, 0x8000}, CodeInterval{},
                                          CodeInterval{std::uint32_t(random() % 0x4000), 0x9000}}) {
            // Cumulative counts fall as the index rises, so s + 1 gives the lower bound. The
            // interval is empty when both quotients agree, which puts high one below low; that
            // takes a range smaller than the total. narrow must then return false and leave the
            // interval as it was.
            const std::uint32_t low = before.low + before.range() * model.cumFreqAt(s + 1) / total;
            const std::uint32_t high = before.low + before.range() * model.cumFreqAt(s) / total - 1;
            CodeInterval interval = before;
            ASSERT_EQ(interval.narrow(model, s), high >= low);
            const CodeInterval expected = high >= low ? CodeInterval{low, high} : before;
            ASSERT_EQ(std::tie(interval.low, interval.high), std::tie(expected.low, expected.high));
            emptyIntervals += high < low;
        }
        model.updateModel(int(random() % 40));
    }
    EXPECT_GT(emptyIntervals, 0);
}

TEST(Arithmetic, ASymbolWithoutACodeIsNotAHang) {
    Bcell cell(fuzzCorpusPath("round_trip_stree/valid-empty-interval").c_str());
    {
        const CapturedOutput silence;
        cell.bwtStree().mtf2().zleWheeler();
    }
    const Bytes symbols = bytesOf(cell);
    // tryArith reports the failure through its result and leaves the symbols in place, so a caller
    // can still use them; arith ends with a fatal report instead.
    EXPECT_FALSE(cell.tryArith());
    EXPECT_EQ(bytesOf(cell), symbols);
    const char* report = "ERROR: Arithmetic coder met a symbol with an empty interval.";
    EXPECT_FATAL(cell.arith(), report);
    EXPECT_FATAL(ArithmeticEncoder encoder; for (int s : symbols) encoder.encodeSymbol(s), report);
}

TEST(Arithmetic, AFinalizedEncoderRefusesEverything) {
    ArithmeticEncoder encoder;
    encoder.encodeSymbol(0x61);
    const Mcell<bool> bits = encoder.finalize();
    EXPECT_EQ(bits.getName(), "STL List");
    EXPECT_EQ(bits.getSize(), 10u);
    // The ten bits 10011110 01 are padded with six zeros to 9E 40.
    EXPECT_EQ(bytesOf(Bcell(bits)), hex("9E 40"));
    EXPECT_FATAL(encoder.encodeSymbol(0),
                 "Trying to encodeSymbol() with a finalized arithmetic encoder!");
    EXPECT_FATAL(encoder.bitPlusFollow(true),
                 "Trying to bitPlusFollow() with a finalized arithmetic encoder!");
    EXPECT_FATAL(encoder.finalize(), "Trying to finalize() a finalized arithmetic encoder!");
}

TEST(Arithmetic, BitsPastTheEndReadAsZero) {
    const Bcell code = cellOf(hex("00 00 A1"));
    ArithmeticDecoder decoder(code);
    std::string bits;
    // The decoder took the first 16 bits when it was built, so reading resumes at A1. inputBit
    // then supplies 100 zeros without a report.
    for (int i = 0; i < 108; ++i) bits += char('0' + decoder.inputBit());
    EXPECT_EQ(bits, "10100001" + std::string(100, '0'));
}
}  // namespace
