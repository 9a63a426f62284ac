// velmora-cli design [PROJECT.vlm | --example] [--mode same|each] [--max-strands N]
//                    [--out BEST.vlm] [--json]: searches the fewest strands that pass every check
// and prints the proposal; --out writes it as a project file.
#include "cli_error.h"
#include "commands.h"
#include "uCalc.h"
#include "uDesign.h"
#include "uFiles.h"
#include "uForm.h"
#include "uProject.h"
#include "uText.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace velmora {

namespace {

struct TDesignCliOptions {
    std::string Project;
    bool Example = false;
    TDesignMode Mode = TDesignMode::Same;
    int MaxStrands = 31;
    std::string Out;
    bool Json = false;
};

// The controls as the source left them (for --out), its bytes and the record they give.
struct TSource {
    TFormState Form = StartupForm();
    std::string Bytes;
    TInput Input;
};

TSource ReadSource(const TDesignCliOptions& options) {
    TSource source;
    SetDefaults(source.Input);
    if (options.Project.empty()) {
        return source; // the example beam
    }
    std::optional<std::string> bytes;
    try {
        bytes = ReadFileIfExists(options.Project);
    } catch (const std::system_error& e) {
        throw FileError("Datoteka " + options.Project + " ne može se pročitati", e, TFileUse::Read);
    }
    if (!bytes) {
        throw TCliError(ExitFile, "Datoteka ne postoji: " + options.Project);
    }
    source.Bytes = std::move(*bytes);
    for (const std::string& note : ReadProject(source.Bytes, source.Form)) {
        std::cerr << note << '\n';
    }
    try {
        UIToInput(source.Form, source.Input);
    } catch (const TCellError& e) {
        throw TCliError(ExitRejected, e.what());
    }
    return source;
}

// The proposal over the source file's bytes: only the strand cells of the sized rows change.
void WriteProposal(const TSource& source, const TDesignResult& result, const std::string& out) {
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

// The one flag a signal handler may touch; it only ever goes from false to true while a search
// runs, and the search reads it.
std::atomic<bool> InterruptRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnInterrupt(int) {
    InterruptRequested.store(true);
}

// Ctrl+C stops the search instead of the program while the guard lives.
class TInterruptGuard {
public:
    TInterruptGuard() {
        struct sigaction action {};
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        Installed = sigaction(SIGINT, &action, &Previous) == 0;
    }
    ~TInterruptGuard() {
        if (Installed) {
            sigaction(SIGINT, &Previous, nullptr);
        }
    }
    TInterruptGuard(const TInterruptGuard&) = delete;
    TInterruptGuard& operator=(const TInterruptGuard&) = delete;

private:
    struct sigaction Previous {};
    bool Installed = false;
};

// A bar on stderr, drawn only when stderr is a terminal and the search has run for a second.
class TProgressBar {
public:
    using TClock = std::chrono::steady_clock;

    explicit TProgressBar(TClock::time_point start) : Start(start), Enabled(isatty(2) == 1) {}
    ~TProgressBar() {
        if (Drawn) {
            std::cerr << "\r\033[K" << std::flush; // leave the line clean for the proposal
        }
    }
    TProgressBar(const TProgressBar&) = delete;
    TProgressBar& operator=(const TProgressBar&) = delete;

    void Show(const TDesignProgress& progress) {
        const TClock::time_point now = TClock::now();
        if (!Enabled || now - Start < std::chrono::seconds(1) ||
            (Drawn && now - LastDraw < std::chrono::milliseconds(100))) {
            return;
        }
        constexpr int Width = 40;
        const double share = progress.Planned > 0 ? static_cast<double>(progress.Evaluated) /
                                                        static_cast<double>(progress.Planned)
                                                  : 0.0;
        const int filled = static_cast<int>(share * Width);
        std::cerr << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
                  << std::string(static_cast<std::size_t>(Width - filled), '.') << "] "
                  << FmtNum(100 * share, 0) << " % (" << IntText(progress.Evaluated) << " / "
                  << IntText(progress.Planned) << ")" << std::flush;
        Drawn = true;
        LastDraw = now;
    }

private:
    TClock::time_point Start;
    TClock::time_point LastDraw;
    bool Enabled;
    bool Drawn = false;
};

void RunDesign(const TDesignCliOptions& options) {
    if (options.Project.empty() && !options.Example) {
        throw TCliError(ExitUsage, "Zadajte ulazne podatke: PROJEKT.vlm ili --example.");
    }
    const TSource source = ReadSource(options);
    const auto start = std::chrono::steady_clock::now();
    TDesignResult result;
    {
        TProgressBar bar(start);
        InterruptRequested.store(false);
        const TInterruptGuard guard;
        TDesignOptions design;
        design.Mode = options.Mode;
        design.MaxStrands = options.MaxStrands;
        design.Threads = 0; // every core
        design.Stop = &InterruptRequested;
        design.Progress = [&bar](const TDesignProgress& progress) { bar.Show(progress); };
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
    CLI::Option* project =
        command->add_option("PROJECT.vlm", options->Project, "Datoteka projekta (*.vlm)");
    CLI::Option* example =
        command->add_flag("--example", options->Example, "Dimenzioniranje primjera nosača");
    project->excludes(example);
    const std::map<std::string, TDesignMode> modes{{"same", TDesignMode::Same},
                                                   {"each", TDesignMode::Each}};
    command
        ->add_option("--mode", options->Mode,
                     "same: isti broj užadi u svim nategama; each: svaka natega svoj broj")
        ->transform(CLI::CheckedTransformer(modes));
    command
        ->add_option("--max-strands", options->MaxStrands,
                     "Najveći broj užadi u jednoj nategi (zadano 31)")
        ->check(CLI::Range(1, 1000));
    command->add_option("--out", options->Out, "Prijedlog se sprema kao datoteka projekta");
    command->add_flag("--json", options->Json, "Ispis prijedloga kao JSON");
    command->callback([options] { RunDesign(*options); });
}

} // namespace velmora
