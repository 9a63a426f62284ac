// POSIX files with RAII, so every failure is seen and reported with the file's name.
#include "uFiles.h"
#include "uText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <random>
#include <system_error>
#include <utility>

namespace velmora {
namespace {

// Reads, writes and replaces files through POSIX calls, with descriptors held by TFd and failures
// thrown as TFileError. TFileReader serves ReadWholeFile and ReadFileIfExists. Writing goes one of
// two ways: TFileWriter gathers small pieces in a buffer and needs Finish at the end, while
// WriteFileAtomically fills a temporary file and renames it over the target. Scratch folders are
// made inside a private folder of the user, which is checked on each request.
constexpr std::size_t WriteBufferSize = 64 * 1024;

// "what path: reason.", the reason in the program's words.
[[noreturn]] void Fail(int error, std::string_view what, const std::filesystem::path& path,
                       TFileUse use) {
    // Callers pass errno as an argument, so it is read before the string work here can change it.
    const std::string reason = FailureReason(std::error_code(error, std::generic_category()), use);
    throw TFileError(error, std::string(what) + " " + path.string() + ": " + reason + ".");
}

// A refusal whose sentence already says why.
[[noreturn]] void Refuse(int error, std::string_view what, const std::filesystem::path& path) {
    throw TFileError(error, std::string(what) + " " + path.string() + ".");
}

// The temporary file is removed unless it was renamed into place.
class TTempName {
public:
    explicit TTempName(std::filesystem::path path) : Path(std::move(path)) {}
    TTempName(const TTempName&) = delete;
    TTempName& operator=(const TTempName&) = delete;
    ~TTempName() {
        if (!Kept) {
            ::unlink(Path.c_str());
        }
    }
    // Called once the rename has succeeded: the temporary name is then free, and the destructor
    // must not unlink whatever might take it next.
    void Keep() { Kept = true; }

    std::filesystem::path Path;

private:
    bool Kept = false;
};

void WriteAllTo(int fd, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(errno, "Greška pri pisanju datoteke", path, TFileUse::Write);
        }
        // write may take only part of the bytes: if it takes 60 of 100, the loop goes on with the
        // other 40.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The file a link names, so that replacing it keeps the link.
std::filesystem::path ResolveLinks(const std::filesystem::path& file) {
    std::error_code ec;
    // symlink_status looks at the link itself and does not follow it. A missing file is simply not
    // a link and keeps its name.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) {
        // The weak form also resolves a link whose target does not exist yet.
        const std::filesystem::path real = std::filesystem::weakly_canonical(file, ec);
        if (!ec) {
            return real;
        }
    }
    return file;
}

// A fresh name beside `target`, created exclusively so nothing existing is touched. A failure
// names `target`: the temporary name is ours, not the user's.
TFd CreateTempBeside(const std::filesystem::path& target, std::filesystem::path& tempPath) {
    std::filesystem::path folder = target.parent_path();
    // A bare name such as "r.xml" has no parent. The temporary file must lie in the target's
    // folder, since rename cannot cross file systems.
    if (folder.empty()) {
        folder = ".";
    }
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "." + target.filename().string() + ".";
        std::uint64_t bits = random();
        for (int i = 0; i < 12; ++i) {
            // Twelve characters out of 36 give about 4.7e18 names, which fits in the 64 random
            // bits.
            name += "abcdefghijklmnopqrstuvwxyz0123456789"[bits % 36];
            bits /= 36;
        }
        tempPath = folder / (name + ".tmp");
        const int raw =
            ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (raw >= 0) {
            return TFd(raw);
        }
        // Only a name already taken is worth another try; any other error would come back each
        // time.
        if (errno != EEXIST) {
            Fail(errno, "Nije moguće stvoriti datoteku", target, TFileUse::Write);
        }
    }
    Fail(EEXIST, "Nije moguće stvoriti datoteku", target, TFileUse::Write);
}

// The folder exists (made now or before), is a real folder owned by us and closed to others.
void RequirePrivateFolder(const std::filesystem::path& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        Fail(errno, "Nije moguće stvoriti privremenu mapu", folder, TFileUse::Write);
    }
    struct stat info {};
    // lstat does not follow links, so a link placed under this name fails the folder check below,
    // even if it leads to a folder.
    if (::lstat(folder.c_str(), &info) != 0) {
        Fail(errno, "Nije moguće otvoriti privremenu mapu", folder, TFileUse::Read);
    }
    if (!S_ISDIR(info.st_mode)) {
        Refuse(ENOTDIR, "Privremena mapa nije prava mapa:", folder);
    }
    // 077 masks the rights of group and others: 0700 passes, while 0750 leaves 050 and is refused.
    if (info.st_uid != ::geteuid() || (info.st_mode & 077) != 0) {
        Refuse(EACCES, "Privremena mapa nije privatna:", folder);
    }
}

} // namespace

// An error from close is lost here, so writers call Close first. A value of -1 means that nothing
// is held.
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
    // The descriptor is given up before the close, so the destructor cannot close it again when
    // Fail throws.
    const int fd = std::exchange(Fd, -1);
    // After EINTR the descriptor is gone on Linux; retrying could close another file.
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) {
        Fail(errno, "Greška pri zatvaranju datoteke", path, TFileUse::Write);
    }
}

TFileReader::TFileReader(const std::filesystem::path& path, TLinks links) : Path(path) {
    const int flags = O_RDONLY | O_CLOEXEC | (links == TLinks::NoFollow ? O_NOFOLLOW : 0);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        Fail(errno, "Nije moguće otvoriti datoteku", path, TFileUse::Read);
    }
    // Owned from here on, so the throws below still close it.
    File = TFd(fd);
    struct stat info {};
    if (::fstat(File.Get(), &info) != 0) {
        Fail(errno, "Nije moguće otvoriti datoteku", path, TFileUse::Read);
    }
    // Opening a folder for reading succeeds, so it has to be refused here and not at the first
    // read.
    if (S_ISDIR(info.st_mode)) {
        Fail(EISDIR, "Nije moguće otvoriti datoteku", path, TFileUse::Read);
    }
}

// Repeats short reads until the buffer is full or the file ends; a count below size therefore
// means the end, and 0 that nothing was left.
std::size_t TFileReader::Read(char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(File.Get(), buffer + done, size - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(errno, "Greška pri čitanju datoteke", Path, TFileUse::Read);
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

// An existing file is emptied at once, so a later failure loses its content; WriteFileAtomically
// is the way to keep it.
TFileWriter::TFileWriter(const std::filesystem::path& path) : Path(path) {
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail(errno, "Nije moguće stvoriti datoteku", path, TFileUse::Write);
    }
    File = TFd(fd);
    Buffer.reserve(WriteBufferSize);
}

void TFileWriter::Write(std::string_view bytes) {
    if (Buffer.size() + bytes.size() <= WriteBufferSize) {
        Buffer += bytes;
        return;
    }
    // The buffer goes out first to keep the bytes in order. With 60000 bytes waiting, a piece of
    // 10000 exceeds 65536: the 60000 are written and the 10000 start a new buffer.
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
    WriteAllTo(File.Get(), bytes, Path);
}

// The last buffered bytes reach the file here, and a failed close is reported.
void TFileWriter::Finish() {
    Flush();
    File.Close(Path);
}

std::string ReadWholeFile(const std::filesystem::path& path, TLinks links) {
    TFileReader reader(path, links);
    std::string contents;
    std::array<char, 64 * 1024> chunk{};
    for (std::size_t n = reader.Read(chunk.data(), chunk.size()); n > 0;
         n = reader.Read(chunk.data(), chunk.size())) {
        contents.append(chunk.data(), n);
    }
    return contents;
}

std::optional<std::string> ReadFileIfExists(const std::filesystem::path& path) {
    try {
        return ReadWholeFile(path);
    } catch (const std::system_error& e) {
        // Only a missing file counts as absent; a refused permission or a folder under that name
        // still throws.
        if (e.code() == std::errc::no_such_file_or_directory) {
            return std::nullopt;
        }
        throw;
    }
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path target = ResolveLinks(file);
    std::filesystem::path tempPath;
    TFd fd = CreateTempBeside(target, tempPath);
    // From here on, each failure removes the temporary file.
    TTempName temp(tempPath);

    // A replaced file keeps its permissions; a new one gets what the umask allows. Failures name
    // the target, never the temporary file.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        // 07777 keeps the permission bits and drops the file type. They are set before the rename,
        // so the new file never appears under the target's name with other rights.
        if (::fchmod(fd.Get(), old.st_mode & 07777) != 0) {
            Fail(errno, "Nije moguće postaviti dozvole datoteke", target, TFileUse::Write);
        }
    }
    WriteAllTo(fd.Get(), bytes, target);
    // The bytes must be on disk before the rename, or a crash could leave the target's name on an
    // incomplete file.
    if (::fsync(fd.Get()) != 0) {
        Fail(errno, "Greška pri pisanju datoteke", target, TFileUse::Write);
    }
    fd.Close(target);
    // rename swaps the name in one step: a reader finds the old file or the new one, never a part.
    if (::rename(temp.Path.c_str(), target.c_str()) != 0) {
        Fail(errno, "Nije moguće zamijeniti datoteku", target, TFileUse::Write);
    }
    temp.Keep();

    // Make the rename itself durable; the new file is complete whatever this gives.
    std::filesystem::path folder = target.parent_path();
    const int dir =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

std::filesystem::path PrivateTempFolder() {
    std::filesystem::path folder;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // Only an absolute path is accepted; a relative one would depend on the current folder.
    if (runtime != nullptr && runtime[0] == '/') {
        folder = std::filesystem::path(runtime) / "velmora";
    } else {
        folder = "/tmp/velmora-" + IntText(::geteuid());
    }
    RequirePrivateFolder(folder);
    // Joining an empty name adds the final separator, as in "/tmp/velmora-1000/".
    return folder / "";
}

TScratchFolder::TScratchFolder() {
    const std::filesystem::path parent = PrivateTempFolder();
    std::string pattern = (parent / "scratch-XXXXXX").string();
    // mkdtemp overwrites the six X in place and makes the folder with mode 0700, so pattern holds
    // the real name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        Fail(errno, "Nije moguće stvoriti privremenu mapu u", parent, TFileUse::Write);
    }
    Folder = pattern;
}

TScratchFolder::~TScratchFolder() {
    std::error_code ignored;
    // The form with an error code does not throw for a file that cannot be removed, which matters
    // in a destructor.
    std::filesystem::remove_all(Folder, ignored);
}

} // namespace velmora
