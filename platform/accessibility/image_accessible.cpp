/*
 * Shows an image widget as a graphic whose description is fetched from the image's OnDescribe at
 * each request, while other texts come from Qt's widget defaults.
 */
#include "platform/accessibility/image_accessible.h"

#include "platform/image/image_widget.h"
#include "platform/runtime/qt_text.h"

#include <QAccessibleWidget>

namespace {

// OnDescribe may be unset, and calling an empty std::function would throw; the description is then
// empty.
QString describe(const ImageWidget& widget)
{
    const TImage& image = widget.image();
    return image.OnDescribe ? toQString(image.OnDescribe()) : QString();
}

class ImageAccessible : public QAccessibleWidget
{
public:
    explicit ImageAccessible(ImageWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic)
    {}

    // The description is what the picture shows now; the hint stays the tooltip it is.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return describe(*static_cast<const ImageWidget*>(widget()));
        return QAccessibleWidget::text(t);
    }
};

} // namespace

QAccessibleInterface* AccessibleImage(ImageWidget* widget)
{
    return new ImageAccessible(widget);
}
