/*
 * Prints an error report, then runs the hook if one is set; should the hook return, the process
 * still exits with status 1.
 */
#include "cells/fatal.h"

#include <cstdlib>
#include <iostream>

namespace {
FatalHook fatalHook = nullptr;
}  // namespace

void fatal(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) std::cout << line << std::endl;
    if (fatalHook) fatalHook();
    std::exit(1);
}

void reportDamage() { fatal({"ERROR: Compressed data is damaged."}); }

void setFatalHook(FatalHook hook) { fatalHook = hook; }
