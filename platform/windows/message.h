#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What a box tells, shown by its icon: a notice, a warning, or a fault.
enum class MessageKind
{
    Information,
    Warning,
    Error
};

// A modal message box with one OK button; returns when it is closed. After the quit
// request it returns at once: nobody is left to answer it.
void ShowMessage(std::string_view text, MessageKind kind = MessageKind::Information);

// A modal question with the buttons "Ano" and "Ne", "Ne" the default; true when "Ano" was
// chosen. After the quit request it is not asked and the answer is "Ne".
bool AskYesNo(std::string_view text);

// A box that waits for no one: the program goes on while it is open, and a screen reader
// announces it as it appears. A new notice replaces the one still open.
void ShowNotice(std::string_view text);

// The toolkit's standard error box, for an error raised underneath a handler.
void ShowErrorMessage(std::string_view text);

// A modal question with one button per answer (at least one), the first the default; gives
// the number of the answer chosen. Escape and the close box choose answer `escape`, as does
// a question asked after the quit request, when nobody is left to answer it.
std::size_t AskQuestion(std::string_view text, const std::vector<std::string>& answers,
                        std::size_t escape);
