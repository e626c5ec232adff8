// The libFuzzer program: `fuzzer --target=NAME [libFuzzer options] [corpus folders]`.
#include <cstdlib>
#include <iostream>

#include "cells/fatal.h"
#include "fuzz/targets.h"

namespace {
// Points into the static table behind fuzzTargets(), so it stays valid for the whole run.
const FuzzTarget* chosen = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Only the first argument is compared, so the target must come before libFuzzer's own options.
    for (const FuzzTarget& target : fuzzTargets())
        if (*argc > 1 && (*argv)[1] == cat("--target=", target.name)) chosen = &target;
    // Going on only with a match lets LLVMFuzzerTestOneInput dereference chosen without a check.
    if (chosen != nullptr) return 0;
    std::cerr << "USAGE: fuzzer --target=NAME [libFuzzer options]\nTargets:\n";
    for (const FuzzTarget& target : fuzzTargets()) std::cerr << "  " << target.name << '\n';
    std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    runFuzzTarget(*chosen, {data, size});
    return 0;
}
