// The options of the strand search that design and table share.
#include "search_options.h"

#include <CLI/CLI.hpp>
#include <map>
#include <string>

namespace velmora {

// Registers two options bound to the caller's variables, which must therefore outlive the parsing
// and keep their prior values when an option is absent.
void AddSearchOptions(CLI::App& command, TDesignMode& mode, int& maxStrands) {
    const std::map<std::string, TDesignMode> modes{{"same", TDesignMode::Same},
                                                   {"each", TDesignMode::Each}};
    command
        .add_option("--mode", mode,
                    "same: isti broj užadi u svim nategama; each: svaka natega svoj broj")
        ->transform(CLI::CheckedTransformer(modes));
    // The 31 here is only help text; the real default is whatever the caller put in maxStrands.
    command
        .add_option("--max-strands", maxStrands, "Najveći broj užadi u jednoj nategi (zadano 31)")
        ->check(CLI::Range(1, 1000));
}

} // namespace velmora
