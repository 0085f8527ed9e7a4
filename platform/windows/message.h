#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A modal message box with one OK button; returns when it is closed. After the quit
// request it returns at once: nobody is left to answer it.
void ShowMessage(std::string_view text);

// The toolkit's standard error box, for an error raised underneath a handler.
void ShowErrorMessage(std::string_view text);

// A modal question with one button per answer (at least one), the first the default; gives
// the number of the answer chosen. Escape and the close box choose answer `escape`, as does
// a question asked after the quit request, when nobody is left to answer it.
std::size_t AskQuestion(std::string_view text, const std::vector<std::string>& answers,
                        std::size_t escape);
