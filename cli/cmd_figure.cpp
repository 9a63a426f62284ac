// velmora-cli figure SRC N OUT.emf|OUT.svg [--width W]
// velmora-cli figure SRC all DIR [--svg]
// Draws figures of the calculated beam as the report does (1600 pixels wide), as an enhanced
// metafile or as SVG: the report's eight (0…7) and the Magnel diagram (8), all nine with all,
// named velmora_fig0 … velmora_fig8. A file is written whole or not at all.
#include "calc_source.h"
#include "cli_error.h"
#include "commands.h"
#include "uDraw.h"
#include "uEmf.h"
#include "uFiles.h"
#include "uText.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace velmora {
namespace {

// Checks the operands and options before the beam is calculated, so a wrong figure number,
// extension or width ends at once with exit code 1. The beam is then calculated once and passed to
// WriteFigure, once for a single figure or in a loop for the whole set. WriteFigure scales the
// height, draws into memory and only then writes the file.
constexpr int ReportWidth = 1600;
constexpr int MinWidth = 100;
constexpr int MaxWidth = 16000;

struct TFigureOptions {
    int Width = 0; // 0: the report's width
    bool Svg = false;
};

enum class TFormat { Emf, Svg };

// Accepts the extension in all lower or all upper case; ".Svg" is refused. Only the last extension
// counts, so "a.emf.svg" is an SVG.
TFormat FormatOf(const std::filesystem::path& out) {
    const std::string ext = out.extension().string();
    if (ext == ".emf" || ext == ".EMF") {
        return TFormat::Emf;
    }
    if (ext == ".svg" || ext == ".SVG") {
        return TFormat::Svg;
    }
    throw TCliError(ExitUsage,
                    "Izlazna datoteka mora imati nastavak .emf ili .svg: " + out.string());
}

// "0" … "8": the report's eight figures and the Magnel diagram.
int FigureNumber(const std::string& text) {
    // Compares a single character, so "", "01" and "12" are refused. This works while FigureCount
    // is at most 10; more figures would need two digits.
    if (text.size() == 1 && text[0] >= '0' && text[0] < '0' + FigureCount) {
        return text[0] - '0';
    }
    throw TCliError(ExitUsage, "Broj crteža mora biti od 0 do " + IntText(FigureCount - 1) +
                                   " ili all: " + text);
}

// Adding half of ReportWidth before the integer division rounds the height to the nearest pixel,
// and long long keeps the product from overflowing. A figure 901 high at the report's width
// becomes (800 · 901 + 800) / 1600 = 451 at width 800. At width 1600 the height is unchanged.
void WriteFigure(const std::filesystem::path& out, TFormat format, int W,
                 const TCalculatedBeam& beam, int N) {
    // The height keeps the report's proportions at any width.
    const int H = static_cast<int>((static_cast<long long>(W) * FigureHeight(N) + ReportWidth / 2) /
                                   ReportWidth);
    try {
        // The drawing is complete in memory before the target is touched, so a failed drawing
        // leaves an existing file as it was.
        const std::string bytes = format == TFormat::Emf
                                      ? FigureEmf(W, H, beam.Input, beam.Results, N)
                                      : FigureSvg(W, H, beam.Input, beam.Results, N);
        WriteFileAtomically(out, bytes);
    } catch (const TFontMissing& e) {
        // A missing font is no fault of the output file, so its own message is kept instead of the
        // sentence about writing.
        throw TCliError(ExitFile, e.what());
    } catch (const std::system_error& e) {
        throw FileError("Nije moguće zapisati sliku u " + out.string(), e, TFileUse::Write);
    }
}

void RunFigure(const TFigureOptions& options, const TBeamSource& source) {
    // The indexes follow the operand list given at registration: N first, then IZLAZ.
    const std::string& which = source.Operands[0];
    const std::filesystem::path out = source.Operands[1];

    if (which == "all") {
        // 0 stands for no width, so --width 0 passes here and means the report's width below.
        if (options.Width != 0) {
            throw TCliError(ExitUsage, "Uz all crteži su široki 1600 piksela; --width nije moguć.");
        }
        const TCalculatedBeam beam = CalculateBeam(source);
        std::error_code error;
        // Creates missing parent folders too; a folder that already exists is no error.
        std::filesystem::create_directories(out, error);
        if (error) {
            throw TCliError(ExitFile, "Nije moguće stvoriti mapu " + out.string() + ": " +
                                          FailureReason(error, TFileUse::Write) + ".");
        }
        const TFormat format = options.Svg ? TFormat::Svg : TFormat::Emf;
        // Files are written one by one, so a failure stops the loop but leaves the earlier figures
        // in the folder.
        for (int N = 0; N < FigureCount; ++N) {
            const std::string name = "velmora_fig" + IntText(N) + (options.Svg ? ".svg" : ".emf");
            WriteFigure(out / name, format, ReportWidth, beam, N);
        }
        return;
    }

    const int N = FigureNumber(which);
    if (options.Svg) {
        throw TCliError(ExitUsage, "--svg vrijedi samo uz all; inače odlučuje nastavak datoteke.");
    }
    const TFormat format = FormatOf(out);
    // The default is filled in before the range check, since 0 itself lies below MinWidth.
    const int W = options.Width == 0 ? ReportWidth : options.Width;
    if (W < MinWidth || W > MaxWidth) {
        throw TCliError(ExitUsage, "Širina crteža mora biti od " + IntText(MinWidth) + " do " +
                                       IntText(MaxWidth) + " piksela.");
    }
    WriteFigure(out, format, W, CalculateBeam(source), N);
}

} // namespace

void AddFigureCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "figure", "Crta sliku proračunatog nosača (EMF ili SVG), kao u izvještaju.");
    auto options = std::make_shared<TFigureOptions>();
    // The help text takes its highest number from FigureCount, as the check in FigureNumber does,
    // so the two agree when the count changes.
    auto arguments = std::make_shared<TBeamArguments>(
        *command,
        std::vector<std::string>{"ULAZ N IZLAZ.emf|IZLAZ.svg [--width W]", "ULAZ all MAPA [--svg]"},
        std::vector<TOperand>{{"N", "Broj crteža od 0 do " + IntText(FigureCount - 1) + " (" +
                                        IntText(FigureCount - 1) +
                                        " je Magnelov dijagram) ili all za sve"},
                              {"IZLAZ", "Datoteka crteža (.emf ili .svg), uz all mapa"}});
    command->add_option("--width", options->Width, "Širina crteža u pikselima (visina u omjeru)");
    command->add_flag("--svg", options->Svg, "Uz all: SVG umjesto EMF");
    command->callback([options, arguments] { RunFigure(*options, arguments->Source()); });
}

} // namespace velmora
