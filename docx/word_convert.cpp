// The report package converted to a .docx by this program alone (no office suite): read with
// pugixml, zipped with libzip.
#include "content_types.h"
#include "flat_package.h"
#include "uFiles.h"
#include "uWord.h"

#include <zip.h>

#include <array>
#include <exception>
#include <memory>
#include <new>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace velmora {
namespace {

using docx::ContentTypesXml;
using docx::ReadFlatPackage;
using docx::TPackageError;
using docx::TPackagePart;

constexpr std::string_view Failed = "Paket izvještaja nije moguće pretvoriti u .docx: ";

// libzip's messages in the user's words, the first that the message holds; libzip's own English
// text follows in parentheses. The system's reason comes first: "Failure to create temporary
// file: No such file or directory" means a folder that is not there.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> ZipReasons = {{
    {"No such file", "mapa dokumenta ne postoji"},
    {"Failure to create temporary file",
     "u mapi dokumenta nije moguće stvoriti privremenu datoteku (provjerite smijete li pisati "
     "u tu mapu i ima li mjesta na disku)"},
    {"Renaming temporary file failed", "privremenu datoteku nije moguće preimenovati u dokument"},
    {"Closing zip archive failed", "dokument nije moguće zatvoriti"},
    {"Write error", "greška pri pisanju dokumenta"},
    {"Read error", "greška pri čitanju"},
    {"Can't open file", "dokument nije moguće otvoriti"},
    {"Malloc failure", "nema dovoljno memorije"},
    {"Not a zip archive", "na mjestu dokumenta je datoteka koja nije dokument"},
}};

// A failure while writing the document; the message is the system's.
struct TZipError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ZipMessage(zip_error_t* error) {
    const std::string english = zip_error_strerror(error);
    for (const auto& [text, reason] : ZipReasons) {
        if (english.find(text) != std::string::npos) {
            return std::string(reason) + " (" + english + ")";
        }
    }
    return english;
}

// An archive being written; dropped unwritten unless it is committed.
struct TArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using TArchive = std::unique_ptr<zip_t, TArchiveDiscard>;

void AddEntry(zip_t* archive, const std::string& name, const std::string& data, bool store,
              const std::filesystem::path& docxPath) {
    zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
    if (source == nullptr) {
        throw TZipError(docxPath.string() + ": " + ZipMessage(zip_get_error(archive)));
    }
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source); // not taken over by the archive
        throw TZipError(docxPath.string() + ": " + ZipMessage(zip_get_error(archive)));
    }
    const zip_int32_t method = store ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, 0) != 0) {
        throw TZipError(docxPath.string() + ": " + ZipMessage(zip_get_error(archive)));
    }
}

// libzip writes the archive to a temporary file in the target's folder and renames it over
// the target only when everything has been written; on failure it removes the temporary
// file, so no half-written .docx is ever left and an existing one stays as it was.
void WriteDocx(const std::vector<TPackagePart>& parts, const std::filesystem::path& docxPath) {
    int code = 0;
    TArchive archive(zip_open(docxPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string message = docxPath.string() + ": " + ZipMessage(&error);
        zip_error_fini(&error);
        throw TZipError(message);
    }

    // The sources point into these strings until the archive is closed.
    const std::string contentTypes = ContentTypesXml(parts);
    AddEntry(archive.get(), "[Content_Types].xml", contentTypes, false, docxPath);
    for (const TPackagePart& part : parts) {
        AddEntry(archive.get(), part.Name.substr(1), part.Data, part.Store, docxPath);
    }
    if (zip_close(archive.get()) != 0) {
        throw TZipError(docxPath.string() + ": " + ZipMessage(zip_get_error(archive.get())));
    }
    archive.release(); // closed and freed by zip_close
}

// The message is set without letting a failure escape (the caller relies on no exception).
void SetError(std::string& errorText, std::string_view prefix, std::string_view message) noexcept {
    try {
        errorText = std::string(prefix) + std::string(message);
    } catch (...) {
        errorText.clear();
    }
}

} // namespace

bool PackageToDocx(const std::filesystem::path& xmlPath, const std::filesystem::path& docxPath,
                   std::string& errorText) {
    errorText.clear();
    try {
        const std::vector<TPackagePart> parts =
            ReadFlatPackage(ReadWholeFile(xmlPath, TLinks::NoFollow));
        WriteDocx(parts, docxPath);
        return true;
    } catch (const TPackageError& e) {
        SetError(errorText, Failed, xmlPath.string() + ": " + e.what());
    } catch (const std::system_error& e) {
        SetError(errorText, Failed, e.what());
    } catch (const TZipError& e) {
        SetError(errorText, Failed, e.what());
    } catch (const std::bad_alloc&) {
        SetError(errorText, Failed, "nema dovoljno memorije");
    } catch (const std::exception& e) {
        SetError(errorText, Failed, e.what());
    } catch (...) {
        SetError(errorText, Failed, "nepoznata pogreška");
    }
    return false;
}

} // namespace velmora
