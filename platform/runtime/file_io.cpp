#include "platform/runtime/file_io.h"

#include "platform/runtime/qt_text.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Why a file in that folder cannot be written, as far as the folder itself says.
std::string folderFault(const QFileInfo& file)
{
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return "složka " + file.absolutePath().toStdString() + " neexistuje.";
    if (!folder.isWritable())
        return "do složky " + file.absolutePath().toStdString() + " nemáte právo zapisovat.";
    if (file.exists() && !file.isWritable())
        return "soubor je jen pro čtení.";
    return {};
}

std::string saveFault(const QSaveFile& saved, const QFileInfo& file)
{
    if (saved.error() == QFileDevice::ResourceError)
        return "na disku není dost místa.";
    std::string fault = folderFault(file);
    if (fault.empty())
        fault = "zápis se nezdařil (" + saved.errorString().toStdString() + ").";
    return fault;
}

} // namespace

FileBytes ReadFileStart(std::string_view path, std::size_t limit)
{
    QFile file(toQString(path));
    const QFileInfo info(file);
    if (!info.exists())
        return {{}, "soubor neexistuje."};
    if (info.isDir())
        return {{}, "je to složka, ne soubor."};
    // A pipe or a device may never end, or wait for a writer before it opens.
    if (!info.isFile())
        return {{}, "není to obyčejný soubor."};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, "soubor nelze číst (" + file.errorString().toStdString() + ")."};
    const QByteArray bytes = file.read(static_cast<qint64>(limit));
    if (file.error() != QFileDevice::NoError)
        return {{}, "čtení se nezdařilo (" + file.errorString().toStdString() + ")."};
    return {bytes.toStdString(), {}};
}

std::string SaveFileWhole(std::string_view path, std::string_view bytes)
{
    const QFileInfo info(toQString(path));
    if (info.isDir())
        return "je to složka, ne soubor.";
    QSaveFile saved(toQString(path));
    if (!saved.open(QIODevice::WriteOnly))
        return saveFault(saved, info);
    if (saved.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !saved.commit())
        return saveFault(saved, info);
    return {};
}

std::string FileName(std::string_view path)
{
    return QFileInfo(toQString(path)).fileName().toStdString();
}

std::string FileStem(std::string_view path)
{
    return QFileInfo(toQString(path)).completeBaseName().toStdString();
}

std::string FileSuffix(std::string_view path)
{
    return QFileInfo(toQString(path)).suffix().toLower().toStdString();
}
