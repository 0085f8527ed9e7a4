/*
 * Ties a QShortcut on the form's window to a handler, which runs through Dispatch at each press.
 */
#include "platform/windows/shortcut.h"

#include "platform/runtime/dispatch.h"
#include "platform/runtime/qt_text.h"
#include "platform/windows/form.h"
#include "platform/windows/form_window.h"

#include <QKeySequence>
#include <QPointer>
#include <QShortcut>

struct TShortCut::Impl
{
    QPointer<QShortcut> shortcut; // owned by the window, which may go first
    std::function<void()> onPress;
};

TShortCut::TShortCut(TForm& owner, std::string_view keys, std::function<void()> onPress)
    : impl_(std::make_unique<Impl>())
{
    impl_->onPress = std::move(onPress);
    impl_->shortcut =
        new QShortcut(QKeySequence(toQString(keys), QKeySequence::PortableText), &owner.window());
    Impl* impl = impl_.get();
    QObject::connect(impl_->shortcut, &QShortcut::activated, [impl] { Dispatch(impl->onPress); });
}

TShortCut::~TShortCut()
{
    // If the window went first, the pointer is null and this does nothing; otherwise it ends the
    // connection before the Impl it uses is freed.
    delete impl_->shortcut;
}
