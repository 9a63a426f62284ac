/*
 * Exercises the project file both ways: form to Windows-1250 INI text, and text or file back to
 * form and calculation input. Text tests call ReadProject and WriteProject on strings, while the
 * fixture tests go through real files in a temporary folder. Many tests begin with a form whose
 * controls all differ from the start-up state, so a control that reading skips shows up in the
 * comparison. Reading is lenient and falls back to defaults, while saving refuses text it cannot
 * encode and must leave the old file as it was.
 */
#include "uIni.h"
#include "uProject.h"
#include "uText.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// What "Spremi..." writes right after start-up: Windows-1250 ("–" is 0x96, "č" 0xE8), CR LF.
const std::string ExampleFile = "[Opce]\r\n"
                                "Projekt=Hala \x96 primjer\r\n"
                                "Nosac=Glavni krovni nosa\xE8 T presjeka\r\n"
                                "Izradio=\r\n"
                                "Mode=0\r\nFck=5\r\nCem=2\r\nExpo=0\r\nRel=1\r\nEnds=0\r\n"
                                "\r\n"
                                "[Par]\r\n"
                                "Bf=1600\r\nHf=160\r\nBw=240\r\nH=1600\r\nHv=120\r\nBv=120\r\n"
                                "L=28\r\nA=0,25\r\nGammaCon=25\r\nDG=8\r\nQK=6\r\nPsi0=0,5\r\n"
                                "Psi1=0,2\r\nPsi2=0\r\nGamG=1,35\r\nGamQ=1,5\r\nT0=14\r\n"
                                "FckT0=0\r\nRH=70\r\nTS=3\r\nTInf=36500\r\nGamC=1,5\r\n"
                                "GamS=1,15\r\nAlfaCC=1\r\nAlfaCT=1\r\nK6=0,6\r\nWMax=0,2\r\n"
                                "Fpk=1860\r\nFp01k=1640\r\nEp=195000\r\nApS=150\r\nDiaS=15,7\r\n"
                                "Rho=2,5\r\nSig0=1430\r\nRSup=1,1\r\nRInf=0,9\r\nMu=0,19\r\n"
                                "KW=0,005\r\nSlip=6\r\nDuctD=75\r\nLBed=100\r\nBedSlip=4\r\n"
                                "TBed=24\r\nDTherm=0\r\nAlfa1=1\r\nFyk=500\r\nEs=200000\r\n"
                                "As1=628\r\nYAs1=50\r\nDiaAs1=20\r\nAs2=402\r\nYAs2=50\r\n"
                                "Cover=35\r\nDiaSw=10\r\nNLeg=2\r\nSw=200\r\nCotT=2\r\nAsf=393\r\n"
                                "CotTf=1,2\r\n"
                                "\r\n"
                                "[Natege]\r\n"
                                "1_1=7\r\n1_2=110,0\r\n1_3=450,0\r\n"
                                "2_1=7\r\n2_2=210,0\r\n2_3=1050,0\r\n"
                                "3_1=\r\n3_2=\r\n3_3=\r\n4_1=\r\n4_2=\r\n4_3=\r\n"
                                "5_1=\r\n5_2=\r\n5_3=\r\n6_1=\r\n6_2=\r\n6_3=\r\n"
                                "7_1=\r\n7_2=\r\n7_3=\r\n8_1=\r\n8_2=\r\n8_3=\r\n"
                                "\r\n"
                                "[Sile]\r\n"
                                "1_1=\r\n1_2=\r\n1_3=\r\n2_1=\r\n2_2=\r\n2_3=\r\n"
                                "3_1=\r\n3_2=\r\n3_3=\r\n4_1=\r\n4_2=\r\n4_3=\r\n"
                                "5_1=\r\n5_2=\r\n5_3=\r\n6_1=\r\n6_2=\r\n6_3=\r\n";

// A form whose every control differs from the start-up state.
TFormState ScribbledForm() {
    TFormState form = StartupForm();
    form.Projekt = "x";
    form.Nosac = "y";
    form.Izradio = "z";
    // Positions follow Mode, Fck, Cem, Expo, Rel, Ends. The start-up positions are 0, 5, 2, 0, 1,
    // 0, so all six differ, and all are still valid items.
    form.ListPos = {1, 0, 0, 2, 2, 1};
    for (std::size_t i = 0; i < form.Values.size(); ++i) {
        // Section rows have no key in the file, so a value put there could not be restored by
        // reading and the comparison with StartupForm() would fail.
        if (form.FKeys[i] != "#") {
            form.Values[i] = "9";
        }
    }
    // Plain numbers, not arbitrary text, because some tests pass this form on to UIToInput, which
    // throws on a cell it cannot convert.
    for (TGridRow& row : form.Tendons) {
        row = {"1", "2", "3"};
    }
    for (TGridRow& row : form.Loads) {
        row = {"1", "2", "3"};
    }
    return form;
}

std::string ReadBytes(const fs::path& file) {
    // Binary mode keeps CR LF as it is on disk, which the byte comparisons depend on.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velmora_project_XXXXXX").string();
        // mkdtemp replaces the six X's inside the string itself, so the pattern has to be a
        // writable buffer, and the folder's name is known only after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        Dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing, so clean-up cannot
        // end the test with an exception.
        fs::remove_all(Dir, ec);
    }
    // Counts directory entries, links included. The save tests use it to notice a temporary file
    // that was not removed.
    std::size_t FilesInDir() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(Dir), {}));
    }
    fs::path Dir;
};

TEST(ProjectText, SavingAfterStartupWritesTheExampleFile) {
    EXPECT_EQ(WriteProject("", StartupForm()), ExampleFile);
}

TEST(ProjectText, OpeningTheSavedFileReproducesEveryControl) {
    // Starting from the scribbled form proves that reading sets the controls; with a start-up form
    // the test would pass even if nothing were read.
    TFormState form = ScribbledForm();
    EXPECT_TRUE(ReadProject(WriteProject("", StartupForm()), form).empty());
    EXPECT_EQ(form, StartupForm());
}

TEST(ProjectText, CroatianLettersAreSingleWindows1250Bytes) {
    TFormState form = StartupForm();
    form.Projekt = "Most – čćđšž ČĆĐŠŽ";
    form.Izradio = "Ivo Ćosić, dipl. ing. građ.";
    form.Tendons[2] = {"3", "ž", ""};
    const std::string bytes = WriteProject("", form);
    // One byte per letter: č is E8, ć E6, đ F0, š 9A and ž 9E, followed by the capitals in the
    // same order.
    EXPECT_NE(bytes.find("Projekt=Most \x96 \xE8\xE6\xF0\x9A\x9E \xC8\xC6\xD0\x8A\x8E\r\n"),
              std::string::npos);
    // Keys count from one, row before column, so Tendons[2][1] is saved as 3_2.
    EXPECT_NE(bytes.find("3_2=\x9E\r\n"), std::string::npos);
    TFormState back = ScribbledForm();
    ReadProject(bytes, back);
    EXPECT_EQ(back, form);
}

TEST(ProjectText, TextsTheFileCannotHoldStopTheSave) {
    struct TCase {
        void (*Set)(TFormState&);
        std::string_view Field;
    };
    // An empty Field marks a text that must save without an error. Otherwise the error has to end
    // with the name the user sees: the row's label for a parameter, or the grid name, row counted
    // from one and column for a cell, so Tendons[3][2] is reported as "Natega 4, y kraj".
    const TCase cases[] = {
        {[](TFormState& f) { f.Projekt = "桥"; }, "Projekt"},
        {[](TFormState& f) { f.Nosac = "Nosač €"; }, ""}, // the euro sign is 0x80: it fits
        {[](TFormState& f) { f.Izradio = "a\nb"; }, "Izradio"},
        {[](TFormState& f) { f.Value("Bf") = "1600 ≈"; }, "Širina pojasa bf"},
        {[](TFormState& f) { f.Value("KW") = "0,005\r"; }, "Nenamjerno skretanje k"},
        {[](TFormState& f) { f.Tendons[3][2] = "∞"; }, "Natega 4, y kraj"},
        {[](TFormState& f) { f.Loads[5][0] = "\xC3"; }, "Sila 6, a"}, // broken UTF-8
    };
    for (const TCase& c : cases) {
        TFormState form = StartupForm();
        c.Set(form);
        if (c.Field.empty()) {
            EXPECT_NO_THROW(WriteProject("", form));
            continue;
        }
        try {
            WriteProject("", form);
            // Reached when the save raised no error, which would mean the text was silently
            // altered or cut.
            ADD_FAILURE() << c.Field << ": saved";
        } catch (const TProjectTextError& e) {
            EXPECT_TRUE(std::string_view(e.what()).ends_with(c.Field)) << e.what();
        }
    }
}

TEST(ProjectText, ForeignSectionsAndKeysSurviveASave) {
    const std::string existing = "; notes\r\n"
                                 "[OPCE]\r\n"
                                 "projekt=staro\r\n"
                                 "Verzija=3\r\n"
                                 "[Moje]\r\n"
                                 "boja=plava\r\n";
    const std::string bytes = WriteProject(existing, StartupForm());
    // The section and key are found regardless of case and keep the spelling of the existing file;
    // the value alone is replaced, and the foreign key after it stays in its place.
    EXPECT_TRUE(
        bytes.starts_with("; notes\r\n[OPCE]\r\nprojekt=Hala \x96 primjer\r\nVerzija=3\r\n"));
    const TIniFile ini(bytes);
    EXPECT_EQ(ini.Read("Moje", "boja"), "plava");
    EXPECT_EQ(ini.Read("Opce", "Fck"), "5");
    EXPECT_EQ(ini.Read("Par", "Bf"), "1600");
    EXPECT_EQ(ini.Read("Sile", "6_3"), "");
    // Saving again changes nothing.
    EXPECT_EQ(WriteProject(bytes, StartupForm()), bytes);
}

TEST(ProjectText, AbsentAndEmptyParametersKeepTheirCells) {
    TFormState form = StartupForm();
    form.Value("RSup") = "1,05";
    form.Value("RInf") = "0,95";
    // An empty value counts like a missing key for parameters: RInf keeps 0,95 just as RSup keeps
    // 1,05. Titles and grid cells behave differently and are emptied when their key is absent.
    ReadProject("[Par]\r\nRInf=\r\nBf=1500\r\n", form);
    EXPECT_EQ(form.Value("RSup"), "1,05");
    EXPECT_EQ(form.Value("RInf"), "0,95");
    EXPECT_EQ(form.Value("Bf"), "1500");
    EXPECT_EQ(form.Value("Hf"), "160");
}

TEST(ProjectText, AFileWithoutGridSectionsEmptiesTheGrids) {
    TFormState form = ScribbledForm();
    // The file has no [Natege] at all and a single cell in [Sile], so the tendon grid is cleared
    // and the load grid keeps nothing but 2_1, the first column of its second row.
    ReadProject("[Opce]\r\nProjekt=P\r\n[Sile]\r\n2_1=5\r\n", form);
    for (const TGridRow& row : form.Tendons) {
        EXPECT_EQ(row, TGridRow{});
    }
    EXPECT_EQ(form.Loads[1], (TGridRow{"5", "", ""}));
    EXPECT_EQ(form.Loads[0], TGridRow{});
    EXPECT_EQ(form.Projekt, "P");
    EXPECT_EQ(form.Nosac, "");
}

TEST(ProjectText, ListPositions) {
    struct TCase {
        std::string_view Line;
        TList List;
        int Position;
        bool Noted;
    };
    // Two kinds of bad position end at the list's default. Text that is not an integer, such as
    // "abc" or "1,0", does so without a note, while an integer outside the list adds one. Fck has
    // 14 items, so 13 is the last valid position and 14 is already noted.
    const TCase cases[] = {
        {"Fck=12", TList::Fck, 12, false},   {"Fck=abc", TList::Fck, 5, false},
        {"Fck=0x3", TList::Fck, 3, false},   {"FCK = \"2\"", TList::Fck, 2, false},
        {"Fck=20", TList::Fck, 5, true},     {"Fck=13", TList::Fck, 13, false},
        {"Fck=14", TList::Fck, 5, true},     {"Cem=-3", TList::Cem, 2, true},
        {"Rel=0", TList::Rel, 0, false},     {"Rel=3", TList::Rel, 1, true},
        {"Mode=1", TList::Mode, 1, false},   {"Mode=2", TList::Mode, 0, true},
        {"Ends=1,0", TList::Ends, 0, false}, {"Expo=0x2", TList::Expo, 2, false},
    };
    for (const TCase& c : cases) {
        // The scribbled positions differ from the defaults, so a default seen below was set by the
        // reader and not left over.
        TFormState form = ScribbledForm();
        const auto notes = ReadProject("[Opce]\r\n" + std::string(c.Line) + "\r\n", form);
        EXPECT_EQ(form.List(c.List), c.Position) << c.Line;
        EXPECT_EQ(notes.size(), c.Noted ? 1u : 0u) << c.Line;
        TInput input;
        SetDefaults(input);
        // Whatever position was read, the form must still convert to input, since the position is
        // used to look up a value.
        EXPECT_NO_THROW(UIToInput(form, input)) << c.Line;
    }
    TFormState form;
    const auto notes = ReadProject("[Opce]\r\nFck=20\r\n", form);
    ASSERT_EQ(notes.size(), 1u);
    // The note names the key, the rejected number, the list's title and the item used instead, so
    // the user can tell what changed.
    EXPECT_EQ(notes[0], "Vrijednost Fck = 20 nije na popisu „Razred betona”; uzeta je zadana "
                        "vrijednost 5 (C45/55).");
}

TEST(ProjectText, DecimalPointsAreKeptAndReadAtTheNextCalculation) {
    TFormState form = StartupForm();
    form.Value("A") = "0.3";
    form.Tendons[0] = {"7", "110.5", "450.25"};
    const std::string bytes = WriteProject("", form);
    // The cell text is saved as typed; a decimal point is not turned into a comma. It becomes a
    // number later, in UIToInput, which takes both signs.
    EXPECT_NE(bytes.find("\r\nA=0.3\r\n"), std::string::npos);
    TFormState back = StartupForm();
    ReadProject(bytes, back);
    EXPECT_EQ(back.Value("A"), "0.3");
    TInput input;
    SetDefaults(input);
    UIToInput(back, input);
    EXPECT_EQ(input.A, 0.3);
    EXPECT_EQ(input.Tendons[0].YEnd, 450.25);
}

TEST(ProjectText, Utf8FileWithByteOrderMarkIsRead) {
    TFormState form = StartupForm();
    ReadProject("\xEF\xBB\xBF[Opce]\r\nProjekt=Čelični most – 2\r\nFck=3\r\n", form);
    EXPECT_EQ(form.Projekt, "Čelični most – 2");
    EXPECT_EQ(form.List(TList::Fck), 3);

    // Repeated marks all go, so a second save reads the first one's file alike.
    const std::string twice =
        "\xEF\xBB\xBF\xEF\xBB\xBF[Opce]\r\nProjekt=\xC4\x8D\r\n[Moje]\r\nk=\xE2\x82\xAC\r\n";
    TFormState read = StartupForm();
    ReadProject(twice, read);
    EXPECT_EQ(read.Projekt, "č");
    const std::string saved = WriteProject(twice, read);
    EXPECT_TRUE(saved.starts_with("[Opce]\r\nProjekt=\xE8\r\n")) << saved.substr(0, 20);
    // The conversion to Windows-1250 covers the whole file and not just the keys the form owns:
    // the three-byte euro sign in the foreign section becomes the single byte 0x80. Mixing
    // encodings in one file would make the next read ambiguous.
    EXPECT_NE(saved.find("[Moje]\r\nk=\x80\r\n"), std::string::npos);
    EXPECT_EQ(WriteProject(saved, read), saved);
}

TEST(ProjectText, AnyBytesAreReadWithoutHarm) {
    // A fixed seed gives the same junk on each run, so a failure can be repeated.
    std::mt19937 random(5);
    std::string junk(1 << 16, '\0');
    for (char& c : junk) {
        c = static_cast<char>(random());
    }
    const std::string inputs[] = {
        junk,
        "[Opce]\rProjekt=a\rFck=3\r",                   // lone CRs only
        "[Opce]Projekt=a",                              // no line end at all
        std::string("[Par]\r\nBf=1\0\x01\xFF\r\n", 17), // NUL and control bytes
        "[",                                            // a bracket alone
        "]\n[\n=\n==\n[]\n[]]\n",                       // punctuation
        "\xEF\xBB\xBF",                                 // only a byte-order mark
        "\xEF\xBB\xBF[Opce]\nProjekt=\xC3\x28\n",       // broken UTF-8 after the mark
    };
    for (const std::string& bytes : inputs) {
        TFormState form = StartupForm();
        ReadProject(bytes, form);
        for (const TList list : AllLists()) {
            // List positions index the item tables later on, so after any input they must lie from
            // 0 to one below the item count.
            EXPECT_GE(form.List(list), 0);
            EXPECT_LT(form.List(list), static_cast<int>(ListInfo(list).Items.size()));
        }
    }
    TFormState form = StartupForm();
    // The view covers just "[Opce]", though more characters follow it in memory. The section is
    // there without its key, so the title is emptied.
    ReadProject(std::string_view("[Opce]Projekt=a", 6), form);
    EXPECT_EQ(form.Projekt, "");
}

TEST(ProjectText, AHundredMegabyteLineIsRead) {
    std::string bytes = "[Opce]\r\nProjekt=";
    // 100u << 20 is 104857600 bytes. The first long line is a real value and must arrive whole;
    // the second has no "=", so it gives no key and Bf keeps its start-up value.
    bytes.append(100u << 20, 'a');
    bytes += "\r\nFck=2\r\n[Par]\r\n";
    bytes.append(100u << 20, 'b'); // a line without "=" and without a line end
    TFormState form = StartupForm();
    ReadProject(bytes, form);
    EXPECT_EQ(form.Projekt.size(), 100u << 20);
    EXPECT_EQ(form.List(TList::Fck), 2);
    EXPECT_EQ(form.Value("Bf"), "1600");
}

TEST_F(ProjectFileTest, SaveWritesTheFileAndOpenReadsItBack) {
    const fs::path file = Dir / "primjer.vlm";
    SaveProject(file, StartupForm());
    EXPECT_EQ(ReadBytes(file), ExampleFile);
    // A single entry means that the save left nothing beside the project file.
    EXPECT_EQ(FilesInDir(), 1u);
    TFormState form = ScribbledForm();
    EXPECT_TRUE(OpenProject(file, form).empty());
    EXPECT_EQ(form, StartupForm());
}

TEST_F(ProjectFileTest, OpeningAMissingFileReadsAnEmptyFile) {
    TFormState form = ScribbledForm();
    // A missing file is no error here. It acts like an empty text: titles and grids are emptied,
    // lists go to their defaults, and parameters keep what the form held, here the scribbled
    // values.
    OpenProject(Dir / "nema.vlm", form);
    EXPECT_EQ(form.Projekt, "");
    EXPECT_EQ(form.Nosac, "");
    EXPECT_EQ(form.Izradio, "");
    EXPECT_EQ(form.ListPos, (std::array<int, ListCount>{0, 5, 2, 0, 1, 0}));
    EXPECT_EQ(form.Values, ScribbledForm().Values);
    for (const TGridRow& row : form.Tendons) {
        EXPECT_EQ(row, TGridRow{});
    }
    for (const TGridRow& row : form.Loads) {
        EXPECT_EQ(row, TGridRow{});
    }
    EXPECT_THROW(OpenProject(Dir, form), TProjectFileError); // a folder is not a file
}

TEST_F(ProjectFileTest, AFailedSaveLeavesTheOldFile) {
    const fs::path file = Dir / "stari.vlm";
    const std::string old = "[Opce]\r\nProjekt=staro\r\n[Tudje]\r\nx=1\r\n";
    WriteBytes(file, old);

    TFormState form = StartupForm();
    form.Nosac = "桥";
    // The text is checked before the file is touched, so one letter that cannot be encoded leaves
    // the old bytes whole.
    EXPECT_THROW(SaveProject(file, form), TProjectTextError);
    EXPECT_EQ(ReadBytes(file), old);

    // The write itself fails: the file size limit stops the new file half-way.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored the write fails with an error code instead, and the save can report it.
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 100 bytes is far less than the example file needs. Only the soft limit is lowered, since a
    // process without privileges could not raise the hard limit again.
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool failed = false;
    try {
        // Uses a fresh start-up form because the other one holds a letter that cannot be encoded
        // and would fail before any write.
        SaveProject(file, StartupForm());
    } catch (const TProjectFileError& e) {
        failed = true;
        EXPECT_NE(std::string_view(e.what()).find("stari.vlm"), std::string_view::npos);
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);
    // Checked after the limit and the signal handler are back, so they are restored before the
    // result is judged.
    EXPECT_TRUE(failed);
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(FilesInDir(), 1u); // no temporary file left behind

    // The folder does not exist in either call. The first form also holds text that cannot be
    // saved, and that error comes first because encoding precedes file access.
    EXPECT_THROW(SaveProject(Dir / "nema" / "x.vlm", form), TProjectTextError);
    EXPECT_THROW(SaveProject(Dir / "nema" / "x.vlm", StartupForm()), TProjectFileError);
}

TEST_F(ProjectFileTest, SaveKeepsPermissionsAndLinks) {
    const fs::path real = Dir / "pravi.vlm";
    const fs::path link = Dir / "veza.vlm";
    WriteBytes(real, "[Moje]\r\nk=v\r\n");
    // Owner read and write plus group read, 0640, is set explicitly so that the mode to be kept
    // does not depend on the process's umask.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The link holds a bare file name, which resolves relative to the link's own folder.
    fs::create_symlink(real.filename(), link);
    SaveProject(link, StartupForm());
    EXPECT_TRUE(fs::is_symlink(link));
    // The content lands in the link's target: the foreign section stays in front, then a blank
    // line, then the sections of a new project.
    EXPECT_EQ(ReadBytes(real), "[Moje]\r\nk=v\r\n\r\n" + ExampleFile);
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(FilesInDir(), 2u);
}

// Project files composed here without the writer, from random records, give those records back.
TEST_F(ProjectFileTest, IndependentlyWrittenFilesGiveTheirRecords) {
    std::mt19937_64 random(2024);
    std::uniform_real_distribution<double> any(-1e4, 1e4);
    // to_chars without a precision writes the shortest text that reads back to the same double, so
    // records can be compared exactly. About half the numbers get a decimal comma, to cover both
    // signs.
    const auto number = [&](double x) {
        std::array<char, 64> buffer{};
        std::string text(buffer.data(),
                         std::to_chars(buffer.data(), buffer.data() + buffer.size(), x).ptr);
        if (random() % 2 == 0) {
            std::replace(text.begin(), text.end(), '.', ',');
        }
        return text;
    };
    const std::string_view titles[] = {"", "Most", "Nosač – č ć đ š ž", "Đ Š"};
    for (int trial = 0; trial < 50; ++trial) {
        TInput expected;
        SetDefaults(expected);
        std::string opce = "[Opce]\r\n";
        std::string par = "[Par]\r\n";
        expected.Projekt = titles[random() % 4];
        expected.Nosac = titles[random() % 4];
        expected.Izradio = titles[random() % 4];
        const auto cp = [](std::string_view utf8) {
            std::string bytes;
            EXPECT_TRUE(Utf8ToCp1250(utf8, bytes));
            return bytes;
        };
        opce += "Projekt=" + cp(expected.Projekt) + "\r\nNosac=" + cp(expected.Nosac) +
                "\r\nIzradio=" + cp(expected.Izradio) + "\r\n";
        const int mode = static_cast<int>(random() % 2);
        const int fck = static_cast<int>(random() % 14);
        const int cem = static_cast<int>(random() % 3);
        const int expo = static_cast<int>(random() % 3);
        const int rel = static_cast<int>(random() % 3);
        const int ends = static_cast<int>(random() % 2);
        // The file holds positions and the record holds meanings, so the expected values are
        // converted here by hand: Fck position 5 means 45, Rel position 0 means class 1, while Cem
        // and Expo are used as they are.
        expected.Mode = mode == 1;
        expected.Fck = FckTable[static_cast<std::size_t>(fck)];
        expected.Cem = cem;
        expected.Expo = expo;
        expected.Rel = rel + 1;
        expected.Ends = ends == 1;
        opce += "Mode=" + std::to_string(mode) + "\r\nFck=" + std::to_string(fck) +
                "\r\nCem=" + std::to_string(cem) + "\r\nExpo=" + std::to_string(expo) +
                "\r\nRel=" + std::to_string(rel) + "\r\nEnds=" + std::to_string(ends) + "\r\n";
        for (const TParamBinding& binding : ParamBindings()) {
            // Values may be negative or make no engineering sense. Loading converts text to
            // numbers and must not judge them.
            const double x = any(random);
            expected.*binding.Field = x;
            par += std::string(binding.Key) + "=" + number(x) + "\r\n";
        }
        std::string natege = "[Natege]\r\n";
        // Gives 1 to 8 tendons, filled from the first row without gaps, so the count equals the
        // number of rows written.
        expected.TendonCount = static_cast<std::int32_t>(1 + random() % 8);
        for (int r = 1; r <= 8; ++r) {
            if (r > expected.TendonCount) {
                continue; // absent keys are empty cells
            }
            TTendon& t = expected.Tendons[static_cast<std::size_t>(r - 1)];
            t = {static_cast<std::int32_t>(1 + random() % 30), any(random), any(random)};
            natege += std::to_string(r) + "_1=" + std::to_string(t.Strands) + "\r\n" +
                      std::to_string(r) + "_2=" + number(t.YMid) + "\r\n" + std::to_string(r) +
                      "_3=" + number(t.YEnd) + "\r\n";
        }
        std::string sile = "[Sile]\r\n";
        // Zero to six loads. With zero the section is a bare header, which must load as no loads.
        expected.LoadCount = static_cast<std::int32_t>(random() % 7);
        for (int r = 1; r <= expected.LoadCount; ++r) {
            TPointLoad& p = expected.Loads[static_cast<std::size_t>(r - 1)];
            p = {any(random), any(random), any(random)};
            sile += std::to_string(r) + "_1=" + number(p.A) + "\r\n" + std::to_string(r) +
                    "_2=" + number(p.Gk) + "\r\n" + std::to_string(r) + "_3=" + number(p.Qk) +
                    "\r\n";
        }
        const fs::path file = Dir / ("r" + std::to_string(trial) + ".vlm");
        WriteBytes(file, sile + natege + par + opce); // section order does not matter
        const TProjectInput loaded = LoadProjectInput(file);
        EXPECT_TRUE(loaded.Notes.empty());
        const auto differences = DifferentFields(loaded.Input, expected);
        // front() on an empty list is invalid. It is evaluated only when the check fails, because
        // the macro skips the streamed message on success.
        EXPECT_TRUE(differences.empty()) << trial << ": " << differences.front();
    }
}

TEST_F(ProjectFileTest, LoadProjectInputTellsFileFaultsFromCellFaults) {
    // Unlike OpenProject, which reads a missing file as an empty one, this call reports it as a
    // file error.
    EXPECT_THROW(LoadProjectInput(Dir / "nema.vlm"), TProjectFileError);
    EXPECT_THROW(LoadProjectInput(Dir), TProjectFileError);
    const fs::path file = Dir / "los.vlm";
    WriteBytes(file, "[Par]\r\nCotT=dva\r\n");
    try {
        LoadProjectInput(file);
        ADD_FAILURE() << "no error";
    } catch (const TCellError& e) {
        // The message names the parameter by its label in the window and not by its key, CotT.
        EXPECT_STREQ(e.what(), "Neispravan broj: cot(theta) hrbat");
    }
    // An empty file is the example beam with empty titles and grids.
    WriteBytes(file, "");
    // Parameters absent from the file come from the defaults, so Bf is 1600, and the missing Fck
    // falls back to position 5, which stands for 45.
    const TProjectInput empty = LoadProjectInput(file);
    EXPECT_EQ(empty.Input.Projekt, "");
    EXPECT_EQ(empty.Input.TendonCount, 0);
    EXPECT_EQ(empty.Input.Bf, 1600);
    EXPECT_EQ(empty.Input.Fck, 45);
}

// A file is taken for a project when it holds at least one key a project file has, each in its
// own section; anything else is refused before it can empty the controls.
TEST(ProjectText, ProjectsAreToldFromOtherFiles) {
    struct TCase {
        const char* Name;
        std::string Bytes;
        bool IsProject;
    };
    // A fixed formula instead of a generator: 7, 138, 13 and so on. As 131 is odd, each run of 256
    // bytes holds every byte value once.
    std::string random(2048, '\0');
    for (std::size_t i = 0; i < random.size(); ++i) {
        random[i] = static_cast<char>((i * 131 + 7) % 256);
    }
    // Presence of a key decides, not its value, so Bf=abc still counts. The grid cases sit on the
    // border: 8_3 is the last tendon cell, while 9_1 is a row too many and 1_4 a column too many.
    // A name without "=" is no key.
    const TCase cases[] = {
        {"the example", WriteProject({}, StartupForm()), true},
        {"one title", "[Opce]\r\nNosac=Glavni\r\n", true},
        {"one list", "[opce]\nFck=3\n", true},
        {"one parameter with a faulty value", "[Par]\r\nBf=abc\r\n", true},
        {"one tendon cell", "[Natege]\r\n8_3=450\r\n", true},
        {"one load cell", "[Sile]\r\n1_1=\r\n", true},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF[Par]\r\nL=30\r\n", true},
        {"empty", "", false},
        {"random bytes", random, false},
        {"plain text", "Raspon L = 28 m\n", false},
        {"keys in the wrong sections", "[Par]\r\nProjekt=x\r\n[Opce]\r\nBf=1\r\n", false},
        {"grid keys out of the grids", "[Natege]\r\n9_1=7\r\n[Sile]\r\n1_4=1\r\n", false},
        {"a key without a value sign", "[Par]\r\nBf\r\n", false},
        {"someone else's INI file", "[Desktop Entry]\nName=Velmora\nExec=velmora\n", false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(IsProjectText(c.Bytes), c.IsProject) << c.Name;
    }
}

} // namespace
} // namespace velmora
