// Files with the POSIX calls: descriptors closed on every path, whole-file reads, buffered writes,
// atomic replacement and the private temporary folder. Every failure is a TFileError (a
// std::system_error) whose text is Croatian and names the file the caller named, never a
// temporary one; its code is the system's (ENOENT for a missing file).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace velmora {

// What was being done with a file when the system refused. A missing name is a missing file when
// reading and a missing folder when writing.
enum class TFileUse { Read, Write, Other };

// The system's reason for a failed file operation in Croatian words, without a file name:
// "mapa ne postoji", "nema dozvole", "na disku nema mjesta"…
std::string FailureReason(const std::error_code& code, TFileUse use);

// A failed file operation: what() is the whole Croatian message ("Nije moguće stvoriti datoteku
// /x/a.emf: mapa ne postoji."), code() the system's error.
class TFileError : public std::system_error {
public:
    TFileError(int error, const std::string& message)
        : std::system_error(error, std::generic_category()), Message(message) {}
    const char* what() const noexcept override { return Message.what(); }

private:
    std::runtime_error Message; // copied without throwing, as an exception must be
};

// Whether a link at the last component of a name is followed. Files the user names (projects,
// outputs) follow links; files in the private temporary folder never do.
enum class TLinks { Follow, NoFollow };

// An open file descriptor, closed when it goes out of scope.
class TFd {
public:
    TFd() = default;
    explicit TFd(int fd) : Fd(fd) {}
    ~TFd();
    TFd(TFd&& other) noexcept;
    TFd& operator=(TFd&& other) noexcept;
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;

    int Get() const { return Fd; }
    // Closes now and reports a failed close (a write the system could not finish).
    void Close(const std::filesystem::path& path);

private:
    int Fd = -1;
};

// Reads a file in pieces.
class TFileReader {
public:
    explicit TFileReader(const std::filesystem::path& path, TLinks links = TLinks::Follow);
    // Fills `buffer` up to `size` bytes unless the end comes first; returns the bytes read.
    std::size_t Read(char* buffer, std::size_t size);

private:
    std::filesystem::path Path;
    TFd File;
};

// Writes a new file through a buffer, replacing an existing one in place; a link at the name is
// not followed. Without Finish the destructor closes the file and drops what is buffered.
class TFileWriter {
public:
    explicit TFileWriter(const std::filesystem::path& path);
    void Write(std::string_view bytes);
    // Flushes and closes, reporting any failure.
    void Finish();

private:
    void Flush();
    void WriteAll(std::string_view bytes);
    std::filesystem::path Path;
    TFd File;
    std::string Buffer;
};

// The whole contents of a file. A folder is an error (EISDIR).
std::string ReadWholeFile(const std::filesystem::path& path, TLinks links = TLinks::Follow);

// As ReadWholeFile, but nothing when there is no file of that name.
std::optional<std::string> ReadFileIfExists(const std::filesystem::path& path);

// Writes `bytes` to a new file in the folder of `file` and renames it over `file`, so `file` is
// either the old file or the whole new one. A link is followed, so the file it names is replaced
// and the link stays; a replaced file keeps its permissions. The temporary file is removed on
// failure.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The user's private temporary folder: $XDG_RUNTIME_DIR/velmora/ when that variable names an
// absolute folder, otherwise /tmp/velmora-<uid>/. Created with mode 0700 when missing; refused
// (std::system_error) unless it is a real folder, not a link, owned by the user and closed to
// everyone else.
std::filesystem::path PrivateTempFolder();

// A fresh folder inside the private temporary folder, removed with everything in it when the
// object goes out of scope.
class TScratchFolder {
public:
    TScratchFolder();
    ~TScratchFolder();
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return Folder; }
    std::filesystem::path operator/(std::string_view name) const { return Folder / name; }

private:
    std::filesystem::path Folder;
};

} // namespace velmora
