// Whole-file input and output over the standard buffered streams.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

// Opens a regular file for reading whose length fits a cell.
FILE* openInputFile(const char* filename);
// Creates a new file for writing; an existing name is never touched.
FILE* openOutputFile(const char* filename);
// Length of the stream, its position kept; 0xFFFFFFFF when it cannot be
// measured or does not fit.
std::uint32_t fileSize(FILE* stream);
void closeFile(FILE* stream);
// Closes a file that this run created; on failure removes it, then reports.
void closeCreatedFile(FILE* stream, const char* filename);
// Removes a file that this run created and reports the failed write.
[[noreturn]] void abandonCreatedFile(FILE* stream, const char* filename, std::string_view line);
