#include "engine/suffix_tree.h"

#include <iostream>
#include <stack>
#include <utility>
#include <vector>

#include "cells/fatal.h"
#include "engine/bwt.h"
#include "engine/clock.h"

namespace {
struct Leaf {
    std::uint32_t row;    // its place among the sorted suffixes
    std::uint32_t depth;  // the length of its suffix, terminator included
};

// Leaves are visited in batches, so that the visits do not wait for memory one by one.
constexpr std::size_t leafBatch = 256;

// A depth-first walk of the subtree below one edge of the root, which destroys each node as it
// leaves it. It pauses wherever it would have to wait for memory.
class SubtreeWalk {
public:
    void start(NodePool& nodes, const Transition& edge, std::uint32_t firstRow,
               std::vector<Leaf>& leaves) {
        row = firstRow;
        descend(nodes, edge, 0, leaves);
    }

    bool finished() const { return path.empty(); }

    void resume(NodePool& nodes, std::vector<Leaf>& leaves) {
        if (std::exchange(awaitsEdges, false))
            return nodes[path.top().node].transitions.prefetchChildren(nodes);
        while (!path.empty()) {
            const Frame top = path.top();
            TransitionList& edges = nodes[top.node].transitions;
            if (!edges.hasChildren()) {
                nodes.destroy(top.node);
                path.pop();
                continue;
            }
            const Transition edge = edges.getFirstChild(nodes);
            edges.removeFirstTransition(nodes);
            if (descend(nodes, edge, top.depth, leaves) || leaves.size() >= 2 * leafBatch) return;
        }
    }

private:
    struct Frame {
        NodeId node;
        std::uint32_t depth;
    };

    // True when the edge led to a branching node.
    bool descend(NodePool& nodes, const Transition& edge, std::uint32_t depth,
                 std::vector<Leaf>& leaves) {
        depth += std::uint32_t(edge.right - edge.left) + 1;
        if (!nodes.hasChildren(edge.child)) {
            leaves.push_back({row++, depth});
            nodes.destroy(edge.child);
            return false;
        }
        path.push({edge.child, depth});
        const TransitionList& edges = nodes[edge.child].transitions;
        awaitsEdges = edges.prefetchEdges(nodes);
        if (!awaitsEdges) edges.prefetchChildren(nodes);
        return true;
    }

    std::stack<Frame> path;
    std::uint32_t row = 0;
    bool awaitsEdges = false;
};

// Visits every leaf once and destroys the tree. How often each byte occurs tells the row at which
// each subtree of the root begins, so several can be walked in turns and their cache misses
// overlap.
template <class Visitor>
void depthFirstSearch(NodePool& nodes, NodeId root, const Mcell<std::uint32_t>& frequencies,
                      const Visitor& visit) {
    constexpr std::size_t maxWalks = 12;

    TransitionList& rootEdges = nodes[root].transitions;
    std::vector<SubtreeWalk> walks(maxWalks);
    std::vector<Leaf> leaves;
    std::uint32_t nextRow = 0;
    bool rootAlive = true;
    while (!walks.empty()) {
        for (auto walk = walks.begin(); walk != walks.end();) {
            if (!walk->finished()) {
                walk++->resume(nodes, leaves);
            } else if (!rootAlive) {
                walk = walks.erase(walk);
            } else if (rootEdges.hasChildren()) {
                const Transition edge = rootEdges.getFirstChild(nodes);
                rootEdges.removeFirstTransition(nodes);
                walk->start(nodes, edge, nextRow, leaves);
                if (edge.key != terminator) nextRow += frequencies[edge.key];
            } else {
                nodes.destroy(root);
                rootAlive = false;
            }
        }
        if (leaves.size() >= leafBatch || walks.empty()) {
            for (const Leaf& leaf : leaves) visit(leaf);
            leaves.clear();
        }
    }
}

// In data with few repeats every suffix ends a few edges below the root, each in memory far from
// the last. The scout goes down those edges for the suffixes just ahead of the construction, one
// load at a time, so that the construction finds them in the cache.
class Scout {
public:
    static constexpr int reach = 4;  // edges

    Scout(const NodePool& nodes, NodeId root, const Bcell& text)
        : nodes(nodes), root(root), text(text) {}

    void runAhead(std::uint32_t i) {
        if (i + span + reach >= text.getSize()) return;
        for (int depth = 0; depth < reach; ++depth) {
            // Edges near the root are nearly always one symbol long.
            const std::uint32_t suffix = i + span - stride * (depth + 1);
            NodeId& node = reached[suffix % span];
            if (depth == 0) node = root;
            if (node > noNode) {
                node = nodes[node].transitions.childAt(nodes, text[suffix + depth]);
                nodes.prefetch(node);
            }
            const std::uint32_t later = suffix + stride / 2;
            if (const NodeId next = reached[later % span]; depth >= 2 && next > noNode)
                nodes[next].transitions.prefetchEdge(nodes, text[later + depth]);
        }
    }

private:
    static constexpr std::uint32_t stride = 4;  // text positions between two steps of a suffix
    static constexpr std::uint32_t span = stride * reach;

    const NodePool& nodes;
    NodeId root;
    const Bcell& text;
    NodeId reached[span] = {};
};

std::int32_t terminatorIndex(const Bcell& input) {
    checkInputSize(input, SuffixTree::maxInputSize);
    return std::int32_t(input.getSize());
}
}  // namespace

SuffixTree::SuffixTree(const Bcell& input)
    : text(input),
      infinity(terminatorIndex(input)),
      nodes(infinity),
      root(nodes.newNode()),
      bottom(nodes.newNode()) {
    for (std::int32_t j = -1; j >= ~terminator; --j)
        nodes[bottom].transitions.insertTransition(nodes, {symbolAt(j), j, j, root});
    nodes[root].suffixLink = bottom;
    build();
    readOut();
}

SuffixTree::~SuffixTree() { NodePool::destroyWithoutStorage(); }

Symbol SuffixTree::symbolOutsideInput(std::int32_t i) const {
    if (i == infinity) return terminator;
    if (i > infinity) reportAccess(i, "Suffix Tree Text", infinity + 1);
    if (i < ~terminator) fatal({"Dereferenced huge negative number in Suffix Tree functions!"});
    return Symbol(~i);
}

inline SuffixTree::Reference SuffixTree::canonize(NodeId s, std::int32_t k, std::int32_t p) {
    while (k <= p) {
        const Transition edge = nodes[s].transitions.findTransition(nodes, symbolAt(k));
        if (edge.right - edge.left > p - k) break;
        k += edge.right - edge.left + 1;
        s = edge.child;
    }
    return {s, k};
}

inline SuffixTree::Split SuffixTree::testAndSplit(NodeId s, std::int32_t k, std::int32_t p,
                                                  Symbol t) {
    TransitionList& edges = nodes[s].transitions;
    if (k > p) return {edges.doesTransitionExist(nodes, t), s};

    const Transition edge = edges.findTransition(nodes, symbolAt(k));
    const std::int32_t m = edge.left + (p - k) + 1;
    const Symbol next = symbolAt(m);
    if (t == next) return {true, s};

    const NodeId r = nodes.newNode();
    edges.insertTransition(nodes, {edge.key, edge.left, m - 1, r});
    nodes[r].transitions.insertTransition(nodes, {next, m, edge.right, edge.child});
    return {false, r};
}

inline SuffixTree::Reference SuffixTree::update(NodeId s, std::int32_t k, std::int32_t i) {
    const Symbol t = symbolAt(i);
    NodeId oldr = root;
    for (;;) {
        const NodeId link = nodes[s].suffixLink;
        nodes.prefetch(link);
        const auto [endPoint, r] = testAndSplit(s, k, i - 1, t);
        if (endPoint) break;
        nodes[r].transitions.insertTransition(nodes, {t, i, infinity, nodes.newLeaf()});
        ++leafCount;
        if (oldr != root) nodes[oldr].suffixLink = r;
        oldr = r;
        const Reference next = canonize(link, k, i - 1);
        s = next.s;
        k = next.k;
    }
    if (oldr != root) nodes[oldr].suffixLink = s;
    return {s, k};
}

void SuffixTree::build() {
    Clock clock("Ukkonen Timer");
    Reference active{root, 0};
    Scout scout(nodes, root, text);
    for (std::int32_t i = 0; i <= infinity; ++i) {
        // The suffixes that are no leaves yet are those that repeat earlier text.
        if (i - leafCount <= Scout::reach) scout.runAhead(i);
        active = update(active.s, active.k, i);
        active = canonize(active.s, active.k, i);
    }
    clock.report();
}

void SuffixTree::readOut() {
    const std::uint32_t n = text.getSize();
    Mcell<unsigned char> column("BWT Transformed Cell", n + 1);
    Bcell rowA, rowB;
    std::uint32_t visited = 0;

    Clock clock("DFS Timer");
    depthFirstSearch(nodes, root, text.getFrequencies(), [&](Leaf leaf) {
        if (leaf.depth == n) rowA = std::uint64_t(leaf.row);
        if (leaf.depth == n + 1) rowB = std::uint64_t(leaf.row);
        column[leaf.row] = leaf.depth <= n ? text[n - leaf.depth] : 0;
        ++visited;
    });
    clock.report();
    std::cout << "v.size(): " << visited << "; b.getSize() + 1: " << n + 1 << std::endl;

    nodes.releaseStorage();
    bwtCell = rowA + rowB + column;
}
