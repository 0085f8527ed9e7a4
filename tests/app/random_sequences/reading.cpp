/*
 * Reads the tables and the map of the running program into plain values that can be compared after
 * an action. Most functions take the city table or the link table straight from the global forms,
 * so they show the state at the moment of the call and need those forms to exist. Row 0 and column
 * 0 hold headers, which is why searches start at 1 and -1 can stand for nothing found.
 */
#include "reading.h"

#include "map/city_size.h"
#include "map/form3.h"
#include "model/form2.h"
#include "model/form6.h"
#include "support/tour_meter.h"

#include <algorithm>
#include <cstdlib>

Snapshot snapshot(const CellTable& table, int lastCol)
{
    Snapshot s{table.ColCount(), table.RowCount(), {}};
    // With lastCol 2 only columns 0 to 2 are read, but the full counts are still stored, so a
    // changed column count makes two such snapshots differ.
    const int cols = lastCol < 0 ? table.ColCount() : std::min(lastCol + 1, table.ColCount());
    for (int row = 0; row < table.RowCount(); ++row)
        for (int col = 0; col < cols; ++col)
            s.cells.push_back(table.Cell(col, row));
    return s;
}

Picture pictureSnapshot()
{
    return Form3->I1.HasPicture() ? mapPicture() : Picture();
}

bool pictureIsWhite()
{
    return allWhite(pictureSnapshot());
}

int distance(int x1, int y1, int x2, int y2)
{
    return roundedDistance({x1, y1}, {x2, y2});
}

std::string cityName(int index)
{
    // The quotient sets the length and the remainder the letter: 0 gives A, 27 gives BB and 52
    // gives AAA.
    return std::string(static_cast<std::size_t>(index / 26 + 1),
                       static_cast<char>('A' + index % 26));
}

int cityX(int row)
{
    return Form2->SG.CellInt(1, row);
}

int cityY(int row)
{
    return Form2->SG.CellInt(2, row);
}

int citiesNamed(const std::string& name)
{
    int count = 0;
    for (int r = 1; r < Form2->SG.RowCount(); ++r)
        count += Form2->SG.Cell(0, r) == name ? 1 : 0;
    return count;
}

int cityAt(int x, int y)
{
    // The edges belong to the square, which is 2 * CityRadius + 1 points wide.
    for (int r = 1; r < Form2->SG.RowCount(); ++r)
        if (std::abs(cityX(r) - x) <= CityRadius && std::abs(cityY(r) - y) <= CityRadius)
            return r;
    return -1;
}

// The name must stand at the same index as row and as column. The search goes on after a match to
// catch a second: a name at 3 gives 3, a name at 3 and 5 gives -1.
int onlyHeader(const std::string& name)
{
    const CellTable& lt = Form6->SG;
    int found = -1;
    for (int i = 1; i < std::max(lt.RowCount(), lt.ColCount()); ++i) {
        // The loop runs to the larger of the two counts, so each side checks its own bound before
        // reading a cell.
        const bool row = i < lt.RowCount() && lt.Cell(0, i) == name;
        const bool col = i < lt.ColCount() && lt.Cell(i, 0) == name;
        if (!row && !col)
            continue;
        if (!row || !col || found > 0)
            return -1;
        found = i;
    }
    return found;
}

bool anyHeader(const std::string& name)
{
    const CellTable& lt = Form6->SG;
    for (int r = 1; r < lt.RowCount(); ++r)
        if (lt.Cell(0, r) == name)
            return true;
    return false;
}

std::string tableText(const char* name, const CellTable& table)
{
    std::string out = std::string(name) + " (" + std::to_string(table.ColCount()) + " x " +
                      std::to_string(table.RowCount()) + "):";
    for (int row = 0; row < table.RowCount(); ++row) {
        out += "\n    ";
        for (int col = 0; col < table.ColCount(); ++col)
            out += (col ? " | " : "") + table.Cell(col, row);
    }
    return out + "\n";
}
