// PNG pixel formats and filtered image data: rows of one filter-type byte and the row's bytes.
#include <bit>
#include <cstdlib>

#include "cells/bcell.h"
#include "cells/fatal.h"
#include "cells/utils.h"

namespace {
// What a color type allows and how many samples make up one of its pixels.
struct ColorType {
    unsigned char id;
    unsigned char samples;
    unsigned char minDepth, maxDepth;  // the powers of two between them are allowed too
};
constexpr ColorType colorTypes[] = {
    {0, 1, 1, 16},  // grey
    {2, 3, 8, 16},  // RGB
    {3, 1, 1, 8},   // palette
    {4, 2, 8, 16},  // grey and alpha
    {6, 4, 8, 16},  // RGB and alpha
};

// The caller's name goes into the error message, so that it names the method that was given the
// bad value.
const ColorType& findColorType(unsigned char id, const char* caller) {
    for (const ColorType& type : colorTypes)
        if (type.id == id) return type;
    fatal({cat("ERROR: Bcell::", caller, "() given unrecognized color type!")});
}
}  // namespace

unsigned char Bcell::samplesPerPixel(unsigned char colortype) {
    return findColorType(colortype, "samplesPerPixel").samples;
}

void Bcell::checkBitdepthAndColortype(unsigned char bitdepth, unsigned char colortype) {
    const ColorType& type = findColorType(colortype, "checkBitdepthAndColortype");
    // The power-of-two test also refuses 0, and values such as 3 that lie between the limits.
    if (!std::has_single_bit(bitdepth) || bitdepth < type.minDepth || bitdepth > type.maxDepth)
        fatal({"ERROR: Bcell::checkBitdepthAndColortype() given bad input!"});
}

std::uint32_t Bcell::bytesPerScanline(std::uint32_t width, unsigned char bitdepth,
                                      unsigned char colortype) {
    // Comes first, so the size is computed from a valid pair only. A row of 5 palette pixels at
    // depth 2 has 10 bits and takes 2 bytes.
    checkBitdepthAndColortype(bitdepth, colortype);
    return checkedCellSize(
        bitsToBytes(std::uint64_t(width) * bitdepth * samplesPerPixel(colortype)));
}

std::uint32_t Bcell::bytesPerFilteredScanline(std::uint32_t width, unsigned char bitdepth,
                                              unsigned char colortype) {
    // Widened before the 1 for the filter-type byte is added, so the sum cannot wrap ahead of the
    // size check.
    return checkedCellSize(std::uint64_t(bytesPerScanline(width, bitdepth, colortype)) + 1);
}

std::uint32_t Bcell::bytesPerFilteredImage(std::uint32_t width, std::uint32_t height,
                                           unsigned char bitdepth, unsigned char colortype) {
    // The product of two 32-bit numbers fits 64 bits, so checkedCellSize gets the true size.
    return checkedCellSize(std::uint64_t(height) *
                           bytesPerFilteredScanline(width, bitdepth, colortype));
}

unsigned char Bcell::bytesPerPixel(unsigned char bitdepth, unsigned char colortype) {
    // A row of one pixel: depths below 8 round up to 1, and the largest result is 8, for four
    // samples of 16 bits.
    return static_cast<unsigned char>(bytesPerScanline(1, bitdepth, colortype));
}

// Picks whichever of a, b and c is nearest to a + b - c; the three distances are simplified so
// that the estimate itself drops out. Ties go to a, then b. For a = 10, b = 20, c = 15 the
// distances are 5, 5 and 0, so c is returned.
unsigned char Bcell::paethPredictor(unsigned char a, unsigned char b, unsigned char c) {
    const int pa = std::abs(b - c);
    const int pb = std::abs(a - c);
    const int pc = std::abs(a + b - 2 * c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

Bcell& Bcell::refilter(std::uint32_t width, std::uint32_t height, unsigned char bitdepth,
                       unsigned char colortype, int filter) {
    if (filter != 0) fatal({"ERROR: Invalid filter passed to Bcell::refilter()"});
    const std::uint32_t rowSize = bytesPerScanline(width, bitdepth, colortype);
    // Report the first missing byte before made-up dimensions can cost any memory.
    if (height * (std::uint64_t(rowSize) + 1) > size) checkIndex(size);

    Mcell<unsigned char> filterCodes("Filter Codes", height);
    Mcell<Mcell<unsigned char>> scanlines("Scanlines", height);
    // Here at steps over the filter byte inside the loop and over the row in its header. With rows
    // of 3 bytes the filter bytes lie at 0, 4 and 8.
    for (std::uint32_t row = 0, at = 0; row < height; ++row, at += rowSize) {
        filterCodes[row] = (*this)[at++];
        scanlines[row].reinitialize("Scanline", rowSize).transcopy(rowSize, at, *this, 0);
    }
    // Filter 0 leaves the rows as they are.
    for (std::uint32_t row = 0, at = 0; row < height; ++row, at += rowSize) {
        (*this)[at++] = filterCodes[row];
        // The second argument is the offset in the source and the last one the offset in this
        // cell, the reverse of the copy above.
        transcopy(rowSize, 0, scanlines[row], at);
    }
    return *this;
}
