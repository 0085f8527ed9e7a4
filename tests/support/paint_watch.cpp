/*
 * An event filter on the watched widget tallies each paint event and runs the callback before the
 * widget itself paints.
 */
#include "support/paint_watch.h"

#include <QPaintEvent>
#include <QWidget>

PaintWatch::PaintWatch(QWidget* widget, std::function<void()> onPaint)
    : onPaint_(std::move(onPaint))
{
    widget->installEventFilter(this);
}

void PaintWatch::reset()
{
    paints = 0;
    painted = QRegion();
}

bool PaintWatch::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        ++paints;
        painted += static_cast<QPaintEvent*>(event)->region();
        if (onPaint_)
            onPaint_();
    }
    // True would swallow the event and leave the widget unpainted.
    return false;
}
