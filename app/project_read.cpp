// Reading a project file into the controls, as "Otvori..." does.
#include "project_format.h"
#include "uFiles.h"
#include "uIni.h"
#include "uProject.h"
#include "uText.h"

#include <charconv>
#include <system_error>

namespace velmora {

namespace {

// An absent key gives an empty text, just like a key with an empty value. The file holds
// Windows-1250 and the form UTF-8, so the conversion is done here once for titles and grid cells.
std::string Text(const TIniFile& ini, std::string_view section, std::string_view key) {
    return Cp1250ToUtf8(ini.ReadString(section, key, ""));
}

// A position outside its list would index past the items: the key's default is used instead.
std::string OutOfListNote(const TListInfo& info, int value) {
    const std::string_view caption = CaptionName(info.Caption);
    // With Fck = 20 in the file, the note names "Razred betona", the value 20, and the default 5
    // with its item C45/55. The default position is used as an index here without a check.
    return "Vrijednost " + std::string(info.Key) + " = " + IntText(value) + " nije na popisu „" +
           std::string(caption) + "”; uzeta je zadana vrijednost " + IntText(info.DefaultPosition) +
           " (" + std::string(info.Items[static_cast<std::size_t>(info.DefaultPosition)]) + ").";
}

// Each cell is overwritten, so one that the file lacks becomes empty; parameters behave
// differently and keep their old value. Indices are shifted by one for the key: rows[0][2] is read
// from "1_3".
void ReadGrid(const TIniFile& ini, std::string_view section, std::span<TGridRow> rows) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            rows[r][c] =
                Text(ini, section, GridKey(static_cast<int>(r) + 1, static_cast<int>(c) + 1));
        }
    }
}

} // namespace

// The form is changed in place, and its earlier content matters: titles, lists and grids are
// replaced, but a parameter the file does not give stays as the caller left it. The returned notes
// concern list positions only.
std::vector<std::string> ReadProject(std::string_view bytes, TFormState& form) {
    std::string converted;
    const TIniFile ini(ProjectIniText(bytes, converted));
    std::vector<std::string> notes;

    form.Projekt = Text(ini, SectionOpce, "Projekt");
    form.Nosac = Text(ini, SectionOpce, "Nosac");
    form.Izradio = Text(ini, SectionOpce, "Izradio");
    for (const TList list : AllLists()) {
        const TListInfo& info = ListInfo(list);
        // An absent key yields the default position, which passes the range test below, so older
        // or partial files cause no note.
        const std::int32_t value = ini.ReadInteger(SectionOpce, info.Key, info.DefaultPosition);
        if (value < 0 || static_cast<std::size_t>(value) >= info.Items.size()) {
            notes.push_back(OutOfListNote(info, value));
            form.List(list) = info.DefaultPosition;
        } else {
            form.List(list) = value;
        }
    }

    // An empty or absent parameter leaves the cell as it stands.
    for (std::size_t i = 0; i < form.FKeys.size() && i < form.Values.size(); ++i) {
        // Headings share one key and have no value of their own, so looking them up would be
        // pointless.
        if (form.FKeys[i] == SectionKey) {
            continue;
        }
        // The lookup goes by key, so the order of entries in the file need not match the table.
        const std::string value = ini.ReadString(SectionPar, form.FKeys[i], "");
        if (!value.empty()) {
            form.Values[i] = Cp1250ToUtf8(value);
        }
    }

    ReadGrid(ini, SectionNatege, form.Tendons);
    ReadGrid(ini, SectionSile, form.Loads);
    return notes;
}

// One known key is enough, whatever its value. The sections are tried in turn and the search stops
// at the first hit.
bool IsProjectText(std::string_view bytes) {
    std::string converted;
    const TIniFile ini(ProjectIniText(bytes, converted));
    const auto has = [&ini](std::string_view section, std::string_view key) {
        // Testing for presence rather than for text lets a project saved with empty fields still
        // be recognised.
        return ini.Read(section, key).has_value();
    };
    for (const std::string_view key : {"Projekt", "Nosac", "Izradio"}) {
        if (has(SectionOpce, key)) {
            return true;
        }
    }
    for (const TList list : AllLists()) {
        if (has(SectionOpce, ListInfo(list).Key)) {
            return true;
        }
    }
    for (const TParamRow& row : ParamTable()) {
        if (!row.IsSection() && has(SectionPar, row.Key)) {
            return true;
        }
    }
    // Rows and columns run from 1 to the limit inclusive because GridKey counts from 1.
    const auto gridHas = [&has](std::string_view section, int rows) {
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= GridColumns; ++c) {
                if (has(section, GridKey(r, c))) {
                    return true;
                }
            }
        }
        return false;
    };
    return gridHas(SectionNatege, TendonRows) || gridHas(SectionSile, LoadRows);
}

// Reading comes before the form is touched, so a failed read leaves it as it was. For a missing
// file the titles and grids are emptied, the lists go to their defaults and the parameters stay.
std::vector<std::string> OpenProject(const std::filesystem::path& file, TFormState& form) {
    std::optional<std::string> bytes;
    try {
        bytes = ReadFileIfExists(file);
    } catch (const std::system_error&) {
        throw TProjectFileError("Datoteka se ne može pročitati: " + file.string());
    }
    // A name that does not exist reads as an empty file.
    return ReadProject(bytes ? *bytes : std::string(), form);
}

TProjectInput LoadProjectInput(const std::filesystem::path& file) {
    std::optional<std::string> bytes;
    try {
        bytes = ReadFileIfExists(file);
    } catch (const std::system_error&) {
        throw TProjectFileError("Datoteka se ne može pročitati: " + file.string());
    }
    // Unlike OpenProject, a missing file is an error here, since there is no form on screen to
    // fall back on.
    if (!bytes) {
        throw TProjectFileError("Datoteka ne postoji: " + file.string());
    }
    TProjectInput result;
    // The bytes are moved first, so ReadProject must be given result.Bytes; the local string no
    // longer holds them.
    result.Bytes = std::move(*bytes);
    result.Form = StartupForm();
    result.Notes = ReadProject(result.Bytes, result.Form);
    // The record the window holds until its first calculation: the example beam.
    SetDefaults(result.Input);
    // This comes last because it needs the form as the file left it and writes over the defaults
    // set just before.
    UIToInput(result.Form, result.Input);
    return result;
}

} // namespace velmora
