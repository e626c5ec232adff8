// The whole run of either program: `program infile outfile`.
#pragma once

#include "cells/bcell.h"

// Loads infile, transforms it verbosely and writes the new outfile. Returns the exit status.
int runCommandLine(int argc, char** argv, const char* program, Bcell& (Bcell::*transform)(bool));
