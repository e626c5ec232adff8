/*
 * Keeps the child edges of tree nodes that have outgrown the three places inside the list. Such
 * edges live in a pool block, sorted by descending key and searched by rank, or in a table indexed
 * by key. An insertion into a full list moves its edges to the next larger shape and leaves the
 * old block in the pool for other lists to reuse.
 */
#include "engine/suffix_node.h"

#include <algorithm>
#include <iostream>

#include "cells/fatal.h"

namespace {
// Where a key stands, or would stand, among descending keys. Counting has no branch to miss.
int rankOf(Symbol key, const Symbol* keys, int count) {
    // Among the keys 90, 70 and 40, key 70 ranks 1, key 50 ranks 2 and key 30 ranks 3, which
    // equals the count and is past the last key.
    int rank = 0;
    for (int i = 0; i < count; ++i) rank += keys[i] > key;
    return rank;
}
}  // namespace

NodePool::NodePool(std::int32_t infinity)
    : infinity(infinity),
      nodes(std::uint64_t(infinity) + 3),
      blocks(std::uint64_t(infinity) + 128) {
    nodes.allocate(1);  // index 0 is noNode
}

// Blocks are reused only within one shape, and come back with their old contents.
std::uint32_t NodePool::takeBlock(TransitionList::Shape shape) {
    std::vector<std::uint32_t>& spare = outgrownBlocks[shape];
    if (spare.empty()) return blocks.allocate(TransitionList::units[shape]);
    const std::uint32_t block = spare.back();
    spare.pop_back();
    return block;
}

NodeId TransitionList::spilledChildAt(const NodePool& pool, Symbol key) const {
    const Edges edges = spilled(pool);
    // The range test keeps a key such as noKey from indexing outside the table.
    if (shape == table) return key >= 0 && key <= terminator ? edges.slots[key] : noNode;
    const int at = rankOf(key, edges.keys, count);
    return at < count && edges.keys[at] == key ? edges.slots[at] : noNode;
}

void TransitionList::storeSpilled(NodePool& pool, Symbol key, NodeId slot) {
    const Edges edges = spilled(pool);
    if (shape == table) {
        // Only a slot that was empty adds to the count; replacing an edge leaves it alone.
        count += edges.slots[key] == noNode;
        edges.slots[key] = slot;
        spill.smallestKey = std::min(spill.smallestKey, key);
        return;
    }
    const int at = rankOf(key, edges.keys, count);
    if (at == count || edges.keys[at] != key) {
        if (count == capacity[shape]) {
            grow(pool);
            // The edges now lie in another block, so the search starts over there; the larger
            // shape has room, so this recurses once.
            return storeSpilled(pool, key, slot);
        }
        std::copy_backward(edges.keys + at, edges.keys + count, edges.keys + count + 1);
        std::copy_backward(edges.slots + at, edges.slots + count, edges.slots + count + 1);
        edges.keys[at] = key;
        ++count;
    }
    edges.slots[at] = slot;
}

void TransitionList::grow(NodePool& pool) {
    // The embedded slots share their place with the block index.
    NodeId embeddedSlots[capacity[embedded]];
    Edges from{keys, embeddedSlots};
    if (shape == embedded) {
        std::copy_n(slots, capacity[embedded], embeddedSlots);
    } else {
        from = spilled(pool);
        // The new block is of another shape, so it cannot be this one, which is still read below.
        pool.outgrownBlocks[shape].push_back(spill.block);
    }

    shape = Shape(shape + 1);
    // Keys descend, so the last one is the smallest, which a table needs as its starting
    // smallestKey.
    spill = {pool.takeBlock(shape), from.keys[count - 1]};
    const Edges to = spilled(pool);
    if (shape == table) {
        std::fill_n(to.slots, capacity[table], noNode);
        for (int i = 0; i < count; ++i) to.slots[from.keys[i]] = from.slots[i];
    } else {
        std::fill_n(to.keys, capacity[shape], noKey);
        std::copy_n(from.keys, int(count), to.keys);
        std::copy_n(from.slots, int(count), to.slots);
    }
}

void TransitionList::reportNoFirstChild() { fatal({"Problem in TransitionList::getFirstChild()"}); }

void TransitionList::reportNothingToRemove() {
    fatal({"Tried to remove a transition from an empty TransitionList!"});
}

void TransitionList::reportNotFound() {
    fatal({"TransitionList::findTransition() could not find the transition."});
}

void TransitionList::printStatistics() {
    const auto print = [](const char* label, std::uint32_t calls) {
        std::cout << label << calls << std::endl;
    };
    print("TransitionList constructor calls:             ", calls.constructor);
    print("TransitionList insertTransition() calls:      ", calls.insertTransition);
    print("TransitionList hasChildren() calls:           ", calls.hasChildren);
    print("TransitionList doesTransitionExist() calls:   ", calls.doesTransitionExist);
    print("TransitionList getFirstChild() calls:         ", calls.getFirstChild);
    print("TransitionList removeFirstTransition() calls: ", calls.removeFirstTransition);
    print("TransitionList findTransition() calls:        ", calls.findTransition);
    print("TransitionList destructor calls:              ", calls.destructor);
}
