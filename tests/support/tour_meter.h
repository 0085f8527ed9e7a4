#pragma once

#include <QPoint>
#include <QStringList>

#include <map>
#include <string>

class CellTable;

// The distance of two points rounded to a whole number, worked out here on its own rather
// than through the program.
int roundedDistance(QPoint a, QPoint b);

// The length of a closed round trip through the named cities, worked out from the
// coordinates alone rather than from the legs the program wrote.
class TourMeter
{
public:
    TourMeter() = default;
    // Rows beyond the row count count too when asked for: their cells keep their text.
    explicit TourMeter(const CellTable& cities, int lastRow = -1);
    int length(const QStringList& names) const;

private:
    std::map<std::string, QPoint> at_;
};
