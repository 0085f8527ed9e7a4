#pragma once

// Internal to the platform layer: the message boxes' way in for tests.

#include <functional>
#include <string>

// When set, receives the text of each message box, error boxes included, instead of a box
// being shown.
void SetMessageHook(std::function<void(const std::string&)> hook);

// When set, answers each question (true for "Ano") instead of a box being asked; when only the
// message hook is set, that one receives the question, which is answered "Ne".
void SetQuestionHook(std::function<bool(const std::string&)> hook);
