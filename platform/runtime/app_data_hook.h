#pragma once

// Internal to the platform layer: the program's data folder's way in for tests.

#include <string>

// When not empty, the folder the program keeps its data in, instead of the platform's usual
// place: a test keeps what the program writes there in a folder of its own.
void SetAppDataFolderHook(std::string folder);
