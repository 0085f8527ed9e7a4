#pragma once

// Internal to the platform layer: the ways in that only tests and benchmarks take. The
// program never calls these; they let a test watch the event pump, answer message boxes and
// reach the widgets behind an image and a grid to send them real input.

#include "platform/grid/grid_widget.h"
#include "platform/image/image_widget.h"

#include <functional>
#include <string>

class QAccessibleEvent;
class TApplication;
class TImage;
class TStringAlignGrid;

// Called once at every pass of the application's event pump, before the pending events are
// handled: tests watch the brute-force steps through it.
void SetPumpHook(TApplication& application, std::function<void()> hook);

// When set, receives the text of each message box, error boxes included, instead of a box
// being shown.
void SetMessageHook(std::function<void(const std::string&)> hook);

// Takes the place of the desktop's bridge to assistive technology, absent offscreen: the grids
// and images tell the listener what they would tell a screen reader. An empty one ends it.
void ListenAsAssistiveTechnology(std::function<void(QAccessibleEvent&)> listener);

// The widget that shows an image's picture and takes its mouse events.
ImageWidget& ImageWidgetOf(const TImage& image);

// The widget that paints a grid's cells; null once its window has taken it down.
GridWidget* GridWidgetOf(const TStringAlignGrid& grid);

// The grid's whole viewport painted anew as it stands, in the pixel format of what the widget
// shows, beside the picture the widget keeps between paints.
QImage GridPaintedAnew(GridWidget& widget);
