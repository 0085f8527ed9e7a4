/*
 * Shows a widget as a spin box whose value and bounds are read from the widget's dynamic
 * properties at each request. Nothing is stored here, so the widget must keep those properties up
 * to date.
 */
#include "platform/accessibility/value_accessible.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

class ValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ValueAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        // The same number as text, for readers that ask for the value as a string; it is empty
        // while the property is unset.
        if (t == QAccessible::Value)
            return currentValue().toString();
        return QAccessibleWidget::text(t);
    }

    // An unset property gives an invalid QVariant, not zero.
    QVariant currentValue() const override { return widget()->property(AccessibleValueProperty); }
    // The count is set through the edit or the arrows; a screen reader only reads it.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return widget()->property(AccessibleMaximumProperty); }
    QVariant minimumValue() const override { return widget()->property(AccessibleMinimumProperty); }
    // The value moves in whole numbers, so the smallest step is fixed at 1.
    QVariant minimumStepSize() const override { return 1; }
};

} // namespace

QAccessibleInterface* AccessibleValue(QWidget* widget)
{
    return new ValueAccessible(widget);
}
