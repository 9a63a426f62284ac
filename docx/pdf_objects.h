// The objects of a PDF file, as far as reading its outline needs them: values parsed into a small
// tree, objects located through the cross-reference table and parsed when first asked for. Every
// read is bounded, so no input can make it read past the text or recurse without end.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::pdf {

inline constexpr int MaxNesting = 64; // arrays and dictionaries inside each other

// Throws TOfficeError: "PDF se ne može pročitati: why."
[[noreturn]] void Unreadable(std::string_view why);

enum class TPdfKind { Null, Bool, Number, Name, String, Array, Dict, Ref };

// A value: a number (or an object number, for a reference), a name without its slash or a
// string's bytes, or the items of an array or a dictionary (whose keys are beside them).
struct TPdfObj {
    TPdfKind Kind = TPdfKind::Null;
    double Number = 0;
    std::string Text;
    std::vector<std::string> Keys;
    std::vector<TPdfObj> Items;

    const TPdfObj* Get(std::string_view key) const {
        if (Kind != TPdfKind::Dict) {
            return nullptr;
        }
        for (std::size_t k = 0; k < Keys.size(); ++k) {
            if (Keys[k] == key) {
                return &Items[k];
            }
        }
        return nullptr;
    }
};

// The objects of a file, found through its cross-reference tables, parsed when first asked for.
// Without a classic table (a PDF with a cross-reference stream) the objects are found by a scan;
// objects packed into object streams are not read.
class TPdfFile {
public:
    // Throws TOfficeError when the text is not a PDF.
    explicit TPdfFile(std::string_view text);

    const TPdfObj& Trailer() const { return TrailerDict; }
    // The value itself, or the object a reference names (null when there is none).
    const TPdfObj& Resolve(const TPdfObj& value);
    // The value of a dictionary's key, resolved; nullptr when it has none.
    const TPdfObj* Get(const TPdfObj& dict, std::string_view key);
    // Object `number` (null when the file has none).
    const TPdfObj& Object(long long number);

private:
    std::string_view Text;
    std::map<long long, std::size_t> Offsets;
    std::map<long long, TPdfObj> Parsed;
    TPdfObj TrailerDict;

    bool ReadXrefTables();
    bool ReadXrefSection(std::size_t offset, TPdfObj& trailer);
    void ScanObjects();
};

} // namespace velmora::pdf
