#include "platform/runtime/dispatch.h"

#include "platform/runtime/assistive_notices.h"
#include "platform/runtime/pending_paints.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace {

std::function<void(std::string_view)>& errorHandler()
{
    static std::function<void(std::string_view)> handler;
    return handler;
}

void reportError(std::string_view text)
{
    if (errorHandler())
        errorHandler()(text);
    else
        std::fprintf(stderr, "trasimo: %.*s\n", static_cast<int>(text.size()), text.data());
}

} // namespace

void SetErrorHandler(std::function<void(std::string_view)> handler)
{
    errorHandler() = std::move(handler);
}

void Dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        reportError(error.what());
    } catch (...) {
        reportError("Unknown error");
    }
    // The end of a handler is where the windows show what it drew, and assistive technology
    // hears everything that changed.
    RequestPendingPaints();
    TellAssistiveTechnologyEverything();
}
