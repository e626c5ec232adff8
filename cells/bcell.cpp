/*
 * Converts byte cells to and from other forms: 64-bit integers, bit cells, lists, queues and
 * frequency tables. The constructors from an integer or from bits go through the matching
 * assignment, which discards the cell's old name and contents. Bit positions count from the top
 * bit of byte 0, and integers are read with the most significant byte first.
 */
#include "cells/bcell.h"

#include <iostream>

#include "cells/utils.h"

Bcell::Bcell(const std::string& name, std::uint32_t size) : Mcell<unsigned char>(name, size) {
    // New storage holds arbitrary values, and ByteWriter::putPadded steps over its padding without
    // writing it, so the zeros have to be here already.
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

Bcell& Bcell::operator=(const std::list<unsigned char>& bytes) {
    Mcell<unsigned char>::operator=(bytes);
    return *this;
}

Bcell& Bcell::operator=(const Mcell<bool>& bits) {
    reinitialize(bits.getName(), std::uint32_t(bitsToBytes(bits.getSize())));
    // setBit can only turn bits on, so they must all start at 0; this also zeroes the unused low
    // bits of the last byte.
    fill(0);
    for (std::uint32_t i = 0; i < bits.getSize(); ++i) setBit(i, bits[i]);
    return *this;
}

// A false bit leaves the byte unchanged and does not clear a 1. Position 10 lies in byte 1 with
// shift 5, so it sets 0x20.
void Bcell::setBit(std::uint32_t position, bool bit) {
    (*this)[position / 8] |= static_cast<unsigned char>(unsigned(bit) << (7 - position % 8));
}

bool Bcell::getBit(std::uint32_t position) const {
    return ((*this)[position / 8] >> (7 - position % 8)) & 1;
}

// Here the position counts bytes, not bits as in getBit, and need not be aligned. Bytes 0, 0, 1, 2
// give 258.
std::uint32_t Bcell::getUL(std::uint32_t position) const {
    std::uint32_t result = 0;
    for (std::uint32_t i = 0; i < 4; ++i)
        result |= std::uint32_t((*this)[position + i]) << (24 - 8 * i);
    return result;
}

std::uint64_t Bcell::getULL(std::uint32_t position) const {
    std::uint64_t result = 0;
    for (std::uint32_t i = 0; i < 8; ++i)
        result |= std::uint64_t((*this)[position + i]) << (56 - 8 * i);
    return result;
}

Mcell<std::uint32_t> Bcell::getFrequencies() const {
    Mcell<std::uint32_t> counts("Frequencies", 256);
    counts.fill(0);
    // The counts add up to the cell size, so no 32-bit counter can overflow.
    for (unsigned char byte : *this) ++counts[byte];
    return counts;
}

Gcell<unsigned char> Bcell::getGcell() const {
    Gcell<unsigned char> queue;
    for (unsigned char byte : *this) queue.pushBack(byte);
    return queue;
}

void Bcell::print() const {
    std::cout << "Cell: " << name << " | Size: " << size << std::endl;
    for (std::uint32_t i = 0; i < size; ++i)
        std::cout << i << ": " << unsigned(data[i]) << std::endl;
}
