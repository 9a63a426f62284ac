// The report driver: one document, the parts in their order, the package written last.
#include "report_doc.h"
#include "uDocx.h"
#include "uFiles.h"

#include <ctime>
#include <optional>

namespace velmora {

namespace {

using TWriter = void (*)(TReportContext&, const TInput&, const TResults&);

constexpr TWriter Writers[] = {
    WriteTitlePage, WriteInputData,      WriteMaterials,      WriteSection,
    WriteLoads,     WriteCreepShrinkage, WritePrestress,      WriteStresses,
    WriteBending,   WriteShear,          WriteServiceability, WriteSummary,
};

std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + FmtI(value);
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

} // namespace

std::string TodayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TwoDigits(local.tm_mday) + "." + TwoDigits(local.tm_mon + 1) + "." +
           FmtI(local.tm_year + 1900) + ".";
}

bool IsReportDate(const std::string& text) {
    // dd.mm.yyyy.
    if (text.size() != 11 || text[2] != '.' || text[5] != '.' || text[10] != '.') {
        return false;
    }
    for (int pos : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (text[pos] < '0' || text[pos] > '9') {
            return false;
        }
    }
    const auto number = [&text](int from, int count) {
        int value = 0;
        for (int k = from; k < from + count; ++k) {
            value = value * 10 + (text[k] - '0');
        }
        return value;
    };
    const int day = number(0, 2);
    const int month = number(3, 2);
    const int year = number(6, 4);
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

std::string ReportFooter(const TInput& input) {
    return input.Projekt + " – " + input.Nosac;
}

void FillReport(TReportContext& ctx, const TInput& input, const TResults& results) {
    for (const TWriter write : Writers) {
        write(ctx, input, results);
    }
}

void WriteReport(const TInput& input, const TResults& results,
                 const std::filesystem::path& fileName, const TReportOptions& options) {
    // The builder lives on this frame, so it is released whether the report succeeds or not.
    TDocx doc(ReportFooter(input));
    // Without a folder of the caller's, the figures go into a folder of this report's own, so a
    // report written at the same time elsewhere cannot replace them before the package reads them.
    std::optional<TScratchFolder> ownFolder;
    if (options.FigureFolder.empty()) {
        ownFolder.emplace();
    }
    TReportContext ctx{doc, ownFolder ? ownFolder->Path() : options.FigureFolder,
                       options.Date.empty() ? TodayText() : options.Date};
    FillReport(ctx, input, results);
    doc.SaveToFile(fileName);
}

} // namespace velmora
