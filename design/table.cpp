// The cells of a load–span table, designed side by side: each cell is a search of its own on one
// thread, and the cells are shared out among the threads as they come free.
#include "uTable.h"
#include "variants.h"
#include "workers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace velmora {

namespace {

// The check with the largest utilisation among `rated` (the first of equals), Title empty when
// there is none.
TRatedCheck Largest(const std::vector<TRatedCheck>& rated) {
    TRatedCheck largest;
    bool any = false;
    for (const TRatedCheck& check : rated) {
        // The first check is taken whatever its ratio, and later ones must exceed it, so equals
        // keep table order.
        if (!any || check.Ratio > largest.Ratio) {
            largest = check;
            any = true;
        }
    }
    return largest;
}

// Designs one cell and sorts the outcome into found, rejected or no design. Calls for different
// cells may run at once, as each works on its own copy of the project.
TTableCell DesignCell(const TInput& project, const std::vector<int>& rows,
                      const TTableOptions& options, double span, double load) {
    TInput input = project;
    input.L = span;
    (options.Load == TTableLoad::Qk ? input.QK : input.DG) = load;
    TDesignOptions design;
    design.Mode = options.Mode;
    design.MaxStrands = options.MaxStrands;
    // The cells already run side by side, so more threads inside each one would only compete with
    // them.
    design.Threads = 1;
    design.Stop = options.Stop;
    const TDesignResult result = DesignStrands(input, design);

    TTableCell cell;
    cell.Span = span;
    cell.Load = load;
    if (result.Stopped) {
        // The cell goes back with its span and load but in its initial state, even if the search
        // had found something before the stop.
        return cell; // not calculated
    }
    if (result.Found) {
        cell.Proved = result.Proved;
        cell.State = TCellState::Found;
        for (int row : rows) {
            cell.Strands.push_back(result.Design.Tendons[static_cast<std::size_t>(row)].Strands);
            cell.Total += cell.Strands.back();
        }
        std::vector<TRatedCheck> rated;
        // All the checks are rated here because result.Governing starts at 0.95 and may be empty,
        // while a found cell should still name its largest one.
        for (int c = 0; c < result.Results.CheckCount; ++c) {
            const TCheck& check = result.Results.Checks[static_cast<std::size_t>(c)];
            rated.push_back(TRatedCheck{check, CheckRatio(check)});
        }
        cell.Check = Largest(rated);
    } else if (!result.Results.Error.empty()) {
        cell.State = TCellState::Rejected;
        cell.Message = result.Results.Error;
    } else {
        cell.State = TCellState::NoDesign;
        cell.Proved = result.Proved;
        // Without a design the check shown comes from the largest counts, where only failing
        // checks are listed.
        cell.Check = Largest(result.FailingAtLargest);
        cell.Message = result.Message;
    }
    return cell;
}

} // namespace

// Lists the values from `from` to `to`, both included when the step fits. Arguments that do not
// make an axis give an empty list.
std::vector<double> TableAxis(double from, double to, double step, int decimals) {
    std::vector<double> values;
    // The comparisons are negated so that NaN, for which each of them is false, is turned away as
    // well.
    if (!(step > 0) || !(to >= from) || !std::isfinite(from) || !std::isfinite(to) ||
        !std::isfinite(step)) {
        return values;
    }
    const double scale = std::pow(10.0, std::clamp(decimals, 0, 9));
    // A hair's breadth for the roundings of the division (12:36:2 has 13 values).
    const double count = std::floor((to - from) / step + 1e-9);
    for (double k = 0; k <= count; ++k) {
        // Each value is computed from the start, not by adding to the last one, so errors do not
        // pile up. Rounding then clears what is left: from 0 in steps of 0.1 the fourth value is
        // 0.30000000000000004 and becomes 0.3 with one decimal.
        values.push_back(std::round((from + k * step) * scale) / scale);
    }
    return values;
}

TLoadSpanTable LoadSpanTable(const TInput& project, const TTableOptions& options) {
    if (options.MaxStrands < 1) {
        throw std::invalid_argument("MaxStrands must be at least 1");
    }
    TLoadSpanTable table;
    table.Load = options.Load;
    table.Mode = options.Mode;
    table.MaxStrands = options.MaxStrands;
    table.Spans = options.Spans;
    table.Loads = options.Loads;
    const std::vector<int> rows = ActiveRows(project);
    for (int row : rows) {
        // The table shows rows from 1, while the list handed to DesignCell keeps the indexes from
        // 0.
        table.Rows.push_back(row + 1);
    }
    table.ProjectSpan = project.L;
    table.ProjectLoad = options.Load == TTableLoad::Qk ? project.QK : project.DG;
    // Cells are laid out span by span: with 4 loads, span index 2 and load index 1 land at 2 * 4 +
    // 1 = 9. Filling them in first means that a skipped cell still knows its place.
    for (double span : table.Spans) {
        for (double load : table.Loads) {
            TTableCell cell;
            cell.Span = span;
            cell.Load = load;
            table.Cells.push_back(cell);
        }
    }

    const int threads = options.Threads > 0
                            ? options.Threads
                            : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    // More workers than cells would sit idle, and an empty table still asks for one.
    TWorkers workers(std::min<std::size_t>(static_cast<std::size_t>(threads),
                                           std::max<std::size_t>(table.Cells.size(), 1)));
    std::atomic<std::int64_t> done{0};
    const auto total = static_cast<std::int64_t>(table.Cells.size());
    workers.Run(table.Cells.size(), [&](std::size_t n, int worker) {
        if (options.Stop != nullptr && options.Stop->load()) {
            return; // stays not calculated
        }
        TTableCell& cell = table.Cells[n];
        // The span and load are passed by value before the assignment replaces the cell they are
        // read from.
        cell = DesignCell(project, rows, options, cell.Span, cell.Load);
        const std::int64_t finished = done.fetch_add(1) + 1;
        // Only worker 0 reports, so the callback is never entered by two threads at once. The
        // count covers all workers and may jump by more than one between calls.
        if (worker == 0 && options.Progress) {
            options.Progress(finished, total);
        }
    });
    // Judged by the cells and not by `done`, which also counts a cell whose search was stopped
    // midway.
    table.Complete = std::none_of(table.Cells.begin(), table.Cells.end(), [](const TTableCell& c) {
        return c.State == TCellState::NotCalculated;
    });
    return table;
}

} // namespace velmora
