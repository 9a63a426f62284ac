// Files of the docx unit: opened without following a link at the last path component (the
// report's files live in the private temporary folder), closed on every path, and every
// failure reported as std::system_error with a Croatian message naming the file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace velmora::docx {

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
    // Closes now and reports a failed close (a write that the system could not finish).
    void Close(const std::filesystem::path& path);

private:
    int Fd = -1;
};

// Writes a file through a buffer. Create replaces an existing file.
class TFileWriter {
public:
    explicit TFileWriter(const std::filesystem::path& path);
    void Write(std::string_view bytes);
    // Flushes and closes; without it the destructor closes the file and drops the buffer.
    void Finish();

private:
    void Flush();
    void WriteAll(std::string_view bytes);
    std::filesystem::path Path;
    TFd File;
    std::string Buffer;
};

// Reads a file in pieces of at most `capacity` bytes.
class TFileReader {
public:
    explicit TFileReader(const std::filesystem::path& path);
    // Fills `buffer` (up to its size) unless the end comes first; returns the bytes read.
    std::size_t Read(char* buffer, std::size_t size);

private:
    std::filesystem::path Path;
    TFd File;
};

// The whole contents of a file.
std::string ReadWholeFile(const std::filesystem::path& path);

} // namespace velmora::docx
