// POSIX files with RAII and Croatian error messages.
#include "docx_file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace velmora::docx {
namespace {

// Wraps POSIX file calls in objects that own their descriptor. The writer gathers small pieces in
// memory and passes them on when the next would not fit; Finish has to end a successful write,
// because it sends the remainder and reports a failed close. The reader loops until its buffer is
// full or the file ends. Failed opens, reads and writes leave through Fail as exceptions, while
// interrupted reads and writes are repeated.
constexpr std::size_t WriteBufferSize = 64 * 1024;

[[noreturn]] void Fail(int error, std::string_view what, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(),
                            std::string(what) + " " + path.string());
}

} // namespace

TFd::~TFd() {
    if (Fd >= 0) {
        ::close(Fd);
    }
}

TFd::TFd(TFd&& other) noexcept : Fd(std::exchange(other.Fd, -1)) {}

TFd& TFd::operator=(TFd&& other) noexcept {
    if (this != &other) {
        if (Fd >= 0) {
            ::close(Fd);
        }
        Fd = std::exchange(other.Fd, -1);
    }
    return *this;
}

void TFd::Close(const std::filesystem::path& path) {
    // The descriptor is given up before closing, so the destructor cannot close the same number
    // again when Fail throws.
    const int fd = std::exchange(Fd, -1);
    // An interrupted close is not retried: on Linux the descriptor is already released and its
    // number may have been reused.
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) {
        Fail(errno, "Greška pri zatvaranju datoteke", path);
    }
}

TFileWriter::TFileWriter(const std::filesystem::path& path) : Path(path) {
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail(errno, "Nije moguće stvoriti datoteku", path);
    }
    File = TFd(fd);
    Buffer.reserve(WriteBufferSize);
}

void TFileWriter::Write(std::string_view bytes) {
    // With 65,000 bytes held, a 600-byte piece would make 65,600, over the 65,536 limit, so the
    // held bytes go out and the piece starts the next buffer.
    if (Buffer.size() + bytes.size() <= WriteBufferSize) {
        Buffer += bytes;
        return;
    }
    // Held bytes must leave first, or a large piece written directly would overtake them.
    Flush();
    if (bytes.size() < WriteBufferSize) {
        Buffer += bytes;
        return;
    }
    WriteAll(bytes); // a large piece (the document body) goes straight to the file
}

void TFileWriter::Flush() {
    WriteAll(Buffer);
    Buffer.clear();
}

void TFileWriter::WriteAll(std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // The system may take fewer bytes than asked, so the next call continues after those
        // already taken.
        const ssize_t n = ::write(File.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(errno, "Greška pri pisanju datoteke", Path);
        }
        done += static_cast<std::size_t>(n);
    }
}

void TFileWriter::Finish() {
    Flush();
    File.Close(Path);
}

TFileReader::TFileReader(const std::filesystem::path& path) : Path(path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        Fail(errno, "Nije moguće otvoriti datoteku", path);
    }
    File = TFd(fd);
}

std::size_t TFileReader::Read(char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(File.Get(), buffer + done, size - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(errno, "Greška pri čitanju datoteke", Path);
        }
        // Only 0 marks the end; a short read just continues, so a result below `size` means the
        // file ended.
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    TFileReader reader(path);
    std::string contents;
    char chunk[64 * 1024];
    for (std::size_t n = reader.Read(chunk, sizeof chunk); n > 0;
         n = reader.Read(chunk, sizeof chunk)) {
        contents.append(chunk, n);
    }
    return contents;
}

} // namespace velmora::docx
