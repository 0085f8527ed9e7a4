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
        QAccessible::updateAccessibility(&event);
}

void ListenAsAssistiveTechnology(std::function<void(QAccessibleEvent&)> listener)
{
    testListener() = std::move(listener);
}
