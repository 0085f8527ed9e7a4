#include "platform/runtime/assistive_listening.h"

#include <QAccessible>

namespace {

std::function<void(QAccessibleEvent&)>& testListener()
{
    static std::function<void(QAccessibleEvent&)> listener;
    return listener;
}

} // namespace

bool AssistiveTechnologyListens()
{
    return testListener() || QAccessible::isActive();
}

void TellAssistiveTechnology(QAccessibleEvent& event)
{
    if (testListener())
        testListener()(event);
    else
        PassToBridge(event);
}

// The toolkit hands its widgets' events to a handler of ours when one is installed
// (assistive_notices.h); ours and those it lets through go to the bridge past it.
void PassToBridge(QAccessibleEvent& event)
{
    const QAccessible::UpdateHandler handler = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(&event);
    QAccessible::installUpdateHandler(handler);
}

void ListenAsAssistiveTechnology(std::function<void(QAccessibleEvent&)> listener)
{
    testListener() = std::move(listener);
}
