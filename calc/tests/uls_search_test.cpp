// The neutral-axis search that skips the midpoints of certain sign gives, bit for bit, the state
// of the bisection that evaluates every midpoint, on varied and on deliberately odd beams.
#include "design_runs.h"
#include "uCalc.h"
#include "uls_search.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velmora {
namespace {

bool SameBits(const TUlsState& a, const TUlsState& b) {
    // Every member is a double, an array of doubles or the flag at the end.
    return std::memcmp(&a, &b, offsetof(TUlsState, Ok)) == 0 && a.Ok == b.Ok;
}

void ExpectSameStates(const TInput& in) {
    TResults r;
    try {
        Calculate(in, r);
    } catch (const TCalcError&) {
        return; // nothing to compare: the run ended before the bending stage or in it
    }
    if (!r.Error.empty()) {
        return;
    }
    for (int i = 0; i < StationCount; ++i) {
        const TUlsState every = UlsAtStationSearch(in, r, i, TUlsSearch::EveryMidpoint, 0);
        // No hint, the neighbour's axis, and a poor hint all give the same bits.
        for (double hint : {0.0, r.Xu[i > 0 ? i - 1 : 0], 0.5 * r.Xu[i] + 1}) {
            const TUlsState shortcut = UlsAtStationSearch(in, r, i, TUlsSearch::Shortcut, hint);
            ASSERT_TRUE(SameBits(every, shortcut)) << "station " << i << " hint " << hint;
        }
        ASSERT_EQ(r.Xu[i], every.X) << "station " << i;
        ASSERT_EQ(r.MRd[i], every.MRd) << "station " << i;
    }
}

TEST(UlsSearch, ShortcutGivesTheBisectionsBitsOnVariedBeams) {
    ExpectSameStates(ExampleBeam());
    ExpectSameStates(CrackingBeam());
    ExpectSameStates(PretensionedCrackingBeam());
    std::mt19937_64 random(20261216);
    for (int n = 0; n < 150; ++n) {
        SCOPED_TRACE(n);
        ExpectSameStates(RandomBeam(random));
    }
}

// Data the residual is not known to grow with: the search must fall back on every midpoint and
// still agree (negative areas, As1 above the top, a web of no width below a haunch...).
TEST(UlsSearch, OddDataFallsBackOnTheBisection) {
    const auto odd = [](auto change) {
        TInput in = ExampleBeam();
        change(in);
        return in;
    };
    const TInput cases[] = {
        odd([](TInput& in) { in.As1 = -500; }),
        odd([](TInput& in) { in.As2 = -400; }),
        odd([](TInput& in) { in.YAs1 = 1700; }),
        odd([](TInput& in) { in.YAs2 = -20; }),
        odd([](TInput& in) { in.Es = -200000; }),
        odd([](TInput& in) { in.Fyk = -500; }),
        odd([](TInput& in) { in.ApS = 0; }),
        odd([](TInput& in) {
            in.As1 = 0;
            in.As2 = 0;
        }),
        odd([](TInput& in) { in.QK = 400; }), // no axis within the range
    };
    for (const TInput& in : cases) {
        ExpectSameStates(in);
    }
}

} // namespace
} // namespace velmora
