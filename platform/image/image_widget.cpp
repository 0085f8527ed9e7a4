#include "platform/image/image_widget.h"

#include "platform/runtime/assistive_listening.h"
#include "platform/runtime/dispatch.h"
#include "platform/windows/form_window.h"
#include "platform/windows/menu.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

std::optional<TMouseButton> buttonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return mbLeft;
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return std::nullopt;
    }
}

TShiftState shiftOf(const QMouseEvent& event)
{
    const Qt::KeyboardModifiers keys = event.modifiers();
    const Qt::MouseButtons buttons = event.buttons();
    TShiftState state = 0;
    state |= keys.testFlag(Qt::ShiftModifier) ? ssShift : 0;
    state |= keys.testFlag(Qt::AltModifier) ? ssAlt : 0;
    state |= keys.testFlag(Qt::ControlModifier) ? ssCtrl : 0;
    state |= buttons.testFlag(Qt::LeftButton) ? ssLeft : 0;
    state |= buttons.testFlag(Qt::RightButton) ? ssRight : 0;
    state |= buttons.testFlag(Qt::MiddleButton) ? ssMiddle : 0;
    return state;
}

QPoint pointOf(const QMouseEvent& event)
{
    return event.position().toPoint();
}

} // namespace

ImageWidget::ImageWidget(TImage& image, QWidget* parent) : QWidget(parent), image_(image)
{
    // Moves without a button held are reported too.
    setMouseTracking(true);
    // The right button is an ordinary button here: its release comes first, and only then
    // does the image open its own popup menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // The menu opens from the keyboard too, so the image takes the focus.
    setFocusPolicy(Qt::StrongFocus);
}

ImageWidget::~ImageWidget()
{
    RemovePendingPaint(this);
    ForgetAssistiveNotices(*this);
}

void ImageWidget::ShowPicture(TCanvas& canvas)
{
    canvas_ = &canvas;
    AddPendingPaint(this);
    picture_ = QImage(reinterpret_cast<const uchar*>(canvas.Bits()), canvas.Width(),
                      canvas.Height(), canvas.Width() * 4, QImage::Format_RGB32);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A change drawn outside any handler, the pump or the loop is still asked for, from the
    // event queue.
    canvas.SetChangeHandler([this](int, int, int, int) {
        if (requestQueued_)
            return;
        requestQueued_ = true;
        QMetaObject::invokeMethod(this, &ImageWidget::RequestChanges, Qt::QueuedConnection);
    });
    update();
}

// Each rectangle of a repaint is a request of its own to the X server, clipped against all
// the others, and costs the server and the program more than copying the pixels between the
// changed tiles along. A round trip over many cities changes tiles all over the picture, and
// its bounding box sent whole is then the cheaper repaint; a few cities change a thin web of
// tiles, whose box would mostly be pixels that did not change.
QRegion ImageWidget::takeChanges()
{
    std::vector<QRect> rects;
    std::int64_t changedArea = 0;
    canvas_->TakeChanges([&](int left, int top, int right, int bottom) {
        rects.emplace_back(QPoint(left, top), QPoint(right - 1, bottom - 1));
        changedArea += std::int64_t{right - left} * (bottom - top);
    });
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    const QRect box = region.boundingRect();
    // The box goes whole once the changed tiles fill two fifths of it.
    const std::int64_t boxArea = std::int64_t{box.width()} * box.height();
    if (5 * changedArea >= 2 * boxArea)
        return QRegion(box);
    return region;
}

void ImageWidget::RequestChanges()
{
    requestQueued_ = false;
    // A hidden picture is painted whole when it is shown.
    if (!canvas_ || !isVisible())
        return;
    const QRegion changes = takeChanges();
    if (changes.isEmpty())
        return;
    requested_ += changes;
    update(changes);
    noteDescription();
}

void ImageWidget::RepaintNow()
{
    if (canvas_)
        requested_ += takeChanges();
    if (requested_.isEmpty())
        repaint();
    else
        repaint(requested_);
    noteDescription();
}

void ImageWidget::noteDescription()
{
    if (AssistiveTechnologyListens() && image_.OnDescribe)
        NoteForAssistiveTechnology(*this);
}

void ImageWidget::TellChanges()
{
    if (!image_.OnDescribe)
        return;
    const std::string description = image_.OnDescribe();
    if (description == announcedDescription_)
        return;
    announcedDescription_ = description;
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    TellAssistiveTechnology(event);
}

void ImageWidget::paintEvent(QPaintEvent* event)
{
    requested_ -= event->region();
    if (picture_.isNull())
        return;
    // The canvas may hold drawing it has not painted into its pixels yet.
    canvas_->Bits();
    QPainter painter(this);
    for (const QRect& rect : event->region())
        painter.drawImage(rect.topLeft(), picture_, rect);
}

void ImageWidget::pressed(const QMouseEvent& event, TShiftState extra)
{
    const std::optional<TMouseButton> button = buttonOf(event.button());
    if (!button || !image_.OnMouseDown)
        return;
    const QPoint at = pointOf(event);
    const TShiftState shift = shiftOf(event) | extra;
    Dispatch([&] { image_.OnMouseDown(*button, shift, at.x(), at.y()); });
}

void ImageWidget::mousePressEvent(QMouseEvent* event)
{
    pressed(*event, 0);
}

// The toolkit reports the second press of a double-click as this event alone, without a
// press event before it.
void ImageWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && image_.OnDblClick)
        Dispatch(image_.OnDblClick);
    pressed(*event, ssDouble);
}

void ImageWidget::mouseMoveEvent(QMouseEvent* event)
{
    lastPointer_ = pointOf(*event);
    if (!image_.OnMouseMove)
        return;
    const QPoint at = pointOf(*event);
    const TShiftState shift = shiftOf(*event);
    Dispatch([&] { image_.OnMouseMove(shift, at.x(), at.y()); });
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const std::optional<TMouseButton> button = buttonOf(event->button());
    if (!button)
        return;
    if (image_.OnMouseUp) {
        const QPoint at = pointOf(*event);
        const TShiftState shift = shiftOf(*event);
        Dispatch([&] { image_.OnMouseUp(*button, shift, at.x(), at.y()); });
    }
    if (*button == mbRight && popup_) {
        const QPoint global = event->globalPosition().toPoint();
        TPopupMenu* const popup = popup_;
        Dispatch([&] { popup->Popup(global.x(), global.y()); });
    }
}

// The Menu key and Shift+F10 open the popup menu, as on every desktop: where the pointer last
// was over the image, or at its centre.
void ImageWidget::keyPressEvent(QKeyEvent* event)
{
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (!popup_ || !(menuKey || shiftF10)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QPoint at = lastPointer_.value_or(rect().center());
    const QPoint global = mapToGlobal(at);
    TPopupMenu* const popup = popup_;
    Dispatch([&] { popup->Popup(global.x(), global.y()); });
}
