// Whole-file input and output over the standard buffered streams.
#pragma once

#include <cstdint>
#include <cstdio>

// Opens a regular file for reading whose length fits a cell.
FILE* openInputFile(const char* filename);
// Creates a new file for writing; an existing name is never touched.
FILE* openOutputFile(const char* filename);
// Length of the stream, its position kept; fatal when it has none that fits a cell.
std::uint32_t fileSize(FILE* stream);
void closeFile(FILE* stream);
