// The rows of the records' tables that are in use, and the stations: the first TendonCount
// (LoadCount) rows, of the tendons only those with strands, the first CheckCount rows of the
// checks and LayerCount layers of the section, and a station index held within the 41 stations.
// Every folder that walks these tables or picks a station by an index of the results uses them.
#pragma once

#include "uInput.h"
#include "uResults.h"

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

// The rows of the checks table and the layers of the section that the calculation wrote.
inline int CheckRowCount(const TResults& results) {
    return std::clamp<int>(results.CheckCount, 0, MaxChecks);
}

inline int LayerRowCount(const TResults& results) {
    return std::clamp<int>(results.LayerCount, 0, MaxLayers);
}

// A station index (such as ICrit or IUls) held within 0 ... 40, so that a corrupt index never
// reads past the arrays along the beam.
inline int StationIndex(int i) {
    return std::clamp(i, 0, StationCount - 1);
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
