#include "platform/windows/message.h"

#include "platform/runtime/application.h"
#include "platform/runtime/assistive_listening.h"
#include "platform/runtime/pending_paints.h"
#include "platform/runtime/qt_text.h"
#include "platform/runtime/window_activation.h"
#include "platform/windows/form.h"
#include "platform/windows/form_window.h"
#include "platform/windows/message_hook.h"

#include <QAccessible>
#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QWindow>

#include <algorithm>

#include <cstdio>

namespace {

std::function<void(const std::string&)>& messageHook()
{
    static std::function<void(const std::string&)> hook;
    return hook;
}

std::function<std::size_t(const std::string&, const std::vector<std::string>&)>& questionHook()
{
    static std::function<std::size_t(const std::string&, const std::vector<std::string>&)> hook;
    return hook;
}

bool answeredElsewhere(std::string_view text)
{
    if (messageHook()) {
        messageHook()(std::string(text));
        return true;
    }
    return Application && Application->Terminated();
}

// The window the user works in: the active one of ours, else the main window.
QWidget* windowInUse()
{
    // A window just shown is the one the user works in from now on, also before its
    // activation has reached it.
    if (QWidget* shown = WindowAboutToBeActivated(); shown && shown->isVisible())
        return shown;
    if (auto* active = qobject_cast<FormWindow*>(QApplication::activeWindow());
        active && active->isVisible())
        return active;
    if (Application && Application->MainForm() && Application->MainForm()->Visible())
        return &Application->MainForm()->window();
    return nullptr;
}

// The width a title bar needs for the title, the window's icon and its close button, in the
// font of the program's own texts. Title bars often draw a bolder, larger font than that, so
// the text's room is taken twice.
int titleBarWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return 2 * metrics.horizontalAdvance(title) + 4 * metrics.height();
}

// A dialog of the window the user works in: the window manager keeps it above that window and
// minimises it only together with it, where it offers a minimise button at all (the box asks
// for neither that nor a maximise button), so it cannot be put away alone while every window
// of the program waits for it. Activating any other window of the program brings it back in
// front (the toolkit passes the activation on to it). The one OK button takes Return and Space,
// being the default and focused button, and Escape, being the only one; a question's default
// is its cautious answer.
class MessageBox : public QMessageBox
{
public:
    MessageBox(Icon icon, const QString& text, QWidget* owner, StandardButtons buttons = Ok,
               StandardButton defaultButton = Ok)
        : QMessageBox(icon, QStringLiteral("Trasimo"), text, buttons, owner,
                      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    {
        setWindowModality(Qt::ApplicationModal);
        if (buttons & defaultButton)
            setDefaultButton(defaultButton);
        // The box sizes itself to its text; a spacer across its whole grid keeps the title
        // whole.
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addItem(new QSpacerItem(titleBarWidth(windowTitle()), 0, QSizePolicy::Fixed),
                          grid->rowCount(), 0, 1, grid->columnCount());
    }

protected:
    // Centred on its owner by the frames, within the screen: as it is shown, when its frame is
    // not known yet, and once more when the window manager has framed it. A frame may come
    // without any move of the box, so its activation, which follows, is a moment to look too.
    bool event(QEvent* event) override
    {
        const bool result = QMessageBox::event(event);
        switch (event->type()) {
        case QEvent::Show:
            centreOnOwner();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            if (!centredFramed_ && isVisible() && windowHandle() &&
                !windowHandle()->frameMargins().isNull()) {
                centredFramed_ = true;
                centreOnOwner();
            }
            break;
        default:
            break;
        }
        return result;
    }

private:
    void centreOnOwner()
    {
        QWindow* box = windowHandle();
        QWindow* owner = parentWidget() ? parentWidget()->window()->windowHandle() : nullptr;
        if (!box || !owner)
            return;
        // The box's own size, which the toolkit's window may not have taken on yet.
        QRect frame = geometry().marginsAdded(box->frameMargins());
        frame.moveCenter(owner->frameGeometry().center());
        const QRect desk = box->screen()->availableGeometry();
        frame.moveLeft(
            std::max(desk.left(), std::min(frame.left(), desk.right() - frame.width() + 1)));
        frame.moveTop(
            std::max(desk.top(), std::min(frame.top(), desk.bottom() - frame.height() + 1)));
        if (frame.topLeft() != box->framePosition())
            box->setFramePosition(frame.topLeft());
    }

    bool centredFramed_ = false;
};

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Information:
        break;
    }
    return QMessageBox::Information;
}

// The question's answers as buttons in the order given, the first the default; Escape and the
// close box give the answer `escape`.
std::size_t askBox(std::string_view text, const std::vector<std::string>& answers,
                   std::size_t escape)
{
    MessageBox box(QMessageBox::Question, toQString(text), windowInUse(), QMessageBox::NoButton);
    std::vector<QAbstractButton*> buttons;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // The roles only place the buttons as the desktop orders them.
        const QMessageBox::ButtonRole role = i == 0        ? QMessageBox::AcceptRole
                                             : i == escape ? QMessageBox::RejectRole
                                                           : QMessageBox::DestructiveRole;
        buttons.push_back(box.addButton(toQString(answers[i]), role));
    }
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
    box.setEscapeButton(buttons[escape]);
    RequestPendingPaints();
    box.exec();
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return chosen == buttons.end() ? escape : static_cast<std::size_t>(chosen - buttons.begin());
}

void showBox(QMessageBox::Icon icon, std::string_view text)
{
    MessageBox box(icon, toQString(text), windowInUse());
    // The box's own event loop paints the windows as they stand now.
    RequestPendingPaints();
    box.exec();
}

} // namespace

void SetMessageHook(std::function<void(const std::string&)> hook)
{
    messageHook() = std::move(hook);
}

void SetQuestionHook(
    std::function<std::size_t(const std::string&, const std::vector<std::string>&)> hook)
{
    questionHook() = std::move(hook);
}

std::size_t AskQuestion(std::string_view text, const std::vector<std::string>& answers,
                        std::size_t escape)
{
    if (questionHook())
        return std::min(questionHook()(std::string(text), answers), answers.size() - 1);
    if (Application && Application->Terminated())
        return escape;
    return askBox(text, answers, escape);
}

void ShowMessage(std::string_view text, MessageKind kind)
{
    if (answeredElsewhere(text))
        return;
    showBox(iconOf(kind), text);
}

bool AskYesNo(std::string_view text)
{
    if (questionHook())
        return questionHook()(std::string(text), {"Ano", "Ne"}) == 0;
    if (answeredElsewhere(text))
        return false;
    MessageBox box(QMessageBox::Question, toQString(text), windowInUse(),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    RequestPendingPaints();
    return box.exec() == QMessageBox::Yes;
}

void ShowNotice(std::string_view text)
{
    if (Application && Application->Terminated())
        return;
    static QPointer<QMessageBox> open;
    if (open)
        open->close();
    auto* box = new MessageBox(QMessageBox::Information, toQString(text), windowInUse());
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setProperty(TellsItsOwnAlertProperty, true);
    open = box;
    box->show();
    // A screen reader announces it as an alert, though no one is waiting for it to appear.
    QAccessibleEvent alert(box, QAccessible::Alert);
    TellAssistiveTechnology(alert);
}

void ShowErrorMessage(std::string_view text)
{
    std::fprintf(stderr, "trasimo: %.*s\n", static_cast<int>(text.size()), text.data());
    if (answeredElsewhere(text))
        return;
    showBox(QMessageBox::Critical, text);
}
