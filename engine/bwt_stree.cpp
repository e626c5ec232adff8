/*
 * Replaces a cell by its Burrows-Wheeler transform, built with a suffix tree, or turns it back.
 */
#include <iostream>

#include "cells/bcell.h"
#include "cells/fatal.h"
#include "engine/bwt.h"
#include "engine/suffix_tree.h"

namespace {
void printLiveNodes() {
    std::cout << "Number of SuffixNodes instantiated: " << SuffixNode::instances << std::endl;
}
}  // namespace

Bcell& Bcell::bwtStree() {
    if (size < 2) fatal({"ERROR: Bcell of length less than 2 passed to bwtStree()."});
    printLiveNodes();
    *this = SuffixTree(*this).getBWT();
    // The temporary tree is gone by this second count.
    printLiveNodes();
    TransitionList::printStatistics();
    return *this;
}

Bcell& Bcell::unbwtStree() {
    const auto rowA = std::uint32_t(getULL(0));
    const auto rowB = std::uint32_t(getULL(8));
    // The header goes only after both rows are read from it.
    truncate(size - streeBwtHeaderSize, streeBwtHeaderSize);
    invertBwt(*this, rowA, rowB);
    return *this;
}
