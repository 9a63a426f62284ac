// A figure as an EMF or SVG file.
#include "emf_surface.h"
#include "svg_surface.h"
#include "uEmf.h"
#include "uFiles.h"

namespace velmora {

// Draws on a surface that lives only for this call, then Finish yields the bytes. An N outside the
// figure table gives a plain white picture, not an error.
std::string FigureEmf(int W, int H, const TInput& input, const TResults& results, int N) {
    TEmfSurface surface(W, H);
    DrawFigure(surface, W, H, input, results, N);
    return surface.Finish();
}

std::string FigureSvg(int W, int H, const TInput& input, const TResults& results, int N) {
    TSvgSurface surface(W, H);
    DrawFigure(surface, W, H, input, results, N);
    return surface.Finish();
}

void SaveFigureEmf(const std::filesystem::path& path, int W, int H, const TInput& input,
                   const TResults& results, int N) {
    // The bytes are complete before the writer exists, so an exception while drawing never reaches
    // the path.
    const std::string bytes = FigureEmf(W, H, input, results, N);
    TFileWriter file(path);
    file.Write(bytes);
    file.Finish();
}

} // namespace velmora
