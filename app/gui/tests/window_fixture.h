// What the window's tests share: a TPrompts that answers from a script and records what the
// window asked and showed, a window owning one, and helpers that drive the real widgets with
// mouse and key events.
#pragma once

#include "grids.h"
#include "uForm.h"
#include "uMain.h"

#include <QApplication>
#include <QGuiApplication>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace velmora::test {

namespace fs = std::filesystem;

// Where the keyboard focus and the current cells were when a message was shown.
struct TShownMessage {
    std::string Text;
    QWidget* Focus = nullptr;
};

// What the window asked and showed, and what the "user" answers, in order.
struct TScript {
    std::deque<std::optional<fs::path>> Answers;
    std::vector<TFileAsk> Asked;
    std::vector<fs::path> Suggested;
    std::deque<TSaveAnswer> SaveAnswers;
    std::vector<std::string> SaveQuestions;
    std::vector<std::string> Errors;
    std::vector<TShownMessage> ErrorsShown;
    std::vector<std::string> Warnings;
    std::vector<fs::path> Opened;
    bool BusyCursorWhileAsking = false;
};

class TScriptedPrompts : public TPrompts {
public:
    explicit TScriptedPrompts(std::shared_ptr<TScript> script) : Script(std::move(script)) {}

    std::optional<fs::path> AskFileName(QWidget*, TFileAsk ask,
                                        const fs::path& suggested) override {
        Script->Asked.push_back(ask);
        Script->Suggested.push_back(suggested);
        Script->BusyCursorWhileAsking |= QGuiApplication::overrideCursor() != nullptr;
        if (Script->Answers.empty()) {
            return std::nullopt;
        }
        auto answer = Script->Answers.front();
        Script->Answers.pop_front();
        return answer;
    }
    TSaveAnswer AskSaveChanges(QWidget*, const std::string& project) override {
        Script->SaveQuestions.push_back(project);
        if (Script->SaveAnswers.empty()) {
            return TSaveAnswer::Cancel;
        }
        const TSaveAnswer answer = Script->SaveAnswers.front();
        Script->SaveAnswers.pop_front();
        return answer;
    }
    void ShowError(QWidget*, const std::string& text) override {
        Script->Errors.push_back(text);
        Script->ErrorsShown.push_back({text, QApplication::focusWidget()});
    }
    void ShowWarning(QWidget*, const std::string& text) override {
        Script->Warnings.push_back(text);
    }
    bool OpenDocument(const fs::path& file) override {
        Script->Opened.push_back(file);
        return true;
    }

private:
    std::shared_ptr<TScript> Script;
};

// A program name where no LibreOffice is: the window's tests write reports without its layout
// pass (seconds each); the command line's tests run the real one.
inline constexpr const char* NoOffice = "/nonexistent-velmora/soffice";

struct TWindow {
    std::shared_ptr<TScript> Script = std::make_shared<TScript>();
    std::unique_ptr<TfrmMain> Form =
        std::make_unique<TfrmMain>(std::make_unique<TScriptedPrompts>(Script));
    TWindow() { Form->ReportOptions.Soffice = NoOffice; }
    TfrmMain* operator->() const { return Form.get(); }
};

inline QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Grid row of a parameter key.
inline int RowOf(std::string_view key) {
    return TFormState().FindKey(key);
}

inline QString ParamCell(const TfrmMain& w, std::string_view key) {
    return w.grdParams->item(RowOf(key), 1)->text();
}

inline void SetParamCell(const TfrmMain& w, std::string_view key, std::string_view text) {
    w.grdParams->item(RowOf(key), 1)->setText(Q(text));
}

inline void ClickCell(QTableWidget& grid, int row, int column) {
    grid.scrollToItem(grid.item(row, column));
    const QRect cell = grid.visualRect(grid.model()->index(row, column));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
}

// Keys go where a real keyboard sends them: to the widget with the focus.
inline void Type(const QString& text) {
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target != nullptr);
        QTest::keyClick(target, c.toLatin1());
    }
}

inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target != nullptr);
    QTest::keyClick(target, key, modifiers);
}

// Shows the window and waits until it has the keyboard.
inline bool ShowAndActivate(TfrmMain& w) {
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowExposed(&w) && QTest::qWaitForWindowActive(&w);
}

// The title as the desktop shows it: the modified mark in place of "[*]".
inline QString ShownTitle(TfrmMain& w) {
    w.winId();
    return w.windowHandle()->title();
}

inline std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Settings of the window (recent projects, automatic recalculation) kept in a folder of the
// test's own, and cleared before each test.
inline void UsePrivateSettings(const QTemporaryDir& folder) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
}

inline void ClearSettings() {
    QSettings(QStringLiteral("Velmora"), QStringLiteral("velmora")).clear();
}

// What a window test program keeps to itself: the report's private temporary folder (under
// XDG_RUNTIME_DIR) and the window's settings, each in a temporary folder of its own.
class TPrivateSession {
public:
    // Puts both folders in use (in initTestCase); false when one could not be made.
    bool Start() {
        if (!Runtime.isValid() || !Settings.isValid()) {
            return false;
        }
        qputenv("XDG_RUNTIME_DIR", Runtime.path().toLocal8Bit());
        UsePrivateSettings(Settings);
        return true;
    }

    fs::path RuntimeFolder() const { return fs::path(Runtime.path().toStdString()); }

private:
    QTemporaryDir Runtime;
    QTemporaryDir Settings;
};

} // namespace velmora::test
