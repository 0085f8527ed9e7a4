#pragma once

#include <string_view>

// A modal message box with one OK button; returns when it is closed. After the quit
// request it returns at once: nobody is left to answer it.
void ShowMessage(std::string_view text);

// The toolkit's standard error box, for an error raised underneath a handler.
void ShowErrorMessage(std::string_view text);
