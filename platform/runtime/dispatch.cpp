#include "platform/runtime/dispatch.h"

#include "platform/runtime/assistive_notices.h"
#include "platform/runtime/pending_paints.h"
#include "platform/runtime/window_activation.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <exception>
#include <utility>

namespace {

// How many handlers are running, one inside the other through the event pump or a box's
// loop, and what waits for the outermost to return.
int running = 0;
std::deque<std::function<void()>>& waiting()
{
    static std::deque<std::function<void()>> handlers;
    return handlers;
}

void runWaiting()
{
    static bool draining = false;
    if (draining)
        return;
    draining = true;
    while (!waiting().empty()) {
        const std::function<void()> handler = std::move(waiting().front());
        waiting().pop_front();
        Dispatch(handler);
    }
    draining = false;
}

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
    ++running;
    HandlerBegins();
    try {
        handler();
    } catch (const std::exception& error) {
        reportError(error.what());
    } catch (...) {
        reportError("Unknown error");
    }
    // The last window the handler showed takes the activation as it returns.
    HandlerReturned();
    --running;
    // The end of a handler is where the windows show what it drew, and assistive technology
    // hears everything that changed.
    RequestPendingPaints();
    TellAssistiveTechnologyEverything();
    if (running == 0)
        runWaiting();
}

void DispatchAfterHandlers(std::function<void()> handler)
{
    waiting().push_back(std::move(handler));
    if (running == 0 && QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            if (running == 0)
                runWaiting();
        });
}
