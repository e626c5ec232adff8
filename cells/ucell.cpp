/*
 * Turns integers into lists of bytes, most significant byte in front, and back again. The consume
 * methods check the size, read through readUL and then drop what they read, so successive calls
 * walk along a stream. Reading and writing files goes through a temporary Bcell.
 */
#include "cells/ucell.h"

#include "cells/bcell.h"
#include "cells/crc32.h"
#include "cells/fatal.h"
#include "cells/utils.h"

Ucell::Ucell(const Gcell<unsigned char>& other) { *this += other; }

Ucell::Ucell(const char* filename) : Gcell(Bcell(filename).getGcell()) {}

Ucell::Ucell(std::uint32_t value) {
    for (std::uint32_t i = 0; i < 4; ++i) pushBack(decomposeUL(value, i));
}

Ucell::Ucell(std::uint64_t value) {
    for (std::uint32_t i = 0; i < 8; ++i) pushBack(decomposeULL(value, i));
}

Ucell& Ucell::operator=(const Gcell<unsigned char>& other) {
    Gcell<unsigned char>::operator=(other);
    return *this;
}

Ucell& Ucell::operator=(const Ucell& other) {
    Gcell<unsigned char>::operator=(other);
    return *this;
}

std::uint32_t Ucell::consumeUL() {
    if (count < 4) fatal({"ERROR: consumeUL() given a Ucell of size less than 4."});
    const std::uint32_t result = readUL();
    popFront(4);
    return result;
}

std::uint64_t Ucell::consumeULL() {
    if (count < 8) fatal({"ERROR: consumeULL() given a Ucell of size less than 8."});
    // The high half needs a statement of its own: each consumeUL call removes four bytes, and C++
    // leaves the order open in which the operands of | are evaluated.
    const std::uint64_t high = consumeUL();
    return (high << 32) | consumeUL();
}

std::uint32_t Ucell::readUL() const {
    if (count < 4) fatal({"ERROR: readUL() given a Ucell of size less than 4."});
    std::uint32_t result = 0;
    const Node* node = head;
    // Needs no null check, since the count was found to be at least 4.
    for (int i = 0; i < 4; ++i, node = node->next) result = (result << 8) | node->value;
    return result;
}

std::uint32_t Ucell::crc32() const {
    Crc32 crc;
    for (const Node* node = head; node != nullptr; node = node->next) crc.add(node->value);
    return crc.value();
}

Ucell& Ucell::writeFile(const char* filename) {
    Bcell(getMcell()).writeFile(filename);
    return *this;
}
