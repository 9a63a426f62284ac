// Writing the controls to a project file, as "Spremi..." does.
#include "project_format.h"
#include "uFiles.h"
#include "uIni.h"
#include "uProject.h"
#include "uText.h"

#include <charconv>
#include <system_error>

namespace velmora {

namespace {

// Every value is converted before anything is written, so a text the file cannot hold stops the
// save with the field's name instead of reaching the file mangled.
class TProjectWriter {
public:
    // Starting from the existing text rather than an empty one lets entries that the form does not
    // write carry over into the new file.
    explicit TProjectWriter(std::string_view existing) {
        std::string converted;
        Ini_ = TIniFile(ProjectIniText(existing, converted));
    }

    // The text comes in as UTF-8 and is stored as Windows-1250. The field argument is used only to
    // name the culprit in an error.
    void Put(std::string_view section, std::string_view key, std::string_view text,
             std::string_view field) {
        // An INI entry ends with its line, so the part after a break would be read back as a
        // separate line.
        if (text.find_first_of("\r\n") != std::string_view::npos) {
            throw TProjectTextError("Tekst s prijelomom retka ne može se spremiti: " +
                                    std::string(field));
        }
        std::string bytes;
        if (!Utf8ToCp1250(text, bytes)) {
            throw TProjectTextError(
                "Tekst sadrži znak kojega nema u kodnoj stranici Windows-1250: " +
                std::string(field));
        }
        Ini_.Write(section, key, bytes);
    }

    // Empty cells are written too; otherwise a cell cleared in the form would keep its old value
    // from the existing file. The header must have one entry more than a row has cells.
    void PutGrid(std::string_view section, std::span<const TGridRow> rows, std::string_view rowName,
                 std::span<const std::string_view> header) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const int row = static_cast<int>(r) + 1;
                const int column = static_cast<int>(c) + 1;
                // For the load cell rows[4][0] the key is "5_1" and the name in an error is "Sila
                // 5, a"; the + 1 skips the row number's heading.
                const std::string field =
                    std::string(rowName) + " " + IntText(row) + ", " + std::string(header[c + 1]);
                Put(section, GridKey(row, column), rows[r][c], field);
            }
        }
    }

    std::string Bytes() const { return Ini_.Bytes(); }

private:
    TIniFile Ini_;
};

} // namespace

// The result is returned only when every value has passed Put. One bad text throws, and the partly
// filled writer is dropped.
std::string WriteProject(std::string_view existing, const TFormState& form) {
    TProjectWriter writer(existing);
    const auto titles = TitleCaptions();
    writer.Put(SectionOpce, "Projekt", form.Projekt, CaptionName(titles[0]));
    writer.Put(SectionOpce, "Nosac", form.Nosac, CaptionName(titles[1]));
    writer.Put(SectionOpce, "Izradio", form.Izradio, CaptionName(titles[2]));
    for (const TList list : AllLists()) {
        const TListInfo& info = ListInfo(list);
        // The position is stored counted from 0, unlike the rows and columns in grid keys.
        writer.Put(SectionOpce, info.Key, IntText(form.List(list)), CaptionName(info.Caption));
    }

    const auto table = ParamTable();
    for (std::size_t i = 0; i < form.FKeys.size() && i < form.Values.size(); ++i) {
        if (form.FKeys[i] == SectionKey) {
            continue;
        }
        // The label is taken only when the table has the same key at this index, with the bound
        // tested first. Otherwise the key itself names the field, so an error never carries a
        // neighbour's label.
        const std::string_view label = i < table.size() && table[i].Key == form.FKeys[i]
                                           ? table[i].Label
                                           : std::string_view(form.FKeys[i]);
        writer.Put(SectionPar, form.FKeys[i], form.Values[i], label);
    }

    writer.PutGrid(SectionNatege, form.Tendons, "Natega", TendonGridHeader());
    writer.PutGrid(SectionSile, form.Loads, "Sila", LoadGridHeader());
    return writer.Bytes();
}

// The new content is complete before the file is opened for writing, so a TProjectTextError, which
// passes through to the caller, leaves the old file untouched. Only system errors are turned into
// TProjectFileError.
void SaveProject(const std::filesystem::path& file, const TFormState& form) {
    std::optional<std::string> existing;
    try {
        existing = ReadFileIfExists(file);
    } catch (const std::system_error&) {
        throw TProjectFileError("Datoteka se ne može pročitati: " + file.string());
    }
    const std::string bytes = WriteProject(existing ? *existing : std::string(), form);
    try {
        WriteFileAtomically(file, bytes);
    } catch (const std::system_error&) {
        throw TProjectFileError("Datoteka se ne može spremiti: " + file.string());
    }
}

} // namespace velmora
