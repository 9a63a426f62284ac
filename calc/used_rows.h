// The rows of the tendon and point-load tables that the calculation reads: the first TendonCount
// (LoadCount) rows, and of the tendons only those with strands.
#pragma once

#include "uInput.h"

#include <algorithm>
#include <cstddef>

namespace velmora {

// The counts are trusted to lie within the tables; clamping keeps a corrupt count from reading
// past the fixed arrays.
inline int TendonRowCount(const TInput& input) {
    return std::clamp<int>(input.TendonCount, 0, MaxTendons);
}

inline int PointLoadRowCount(const TInput& input) {
    return std::clamp<int>(input.LoadCount, 0, MaxPointLoads);
}

// A tendon row with strands. Index counts from 0 (the per-row arrays such as Uls.EpsP); TendonY
// counts rows from 1.
struct TUsedTendon {
    int Index;
    const TTendon& Row;
};

// The tendon rows that take part, in table order; a row with Strands <= 0 is ignored everywhere:
//   for (const auto& [k, tendon] : UsedTendons(input)) ...
// A plain forward range (clang 14 cannot compile libstdc++ 12's views).
class TUsedTendons {
public:
    class TIterator {
    public:
        TIterator(const TInput& input, int k, int end) : Input(&input), K(k), End(end) { Skip(); }
        TUsedTendon operator*() const { return {K, Input->Tendons[static_cast<std::size_t>(K)]}; }
        TIterator& operator++() {
            ++K;
            Skip();
            return *this;
        }
        bool operator==(const TIterator& other) const { return K == other.K; }

    private:
        void Skip() {
            while (K < End && Input->Tendons[static_cast<std::size_t>(K)].Strands <= 0) {
                ++K;
            }
        }
        const TInput* Input;
        int K;
        int End;
    };

    explicit TUsedTendons(const TInput& input) : Input(input), End(TendonRowCount(input)) {}
    TIterator begin() const { return TIterator(Input, 0, End); }
    TIterator end() const { return TIterator(Input, End, End); }

private:
    const TInput& Input;
    int End;
};

inline TUsedTendons UsedTendons(const TInput& input) {
    return TUsedTendons(input);
}

} // namespace velmora
