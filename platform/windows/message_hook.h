#pragma once

// Internal to the platform layer: the message boxes' way in for tests.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// When set, receives the text of each message box, error boxes included, instead of a box
// being shown.
void SetMessageHook(std::function<void(const std::string&)> hook);

// When set, receives each question and its answers instead of a box being shown, and gives
// the number of the answer chosen.
void SetQuestionHook(
    std::function<std::size_t(const std::string&, const std::vector<std::string>&)> hook);
