#include "sarray/suffix_array.h"

#include <algorithm>
#include <numeric>

#include "engine/bwt.h"

namespace {
// A bucket is a run of rows whose suffixes agree in their first h bytes.
class PrefixDoubler {
public:
    explicit PrefixDoubler(const Bcell& text)
        : n(text.getSize()),
          order("Suffix Array", n),
          prm("Prm", n),
          count("Count", n),
          bh("BH", n + 1),
          b2h("B2H", n + 1) {
        order.checkAllocated();
        bh.fill(false);
        b2h.fill(false);

        Mcell<std::uint32_t> nextRow = text.getFrequencies();
        std::exclusive_scan(nextRow.begin(), nextRow.end(), nextRow.begin(), std::uint32_t{0});
        for (const std::uint32_t head : nextRow) bh[head] = true;
        bh[n] = true;
        for (std::uint32_t start = 0; start < n; ++start) order[nextRow[text[start]]++] = start;
    }

    Mcell<std::uint32_t> sort() && {
        // Once every suffix has a bucket to itself, further steps would change nothing.
        for (std::uint32_t h = 1; h < n && std::ranges::count(bh, false) != 0; h *= 2) refine(h);
        return std::move(order);
    }

private:
    // Splits the h-buckets into 2h-buckets.
    void refine(std::uint32_t h) {
        for (std::uint32_t row = 0, head = 0; row < n; ++row) {
            if (bh[row]) {
                head = row;
                count[head] = 0;
            }
            prm[order[row]] = head;
        }

        // Nothing follows this suffix's first h bytes, so it leads its bucket.
        place(n - h);
        for (std::uint32_t head = 0, end = 0; head < n; head = end) {
            do ++end;
            while (!bh[end]);
            for (std::uint32_t row = head; row < end; ++row)
                if (order[row] >= h) place(order[row] - h);
            for (std::uint32_t row = head; row < end; ++row)
                if (order[row] >= h) keepFirstMark(prm[order[row] - h]);
        }

        for (std::uint32_t i = 0; i < n; ++i) {
            order[prm[i]] = i;
            bh[i] |= b2h[i];
        }
    }

    // Moves a suffix to the next free row of its bucket.
    void place(std::uint32_t start) {
        const std::uint32_t head = prm[start];
        prm[start] = head + count[head]++;
        b2h[prm[start]] = true;
    }

    // Suffixes placed side by side from one bucket form a single 2h-bucket.
    void keepFirstMark(std::uint32_t row) {
        if (!b2h[row]) return;
        for (++row; !bh[row] && b2h[row]; ++row) b2h[row] = false;
    }

    std::uint32_t n;
    Mcell<std::uint32_t> order;  // row -> start of its suffix
    Mcell<std::uint32_t> prm;    // start -> head row of its bucket, then its new row
    Mcell<std::uint32_t> count;  // head row -> suffixes placed in that bucket
    Mcell<bool> bh;              // first rows of the h-buckets, and a sentinel
    Mcell<bool> b2h;             // first rows of the 2h-buckets
};
}  // namespace

Mcell<std::uint32_t> suffixArray(const Bcell& text) {
    checkInputSize(text, maxSuffixArrayText);
    return PrefixDoubler(text).sort();
}
