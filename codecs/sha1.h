// SHA-1 of FIPS 180-1, computed by its first method (the 80-word sequence).
#pragma once

#include <cstdint>

#include "cells/bcell.h"

// The 20-byte digest.
Bcell SHA1(const Bcell& message);
// The message followed by its padding, a whole number of 64-byte blocks.
Bcell SHA1Pad(const Bcell& message);
// The round function and the round constant of step t, 0 to 79.
std::uint32_t SHA1Function(std::uint32_t b, std::uint32_t c, std::uint32_t d, int t);
std::uint32_t SHA1Constant(int t);
