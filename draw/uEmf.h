// The figures as files: enhanced metafiles (MS-EMF) for the report, SVG for looking at them
// without Word.
#pragma once

#include "uCalc.h"

#include <filesystem>
#include <string>

namespace velmora {

// Drawing N of a calculated beam on W × H pixels, as the bytes of an enhanced metafile
// (MM_TEXT, a 96-dpi screen as reference device, texts with their measured advances). The same
// drawing gives the same bytes.
std::string FigureEmf(int W, int H, const TInput& input, const TResults& results, int N);

// The same drawing as an SVG 1.1 document (UTF-8).
std::string FigureSvg(int W, int H, const TInput& input, const TResults& results, int N);

// Writes FigureEmf to path, replacing an existing file (a link at the name is not followed).
// Throws std::system_error when the file cannot be written, TFontMissing (uDraw.h) when no font
// can be found to measure the texts with.
void SaveFigureEmf(const std::filesystem::path& path, int W, int H, const TInput& input,
                   const TResults& results, int N);

} // namespace velmora
