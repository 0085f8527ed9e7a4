#pragma once

// Internal to the platform layer: which of the windows a handler shows takes the activation.

class QWidget;

// A handler may show several windows, and start-up shows two. Each window that took the
// activation as it appeared would be greeted in turn by the window manager, the toolkit and a
// screen reader, the focus moving between them within a fraction of a second. So a window is
// shown without taking the activation, and the last one asked for is activated once, when the
// handler gives the event loop its turn: it returns, pumps events, or a box or menu opens its
// own loop. A box or menu open by then keeps the activation, as the last window shown.
void ActivateWhenHandlerYields(QWidget& window);

// The window waiting for that activation, until it has it; null when none waits.
QWidget* WindowAboutToBeActivated();
