// SuffixTree: the Burrows-Wheeler transform of a byte cell, read out of the suffix tree that
// Ukkonen's construction builds over the bytes and a terminator.
#pragma once

#include <cstdint>
#include <utility>

#include "cells/bcell.h"
#include "engine/suffix_node.h"

// The stree BWT cell: rowA (the row of the suffix at index 1) and rowB (the row of the whole
// text), 8 bytes each, then the last column with a placeholder 0 at rowB.
inline constexpr std::uint32_t streeBwtHeaderSize = 16;

class SuffixTree {
public:
    // Text indices, and the count of symbols with the terminator, are signed 32-bit values.
    static constexpr std::uint32_t maxInputSize = 0x7FFFFFFE;

    // Does all the work, printing two stopwatch lines and the leaf count; only the bottom node
    // is alive afterwards. The input must outlive the last call of symbolAt.
    explicit SuffixTree(const Bcell& input);
    ~SuffixTree();

    Mcell<unsigned char> getBWT() const& { return bwtCell; }
    Mcell<unsigned char> getBWT() && { return std::move(bwtCell); }

    // The symbol at a text index; -1..-257 stand for the symbols 0..256 themselves.
    Symbol symbolAt(std::int32_t i) const {
        if (std::uint32_t(i) < text.getSize()) [[likely]]
            return text[i];
        return symbolOutsideInput(i);
    }

private:
    // The string that leads to node s and goes on with the text from index k.
    struct Reference {
        NodeId s;
        std::int32_t k;
    };
    struct Split {
        bool endPoint;
        NodeId r;
    };

    Symbol symbolOutsideInput(std::int32_t i) const;
    void build();
    Reference update(NodeId s, std::int32_t k, std::int32_t i);
    Split testAndSplit(NodeId s, std::int32_t k, std::int32_t p, Symbol t);
    Reference canonize(NodeId s, std::int32_t k, std::int32_t p);
    void readOut();

    const Bcell& text;  // the terminator after it is implied
    std::int32_t infinity;
    NodePool nodes;
    NodeId root;
    NodeId bottom;
    std::int32_t leafCount = 0;
    Mcell<unsigned char> bwtCell;
};
