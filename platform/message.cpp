/*
 * Shows plain and error messages in modal boxes, unless a hook takes the text or the application
 * has terminated; the caller then goes on without a box. Error texts reach stderr in either case.
 */
#include "platform/message.h"

#include "platform/application.h"
#include "platform/pending_paints.h"
#include "platform/qt_text.h"
#include "platform/test_hooks.h"

#include <QMessageBox>

#include <cstdio>

namespace {

std::function<void(const std::string&)>& messageHook()
{
    static std::function<void(const std::string&)> hook;
    return hook;
}

bool answeredElsewhere(std::string_view text)
{
    // The hook comes first, so it still receives texts after termination.
    if (messageHook()) {
        messageHook()(std::string(text));
        return true;
    }
    return Application && Application->Terminated();
}

} // namespace

void SetMessageHook(std::function<void(const std::string&)> hook)
{
    // An empty function takes the hook out again, since it tests false above.
    messageHook() = std::move(hook);
}

void ShowMessage(std::string_view text)
{
    if (answeredElsewhere(text))
        return;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Trasimo"), toQString(text),
                    QMessageBox::Ok);
    // The box's own event loop paints the windows as they stand now.
    RequestPendingPaints();
    box.exec();
}

void ShowErrorMessage(std::string_view text)
{
    // The precision bounds the print, as a string_view need not end in a null character.
    std::fprintf(stderr, "trasimo: %.*s\n", static_cast<int>(text.size()), text.data());
    if (answeredElsewhere(text))
        return;
    QMessageBox::critical(nullptr, QStringLiteral("Trasimo"), toQString(text));
}
