#include "cells/bcell.h"

#include <iostream>

#include "cells/fatal.h"
#include "cells/files.h"
#include "cells/utils.h"

Bcell::Bcell(const std::string& name, std::uint32_t size) : Mcell<unsigned char>(name, size) {
    fill(0);
}

Bcell::Bcell(const Mcell<unsigned char>& other) : Mcell<unsigned char>(other) {}

Bcell::Bcell(std::uint64_t value) { *this = value; }

Bcell::Bcell(const Mcell<bool>& bits) { *this = bits; }

Bcell& Bcell::operator=(std::uint64_t value) {
    reinitialize("Unsigned long long int", 8);
    for (std::uint32_t i = 0; i < 8; ++i) data[i] = decomposeULL(value, i);
    return *this;
}

Bcell& Bcell::operator=(const Mcell<unsigned char>& other) {
    Mcell<unsigned char>::operator=(other);
    return *this;
}

Bcell& Bcell::operator=(Mcell<unsigned char>&& other) noexcept {
    Mcell<unsigned char>::operator=(std::move(other));
    return *this;
}

Bcell& Bcell::operator=(const Bcell& other) {
    Mcell<unsigned char>::operator=(other);
    return *this;
}

Bcell& Bcell::operator=(Bcell&& other) noexcept {
    Mcell<unsigned char>::operator=(std::move(other));
    return *this;
}

Bcell& Bcell::operator=(const std::list<unsigned char>& bytes) {
    Mcell<unsigned char>::operator=(bytes);
    return *this;
}

Bcell& Bcell::operator=(const Mcell<bool>& bits) {
    const std::uint32_t bitCount = bits.getSize();
    // A bit cell of n bits packs into at most 2^29 bytes: the size always fits.
    reinitialize(bits.getName(), std::uint32_t(bitsToBytes(bitCount)));
    fill(0);
    for (std::uint32_t i = 0; i < bitCount; ++i)
        if (bits[i]) data[i / 8] |= static_cast<unsigned char>(1u << (7 - i % 8));
    return *this;
}

void Bcell::setBit(std::uint32_t position, bool bit) {
    (*this)[position / 8] |= static_cast<unsigned char>(unsigned(bit) << (7 - position % 8));
}

bool Bcell::getBit(std::uint32_t position) {
    return ((*this)[position / 8] >> (7 - position % 8)) & 1;
}

std::uint32_t Bcell::getUL(std::uint32_t position) {
    std::uint32_t result = 0;
    for (std::uint32_t i = 0; i < 4; ++i)
        result |= std::uint32_t((*this)[position + i]) << (24 - 8 * i);
    return result;
}

std::uint64_t Bcell::getULL(std::uint32_t position) {
    std::uint64_t result = 0;
    for (std::uint32_t i = 0; i < 8; ++i)
        result |= std::uint64_t((*this)[position + i]) << (56 - 8 * i);
    return result;
}

Mcell<std::uint32_t> Bcell::getFrequencies() {
    Mcell<std::uint32_t> counts("Frequencies", 256);
    counts.fill(0);
    for (std::uint32_t j = 0; j < size; ++j) ++counts[data[j]];
    return counts;
}

Gcell<unsigned char> Bcell::getGcell() {
    Gcell<unsigned char> queue;
    for (std::uint32_t j = 0; j < size; ++j) queue.pushBack(data[j]);
    return queue;
}

void Bcell::print() {
    std::cout << "Cell: " << name << " | Size: " << size << std::endl;
    for (std::uint32_t i = 0; i < size; ++i)
        std::cout << i << ": " << unsigned(data[i]) << std::endl;
}

Bcell::Bcell(const char* filename) {
    FILE* stream = openInputFile(filename);
    reinitialize(filename, fileSize(stream));
    readFile(stream);
    closeFile(stream);
}

Bcell& Bcell::readFile(FILE* stream) {
    const std::uint32_t length = fileSize(stream);
    if (length > size)
        fatal({cat("ERROR: Attempt to overfill cell ", name, ", size ", size, " from a file.")});
    std::rewind(stream);
    if ((length != 0 && std::fread(data, 1, length, stream) != length) || std::ferror(stream))
        fatal({cat("ERROR: Problem reading file into cell ", name, ", size ", size)});
    std::rewind(stream);
    return *this;
}

Bcell& Bcell::writeFile(const char* filename) {
    FILE* stream = openOutputFile(filename);
    if ((size != 0 && std::fwrite(data, 1, size, stream) != size) || std::ferror(stream))
        abandonCreatedFile(
            stream, filename,
            cat("ERROR: Problem writing cell to file. Cell ", name, ", size ", size));
    closeCreatedFile(stream, filename);
    return *this;
}

Bcell& Bcell::writeFile(FILE* stream) {
    if ((size != 0 && std::fwrite(data, 1, size, stream) != size) || std::ferror(stream))
        fatal({cat("ERROR: Problem writing cell to file. Cell ", name, ", size ", size)});
    return *this;
}
