// The batch runs on three kinds of thread: the calling thread reads the lines, the workers
// answer them, a writer puts the answers out in order. At most a window of lines is read ahead
// of the writer, so a batch of any length needs little memory.
#include "line_batch.h"

#include "cli_error.h"
#include "uFiles.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <istream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <streambuf>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// Standard input read in large pieces straight from its descriptor (the standard streams would
// fetch it a character at a time while they stay in step with C's).
class TStdinBuffer : public std::streambuf {
protected:
    int_type underflow() override {
        for (;;) {
            const ssize_t n = read(STDIN_FILENO, Buffer.data(), Buffer.size());
            if (n > 0) {
                setg(Buffer.data(), Buffer.data(), Buffer.data() + n);
                return traits_type::to_int_type(Buffer[0]);
            }
            if (n == 0) {
                return traits_type::eof();
            }
            if (errno != EINTR) {
                throw std::system_error(errno, std::generic_category(), "stdin");
            }
        }
    }

private:
    std::array<char, 1 << 16> Buffer{};
};

class TStdinStream : public std::istream {
public:
    TStdinStream() : std::istream(&Buffer) {}

private:
    TStdinBuffer Buffer;
};

// What the reader, the workers and the writer share.
struct TBatch {
    std::mutex Lock;
    std::condition_variable Work;                          // a line to answer, or the end
    std::condition_variable Answer;                        // a line to wait for, or the end
    std::condition_variable Room;                          // the reader may read on
    std::deque<std::pair<std::size_t, std::string>> Lines; // read, not yet taken by a worker
    std::deque<std::optional<std::string>> Answers;        // of lines Written, Written + 1, …
    std::size_t Read = 0;
    std::size_t Written = 0;
    bool InputEnded = false;
    bool ReaderWaits = false;
    bool Failed = false; // the writer could not write, or the batch is abandoned: everyone stops
    std::exception_ptr WriteFailure;
};

void Answer(TBatch& batch, const std::function<std::string(std::string_view)>& answer) {
    for (;;) {
        std::pair<std::size_t, std::string> line;
        {
            std::unique_lock lock(batch.Lock);
            batch.Work.wait(
                lock, [&] { return batch.Failed || !batch.Lines.empty() || batch.InputEnded; });
            if (batch.Failed || batch.Lines.empty()) {
                return;
            }
            line = std::move(batch.Lines.front());
            batch.Lines.pop_front();
        }
        std::string text;
        try {
            text = answer(line.second);
        } catch (...) {
            const TCliError error = UnexpectedError(std::current_exception());
            text = BatchErrorLine(error.what(), error.Code);
        }
        const std::lock_guard lock(batch.Lock);
        batch.Answers[line.first - batch.Written] = std::move(text); // the writer looks by itself
    }
}

// The writer looks for answers every PollTime while lines are being answered, rather than being
// woken for each: a line of a study takes some tens of microseconds, and a wake-up per line
// would cost as much again. An answer waits at most that long before it is written and flushed.
constexpr std::chrono::milliseconds PollTime{2};

void Write(TBatch& batch, std::ostream& out, std::size_t window) {
    std::vector<std::string> chunk; // the answers ready, written outside the lock
    for (;;) {
        {
            std::unique_lock lock(batch.Lock);
            const auto ready = [&] { return !batch.Answers.empty() && batch.Answers.front(); };
            const auto ended = [&] {
                return batch.Failed || (batch.InputEnded && batch.Answers.empty());
            };
            if (batch.Failed) {
                return;
            }
            if (!ready()) {
                if (ended()) {
                    return;
                }
                // Nothing more to write yet: what is written goes on now.
                lock.unlock();
                out.flush();
                lock.lock();
                if (batch.Answers.empty()) {
                    // No line is being answered: sleep until the reader brings one or ends.
                    batch.Answer.wait(lock, [&] { return !batch.Answers.empty() || ended(); });
                } else {
                    batch.Answer.wait_for(lock, PollTime, [&] { return ready() || ended(); });
                }
                continue;
            }
            chunk.clear();
            while (ready()) {
                chunk.push_back(std::move(*batch.Answers.front()));
                batch.Answers.pop_front();
                ++batch.Written;
            }
            if (batch.ReaderWaits && batch.Read - batch.Written <= window / 2) {
                batch.ReaderWaits = false;
                batch.Room.notify_one();
            }
        }
        for (const std::string& text : chunk) {
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            out.put('\n');
        }
        if (!out) {
            throw TCliError(ExitFile, "Izlaz se ne može zapisati.");
        }
    }
}

} // namespace

std::unique_ptr<std::istream> OpenBatchInput(const std::string& path) {
    if (path == "-") {
        return std::make_unique<TStdinStream>();
    }
    auto file = std::make_unique<std::ifstream>();
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        error = std::make_error_code(std::errc::is_a_directory);
    } else {
        errno = 0;
        file->open(path, std::ios::binary);
        error = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
    }
    if (!file->is_open()) {
        throw TCliError(ExitFile, "Datoteka „" + path + "“ ne može se pročitati: " +
                                      FailureReason(error, TFileUse::Read) + ".");
    }
    return file;
}

int BatchThreads(int requested) {
    return requested > 0 ? requested
                         : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::optional<TInput> LineInput(std::string_view line, std::string& errorLine) {
    TInput input;
    SetDefaults(input);
    try {
        InputFromJson(line, input);
    } catch (const TJsonError& e) {
        errorLine = BatchErrorLine(e.what(), ExitRejected);
        return std::nullopt;
    }
    return input;
}

std::string BatchErrorLine(const std::string& message, int code) {
    const nlohmann::ordered_json line{{"error", message}, {"exit", code}};
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void RunLineBatch(std::istream& in, std::ostream& out, int threads,
                  const std::function<std::string(std::string_view)>& answer) {
    threads = std::max(threads, 1);
    // Enough lines ahead that the workers rarely wait for the reader or the writer.
    const std::size_t window = 64 * static_cast<std::size_t>(threads);
    TBatch batch;
    std::vector<std::jthread> workers;
    std::jthread writer;
    // Should anything below throw, every thread is told to stop before it is joined.
    struct TAbandonOnThrow {
        TBatch& Batch;
        ~TAbandonOnThrow() {
            if (std::uncaught_exceptions() > 0) {
                const std::lock_guard lock(Batch.Lock);
                Batch.Failed = true;
                Batch.Work.notify_all();
                Batch.Answer.notify_all();
                Batch.Room.notify_all();
            }
        }
    } abandon{batch};
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] { Answer(batch, answer); });
    }
    writer = std::jthread([&] {
        try {
            Write(batch, out, window);
        } catch (...) {
            const std::lock_guard lock(batch.Lock);
            batch.WriteFailure = std::current_exception();
            batch.Failed = true;
            batch.Work.notify_all();
            batch.Room.notify_all();
        }
    });

    std::exception_ptr readFailure;
    try {
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            std::unique_lock lock(batch.Lock);
            if (batch.Read - batch.Written >= window) {
                batch.ReaderWaits = true;
                batch.Room.wait(lock, [&] { return batch.Failed || !batch.ReaderWaits; });
            }
            if (batch.Failed) {
                break;
            }
            batch.Lines.emplace_back(batch.Read++, std::move(line));
            batch.Answers.emplace_back();
            batch.Work.notify_one();
            if (batch.Answers.size() == 1) {
                batch.Answer.notify_one(); // the writer may sleep while no line is answered
            }
        }
        if (in.bad()) {
            throw TCliError(ExitFile, "Ulazna datoteka ne može se pročitati do kraja.");
        }
    } catch (...) {
        readFailure = std::current_exception();
    }
    {
        const std::lock_guard lock(batch.Lock);
        batch.InputEnded = true;
        batch.Work.notify_all();
        batch.Answer.notify_all();
    }
    workers.clear(); // joins: every line read is answered
    writer.join();
    if (batch.WriteFailure) {
        std::rethrow_exception(batch.WriteFailure);
    }
    if (readFailure) {
        std::rethrow_exception(readFailure);
    }
}

} // namespace velmora
