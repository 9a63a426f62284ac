// Residuals of the neutral-axis search that one station hands on to the next. Where every tendon
// of a station is stressed to its limit fp (the strain is beyond yield), the residual no longer
// depends on the station: the concrete block, As1 and As2 are the same along the beam, and the
// tendon forces are strands · fp · Ap,s. Two stations with the same fp, each with every tendon at
// its limit over an interval of depths, therefore compute the same residual there, bit for bit,
// and the second station reads it instead of computing it again.
#pragma once

#include <array>
#include <limits>

namespace velmora {

struct TUlsMemo {
    static constexpr int Capacity = 64;

    struct TEntries {
        int Count = 0;
        std::array<double, Capacity> X{};
        std::array<double, Capacity> R{};
    };

    // What an earlier station left: residuals at depths within [Lo, Hi], over which every tendon
    // of that station was at the limit Fp.
    TEntries Kept;
    double Fp = std::numeric_limits<double>::quiet_NaN();
    double Lo = 0;
    double Hi = 0;
    // Whether the current station may read Kept (it stresses every tendon to the same Fp over
    // [Lo, Hi]); set by the search at the start of each station.
    bool Usable = false;
    // What the current station evaluates, in order, read or computed.
    TEntries Seen;

    // Where the bisection steps of certain sign ended at an earlier station. Every station's
    // bisection starts from the same range, and those steps depend only on the depths Below and
    // Above between which signs are uncertain: from the same two they end at the same place.
    struct TKnownSteps {
        bool Valid = false;
        double Below = 0;
        double Above = 0;
        double Lo = 0;
        double Hi = 0;
        int Step = 0;
    };
    TKnownSteps Steps;

    // The kept residual at depth x, when there is one and it may be read. The stations evaluate
    // mostly the same depths in the same order, so the search starts after the last one found.
    bool Find(double x, double& r) {
        if (!Usable || !(x >= Lo && x <= Hi)) {
            return false;
        }
        int k = Cursor;
        for (int n = 0; n < Kept.Count; ++n) {
            if (k == Kept.Count) {
                k = 0;
            }
            if (Kept.X[k] == x) {
                r = Kept.R[k];
                Cursor = k + 1;
                return true;
            }
            ++k;
        }
        return false;
    }

    void Record(double x, double r) {
        if (Seen.Count < Capacity) {
            Seen.X[Seen.Count] = x;
            Seen.R[Seen.Count] = r;
            ++Seen.Count;
        }
    }

    // Starts a station: Kept is readable when usable, nothing seen yet.
    void Begin(bool usable) {
        Usable = usable;
        Cursor = 0;
        Seen.Count = 0;
    }

private:
    int Cursor = 0;
};

} // namespace velmora
