// A small enhanced metafile for the sample document, made here so the sample needs no figures.
#pragma once

#include <string>

namespace velmora {

// The bytes of an EMF picture (MS-EMF) of 480 × 300 pixels at 96 dpi: a shaded T section, a
// tendon, a dashed axis and a caption text.
std::string SampleEmf();

} // namespace velmora
