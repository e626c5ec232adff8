/*
 * Checks how cells and byte streams travel to and from disk, and what happens when the disk or the
 * stream refuses. The ordinary path is write, load, compare; the rest provokes failures with
 * special files, permissions, resource limits and a made-up stream. Failing calls run in a child
 * process, so limits and ignored signals set there do not reach later tests. The file system is
 * inspected afterwards to see what the failure left behind.
 */
#include "cells/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "cells/ucell.h"
#include "support/capture.h"
#include "support/data.h"
#include "support/temp_dir.h"

namespace {
namespace fs = std::filesystem;

// The test framework builds a new fixture for each test, so files do not carry over. The directory
// must be declared before the path that is derived from it.
class Files : public testing::Test {
protected:
    TempDir dir;
    const std::string path = dir.path("file");
};

TEST_F(Files, CellsAndStreamsComeBackFromDisk) {
    // No bytes at all, bytes that a text-mode stream might translate or stop at, and a longer
    // random block.
    for (const Bytes& bytes : {Bytes{}, hex("0D 0A 1A 00 FF"), randomBytes(100000)}) {
        const std::string copy = dir.path("copy");
        cellOf(bytes).writeFile(path.c_str());
        Ucell(path.c_str()).writeFile(copy.c_str());
        const Bcell loaded(copy.c_str());
        EXPECT_EQ(readBytes(path), bytes);
        EXPECT_EQ(bytesOf(loaded), bytes);
        EXPECT_EQ(loaded.getName(), copy);
        // Output refuses a name that exists, so both files must go before the next round.
        fs::remove(path);
        fs::remove(copy);
    }
}

// The plain path names nothing here, as this test creates no file there. The process status file
// passes for a regular file of size 0 yet yields text, so neither its kind nor its stated size
// would be enough to accept it.
TEST_F(Files, RefusesInputOfUnknownLength) {
    const std::string fifo = dir.path("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& input : {path, dir.dir().string(), fifo, std::string("/dev/zero"),
                                     std::string("/proc/self/status")})
        EXPECT_FATAL(Bcell{input.c_str()}, "ERROR: Cannot open " + input + " for input.");
}

TEST_F(Files, RefusesInputTooLargeForACell) {
    writeBytes(path, {});
    // Setting the length avoids writing the data. 2^32 is one more than a 32-bit size can hold.
    fs::resize_file(path, std::uint64_t{1} << 32);
    EXPECT_FATAL(Bcell{path.c_str()}, "ERROR: Input file " + path + " is too large.");
}

TEST_F(Files, NeverTouchesAnExistingName) {
    const std::string link = dir.path("link"), target = dir.path("target");
    writeBytes(path, ascii("precious"));
    // Without read permission, a check that tries to open the file for reading could take the name
    // for a free one.
    fs::permissions(path, fs::perms::owner_write);
    // The link's target does not exist, so an output call that followed the link would create it.
    fs::create_symlink(target, link);
    for (const std::string& output : {path, link, dir.dir().string()}) {
        const std::string report = "ERROR: Output file " + output + " already exists.";
        EXPECT_FATAL(cellOf(hex("01")).writeFile(output.c_str()), report);
        EXPECT_FATAL(Ucell().writeFile(output.c_str()), report);
    }
    // The contents can be compared only once reading is permitted again.
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(readBytes(path), ascii("precious"));
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(Files, ReportsOutputThatCannotBeCreated) {
    const std::string output = dir.path("missing/file");
    EXPECT_FATAL(Bcell().writeFile(output.c_str()),
                 "ERROR: Cannot open file " + output + " for output.");
}

TEST_F(Files, FailedWriteOrCloseLeavesNoFile) {
    const auto writeBeyondLimit = [&](std::uint32_t size) {
        // Exceeding the limit raises this signal, which would kill the process by default;
        // ignored, it lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{10, 10};
        setrlimit(RLIMIT_FSIZE, &limit);
        Bcell("Data", size).writeFile(path.c_str());
    };
    // A million bytes overflow the stream's buffer, so the failure shows during the write itself.
    EXPECT_FATAL(writeBeyondLimit(1000000),
                 "ERROR: Problem writing cell to file. Cell Data, size 1000000");
    // The partial file must be gone here, or the next case would stop at the existing name.
    EXPECT_FALSE(fs::exists(path));
    // So few bytes wait in the stream's buffer until it is closed.
    EXPECT_FATAL(writeBeyondLimit(20), "ERROR: Problem while closing file.");
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(Files, WorksOnACallersStream) {
    FILE* out = openOutputFile(path.c_str());
    // Writing to a caller's stream leaves it open and returns the cell, so the same two bytes can
    // follow again.
    cellOf(hex("01 02")).writeFile(out).writeFile(out);
    closeFile(out);

    FILE* in = openInputFile(path.c_str());
    EXPECT_EQ(std::fgetc(in), 1);
    // Measuring must put the position back: one byte has been read, and the position is still 1
    // afterwards.
    EXPECT_EQ(fileSize(in), 4u);
    EXPECT_EQ(std::ftell(in), 1);
    // Reading starts at the beginning of the file, not at the current position, and leaves the
    // cell's fifth byte as it was.
    EXPECT_EQ(bytesOf(cellOf(Bytes(5, 9)).readFile(in)), hex("01 02 01 02 09"));
    EXPECT_EQ(std::ftell(in), 0);
    closeFile(in);
}

TEST_F(Files, ReportsAFileThatShrankOrGrewAfterItWasMeasured) {
    // A stream whose end is at 4 when sought, but which yields `left` bytes when read.
    cookie_io_functions_t changing{};
    // Returning 0 once nothing is left tells the stream that the file has ended.
    changing.read = [](void* cookie, char* buffer, std::size_t wanted) {
        std::size_t& left = *static_cast<std::size_t*>(cookie);
        const std::size_t count = std::min(left, wanted);
        std::fill_n(buffer, count, 'x');
        left -= count;
        return ssize_t(count);
    };
    // A seek that is not relative to the start lands at 4, so the measured size is 4 whatever the
    // reads deliver.
    changing.seek = [](void*, off64_t* position, int whence) {
        if (whence != SEEK_SET) *position = 4;
        return 0;
    };
    // Three bytes end before the cell is full; with five, one is left over after it is full. Both
    // must be refused.
    for (std::size_t left : {3, 5})
        EXPECT_FATAL(FILE* in = fopencookie(&left, "rb", changing); std::setbuf(in, nullptr);
                     Bcell("Data", 4).readFile(in),
                     "ERROR: Problem reading file into cell Data, size 4");
}

TEST_F(Files, ReportsStreamFailures) {
    writeBytes(path, Bytes(4));
    EXPECT_FATAL(Bcell("Small", 3).readFile(openInputFile(path.c_str())),
                 "ERROR: Attempt to overfill cell Small, size 3 from a file.");
    // A stream opened for appending can be measured but not read.
    EXPECT_FATAL(Bcell("Data", 4).readFile(std::fopen(path.c_str(), "ab")),
                 "ERROR: Problem reading file into cell Data, size 4");
    EXPECT_FATAL(Bcell("Data", 4).writeFile(openInputFile(path.c_str())),
                 "ERROR: Problem writing cell to file. Cell Data, size 4");
    // With the descriptor already closed underneath it, closing the stream fails.
    EXPECT_FATAL(FILE* in = openInputFile(path.c_str()); close(fileno(in));
                 closeFile(in), "ERROR: Problem while closing file.");
    // The child's standard output is a pipe.
    EXPECT_FATAL(fileSize(stdout), "ERROR: Problem measuring file.");
}
}  // namespace
