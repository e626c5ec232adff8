#include "cells/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "cells/fatal.h"

FILE* openInputFile(const char* filename) {
    FILE* stream = std::fopen(filename, "rb");
    if (stream == nullptr) fatal({cat("ERROR: Cannot open ", filename, " for input.")});
    // Only a regular file has a length that can be measured and trusted.
    struct stat info {};
    if (fstat(fileno(stream), &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fclose(stream);
        fatal({cat("ERROR: Cannot open ", filename, " for input.")});
    }
    if (std::uint64_t(info.st_size) > std::numeric_limits<std::uint32_t>::max()) {
        std::fclose(stream);
        fatal({cat("ERROR: Input file ", filename, " is too large.")});
    }
    return stream;
}

FILE* openOutputFile(const char* filename) {
    // O_EXCL: no existing name is ever truncated, links and unreadable files
    // included, and nothing can slip in between a test and the creation.
    const int fd = open(filename, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0) {
        if (errno == EEXIST) fatal({cat("ERROR: Output file ", filename, " already exists.")});
        fatal({cat("ERROR: Cannot open file ", filename, " for output.")});
    }
    FILE* stream = fdopen(fd, "wb");
    if (stream == nullptr) {
        close(fd);
        unlink(filename);
        fatal({cat("ERROR: Cannot open file ", filename, " for output.")});
    }
    return stream;
}

std::uint32_t fileSize(FILE* stream) {
    constexpr std::uint32_t unmeasurable = std::numeric_limits<std::uint32_t>::max();
    const off_t position = ftello(stream);
    if (position < 0 || fseeko(stream, 0, SEEK_END) != 0) return unmeasurable;
    const off_t length = ftello(stream);
    if (fseeko(stream, position, SEEK_SET) != 0 || length < 0 ||
        std::uint64_t(length) > unmeasurable)
        return unmeasurable;
    return std::uint32_t(length);
}

void closeFile(FILE* stream) {
    if (std::fclose(stream) == EOF) fatal({"ERROR: Problem while closing file."});
}

void closeCreatedFile(FILE* stream, const char* filename) {
    if (std::fclose(stream) == EOF) {
        unlink(filename);
        fatal({"ERROR: Problem while closing file."});
    }
}

void abandonCreatedFile(FILE* stream, const char* filename, std::string_view line) {
    std::fclose(stream);
    unlink(filename);
    fatal({line});
}
