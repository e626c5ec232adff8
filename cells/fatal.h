// The one way the system ends on an error: print the report's lines on
// standard output, flush, exit with status 1.
#pragma once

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

// What every decoder says of data that no encoder can have written.
[[noreturn]] void reportDamage();

// The fuzz build replaces the exit with a hook that unwinds the current input.
using FatalHook = void (*)();
void setFatalHook(FatalHook hook);
