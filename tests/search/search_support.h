#pragma once

#include "app/form1.h"
#include "model/cell_table.h"
#include "model/form2.h"
#include "search/form5.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPoint>
#include <QWidget>

#include <cmath>
#include <functional>
#include <map>
#include <string>

// Cities laid out as "Generuj náhodné" leaves them: row k holds the k-th name, the count
// control and the row count follow the number of points, the legs and the distance table
// are computed and the arrangement is saved as the base.
inline void placeCities(const QList<QPoint>& points)
{
    const int n = static_cast<int>(points.size());
    Form1->_PocMest.SetPosition(n);
    for (int r = 1; r <= n; ++r) {
        Form2->SG.SetCell(0, r, Form1->CityName(r - 1));
        Form2->SG.SetCellInt(1, r, points[r - 1].x());
        Form2->SG.SetCellInt(2, r, points[r - 1].y());
    }
    Form2->SG.SetRowCount(n + 1);
    Form1->BuildDistanceTable();
    Form1->ComputeLegs();
    Form1->CopyTable(Form5->SG, Form2->SG);
}

// The names of rows 1 to RowCount - 1 joined with the separator.
inline std::string arrangement(const CellTable& table, const std::string& separator = "")
{
    std::string names;
    for (int r = 1; r < table.RowCount(); ++r) {
        if (r > 1)
            names += separator;
        names += table.Cell(0, r);
    }
    return names;
}

// Every cell within the table's counts, so that two tables can be compared whole.
inline QStringList cells(const CellTable& table)
{
    QStringList all;
    for (int r = 0; r < table.RowCount(); ++r)
        for (int c = 0; c < table.ColCount(); ++c)
            all << QString::fromStdString(table.Cell(c, r));
    return all;
}

// The length of a closed round trip through the named cities, worked out here from the
// coordinates alone rather than from the legs the program wrote.
class TourMeter
{
public:
    TourMeter() = default;
    // Rows beyond the row count count too when asked for: their cells keep their text.
    explicit TourMeter(const CellTable& cities, int lastRow = -1)
    {
        if (lastRow < 0)
            lastRow = cities.RowCount() - 1;
        for (int r = 1; r <= lastRow; ++r)
            at_[cities.Cell(0, r)] = QPoint(cities.CellInt(1, r), cities.CellInt(2, r));
    }
    int length(const QStringList& names) const
    {
        int sum = 0;
        for (qsizetype i = 0; i < names.size(); ++i)
            sum += distance(at_.at(names[i].toStdString()),
                            at_.at(names[(i + 1) % names.size()].toStdString()));
        return sum;
    }

private:
    static int distance(QPoint a, QPoint b)
    {
        const double dx = a.x() - b.x();
        const double dy = a.y() - b.y();
        return static_cast<int>(std::lround(std::sqrt(dx * dx + dy * dy)));
    }
    std::map<std::string, QPoint> at_;
};

// Calls back at every paint of the widget. While a handler runs that does not pump events,
// only the immediate repaints paint, so this sees exactly what the user is shown.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget* widget, std::function<void()> onPaint) : onPaint_(std::move(onPaint))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            onPaint_();
        return false;
    }

private:
    std::function<void()> onPaint_;
};
