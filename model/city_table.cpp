/*
 * Names and places the cities and measures the round trip in Form2's city table, over rows 1 to
 * the _PocMest position.
 */
#include "app/form1.h"
#include "map/form3.h"
#include "model/distance_matrix.h"
#include "model/form2.h"
#include "model/legs.h"
#include "platform/random/random.h"

std::string TForm1::CityName(int index) const
{
    // Index 27 gives the letter B and a length of 27 / 26 + 1 = 2, hence "BB".
    const char letter = static_cast<char>('A' + index % 26);
    return std::string(static_cast<std::size_t>(index / 26 + 1), letter);
}

int TForm1::Distance(int x1, int y1, int x2, int y2) const
{
    return RoundedDistance(x1, y1, x2, y2);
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
    WriteLegs(Form2->SG, _PocMest.Position());
}

// Adds up column 3 as it stands, so ComputeLegs must run first whenever cities have moved or
// changed order.
int TForm1::TourLength()
{
    return SumLegs(Form2->SG, _PocMest.Position());
}
