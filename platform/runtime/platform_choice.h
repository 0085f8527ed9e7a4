#pragma once

#include <functional>
#include <string>

// Which windowing platform the toolkit is to run on, decided before it starts.
//
// A platform the user chose is always taken: the environment's QT_QPA_PLATFORM, or
// -platform NAME (also --platform), which the toolkit reads itself, or -platform=NAME (also
// --platform=NAME), which it does not and which is therefore passed on. Otherwise a session
// that offers both Wayland and X11 runs the program through X11, where a program places its
// own windows and the window set keeps its layout; Wayland alone runs it natively.
//
// Returns the value for QT_QPA_PLATFORM, a list the toolkit tries in turn, or empty to leave
// the toolkit's own choice. `environment` reads a variable, null when it is not set.
std::string PlatformToRunOn(int argc, const char* const* argv,
                            const std::function<const char*(const char*)>& environment);

// Makes the choice above for the toolkit application about to be created: sets QT_QPA_PLATFORM
// where it is to change.
void AskForPlatform(int argc, const char* const* argv);
