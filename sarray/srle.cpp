// Switching run-length codes: literal groups (a count and that many bytes) alternate with run
// groups (a count), except that a group of the greatest count is followed by one of its own kind.
#include "cells/bcell.h"
#include "cells/build_cell.h"

namespace {
constexpr const char* resultName = "Converted Gcell";
constexpr std::uint32_t maxLiterals = 255;
constexpr unsigned char wideFlag = 0x80;

struct Code {
    bool zeroRuns;    // a run is zeros, not copies of the last literal
    bool wideCounts;  // run counts from 128 on take two bytes, the first flagged

    std::uint32_t maxCount(bool literal) const {
        return literal ? maxLiterals : wideCounts ? 32767 : 255;
    }
};
constexpr Code srleCode{.zeroRuns = false, .wideCounts = false};
constexpr Code srle0Code{.zeroRuns = true, .wideCounts = false};
constexpr Code srle0aCode{.zeroRuns = true, .wideCounts = true};

// Whether the group that began at `start` goes on with the byte at `at`.
bool groupTakes(const Bcell& in, Code code, bool literal, std::uint32_t start, std::uint32_t at) {
    if (at == in.getSize() || at - start == code.maxCount(literal)) return false;
    if (!literal) return in[at] == (code.zeroRuns ? 0 : in[at - 1]);
    if (code.zeroRuns) return in[at] != 0 || at + 1 == in.getSize() || in[at + 1] != 0;
    return at == start || in[at] != in[at - 1];
}

Bcell encode(const Bcell& in, Code code) {
    return buildCell(resultName, [&](auto& out) {
        bool literal = true;
        for (std::uint32_t at = 0; at < in.getSize();) {
            const std::uint32_t start = at;
            while (groupTakes(in, code, literal, start, at)) ++at;
            const std::uint32_t count = at - start;
            if (!literal && code.wideCounts && count >= wideFlag)
                out.put(static_cast<unsigned char>(wideFlag | count >> 8));
            out.put(static_cast<unsigned char>(count));
            if (literal)
                for (std::uint32_t i = start; i < at; ++i) out.put(in[i]);
            if (count != code.maxCount(literal)) literal = !literal;
        }
    });
}

Bcell decode(const Bcell& in, Code code) {
    return buildCell(resultName, [&](auto& out) {
        bool literal = true;
        unsigned char last = 0;
        for (std::uint32_t at = 0; at < in.getSize();) {
            std::uint32_t count = in[at++];
            if (literal) {
                for (std::uint32_t i = 0; i < count; ++i) out.put(last = in[at++]);
            } else {
                if (code.wideCounts && count >= wideFlag)
                    count = (count - wideFlag) << 8 | in[at++];
                out.putRun(code.zeroRuns ? 0 : last, count);
            }
            if (count != code.maxCount(literal)) literal = !literal;
        }
    });
}
}  // namespace

Bcell& Bcell::srle() { return *this = encode(*this, srleCode); }
Bcell& Bcell::unsrle() { return *this = decode(*this, srleCode); }
Bcell& Bcell::srle0() { return *this = encode(*this, srle0Code); }
Bcell& Bcell::unsrle0() { return *this = decode(*this, srle0Code); }
Bcell& Bcell::srle0a() { return *this = encode(*this, srle0aCode); }
Bcell& Bcell::unsrle0a() { return *this = decode(*this, srle0aCode); }
