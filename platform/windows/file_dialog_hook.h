#pragma once

// Internal to the platform layer: the file dialogs' way in for tests.

#include <functional>
#include <optional>
#include <string>

// What a test answers in place of a file dialog: whether the dialog saves, and the name it
// proposes (empty for opening).
struct FileDialogAsked
{
    bool save = false;
    std::string proposedName;
};

// When set, receives each file dialog's question instead of a dialog being shown, and gives
// the path chosen or nothing for a cancelled dialog.
void SetFileDialogHook(std::function<std::optional<std::string>(const FileDialogAsked&)> hook);
