// Reading and atomically replacing files with the POSIX calls, so every failure is seen.
#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <random>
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

// The temporary file is removed unless it was renamed into place.
class TTempName {
public:
    explicit TTempName(std::filesystem::path path) : Path_(std::move(path)) {}
    TTempName(const TTempName&) = delete;
    TTempName& operator=(const TTempName&) = delete;
    ~TTempName() {
        if (!Kept_) {
            ::unlink(Path_.c_str());
        }
    }
    const std::filesystem::path& Path() const { return Path_; }
    void Keep() { Kept_ = true; }

private:
    std::filesystem::path Path_;
    bool Kept_ = false;
};

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno("write");
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::filesystem::path ResolveLinks(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) {
        const std::filesystem::path real = std::filesystem::weakly_canonical(file, ec);
        if (!ec) {
            return real;
        }
    }
    return file;
}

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

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path target = ResolveLinks(file);
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) {
        folder = ".";
    }

    // A fresh name beside the target, created exclusively so nothing existing is touched.
    std::random_device seed;
    std::mt19937_64 random(seed());
    int raw = -1;
    std::filesystem::path tempPath;
    for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
        std::string name = "." + target.filename().string() + ".";
        std::uint64_t bits = random();
        for (int i = 0; i < 12; ++i) {
            name += "abcdefghijklmnopqrstuvwxyz0123456789"[bits % 36];
            bits /= 36;
        }
        tempPath = folder / (name + ".tmp");
        raw = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (raw < 0 && errno != EEXIST) {
            ThrowErrno("open");
        }
    }
    if (raw < 0) {
        ThrowErrno("open");
    }
    TTempName temp(tempPath);
    TFd fd(raw);

    // A replaced file keeps its permissions; a new one gets what the umask allows.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        if (::fchmod(fd.Get(), old.st_mode & 07777) != 0) {
            ThrowErrno("fchmod");
        }
    }
    WriteAll(fd.Get(), bytes);
    if (::fsync(fd.Get()) != 0) {
        ThrowErrno("fsync");
    }
    fd.Close();
    if (::rename(temp.Path().c_str(), target.c_str()) != 0) {
        ThrowErrno("rename");
    }
    temp.Keep();

    // Make the rename itself durable; the new file is complete whatever this gives.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace velmora
