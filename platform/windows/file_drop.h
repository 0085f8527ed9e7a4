#pragma once

#include <functional>
#include <string>

// A file dropped on any window of the program: the handler receives its path (UTF-8). Only
// one file from the local disk is taken; a drop of several, or of anything else, is refused.
void SetFileDropHandler(std::function<void(const std::string& path)> handler);
