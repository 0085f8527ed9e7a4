#pragma once

// Set-ups of the city table for a test, each named for how far it takes the program.

#include <QList>
#include <QPoint>

// Cities A, B, … at the points in rows 1 to N of the city table, N set to their number. The
// row count, the legs and the tables derived from the cities stay as they were.
void writeCities(const QList<QPoint>& points);

// writeCities, then N + 1 rows and the legs computed.
void writeCitiesWithLegs(const QList<QPoint>& points);

// The tables as "Generuj náhodné" leaves them for a search: the cities written, N + 1 rows,
// the distance table and the legs computed and the arrangement saved as the base. The map
// and the link table are left alone.
void setUpForSearch(const QList<QPoint>& points);

// Adds the cities one after the other as a user does: a double-click on the map at each point.
void doubleClickCities(const QList<QPoint>& points);
