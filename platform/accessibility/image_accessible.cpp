#include "platform/accessibility/image_accessible.h"

#include "platform/image/image_widget.h"
#include "platform/runtime/assistive_listening.h"
#include "platform/runtime/qt_text.h"

#include <QAccessibleWidget>

namespace {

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

QAccessibleInterface* imageFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("ImageWidget") && object && object->isWidgetType())
        return new ImageAccessible(static_cast<ImageWidget*>(object));
    return nullptr;
}

} // namespace

void InstallImageAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(imageFactory);
        return true;
    }();
    (void)installed;
}

void AnnounceDescription(ImageWidget& widget)
{
    if (!AssistiveTechnologyListens() || !widget.image().OnDescribe)
        return;
    const std::string description = widget.image().OnDescribe();
    if (description == widget.announcedDescription)
        return;
    widget.announcedDescription = description;
    QAccessibleEvent event(&widget, QAccessible::DescriptionChanged);
    TellAssistiveTechnology(event);
}
