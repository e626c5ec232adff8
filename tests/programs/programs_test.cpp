/*
 * Runs the built compressor and decompressor as child processes and checks their exit status,
 * printed lines and output files. The common path writes an input file into a temporary directory,
 * compresses it to packed and restores it to out. Golden results pin the container's hash and the
 * suffix tree's counters. Further tests cover usage, missing input, broken containers and resource
 * limits, where a failed run must leave no output file behind.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>

#include "cells/fatal.h"
#include "support/capture.h"
#include "support/data.h"
#include "support/temp_dir.h"

namespace {
namespace fs = std::filesystem;

constexpr const char* tolvek = TOLVEK_PROGRAM;
constexpr const char* untolvek = UNTOLVEK_PROGRAM;
// Signature and method 1, to which a test adds a payload of its own.
const Bytes compressedHeader = hex("89 51 56 4B 0D 0A 1A 0A 01");

// A line of golden.txt: an input's name, its container's SHA-256, the suffix tree's counters.
std::string goldenLine(const std::string& name) {
    std::ifstream golden(TOLVEK_SOURCE_DIR "/tests/programs/golden.txt");
    // The space keeps a name from matching a longer one that begins with it.
    for (std::string line; std::getline(golden, line);)
        if (line.starts_with(name + " ")) return line;
    // Returned as if it were a line, so that the comparison fails with a readable message.
    return "no golden result for " + name;
}

// Returns the call instead of making it, so that the limit can be set for the program under test
// and not for the test itself.
std::function<void()> limit(int resource, rlim_t value) {
    return [=] {
        const rlimit both{value, value};
        setrlimit(resource, &both);
    };
}

class Programs : public testing::Test {
protected:
    // Takes a file through both programs and returns what the compressor printed.
    Lines expectRoundTrip(const std::string& path) {
        // Both programs refuse an existing output file, and a test may call this many times.
        fs::remove(packed);
        fs::remove(out);
        const bool stored = fs::file_size(path) <= 256;
        const ChildResult compressing = runProgram(tolvek, {path, packed});
        EXPECT_TRUE(ended(compressing, 0, compressing.out));
        // The 17 lines are 13 of tree diagnostics and 4 of timing; restoring prints 4 of timing. A
        // stored file prints nothing either way.
        EXPECT_EQ(compressing.out.size(), stored ? 0u : 17u);
        const ChildResult restoring = runProgram(untolvek, {packed, out});
        EXPECT_TRUE(ended(restoring, 0, restoring.out));
        EXPECT_EQ(restoring.out.size(), stored ? 0u : 4u);
        EXPECT_TRUE(readBytes(out) == readBytes(path));
        return compressing.out;
    }

    void expectGoldenRoundTrip(const std::string& name, const std::string& path) {
        SCOPED_TRACE(name);
        const Lines printed = expectRoundTrip(path);
        ASSERT_EQ(printed.size(), 17u);
        // One more than the bytes of the file, for the terminator.
        const auto leaves = fs::file_size(path) + 1;
        EXPECT_EQ(printed[3], cat("v.size(): ", leaves, "; b.getSize() + 1: ", leaves));
        EXPECT_EQ(printed[4], "Number of SuffixNodes instantiated: 0");

        // The first 64 characters are the digest in hex; the file name follows them.
        const std::string sha256 = runProgram(CMAKE_PROGRAM, {"-E", "sha256sum", packed}).out.at(0);
        std::string line = name + " " + sha256.substr(0, 64);
        for (int i = 5; i < 13; ++i) line += printed[i].substr(printed[i].rfind(' '));
        EXPECT_EQ(line, goldenLine(name));
    }

    // Overwrites the one input file, so the returned path stands for the latest bytes alone.
    const std::string& input(const Bytes& bytes) {
        writeBytes(in, bytes);
        return in;
    }

    // Must stay before the paths: members are initialised in the order of their declaration, and
    // the paths come from dir.
    TempDir dir;
    const std::string in = dir.path("in"), packed = dir.path("packed"), out = dir.path("out");
};

class ProgramsOnCorpus : public Programs, public testing::WithParamInterface<std::string> {};
INSTANTIATE_TEST_SUITE_P(Files, ProgramsOnCorpus, testing::ValuesIn(corpusNames()));

TEST_P(ProgramsOnCorpus, MatchGoldenResults) {
    SKIP_WITHOUT_CORPUS();
    expectGoldenRoundTrip(GetParam(), corpusPath(GetParam()));
}

TEST_F(Programs, MatchGoldenResultsOnGeneratedData) {
    expectGoldenRoundTrip("random", input(randomBytes(3000000)));
    expectGoldenRoundTrip("repeated", input(Bytes(1000000, 'a')));
    expectGoldenRoundTrip("all-values", input(allValues(65536)));
    // 257 is the first size that is compressed, so these are the shortest inputs to pass through
    // the whole pipeline.
    for (unsigned size = 257; size <= 300; ++size)
        expectGoldenRoundTrip(cat("size-", size), input(randomBytes(size, size - 250, size)));
}

TEST_F(Programs, RoundTripEveryStoredSize) {
    for (unsigned size = 0; size <= 256; ++size) {
        SCOPED_TRACE(size);
        expectRoundTrip(input(randomBytes(size)));
        // Eight bytes of signature and one method byte come before the stored data.
        EXPECT_EQ(fs::file_size(packed), size + 9);
    }
}

TEST_F(Programs, CarryTheWholeLibrary) {
    for (const char* program : {tolvek, untolvek}) {
        const Lines symbols = runProgram(NM_PROGRAM, {"-C", "--defined-only", program}).out;
        // The leading space and the bracket make a name match as a whole, so SHA1Pad( does not
        // pass for SHA1(.
        for (const char* name : {" SHA1(", " Bcell::huff(", " Bcell::compressSarray("})
            EXPECT_TRUE(std::ranges::any_of(
                symbols, [&](const std::string& line) { return line.find(name) != line.npos; }))
                << program << " lacks" << name;
    }
}

TEST_F(Programs, PrintUsageOnAWrongArgumentCount) {
    input(ascii("data"));
    for (const Lines& args : {Lines{}, Lines{in}, Lines{in, out, packed}}) {
        // A wrong argument count ends with status 0, unlike the errors below, which end with 1.
        EXPECT_TRUE(ended(runProgram(tolvek, args), 0, {"USAGE: tolvek infile outfile"}));
        EXPECT_TRUE(ended(runProgram(untolvek, args), 0, {"USAGE: untolvek infile outfile"}));
    }
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(Programs, ReportAMissingInput) {
    // An option-like argument is taken as a plain file name.
    for (const char* program : {tolvek, untolvek})
        EXPECT_TRUE(ended(runProgram(program, {"--help", out}), 1,
                          {"ERROR: Cannot open --help for input."}));
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(Programs, NeverOverwriteAFile) {
    expectRoundTrip(input(allValues(1000)));
    writeBytes(out, ascii("precious"));
    // The existing file is reported after the work is done: 17 lines and the error make 18, 4 and
    // the error make 5. Two of the runs name the input itself as the output.
    const std::tuple<const char*, std::string, std::string, std::size_t> runs[] = {
        {tolvek, in, out, 18},
        {tolvek, in, in, 18},
        {untolvek, packed, out, 5},
        {untolvek, packed, packed, 5}};
    for (const auto& [program, from, to, lineCount] : runs) {
        const Bytes before = readBytes(to);
        const ChildResult result = runProgram(program, {from, to});
        EXPECT_EQ(result.status, 1);
        ASSERT_EQ(result.out.size(), lineCount);
        EXPECT_EQ(result.out.back(), "ERROR: Output file " + to + " already exists.");
        EXPECT_EQ(readBytes(to), before);
    }
}

TEST_F(Programs, BadContainersLeaveNoOutput) {
    // Codes the symbols properly, so that arithmetic decoding succeeds and the damage shows in a
    // later stage.
    const auto coding = [](const Bytes& symbols) {
        return join({compressedHeader, after(&Bcell::arith, symbols)});
    };
    // Forty digits of 1 exceed the length limit. Eight mean a run of 2^9 - 2 = 510 zeros, so the
    // inverse BWT finds both rows equal to 0, though two different suffixes cannot share a row.
    const std::pair<Bytes, Lines> cases[] = {
        {ascii("just some text"), {"Not compressed with tolvek/stree!"}},
        {hex("89 51 56 4B 0D 0A 1A 0A"), accessReport(8, in, 8)},
        {join({compressedHeader, Bytes(3)}), accessReport(3, in, 3)},
        {coding(hex("FF 07")), {"Problem in Bcell::unzle()!"}},
        {coding(Bytes(40, 1)), {"ERROR: Run of zero bytes is too long."}},
        {coding(Bytes(8, 1)), damageReport},
        {readBytes(fuzzCorpusPath("decompress_stree/damaged-cut")), damageReport},
    };
    for (const auto& [container, report] : cases) {
        EXPECT_TRUE(ended(runProgram(untolvek, {input(container), out}), 1, report));
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST_F(Programs, AFalseCountIsRefusedWithoutDecodingIt) {
    // Decoding that many symbols would take far longer than the limit.
    input(join({compressedHeader, bigEndian64(0x3FFFFFFF)}));
    // The count promises 1073741823 symbols with no code behind it, so the refusal has to come
    // early to stay within five seconds of processor time.
    EXPECT_TRUE(ended(runProgram(untolvek, {in, out}, limit(RLIMIT_CPU, 5)), 1, damageReport));
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(Programs, AFileSizeLimitLeavesNoOutput) {
    expectRoundTrip(input(Bytes(100000)));
    fs::remove(out);
    // The limit is half of the 100000 bytes to be written, so the write fails midway. Four timing
    // lines come before the report, which is why it is at index 4.
    const ChildResult result = runProgram(untolvek, {packed, out}, limit(RLIMIT_FSIZE, 50000));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out.at(4),
              "ERROR: Problem writing cell to file. Cell UnBWT Decoded Cell, size 100000");
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(Programs, RunningOutOfMemoryLeavesNoOutput) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer cannot start under an address-space limit";
#endif
    // 100 MiB. The payloads below ask for 2^32 - 1 symbols, a run of 2^31 - 2 zeros and one of
    // 2^25 - 2; the last makes a cell of about 32 MiB, which fits until the inverse BWT needs
    // memory of its own.
    const auto small = limit(RLIMIT_AS, 100 << 20);
    const Lines report{"ERROR: Out of memory."};
    // Too much for the arithmetic decoder, the zero-length decoder and the inverse BWT in turn.
    for (const Bytes& payload : {bigEndian64(0xFFFFFFFF), after(&Bcell::arith, Bytes(30, 1)),
                                 after(&Bcell::arith, Bytes(24, 1))})
        EXPECT_TRUE(
            ended(runProgram(untolvek, {input(join({compressedHeader, payload})), out}, small), 1,
                  report));
    // The compressor gets as far as its first diagnostic line before memory runs out.
    EXPECT_TRUE(ended(runProgram(tolvek, {input(Bytes(8 << 20)), out}, small), 1,
                      {"Number of SuffixNodes instantiated: 0", report[0]}));
    EXPECT_FALSE(fs::exists(out));
}
}  // namespace
