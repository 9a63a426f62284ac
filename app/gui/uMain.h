// The main window of velmora: the input tab (titles, choice lists, parameter grid, tendon and
// point-load grids), the results tab and the sketches tab, the four buttons, the menu bar with its
// shortcuts, and the commands behind them. The controls are bound to the shell's form state, so
// the window, the project file and velmora-cli read and write projects through the same code;
// the window adds widgets, bindings and message boxes.
//
// The window keeps the name of its project file and the form as it was last opened or saved: the
// title shows the file and a modified mark, and closing, opening or starting a new project asks
// before an edit is lost. Results belong to the input they were calculated from; any change of
// that input marks them as out of date.
#pragma once

#include "uCalc.h"
#include "uForm.h"
#include "uReport.h"

#include <QMainWindow>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QAction;
class QComboBox;
class QCoreApplication;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace velmora {

class TDesignDialog;
class TInputGrid;
class TSketchBox;

// The file dialogs the commands ask.
enum class TFileAsk { OpenProject, SaveProject, SaveReport };

// The answer to "Spremiti promjene u projekt …?".
enum class TSaveAnswer { Save, Discard, Cancel };

// Everything the window asks of the user or the desktop, behind one interface so that tests can
// answer it. The window owns one; the program uses the Qt dialogs and message boxes.
class TPrompts {
public:
    virtual ~TPrompts() = default;
    // The chosen file, or nothing when the user cancels. `suggested` (possibly empty) is the name
    // the dialog starts with. The save dialogs ask before an existing file is replaced.
    virtual std::optional<std::filesystem::path>
    AskFileName(QWidget* parent, TFileAsk ask, const std::filesystem::path& suggested) = 0;
    // Whether to save the changes of the project called `project` before they would be lost.
    virtual TSaveAnswer AskSaveChanges(QWidget* parent, const std::string& project) = 0;
    virtual void ShowError(QWidget* parent, const std::string& text) = 0;
    virtual void ShowWarning(QWidget* parent, const std::string& text) = 0;
    // Opens a finished document in the desktop's default application; false when none could.
    virtual bool OpenDocument(const std::filesystem::path& file) = 0;
};

std::unique_ptr<TPrompts> MakeQtPrompts();

// Loads Qt's own Croatian translation (dialogs, buttons, context menus) from the distribution's
// translations folder and makes Croatian the default locale, whatever the environment's language.
// False when the translation is not installed (Debian: qt6-translations-l10n); Qt's texts then
// stay English.
bool InstallCroatianTranslation(QCoreApplication& app);

// "nosac" -> "nosac.vlm"; a name that has an extension is kept as it is.
std::filesystem::path WithDefaultExtension(std::filesystem::path file, std::string_view ext);

// The size at which figure n is drawn in a paint box of width x height pixels: the largest
// rectangle of the figure's proportions (1600 : FigureHeight(n)) that fits, rounded with halves
// to the even neighbour.
struct TSketchSize {
    int Width = 0;
    int Height = 0;
};
TSketchSize SketchSize(int width, int height, int figure);

// The kinds of file the report's save dialog offers, each as "description|pattern" and the
// extension a bare name gets when that kind is chosen; the first is the default.
struct TFileType {
    std::string_view Filter;
    std::string_view Extension;
};
inline constexpr std::array<TFileType, 2> ReportFileTypes = {{
    {"Word dokument (*.docx)|*.docx", "docx"},
    {"PDF dokument (*.pdf)|*.pdf", "pdf"},
}};

// The report's file from the name chosen in its dialog: a name that does not end in .docx, .pdf
// or .xml (any case) becomes a Word document ("nosac" -> "nosac.docx").
std::filesystem::path ReportFileName(const std::filesystem::path& chosen);

// The prompt the sketches tab shows until a calculation has succeeded.
inline constexpr std::string_view SketchPrompt = "Pokrenite proračun za prikaz skica.";
// The first line of the results tab while its text belongs to other input.
inline constexpr std::string_view StaleResultsLine =
    "Rezultati ne odgovaraju ulaznim podacima — pokrenite proračun.";
// The caption of a window without a project file.
inline constexpr std::string_view WindowCaption = "Velmora – EN 1992-1-1";
// How many projects "Nedavni projekti" remembers.
inline constexpr int RecentProjectCount = 8;

class TfrmMain : public QMainWindow {
public:
    explicit TfrmMain(std::unique_ptr<TPrompts> prompts = MakeQtPrompts(),
                      QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The controls, in the order they are created.
    QPushButton* btnCalc = nullptr;
    QPushButton* btnReport = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnSave = nullptr;
    QTabWidget* pcMain = nullptr;
    QWidget* tsInput = nullptr;
    QWidget* tsResults = nullptr;
    QWidget* tsSketches = nullptr;
    QLineEdit* edProjekt = nullptr;
    QLineEdit* edNosac = nullptr;
    QLineEdit* edIzradio = nullptr;
    QComboBox* cbMode = nullptr;
    QComboBox* cbFck = nullptr;
    QComboBox* cbCem = nullptr;
    QComboBox* cbExpo = nullptr;
    QComboBox* cbRel = nullptr;
    QComboBox* cbEnds = nullptr;
    TInputGrid* grdTendons = nullptr;
    TInputGrid* grdLoads = nullptr;
    TInputGrid* grdParams = nullptr;
    QPlainTextEdit* memResults = nullptr;
    QComboBox* cbFigure = nullptr;
    TSketchBox* pbSketch = nullptr;
    // The status line under the tabs: faults of the automatic calculation and refused commands.
    QLabel* lblStatus = nullptr;

    // The menu commands.
    QAction* actNew = nullptr;
    QAction* actOpen = nullptr;
    QMenu* mnuRecent = nullptr;
    QAction* actSave = nullptr;
    QAction* actSaveAs = nullptr;
    QAction* actReport = nullptr;
    QAction* actQuit = nullptr;
    QAction* actCalc = nullptr;
    QAction* actDesign = nullptr;
    QAction* actAutoCalc = nullptr;
    QAction* actAbout = nullptr;

    // The controls as the shell's form state, and back. Setting lists from a state never runs
    // their change handlers.
    TFormState FormState() const;
    void SetFormState(const TFormState& form);

    // Reads a project file into the controls, as "Otvori..." does after its dialog, and makes it
    // the window's project; errors and notes are shown in message boxes. A file that is missing,
    // unreadable or not a project leaves the controls as they were (false).
    bool OpenProjectFile(const std::filesystem::path& file);

    // The commands. None of them lets an exception escape.
    bool RunCalculation();
    void CalcClick();
    void ReportClick();
    void NewClick();
    void OpenClick();
    // "Spremi..." and "Spremi kao…": asks for a name. True when the project was saved.
    bool SaveClick();
    // "Spremi" (Ctrl+S): to the window's project file without a dialog; asks for a name when
    // there is none yet.
    bool SaveCurrentClick();
    // "Automatsko dimenzioniranje…": opens the design dialog for the input on screen (window
    // modal, not waiting for it); nothing when a cell is faulty.
    TDesignDialog* DesignClick();
    void AboutClick();
    void ModeChange();
    void RelChange();
    void FigureChange();
    // Paints the sketches tab: the prompt until a calculation has succeeded, then the chosen
    // figure at the largest size of its proportions that fits, from the top-left corner.
    void SketchPaint(QPainter& painter);

    // Writes designed strand counts into the tendon grid: every row of `before` that has strands
    // gets its count from `design` (the same rows, in the same order).
    void ApplyDesign(const TInput& before, const TInput& design);

    // Automatic recalculation: every committed edit recalculates; faults go to the status line.
    bool AutoCalculate() const;
    void SetAutoCalculate(bool on);

    // How reports are written (LibreOffice's program and time limit, the title page's date).
    TExportOptions ReportOptions;

    const TInput& Input() const { return FInput; }
    const TResults& Results() const { return FResults; }
    // True after a successful calculation, until the input changes.
    bool HaveResults() const { return FHaveResults; }
    // The project file shown in the title; empty for a new project.
    const std::filesystem::path& ProjectFile() const { return FFile; }
    // The project files of "Nedavni projekti", most recent first.
    std::vector<std::filesystem::path> RecentProjects() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildUI();
    void BuildMenus();
    void ConnectInputSignals();
    void ShowSummary();
    void SetParamCell(std::string_view key, const std::string& text);

    // After any change of the controls: the modified mark, stale results, the automatic run.
    void InputChanged();
    // The window's project file and the form it holds on disk.
    void SetProject(const std::filesystem::path& file);
    void UpdateTitle();
    // Asks before unsaved changes are lost; true to go on.
    bool MaySaveChanges();
    bool SaveTo(const std::filesystem::path& file);
    void RememberRecent(const std::filesystem::path& file);
    void ForgetRecent(const std::filesystem::path& file);
    void FillRecentMenu();

    // The calculation behind both the command and the automatic run; `quiet` puts faults into the
    // status line instead of message boxes and leaves the focus where it is.
    bool Recalculate(bool quiet);
    void ScheduleAutoCalculation();
    void MarkResultsStale();
    void ClearResults();
    void ClearFaultMarks();
    void ShowFault(const TCellPlace& place, bool moveFocus);
    void ShowStatus(const std::string& text);

    std::unique_ptr<TPrompts> FPrompts;
    QScrollArea* FListScroll = nullptr; // around the lists and the two small grids
    QComboBox* FMarkedList = nullptr;   // a list marked as faulty
    TInput FInput{};
    TResults FResults{};
    bool FHaveResults = false;

    std::filesystem::path FFile;
    TFormState FSaved;                      // as last opened, saved or started
    std::optional<TFormState> FCalculated;  // the input of the results on show
    std::optional<TFormState> FLastAttempt; // of the last automatic run
    bool FSettingForm = false;              // SetFormState is writing the controls
    bool FAutoPending = false;
    bool FReportRunning = false; // a report is being written; the window stays open meanwhile
    std::string FSummary;        // the results' text of the last successful run
};

} // namespace velmora
