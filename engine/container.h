// The container of both pipelines: an 8-byte signature, a method byte and the payload.
#pragma once

#include <array>
#include <cstdint>

#include "cells/bcell.h"

struct Pipeline {
    // The labels begin the lines of the timing report.
    struct Transform {
        Bcell& (Bcell::*forward)();
        const char* label;
        Bcell& (Bcell::*inverse)();
        const char* inverseLabel;
    };

    std::uint64_t signature;
    const char* rejection;  // the report for a cell without the signature
    std::uint32_t maxInputSize;
    std::array<Transform, 3> transforms;  // in compressing order; arithmetic coding follows
    const char* arithLabel;
    const char* unarithLabel;
};

Bcell& compressContainer(Bcell& cell, const Pipeline& pipeline, bool verbose);
Bcell& decompressContainer(Bcell& cell, const Pipeline& pipeline, bool verbose);
