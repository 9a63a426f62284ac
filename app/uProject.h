// Project files (*.vlm): INI text in Windows-1250 with CR LF line ends and the sections "Opce",
// "Par", "Natege" and "Sile". A project file stores what the controls hold (texts and list
// positions), never numbers taken from the record; reading it fills the controls only.
#pragma once

#include "uForm.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

constexpr std::string_view ProjectExtension = "vlm";
constexpr std::string_view ProjectDialogFilter = "Ulazni podaci (*.vlm)|*.vlm";

// A project file that cannot be read or written; the message names the file.
class TProjectFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that a project file cannot hold (a character without a Windows-1250 byte, a line
// break); the message names the field. Nothing has been written.
class TProjectTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads file bytes into the controls as "Otvori..." does: titles and list positions take the
// file's values or their defaults; a parameter cell takes a non-empty value and otherwise keeps
// its text; every tendon and load cell is overwritten (absent keys clear it). A list position
// outside its list is replaced by the key's default; the returned notes say so, one per value.
// Any bytes are accepted.
std::vector<std::string> ReadProject(std::string_view bytes, TFormState& form);

// Whether file bytes hold at least one key a project file has (a title, a list, a parameter or a
// grid cell, each in its own section). Random bytes, an empty file or someone else's INI file
// have none; a project with faulty values still has its keys.
bool IsProjectText(std::string_view bytes);

// ReadProject from a file; a name that does not exist reads as an empty file. A file that exists
// but cannot be read throws TProjectFileError.
std::vector<std::string> OpenProject(const std::filesystem::path& file, TFormState& form);

// The bytes "Spremi..." leaves in a file that held `existing`: the four sections and their keys in
// order, values as the cells stand; every other section, key and line of `existing` is kept.
// Throws TProjectTextError before anything is produced when a text cannot be stored.
std::string WriteProject(std::string_view existing, const TFormState& form);

// WriteProject over the file's current content, written whole to a temporary file in the same
// folder and renamed over the old one, so a failed save leaves the old file as it was. Throws
// TProjectTextError (nothing written) or TProjectFileError.
void SaveProject(const std::filesystem::path& file, const TFormState& form);

// The command line's way in: the file read into freshly started controls (the example beam),
// then transferred to the record as "Proračunaj" does. Throws TProjectFileError when the file
// does not exist or cannot be read, TCellError for a faulty cell.
struct TProjectInput {
    TInput Input;
    std::vector<std::string> Notes; // from ReadProject
    TFormState Form;                // the controls as the file left them
    std::string Bytes;              // the file's, for writing it back over itself
};
TProjectInput LoadProjectInput(const std::filesystem::path& file);

} // namespace velmora
