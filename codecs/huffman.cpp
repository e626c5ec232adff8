/*
 * Compresses and restores cells with Huffman codes over the 256 byte values. huff counts the
 * bytes, builds a tree, keeps just the depth of each leaf and derives the codes from those depths.
 * puff reads the same depths from the cell, derives the same codes through HuffmanCodes and walks
 * the bits through a CodeTrie. Any change to HuffmanCodes therefore changes what existing cells
 * decode to.
 */
#include "codecs/huffman.h"

#include <array>
#include <vector>

#include "cells/bit_writer.h"
#include "cells/fatal.h"

namespace {
constexpr std::uint32_t byteValues = 256;
// 256 leaves take 255 merges to join, which makes 511 nodes.
constexpr std::uint32_t nodeCount = 2 * byteValues - 1;
constexpr std::uint32_t lengthsOffset = 8;
constexpr std::uint32_t codeBitsOffset = lengthsOffset + byteValues;

// A code is an 8-bit value, cut or padded with leading zeros to its length.
constexpr std::uint32_t codeValueBits = 8;

// Takes the lightest node that waits to be merged, the lowest index among equals.
Bcell::Tree& takeLightest(Mcell<Bcell::Tree>& nodes, Mcell<bool>& waiting) {
    // At least one node must be waiting. The strict comparison below keeps the lower index on a
    // tie, which makes the tree reproducible.
    std::uint32_t pick = waiting.find(true);
    for (std::uint32_t i = pick + 1; i < nodeCount; ++i)
        if (waiting[i] && nodes[i].weight < nodes[pick].weight) pick = i;
    // Cleared at once, so that a second call picks a different node.
    waiting[pick] = false;
    return nodes[pick];
}

// The codes as a binary trie. Lengths read from a cell need not give a prefix code: then the
// shortest code wins, and among equal codes the lowest byte value.
struct CodeTrie {
    // Bits that begin no code lead to `dead` and stay there.
    static constexpr std::uint32_t dead = 0, root = 1;

    struct Node {
        std::array<std::uint32_t, 2> next{dead, dead};
        int symbol = Bcell::Tree::noSymbol;
    };

    // Starts with the nodes dead and root. The default links of dead point to index 0, which is
    // dead itself, so a walk that gets there stays.
    explicit CodeTrie(const Mcell<Gcell<bool>>& codes) : nodes(2) {
        // Goes downwards so that the lowest byte value is written last and wins among equal codes.
        for (int symbol = byteValues - 1; symbol >= 0; --symbol) {
            std::uint32_t at = root;
            for (const auto* bit = codes[symbol].head; bit != nullptr; bit = bit->next) {
                if (nodes[at].next[bit->value] == dead) {
                    // The size before the append is the index of the new node. Links are indices
                    // because emplace_back may move the nodes.
                    nodes[at].next[bit->value] = std::uint32_t(nodes.size());
                    nodes.emplace_back();
                }
                at = nodes[at].next[bit->value];
            }
            // An empty code marks the root itself, which has no effect on puff: it looks at a
            // symbol only after taking a step, and no link leads back to the root.
            nodes[at].symbol = symbol;
        }
    }

    std::vector<Node> nodes;
};
}  // namespace

void Bcell::Tree::makeLeaf(std::uint32_t leafWeight, std::int32_t leafSymbol) {
    *this = {.weight = leafWeight, .symbol = leafSymbol};
}

void Bcell::Tree::makeParent(Tree& a, Tree& b) {
    *this = {.weight = a.weight + b.weight, .left = &a, .right = &b};
    // Stores the addresses of nodes, so they must stay in place for as long as the tree is used.
    a.parent = b.parent = this;
}

const Bcell::Tree* Bcell::Tree::findByte(std::int32_t wanted) const {
    if (symbol == wanted) return this;
    for (const Tree* child : {left, right})
        if (const Tree* found = child != nullptr ? child->findByte(wanted) : nullptr) return found;
    return nullptr;
}

std::uint32_t Bcell::Tree::byteDepth(std::int32_t wanted) const {
    const Tree* node = findByte(wanted);
    if (node == nullptr) fatal({"Could not find a byte in the tree!"});
    std::uint32_t depth = 0;
    // Climbs past the node the search began at, up to the node without a parent.
    for (; node->parent != nullptr; node = node->parent) ++depth;
    return depth;
}

void Bcell::treefill(const Tree* node, unsigned char depth) {
    if (size != byteValues) fatal({"ERROR: treefill() reports length not 256."});
    // As an unsigned number noSymbol is huge, so inner nodes fail this test. The depth fits a
    // byte: with 256 leaves none lies deeper than 255.
    if (std::uint32_t(node->symbol) < byteValues) {
        (*this)[node->symbol] = depth;
    } else if (node->symbol == Tree::noSymbol && node->left != nullptr && node->right != nullptr) {
        treefill(node->left, depth + 1);
        treefill(node->right, depth + 1);
    } else {
        fatal({"ERROR: Problem in Bcell::treefill()"});
    }
}

Bcell HuffmanCodelengths(const Bcell& data) {
    const Mcell<std::uint32_t> frequencies = data.getFrequencies();
    Mcell<Bcell::Tree> nodes("Tree Array", nodeCount);
    Mcell<bool> waiting("bool Array", nodeCount);
    waiting.fill(false);
    for (std::uint32_t i = 0; i < nodeCount; ++i) {
        if (i < byteValues) {
            nodes[i].makeLeaf(frequencies[i], std::int32_t(i));
        } else {
            // Taken in a statement of its own so that the lightest node becomes the left child and
            // the next one the right; as two arguments of one call their order would be open. Each
            // merge takes two nodes and adds one, so the last node is the root.
            Bcell::Tree& first = takeLightest(nodes, waiting);
            nodes[i].makeParent(first, takeLightest(nodes, waiting));
        }
        waiting[i] = true;
    }
    Bcell lengths("Huffman Codelengths", byteValues);
    lengths.treefill(&nodes[nodeCount - 1], 0);
    return lengths;
}

Mcell<Gcell<bool>> HuffmanCodes(const Bcell& lengths) {
    if (lengths.getSize() != byteValues) fatal({"ERROR: HuffmanCodes() reports length not 256."});

    // The arithmetic wraps at 8 bits on purpose: it fixes what any set of lengths decodes to.
    const Mcell<std::uint32_t> counts = lengths.getFrequencies();
    Bcell nextCode("Huffman code start positions", byteValues);
    // Works from the longest length to the shortest; the codes used up at one length, halved, give
    // the first free code one bit shorter. With the lengths 1, 2, 2 the two-bit codes start at 0
    // and the one-bit code at (0 + 2) >> 1 = 1, giving 00, 01 and 1.
    for (std::uint32_t length = byteValues - 1; length > 0; --length)
        nextCode[length - 1] = static_cast<unsigned char>(nextCode[length] + counts[length]) >> 1;

    Mcell<Gcell<bool>> codes("Huffman Codes Mcell<Gcell<bool> >", byteValues);
    for (std::uint32_t symbol = 0; symbol < byteValues; ++symbol) {
        unsigned code = nextCode[lengths[symbol]]++;
        // Bits come off the low end and go in at the front, so the highest one ends up first.
        // Beyond eight bits code has run out and zeros are put in front.
        for (std::uint32_t i = 0; i < lengths[symbol]; ++i, code >>= 1)
            codes[symbol].pushFront(code & 1);
    }
    return codes;
}

Bcell& Bcell::huff() {
    const Bcell lengths = HuffmanCodelengths(*this);
    const Mcell<Gcell<bool>> codes = HuffmanCodes(lengths);
    Bcell values("Huffman codes", byteValues);
    // Packs each code into a byte. For codes longer than eight bits the shift pushes out just the
    // leading zeros.
    for (std::uint32_t symbol = 0; symbol < byteValues; ++symbol)
        for (const auto* bit = codes[symbol].head; bit != nullptr; bit = bit->next)
            values[symbol] = static_cast<unsigned char>(values[symbol] << 1 | bit->value);

    BitWriter bits;
    for (const unsigned char byte : *this) {
        const std::uint32_t valueBits = std::min<std::uint32_t>(lengths[byte], codeValueBits);
        // A code of length 11 is written as three zeros and then its eight value bits.
        bits.putRun(false, lengths[byte] - valueBits);
        bits.put(values[byte], valueBits);
    }
    return *this = Bcell(std::uint64_t(size)) + lengths + bits.getBytes("Converted Gcell");
}

Bcell& Bcell::puff() {
    Bcell lengths("puff() Codelengths", byteValues);
    lengths.transcopy(byteValues, lengthsOffset, *this, 0);
    const CodeTrie trie(HuffmanCodes(lengths));
    // Not cleared, so that a false length touches no memory beyond what the codes fill.
    Mcell<unsigned char> decoded("Decompressed Huffman cell", std::uint32_t(getULL(0)));

    std::uint32_t written = 0;
    std::uint32_t at = CodeTrie::root;
    for (std::uint32_t i = codeBitsOffset; i < size; ++i) {
        for (int shift = 7; shift >= 0; --shift) {
            // Bits are taken from the top of each byte down.
            at = trie.nodes[at].next[(*this)[i] >> shift & 1];
            if (trie.nodes[at].symbol == Tree::noSymbol) continue;
            decoded[written++] = static_cast<unsigned char>(trie.nodes[at].symbol);
            at = CodeTrie::root;
        }
    }
    // A stream that gets stuck in dead or ends early comes up short here. Up to seven zero bits of
    // fill in the last byte complete no code made by huff: the all-zero code is a longest one, and
    // 256 leaves need a depth of at least 8.
    if (written != decoded.getSize()) reportDamage();
    return *this = std::move(decoded);
}
