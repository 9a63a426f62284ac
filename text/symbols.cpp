// The table of named symbols of the formula notation.
#include "uText.h"

#include <array>

namespace velmora {
namespace {

// Searched in this order; `sq` and `permil` are not TeX names but belong to the notation.
constexpr std::array<TSym, 34> Symbols = {{
    {"alpha", 945}, {"beta", 946},        {"gamma", 947},   {"delta", 948},   {"epsilon", 949},
    {"zeta", 950},  {"eta", 951},         {"theta", 952},   {"kappa", 954},   {"lambda", 955},
    {"mu", 956},    {"nu", 957},          {"xi", 958},      {"pi", 960},      {"rho", 961},
    {"sigma", 963}, {"tau", 964},         {"phi", 966},     {"psi", 968},     {"omega", 969},
    {"Delta", 916}, {"Sigma", 931},       {"Phi", 934},     {"cdot", 8901},   {"times", 215},
    {"le", 8804},   {"ge", 8805},         {"ne", 8800},     {"approx", 8776}, {"infty", 8734},
    {"pm", 177},    {"rightarrow", 8594}, {"permil", 8240}, {"sq", 178},
}};

} // namespace

std::span<const TSym> SymbolTable() {
    return Symbols;
}

std::int32_t SymCode(std::string_view name) {
    for (const TSym& sym : Symbols) {
        if (sym.Name == name) {
            return sym.Code;
        }
    }
    return 0;
}

} // namespace velmora
