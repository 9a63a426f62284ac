// Variants of a design search: strand counts of the active rows, their evaluation by the full
// calculation, their ranking and the enumeration of the counts with a given total.
#pragma once

#include "uDesign.h"
#include "workers.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace velmora {

// Strand counts of the active rows in row order; entries beyond the active rows are 0.
using TCounts = std::array<std::int32_t, MaxTendons>;

int TotalStrands(const TCounts& counts);

// What the search needs to know of one evaluated variant.
struct TOutcome {
    bool Evaluated = false; // false: the search was stopped before this variant ran
    bool Passes = false;
    bool Rejected = false; // validation message: the same for every variant of the space
    double Ratio = std::numeric_limits<double>::infinity(); // largest utilisation over the checks
};

struct TVariant {
    TCounts Counts{};
    TOutcome Outcome;
};

// True when a ranks above b: passing first; then fewer strands, lower largest utilisation, more
// strands in the lower row numbers. Failing variants rank by their largest utilisation alone
// before the same tie-breaks.
bool RanksAbove(const TVariant& a, const TVariant& b);

// Runs the calculation for variants of one base input; one per thread (it owns its records).
class TEvaluator {
public:
    TEvaluator(const TInput& base, std::span<const int> rows);

    // Calculates the variant; Results() and Message() then describe it.
    TOutcome Evaluate(const TCounts& counts);
    // Only whether the variant passes: a variant whose bending resistance already fails the row
    // "Moment savijanja" of the checks table (MEd against MRd at the governing station) is ruled
    // out after the bending stage, without the shear, crack and deflection stages; its Ratio is
    // then not known (infinite). Every other variant is calculated whole, as by Evaluate.
    TOutcome Verdict(const TCounts& counts);
    const TInput& Input() const { return Variant; }
    const TResults& Results() const { return Outcome; }
    // The validation or arithmetic message of the last run, empty when it calculated.
    const std::string& Message() const { return Fault; }

private:
    void SetCounts(const TCounts& counts);
    TInput Variant;
    std::vector<int> Rows;
    TResults Outcome;
    std::string Fault;
};

// Shared by the evaluations of one search: its threads with an evaluator each, how many ran,
// whether to stop, progress.
struct TSearchContext {
    TSearchContext(const TInput& base, int threads, const std::atomic<bool>* stop,
                   std::function<void(const TDesignProgress&)> progress);

    const TInput& Base;
    std::vector<int> Rows;
    TWorkers Workers;
    std::vector<TEvaluator> Evaluators; // one per worker
    const std::atomic<bool>* Stop = nullptr;
    std::function<void(const TDesignProgress&)> Progress;
    std::int64_t Evaluated = 0;
    std::int64_t Planned = 0;

    TEvaluator& EvaluatorOf(int worker) { return Evaluators[static_cast<std::size_t>(worker)]; }
    bool StopRequested() const { return Stop != nullptr && Stop->load(); }
    // Progress with `running` evaluations beyond Evaluated.
    void Report(std::int64_t running = 0) const;
};

// How much of each variant the search needs to know.
enum class TEvaluation { Whole, Verdict };

// Evaluates every variant (on context.Threads threads; the calling thread takes part and reports
// progress). Variants not reached before a stop keep Outcome.Evaluated = false.
void EvaluateAll(TSearchContext& context, std::span<TVariant> variants,
                 TEvaluation evaluation = TEvaluation::Whole);

// The number of ways to give n rows 1 … maxStrands strands each with `total` strands in all,
// saturated at `cap`.
std::int64_t CountCompositions(int n, int total, int maxStrands, std::int64_t cap);

// Those ways, every one once.
std::vector<TVariant> Compositions(int n, int total, int maxStrands);

} // namespace velmora
