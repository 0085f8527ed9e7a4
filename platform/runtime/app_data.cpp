/*
 * Looks up the program's data folder anew on each call, a folder set through the hook taking
 * precedence.
 */
#include "platform/runtime/app_data.h"

#include "platform/runtime/app_data_hook.h"
#include "platform/runtime/qt_text.h"

#include <QDir>
#include <QStandardPaths>

#include <utility>

namespace {

std::string& folderHook()
{
    static std::string folder;
    return folder;
}

} // namespace

void SetAppDataFolderHook(std::string folder)
{
    folderHook() = std::move(folder);
}

std::string AppDataFolder()
{
    if (!folderHook().empty())
        return folderHook();
    // The toolkit builds this path from the organisation and application names, which
    // TApplication's constructor sets first.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

std::string MakeAppDataFolder()
{
    const std::string folder = AppDataFolder();
    if (folder.empty())
        return "systém pro data programů nemá žádnou složku.";
    // An existing folder counts as success, so repeated calls also return an empty text.
    if (!QDir().mkpath(toQString(folder)))
        return "složku " + folder + " nelze vytvořit.";
    return {};
}
