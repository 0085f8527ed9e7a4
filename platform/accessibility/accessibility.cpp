#include "platform/accessibility/accessibility.h"

#include "platform/accessibility/grid_accessible.h"
#include "platform/accessibility/image_accessible.h"
#include "platform/accessibility/value_accessible.h"
#include "platform/grid/grid_widget.h"
#include "platform/image/image_widget.h"
#include "platform/runtime/assistive_notices.h"

#include <QAccessible>

namespace {

// The one factory for the widgets of ours that assistive technology reads in a way of their
// own; every other widget is read as the toolkit reads it.
QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("GridWidget"))
        return AccessibleGrid(static_cast<GridWidget*>(object));
    if (className == QLatin1String("ImageWidget"))
        return AccessibleImage(static_cast<ImageWidget*>(object));
    if (className == QLatin1String("QWidget") &&
        object->property(AccessibleValueProperty).isValid())
        return AccessibleValue(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        GatherToolkitNotices();
        return true;
    }();
    (void)installed;
}
