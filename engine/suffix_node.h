// The nodes and edges of the suffix tree.
//
// Building the tree is bound by cache misses, so it is packed tightly: a branching node takes
// half a cache line, with room for three edges and for the label of the edge that leads to it,
// and a leaf takes no storage besides its parent's slot.
#pragma once

#include <array>
#include <cstdint>
#include <new>
#include <vector>

#include "engine/arena.h"

// A byte value, or the terminator, which sorts after every byte.
using Symbol = std::int16_t;
inline constexpr Symbol terminator = 256;

// Names a branching node of a NodePool by its positive index. Any negative value is a leaf.
using NodeId = std::int32_t;
inline constexpr NodeId noNode = 0;
constexpr bool isLeaf(NodeId node) { return node < 0; }

// An edge, labelled with the text indices left..right. The label stays with the child, and an
// edge to a leaf always runs to the pool's infinity.
struct Transition {
    Symbol key;  // the first symbol of the label, 0 to terminator
    std::int32_t left;
    std::int32_t right;
    NodeId child;
};

class NodePool;

// The child edges of one node, ordered by key. Every operation takes the pool that holds the
// children and the edges that do not fit in the list itself.
class TransitionList {
public:
    // Calls of each operation on all lists of the process; the compressor prints them.
    struct Counters {
        std::uint32_t constructor, insertTransition, hasChildren, doesTransitionExist,
            getFirstChild, removeFirstTransition, findTransition, destructor;
    };
    static inline Counters calls{};
    static void printStatistics();

    TransitionList() { ++calls.constructor; }
    TransitionList(const TransitionList&) = delete;
    TransitionList& operator=(const TransitionList&) = delete;
    ~TransitionList() { ++calls.destructor; }

    // Replaces the transition of the same key, if there is one.
    void insertTransition(NodePool& pool, const Transition& transition);
    Transition getFirstChild(const NodePool& pool) const;
    void removeFirstTransition(NodePool& pool);
    Transition findTransition(const NodePool& pool, Symbol key) const;
    bool doesTransitionExist(const NodePool& pool, Symbol key) const;
    bool hasChildren() const {
        ++calls.hasChildren;
        return count != 0;
    }

    // Cache hints; they change nothing and are not counted. prefetchEdges is false when the
    // edges lie in the list itself.
    bool prefetchEdges(const NodePool& pool) const;
    void prefetchEdge(const NodePool& pool, Symbol key) const;
    void prefetchChildren(const NodePool& pool) const;
    // An uncounted look at the child under a key, noNode when there is none.
    NodeId childAt(const NodePool& pool, Symbol key) const;

private:
    friend class NodePool;

    // A list moves to the next shape when it is full. Embedded and the blocks keep their keys
    // in descending order, so the first transition leaves without a shift. A table is indexed
    // by key.
    enum Shape : std::uint16_t { embedded, block1, block2, block4, block8, table, shapeCount };
    static constexpr int capacity[shapeCount] = {3, 5, 10, 21, 42, terminator + 1};
    static constexpr std::uint32_t units[shapeCount] = {0, 1, 2, 4, 8, 33};
    static constexpr Symbol noKey = -1;

    struct Edges {
        Symbol* keys;  // null in a table
        NodeId* slots;
    };
    Edges spilled(const NodePool& pool) const;
    NodeId spilledChildAt(const NodePool& pool, Symbol key) const;
    void store(NodePool& pool, Symbol key, NodeId slot);
    void storeSpilled(NodePool& pool, Symbol key, NodeId slot);
    void grow(NodePool& pool);

    [[noreturn]] static void reportNoFirstChild();
    [[noreturn]] static void reportNothingToRemove();
    [[noreturn]] static void reportNotFound();

    std::uint16_t count : 12 = 0;
    Shape shape : 4 = embedded;
    Symbol keys[3] = {noKey, noKey, noKey};
    union {
        NodeId slots[3] = {};  // the slot of a leaf is the complement of its label's left end
        struct {
            std::uint32_t block;
            Symbol smallestKey;  // of a table
        } spill;
    };
};

class SuffixNode {
public:
    // Nodes alive in the process, leaves included.
    static inline std::uint32_t instances = 0;

    SuffixNode() { ++instances; }
    ~SuffixNode() { --instances; }

    TransitionList transitions;
    NodeId suffixLink = noNode;

private:
    friend class NodePool;

    // The label of the edge that leads here.
    std::int32_t left = 0;
    std::int32_t right = 0;
};
static_assert(sizeof(SuffixNode) == Arena::unitSize);

// Owns the storage of one tree. Leaves have no object, so the pool counts for them what their
// nodes and lists would.
class NodePool {
public:
    // infinity: the last index of the text.
    explicit NodePool(std::int32_t infinity);

    NodeId newNode() {
        const std::uint32_t index = nodes.allocate(1);
        new (nodes.at(index)) SuffixNode;
        return NodeId(index);
    }
    NodeId newLeaf() {
        ++SuffixNode::instances;
        ++TransitionList::calls.constructor;
        return -1;
    }
    void destroy(NodeId node) {
        if (isLeaf(node)) {
            destroyWithoutStorage();
        } else {
            (*this)[node].~SuffixNode();
        }
    }
    // Ends a leaf, or a node that has outlived releaseStorage.
    static void destroyWithoutStorage() {
        --SuffixNode::instances;
        ++TransitionList::calls.destructor;
    }
    void releaseStorage() { *this = NodePool(0); }

    bool hasChildren(NodeId node) const {
        if (!isLeaf(node)) return (*this)[node].transitions.hasChildren();
        ++TransitionList::calls.hasChildren;
        return false;
    }

    SuffixNode& operator[](NodeId node) const { return *static_cast<SuffixNode*>(nodes.at(node)); }
    void prefetch(NodeId node) const { nodes.prefetch(isLeaf(node) ? noNode : node); }

private:
    friend class TransitionList;

    Transition unpack(Symbol key, NodeId slot) const {
        if (isLeaf(slot)) return {key, ~slot, infinity, slot};
        const SuffixNode& child = (*this)[slot];
        return {key, child.left, child.right, slot};
    }
    NodeId pack(const Transition& transition) {
        if (isLeaf(transition.child)) return ~transition.left;
        SuffixNode& child = (*this)[transition.child];
        child.left = transition.left;
        child.right = transition.right;
        return transition.child;
    }

    std::uint32_t takeBlock(TransitionList::Shape shape);

    std::int32_t infinity;
    Arena nodes;
    Arena blocks;
    std::array<std::vector<std::uint32_t>, TransitionList::shapeCount> outgrownBlocks;
};

inline TransitionList::Edges TransitionList::spilled(const NodePool& pool) const {
    void* block = pool.blocks.at(spill.block);
    if (shape == table) return {nullptr, static_cast<NodeId*>(block)};
    // The keys come first, rounded up to whole slots.
    return {static_cast<Symbol*>(block), static_cast<NodeId*>(block) + (capacity[shape] + 1) / 2};
}

inline NodeId TransitionList::childAt(const NodePool& pool, Symbol key) const {
    if (shape != embedded) return spilledChildAt(pool, key);
    NodeId slot = noNode;
    for (int i = 0; i < capacity[embedded]; ++i) slot |= slots[i] & -NodeId(keys[i] == key);
    return slot;
}

inline void TransitionList::store(NodePool& pool, Symbol key, NodeId slot) {
    if (shape == embedded) {
        const int at = (keys[0] > key) + (keys[1] > key) + (keys[2] > key);
        if (at < capacity[embedded] && keys[at] == key) {
            slots[at] = slot;
            return;
        }
        if (count < capacity[embedded]) {
            for (int i = capacity[embedded] - 1; i > 0; --i) {
                keys[i] = keys[i - (i > at)];
                slots[i] = slots[i - (i > at)];
            }
            keys[at] = key;
            slots[at] = slot;
            ++count;
            return;
        }
        grow(pool);
    }
    storeSpilled(pool, key, slot);
}

inline void TransitionList::insertTransition(NodePool& pool, const Transition& transition) {
    ++calls.insertTransition;
    ++calls.hasChildren;  // an insertion counts as a test for emptiness too
    store(pool, transition.key, pool.pack(transition));
}

inline Transition TransitionList::getFirstChild(const NodePool& pool) const {
    ++calls.getFirstChild;
    if (!hasChildren()) reportNoFirstChild();
    if (shape == embedded) return pool.unpack(keys[count - 1], slots[count - 1]);
    const Edges edges = spilled(pool);
    if (shape == table) return pool.unpack(spill.smallestKey, edges.slots[spill.smallestKey]);
    return pool.unpack(edges.keys[count - 1], edges.slots[count - 1]);
}

inline void TransitionList::removeFirstTransition(NodePool& pool) {
    ++calls.removeFirstTransition;
    if (!hasChildren()) reportNothingToRemove();
    --count;
    if (shape == embedded) {
        keys[count] = noKey;
    } else if (const Edges edges = spilled(pool); shape != table) {
        edges.keys[count] = noKey;
    } else {
        edges.slots[spill.smallestKey] = noNode;
        while (spill.smallestKey < terminator && edges.slots[spill.smallestKey] == noNode)
            ++spill.smallestKey;
    }
}

inline Transition TransitionList::findTransition(const NodePool& pool, Symbol key) const {
    ++calls.findTransition;
    const NodeId slot = childAt(pool, key);
    if (slot == noNode) reportNotFound();
    return pool.unpack(key, slot);
}

inline bool TransitionList::doesTransitionExist(const NodePool& pool, Symbol key) const {
    ++calls.doesTransitionExist;
    return childAt(pool, key) != noNode;
}

inline void TransitionList::prefetchChildren(const NodePool& pool) const {
    if (shape == embedded) {
        for (NodeId slot : slots) pool.prefetch(slot);
    } else {
        const NodeId* children = spilled(pool).slots;
        for (int i = shape == table ? capacity[table] : count; i-- > 0;) pool.prefetch(children[i]);
    }
}

inline bool TransitionList::prefetchEdges(const NodePool& pool) const {
    if (shape == embedded) return false;
    pool.blocks.prefetch(spill.block);
    pool.blocks.prefetch(spill.block + units[shape] - 1);
    return true;
}

inline void TransitionList::prefetchEdge(const NodePool& pool, Symbol key) const {
    if (shape == table) {
        pool.blocks.prefetch(spill.block + key * sizeof(NodeId) / Arena::unitSize);
    } else {
        prefetchEdges(pool);
    }
}
