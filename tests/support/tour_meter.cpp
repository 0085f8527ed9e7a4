/*
 * Stores each city's point under its name, then sums the rounded legs between the names given.
 */
#include "support/tour_meter.h"

#include "model/cell_table.h"

#include <cmath>

int roundedDistance(QPoint a, QPoint b)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    return static_cast<int>(std::lround(std::sqrt(dx * dx + dy * dy)));
}

TourMeter::TourMeter(const CellTable& cities, int lastRow)
{
    if (lastRow < 0)
        lastRow = cities.RowCount() - 1;
    // Of two rows with the same name, the later one's point stays.
    for (int r = 1; r <= lastRow; ++r)
        at_[cities.Cell(0, r)] = QPoint(cities.CellInt(1, r), cities.CellInt(2, r));
}

int TourMeter::length(const QStringList& names) const
{
    int sum = 0;
    // The index wraps to close the trip: with three names the last leg joins 2 to 0. An unknown
    // name makes at() throw.
    for (qsizetype i = 0; i < names.size(); ++i)
        sum += roundedDistance(at_.at(names[i].toStdString()),
                               at_.at(names[(i + 1) % names.size()].toStdString()));
    return sum;
}
