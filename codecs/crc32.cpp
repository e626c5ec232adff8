/*
 * Runs the bytes of a Bcell, in order, through one Crc32.
 */
#include "cells/crc32.h"

#include "cells/bcell.h"

std::uint32_t Bcell::crc32() const {
    Crc32 crc;
    for (const unsigned char byte : *this) crc.add(byte);
    return crc.value();
}
