#include "app/window_set.h"
#include "platform/runtime/application.h"

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    WindowSet windows;
    return application.Run();
}
