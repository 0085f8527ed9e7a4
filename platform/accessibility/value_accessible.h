#pragma once

#include "platform/runtime/assistive_listening.h"

class QAccessibleInterface;
class QWidget;

// A control that steps a whole number, read as that number with its bounds (the Value
// interface), which the widget carries as the properties of assistive_listening.h.

QAccessibleInterface* AccessibleValue(QWidget* widget);
