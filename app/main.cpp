#include "app/file_commands.h"
#include "app/form1.h"
#include "app/window_set.h"
#include "platform/runtime/application.h"
#include "platform/services.h"

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    InstallPlatformServices();
    WindowSet windows;
    OpenFromCommandLine(*Form1->Files, application.Arguments());
    return application.Run();
}
