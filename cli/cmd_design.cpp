// velmora-cli design SRC [--mode same|each] [--max-strands N] [--out BEST.vlm] [--json]:
// searches the fewest strands that pass every check and prints the proposal; --out writes it as
// a project file. velmora-cli design --batch IN.jsonl|- [--threads N] [--mode …]
// [--max-strands N]: the proposal of every input line as one JSON line each.
#include "calc_source.h"
#include "cli_error.h"
#include "commands.h"
#include "interrupt.h"
#include "line_batch.h"
#include "progress_bar.h"
#include "search_options.h"
#include "uCalc.h"
#include "uDesign.h"
#include "uFiles.h"
#include "uForm.h"
#include "uProject.h"
#include "uText.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace velmora {

namespace {

struct TDesignCliOptions {
    TDesignMode Mode = TDesignMode::Same;
    int MaxStrands = 31;
    std::string Out;
    bool Json = false;
    std::string Batch;
    int Threads = 0; // 0: every core
};

// The proposal over the source file's bytes: only the strand cells of the sized rows change.
void WriteProposal(const TBeamProject& source, const TDesignResult& result,
                   const std::string& out) {
    TFormState form = source.Form;
    for (int row : ActiveRows(source.Input)) {
        const int gridRow = TendonGridRow(form, row);
        form.Tendons[static_cast<std::size_t>(gridRow)][0] =
            IntText(result.Design.Tendons[row].Strands);
    }
    std::string bytes;
    try {
        bytes = WriteProject(source.Bytes, form);
    } catch (const TProjectTextError& e) {
        throw TCliError(ExitRejected, e.what());
    }
    try {
        WriteFileAtomically(out, bytes);
    } catch (const std::system_error& e) {
        throw FileError("Nije moguće spremiti prijedlog u " + out, e, TFileUse::Write);
    }
}

TDesignOptions SearchOptions(const TDesignCliOptions& options) {
    TDesignOptions design;
    design.Mode = options.Mode;
    design.MaxStrands = options.MaxStrands;
    return design;
}

// One line of design --batch: the proposal as design --json prints it, or the error line of
// calc --batch for a line that is not an input object. Each line is searched on one thread; the
// lines share the cores.
std::string DesignLine(std::string_view line, const TDesignCliOptions& options) {
    std::string errorLine;
    const std::optional<TInput> read = LineInput(line, errorLine);
    if (!read) {
        return errorLine;
    }
    const TInput& input = *read;
    const auto start = std::chrono::steady_clock::now();
    TDesignOptions design = SearchOptions(options);
    design.Threads = 1;
    const TDesignResult result = DesignStrands(input, design);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return DesignToJson(input, result, seconds);
}

void RunDesignBatch(const TDesignCliOptions& options) {
    const auto in = OpenBatchInput(options.Batch);
    const int threads = BatchThreads(options.Threads);
    RunLineBatch(*in, std::cout, threads,
                 [&options](std::string_view line) { return DesignLine(line, options); });
}

void RunDesign(const TDesignCliOptions& options, const TBeamArguments& arguments) {
    if (!options.Batch.empty()) {
        RunDesignBatch(options);
        return;
    }
    // --out writes the proposal over the project file's bytes, or as "Spremi..." would write
    // the example or the input object.
    const TBeamProject source = ReadBeamProject(arguments.Source());
    const auto start = std::chrono::steady_clock::now();
    TDesignResult result;
    {
        TProgressBar bar(start);
        const TInterruptGuard guard;
        TDesignOptions design = SearchOptions(options);
        design.Threads = 0; // every core
        design.Stop = &guard.Requested();
        design.Progress = [&bar](const TDesignProgress& progress) {
            bar.Show(progress.Evaluated, progress.Planned);
        };
        result = DesignStrands(source.Input, design);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (options.Json) {
        std::cout << DesignToJson(source.Input, result, seconds) << '\n';
    } else {
        for (const std::string& line : DesignLines(source.Input, result, seconds)) {
            std::cout << line << '\n';
        }
    }
    if (!options.Out.empty()) {
        if (result.Found) {
            WriteProposal(source, result, options.Out);
        } else {
            std::cerr << "Datoteka " << options.Out
                      << " nije zapisana: nema rasporeda užadi koji zadovoljava sve provjere.\n";
        }
    }
}

} // namespace

void AddDesignCommand(CLI::App& app) {
    CLI::App* command =
        app.add_subcommand("design", "Traži najmanji broj užadi koji zadovoljava sve provjere.");
    auto options = std::make_shared<TDesignCliOptions>();
    auto arguments = std::make_shared<TBeamArguments>(
        *command, std::vector<std::string>{
                      "ULAZ [--mode same|each] [--max-strands N] [--out PRIJEDLOG.vlm] [--json]",
                      "--batch ULAZI.jsonl|- [--threads N] [--mode same|each] [--max-strands N]"});
    AddSearchOptions(*command, options->Mode, options->MaxStrands);
    CLI::Option* out =
        command->add_option("--out", options->Out, "Prijedlog se sprema kao datoteka projekta");
    CLI::Option* json = command->add_flag("--json", options->Json, "Ispis prijedloga kao JSON");
    CLI::Option* batch = command->add_option(
        "--batch", options->Batch,
        "Datoteka s jednim ulaznim JSON objektom po retku (- čita standardni ulaz); ispisuje "
        "prijedlog za svaki redak kao jedan JSON redak");
    for (CLI::Option* source : arguments->SourceOptions()) {
        batch->excludes(source);
    }
    batch->excludes(out, json);
    command
        ->add_option("--threads", options->Threads,
                     "Broj redaka koji se dimenzioniraju istodobno uz --batch (zadano: sve jezgre)")
        ->check(CLI::Range(1, 1024))
        ->needs(batch);
    command->callback([options, arguments] { RunDesign(*options, *arguments); });
}

} // namespace velmora
