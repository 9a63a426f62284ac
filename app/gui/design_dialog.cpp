// The design dialog. The search runs in a thread of its own, so the window keeps painting and
// the stop button keeps working; the thread reports to the dialog only through queued calls, and
// the dialog never goes away before its thread has ended.
#include "design_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <exception>
#include <string>
#include <vector>

namespace velmora {

namespace {

// The bar has a fixed scale, whatever the number of candidates: a share of 0.25 stands at 250.
constexpr int ProgressSteps = 1000;
// Progress reaches the window at most this often.
constexpr std::chrono::milliseconds ProgressInterval(50);

// A string_view need not end in a zero byte, so its length is passed along.
QString ToQ(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Lines(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines) {
        text << QString::fromStdString(line);
    }
    return text.join(QLatin1Char('\n'));
}

} // namespace

// The dialog keeps its own copy of the input. The search, the proposal text and the final
// hand-over all refer to that copy, so they agree with each other.
TDesignDialog::TDesignDialog(QWidget* parent, const TInput& input, TApply apply)
    : QDialog(parent), FInput(input), FApply(std::move(apply)) {
    setWindowTitle(ToQ("Automatsko dimenzioniranje"));
    auto* root = new QVBoxLayout(this);

    auto* form = new QFormLayout;
    cbMode = new QComboBox(this);
    cbMode->addItem(ToQ("Isti broj užadi u svim nategama"));
    cbMode->addItem(ToQ("Svaka natega svoj broj"));
    form->addRow(ToQ("Način:"), cbMode);
    spMaxStrands = new QSpinBox(this);
    spMaxStrands->setRange(1, 1000);
    spMaxStrands->setValue(TDesignOptions{}.MaxStrands);
    form->addRow(ToQ("Najviše užadi u jednoj nategi:"), spMaxStrands);
    root->addLayout(form);

    auto* run = new QHBoxLayout;
    btnStart = new QPushButton(ToQ("Pokreni"), this);
    btnStop = new QPushButton(ToQ("Prekini"), this);
    btnStop->setEnabled(false);
    pbProgress = new QProgressBar(this);
    pbProgress->setRange(0, ProgressSteps);
    pbProgress->setValue(0);
    pbProgress->setFormat(QStringLiteral("%p %"));
    run->addWidget(btnStart);
    run->addWidget(btnStop);
    run->addWidget(pbProgress, 1);
    root->addLayout(run);

    memProposal = new QPlainTextEdit(this);
    memProposal->setReadOnly(true);
    memProposal->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixed(QStringLiteral("Courier New"), 9);
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    memProposal->setFont(fixed);
    memProposal->setMinimumSize(560, 260);
    memProposal->setPlaceholderText(
        ToQ("Traži se najmanji broj užadi u nategama koje imaju užad, uz koji prolaze sve "
            "provjere. Ostali podaci ostaju kakvi jesu."));
    root->addWidget(memProposal, 1);

    auto* bottom = new QHBoxLayout;
    btnApply = new QPushButton(ToQ("Primijeni"), this);
    btnApply->setEnabled(false);
    btnApply->setToolTip(ToQ("Upisuje predloženi broj užadi u tablicu natega. Projekt se mijenja "
                             "tek kad ga spremite."));
    btnClose = new QPushButton(ToQ("Zatvori"), this);
    bottom->addStretch(1);
    bottom->addWidget(btnApply);
    bottom->addWidget(btnClose);
    root->addLayout(bottom);

    connect(btnStart, &QPushButton::clicked, this, [this] { Start(); });
    connect(btnStop, &QPushButton::clicked, this, [this] { Stop(); });
    connect(btnApply, &QPushButton::clicked, this, [this] {
        // FApply gets the starting input along with the design, so the receiver knows which rows
        // took part in the search. It is called before accept closes the dialog.
        if (FResult && FResult->Found && !IsRunning()) {
            FApply(FInput, FResult->Design);
            accept();
        }
    });
    connect(btnClose, &QPushButton::clicked, this, [this] { reject(); });
}

TDesignDialog::~TDesignDialog() {
    // The stop is requested first, or Join would wait for the whole search. Join itself is needed
    // because destroying a std::thread that is still joinable ends the program.
    FStopRequested.store(true);
    Join();
}

void TDesignDialog::Join() {
    // A thread never started or already joined is not joinable, so this may be called repeatedly.
    if (FWorker.joinable()) {
        FWorker.join();
    }
}

void TDesignDialog::Start() {
    if (IsRunning()) {
        return;
    }
    // Assigning a new thread to one still joinable would end the program, so an old one is
    // collected first.
    Join();
    FResult.reset();
    // Left set from an earlier stop, the flag would tell the new search to end too. It has to be
    // cleared before the thread starts.
    FStopRequested.store(false);
    FFinished = false;
    btnStart->setEnabled(false);
    btnStop->setEnabled(true);
    btnApply->setEnabled(false);
    cbMode->setEnabled(false);
    spMaxStrands->setEnabled(false);
    pbProgress->setValue(0);
    pbProgress->setFormat(QStringLiteral("%p %"));
    memProposal->setPlainText(ToQ("Traženje…"));

    TDesignOptions options;
    options.Mode = cbMode->currentIndex() == 0 ? TDesignMode::Same : TDesignMode::Each;
    options.MaxStrands = spMaxStrands->value();
    options.Threads = 0; // every core; this thread only waits for them
    // The search reads this member through a pointer, so the dialog must outlive the thread.
    options.Stop = &FStopRequested;
    // The closure keeps the time of the last report it let through. With calls at 0, 20 and 60 ms,
    // the first and the third are shown; the second comes too soon and is dropped.
    options.Progress = [this, last = std::chrono::steady_clock::time_point{}](
                           const TDesignProgress& progress) mutable {
        const auto now = std::chrono::steady_clock::now();
        if (now - last < ProgressInterval) {
            return;
        }
        last = now;
        // Widgets may be touched only in the window's thread, so the call is queued there with its
        // own copy of the numbers.
        QMetaObject::invokeMethod(
            this, [this, progress] { ShowProgress(progress); }, Qt::QueuedConnection);
    };
    // The input and the options are copied into the thread, so it does not read FInput while the
    // window uses it.
    FWorker = std::thread([this, input = FInput, options] {
        const auto start = std::chrono::steady_clock::now();
        TDesignResult result;
        try {
            // An exception that left the thread function would end the program, so it is turned
            // into a result with a message and reported in the usual way.
            result = DesignStrands(input, options);
        } catch (const std::exception& e) {
            // Only faulty options throw; the dialog's cannot, but a failure must not vanish.
            result = TDesignResult{};
            result.Message = std::string("Dimenzioniranje nije uspjelo: ") + e.what();
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        QMetaObject::invokeMethod(
            this, [this, result, seconds] { Finished(result, seconds); }, Qt::QueuedConnection);
    });
}

void TDesignDialog::Stop() {
    if (IsRunning()) {
        // This is only a request: the thread goes on until the search notices the flag. The start
        // button stays disabled until Finished arrives.
        FStopRequested.store(true);
        btnStop->setEnabled(false);
        memProposal->setPlainText(ToQ("Zaustavljanje…"));
    }
}

// Escape and the window's close button lead here too, not only btnClose. The window waits in Join
// until the search has noticed the flag.
void TDesignDialog::reject() {
    FStopRequested.store(true);
    Join();
    QDialog::reject();
}

void TDesignDialog::ShowProgress(const TDesignProgress& progress) {
    // A plan of zero would mean a division by zero below.
    if (FFinished || progress.Planned <= 0) {
        return;
    }
    const double share =
        static_cast<double>(progress.Evaluated) / static_cast<double>(progress.Planned);
    // With 30 of 120 evaluated the bar stands at 250. The cap holds it at 1000 should the count
    // exceed the plan.
    pbProgress->setValue(static_cast<int>(std::min(share, 1.0) * ProgressSteps));
    pbProgress->setFormat(QStringLiteral("%1 / %2").arg(progress.Evaluated).arg(progress.Planned));
}

void TDesignDialog::Finished(TDesignResult result, double seconds) {
    // The thread queues this call as its last act, so the wait is short.
    Join();
    FFinished = true;
    pbProgress->setValue(ProgressSteps);
    pbProgress->setFormat(QStringLiteral("%p %"));
    // The text is made while result is still whole; it is moved into FResult at the end.
    memProposal->setPlainText(Lines(DesignLines(FInput, result, seconds)));
    btnStart->setEnabled(true);
    btnStop->setEnabled(false);
    cbMode->setEnabled(true);
    spMaxStrands->setEnabled(true);
    btnApply->setEnabled(result.Found);
    FResult = std::move(result);
}

} // namespace velmora
