#include "engine/bwt.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>
#include <vector>

#include "cells/fatal.h"

namespace {
constexpr std::uint32_t symbolCount = 257;  // the bytes and the terminator

// The sorted rows of a transform: where a step back in the text leads from each row, and the
// symbol that each row starts with.
class Rows {
public:
    Rows(const Bcell& column, std::optional<std::uint32_t> terminatorRow)
        : links("Links", column.getSize()),
          guessShift(std::bit_width(column.getSize() / guessCount)) {
        const std::uint32_t size = column.getSize();
        const std::uint32_t special = terminatorRow.value_or(size);
        const auto symbolAt = [&](std::uint32_t row) { return row == special ? 256 : column[row]; };

        // Counting the column in stretches side by side keeps its long runs of one symbol from
        // queueing up on a single counter.
        constexpr std::uint32_t stretches = 4;
        const std::uint32_t stretch = size / stretches;
        const auto forEachRow = [&](const auto& visit) {
            for (std::uint32_t i = 0; i < stretch; ++i)
                for (std::uint32_t s = 0; s < stretches; ++s) visit(s, s * stretch + i);
            for (std::uint32_t row = stretches * stretch; row < size; ++row)
                visit(stretches - 1, row);
        };

        std::uint32_t mapping[stretches][symbolCount] = {};
        forEachRow([&](std::uint32_t s, std::uint32_t row) { ++mapping[s][symbolAt(row)]; });
        std::uint32_t nextRow = 0;
        for (std::uint32_t symbol = 0; symbol < symbolCount; ++symbol) {
            for (auto& counts : mapping) nextRow += std::exchange(counts[symbol], nextRow);
            ends[symbol] = nextRow;
        }
        forEachRow(
            [&](std::uint32_t s, std::uint32_t row) { links[row] = mapping[s][symbolAt(row)]++; });

        for (std::uint64_t row = 0, symbol = 0; row < size; row += 1 << guessShift) {
            while (ends[symbol] <= row) ++symbol;
            guesses[row >> guessShift] = std::uint16_t(symbol);
        }
    }

    std::uint32_t firstSymbol(std::uint32_t row) const {
        std::uint32_t symbol = guesses[row >> guessShift];
        while (ends[symbol] <= row) ++symbol;
        return symbol;
    }

    // The column's symbol, still known after the text has overwritten the column.
    std::uint32_t lastSymbol(std::uint32_t row) const { return firstSymbol(links[row]); }

    Mcell<std::uint32_t> links;  // always a permutation

private:
    static constexpr std::uint32_t guessCount = 4096;

    std::array<std::uint32_t, symbolCount> ends;  // one past the last row of each symbol
    int guessShift;
    std::array<std::uint16_t, guessCount> guesses;  // firstSymbol of evenly spaced rows
};

// Following the links is one long chain of cache misses. So the chain is cut at every 512th row
// and many segments are followed at once, which lets their misses overlap: a first pass to
// measure and order the segments, a second to write each in its place.
class Walk {
public:
    Walk(const Rows& rows, std::uint32_t start)
        : rows(rows),
          start(start),
          segments((rows.links.getSize() - 1 - start % spacing) / spacing + 1) {}

    // Writes the symbols met on the way from the start, last to first, into the end of the text
    // until the start comes round again. Returns how many there were.
    std::uint32_t writeCycle(Bcell& text) {
        std::vector<Lane> jobs;
        for (std::uint32_t i = 0; i < segments.size(); ++i) jobs.push_back({firstRow(i), 0, i});
        follow(
            jobs, [](Lane& lane) { ++lane.position; },
            [&](const Lane& lane) {
                segments[lane.segment] = {lane.position, lane.row / spacing};
            });

        jobs.clear();
        std::uint32_t position = text.getSize();
        std::uint32_t i = start / spacing;
        do {
            jobs.push_back({firstRow(i), position, i});
            position -= segments[i].length;
            i = segments[i].next;
        } while (i != start / spacing);
        follow(
            jobs,
            [&](Lane& lane) {
                text[--lane.position] = static_cast<unsigned char>(rows.firstSymbol(lane.row));
            },
            [](const Lane&) {});
        return text.getSize() - position;
    }

private:
    static constexpr std::uint32_t spacing = 512;
    static constexpr std::size_t maxLanes = 32;

    struct Segment {
        std::uint32_t length, next;
    };
    struct Lane {
        std::uint32_t row, position, segment;
    };

    std::uint32_t firstRow(std::uint32_t segment) const {
        return segment * spacing + start % spacing;
    }

    // Steps every job to the end of its segment, calling step on each row reached.
    template <class Step, class Finish>
    void follow(const std::vector<Lane>& jobs, const Step& step, const Finish& finish) const {
        const std::uint32_t cut = start % spacing;
        Lane lanes[maxLanes];
        std::size_t active = std::min(maxLanes, jobs.size());
        std::size_t nextJob = active;
        std::copy_n(jobs.begin(), active, lanes);
        while (active != 0) {
            for (std::size_t i = 0; i < active; ++i) {
                Lane& lane = lanes[i];
                lane.row = rows.links[lane.row];
                __builtin_prefetch(rows.links.begin() + lane.row);
                step(lane);
                if (lane.row % spacing != cut) continue;
                finish(lane);
                lane = nextJob < jobs.size() ? jobs[nextJob++] : lanes[--active];
            }
        }
    }

    const Rows& rows;
    std::uint32_t start;
    std::vector<Segment> segments;
};

// A text that repeats its period has as many copies of each rotation, in neighbouring rows, so
// its column falls into `period` groups of equal bytes.
bool fitsPeriod(const Rows& rows, std::uint32_t period) {
    const std::uint32_t size = rows.links.getSize();
    if (period == size) return true;
    if (size % period != 0) return false;
    const std::uint32_t copies = size / period;
    for (std::uint32_t group = 0; group < size; group += copies)
        for (std::uint32_t row = group + 1; row < group + copies; ++row)
            if (rows.lastSymbol(row) != rows.lastSymbol(group)) return false;
    return true;
}
}  // namespace

void checkInputSize(const Bcell& input, std::uint32_t maxSize) {
    if (input.getSize() > maxSize)
        fatal({cat("ERROR: Input of ", input.getSize(), " bytes is too large; the limit is ",
                   maxSize, ".")});
}

void invertBwt(Bcell& column, std::uint32_t rowA, std::optional<std::uint32_t> rowB) {
    const std::uint32_t size = column.getSize();
    const Rows rows(column, rowB);
    const std::uint32_t wholeText = rows.links[rowA];
    const std::uint32_t period = Walk(rows, wholeText).writeCycle(column);

    // The containers have no checksum, but hardly any damage survives this test: the walk must
    // pass every row, unless there is no terminator and the column is that of a periodic text.
    if (rowB ? wholeText != *rowB || period != size : !fitsPeriod(rows, period)) reportDamage();
    for (std::uint32_t i = size - period; i-- > 0;) column[i] = column[i + period];

    if (rowB) column.truncate(size - 1, 0);
    column.setName("UnBWT Decoded Cell");
}
