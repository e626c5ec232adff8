/*
 * Checks chunks in both directions between objects and their serialized bytes. Building a chunk
 * from a stream takes its bytes off the front, so a whole file can be parsed by repeating that
 * until the stream is empty. Damaged input must end the program with a report that tells a bad
 * length from a bad checksum.
 */
#include "codecs/chunk.h"

#include <gtest/gtest.h>

#include "support/capture.h"
#include "support/data.h"
#include "support/temp_dir.h"

namespace {
Ucell streamOf(const Bytes& bytes) { return cellOf(bytes).getGcell(); }

TEST(Crc32, CheckValue) {
    EXPECT_EQ(cellOf(ascii("123456789")).crc32(), 0xCBF43926);
    EXPECT_EQ(cellOf(allValues()).crc32(), 0x29058C73u);
    EXPECT_EQ(Bcell().crc32(), 0u);
}

TEST(Chunk, WritesTheWireForm) {
    Chunk chunk(0x49454E44);
    // An empty chunk is twelve bytes: length, type and checksum, four bytes each.
    EXPECT_EQ(bytesOf(chunk.getPngstream()), hex("00000000 49454E44 AE426082"));
    EXPECT_TRUE(chunk.checkCRC(0xAE426082));

    Ucell wire = chunk.setData(streamOf(allValues(300))).getPngstream();
    // The checksum covers the data, so the one for the empty chunk no longer fits.
    EXPECT_FALSE(chunk.checkCRC(0xAE426082));
    // 300 data bytes plus 12. The count is taken before the next line parses the stream and uses
    // it up.
    EXPECT_EQ(wire.count, 312u);
    EXPECT_EQ(bytesOf(Chunk(wire).getData()), allValues(300));
}

// Copies the first firstChunk bytes unparsed, then rebuilds the rest chunk by chunk and compares
// the whole with the file. The list of types also catches a parser that swallowed several chunks
// as one.
void expectWrittenBack(const std::string& path, std::uint32_t firstChunk,
                       const char* expectedTypes) {
    const Bytes file = readBytes(path);
    Ucell stream = streamOf(file);
    Ucell written = stream.popFront(firstChunk);
    std::string types;
    while (stream.count != 0) {
        const Chunk chunk(stream);
        // The type is an integer; a stream built from it gives its letters in file order.
        for (const unsigned char letter : bytesOf(Ucell(chunk.getType()))) types += char(letter);
        written += chunk.getPngstream();
    }
    EXPECT_EQ(types, expectedTypes);
    EXPECT_EQ(bytesOf(written), file);
}

TEST(Chunk, AGeneratedImageIsWrittenBackByteForByte) {
    // This file starts directly with a chunk, so there is nothing to skip.
    expectWrittenBack(fuzzCorpusPath("chunk/valid-image"), 0, "IHDRgAMAtEXtIDATIEND");
}

TEST(Chunk, ARealImageIsWrittenBackByteForByte) {
    SKIP_WITHOUT_CORPUS();
    // The PNG signature takes the first eight bytes.
    expectWrittenBack(corpusPath("png/diagram.png"), 8, "IHDRsRGBgAMApHYsIDATIEND");
}

TEST(Chunk, Reports) {
    // The first stream has eleven bytes, one below the minimum. The next two promise data that is
    // not there; 0xFFFFFFFF + 12 wraps to 11 in 32 bits, so a careless sum would accept it. The
    // last two have fitting lengths and fail on the checksum alone.
    const char* cases[][2] = {
        {"00000000 49454E44 AE4260", "       Given an pngstream with less than 12 bytes!"},
        {"00000001 49454E44 AE426082", "       Given an pngstream with insufficient length!"},
        {"FFFFFFFF 49454E44 AE426082", "       Given an pngstream with insufficient length!"},
        {"00000001 73524742 01 AECE1CE9", "       CRCs do not match!"},
        {"00000000 49454E44 2E426082", "       CRCs do not match!"},
    };
    for (const auto& c : cases) {
        Ucell stream = streamOf(hex(c[0]));
        EXPECT_FATAL(Chunk{stream}, "ERROR: In Chunk::Chunk(Ucell& pngstream)", c[1]);
    }
}
}  // namespace
