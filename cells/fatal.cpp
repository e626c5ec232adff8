#include "cells/fatal.h"

#include <cstdlib>
#include <iostream>
#include <new>

namespace {
FatalHook fatalHook = nullptr;

[[noreturn]] void outOfMemory() { fatal({"ERROR: Out of memory."}); }
}  // namespace

void fatal(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) std::cout << line << std::endl;
    if (fatalHook) fatalHook();
    std::exit(1);
}

std::string cellLine(const std::string& name, std::uint32_t size) {
    return cat("       Cell: ", name, "; Size: ", size, ".");
}

void setFatalHook(FatalHook hook) { fatalHook = hook; }

void installOutOfMemoryHandler() { std::set_new_handler(outOfMemory); }
