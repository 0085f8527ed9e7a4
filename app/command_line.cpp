/*
 * Settles a command line that needs no window: a text is printed and the exit code returned, 0 for
 * help or version and kFailure for an unknown option. An empty optional lets the start go on.
 * AnswerHelpOrVersion has to be asked first, since RefuseUnknownOption takes an argument such as
 * "--help" for unknown too.
 */
#include "app/command_line.h"

#include "platform/windows/message.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kFailure = 2;

// An empty argument or a lone "-" is no option; "-x" is.
bool isOption(const std::string& argument)
{
    return argument.size() > 1 && argument[0] == '-';
}

// A program with windows has no terminal on Windows: there it speaks in a box.
void say(const std::string& text, bool fault)
{
#ifdef _WIN32
    ShowMessage(text, fault ? MessageKind::Error : MessageKind::Information);
#else
    std::FILE* out = fault ? stderr : stdout;
    std::fputs(text.c_str(), out);
    std::fflush(out);
#endif
}

} // namespace

std::string CommandLineHelp()
{
    return "Použití: trasimo [SOUBOR]\n"
           "Trasimo hledá krátkou okružní cestu městy na mapě\n"
           "(problém obchodního cestujícího).\n"
           "\n"
           "  SOUBOR       instance (.tsp) nebo okružní cesta (.tour) ve formátu TSPLIB,\n"
           "               otevře se po spuštění\n"
           "  -h, --help   vypíše tuto nápovědu a skončí\n"
           "  --version    vypíše verzi programu a skončí\n"
           "\n"
           "Okna, myš, klávesy a tempa hledání popisuje nápověda v programu\n"
           "(klávesa F1 nebo nabídka „?“).\n";
}

std::optional<int> AnswerHelpOrVersion(const std::vector<std::string>& arguments)
{
    const auto given = [&arguments](const char* option) {
        return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
    };
    // Tested before the version, so "--version -h" prints only the help.
    if (given("--help") || given("-h")) {
        say(CommandLineHelp(), false);
        return 0;
    }
    if (given("--version")) {
        // Adjacent literals are joined here, so TRASIMO_VERSION has to be defined as a quoted
        // string.
        say("Trasimo " TRASIMO_VERSION "\n", false);
        return 0;
    }
    return std::nullopt;
}

std::optional<int> RefuseUnknownOption(const std::vector<std::string>& arguments)
{
    // Only the first option found is named in the message, even when several are given.
    const auto option = std::find_if(arguments.begin(), arguments.end(), isOption);
    if (option == arguments.end())
        return std::nullopt;
    // Bounded: the whole command line could be long.
    const std::string shown = option->size() > 60 ? option->substr(0, 60) + "…" : *option;
    say("trasimo: neznámá volba „" + shown + "“\nNápovědu vypíše: trasimo --help\n", true);
    return kFailure;
}
