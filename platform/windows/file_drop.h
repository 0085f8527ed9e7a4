#pragma once

#include <functional>
#include <string>

// A file dropped on any window of the program: the handler receives its path (UTF-8). Only
// one file from the local disk is taken, always as a copy (the source keeps its file); a drop
// of several, of anything else, or one the source allows only to move or link, is refused.
void SetFileDropHandler(std::function<void(const std::string& path)> handler);
