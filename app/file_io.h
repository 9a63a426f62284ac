// Whole-file reading and atomic replacement (private to the shell).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The file's bytes, or nothing when there is no file of that name. Other failures (a folder, no
// permission, a read error) throw std::system_error.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Writes `bytes` to a new file in the folder of `file` and renames it over `file`, so `file` is
// either the old file or the whole new one. A link is followed, so the file it names is replaced
// and the link stays. Throws std::system_error; the temporary file is removed on failure.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

} // namespace velmora
