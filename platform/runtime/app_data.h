#pragma once

#include <string>

// The folder where the program keeps what it writes for itself, not for the user to open
// (the work not saved yet): the platform's usual place for a program's data. Empty when the
// platform has none.
std::string AppDataFolder();

// Makes that folder, with the folders it is in, when it is missing. Returns why that failed,
// or an empty text.
std::string MakeAppDataFolder();
