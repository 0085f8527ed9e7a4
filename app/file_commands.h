#pragma once

#include "app/instance_files.h"
#include "app/opened_file.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class RecentFiles;
class TMenuItem;
class TShortCut;

// The commands of the menu "Soubor", the map picture's Ctrl+C and the files that come from
// outside: dropped on a window or named on the command line. A file is opened once every
// handler running has returned, so that a brute-force run it interrupts has ended first.
class FileCommands
{
public:
    // Adds the commands and the files used last to the menu, the copy keys to the map window,
    // and takes dropped files.
    explicit FileCommands(TMenuItem& menu);
    ~FileCommands();
    FileCommands(const FileCommands&) = delete;
    FileCommands& operator=(const FileCommands&) = delete;

    // "Otevřít…", "Uložit…", "Uložit okružní cestu…", "Uložit obrázek mapy…".
    void Open();
    // True once the instance is in the file; false when the save was cancelled or failed.
    bool Save();
    void SaveTour();
    void SaveMapPicture();
    // The map picture onto the clipboard.
    void CopyMapPicture();

    // The instance shown is no longer the one of the file opened or saved last (a new set, a
    // new hand-made instance): a save writes the map's pixels again.
    void ForgetOpenedFile();
    // What is kept of the file opened: an undo takes it with the tables and puts it back with
    // them, so a save after an undo writes the file the tables show again.
    const std::optional<OpenedFile>& Opened() const { return opened_; }
    void RestoreOpened(std::optional<OpenedFile> opened) { opened_ = std::move(opened); }
    // The files opened or saved last, offered in the menu (app/recent_files.h).
    const RecentFiles& Recent() const { return *recent_; }

    // Stops a brute-force run, as the stop request does, and opens the file once it has ended:
    // a `.tour` as a round trip for the cities shown, anything else as an instance. A file
    // that cannot be read changes nothing and says why.
    void OpenFile(const std::string& path);

    // The unsaved work of an earlier run, read back: shown as the instance it was, in no file
    // (saving it asks for one), its coordinates and name kept as an opened file's are.
    void LoadRecovered(const TsplibInstance& instance);
    // The name proposed for the next save, without its suffix.
    const std::string& ProposedName() const { return proposedStem_; }

private:
    void openNow(const std::string& path);
    // Shows the instance read from the file at `path` (none for work recovered).
    InstancePlacement openInstance(const std::string& path, const TsplibInstance& instance);
    void openTour(const std::string& path, const std::string& bytes);
    bool saveText(const std::string& title, const std::string& suffix,
                  const std::string& filterName, bool tour);

    // The name proposed for the next save: the NAME of the instance last opened, else the
    // name of the file last opened or saved.
    std::string proposedStem_ = "mesta";
    // The file of the instance shown, while it is the one opened or saved last.
    std::optional<OpenedFile> opened_;
    std::unique_ptr<TShortCut> copyKeys_;
    std::unique_ptr<RecentFiles> recent_;
};

// The file named on the command line, opened once the program has started: one argument, a
// file's path. Anything else is said in a message.
void OpenFromCommandLine(FileCommands& commands, const std::vector<std::string>& arguments);
