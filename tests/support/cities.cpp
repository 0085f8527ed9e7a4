/*
 * Brings the program's tables to a known state for a test, by writing to the forms directly or, in
 * doubleClickCities, through mouse input on the map. The direct set-ups build on writeCities and
 * add the row count before anything is computed from the cities.
 */
#include "support/cities.h"

#include "app/form1.h"
#include "model/form2.h"
#include "search/form5.h"
#include "support/ui_input.h"

void writeCities(const QList<QPoint>& points)
{
    Form1->_PocMest.SetPosition(static_cast<int>(points.size()));
    for (int row = 1; row <= points.size(); ++row) {
        Form2->SG.SetCell(0, row, Form1->CityName(row - 1));
        Form2->SG.SetCellInt(1, row, points[row - 1].x());
        Form2->SG.SetCellInt(2, row, points[row - 1].y());
    }
}

void writeCitiesWithLegs(const QList<QPoint>& points)
{
    writeCities(points);
    Form2->SG.SetRowCount(static_cast<int>(points.size()) + 1);
    Form1->ComputeLegs();
}

void setUpForSearch(const QList<QPoint>& points)
{
    writeCities(points);
    Form2->SG.SetRowCount(static_cast<int>(points.size()) + 1);
    Form1->BuildDistanceTable();
    Form1->ComputeLegs();
    // Comes last because the copy takes the cells as they stand; made earlier, the base would lack
    // the new legs.
    Form1->CopyTable(Form5->SG, Form2->SG);
}

void doubleClickCities(const QList<QPoint>& points)
{
    for (const QPoint& point : points)
        ui::doubleClick(ui::mapImage(), point);
}
