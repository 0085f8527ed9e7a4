/*
 * Settles the platform by precedence: the command line, then QT_QPA_PLATFORM, then the displays
 * the session offers. PlatformToRunOn only decides, reading variables through the function it is
 * given; AskForPlatform runs it on the real environment and stores the result.
 */
#include "platform/runtime/platform_choice.h"

#include <QByteArray>

#include <cstdlib>
#include <iterator>
#include <string_view>

namespace {

bool isSet(const char* value)
{
    // A variable set to an empty text counts as not set.
    return value && *value;
}

} // namespace

std::string PlatformToRunOn(int argc, const char* const* argv,
                            const std::function<const char*(const char*)>& environment)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        // Both spellings become one: "--platform=xcb" turns into "-platform=xcb", which returns
        // "xcb".
        if (argument.starts_with("--"))
            argument.remove_prefix(1);
        if (argument == "-platform")
            return {};
        if (argument.starts_with("-platform=") && argument.size() > std::size("-platform="))
            return std::string(argument.substr(std::size("-platform=") - 1));
    }
    if (isSet(environment("QT_QPA_PLATFORM")))
        return {};
    const bool wayland =
        isSet(environment("WAYLAND_DISPLAY")) || isSet(environment("WAYLAND_SOCKET"));
    const bool x11 = isSet(environment("DISPLAY"));
    // Should the X server turn out unreachable, the toolkit goes on to the native platform.
    if (wayland && x11)
        return "xcb;wayland";
    if (wayland)
        return "wayland";
    return {};
}

void AskForPlatform(int argc, const char* const* argv)
{
    const std::string platform =
        PlatformToRunOn(argc, argv, [](const char* name) { return std::getenv(name); });
    if (!platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
}
