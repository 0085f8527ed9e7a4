#pragma once

#include <string_view>

// A window of text to read beside the program's windows, such as its help: headings, lists
// and bold written as simple HTML (h1, h2, p, ul, li, b, i, code). It waits for no one; asked
// for again, the one already open shows the new text and comes to the front. It closes with
// Escape, and goes with the main window.
void ShowReadingWindow(std::string_view title, std::string_view html);
