#pragma once

// Internal to the platform layer: which of the windows a handler shows takes the activation.

class QWidget;

// A handler may show several windows, and start-up shows two. Each window that took the
// activation as it appeared would be greeted in turn by the window manager, the toolkit and a
// screen reader, the focus moving between them within a fraction of a second. So a window is
// shown without taking the activation, and the last one asked for is activated once: when the
// handler that asked returns, or else (asked outside any handler, as at start-up, or by a
// handler still running) as soon as events are handled: in the event loop, the event pump, or
// the own loop of a box or menu. A box or menu open by then keeps the activation, as the last
// window shown.
void ActivateWhenHandlerYields(QWidget& window);

// The window waiting for that activation, until it has it; null when none waits.
QWidget* WindowAboutToBeActivated();

// Told by Dispatch as each handler begins and as it has returned.
void HandlerBegins();
void HandlerReturned();
