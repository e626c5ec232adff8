/*
 * Builds the inputs that the tests share and the checks that run on them. Literals and seeded
 * generators give byte vectors, cellOf turns these into cells, and bytesOf copies results back
 * out. On top of these, after applies one stage to a fresh cell, and the expect functions run
 * pairs of stages over samples, known cells or cut inputs. Equal arguments give equal bytes, which
 * lets tests pin digests of the output.
 */
#include "support/data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "support/capture.h"

// Blanks go first, so digits pair up across them: "01 2C" gives 1 and 44. An odd last digit makes
// a byte of its own, and stoi throws where a pair does not begin with a hex digit.
Bytes hex(std::string_view digits) {
    std::string packed(digits);
    std::erase(packed, ' ');
    Bytes bytes;
    for (std::size_t i = 0; i < packed.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(std::stoi(packed.substr(i, 2), nullptr, 16)));
    return bytes;
}

Bytes ascii(std::string_view text) { return {text.begin(), text.end()}; }

Bytes join(std::initializer_list<Bytes> parts) {
    Bytes bytes;
    for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

Bytes bigEndian64(std::uint64_t value) {
    Bytes bytes(8);
    // Filled from the end, lowest byte first: 258 ends in 01 02.
    for (int i = 7; i >= 0; --i, value >>= 8) bytes[i] = static_cast<unsigned char>(value);
    return bytes;
}

Bytes randomBytes(std::size_t size, unsigned alphabet, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    // The standard fixes the output of mt19937 but not that of its distributions, hence the plain
    // remainder. The alphabet must not be 0.
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(random() % alphabet);
    return bytes;
}

Bytes generatedText(std::size_t size) {
    std::mt19937 random(1);
    // Draws a limit from 1 to bound, then a number below it, so small numbers are commonest: a
    // bound of 2 gives 0 about three times in four. The two draws are separate statements to fix
    // their order, on which the text depends.
    const auto skewed = [&](unsigned bound) {
        const unsigned limit = 1 + random() % bound;
        return random() % limit;
    };
    std::vector<std::string> words(300);
    for (std::string& word : words)
        for (auto letters = 2 + skewed(10); letters > 0; --letters) word += char('a' + skewed(26));
    std::string text;
    while (text.size() < size) {
        // Skewed twice: the inner draw picks how many of the first words, 1 to 300, the outer one
        // may choose from.
        text += words[skewed(1 + skewed(300))];
        text += random() % 12 == 0 ? ".\n" : " ";
    }
    // The last word or its blank may overrun the size.
    return ascii(text.substr(0, size));
}

Bytes mixedData() { return join({generatedText(40000), randomBytes(5000), Bytes(40000)}); }

Bytes allValues(std::size_t size) {
    Bytes bytes(size);
    // The counter is one byte wide and steps from 255 to 0, so 2048 bytes hold eight equal
    // periods.
    std::iota(bytes.begin(), bytes.end(), static_cast<unsigned char>(0));
    return bytes;
}

Bcell cellOf(const Bytes& bytes) {
    Bcell cell("Test", std::uint32_t(bytes.size()));
    std::ranges::copy(bytes, cell.begin());
    return cell;
}

Bytes bytesOf(const Mcell<unsigned char>& cell) { return {cell.begin(), cell.end()}; }

Bytes bytesOf(const Gcell<unsigned char>& queue) { return bytesOf(queue.getMcell()); }

// The stage returns a reference, so its bytes are copied out before the local cell goes.
Bytes after(Stage stage, const Bytes& input) {
    Bcell cell = cellOf(input);
    return bytesOf((cell.*stage)());
}

std::vector<Sample> generatedSamples() {
    Bytes extremes = randomBytes(3000, 4);
    // 0 to 3 wrap round to FE, FF, 00 and 01, the values on either side of the unsigned wrap.
    for (unsigned char& byte : extremes) byte -= 2;
    Bytes sparse = randomBytes(20000);
    // Six values of 256 survive, so about 98% of the bytes are zero.
    for (unsigned char& byte : sparse) byte = byte < 250 ? 0 : byte;
    const Bytes block = randomBytes(700);
    return {
        {"two bytes", hex("FF 00")},
        {"zeros", Bytes(2000, 0)},
        {"run of FF", Bytes(1025, 0xFF)},
        {"all values", allValues()},
        {"periodic", allValues(2048)},
        {"block thrice", join({block, block, block})},
        {"two symbols", randomBytes(5000, 2)},
        {"twelve symbols", randomBytes(5000, 12)},
        {"random", randomBytes(30000)},
        {"FE FF 00 01", extremes},
        {"sparse", sparse},
        {"text", generatedText(40000)},
    };
}

std::vector<std::string> corpusNames() {
    return {"canterbury/alice29.txt", "canterbury/asyoulik.txt", "canterbury/cp.html",
            "canterbury/fields.c",    "canterbury/grammar.lsp",  "canterbury/kennedy.xls",
            "canterbury/lcet10.txt",  "canterbury/plrabn12.txt", "canterbury/ptt5",
            "canterbury/sum",         "canterbury/xargs.1",      "large/world192.txt",
            "png/diagram.png"};
}

// The folder macro must be a string literal: the compiler joins it to "/" before the name is
// added.
std::string corpusPath(const std::string& name) { return TOLVEK_CORPUS_DIR "/" + name; }

std::string fuzzCorpusPath(const std::string& name) {
    return TOLVEK_SOURCE_DIR "/fuzz/corpus/" + name;
}

void expectRoundTrips(Stage forward, Stage inverse, std::size_t minSize) {
    std::vector<Sample> samples = generatedSamples();
    samples.insert(samples.end(), {{"empty", {}}, {"00", hex("00")}, {"FF", hex("FF")}});
    // Keeps what the stages print out of the test log until the function returns.
    const CapturedOutput silence;
    for (const auto& [name, bytes] : samples) {
        if (bytes.size() < minSize) continue;
        // Compared inside EXPECT_TRUE so that a failure prints the sample's name rather than
        // thousands of bytes.
        EXPECT_TRUE(after(inverse, after(forward, bytes)) == bytes) << name;
    }
}

void expectCutsRefused(const std::function<void(Bcell&)>& decode, const Bytes& coded,
                       std::size_t headerSize) {
    ASSERT_GT(coded.size(), headerSize);
    for (std::size_t size = 0; size < coded.size(); ++size) {
        Bcell cut = cellOf({coded.begin(), coded.begin() + size});
        // Each cut decodes in its own child, since a refusal ends the process.
        const ChildResult result = runInChild([&] { decode(cut); });
        // Below the header size the output is compared with itself, so any report will do, but the
        // status must still be 1 and standard error empty.
        EXPECT_TRUE(ended(result, 1, size < headerSize ? result.out : damageReport))
            << "cut to " << size << " of " << coded.size() << " bytes";
    }
}

void expectKnownCells(Stage forward, Stage inverse, const std::string& decodedName,
                      std::span<const std::pair<Bytes, Bytes>> cases) {
    for (const auto& [plain, coded] : cases) {
        Bcell cell = cellOf(plain);
        EXPECT_EQ(bytesOf(std::invoke(forward, cell)), coded);
        EXPECT_EQ(cell.getName(), "Unsigned long long int");
        // The inverse works on the very cell that the forward stage left, so the names are checked
        // along the way.
        EXPECT_EQ(bytesOf(std::invoke(inverse, cell)), plain);
        EXPECT_EQ(cell.getName(), decodedName);
    }
}
