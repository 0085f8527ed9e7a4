#pragma once

#include <QObject>
#include <QRegion>

#include <functional>

class QWidget;

// Sees every paint of a widget: counts them, gathers what they painted and calls back at each.
// While a handler runs that does not pump events, only the immediate repaints paint, so this
// sees exactly what the user is shown.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget* widget, std::function<void()> onPaint = {});

    int paints = 0;
    QRegion painted;
    // Starts counting and gathering anew.
    void reset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onPaint_;
};
