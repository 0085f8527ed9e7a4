#include "platform/windows/window_activation.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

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
    // A timer of no time fires as soon as events are handled, and not before. Each request
    // posts one; the first to fire activates the last window asked for, the others find none.
    QTimer::singleShot(0, QCoreApplication::instance(), activateWaiting);
}

QWidget* WindowAboutToBeActivated()
{
    return waiting();
}
