#include "platform/windows/file_dialog.h"

#include "platform/runtime/application.h"
#include "platform/runtime/pending_paints.h"
#include "platform/runtime/qt_text.h"
#include "platform/runtime/settings.h"
#include "platform/windows/file_dialog_hook.h"
#include "platform/windows/form.h"
#include "platform/windows/form_window.h"
#include "platform/windows/message.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

std::function<std::optional<std::string>(const FileDialogAsked&)>& dialogHook()
{
    static std::function<std::optional<std::string>(const FileDialogAsked&)> hook;
    return hook;
}

// The setting that keeps the folder of the file last chosen.
constexpr std::string_view folderKey = "soubory/slozka";

// The folder the next dialog starts in: the one last chosen while it is still a folder, else
// the documents folder, else home. Never a folder that is missing: the dialog would start in
// the working folder with the missing one's name typed in as a file name.
QString startFolder()
{
    if (const std::optional<std::string> kept = TSettings().Text(folderKey)) {
        const QFileInfo folder(toQString(*kept));
        if (folder.isAbsolute() && folder.isDir())
            return folder.absoluteFilePath();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void rememberFolderOf(const std::string& path)
{
    TSettings().SetText(folderKey, QFileInfo(toQString(path)).absolutePath().toStdString());
}

// The toolkit's dialog writes its own record (its history, the last folder, the widths of its
// columns) into a settings file shared by every program built on the toolkit whenever a
// dialog object ends, whatever its options. The program keeps its last folder itself: while
// a dialog ends, the toolkit's settings lie in a folder thrown away right after, so nothing
// of the dialog is left on the disk. (Windows keeps them in the registry, which cannot be
// moved.)
void endDialog(std::unique_ptr<QFileDialog> dialog)
{
#ifndef Q_OS_WIN
    const QString marker = QStringLiteral("trasimo-marker");
    // The folder the toolkit's settings lie in now: a settings file's name within it.
    const QString kept =
        QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope, marker).fileName())
            .absolutePath();
    const QTemporaryDir aside;
    if (aside.isValid())
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, aside.path());
    dialog.reset();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, kept);
#else
    dialog.reset();
#endif
}

QString filterText(const std::vector<FileFilter>& filters)
{
    QStringList texts;
    for (const FileFilter& filter : filters)
        texts << toQString(filter.name + " (" + filter.patterns + ")");
    return texts.join(QStringLiteral(";;"));
}

QWidget* parentWindow()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    if (Application && Application->MainForm())
        return &Application->MainForm()->window();
    return nullptr;
}

// Runs the dialog and gives the file chosen, or an empty text when it was cancelled.
QString runDialog(std::unique_ptr<QFileDialog> dialog)
{
    RequestPendingPaints(); // the dialog's own loop paints the windows as they stand now
    QString path;
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        path = dialog->selectedFiles().constFirst();
    endDialog(std::move(dialog));
    return path;
}

std::optional<std::string> chosen(std::optional<std::string> path)
{
    if (path && !path->empty())
        rememberFolderOf(*path);
    else
        path.reset();
    return path;
}

} // namespace

void SetFileDialogHook(std::function<std::optional<std::string>(const FileDialogAsked&)> hook)
{
    dialogHook() = std::move(hook);
}

std::optional<std::string> ChooseFileToOpen(std::string_view title,
                                            const std::vector<FileFilter>& filters)
{
    const QString folder = startFolder();
    if (dialogHook())
        return chosen(dialogHook()({false, {}, folder.toStdString()}));
    auto dialog = std::make_unique<QFileDialog>(parentWindow(), toQString(title), folder,
                                                filterText(filters));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    const QString path = runDialog(std::move(dialog));
    if (path.isEmpty())
        return std::nullopt;
    return chosen(path.toStdString());
}

std::optional<std::string> ChooseFileToSave(std::string_view title, std::string_view proposedName,
                                            std::string_view suffix,
                                            const std::vector<FileFilter>& filters)
{
    const QString folder = startFolder();
    if (dialogHook()) {
        const std::optional<std::string> answer =
            dialogHook()({true, std::string(proposedName), folder.toStdString()});
        if (!answer)
            return std::nullopt;
        return chosen(WithSuffix(*answer, suffix));
    }
    auto dialog = std::make_unique<QFileDialog>(parentWindow(), toQString(title), folder,
                                                filterText(filters));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->selectFile(toQString(proposedName));
    const QString path = runDialog(std::move(dialog));
    if (path.isEmpty())
        return std::nullopt;
    const std::string named = WithSuffix(path.toStdString(), suffix);
    // The dialog asked before replacing the name typed, not the one with the suffix added.
    if (named != path.toStdString() && QFileInfo::exists(toQString(named)) &&
        AskQuestion("Soubor „" + QFileInfo(toQString(named)).fileName().toStdString() +
                        "“ už existuje. Chcete ho nahradit?",
                    {"Nahradit", "Zrušit"}, 1) != 0)
        return std::nullopt;
    return chosen(named);
}

std::string WithSuffix(std::string_view path, std::string_view suffix)
{
    std::string named(path);
    std::string ending(1, '.');
    ending.append(suffix);
    const bool has =
        named.size() > ending.size() &&
        std::equal(ending.begin(), ending.end(), named.end() - ending.size(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) ==
                   std::tolower(static_cast<unsigned char>(b));
        });
    if (!has)
        named += ending;
    return named;
}
