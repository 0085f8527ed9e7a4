#pragma once

// Points the tests place cities at, each set named for what makes it worth placing.

#include <QList>
#include <QPoint>

// Six cities away from each other and from the map's edges, with lines between them in many
// directions. The first two lie an odd number of pixels apart, so a dotted line drawn back from
// the second city has its dots where the line drawn to it had its gaps.
inline const QList<QPoint> citiesApart = {{60, 60},   {581, 80}, {600, 430},
                                          {320, 250}, {90, 400}, {330, 40}};

// The cities apart, but the fifth on the second one's point: two rows share a position.
inline const QList<QPoint> twoCitiesOnOnePoint = [] {
    QList<QPoint> points = citiesApart;
    points[4] = points[1];
    return points;
}();

// Two triangles with whole side lengths: 300, 400 and 500 (cities 1 to 3), then 120, 160 and
// 200 (cities 4 to 6).
inline const QList<QPoint> twoWholeTriangles = {{40, 40},   {340, 40},  {40, 440},
                                                {200, 130}, {320, 130}, {200, 290}};
