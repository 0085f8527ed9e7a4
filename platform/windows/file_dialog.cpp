#include "platform/windows/file_dialog.h"

#include "platform/runtime/application.h"
#include "platform/runtime/pending_paints.h"
#include "platform/runtime/qt_text.h"
#include "platform/windows/file_dialog_hook.h"
#include "platform/windows/form.h"
#include "platform/windows/form_window.h"
#include "platform/windows/message.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cctype>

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
    if (dialogHook()) {
        const std::optional<std::string> answer = dialogHook()({true, std::string(proposedName)});
        if (!answer)
            return std::nullopt;
        return WithSuffix(*answer, suffix);
    }
    RequestPendingPaints();
    const QString proposed = lastFolder() + QLatin1Char('/') + toQString(proposedName);
    const QString path = QFileDialog::getSaveFileName(parentWindow(), toQString(title), proposed,
                                                      filterText(filters));
    if (path.isEmpty())
        return std::nullopt;
    const std::string named = WithSuffix(path.toStdString(), suffix);
    // The dialog asked before replacing the name typed, not the one with the suffix added.
    if (named != path.toStdString() && QFileInfo::exists(toQString(named)) &&
        AskQuestion("Soubor „" + QFileInfo(toQString(named)).fileName().toStdString() +
                        "“ už existuje. Chcete ho nahradit?",
                    {"Nahradit", "Zrušit"}, 1) != 0)
        return std::nullopt;
    return chosen(toQString(named));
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
