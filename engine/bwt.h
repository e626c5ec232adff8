// What the two Burrows-Wheeler transforms share: the size limit and the inverse walk.
#pragma once

#include <cstdint>
#include <optional>

#include "cells/bcell.h"

// Fatal when the input has more bytes than a transform can index.
void checkInputSize(const Bcell& input, std::uint32_t maxSize);

// Turns a last column into its text, named "UnBWT Decoded Cell". rowA is the row that starts at
// text position 1. With a terminator, rowB is the row whose byte only stands in for it, and the
// text is one byte shorter than the column. Fatal when the walk shows the column to be damaged.
void invertBwt(Bcell& column, std::uint32_t rowA, std::optional<std::uint32_t> rowB);
