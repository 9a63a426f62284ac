// Automatic design of the prestress: the fewest strands, row by row, for which the beam passes
// every check of the checks table.
//
// The search changes only the strand counts of the tendon rows that have strands (the active
// rows); rows without strands stay empty and every other field of the input stays as given. A
// design passes when validation accepts it, the calculation completes and every row of the checks
// table passes. Designs are ranked by
//   1. the total number of strands (fewer wins),
//   2. the largest utilisation Effect/Limit over the checks (lower wins),
//   3. the strand counts compared row by row from the first row (more strands in the lower row
//      numbers wins), so the extra strands go to the lowest row numbers.
//
// Modes:
//   Same  one count k for every active row, k = 1 … MaxStrands, tried in increasing order; the
//   first
//         k that passes is the exact optimum of this mode.
//   Each  every active row its own count in 1 … MaxStrands. The space is searched exactly, total by
//         increasing total, as long as the designs of the next total fit into MaxEvaluations. The
//         exact search uses only these rules, each of which provably never discards the optimum:
//         - Totals above the total of the best Same design are not searched: that design lies in
//           the space and passes, so no design with more strands can rank first.
//         - The first total at which some design passes ends the search, after every design of
//           that total has been evaluated (the tie-breaks need them all): every smaller total has
//           been searched completely without a passing design.
//         - A validation message ends the search with no design: Validate reads the strand counts
//           only through "Strands > 0", which holds for every active row of every design of the
//           space, so every design gets the same message.
//         A variant whose bending resistance fails its row of the checks table is ruled out after
//         the bending stage: it cannot pass, and the exact search ranks only passing variants.
//         No pruning by monotonicity is used. More strands do not always help: the compression and
//         the top-fibre tension at transfer grow with the prestress, and the losses, the
//         transmission length and the cracked states move with it, so a failing design says nothing
//         provable about its neighbours. When the next total does not fit into what is left of
//         MaxEvaluations, the exact search stops and a local search runs from the best Same design:
//         at each step every design with one strand fewer in one row and every design with one
//         strand moved from one row to another (while no design passes yet, also one strand more in
//         one row) is evaluated, and the search moves to the best of them if it ranks above the
//         current design (a failing design ranks below every passing one; failing designs are
//         ranked by their largest utilisation, an undefined or failing zero-limit check counting as
//         infinite). It stops when no neighbour ranks higher or after MaxEvaluations evaluations of
//         its own. Its result is never reported as proved.
//
// The search may be stopped from another thread (or a signal handler) through Stop; it then
// returns the best design found so far, not proved.
#pragma once

#include "uCalc.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

enum class TDesignMode { Same, Each };

// How far a search has come: Evaluated of about Planned variants (Planned grows when the search
// moves on to a larger space).
struct TDesignProgress {
    std::int64_t Evaluated = 0;
    std::int64_t Planned = 0;
};

struct TDesignOptions {
    TDesignMode Mode = TDesignMode::Same;
    std::int32_t MaxStrands = 31;          // largest count of one row, at least 1
    std::int64_t MaxEvaluations = 1000000; // budget of the exact search of Each mode
    int Threads = 1;                       // calculations run at once; 0 = every core
    // Set (by anyone, at any time) to stop the search early.
    const std::atomic<bool>* Stop = nullptr;
    // Called now and then from the thread that called DesignStrands.
    std::function<void(const TDesignProgress&)> Progress;
};

// One row of the checks table with its utilisation Effect/Limit.
struct TRatedCheck {
    TCheck Check;
    double Ratio = 0;
};

// The design with one strand fewer in one active row.
struct TLeanerDesign {
    std::int32_t Row = 0;     // tendon row, counted from 1
    std::int32_t Strands = 0; // its count in that design
    bool Passes = false;      // possible in Same mode, or when the optimum is not proved
    // Why it fails: the failing check with the largest utilisation, or the validation or
    // arithmetic message of the calculation.
    TRatedCheck Failing;
    std::string Message;
};

struct TDesignResult {
    TDesignMode Mode = TDesignMode::Same;
    bool Found = false;   // Design passes every check
    bool Proved = false;  // Found: Design ranks first in the space; !Found: no design passes
    bool Stopped = false; // Stop was set before the search ended
    // The proposal when Found; otherwise the design with MaxStrands in every active row.
    TInput Design;
    TResults Results; // of Design; its Error holds a validation message
    // Found: the checks with a utilisation of at least 0.95, largest first.
    std::vector<TRatedCheck> Governing;
    // Found: one entry per active row that has more than one strand, in row order.
    std::vector<TLeanerDesign> Leaner;
    // !Found: the failing checks of the design with MaxStrands in every active row, in table order.
    std::vector<TRatedCheck> FailingAtLargest;
    // !Found: the validation or arithmetic message when that design cannot be calculated.
    std::string Message;
    std::int64_t Evaluated = 0; // calculations run
};

// Utilisation Effect/Limit of a check; a limit of (nearly) zero has none, as in the report: such a
// check counts 0 while it passes and infinity when it fails.
double CheckRatio(const TCheck& check);

// The tendon rows (counted from 0) that have strands, i.e. those the search sizes.
std::vector<int> ActiveRows(const TInput& input);

// Searches the strand counts of the active rows of `input` (see above). Throws
// std::invalid_argument for MaxStrands < 1 or MaxEvaluations < 0. The calculation's own errors
// never escape: a design whose calculation fails does not pass.
TDesignResult DesignStrands(const TInput& input, const TDesignOptions& options = {});

// The proposal in Croatian, line by line: strands per row before and after, the total and Ap,
// the governing checks, the designs with one strand fewer, the variants evaluated, the time and
// whether the optimum is proved; or why no design was found.
std::vector<std::string> DesignLines(const TInput& before, const TDesignResult& result,
                                     double seconds);

// The same as one JSON object, with the proposal's whole input and results records
// ({"input": …, "results": …} as the calculation writes them; results only when it calculated).
std::string DesignToJson(const TInput& before, const TDesignResult& result, double seconds);

} // namespace velmora
