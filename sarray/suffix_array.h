// Suffix sorting by Manber and Myers' prefix doubling.
#pragma once

#include <cstdint>

#include "cells/bcell.h"

inline constexpr std::uint32_t maxSuffixArrayText = 0x7FFFFFFF;
// Bcell::bwtSarray sorts its input written twice.
inline constexpr std::uint32_t maxSarrayInput = maxSuffixArrayText / 2;

// The starts of the text's suffixes in ascending order; a proper prefix sorts first.
Mcell<std::uint32_t> suffixArray(const Bcell& text);
