// Reading files with the POSIX calls, so every failure is seen. Atomic replacement is the text
// library's WriteFileAtomically (uFiles.h), declared again in file_io.h for the shell.
#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace velmora {

namespace {

[[noreturn]] void ThrowErrno(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// Closes the descriptor on every path.
class TFd {
public:
    explicit TFd(int fd) : Fd_(fd) {}
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    ~TFd() {
        if (Fd_ >= 0) {
            ::close(Fd_);
        }
    }
    int Get() const { return Fd_; }
    // Closes now and reports the error that close may carry for a written file.
    void Close() {
        const int fd = Fd_;
        Fd_ = -1;
        if (::close(fd) != 0) {
            ThrowErrno("close");
        }
    }

private:
    int Fd_;
};

} // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    const int raw = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (raw < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        ThrowErrno("open");
    }
    TFd fd(raw);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        ThrowErrno("fstat");
    }
    if (S_ISDIR(info.st_mode)) {
        throw std::system_error(EISDIR, std::generic_category(), "open");
    }
    std::string bytes;
    if (S_ISREG(info.st_mode) && info.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno("read");
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return bytes;
}

} // namespace velmora
