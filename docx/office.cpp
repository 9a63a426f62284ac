// LibreOffice run headless to convert a document to PDF: found on PATH, started without a shell
// in a process group of its own, stopped with its whole group when it overruns its time.
#include "uOffice.h"
#include "uText.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <thread>

extern char** environ;

namespace velmora {
namespace {

constexpr std::chrono::milliseconds PollInterval{20};

bool IsExecutableFile(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// file:///… with every byte outside the unreserved characters and "/" percent-encoded, as
// LibreOffice reads the -env:UserInstallation URL.
std::string FileUrl(const std::filesystem::path& folder) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : std::filesystem::absolute(folder).string()) {
        const auto b = static_cast<unsigned char>(c);
        const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                           (b >= '0' && b <= '9') || b == '-' || b == '.' || b == '_' || b == '~' ||
                           b == '/';
        if (plain) {
            url += c;
        } else {
            url += '%';
            url += Hex[b >> 4];
            url += Hex[b & 15];
        }
    }
    return url;
}

// The attributes and file actions of one spawn, released on every path.
class TSpawnSetup {
public:
    TSpawnSetup() {
        ::posix_spawnattr_init(&Attributes);
        ::posix_spawn_file_actions_init(&Actions);
    }
    ~TSpawnSetup() {
        ::posix_spawn_file_actions_destroy(&Actions);
        ::posix_spawnattr_destroy(&Attributes);
    }
    TSpawnSetup(const TSpawnSetup&) = delete;
    TSpawnSetup& operator=(const TSpawnSetup&) = delete;

    posix_spawnattr_t Attributes;
    posix_spawn_file_actions_t Actions;
};

struct TProcessEnd {
    bool TimedOut = false;
    int ExitCode = 0; // the signal's number, negated, when a signal ended it
};

// Runs argv[0] with the arguments as they are (no shell reads them), stdin from /dev/null,
// stdout and stderr into `log`, in a new process group. When it has not ended within `limit`,
// the group is killed; when it has, whatever it left running in its group is killed too.
TProcessEnd RunProcess(const std::vector<std::string>& args, const std::filesystem::path& log,
                       std::chrono::milliseconds limit) {
    TSpawnSetup setup;
    sigset_t signals;
    ::sigemptyset(&signals);
    ::posix_spawnattr_setsigmask(&setup.Attributes, &signals);
    ::sigfillset(&signals);
    ::posix_spawnattr_setsigdefault(&setup.Attributes, &signals);
    ::posix_spawnattr_setpgroup(&setup.Attributes, 0);
    ::posix_spawnattr_setflags(&setup.Attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK |
                                                      POSIX_SPAWN_SETSIGDEF);
    ::posix_spawn_file_actions_addopen(&setup.Actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&setup.Actions, STDOUT_FILENO, log.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
    ::posix_spawn_file_actions_adddup2(&setup.Actions, STDOUT_FILENO, STDERR_FILENO);

    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error =
        ::posix_spawn(&pid, argv[0], &setup.Actions, &setup.Attributes, argv.data(), environ);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(),
                                "Nije moguće pokrenuti LibreOffice");
    }

    const auto deadline = std::chrono::steady_clock::now() + limit;
    TProcessEnd end;
    while (true) {
        // Seen ended but not yet reaped, so its process group cannot be taken by another.
        siginfo_t info{};
        const int waited =
            ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT);
        if (waited == 0 && info.si_pid == pid) {
            break;
        }
        if (waited != 0 && errno != EINTR) {
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            end.TimedOut = true;
            break;
        }
        std::this_thread::sleep_for(PollInterval);
    }
    ::kill(-pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) {
        end.ExitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        end.ExitCode = -WTERMSIG(status);
    }
    return end;
}

} // namespace

std::optional<std::filesystem::path> FindSoffice(const std::filesystem::path& given) {
    if (!given.empty()) {
        return IsExecutableFile(given) ? std::optional(given) : std::nullopt;
    }
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "";
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
        // An empty entry would mean the current folder; a program is never taken from there.
        if (!folder.empty() && folder.front() == '/') {
            const std::filesystem::path candidate = std::filesystem::path(folder) / "soffice";
            if (IsExecutableFile(candidate)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

std::filesystem::path ConvertToPdf(const std::filesystem::path& soffice,
                                   const std::filesystem::path& document,
                                   const std::filesystem::path& outFolder,
                                   const std::filesystem::path& profile,
                                   std::chrono::milliseconds limit) {
    const std::filesystem::path pdf =
        outFolder / std::filesystem::path(document.stem()).concat(".pdf");
    std::error_code ignored;
    std::filesystem::remove(pdf, ignored); // a PDF left from an earlier run is not this one
    std::filesystem::create_directories(profile, ignored);

    const std::vector<std::string> args = {
        soffice.string(),
        "-env:UserInstallation=" + FileUrl(profile),
        "--headless",
        "--invisible",
        "--norestore",
        "--nologo",
        "--nodefault",
        "--nolockcheck",
        "--convert-to",
        "pdf:writer_pdf_Export",
        "--outdir",
        std::filesystem::absolute(outFolder).string(),
        std::filesystem::absolute(document).string(),
    };
    TProcessEnd end;
    try {
        end = RunProcess(args, outFolder / "soffice.log", limit);
    } catch (const std::system_error& e) {
        throw TOfficeError("Nije moguće pokrenuti LibreOffice (" + soffice.string() +
                           "): " + e.code().message() + ".");
    }
    if (end.TimedOut) {
        const long long seconds = (limit.count() + 999) / 1000; // whole seconds, rounded up
        throw TOfficeError("LibreOffice nije pretvorio izvještaj u PDF u " + IntText(seconds) +
                           " s, pa je zaustavljen.");
    }
    if (end.ExitCode != 0) {
        throw TOfficeError("LibreOffice nije pretvorio izvještaj u PDF (izlazni kod " +
                           IntText(end.ExitCode) + ").");
    }
    // LibreOffice ends with 0 also when it could not load or convert the document.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pdf, ec) || std::filesystem::file_size(pdf, ec) == 0) {
        throw TOfficeError("LibreOffice nije zapisao PDF izvještaja.");
    }
    return pdf;
}

} // namespace velmora
