#include "platform/runtime/window_activation.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// How many handlers run, one inside the other, and at which of those depths the window
// waiting for the activation was asked for (0: outside any handler).
int depth = 0;
int askedAt = 0;

QPointer<QWidget>& waiting()
{
    static QPointer<QWidget> window;
    return window;
}

void activateWaiting()
{
    QWidget* const window = waiting();
    waiting() = nullptr;
    if (!window || !window->isVisible())
        return;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    window->activateWindow();
}

} // namespace

void ActivateWhenHandlerYields(QWidget& window)
{
    waiting() = &window;
    askedAt = depth;
    // A timer of no time fires as soon as events are handled, and not before. Each request
    // posts one; the first to fire activates the last window asked for, the others find none.
    QTimer::singleShot(0, QCoreApplication::instance(), activateWaiting);
}

QWidget* WindowAboutToBeActivated()
{
    return waiting();
}

void HandlerBegins()
{
    ++depth;
}

// Only the handler that asked: a handler that runs inside the showing of a window (its resize,
// say) returns before the window it shows is asked for, and one the start-up runs that way
// must not activate the window start-up showed before it.
void HandlerReturned()
{
    if (waiting() && askedAt == depth)
        activateWaiting();
    --depth;
}
