// The window and its controls, built in code: the menu bar, the three tabs, the input tab's
// titles, lists and grids, the results memo, the sketch area, the status line and the button bar.
#include "grids.h"
#include "sketch_box.h"
#include "uDraw.h"
#include "uMain.h"
#include "uParams.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <span>

namespace velmora {

namespace {

constexpr int WindowWidth = 1100;
constexpr int WindowHeight = 760;
// Room a window manager needs around the window for its title bar and borders.
constexpr int FrameAllowanceWidth = 16;
constexpr int FrameAllowanceHeight = 40;
constexpr int ButtonBarHeight = 44;
constexpr int TopPanelHeight = 36;
constexpr int ListPanelWidth = 420;
constexpr int ListPanelHeight = 612; // below the load grid, which ends at 604
constexpr int EditHeight = 22;
constexpr int ComboHeight = 22;

QString ToQ(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A panel of fixed controls; the window's layouts place the panels, the controls sit at their
// pixel positions inside them.
QWidget* AddPanel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setAutoFillBackground(false);
    return panel;
}

QLabel* AddLabel(QWidget* parent, int left, int top, std::string_view caption) {
    auto* label = new QLabel(ToQ(caption), parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLineEdit* AddEdit(QWidget* parent, int left, int top, int width) {
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(left, top, width, EditHeight);
    return edit;
}

// A list that only allows picking an item; the first item is selected.
QComboBox* AddCombo(QWidget* parent, int left, int top, int width,
                    std::span<const std::string_view> items) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    for (std::string_view item : items) {
        combo->addItem(ToQ(item));
    }
    combo->setCurrentIndex(0);
    combo->setGeometry(left, top, width, std::max(ComboHeight, combo->sizeHint().height()));
    return combo;
}

QPushButton* AddButton(QWidget* parent, int left, int width, std::string_view caption,
                       std::function<void()> click) {
    auto* button = new QPushButton(ToQ(caption), parent);
    button->setGeometry(left, 8, width, 28);
    QObject::connect(button, &QPushButton::clicked, parent, std::move(click));
    return button;
}

} // namespace

TfrmMain::TfrmMain(std::unique_ptr<TPrompts> prompts, QWidget* parent)
    : QMainWindow(parent), FPrompts(std::move(prompts)) {
    setFont(QFont(QStringLiteral("Tahoma"), 9));
    // Never larger than the screen's free area, so that the buttons stay on the screen.
    QSize size(WindowWidth, WindowHeight);
    QRect area(0, 0, WindowWidth + FrameAllowanceWidth, WindowHeight + FrameAllowanceHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
        size = size.boundedTo(
            QSize(area.width() - FrameAllowanceWidth, area.height() - FrameAllowanceHeight));
    }
    resize(size);
    move(area.x() + (area.width() - size.width() - FrameAllowanceWidth) / 2,
         area.y() + (area.height() - size.height() - FrameAllowanceHeight) / 2);
    BuildUI();
    BuildMenus();
    SetDefaults(FInput);
    TFormState form;
    InputToUI(FInput, form);
    SetFormState(form);
    ConnectInputSignals();
    SetProject({});
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::BuildUI() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* root = new QVBoxLayout(central);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // 1. The button bar at the bottom.
    QWidget* bar = AddPanel(central);
    bar->setFixedHeight(ButtonBarHeight);
    btnCalc = AddButton(bar, 8, 110, "Proračunaj", [this] { CalcClick(); });
    btnReport = AddButton(bar, 124, 150, "Izvještaj u Word", [this] { ReportClick(); });
    btnOpen = AddButton(bar, 290, 100, "Otvori...", [this] { OpenClick(); });
    btnSave = AddButton(bar, 396, 100, "Spremi...", [this] { SaveClick(); });

    // 2. The three tabs above it, and the status line between them.
    pcMain = new QTabWidget(central);
    tsInput = new QWidget;
    tsResults = new QWidget;
    tsSketches = new QWidget;
    pcMain->addTab(tsInput, ToQ("Ulazni podaci"));
    pcMain->addTab(tsResults, ToQ("Rezultati"));
    pcMain->addTab(tsSketches, ToQ("Skice"));
    pcMain->setCurrentWidget(tsInput);
    lblStatus = new QLabel(central);
    lblStatus->setWordWrap(true);
    lblStatus->setContentsMargins(8, 4, 8, 4);
    lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblStatus->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    lblStatus->hide();
    root->addWidget(pcMain, 1);
    root->addWidget(lblStatus);
    root->addWidget(bar);

    // 3. The titles across the top of the input tab.
    auto* inputLayout = new QVBoxLayout(tsInput);
    inputLayout->setContentsMargins(0, 0, 0, 0);
    inputLayout->setSpacing(0);
    QWidget* titles = AddPanel(tsInput);
    titles->setFixedHeight(TopPanelHeight);
    const auto captions = TitleCaptions();
    AddLabel(titles, 8, 10, captions[0]);
    edProjekt = AddEdit(titles, 58, 6, 240);
    AddLabel(titles, 310, 10, captions[1]);
    edNosac = AddEdit(titles, 352, 6, 300);
    AddLabel(titles, 664, 10, captions[2]);
    edIzradio = AddEdit(titles, 712, 6, 200);
    inputLayout->addWidget(titles);

    // 4. The lists and the two small grids on the right; on a low screen they scroll.
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    inputLayout->addLayout(body, 1);
    auto* listScroll = new QScrollArea(tsInput);
    FListScroll = listScroll;
    listScroll->setFrameShape(QFrame::NoFrame);
    listScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QWidget* lists = AddPanel(listScroll);
    lists->setFixedSize(ListPanelWidth, ListPanelHeight);
    constexpr int listWidths[ListCount] = {270, 120, 120, 270, 270, 270};
    QComboBox** combos[ListCount] = {&cbMode, &cbFck, &cbCem, &cbExpo, &cbRel, &cbEnds};
    for (int k = 0; k < ListCount; ++k) {
        const TListInfo& info = ListInfo(AllLists()[static_cast<std::size_t>(k)]);
        AddLabel(lists, 8, 8 + 28 * k, info.Caption);
        *combos[k] = AddCombo(lists, 130, 4 + 28 * k, listWidths[k], info.Items);
    }
    // A list's handler runs only when the user picks an item, never when the program sets it.
    connect(cbMode, &QComboBox::activated, this, [this] { ModeChange(); });
    connect(cbRel, &QComboBox::activated, this, [this] { RelChange(); });
    AddLabel(lists, 8, 180, "Natege (y od donjeg ruba, mm). Adhezijsko: red = sloj užadi.");
    grdTendons = MakeRowGrid(lists, TendonGridHeader(), TendonRows);
    grdTendons->setGeometry(8, 198, 400, 214);
    AddLabel(lists, 8, 420, "Koncentrirane sile (a od lijevog ležaja, m; sile u kN):");
    grdLoads = MakeRowGrid(lists, LoadGridHeader(), LoadRows);
    grdLoads->setGeometry(8, 438, 400, 166);
    listScroll->setWidget(lists);
    listScroll->setFixedWidth(ListPanelWidth + listScroll->verticalScrollBar()->sizeHint().width());

    // 5. The parameter grid fills the rest; its label column takes the width the window gives.
    grdParams = MakeParamGrid(tsInput);
    body->addWidget(grdParams, 1);
    body->addWidget(listScroll);
    for (TInputGrid* grid : {grdParams, grdTendons, grdLoads}) {
        grid->OnRefused = [this](const std::string& reason) { ShowStatus(reason); };
    }

    // 6. The results memo, in a fixed-pitch font so that the columns of the summary line up.
    auto* resultsLayout = new QVBoxLayout(tsResults);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    memResults = new QPlainTextEdit(tsResults);
    memResults->setReadOnly(true);
    memResults->setLineWrapMode(QPlainTextEdit::NoWrap);
    memResults->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memResults->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fixed(QStringLiteral("Courier New"), 9);
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    memResults->setFont(fixed);
    resultsLayout->addWidget(memResults);

    // 7. The figure list and the sketch.
    auto* sketchLayout = new QVBoxLayout(tsSketches);
    sketchLayout->setContentsMargins(0, 0, 0, 0);
    sketchLayout->setSpacing(0);
    QWidget* figureBar = AddPanel(tsSketches);
    figureBar->setFixedHeight(TopPanelHeight);
    std::vector<std::string> titlesOfFigures;
    for (int n = 0; n < FigureCount; ++n) {
        titlesOfFigures.push_back(FigureTitle(n));
    }
    const std::vector<std::string_view> figureItems(titlesOfFigures.begin(), titlesOfFigures.end());
    cbFigure = AddCombo(figureBar, 8, 6, 340, figureItems);
    connect(cbFigure, &QComboBox::currentIndexChanged, this, [this] { FigureChange(); });
    pbSketch = new TSketchBox(tsSketches, [this](QPainter& painter) { SketchPaint(painter); });
    sketchLayout->addWidget(figureBar);
    sketchLayout->addWidget(pbSketch, 1);
}

void TfrmMain::ConnectInputSignals() {
    const auto changed = [this] { InputChanged(); };
    for (QLineEdit* edit : {edProjekt, edNosac, edIzradio}) {
        connect(edit, &QLineEdit::textChanged, this, changed);
    }
    for (QComboBox* list : {cbMode, cbFck, cbCem, cbExpo, cbRel, cbEnds}) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, list] {
            if (list == FMarkedList) {
                list->setStyleSheet({});
                FMarkedList = nullptr;
            }
            InputChanged();
        });
    }
    for (TInputGrid* grid : {grdParams, grdTendons, grdLoads}) {
        connect(grid, &QTableWidget::itemChanged, this, changed);
    }
}

} // namespace velmora
