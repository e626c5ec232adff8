// The fuzz targets, shared by the libFuzzer program and the replay test.
#pragma once

#include <span>
#include <string_view>

#include "cells/bcell.h"

struct FuzzTarget {
    std::string_view name;  // also its folder under fuzz/corpus
    void (*run)(Bcell& input);
    bool mayRefuse;  // whether a fatal report is a proper answer
};

std::span<const FuzzTarget> fuzzTargets();

// Runs a target on one input, silently and with cells capped in size. Returns whether the input
// was accepted; aborts on a finding.
bool runFuzzTarget(const FuzzTarget& target, std::span<const unsigned char> input);
