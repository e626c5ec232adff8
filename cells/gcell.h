// Gcell<DataType>: a singly linked queue; values enter at either end and
// leave at the front; whole queues are spliced without copying.
#pragma once

#include <cstdint>
#include <utility>

#include "cells/fatal.h"
#include "cells/mcell.h"

// The queue owns its nodes. Between calls, head and tail are both null exactly when count is 0,
// and the last node's next is null; each method that relinks nodes must restore this.
template <class DataType>
class Gcell {
public:
    struct Node {
        DataType value;
        Node* next;
    };

    Gcell() = default;
    Gcell(const Gcell& other) { *this += other; }
    Gcell(Gcell&& other) noexcept
        : head(std::exchange(other.head, nullptr)),
          tail(std::exchange(other.tail, nullptr)),
          count(std::exchange(other.count, 0)) {}
    Gcell& operator=(const Gcell& other) {
        if (&other != this) {
            // The old nodes go first, which is why self-assignment is ruled out above: it would
            // delete the very values to be copied.
            clear();
            *this += other;
        }
        return *this;
    }
    Gcell& operator=(Gcell&& other) noexcept {
        if (&other != this) {
            clear();
            head = std::exchange(other.head, nullptr);
            tail = std::exchange(other.tail, nullptr);
            count = std::exchange(other.count, 0);
        }
        return *this;
    }
    virtual ~Gcell() { clear(); }

    Gcell& pushBack(DataType value) {
        Node* node = new Node{value, nullptr};
        // Only head is tested for emptiness, so a new first node becomes both head and tail.
        if (head == nullptr) {
            head = node;
        } else {
            tail->next = node;
        }
        tail = node;
        ++count;
        return *this;
    }

    Gcell& pushFront(DataType value) {
        Node* node = new Node{value, head};
        head = node;
        // No successor means the queue was empty, so the node is also the last.
        if (node->next == nullptr) tail = node;
        ++count;
        return *this;
    }

    DataType popFrontData() {
        if (count == 0) fatal({"ERROR: popFrontData() called on an empty Gcell."});
        Node* front = head;
        // The value is taken out before its node is deleted.
        DataType value = front->value;
        head = front->next;
        // Taking the last value must not leave tail pointing at the deleted node.
        if (head == nullptr) tail = nullptr;
        delete front;
        --count;
        return value;
    }

    // Unlinks the first n nodes and returns them as a queue of their own.
    Gcell popFront(std::uint32_t n) {
        // Checked before any node is unlinked, so the walk below cannot run off the end.
        if (n > count)
            fatal({cat("Gcell<DataType>::popFront() asked to pop ", n, " elements."),
                   cat("Gcell only has ", count, " elements.")});
        Gcell result;
        if (n == 0) return result;
        // Handing over the whole queue needs no walk and leaves this one empty.
        if (n == count) {
            result.head = std::exchange(head, nullptr);
            result.tail = std::exchange(tail, nullptr);
            result.count = std::exchange(count, 0);
            return result;
        }
        Node* last = head;
        // Stops at the n-th node after n - 1 steps: for n = 2 of 5 it takes one step, and 3 nodes
        // stay behind.
        for (std::uint32_t i = 1; i < n; ++i) last = last->next;
        result.head = head;
        result.tail = last;
        result.count = n;
        head = last->next;
        // Without this cut the result would run on into this queue's nodes, and both would delete
        // them.
        last->next = nullptr;
        count -= n;
        return result;
    }

    // Moves every node of other to the back of this queue.
    Gcell& splice(Gcell& other) {
        // Relinks in constant time, however long the queues are. An empty other must be skipped,
        // since its null tail would overwrite this queue's tail.
        if (other.head != nullptr) {
            if (head == nullptr) {
                head = other.head;
            } else {
                tail->next = other.head;
            }
            tail = other.tail;
        }
        count += other.count;
        // The nodes now belong to this queue; other must forget them or its destructor would
        // delete them again. It can be filled anew.
        other.head = other.tail = nullptr;
        other.count = 0;
        return *this;
    }

    Gcell& operator+=(const Gcell& other) {
        // Unlike splice, this copies each value into a new node and leaves other unchanged.
        for (const Node* node = other.head; node != nullptr; node = node->next)
            pushBack(node->value);
        return *this;
    }

    void clear() {
        // A loop rather than recursion, so a long queue cannot exhaust the stack.
        while (head != nullptr) {
            Node* next = head->next;
            delete head;
            head = next;
        }
        tail = nullptr;
        count = 0;
    }

    // Copies the values in queue order, front at index 0, and keeps the queue.
    Mcell<DataType> getMcell() const {
        Mcell<DataType> cell("Converted Gcell", count);
        const Node* node = head;
        for (std::uint32_t i = 0; i < count; ++i, node = node->next) cell[i] = node->value;
        // After count steps the list must be at its end; a node left over means that count and the
        // links disagree.
        if (node != nullptr) fatal({"Problem in Gcell<DataType>::getMcell()"});
        return cell;
    }

    bool operator==(const Gcell& other) const {
        if (count != other.count) return false;
        // The counts are equal here, so both lists end together and the order of the values
        // decides.
        for (const Node *a = head, *b = other.head; a != nullptr && b != nullptr;
             a = a->next, b = b->next)
            if (!(a->value == b->value)) return false;
        return true;
    }

    Node* head = nullptr;
    // Lets pushBack and splice reach the end without walking the list.
    Node* tail = nullptr;
    std::uint32_t count = 0;
};
