#include "platform/windows/file_dialog.h"

#include "platform/runtime/application.h"
#include "platform/runtime/pending_paints.h"
#include "platform/runtime/qt_text.h"
#include "platform/windows/file_dialog_hook.h"
#include "platform/windows/form.h"
#include "platform/windows/form_window.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

std::function<std::optional<std::string>(const FileDialogAsked&)>& dialogHook()
{
    static std::function<std::optional<std::string>(const FileDialogAsked&)> hook;
    return hook;
}

// The folder the next dialog starts in.
QString& lastFolder()
{
    static QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder;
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

std::optional<std::string> chosen(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    lastFolder() = QFileInfo(path).absolutePath();
    return path.toStdString();
}

} // namespace

void SetFileDialogHook(std::function<std::optional<std::string>(const FileDialogAsked&)> hook)
{
    dialogHook() = std::move(hook);
}

std::optional<std::string> ChooseFileToOpen(std::string_view title,
                                            const std::vector<FileFilter>& filters)
{
    if (dialogHook())
        return dialogHook()({false, {}});
    RequestPendingPaints(); // the dialog's own loop paints the windows as they stand now
    return chosen(QFileDialog::getOpenFileName(parentWindow(), toQString(title), lastFolder(),
                                               filterText(filters)));
}

std::optional<std::string> ChooseFileToSave(std::string_view title, std::string_view proposedName,
                                            std::string_view suffix,
                                            const std::vector<FileFilter>& filters)
{
    if (dialogHook())
        return dialogHook()({true, std::string(proposedName)});
    RequestPendingPaints();
    const QString proposed = lastFolder() + QLatin1Char('/') + toQString(proposedName);
    QString path = QFileDialog::getSaveFileName(parentWindow(), toQString(title), proposed,
                                                filterText(filters));
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + toQString(suffix);
    return chosen(path);
}
