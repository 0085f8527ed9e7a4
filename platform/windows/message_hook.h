#pragma once

// Internal to the platform layer: the message boxes' way in for tests.

#include <functional>
#include <string>

// When set, receives the text of each message box, error boxes included, instead of a box
// being shown.
void SetMessageHook(std::function<void(const std::string&)> hook);
