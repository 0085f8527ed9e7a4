#pragma once

#include <string>

class FileCommands;

// The work not saved yet, kept after each change in a file of the program's own format in the
// program's data folder, so that a crash or a kill loses at most the change being made. Only
// the program writes it and reads it back, but like any file it is checked when read.

// Where the file lies; empty when the platform gives the program no data folder.
std::string RecoveryFilePath();

// Writes the instance shown into the file, whole or not at all. An instance the format cannot
// hold (no city yet) leaves the file as it was. A failure is told once in a run.
void KeepUnsavedWork(const FileCommands& files);

// Removes the file: the work was saved or let go, or the program ends as the user asked.
void ForgetUnsavedWork();

// At start-up, once the main window is shown: when an earlier run left unsaved work, asks
// whether to bring it back ("Obnovit") or let it go ("Zahodit"). Brought back, it is shown as
// unsaved work in no file. A file that cannot be read back changes nothing: the program says
// why and removes it, as nothing more can be had from it and it would be offered at every start.
void OfferRecoveredWork(FileCommands& files);
