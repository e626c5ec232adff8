// Static Huffman coding. The Huffman cell holds the data length in 8 bytes, the code length of
// each of the 256 byte values, and the code bits.
#pragma once

#include <cstdint>

#include "cells/bcell.h"

// A node of the Huffman tree. The links refer to nodes that something else owns.
struct Bcell::Tree {
    static constexpr std::int32_t noSymbol = -1;

    void makeLeaf(std::uint32_t leafWeight, std::int32_t leafSymbol);
    void makeParent(Tree& a, Tree& b);
    // The first node of this subtree, in pre-order, that has the symbol; null when none has.
    const Tree* findByte(std::int32_t wanted) const;
    // How far that node lies below the root of the whole tree.
    std::uint32_t byteDepth(std::int32_t wanted) const;

    std::uint32_t weight = 0;
    std::int32_t symbol = noSymbol;
    Tree* left = nullptr;
    Tree* right = nullptr;
    Tree* parent = nullptr;
};

// The code length of every byte value, whether it occurs in the data or not.
Bcell HuffmanCodelengths(const Bcell& data);

// The canonical code of every byte value, first bit in front; longer codes are smaller numbers.
Mcell<Gcell<bool>> HuffmanCodes(const Bcell& lengths);
