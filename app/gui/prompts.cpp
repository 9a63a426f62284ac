// The Qt dialogs and message boxes of the window, and the default extension of a chosen name.
#include "uMain.h"
#include "uProject.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace velmora {

namespace {

// "Ulazni podaci (*.vlm)|*.vlm" -> "Ulazni podaci (*.vlm)": Qt reads the patterns from the
// parentheses of the description.
QString QtFilter(std::string_view filter) {
    const std::size_t bar = filter.find('|');
    const std::string_view description = filter.substr(0, bar);
    const std::string_view patterns =
        bar == std::string_view::npos ? std::string_view() : filter.substr(bar + 1);
    QString text =
        QString::fromUtf8(description.data(), static_cast<qsizetype>(description.size()));
    if (!patterns.empty() && !text.endsWith(QLatin1Char(')'))) {
        text += QStringLiteral(" (") +
                QString::fromUtf8(patterns.data(), static_cast<qsizetype>(patterns.size())) +
                QLatin1Char(')');
    }
    return text;
}

std::filesystem::path ToPath(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

class TQtPrompts : public TPrompts {
public:
    std::optional<std::filesystem::path> AskFileName(QWidget* parent, TFileAsk ask) override {
        QString name;
        switch (ask) {
        case TFileAsk::OpenProject:
            name = QFileDialog::getOpenFileName(parent, QString(), QString(),
                                                QtFilter(ProjectDialogFilter));
            break;
        case TFileAsk::SaveProject:
            name = QFileDialog::getSaveFileName(parent, QString(), QString(),
                                                QtFilter(ProjectDialogFilter), nullptr,
                                                QFileDialog::DontConfirmOverwrite);
            break;
        case TFileAsk::SaveReport:
            name = QFileDialog::getSaveFileName(parent, QString(), QString(),
                                                QtFilter(ReportDialogFilter), nullptr,
                                                QFileDialog::DontConfirmOverwrite);
            break;
        }
        if (name.isEmpty()) {
            return std::nullopt;
        }
        return ToPath(name);
    }

    void ShowError(QWidget* parent, const std::string& text) override {
        QMessageBox::critical(parent, QStringLiteral("Velmora"), QString::fromStdString(text),
                              QMessageBox::Ok);
    }

    void ShowWarning(QWidget* parent, const std::string& text) override {
        QMessageBox::warning(parent, QStringLiteral("Velmora"), QString::fromStdString(text),
                             QMessageBox::Ok);
    }

    void OpenDocument(const std::filesystem::path& file) override {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(file.c_str())));
    }
};

} // namespace

std::unique_ptr<TPrompts> MakeQtPrompts() {
    return std::make_unique<TQtPrompts>();
}

std::filesystem::path WithDefaultExtension(std::filesystem::path file, std::string_view ext) {
    if (!file.has_extension()) {
        file += ".";
        file += ext;
    }
    return file;
}

} // namespace velmora
