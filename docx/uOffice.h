// LibreOffice as a layout engine: a document converted to PDF headless, in a profile of its own,
// under a time limit; and where that PDF puts each heading, read from its outline.
#pragma once

#include "uDocx.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// LibreOffice failed, did not finish in time, or its PDF cannot be read. The message is Croatian.
class TOfficeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The LibreOffice program: `given` when it names an executable file, else nothing; with `given`
// empty, "soffice" in a folder of PATH.
std::optional<std::filesystem::path> FindSoffice(const std::filesystem::path& given = {});

// How long one conversion may take before LibreOffice is stopped.
inline constexpr std::chrono::seconds OfficeTimeLimit{180};

// Converts `document` to PDF with LibreOffice, headless and without a window, in `outFolder`
// (which must exist), with `profile` as LibreOffice's own user profile folder (created when
// missing; several runs may share it, one at a time). The program runs without a shell, in a
// process group of its own, its output in a log beside the PDF; when it has not finished within
// `limit`, the whole group is killed. Returns the PDF's path. Throws TOfficeError.
std::filesystem::path ConvertToPdf(const std::filesystem::path& soffice,
                                   const std::filesystem::path& document,
                                   const std::filesystem::path& outFolder,
                                   const std::filesystem::path& profile,
                                   std::chrono::milliseconds limit = OfficeTimeLimit);

// One entry of a PDF's outline (its bookmarks): the level (1 for the top), the title as UTF-8,
// and the page it leads to (1 for the first page; 0 when it names no page of the document).
struct TOutlineItem {
    int Level = 1;
    std::string Title;
    int Page = 0;

    bool operator==(const TOutlineItem&) const = default;
};

// The outline of a PDF in reading order (each item before its children). Reads the classic
// cross-reference table a PDF writer such as LibreOffice writes, and finds the objects by a scan
// when there is none; objects packed into object streams are not read. Throws TOfficeError when
// the text is not such a PDF; a PDF without an outline gives an empty list.
std::vector<TOutlineItem> ReadPdfOutline(std::string_view pdf);

// The page of each heading, in order: the page of the first outline item, after the one the
// previous heading matched, whose title is the heading's text; 0 when there is none.
std::vector<int> PagesOfHeadings(const std::vector<TOutlineItem>& outline,
                                 const std::vector<TDocxHeading>& headings);

} // namespace velmora
