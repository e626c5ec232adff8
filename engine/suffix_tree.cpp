#include "engine/suffix_tree.h"

#include <iostream>
#include <stack>

#include "cells/fatal.h"
#include "engine/bwt.h"
#include "engine/clock.h"

namespace {
// Calls visitLeaf with the string depth of every leaf, in ascending order of the suffixes, and
// destroys each node as it leaves it.
template <class Visitor>
void depthFirstSearch(NodePool& nodes, NodeId root, const Visitor& visitLeaf) {
    struct Frame {
        NodeId node;
        std::uint32_t depth;
    };
    std::stack<Frame> ancestors;
    Frame top{root, 0};
    for (;;) {
        TransitionList& edges = nodes[top.node].transitions;
        if (!edges.hasChildren()) {
            nodes.destroy(top.node);
            if (ancestors.empty()) return;
            top = ancestors.top();
            ancestors.pop();
            continue;
        }
        const Transition edge = edges.getFirstChild(nodes);
        edges.removeFirstTransition(nodes);
        const std::uint32_t depth = top.depth + std::uint32_t(edge.right - edge.left) + 1;
        if (nodes.hasChildren(edge.child)) {
            nodes[edge.child].transitions.prefetchChildren(nodes);
            ancestors.push(top);
            top = {edge.child, depth};
        } else {
            visitLeaf(depth);
            nodes.destroy(edge.child);
        }
    }
}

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
    for (std::int32_t i = 0; i <= infinity; ++i) {
        active = update(active.s, active.k, i);
        active = canonize(active.s, active.k, i);
    }
    clock.report();
}

void SuffixTree::readOut() {
    const std::uint32_t n = text.getSize();
    Mcell<unsigned char> column("BWT Transformed Cell", n + 1);
    Bcell rowA, rowB;
    std::uint32_t row = 0;

    Clock clock("DFS Timer");
    depthFirstSearch(nodes, root, [&](std::uint32_t depth) {
        if (depth == n) rowA = std::uint64_t(row);
        if (depth == n + 1) rowB = std::uint64_t(row);
        column[row++] = depth <= n ? text[n - depth] : 0;
    });
    clock.report();
    std::cout << "v.size(): " << row << "; b.getSize() + 1: " << n + 1 << std::endl;

    nodes.releaseStorage();
    bwtCell = rowA + rowB + column;
}
