// The main window of velmora: the input tab (titles, choice lists, parameter grid, tendon and
// point-load grids), the results tab and the sketches tab, and the four commands. The controls
// are bound to the shell's form state, so the window, the project file and velmora-cli read and
// write projects through the same code; the window adds widgets, bindings and message boxes.
#pragma once

#include "uCalc.h"
#include "uForm.h"

#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QComboBox;
class QPainter;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace velmora {

class TSketchBox;

// The file dialogs the commands ask.
enum class TFileAsk { OpenProject, SaveProject, SaveReport };

// Everything the window asks of the user or the desktop, behind one interface so that tests can
// answer it. The window owns one; the program uses the Qt dialogs and message boxes.
class TPrompts {
public:
    virtual ~TPrompts() = default;
    // The chosen file, or nothing when the user cancels.
    virtual std::optional<std::filesystem::path> AskFileName(QWidget* parent, TFileAsk ask) = 0;
    virtual void ShowError(QWidget* parent, const std::string& text) = 0;
    virtual void ShowWarning(QWidget* parent, const std::string& text) = 0;
    // Opens a finished document in the desktop's default application.
    virtual void OpenDocument(const std::filesystem::path& file) = 0;
};

std::unique_ptr<TPrompts> MakeQtPrompts();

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

// The report's save dialog (the package name is ReportPackageName of the report unit).
inline constexpr std::string_view ReportDialogFilter = "Word dokument (*.docx)|*.docx";
inline constexpr std::string_view ReportExtension = "docx";

// The prompt the sketches tab shows until a calculation has succeeded.
inline constexpr std::string_view SketchPrompt = "Pokrenite proračun za prikaz skica.";

class TfrmMain : public QWidget {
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
    QTableWidget* grdTendons = nullptr;
    QTableWidget* grdLoads = nullptr;
    QTableWidget* grdParams = nullptr;
    QPlainTextEdit* memResults = nullptr;
    QComboBox* cbFigure = nullptr;
    TSketchBox* pbSketch = nullptr;

    // The controls as the shell's form state, and back. Setting lists from a state never runs
    // their change handlers.
    TFormState FormState() const;
    void SetFormState(const TFormState& form);

    // Reads a project file into the controls, as "Otvori..." does after its dialog; errors and
    // notes are shown in message boxes. False when the file could not be read.
    bool OpenProjectFile(const std::filesystem::path& file);

    // The commands. None of them lets an exception escape.
    bool RunCalculation();
    void CalcClick();
    void ReportClick();
    void OpenClick();
    void SaveClick();
    void ModeChange();
    void RelChange();
    void FigureChange();
    // Paints the sketches tab: the prompt until a calculation has succeeded, then the chosen
    // figure at the largest size of its proportions that fits, from the top-left corner.
    void SketchPaint(QPainter& painter);

    const TInput& Input() const { return FInput; }
    const TResults& Results() const { return FResults; }
    bool HaveResults() const { return FHaveResults; }

private:
    void BuildUI();
    void ShowSummary();
    void SetParamCell(std::string_view key, const std::string& text);

    std::unique_ptr<TPrompts> FPrompts;
    TInput FInput{};
    TResults FResults{};
    bool FHaveResults = false;
};

} // namespace velmora
