// Clock: a named stopwatch over processor time.
#pragma once

#include <iostream>
#include <string>
#include <utility>

#include "cells/utils.h"

class Clock {
public:
    explicit Clock(std::string name) : name(std::move(name)), start(processorSeconds()) {}

    // Prints the seconds since the start, and starts again.
    void report() {
        const long double now = processorSeconds();
        std::cout << "Clock \"" << name << "\"; Seconds elapsed: " << now - start << std::endl;
        start = now;
    }

private:
    std::string name;
    long double start;
};
