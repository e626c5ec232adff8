#include "engine/command_line.h"

#include <csignal>
#include <iostream>

#include "cells/memory.h"

int runCommandLine(int argc, char** argv, const char* program, Bcell& (Bcell::*transform)(bool)) {
    if (argc != 3) {
        std::cout << "USAGE: " << program << " infile outfile" << std::endl;
        return 0;
    }
    installOutOfMemoryHandler();
    // A file size limit must fail the write, not kill the process and leave half a file.
    std::signal(SIGXFSZ, SIG_IGN);

    Bcell cell(argv[1]);
    (cell.*transform)(true);
    cell.writeFile(argv[2]);
    return 0;
}
