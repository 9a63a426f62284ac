// Text widths measured with FreeType on the face that fontconfig offers for "Arial" (Liberation
// Sans, metric-compatible with Arial, where fonts-liberation is installed). The advance table of
// each face is read once per process and never changes afterwards.
#include "uDraw.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <array>
#include <memory>

namespace velmora {
namespace {

// Advances of the Basic Multilingual Plane in font units.
struct TFaceMetrics {
    std::string File;
    int UnitsPerEm = 2048;
    int Ascent = 0;
    std::uint16_t Missing = 0;          // the missing glyph's advance
    std::vector<std::uint16_t> Advance; // by UTF-16 code unit; the missing glyph's where absent
};

struct TFcConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct TFcPatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct TFtLibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct TFtFaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

[[noreturn]] void NoFont(const std::string& detail) {
    throw TFontMissing("Nije pronađen font za crteže (Arial ili Liberation Sans; paket "
                       "fonts-liberation): " +
                       detail);
}

// The file and face index that fontconfig matches for Arial, normal or bold.
std::pair<std::string, int> MatchArial(bool bold) {
    std::unique_ptr<FcConfig, TFcConfigDeleter> config(FcInitLoadConfigAndFonts());
    if (!config) {
        NoFont("fontconfig se ne može pokrenuti");
    }
    std::unique_ptr<FcPattern, TFcPatternDeleter> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("Arial"));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, TFcPatternDeleter> match(
        FcFontMatch(config.get(), pattern.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch ||
        file == nullptr) {
        NoFont("fontconfig ne nudi nijedan font");
    }
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return {reinterpret_cast<const char*>(file), index};
}

TFaceMetrics LoadFace(bool bold) {
    const auto [file, index] = MatchArial(bold);
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) {
        NoFont("FreeType se ne može pokrenuti");
    }
    std::unique_ptr<FT_LibraryRec_, TFtLibraryDeleter> library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library.get(), file.c_str(), index, &rawFace) != 0) {
        NoFont("datoteka " + file + " se ne može učitati");
    }
    std::unique_ptr<FT_FaceRec_, TFtFaceDeleter> face(rawFace);
    if (face->units_per_EM == 0) {
        NoFont("datoteka " + file + " nije obrisni font");
    }

    TFaceMetrics metrics;
    metrics.File = file;
    metrics.UnitsPerEm = face->units_per_EM;
    // GDI places the top of a text line usWinAscent above the baseline.
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face.get(), FT_SFNT_OS2));
    metrics.Ascent = os2 != nullptr && os2->usWinAscent > 0 ? os2->usWinAscent : face->ascender;

    FT_Fixed missing = 0;
    FT_Get_Advance(face.get(), 0, FT_LOAD_NO_SCALE, &missing);
    metrics.Missing = static_cast<std::uint16_t>(missing);
    metrics.Advance.assign(0x10000, metrics.Missing);
    FT_UInt glyph = 0;
    for (FT_ULong code = FT_Get_First_Char(face.get(), &glyph); glyph != 0;
         code = FT_Get_Next_Char(face.get(), code, &glyph)) {
        if (code >= 0x10000) {
            break;
        }
        FT_Fixed advance = 0;
        if (FT_Get_Advance(face.get(), glyph, FT_LOAD_NO_SCALE, &advance) == 0) {
            metrics.Advance[code] = static_cast<std::uint16_t>(advance);
        }
    }
    return metrics;
}

const TFaceMetrics& Face(bool bold) {
    // Built once, thread-safely, then only read.
    static const TFaceMetrics regular = LoadFace(false);
    static const TFaceMetrics boldFace = LoadFace(true);
    return bold ? boldFace : regular;
}

// units · height / unitsPerEm rounded, halves away from zero (all values are non-negative).
int Scale(long long units, int height, int unitsPerEm) {
    return static_cast<int>((2 * units * height + unitsPerEm) / (2LL * unitsPerEm));
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

} // namespace

std::vector<int> TextAdvances(std::u16string_view text, int height, bool bold) {
    std::vector<int> advances(text.size(), 0);
    if (text.empty() || height <= 0) {
        return advances;
    }
    const TFaceMetrics& face = Face(bold);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // A character outside the plane is drawn as the missing glyph on its first unit.
        if (IsLowSurrogate(unit) && i > 0 && IsHighSurrogate(text[i - 1])) {
            continue;
        }
        const bool surrogate = IsHighSurrogate(unit) || IsLowSurrogate(unit);
        advances[i] = Scale(surrogate ? face.Missing : face.Advance[unit], height, face.UnitsPerEm);
    }
    return advances;
}

int TextAscent(int height, bool bold) {
    if (height <= 0) {
        return 0;
    }
    const TFaceMetrics& face = Face(bold);
    return Scale(face.Ascent, height, face.UnitsPerEm);
}

std::string MeasuringFontFile(bool bold) {
    return Face(bold).File;
}

} // namespace velmora
