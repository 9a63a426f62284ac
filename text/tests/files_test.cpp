/*
 * Exercises reading, writing and atomic replacement of files, the wording of their errors, and the
 * private and scratch folders, against the real file system. The fixture gives each of its tests a
 * scratch folder and points XDG_RUNTIME_DIR at it, so PrivateTempFolder and nested scratch folders
 * end up inside. Errors are checked both as std::system_error codes and as exact Croatian
 * messages.
 */
#include "uFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The temporary stream is destroyed at the end of the statement, so the bytes are flushed and the
// file closed before the caller reads it.
void Put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs each test with $XDG_RUNTIME_DIR pointing into a fresh scratch folder.
class Files : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        // The value is copied because the setenv that follows may invalidate the pointer from
        // getenv. An unset variable is kept apart from an empty one, so TearDown can restore
        // either state.
        OldRuntime = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("XDG_RUNTIME_DIR", Scratch.Path().c_str(), 1);
    }
    void TearDown() override {
        if (OldRuntime) {
            ::setenv("XDG_RUNTIME_DIR", OldRuntime->c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
    }
    // Constructed before SetUp runs, so its own place is chosen under the old environment; scratch
    // folders made inside a test land beneath it.
    TScratchFolder Scratch;
    std::optional<std::string> OldRuntime;
};

TEST_F(Files, ReadsWholeFilesAndReportsWhatIsWrong) {
    // The size must come to 200000 + 3 bytes, so a read that stopped after a first smaller block
    // would show.
    Put(Scratch / "a.txt", std::string(200000, 'x') + "end");
    EXPECT_EQ(ReadWholeFile(Scratch / "a.txt").size(), 200003u);
    EXPECT_EQ(ReadFileIfExists(Scratch / "missing.txt"), std::nullopt);

    struct TCase {
        fs::path Path;
        std::errc Code;
    };
    for (const TCase& c : {TCase{Scratch / "missing.txt", std::errc::no_such_file_or_directory},
                           TCase{Scratch.Path(), std::errc::is_a_directory}}) {
        try {
            ReadWholeFile(c.Path);
            // ADD_FAILURE records the failure without throwing, so the loop goes on to the next
            // case.
            ADD_FAILURE() << "no error for " << c.Path;
        } catch (const std::system_error& e) {
            EXPECT_EQ(e.code(), c.Code);
            EXPECT_NE(std::string(e.what()).find(c.Path.string()), std::string::npos);
        }
    }
    // A folder is an error, not a missing file.
    EXPECT_THROW(ReadFileIfExists(Scratch.Path()), std::system_error);
}

TEST_F(Files, NoFollowRefusesALinkAtTheName) {
    Put(Scratch / "target.txt", "secret");
    fs::create_symlink(Scratch / "target.txt", Scratch / "link.txt");
    EXPECT_EQ(ReadWholeFile(Scratch / "link.txt"), "secret");
    EXPECT_THROW(ReadWholeFile(Scratch / "link.txt", TLinks::NoFollow), std::system_error);
    EXPECT_THROW(TFileWriter(Scratch / "link.txt"), std::system_error);
    // The refused writer must not have emptied the target through the link before throwing.
    EXPECT_EQ(ReadWholeFile(Scratch / "target.txt"), "secret");
}

TEST_F(Files, AtomicReplaceKeepsLinkAndPermissionsAndLeavesNoTemporaryFile) {
    // Mode 0640 differs from what a new file commonly gets (0644 under umask 022), so a
    // replacement that did not carry the old permissions over would be noticed.
    Put(Scratch / "real.vlm", "old");
    ::chmod((Scratch / "real.vlm").c_str(), 0640);
    fs::create_symlink(Scratch / "real.vlm", Scratch / "link.vlm");
    WriteFileAtomically(Scratch / "link.vlm", "new");
    EXPECT_TRUE(fs::is_symlink(Scratch / "link.vlm"));
    EXPECT_EQ(ReadWholeFile(Scratch / "real.vlm"), "new");
    struct stat info {};
    ASSERT_EQ(::stat((Scratch / "real.vlm").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // A temporary file left beside the target would raise the count to three.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(Scratch.Path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 2); // the file and the link
}

TEST_F(Files, FailedAtomicReplaceThrowsAndLeavesNothing) {
    EXPECT_THROW(WriteFileAtomically(Scratch / "no-such-folder" / "x.vlm", "data"),
                 std::system_error);
    // The missing parent folder must not be created as a side effect of the attempt.
    EXPECT_FALSE(fs::exists(Scratch / "no-such-folder"));
}

// Every failure reads as one Croatian sentence naming the file the caller named, with the reason
// in the program's words: never the system's English, never the temporary file of a replace.
TEST_F(Files, FailuresAreCroatianAndNameTheUsersFile) {
    Put(Scratch / "read-only.vlm", "x");
    ::chmod((Scratch / "read-only.vlm").c_str(), 0444);
    struct TCase {
        std::function<void()> Run;
        std::string Message;
    };
    // The missing part is the parent folder. The same path therefore gives "mapa ne postoji" when
    // creating and "datoteka ne postoji" when reading.
    const fs::path missing = Scratch / "no-such-folder" / "x.vlm";
    const TCase cases[] = {
        {[&] { WriteFileAtomically(missing, "data"); },
         "Nije moguće stvoriti datoteku " + missing.string() + ": mapa ne postoji."},
        {[&] { TFileWriter writer(missing); },
         "Nije moguće stvoriti datoteku " + missing.string() + ": mapa ne postoji."},
        {[&] { ReadWholeFile(missing); },
         "Nije moguće otvoriti datoteku " + missing.string() + ": datoteka ne postoji."},
        {[&] { ReadWholeFile(Scratch.Path()); }, "Nije moguće otvoriti datoteku " +
                                                     Scratch.Path().string() +
                                                     ": to je mapa, a ne datoteka."},
    };
    for (const TCase& c : cases) {
        try {
            c.Run();
            ADD_FAILURE() << "no error for " << c.Message;
        } catch (const TFileError& e) {
            EXPECT_EQ(std::string(e.what()), c.Message);
            EXPECT_EQ(std::string(e.what()).find(".tmp"), std::string::npos);
        }
    }
    // Root may write anywhere; the reason is checked only where the system refuses.
    if (::access((Scratch / "read-only.vlm").c_str(), W_OK) != 0) {
        ::chmod(Scratch.Path().c_str(), 0555);
        // The folder is closed to writing with mode 0555 here, which stops a new file from being
        // created in it. It has to be opened again afterwards so that the fixture can remove its
        // contents.
        try {
            WriteFileAtomically(Scratch / "read-only.vlm", "new");
            ADD_FAILURE() << "no error for a closed folder";
        } catch (const TFileError& e) {
            EXPECT_EQ(std::string(e.what()), "Nije moguće stvoriti datoteku " +
                                                 (Scratch / "read-only.vlm").string() +
                                                 ": nema dozvole.");
        }
        ::chmod(Scratch.Path().c_str(), 0755);
    }
}

// ENOENT alone does not say what is absent: on reading it is reported as the file, on writing as
// the folder that should hold it.
TEST(FailureReason, NamesWhatIsMissingByWhatWasBeingDone) {
    const std::error_code missing(ENOENT, std::generic_category());
    EXPECT_EQ(FailureReason(missing, TFileUse::Read), "datoteka ne postoji");
    EXPECT_EQ(FailureReason(missing, TFileUse::Write), "mapa ne postoji");
    EXPECT_EQ(FailureReason(std::error_code(ENOSPC, std::generic_category()), TFileUse::Write),
              "na disku nema mjesta");
    // A reason without words of its own still says what it is, in Croatian.
    EXPECT_EQ(FailureReason(std::error_code(EPROTO, std::generic_category()), TFileUse::Other),
              "greška sustava br. " + std::to_string(EPROTO));
}

TEST_F(Files, PrivateTempFolderIsMadeClosedAndRefusedWhenNotPrivate) {
    const fs::path folder = PrivateTempFolder();
    // Appending an empty component makes the expected path end in a separator, and path comparison
    // takes that into account.
    EXPECT_EQ(folder, Scratch.Path() / "velmora" / "");
    struct stat info {};
    // lstat looks at the name itself, so a symbolic link to a folder would fail the directory
    // check.
    ASSERT_EQ(::lstat((Scratch / "velmora").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(PrivateTempFolder(), folder); // the second call finds it

    ::chmod((Scratch / "velmora").c_str(), 0770);
    // Access for the group is enough for a refusal; the folder's mode is not quietly corrected.
    EXPECT_THROW(PrivateTempFolder(), std::system_error);

    fs::remove(Scratch / "velmora");
    fs::create_directory(Scratch / "elsewhere");
    // A link under the expected name is refused too, although it leads to an existing folder.
    fs::create_directory_symlink(Scratch / "elsewhere", Scratch / "velmora");
    EXPECT_THROW(PrivateTempFolder(), std::system_error);
}

TEST_F(Files, ScratchFolderIsRemovedWithItsContents) {
    fs::path inner;
    {
        // The inner block ends the folder's lifetime, and with it the folder on disk; the path is
        // copied out first so that it can still be checked afterwards.
        const TScratchFolder folder;
        inner = folder.Path();
        Put(folder / "f.txt", "x");
        EXPECT_TRUE(fs::exists(inner / "f.txt"));
        EXPECT_EQ(inner.parent_path(), Scratch.Path() / "velmora");
    }
    EXPECT_FALSE(fs::exists(inner));
}

} // namespace
} // namespace velmora
