/*
 * Reads, saves, removes and names files through Qt, with each failure returned as a Czech reason
 * and an empty reason meaning success. Reading and saving look at the path with QFileInfo first,
 * because that gives a more exact reason than a failed open would. A failed save goes through
 * saveFault, which settles on one reason. No state is kept between calls, so the disk may change
 * between a check and the step after it.
 */
#include "platform/runtime/file_io.h"

#include "platform/runtime/qt_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

namespace {

// The system's reason for a failure in Czech where it is a common one; any other as the system
// words it (in the system's language, which on a Czech system is Czech already).
std::string systemReason(const QFileDevice& file)
{
    // Compared whole with errorString(), so an entry matches only this exact English wording; on a
    // system that words its errors otherwise, the fallback below answers.
    static const std::pair<const char*, const char*> czech[] = {
        {"Permission denied", "přístup odepřen"},
        {"Operation not permitted", "operace není dovolena"},
        {"No such file or directory", "soubor nebo složka neexistuje"},
        {"Not a directory", "část cesty není složka"},
        {"Is a directory", "je to složka"},
        {"No space left on device", "na disku není místo"},
        {"Disk quota exceeded", "překročena disková kvóta"},
        {"Read-only file system", "systém souborů je jen pro čtení"},
        {"Too many open files", "příliš mnoho otevřených souborů"},
        {"File name too long", "název souboru je příliš dlouhý"},
        {"Input/output error", "chyba vstupu nebo výstupu"},
        {"Device or resource busy", "zařízení je zaneprázdněno"},
        {"Text file busy", "soubor je používán"},
        {"Stale file handle", "soubor na síťovém disku už není dostupný"},
        {"Too many levels of symbolic links", "příliš mnoho symbolických odkazů"},
    };
    const QString reason = file.errorString();
    for (const auto& [english, inCzech] : czech)
        if (reason == QLatin1String(english))
            return inCzech;
    return reason.toStdString();
}

// Why a file in that folder cannot be written, as far as the folder itself says.
std::string folderFault(const QFileInfo& file)
{
    // Existence is asked before writability, since a missing folder is not writable either and
    // would be given the wrong reason.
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
    // Empty when folder and file both look writable; only then are the system's own words needed.
    std::string fault = folderFault(file);
    if (fault.empty())
        fault = "zápis se nezdařil (" + systemReason(saved) + ").";
    return fault;
}

} // namespace

FileBytes ReadFileStart(std::string_view path, std::size_t limit)
{
    QFile file(toQString(path));
    const QFileInfo info(file);
    // exists() follows links, so a link whose target is gone is reported as missing.
    if (!info.exists())
        return {{}, "soubor neexistuje."};
    if (info.isDir())
        return {{}, "je to složka, ne soubor."};
    // A pipe or a device may never end, or wait for a writer before it opens.
    if (!info.isFile())
        return {{}, "není to obyčejný soubor."};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, "soubor nelze číst (" + systemReason(file) + ")."};
    // An empty result can mean an empty file or a failed read; the error state below tells them
    // apart. With a limit of 4, a file holding "abcdef" gives "abcd" and no error.
    const QByteArray bytes = file.read(static_cast<qint64>(limit));
    if (file.error() != QFileDevice::NoError)
        return {{}, "čtení se nezdařilo (" + systemReason(file) + ")."};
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
    // A short write skips commit(), and the destructor then discards the temporary file; the old
    // contents are replaced only by a successful commit().
    if (saved.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !saved.commit())
        return saveFault(saved, info);
    return {};
}

std::string RemoveFile(std::string_view path)
{
    QFile file(toQString(path));
    // A link whose target is gone does not "exist", yet it still stands in the folder and has to
    // be removed.
    if (!QFileInfo::exists(file.fileName()) && !QFileInfo(file.fileName()).isSymLink())
        return {};
    if (!file.remove())
        return systemReason(file) + ".";
    return {};
}

bool PathExists(std::string_view path)
{
    const QFileInfo info(toQString(path));
    return info.exists() || info.isSymLink();
}

std::string FileName(std::string_view path)
{
    return QFileInfo(toQString(path)).fileName().toStdString();
}

std::string FileStem(std::string_view path)
{
    // Only the last suffix goes: "a.tar.gz" gives "a.tar" here and "gz" in FileSuffix.
    return QFileInfo(toQString(path)).completeBaseName().toStdString();
}

std::string FileSuffix(std::string_view path)
{
    return QFileInfo(toQString(path)).suffix().toLower().toStdString();
}

std::string AbsolutePath(std::string_view path)
{
    if (path.empty())
        return {};
    // cleanPath works on the text alone: in /home/u, "x/../a.tsp" becomes "/home/u/a.tsp" even if
    // x does not exist.
    return QDir::cleanPath(QFileInfo(toQString(path)).absoluteFilePath()).toStdString();
}

bool IsFile(std::string_view path)
{
    return !path.empty() && QFileInfo(toQString(path)).isFile();
}
