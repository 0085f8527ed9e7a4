#include "app/command_line.h"
#include "app/file_commands.h"
#include "app/form1.h"
#include "app/recovery_file.h"
#include "app/window_set.h"
#include "platform/runtime/application.h"
#include "platform/services.h"

int main(int argc, char** argv)
{
#ifndef _WIN32
    // Answered before the toolkit starts, which needs a display: on a bare terminal too.
    if (const std::optional<int> code =
            AnswerHelpOrVersion(std::vector<std::string>(argv + 1, argv + argc)))
        return *code;
#endif
    TApplication application(argc, argv);
    InstallPlatformServices();
    const std::vector<std::string> arguments = application.Arguments();
    if (const std::optional<int> code = AnswerHelpOrVersion(arguments))
        return *code;
    if (const std::optional<int> code = RefuseUnknownOption(arguments))
        return *code;
    WindowSet windows;
    OfferRecoveredWork(*Form1->Files);
    OpenFromCommandLine(*Form1->Files, arguments);
    const int code = application.Run();
    // The program ends as the user asked, the unsaved work saved or let go.
    ForgetUnsavedWork();
    return code;
}
