// The one way the system ends on an error: print the report's lines on
// standard output, flush, exit with status 1.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>

// Joins values into one report line, as an ostream would print them.
template <class... Args>
std::string cat(const Args&... args) {
    std::ostringstream line;
    (line << ... << args);
    return line.str();
}

// Prints each line, then exits with status 1 (or runs the fatal hook).
[[noreturn]] void fatal(std::initializer_list<std::string_view> lines);

// "       Cell: <name>; Size: <size>." — the line that names a cell in reports.
std::string cellLine(const std::string& name, std::uint32_t size);

// The fuzz build replaces the exit with a hook that unwinds the current input.
using FatalHook = void (*)();
void setFatalHook(FatalHook hook);

// "ERROR: Out of memory." for every allocation that cannot be satisfied.
void installOutOfMemoryHandler();
