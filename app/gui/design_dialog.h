// "Automatsko dimenzioniranje…": the search of velmora-cli design in a worker thread, with a
// progress bar and a button that stops it; the proposal (strands per row before → after, the
// governing checks, whether the optimum is proved) and "Primijeni", which hands the counts to
// the window's tendon grid.
#pragma once

#include "uCalc.h"
#include "uDesign.h"

#include <QDialog>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace velmora {

class TDesignDialog : public QDialog {
public:
    // Called by "Primijeni" with the input the search started from and the proposal.
    using TApply = std::function<void(const TInput& before, const TInput& design)>;

    TDesignDialog(QWidget* parent, const TInput& input, TApply apply);
    // Stops a running search and waits for its thread.
    ~TDesignDialog() override;

    QComboBox* cbMode = nullptr; // "Isti broj užadi u svim nategama", "Svaka natega svoj broj"
    QSpinBox* spMaxStrands = nullptr; // the largest count of one row
    QPushButton* btnStart = nullptr;  // "Pokreni"
    QPushButton* btnStop = nullptr;   // "Prekini": stops the search, keeps the best so far
    QProgressBar* pbProgress = nullptr;
    QPlainTextEdit* memProposal = nullptr;
    QPushButton* btnApply = nullptr; // "Primijeni"
    QPushButton* btnClose = nullptr; // "Zatvori"

    void Start();
    void Stop();
    bool IsRunning() const { return FWorker.joinable() && !FFinished; }
    // The search's outcome once it has ended.
    const std::optional<TDesignResult>& Result() const { return FResult; }

protected:
    void reject() override;

private:
    void ShowProgress(const TDesignProgress& progress);
    void Finished(TDesignResult result, double seconds);
    void Join();

    TInput FInput;
    TApply FApply;
    std::thread FWorker;
    std::atomic<bool> FStopRequested{false};
    bool FFinished = true;
    std::optional<TDesignResult> FResult;
};

} // namespace velmora
