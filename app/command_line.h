#pragma once

#include <optional>
#include <string>
#include <vector>

// What the command line asks of the program before any window opens. Each answer is given where
// a user of the command line looks for it, on the terminal (on Windows, where a program with
// windows has no terminal, in a message box), and gives the code the program ends with; nothing
// when the program goes on to open its windows.

// "--help" or "-h" prints how the program is started, "--version" its name and version; either
// ends the program with success, whatever else was given.
std::optional<int> AnswerHelpOrVersion(const std::vector<std::string>& arguments);

// An option the program does not know ("-x", "--x"): said on the error output, and the
// program ends with failure. The toolkit's own options must have been taken out before.
std::optional<int> RefuseUnknownOption(const std::vector<std::string>& arguments);

// What "--help" prints.
std::string CommandLineHelp();
