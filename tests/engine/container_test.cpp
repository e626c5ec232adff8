/*
 * Runs two compression pipelines, each described by a Format, through the same tests of their
 * container. A container is an eight-byte signature, a method byte and a payload: method 0 stores
 * the input as it is, other values mean that the payload went through the four stages. Inputs of
 * up to 256 bytes are stored, and so is a longer one that the arithmetic coder cannot code. The
 * fixture's compress and decompress capture the output and keep it in printed, while
 * decompressAloud leaves it to the caller.
 */
#include <gtest/gtest.h>

#include "cells/fatal.h"
#include "support/capture.h"
#include "support/data.h"
#include "support/temp_dir.h"

namespace {
// Both pipelines run through the same container code, so they share these tests.
struct Format {
    std::string name;
    Bcell& (Bcell::*compress)(bool);
    Bcell& (Bcell::*decompress)(bool);
    Bytes signature;
    // In compressing order; decompressing undoes them from the last to the first.
    std::vector<Stage> stages;
    // The largest accepted input; one byte more is refused.
    std::uint32_t maxInputSize;
    // Lines that compressing prints whether or not it is verbose, such as the 13 of the suffix
    // tree.
    std::size_t diagnosticLines;
    Lines compressReport, decompressReport;
};

// GoogleTest finds this function by its name and then prints the format's name instead of the raw
// bytes of the struct.
void PrintTo(const Format& format, std::ostream* out) { *out << format.name; }

const Format formats[] = {
    {"stree",
     &Bcell::compressStree,
     &Bcell::decompressStree,
     hex("89 51 56 4B 0D 0A 1A 0A"),
     {&Bcell::bwtStree, &Bcell::mtf2, &Bcell::zleWheeler, &Bcell::arith},
     0x7FFFFFFE,
     13,
     {"BWT Stree:   #", "MTF-2:       #", "Wheeler ZLE: #", "Arith:       #"},
     {"Unarith:       #", "UnWheeler ZLE: #", "UnMTF-2:       #", "UnBWT Stree:   #"}},
    {"sarray",
     &Bcell::compressSarray,
     &Bcell::decompressSarray,
     hex("EE 51 56 4B 0D 0A 1A 0A"),
     {&Bcell::bwtSarray, &Bcell::mtf2, &Bcell::srle0a, &Bcell::arith},
     0x3FFFFFFF,
     0,
     {"BWT Sarray: #", "MTF-2:      #", "SRLE-0-A:   #", "Arith:      #"},
     {"Unarith:      #", "UnSRLE-0-A:   #", "UnMTF-2:      #", "UnBWT Sarray: #"}},
};

class Container : public testing::TestWithParam<Format> {
protected:
    Bytes compress(const Bytes& bytes, bool verbose = true) {
        return run(format.compress, bytes, verbose);
    }
    Bytes decompress(const Bytes& bytes, bool verbose = true) {
        return run(format.decompress, bytes, verbose);
    }
    // Captures nothing, so that a fatal report stays visible to the caller's check.
    void decompressAloud(const Bytes& bytes) { (cellOf(bytes).*format.decompress)(true); }

    void expectDamageNoticed(const Bytes& text) {
        const Bytes container = compress(text);
        // Starts past the signature, the method byte and the symbol count, 8 + 1 + 8 = 17 bytes.
        // The container must be longer than 100 bytes, since the unsigned subtraction would wrap
        // otherwise.
        for (std::size_t at = 20; at < container.size() - 100; at += 211) {
            Bytes flipped = container;
            flipped[at] ^= 0x10;
            // A position serves twice, once with a flipped bit and once as the place of a cut.
            for (const Bytes& input : {flipped, Bytes(container.begin(), container.begin() + at)}) {
                const ChildResult result = runInChild([&] { decompressAloud(input); });
                EXPECT_EQ(result.status, 1) << "at " << at;
                EXPECT_FALSE(result.out.empty());
                EXPECT_EQ(result.err, "");
            }
        }
    }

    const Format& format = GetParam();
    Lines printed;  // by the last compress or decompress

private:
    Bytes run(Bcell& (Bcell::*transform)(bool), const Bytes& bytes, bool verbose) {
        const CapturedOutput output;
        Bcell cell = cellOf(bytes);
        (cell.*transform)(verbose);
        // Timings vary between runs, so they are replaced before anything is compared.
        printed = withoutSeconds(output.lines());
        return bytesOf(cell);
    }
};

INSTANTIATE_TEST_SUITE_P(Pipelines, Container, testing::ValuesIn(formats));

TEST_P(Container, StoresShortInputsSilently) {
    // 256 is the longest input stored for its size; the next test starts compressing at 257.
    for (const std::size_t size : {0, 1, 256}) {
        const Bytes input(size, 'a'), container = compress(input);
        EXPECT_EQ(container, join({format.signature, {0}, input}));
        EXPECT_EQ(printed, Lines{});
        EXPECT_EQ(decompress(container), input);
        EXPECT_EQ(printed, Lines{});
    }
}

TEST_P(Container, CompressesLongerInputsEvenWhenTheyGrow) {
    const Bytes input = randomBytes(257);
    Bytes payload = input;
    const CapturedOutput silence;
    for (const Stage stage : format.stages) payload = after(stage, payload);
    EXPECT_EQ(compress(input), join({format.signature, {1}, payload}));
    // Decompression treats methods 2 and 255 like 1; it is 0 that stands apart.
    for (const unsigned char method : {1, 2, 255})
        EXPECT_EQ(decompress(join({format.signature, {method}, payload})), input);
}

TEST_P(Container, VerboseSwitchesOnlyTheTimingReport) {
    const Bytes container = compress(allValues(300), false);
    EXPECT_EQ(printed.size(), format.diagnosticLines);
    EXPECT_EQ(compress(allValues(300)), container);
    ASSERT_EQ(printed.size(), format.diagnosticLines + 4);
    EXPECT_EQ(Lines(printed.end() - 4, printed.end()), format.compressReport);
    decompress(container, false);
    EXPECT_EQ(printed, Lines{});
    decompress(container);
    EXPECT_EQ(printed, format.decompressReport);
}

TEST_P(Container, RoundTripsGeneratedData) {
    for (const auto& [name, bytes] : generatedSamples())
        EXPECT_TRUE(decompress(compress(bytes)) == bytes) << name;
}

TEST_P(Container, StoresAnInputThatTheCoderCannotCode) {
    const Bytes input =
        readBytes(fuzzCorpusPath("round_trip_" + format.name + "/valid-empty-interval"));
    ASSERT_GT(input.size(), 256u);
    EXPECT_EQ(compress(input), join({format.signature, {0}, input}));
    // The stages before the coder have run, so their diagnostics are there, but the timing report
    // is left out although verbose is on.
    EXPECT_EQ(printed.size(), format.diagnosticLines);
}

TEST_P(Container, RefusesAnOversizedInputBeforeAnyWork) {
    Bcell huge = Mcell<unsigned char>("Huge", format.maxInputSize + 1);
    EXPECT_FATAL(std::invoke(format.compress, huge, true),
                 cat("ERROR: Input of ", huge.getSize(), " bytes is too large; the limit is ",
                     format.maxInputSize, "."));
}

TEST_P(Container, RejectsForeignAndCutHeaders) {
    // The comparison serves as an index: stree picks formats[1], which is sarray, and sarray picks
    // formats[0].
    const Bytes& other = formats[format.name == "stree"].signature;
    const Bytes cut(format.signature.begin(), format.signature.end() - 1);
    for (const Bytes& input : {Bytes{}, cut, join({cut, {0, 0}}), other, join({other, {0}})})
        EXPECT_FATAL(decompressAloud(input), "Not compressed with tolvek/" + format.name + "!");
    // A bare signature lacks the method byte at index 8. With method 1 and no payload, the
    // arithmetic decoder meets an empty cell.
    EXPECT_FATAL(decompressAloud(format.signature), accessReport(8, "Test", 8));
    EXPECT_FATAL(decompressAloud(join({format.signature, {1}})), freedReport("Test"));
}

TEST_P(Container, RefusesEveryCutOfACompressedContainer) {
    // 17 is the length of signature, method byte and symbol count; shorter cuts end in other
    // reports, as the test above shows.
    expectCutsRefused([&](Bcell& cell) { std::invoke(format.decompress, cell, true); },
                      compress(generatedText(400)), 17);
}

TEST_P(Container, NoticesDamageToGeneratedText) { expectDamageNoticed(generatedText(10000)); }

TEST_P(Container, NoticesDamageToARealFile) {
    SKIP_WITHOUT_CORPUS();
    expectDamageNoticed(readBytes(corpusPath("canterbury/fields.c")));
}
}  // namespace
