#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The toolkit's file dialogs: the desktop's own where it offers one (through its portal on
// GNOME and KDE, Windows' own on Windows). They start in the folder of the file last chosen,
// remembered between runs; the first time, or when that folder is gone, in the user's
// documents folder (the home folder when there is none). Paths are UTF-8. The toolkit's own
// record of its dialogs (a settings file it shares among programs) is not kept.

// A choice in the dialog's list of file types: "Instance TSPLIB (*.tsp)" is
// {"Instance TSPLIB", "*.tsp"}; several patterns are separated by blanks.
struct FileFilter
{
    std::string name;
    std::string patterns;
};

// The file the user chose to open, or nothing when the dialog was cancelled.
std::optional<std::string> ChooseFileToOpen(std::string_view title,
                                            const std::vector<FileFilter>& filters);

// The file the user chose to save into, proposed as `proposedName` in the last folder; a name
// that does not end in `suffix` ("tsp") gets it, so "Úloha č. 1" is saved as "Úloha č. 1.tsp".
// Nothing when the dialog was cancelled. The dialog asks itself before a file is replaced,
// and the program asks once more when the name with the suffix added is a file that exists.
std::optional<std::string> ChooseFileToSave(std::string_view title, std::string_view proposedName,
                                            std::string_view suffix,
                                            const std::vector<FileFilter>& filters);

// The path with ".suffix" appended unless it already ends so (in any case).
std::string WithSuffix(std::string_view path, std::string_view suffix);
