// Load–span tables of a product range: for every span and every value of one distributed load,
// the automatic design of the strands (uDesign.h) with every other input as the project gives it
// (section, materials, the tendon rows' heights, reinforcement, point loads). A cell holds the
// fewest strands that pass every check, or why there are none.
#pragma once

#include "uDesign.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

// The load that varies: the variable load QK or the additional permanent load DG (kN/m).
enum class TTableLoad { Qk, Dg };

struct TTableOptions {
    std::vector<double> Spans; // m
    std::vector<double> Loads; // kN/m
    TTableLoad Load = TTableLoad::Qk;
    TDesignMode Mode = TDesignMode::Same;
    std::int32_t MaxStrands = 31;
    int Threads = 0; // cells designed at once; 0 = every core
    // Set (by anyone, at any time) to stop: the cells not finished stay not calculated.
    const std::atomic<bool>* Stop = nullptr;
    // Called now and then from the calling thread: cells finished of all.
    std::function<void(std::int64_t done, std::int64_t total)> Progress;
};

enum class TCellState {
    Found,         // a design passes every check
    NoDesign,      // no count up to MaxStrands passes
    Rejected,      // the input is not valid at this span and load
    NotCalculated, // stopped before the cell was finished
};

struct TTableCell {
    double Span = 0; // m
    double Load = 0; // kN/m
    TCellState State = TCellState::NotCalculated;
    std::int32_t Total = 0;            // Found: strands in all
    std::vector<std::int32_t> Strands; // Found: per active row, in row order
    // Found: the check with the largest utilisation; NoDesign: the failing check with the
    // largest utilisation at the largest count (its Title empty when that design could not be
    // calculated; Message says why).
    TRatedCheck Check;
    // Found: the optimum is proved; NoDesign: that no design passes is proved (false otherwise).
    bool Proved = false;
    std::string Message; // Rejected: the validation message; NoDesign: an arithmetic fault
};

struct TLoadSpanTable {
    TTableLoad Load = TTableLoad::Qk;
    TDesignMode Mode = TDesignMode::Same;
    std::int32_t MaxStrands = 31;
    std::vector<double> Spans;
    std::vector<double> Loads;
    std::vector<int> Rows;  // the active tendon rows, counted from 1
    double ProjectSpan = 0; // the project's own span and load
    double ProjectLoad = 0;
    std::vector<TTableCell> Cells; // span by span, the loads in order within each span
    bool Complete = false;         // every cell calculated

    const TTableCell& Cell(std::size_t span, std::size_t load) const {
        return Cells[span * Loads.size() + load];
    }
};

// The cells FROM, FROM + STEP, … up to TO (a hair's breadth beyond TO still counts), each value
// rounded to the decimals of FROM and STEP; empty when STEP <= 0, TO < FROM or a value is not
// finite.
std::vector<double> TableAxis(double from, double to, double step, int decimals);

// Designs every cell (see above), each exactly as DesignStrands designs the beam of that span
// and load alone, on `Threads` threads; the table is the same on any number of threads. Throws
// std::invalid_argument for MaxStrands < 1.
TLoadSpanTable LoadSpanTable(const TInput& project, const TTableOptions& options);

// The readable matrix (rows spans, columns loads, cells total strands or "—") with its legend,
// line by line.
std::vector<std::string> TableLines(const TLoadSpanTable& table);

// Long form, one row per cell: L, load, total, strands per row, governing check, utilisation,
// proved, message.
std::string TableCsv(const TLoadSpanTable& table);

// The same as one JSON object.
std::string TableJson(const TLoadSpanTable& table);

// The load–span chart for a catalogue: span on x, load on y, each cell shaded by its total with
// a legend, cells without a design hatched, the project's own span and load marked.
std::string TableSvg(const TLoadSpanTable& table);

} // namespace velmora
