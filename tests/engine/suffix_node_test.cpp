/*
 * Compares a TransitionList with a std::map through thousands of random insertions, replacements
 * and removals, then checks the reports of an empty list. Nodes come from a pool, and the test
 * itself destroys a child when its transition is removed or replaced.
 */
#include "engine/suffix_node.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "support/capture.h"

namespace {
// Random work on lists of every shape, checked against a map.
TEST(TransitionList, KeepsOneTransitionPerKeyInOrder) {
    constexpr std::int32_t infinity = 100000;
    std::mt19937 random(1);
    NodePool pool(infinity);
    for (const unsigned keyCount : {2, 3, 4, 6, 11, 22, 43, 257}) {
        TransitionList list;
        std::map<Symbol, Transition> expected;
        const auto expectSame = [](const Transition& a, const Transition& b) {
            EXPECT_EQ(std::tie(a.key, a.left, a.right), std::tie(b.key, b.left, b.right));
            // A leaf need not come back as the same child, just as some leaf; inner nodes must
            // match exactly.
            EXPECT_TRUE(isLeaf(b.child) ? isLeaf(a.child) : a.child == b.child);
        };
        const auto removeFirst = [&] {
            const Transition first = list.getFirstChild(pool);
            expectSame(first, expected.begin()->second);
            list.removeFirstTransition(pool);
            pool.destroy(first.child);
            expected.erase(expected.begin());
        };
        for (std::int32_t step = 0; step < 3000; ++step) {
            // Spreads the keys evenly down from the terminator: with 4 keys the step is 257 / 4 =
            // 64, giving 256, 192, 128 and 64.
            const auto key = Symbol(terminator - random() % keyCount * (257 / keyCount));
            ASSERT_EQ(list.doesTransitionExist(pool, key), expected.contains(key));
            if (expected.contains(key)) {
                expectSame(list.findTransition(pool, key), expected[key]);
                pool.destroy(expected[key].child);
            }
            // Leaves end at the infinity that the pool was given, inner nodes at an end of their
            // own.
            expected[key] = step % 2 ? Transition{key, step, step + 5, pool.newNode()}
                                     : Transition{key, step, infinity, pool.newLeaf()};
            list.insertTransition(pool, expected[key]);
            // Removals are much rarer than insertions, so the list can fill up before it is
            // drained.
            if (random() % 16 == 0) removeFirst();
        }
        while (!expected.empty()) removeFirst();
        EXPECT_FALSE(list.hasChildren());
    }
}

TEST(TransitionList, Reports) {
    NodePool pool(0);
    TransitionList list;
    EXPECT_FATAL(list.getFirstChild(pool), "Problem in TransitionList::getFirstChild()");
    EXPECT_FATAL(list.removeFirstTransition(pool),
                 "Tried to remove a transition from an empty TransitionList!");
    EXPECT_FATAL(list.findTransition(pool, 0),
                 "TransitionList::findTransition() could not find the transition.");
}
}  // namespace
