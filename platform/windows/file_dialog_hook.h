#pragma once

// Internal to the platform layer: the file dialogs' way in for tests.

#include <functional>
#include <optional>
#include <string>

// What a test answers in place of a file dialog: whether the dialog saves, the name it
// proposes (empty for opening) and the folder it would start in.
struct FileDialogAsked
{
    bool save = false;
    std::string proposedName;
    std::string folder;
};

// When set, receives each file dialog's question instead of a dialog being shown, and gives
// the path chosen or nothing for a cancelled dialog. The folder of a path chosen is
// remembered as a real dialog's is.
void SetFileDialogHook(std::function<std::optional<std::string>(const FileDialogAsked&)> hook);
