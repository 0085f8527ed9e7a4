#pragma once

// Real input for the program's windows: mouse events go through the window as the windowing
// system delivers them (so the toolkit's double-click detection, mouse grab and popup menus
// take part), key events go to the widget that has the focus.

#include "app/form1.h"
#include "map/form3.h"
#include "platform/grid/grid_widget.h"
#include "platform/testing/test_hooks.h"
#include "platform/windows/form.h"
#include "platform/windows/form_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <string>

namespace ui {

inline QWindow* windowOf(QWidget* widget)
{
    return widget->window()->windowHandle();
}

inline QPoint inWindow(QWidget* widget, QPoint at)
{
    return widget->mapTo(widget->window(), at);
}

inline void click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(windowOf(widget), button, {}, inWindow(widget, at));
}

inline void click(QWidget* widget)
{
    click(widget, widget->rect().center());
}

inline void doubleClick(QWidget* widget, QPoint at)
{
    QTest::mouseDClick(windowOf(widget), Qt::LeftButton, {}, inWindow(widget, at));
}

inline void press(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(windowOf(widget), button, {}, inWindow(widget, at));
}

inline void release(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(windowOf(widget), button, {}, inWindow(widget, at));
}

inline void move(QWidget* widget, QPoint at)
{
    QTest::mouseMove(windowOf(widget), inWindow(widget, at));
}

// Press, a move halfway, a move to the end, release: a drag as the windowing system reports it.
inline void drag(QWidget* widget, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
{
    press(widget, from, button);
    move(widget, (from + to) / 2);
    move(widget, to);
    release(widget, to, button);
}

inline QWidget* client(const TForm& form)
{
    return form.window().client();
}

inline QPushButton* button(const TForm& form, const std::string& caption)
{
    for (QPushButton* b : client(form)->findChildren<QPushButton*>())
        if (b->text() == QString::fromStdString(caption))
            return b;
    return nullptr;
}

// The widget that shows a label of the window, found where the label says it stands.
inline QLabel* labelOf(const TForm& form, const TLabel& label)
{
    for (QLabel* widget : client(form)->findChildren<QLabel*>())
        if (widget->pos() == QPoint(label.Left(), label.Top()))
            return widget;
    return nullptr;
}

inline QLineEdit* lineEdit(const TForm& form)
{
    return client(form)->findChild<QLineEdit*>();
}

inline QToolButton* arrow(const TForm& form, Qt::ArrowType type)
{
    for (QToolButton* b : client(form)->findChildren<QToolButton*>())
        if (b->arrowType() == type)
            return b;
    return nullptr;
}

inline QWidget* mapImage()
{
    return &ImageWidgetOf(Form3->I1);
}

inline GridWidget* gridOf(const TForm& form)
{
    return client(form)->findChild<GridWidget*>();
}

// Replaces the edit's whole text as one change, the way a paste does.
inline void replaceText(QLineEdit* edit, const QString& text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text, Qt::NoModifier);
}

// Types the text key by key over the selected old text.
inline void typeText(QLineEdit* edit, const QString& text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

// Chooses a command of the menu bar with the mouse: the menu's title, then the item.
inline bool chooseFromMenuBar(const TForm& form, int menu, int item)
{
    QMenuBar* bar = form.window().menuBar();
    QAction* title = bar->actions().value(menu);
    if (!title || !title->menu())
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    QMenu* popup = title->menu();
    if (!popup->isVisible())
        return false;
    QAction* command = popup->actions().value(item);
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(command).center());
    return true;
}

// Answers the next popup menu that opens: a click on its item `item`, or Escape when `item`
// is negative or past the last. The click aims at the item itself: the popup opens under the
// pointer, so arrow keys would start from whichever item the pointer happens to rest on. It
// notes where the popup opened and the captions it showed. Keep the object alive until the
// popup has closed.
class PopupAnswer
{
public:
    explicit PopupAnswer(int item)
    {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this, item] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup)
                return;
            timer_.stop();
            answered = true;
            openedAt = popup->pos();
            for (const QAction* shown : popup->actions())
                captions << shown->text();
            QAction* action = popup->actions().value(item);
            if (!action) {
                QTest::keyClick(popup, Qt::Key_Escape);
                return;
            }
            chosen = action->text().toStdString();
            QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
        });
        timer_.start();
    }
    bool answered = false;
    std::string chosen;
    QPoint openedAt;
    QStringList captions;

private:
    QTimer timer_;
};

} // namespace ui
