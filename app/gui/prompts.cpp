// The Qt dialogs and message boxes of the window, and the default extension of a chosen name.
//
// The file dialogs are Qt's own (not the desktop's), so that they speak Croatian through Qt's
// translation whatever the desktop's language; the save dialogs add the extension themselves and
// ask before an existing file is replaced.
#include "uMain.h"
#include "uProject.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QUrl>
#include <array>
#include <span>

namespace velmora {

namespace {

QString ToQ(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "Ulazni podaci (*.vlm)|*.vlm" -> "Ulazni podaci (*.vlm)": Qt reads the patterns from the
// parentheses of the description.
QString QtFilter(std::string_view filter) {
    const std::size_t bar = filter.find('|');
    const std::string_view description = filter.substr(0, bar);
    const std::string_view patterns =
        bar == std::string_view::npos ? std::string_view() : filter.substr(bar + 1);
    QString text = ToQ(description);
    if (!patterns.empty() && !text.endsWith(QLatin1Char(')'))) {
        text += QStringLiteral(" (") + ToQ(patterns) + QLatin1Char(')');
    }
    return text;
}

std::filesystem::path ToPath(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

QString PathText(const std::filesystem::path& file) {
    return QFile::decodeName(file.c_str());
}

// The file list of the dialog with sizes and dates in Croatian: the file system model writes them
// in the system's locale, which is English under LANG=C.
class TCroatianFileList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role == Qt::DisplayRole && files != nullptr && index.isValid()) {
            const QModelIndex source = mapToSource(index);
            const QLocale croatian(QLocale::Croatian, QLocale::Croatia);
            if (index.column() == SizeColumn && !files->isDir(source)) {
                return croatian.formattedDataSize(files->size(source));
            }
            if (index.column() == DateColumn) {
                return croatian.toString(files->lastModified(source), QLocale::ShortFormat);
            }
        }
        return QIdentityProxyModel::data(index, role);
    }

    // Columns of QFileSystemModel.
    static constexpr int SizeColumn = 1;
    static constexpr int DateColumn = 3;
};

struct TDialogKind {
    std::string_view Title;
    std::span<const TFileType> Types;
    bool Save = false;
};

constexpr std::array<TFileType, 1> ProjectFileTypes = {{{ProjectDialogFilter, ProjectExtension}}};

TDialogKind KindOf(TFileAsk ask) {
    switch (ask) {
    case TFileAsk::OpenProject:
        return {"Otvori projekt", ProjectFileTypes, false};
    case TFileAsk::SaveProject:
        return {"Spremi projekt", ProjectFileTypes, true};
    case TFileAsk::SaveReport:
        break;
    }
    return {"Spremi izvještaj", ReportFileTypes, true};
}

void SetOkText(QMessageBox& box) {
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
        ok->setText(ToQ("U redu"));
    }
}

class TQtPrompts : public TPrompts {
public:
    std::optional<std::filesystem::path>
    AskFileName(QWidget* parent, TFileAsk ask, const std::filesystem::path& suggested) override {
        const TDialogKind kind = KindOf(ask);
        QFileDialog dialog(parent, ToQ(kind.Title));
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setProxyModel(new TCroatianFileList(&dialog));
        QStringList filters;
        for (const TFileType& type : kind.Types) {
            filters << QtFilter(type.Filter);
        }
        dialog.setNameFilters(filters);
        if (!kind.Save) {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            dialog.setDefaultSuffix(ToQ(kind.Types.front().Extension));
            // A bare name takes the extension of the kind of file chosen.
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                             [&dialog, filters, types = kind.Types](const QString& filter) {
                                 const auto at = filters.indexOf(filter);
                                 if (at >= 0 && at < static_cast<qsizetype>(types.size())) {
                                     dialog.setDefaultSuffix(
                                         ToQ(types[static_cast<std::size_t>(at)].Extension));
                                 }
                             });
        }
        if (!suggested.empty()) {
            if (suggested.has_parent_path()) {
                dialog.setDirectory(PathText(suggested.parent_path()));
            }
            dialog.selectFile(PathText(suggested.filename()));
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        return ToPath(dialog.selectedFiles().front());
    }

    TSaveAnswer AskSaveChanges(QWidget* parent, const std::string& project) override {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Velmora"),
                        ToQ("Spremiti promjene u projekt " + project + "?"),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
        // With their keys underlined: Alt+S, Alt+O, Alt+D (and Esc for Odustani).
        box.button(QMessageBox::Save)->setText(ToQ("&Spremi"));
        box.button(QMessageBox::Discard)->setText(ToQ("&Odbaci"));
        box.button(QMessageBox::Cancel)->setText(ToQ("O&dustani"));
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Save:
            return TSaveAnswer::Save;
        case QMessageBox::Discard:
            return TSaveAnswer::Discard;
        default:
            return TSaveAnswer::Cancel;
        }
    }

    void ShowError(QWidget* parent, const std::string& text) override {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Velmora"), ToQ(text),
                        QMessageBox::Ok, parent);
        SetOkText(box);
        box.exec();
    }

    void ShowWarning(QWidget* parent, const std::string& text) override {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Velmora"), ToQ(text), QMessageBox::Ok,
                        parent);
        SetOkText(box);
        box.exec();
    }

    bool OpenDocument(const std::filesystem::path& file) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(PathText(file)));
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
