#include "app/form1.h"
#include "map/form3.h"
#include "model/form2.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>

std::string TForm1::CityName(int index) const
{
    const char letter = static_cast<char>('A' + index % 26);
    return std::string(static_cast<std::size_t>(index / 26 + 1), letter);
}

int TForm1::Distance(int x1, int y1, int x2, int y2) const
{
    // In double rather than 32 bits, so that no pair of points can overflow: every sum of
    // squares of map coordinates is exact there. A root of a whole number is never halfway
    // between two integers, so adding a half and truncating rounds it to the nearest.
    const double dx = static_cast<double>(x1) - x2;
    const double dy = static_cast<double>(y1) - y2;
    const double rounded = std::sqrt(dx * dx + dy * dy) + 0.5;
    return static_cast<int>(std::min(rounded, 2147483647.0));
}

void TForm1::PlaceRandomCities()
{
    const int n = _PocMest.Position();
    for (int r = 1; r <= n; ++r) {
        Form2->SG.SetCell(0, r, CityName(r - 1));
        Form2->SG.SetCellInt(1, r, Random(Form3->ClientWidth() - 20) + 10);
        Form2->SG.SetCellInt(2, r, Random(Form3->ClientHeight() - 30) + 10);
    }
}

void TForm1::ComputeLegs()
{
    CellTable& sg = Form2->SG;
    const int n = _PocMest.Position();
    for (int r = 1; r < n; ++r)
        sg.SetCellInt(3, r,
                      Distance(sg.CellInt(1, r), sg.CellInt(2, r), sg.CellInt(1, r + 1),
                               sg.CellInt(2, r + 1)));
    if (n >= 1)
        sg.SetCellInt(
            3, n, Distance(sg.CellInt(1, n), sg.CellInt(2, n), sg.CellInt(1, 1), sg.CellInt(2, 1)));
}

int TForm1::TourLength()
{
    const int n = _PocMest.Position();
    unsigned sum = 0; // wraps like the design's unchecked 32-bit sum, without undefined behaviour
    for (int r = 1; r <= n; ++r)
        sum += static_cast<unsigned>(Form2->SG.CellInt(3, r));
    return static_cast<int>(sum);
}
