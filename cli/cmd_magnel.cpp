// velmora-cli magnel SRC [--json]
// The Magnel diagram of the calculated beam at its critical section: the four stress limits as
// lines A·u <= B0 + B1·e in u = 1/Pm0 and the eccentricity e, the largest eccentricity the
// tendons can have, and whether the present design lies inside; as text or as one JSON object.
#include "calc_source.h"
#include "commands.h"
#include "uCalc.h"
#include "uSummary.h"
#include "uText.h"

#include <CLI/CLI.hpp>
#include <array>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

struct TMagnelOptions {
    bool Json = false;
};

// "-3,8375E-09": a mantissa with `decimals` decimals and a two-digit exponent.
std::string SciText(double x, int decimals) {
    if (x == 0 || !std::isfinite(x)) {
        return FmtNum(x, decimals);
    }
    int exponent = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    double mantissa = x / std::pow(10.0, exponent);
    // Rounding may carry the mantissa to 10 (9,99996 with 4 decimals).
    if (FmtNum(std::fabs(mantissa), decimals).starts_with("10")) {
        ++exponent;
        mantissa /= 10;
    }
    const std::string digits = IntText(std::abs(exponent));
    return FmtNum(mantissa, decimals) + (exponent < 0 ? "E-" : "E+") +
           (digits.size() < 2 ? "0" : "") + digits;
}

constexpr std::array<const char*, 4> LimitTitles = {
    "T1 unos sile, gornji rub: vlak <= fctm(t0)",
    "T2 unos sile, donji rub: tlak <= k6·fck(t0)",
    "S1 karakteristična, gornji rub: tlak <= 0,6·fck",
    "S2 česta, donji rub: vlak <= fctm",
};

const char* Verdict(bool ok) {
    return ok ? "OK" : "NE ZADOVOLJAVA";
}

void PrintText(const TMagnel& m, const TResults& results) {
    std::cout << "MAGNELOV DIJAGRAM, KRITIČNI PRESJEK x = " << FmtNum(m.XM, 2) << " m\n";
    const double p0 = results.Pm0Eff[m.I];
    std::cout << "  Pm0 = " << FmtNum(p0 / 1000, 1) << " kN   1/Pm0 = "
              << (std::isfinite(m.U) ? FmtNum(1e6 * m.U, 4) + " 1/MN" : std::string("-"))
              << "   e = " << FmtNum(m.E, 1) << " mm   e,max = " << FmtNum(m.EMax, 1) << " mm\n\n";
    std::cout << PadRight("GRANICA (A·u <= B0 + B1·e)", 48) << PadLeft("A [MPa]", 12)
              << PadLeft("B0 [1/mm2]", 13) << PadLeft("B1 [1/mm3]", 13) << "  REZULTAT\n";
    for (std::size_t k = 0; k < m.Limits.size(); ++k) {
        const TMagnelLimit& limit = m.Limits[k];
        std::cout << PadRight(LimitTitles[k], 48) << PadLeft(SciText(limit.A, 4), 12)
                  << PadLeft(SciText(limit.B0, 4), 13) << PadLeft(SciText(limit.B1, 4), 13) << "  "
                  << Verdict(limit.Ok) << '\n';
    }
    std::cout << PadRight("e <= e,max", 48 + 12 + 13 + 13) << "  " << Verdict(m.E <= m.EMax + 1e-9)
              << "\n\n";
    std::cout << (m.Inside ? "TOČKA (e; 1/Pm0) LEŽI UNUTAR DOPUŠTENOG PODRUČJA.\n"
                           : "TOČKA (e; 1/Pm0) LEŽI IZVAN DOPUŠTENOG PODRUČJA.\n");
}

void RunMagnel(const TMagnelOptions& options, const TBeamSource& source) {
    const TCalculatedBeam beam = CalculateBeam(source);
    const TMagnel magnel = MagnelDiagram(beam.Input, beam.Results);
    if (options.Json) {
        std::cout << MagnelToJson(magnel) << '\n';
    } else {
        PrintText(magnel, beam.Results);
    }
}

} // namespace

void AddMagnelCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "magnel", "Magnelov dijagram u kritičnom presjeku: granice naprezanja kao pravci u "
                  "1/P i ekscentricitetu, e,max i položaj prednapinjanja.");
    auto options = std::make_shared<TMagnelOptions>();
    auto arguments =
        std::make_shared<TBeamArguments>(*command, std::vector<std::string>{"ULAZ [--json]"});
    command->add_flag("--json", options->Json, "Jedan JSON objekt umjesto teksta");
    command->callback([options, arguments] { RunMagnel(*options, arguments->Source()); });
}

} // namespace velmora
