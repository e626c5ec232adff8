// Move-to-front coding: each byte becomes its position in a self-organising stack.
#include <numeric>
#include <utility>

#include "cells/bcell.h"

namespace {
struct PlainRule {
    void promote(Bcell& stack, unsigned char position) {
        if (position == 0) return;
        const unsigned char byte = stack[position];
        stack.shiftdown(position, 0)[0] = byte;
    }
};

// A byte reaches the front only from position 1, and not right after a hit at the front, so one
// stray byte does not break a run.
struct Mtf2Rule {
    void promote(Bcell& stack, unsigned char position) {
        if (position > 1) {
            const unsigned char byte = stack[position];
            stack.shiftdown(position - 1, 1)[1] = byte;
        } else if (position == 1 && previous != 0) {
            std::swap(stack[0], stack[1]);
        }
        previous = position;
    }

    unsigned char previous = 0;
};

Bcell freshStack(const char* name) {
    Bcell stack(name, 256);
    std::iota(stack.begin(), stack.end(), 0);
    return stack;
}

template <class Rule>
Bcell& encode(Bcell& cell, Rule rule) {
    Bcell stack = freshStack("MTF Stack");
    for (unsigned char& byte : cell) {
        byte = byte == stack[0] ? 0 : static_cast<unsigned char>(stack.find(byte));
        rule.promote(stack, byte);
    }
    return cell;
}

template <class Rule>
Bcell& decode(Bcell& cell, Rule rule) {
    Bcell stack = freshStack("Un-MTF Stack");
    for (unsigned char& byte : cell) {
        const unsigned char position = byte;
        byte = stack[position];
        rule.promote(stack, position);
    }
    return cell;
}
}  // namespace

Bcell& Bcell::mtf() { return encode(*this, PlainRule{}); }
Bcell& Bcell::unmtf() { return decode(*this, PlainRule{}); }
Bcell& Bcell::mtf2() { return encode(*this, Mtf2Rule{}); }
Bcell& Bcell::unmtf2() { return decode(*this, Mtf2Rule{}); }
