// The strand counts with a given total: n rows, 1 … maxStrands strands each.
#include "variants.h"

#include <algorithm>

namespace velmora {

std::int64_t CountCompositions(int n, int total, int maxStrands, std::int64_t cap) {
    if (n <= 0 || total < n || total > static_cast<std::int64_t>(n) * maxStrands) {
        return 0;
    }
    // ways[t]: counts of the rows so far that sum to t.
    std::vector<std::int64_t> ways(static_cast<std::size_t>(total) + 1, 0);
    ways[0] = 1;
    for (int row = 0; row < n; ++row) {
        std::vector<std::int64_t> next(ways.size(), 0);
        for (int t = 0; t <= total; ++t) {
            if (ways[t] == 0) {
                continue;
            }
            for (int c = 1; c <= maxStrands && t + c <= total; ++c) {
                next[t + c] = std::min(cap, next[t + c] + ways[t]);
            }
        }
        ways = std::move(next);
    }
    return ways[total];
}

namespace {

void Fill(int row, int n, int left, int maxStrands, TCounts& counts, std::vector<TVariant>& out) {
    const int rowsAfter = n - row - 1;
    if (rowsAfter == 0) {
        counts[row] = left;
        out.push_back(TVariant{counts, {}});
        return;
    }
    // Leave at least one strand for each later row and no more than they can hold.
    const int lowest = std::max(1, left - rowsAfter * maxStrands);
    const int highest = std::min(maxStrands, left - rowsAfter);
    for (int c = highest; c >= lowest; --c) {
        counts[row] = c;
        Fill(row + 1, n, left - c, maxStrands, counts, out);
    }
}

} // namespace

std::vector<TVariant> Compositions(int n, int total, int maxStrands) {
    std::vector<TVariant> out;
    if (n <= 0 || total < n || total > static_cast<std::int64_t>(n) * maxStrands) {
        return out;
    }
    TCounts counts{};
    Fill(0, n, total, maxStrands, counts, out);
    return out;
}

} // namespace velmora
