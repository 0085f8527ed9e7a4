/*
 * Keeps one text browser behind a static guarded pointer: the first call builds it, and later
 * calls refill it and bring it forward.
 */
#include "platform/windows/reading_window.h"

#include "platform/runtime/application.h"
#include "platform/runtime/qt_text.h"
#include "platform/windows/form.h"
#include "platform/windows/form_window.h"

#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>

void ShowReadingWindow(std::string_view title, std::string_view html)
{
    if (!Application || Application->Terminated())
        return;
    // Turns null when the browser is deleted after closing, so the next call builds a new one.
    static QPointer<QTextBrowser> open;
    if (!open) {
        QWidget* owner = Application->MainForm() ? &Application->MainForm()->window() : nullptr;
        // Owned by the main window as a window of its own: it goes when the program ends.
        open = new QTextBrowser(owner);
        // A widget with a parent would otherwise be laid inside it as a child.
        open->setWindowFlag(Qt::Window);
        open->setAttribute(Qt::WA_DeleteOnClose);
        open->setOpenExternalLinks(false);
        open->resize(520, 560);
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), open);
        QObject::connect(escape, &QShortcut::activated, open, &QWidget::close);
    }
    open->setWindowTitle(toQString(title));
    open->setHtml(toQString(html));
    open->setAccessibleName(toQString(title));
    open->show();
    open->raise();
    open->activateWindow();
}
