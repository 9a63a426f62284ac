// "[Content_Types].xml" of the .docx, written from the parts of the package.
#pragma once

#include "flat_package.h"

#include <string>
#include <vector>

namespace velmora::docx {

// Defaults for rels, xml and emf, and an override for every part whose content type its
// extension's default does not give.
std::string ContentTypesXml(const std::vector<TPackagePart>& parts);

} // namespace velmora::docx
