#include "app/window_set.h"
#include "platform/runtime/application.h"
#include "platform/services.h"

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    InstallPlatformServices();
    WindowSet windows;
    return application.Run();
}
