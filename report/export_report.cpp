// The report as the user asks for it — package, Word document or PDF — made in a scratch folder
// of its own and written to the chosen name whole in the last step. LibreOffice, when it is
// installed, lays the document out so that the contents carry real page numbers.
#include "report_doc.h"
#include "uDocx.h"
#include "uFiles.h"
#include "uOffice.h"
#include "uWord.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <system_error>

namespace velmora {
namespace {

// A PDF whose contents do not show the pages it has is laid out again with the pages it showed;
// the numbers' widths are all that changes, so the second layout settles it.
constexpr int MaxPdfLayouts = 3;

constexpr std::string_view NoOffice =
    "za PDF je potreban LibreOffice, a naredba soffice nije pronađena. Instalirajte ga: sudo "
    "apt install libreoffice-writer libreoffice-math fonts-crosextra-carlito "
    "fonts-crosextra-caladea (na poslužitelju bez grafičkog sučelja libreoffice-writer-nogui i "
    "libreoffice-math-nogui).";
constexpr std::string_view NoOfficeForPages =
    "LibreOffice (naredba soffice) nije pronađen, pa brojevi stranica u sadržaju nisu upisani; "
    "Word ih upisuje kad otvori dokument i ažurira polja.";
constexpr std::string_view PagesLeftEmpty =
    " Brojevi stranica u sadržaju nisu upisani; Word ih upisuje kad otvori dokument i ažurira "
    "polja.";

// Why a file could not be written, in the user's words.
std::string WriteFailure(const std::error_code& code) {
    switch (code.value()) {
    case ENOENT:
        return "mapa ne postoji";
    case ENOTDIR:
        return "dio puta nije mapa";
    case EACCES:
    case EPERM:
        return "nema dozvole za pisanje";
    case EISDIR:
        return "pod tim imenom postoji mapa";
    case ENOSPC:
        return "na disku nema mjesta";
    case EDQUOT:
        return "prekoračena je kvota diska";
    case EROFS:
        return "disk je samo za čitanje";
    case ENAMETOOLONG:
        return "ime je predugo";
    default:
        return "greška sustava (" + code.message() + ")";
    }
}

[[noreturn]] void CannotWrite(const std::filesystem::path& out, std::string_view why) {
    throw TReportOutputError("Nije moguće zapisati izvještaj u " + out.string() + ": " +
                             std::string(why));
}

// The finished file from the scratch folder to the chosen name, whole or not at all.
void Place(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::string bytes = ReadWholeFile(from, TLinks::NoFollow);
    try {
        WriteFileAtomically(to, bytes);
    } catch (const std::system_error& e) {
        CannotWrite(to, WriteFailure(e.code()) + ".");
    }
}

void ReplaceAll(std::string& text, const std::string& what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

// Before any work: a folder that is not there, or not writable, would only fail at the end, after
// the seconds a layout takes. The last step still reports whatever else goes wrong.
void CheckFolderOf(const std::filesystem::path& out) {
    const std::filesystem::path folder = out.has_parent_path() ? out.parent_path() : ".";
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        CannotWrite(out, WriteFailure(std::error_code(errno, std::generic_category())) + ".");
    }
    if (!S_ISDIR(info.st_mode)) {
        CannotWrite(out, WriteFailure(std::make_error_code(std::errc::not_a_directory)) + ".");
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        CannotWrite(out, WriteFailure(std::error_code(errno, std::generic_category())) + ".");
    }
}

void AddWarning(std::string& warning, std::string_view sentence) {
    if (!warning.empty()) {
        warning += '\n';
    }
    warning += sentence;
}

// The report being made: its document, and the files it is turned into in the scratch folder.
class TReportJob {
public:
    TReportJob(const TInput& input, const TResults& results, const TExportOptions& options,
               std::optional<std::filesystem::path> soffice)
        : Doc(ReportFooter(input)), Options(options), Soffice(std::move(soffice)) {
        TReportContext ctx{Doc, Scratch.Path(), options.Date.empty() ? TodayText() : options.Date};
        FillReport(ctx, input, results);
    }

    const std::filesystem::path& Package() const { return PackagePath; }
    const std::filesystem::path& Document() const { return DocxPath; }

    // The package as the document stands now.
    void SavePackage() { Doc.SaveToFile(PackagePath); }

    // The package and the .docx; false with the conversion's error text when it fails, in which
    // the files of the scratch folder are named by what they are.
    bool SaveDocument(std::string& errorText) {
        SavePackage();
        if (PackageToDocx(PackagePath, DocxPath, errorText)) {
            return true;
        }
        ReplaceAll(errorText, PackagePath.string(), "paket izvještaja");
        ReplaceAll(errorText, DocxPath.string(), "dokument izvještaja");
        return false;
    }

    // LibreOffice's PDF of the .docx as it stands, and the page of each contents entry in it.
    std::filesystem::path LayOut(std::vector<int>& pages) {
        const std::filesystem::path pdf = ConvertToPdf(
            *Soffice, DocxPath, PdfFolder(), Scratch / "libreoffice", Options.OfficeLimit);
        pages =
            PagesOfHeadings(ReadPdfOutline(ReadWholeFile(pdf, TLinks::NoFollow)), Doc.TocEntries());
        return pdf;
    }

    void SetPages(std::vector<int> pages) { Doc.SetTocPages(std::move(pages)); }
    const std::vector<int>& Pages() const { return Doc.TocPages(); }
    bool HasOffice() const { return Soffice.has_value(); }

private:
    TScratchFolder Scratch; // first: the figures the document names live here
    TDocx Doc;
    const TExportOptions& Options;
    std::optional<std::filesystem::path> Soffice;
    std::filesystem::path PackagePath = Scratch / ReportPackageName;
    std::filesystem::path DocxPath = Scratch / "velmora_izvjestaj.docx";

    std::filesystem::path PdfFolder() {
        const std::filesystem::path folder = Scratch / "pdf";
        std::filesystem::create_directories(folder);
        return folder;
    }
};

bool AllFound(const std::vector<int>& pages) {
    return std::none_of(pages.begin(), pages.end(), [](int page) { return page <= 0; });
}

void NoteMissingPages(const std::vector<int>& pages, std::string& warning) {
    const auto missing = std::count_if(pages.begin(), pages.end(), [](int p) { return p <= 0; });
    if (missing > 0) {
        AddWarning(warning, "LibreOffice nije dao stranicu za " + FmtI(missing) +
                                " naslova iz sadržaja; njihovi brojevi nisu upisani.");
    }
}

// The pages of the contents entries in a layout of the document as it stands (entries written,
// numbers still empty), set into the document; the .docx is then made again with them.
void FillPagesFromLayout(TReportJob& job, TExportResult& result) {
    std::vector<int> pages;
    job.LayOut(pages);
    job.SetPages(pages);
    result.PagesFromLayout = AllFound(pages);
    NoteMissingPages(pages, result.Warning);
}

// The report exists, only as the package beside the chosen name: a warning, not an error.
TExportResult KeepPackage(const TReportJob& job, const std::filesystem::path& out,
                          TExportResult result, const std::string& errorText) {
    std::filesystem::path fallback = out;
    fallback.replace_extension(".xml");
    Place(job.Package(), fallback);
    result.Written = fallback;
    result.PagesFromLayout = false;
    AddWarning(result.Warning, errorText);
    AddWarning(result.Warning, "Izvještaj je spremljen kao " + fallback.string() +
                                   " i može se otvoriti u Wordu 2007 ili novijem.");
    return result;
}

TExportResult ExportDocx(TReportJob& job, const std::filesystem::path& out) {
    TExportResult result;
    std::string errorText;
    if (!job.SaveDocument(errorText)) {
        return KeepPackage(job, out, result, errorText);
    }
    if (!job.HasOffice()) {
        AddWarning(result.Warning, NoOfficeForPages);
    } else {
        try {
            FillPagesFromLayout(job, result);
        } catch (const TOfficeError& e) {
            job.SetPages({});
            result.PagesFromLayout = false;
            AddWarning(result.Warning, std::string(e.what()) + std::string(PagesLeftEmpty));
        }
        if (!job.SaveDocument(errorText)) {
            return KeepPackage(job, out, result, errorText);
        }
    }
    Place(job.Document(), out);
    result.Written = out;
    return result;
}

// Laid out once to find the pages, then again with them until the PDF shows the pages it has.
TExportResult ExportPdf(TReportJob& job, const std::filesystem::path& out) {
    TExportResult result;
    try {
        std::string errorText;
        if (!job.SaveDocument(errorText)) {
            throw TOfficeError(errorText);
        }
        FillPagesFromLayout(job, result);
        std::filesystem::path pdf;
        for (int layout = 1;; ++layout) {
            if (!job.SaveDocument(errorText)) {
                throw TOfficeError(errorText);
            }
            std::vector<int> shown;
            pdf = job.LayOut(shown);
            if (shown == job.Pages()) {
                break;
            }
            if (layout == MaxPdfLayouts) {
                AddWarning(result.Warning, "Brojevi stranica u sadržaju PDF-a možda nisu točni: "
                                           "prijelom stranica nije se ustalio.");
                break;
            }
            job.SetPages(shown);
        }
        Place(pdf, out);
    } catch (const TOfficeError& e) {
        CannotWrite(out, e.what());
    }
    result.Written = out;
    return result;
}

} // namespace

std::optional<TReportKind> ReportKindOf(const std::filesystem::path& out) {
    std::string ext = out.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".docx") {
        return TReportKind::Docx;
    }
    if (ext == ".pdf") {
        return TReportKind::Pdf;
    }
    if (ext == ".xml") {
        return TReportKind::Xml;
    }
    return std::nullopt;
}

TExportResult ExportReport(const TInput& input, const TResults& results,
                           const std::filesystem::path& out, const TExportOptions& options) {
    const std::optional<TReportKind> kind = ReportKindOf(out);
    if (!kind) {
        CannotWrite(out, "izvještaj se zapisuje kao Word dokument (.docx), PDF (.pdf) ili paket "
                         "(.xml).");
    }
    CheckFolderOf(out);
    std::optional<std::filesystem::path> soffice;
    if (*kind != TReportKind::Xml) {
        soffice = FindSoffice(options.Soffice);
    }
    if (*kind == TReportKind::Pdf && !soffice) {
        CannotWrite(out, NoOffice);
    }
    TReportJob job(input, results, options, soffice);
    switch (*kind) {
    case TReportKind::Xml: {
        job.SavePackage();
        Place(job.Package(), out);
        return TExportResult{out, false, {}};
    }
    case TReportKind::Docx:
        return ExportDocx(job, out);
    case TReportKind::Pdf:
        return ExportPdf(job, out);
    }
    return {};
}

} // namespace velmora
