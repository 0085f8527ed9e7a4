/*
 * Joins a canvas, which owns the pixels, to a toolkit widget that shows them without a copy. The
 * widget exists from construction on; the canvas is made on first use, at the size the widget has
 * then, and handed to it. Size, hint and accessible name are read from or kept in the widget
 * alone. Both exports go through Canvas(), so they too bring a white picture into being.
 */
#include "platform/image/image.h"

#include "platform/image/image_widget.h"
#include "platform/image/picture_text.h"
#include "platform/runtime/qt_text.h"
#include "platform/runtime/window_activation.h"
#include "platform/windows/form.h"
#include "platform/windows/form_window.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace {

// A copy of the canvas's pixels, which the copy outlives.
QImage pictureOf(TCanvas& canvas)
{
    // Bits() first paints any drawing the canvas has deferred, so the copy is complete. Rows are
    // unpadded at four bytes a pixel: 400 bytes for a width of 100.
    return QImage(reinterpret_cast<const uchar*>(canvas.Bits()), canvas.Width(), canvas.Height(),
                  canvas.Width() * 4, QImage::Format_RGB32)
        .copy();
}

} // namespace

TImage::TImage(TForm& owner, int left, int top, int width, int height)
    : impl_(std::make_unique<Impl>())
{
    impl_->widget = std::make_unique<ImageWidget>(*this, owner.window().client());
    impl_->widget->setGeometry(left, top, width, height);
    impl_->widget->show();
}

TImage::~TImage() = default;

TCanvas& TImage::Canvas()
{
    if (!impl_->canvas) {
        // The widget keeps a pointer to this canvas and to its pixels, so it is made once and not
        // replaced.
        impl_->canvas = std::make_unique<TCanvas>(Width(), Height(), RenderPictureText);
        impl_->widget->ShowPicture(*impl_->canvas);
    }
    return *impl_->canvas;
}

bool TImage::HasPicture() const
{
    return impl_->canvas != nullptr;
}

int TImage::Width() const
{
    return impl_->widget->width();
}

int TImage::Height() const
{
    return impl_->widget->height();
}

void TImage::Refresh()
{
    impl_->widget->RepaintNow();
}

void TImage::SetHint(std::string_view hint)
{
    impl_->widget->setToolTip(toQString(hint));
}

std::string TImage::Hint() const
{
    return impl_->widget->toolTip().toStdString();
}

void TImage::SetAccessibleName(std::string_view name)
{
    impl_->widget->setAccessibleName(toQString(name));
}

void TImage::SetPopupMenu(TPopupMenu* menu)
{
    impl_->widget->SetPopupMenu(menu);
}

ImageWidget& ImageWidgetOf(const TImage& image)
{
    return *image.impl_->widget;
}

void TImage::SetFocus()
{
    QWidget* widget = impl_->widget.get();
    ActivateWhenHandlerYields(*widget->window());
    widget->setFocus(Qt::OtherFocusReason);
}

std::string TImage::PngBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pictureOf(Canvas()).save(&buffer, "PNG");
    return bytes.toStdString();
}

void TImage::CopyToClipboard()
{
    QGuiApplication::clipboard()->setImage(pictureOf(Canvas()));
}
