// The control behind a validation message, so that the window can show the user which cell to
// mend. The calculation's validation names no cell; its messages are few and fixed, and each
// belongs to one test on the record, which this unit repeats to find the row.
#pragma once

#include "uForm.h"

#include <optional>
#include <string_view>

namespace velmora {

// The cell (or list) that the validation message `message` complains about, for the record
// `input` that UIToInput made from `form`. Where several rows fail the same test, the last one
// is named, as validation reports its last failure. Nothing for a message this unit does not
// know or a test that no row fails.
std::optional<TCellPlace> ValidationPlace(const TFormState& form, const TInput& input,
                                          std::string_view message);

} // namespace velmora
