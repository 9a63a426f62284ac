// The choices of the input record by name. The record keeps each choice as the project file and
// the JSON hold it (a flag or a number), so that a value outside the list is written back exactly
// as it was read; the calculation, the figures and the report read the choice through these
// functions, which say once how such a value acts.
#pragma once

#include "uInput.h"

#include <cstdint>

namespace velmora {

// Prestressing method (Mode: false post-tensioned, true pretensioned).
enum class TMethod {
    PostTensioned, // parabolic cables in ducts, grouted after stressing
    Pretensioned,  // straight strand layers stressed on a bed and released onto the concrete
};

// Where the cables are stressed (Ends: false the left end only, true both ends).
enum class TStressingEnds {
    OneEnd,   // the left end; the right end is the dead anchor
    BothEnds, // both ends; friction and draw-in are symmetric about midspan
};

// Cement class of EN 1992-1-1 3.1.2 (Cem: 0 S, 1 N, 2 R; any other number acts as R).
enum class TCementClass : std::int32_t { S = 0, N = 1, R = 2 };

// Exposure group that sets the crack-width and decompression checks of Table 7.1N (Expo: 0, 1, 2;
// a number below 0 acts as 0, one above 2 as 2).
enum class TExposure : std::int32_t {
    X0_XC1 = 0,  // crack width under the frequent combination
    XC2_XC4 = 1, // crack width (frequent) and decompression (quasi-permanent)
    XD_XS = 2,   // decompression under the frequent combination
};

// Relaxation class of the prestressing steel, EN 1992-1-1 3.3.2 (Rel: 1, 2, 3; any other number
// acts as class 2).
enum class TRelaxationClass : std::int32_t {
    Class1 = 1, // wires and strands, ordinary relaxation
    Class2 = 2, // wires and strands, low relaxation
    Class3 = 3, // hot-rolled and processed bars
};

inline TMethod Method(const TInput& input) {
    return input.Mode ? TMethod::Pretensioned : TMethod::PostTensioned;
}

inline TStressingEnds StressingEnds(const TInput& input) {
    return input.Ends ? TStressingEnds::BothEnds : TStressingEnds::OneEnd;
}

inline TCementClass CementClass(const TInput& input) {
    switch (input.Cem) {
    case 0:
        return TCementClass::S;
    case 1:
        return TCementClass::N;
    default:
        return TCementClass::R;
    }
}

inline TExposure Exposure(const TInput& input) {
    if (input.Expo <= 0) {
        return TExposure::X0_XC1;
    }
    return input.Expo == 1 ? TExposure::XC2_XC4 : TExposure::XD_XS;
}

inline TRelaxationClass RelaxationClass(const TInput& input) {
    switch (input.Rel) {
    case 1:
        return TRelaxationClass::Class1;
    case 3:
        return TRelaxationClass::Class3;
    default:
        return TRelaxationClass::Class2;
    }
}

// A named choice written into the record as the project file and the JSON hold it.
inline void SetMethod(TInput& input, TMethod method) {
    input.Mode = method == TMethod::Pretensioned;
}

inline void SetStressingEnds(TInput& input, TStressingEnds ends) {
    input.Ends = ends == TStressingEnds::BothEnds;
}

inline void SetCementClass(TInput& input, TCementClass cls) {
    input.Cem = static_cast<std::int32_t>(cls);
}

inline void SetExposure(TInput& input, TExposure exposure) {
    input.Expo = static_cast<std::int32_t>(exposure);
}

inline void SetRelaxationClass(TInput& input, TRelaxationClass cls) {
    input.Rel = static_cast<std::int32_t>(cls);
}

} // namespace velmora
