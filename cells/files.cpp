#include "cells/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "cells/bcell.h"
#include "cells/fatal.h"

namespace {
[[noreturn]] void reportClose() { fatal({"ERROR: Problem while closing file."}); }

[[noreturn]] void reportWrite(const Bcell& cell) {
    fatal({cat("ERROR: Problem writing cell to file. Cell ", cell.getName(), ", size ",
               cell.getSize())});
}

// Files under /proc call themselves regular and empty, yet have contents.
bool endsAt(int fd, off_t length) {
    char byte;
    return pread(fd, &byte, 1, length) == 0;
}

// Fills the first `length` bytes of the cell from the start of the stream.
void readBytes(Bcell& cell, FILE* stream, std::uint32_t length) {
    std::rewind(stream);
    const bool complete = length == 0 || std::fread(cell.begin(), 1, length, stream) == length;
    // More bytes mean the file grew meanwhile: the cell would silently lack them.
    if (!complete || std::fgetc(stream) != EOF || std::ferror(stream))
        fatal({cat("ERROR: Problem reading file into cell ", cell.getName(), ", size ",
                   cell.getSize())});
    std::rewind(stream);
}

bool writeBytes(const Bcell& cell, FILE* stream) {
    const std::uint32_t size = cell.getSize();
    return (size == 0 || std::fwrite(cell.begin(), 1, size, stream) == size) &&
           !std::ferror(stream);
}
}  // namespace

FILE* openInputFile(const char* filename) {
    // O_NONBLOCK: opening a pipe that has no writer would wait for ever.
    const int fd = open(filename, O_RDONLY | O_NONBLOCK);
    struct stat info {};
    const bool measurable =
        fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && endsAt(fd, info.st_size);
    FILE* stream = measurable ? fdopen(fd, "rb") : nullptr;
    if (stream == nullptr) fatal({cat("ERROR: Cannot open ", filename, " for input.")});
    if (info.st_size > maxCellSize) fatal({cat("ERROR: Input file ", filename, " is too large.")});
    return stream;
}

FILE* openOutputFile(const char* filename) {
    // Exclusive creation: no existing name is ever truncated, links and unreadable files
    // included, and nothing can slip in between a test and the creation.
    FILE* stream = std::fopen(filename, "wbx");
    if (stream != nullptr) return stream;
    if (errno == EEXIST) fatal({cat("ERROR: Output file ", filename, " already exists.")});
    fatal({cat("ERROR: Cannot open file ", filename, " for output.")});
}

std::uint32_t fileSize(FILE* stream) {
    const off_t position = ftello(stream);
    const off_t length = fseeko(stream, 0, SEEK_END) == 0 ? ftello(stream) : -1;
    if (length < 0 || length > maxCellSize || fseeko(stream, position, SEEK_SET) != 0)
        fatal({"ERROR: Problem measuring file."});
    return std::uint32_t(length);
}

void closeFile(FILE* stream) {
    if (std::fclose(stream) == EOF) reportClose();
}

Bcell::Bcell(const char* filename) {
    FILE* stream = openInputFile(filename);
    reinitialize(filename, fileSize(stream));
    readBytes(*this, stream, size);
    closeFile(stream);
}

Bcell& Bcell::readFile(FILE* stream) {
    const std::uint32_t length = fileSize(stream);
    if (length > size)
        fatal({cat("ERROR: Attempt to overfill cell ", name, ", size ", size, " from a file.")});
    readBytes(*this, stream, length);
    return *this;
}

Bcell& Bcell::writeFile(const char* filename) {
    FILE* stream = openOutputFile(filename);
    const bool written = writeBytes(*this, stream);
    const bool closed = std::fclose(stream) != EOF;
    // A truncated file must not be left looking like a result.
    if (!written || !closed) std::remove(filename);
    if (!written) reportWrite(*this);
    if (!closed) reportClose();
    return *this;
}

Bcell& Bcell::writeFile(FILE* stream) {
    if (!writeBytes(*this, stream)) reportWrite(*this);
    return *this;
}
