#include "app/form1.h"
#include "model/form2.h"
#include "model/form4.h"
#include "model/integer_cell.h"

#include <array>

void TForm1::BuildDistanceTable()
{
    const CellTable& cities = Form2->SG;
    CellTable& sg = Form4->SG;

    int n = _PocMest.Position();
    for (int r = 1; r <= n; ++r) {
        sg.SetCell(0, r, cities.Cell(0, r));
        sg.SetAlignCell(0, r, alCenter);
    }
    n = _PocMest.Position();
    for (int c = 1; c <= n; ++c) {
        sg.SetCell(c, 0, cities.Cell(0, c));
        sg.SetAlignCell(c, 0, alCenter);
    }

    // The coordinates are read once per rebuild rather than once per cell: nothing can change
    // them while the matrix is written, and this is the brute-force search's hot loop.
    // N never exceeds the count control's upper bound of 100.
    n = _PocMest.Position();
    std::array<std::array<int, 2>, 101> at;
    for (int r = 1; r <= n; ++r)
        at[r] = {cities.CellInt(1, r), cities.CellInt(2, r)};

    std::array<char, 12> buf;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (i == j) {
                sg.SetCellInt(j, i, 0);
                sg.SetAlignCell(j, i, alCenter);
                continue;
            }
            const std::string_view d =
                IntCellText(Distance(at[i][0], at[i][1], at[j][0], at[j][1]), buf);
            sg.SetCell(j, i, d);
            sg.SetAlignCell(j, i, alCenter);
            sg.SetCell(i, j, d);
            sg.SetAlignCell(i, j, alCenter);
        }
    }

    sg.SetColCount(n + 1);
    sg.SetRowCount(n + 1);
    ClearMap();
    for (int r = 1; r <= n; ++r)
        DrawCity(r);
}
