#pragma once

// Internal to the platform layer: where tests keep the settings.

#include <string>

// Keeps the program's settings, and the toolkit's own, in the folder given from now on, in
// place of the user's: a test starts with none and leaves the user's as they were.
void KeepSettingsIn(const std::string& folder);
