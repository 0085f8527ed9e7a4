/*
 * Keeps the shortest arrangement of cities found so far, and keeps legs, distances and sum labels
 * in step when tables change.
 */
#include "app/form1.h"
#include "map/form3.h"
#include "model/form2.h"
#include "model/legs.h"
#include "model/table_copy.h"
#include "search/form5.h"

#include <algorithm>
#include <string>

void TForm1::CopyTable(CellTable& destination, const CellTable& source)
{
    CopyCells(destination, source);
    Form5->ShowSums();
}

void TForm1::SwapCities(int first, int second)
{
    SwapRows(Form2->SG, first, second);
    // A leg belongs to two neighbouring rows, so a swap makes the stored ones stale.
    ComputeLegs();
    BuildDistanceTable();
}

void TForm1::RecordIfShorter(TLabel& label)
{
    // Only a strictly shorter trip is recorded; among equals the first stays.
    if (TourLength() >= BestLength)
        return;
    Spoje2Click();
    Form3->I1.Refresh();
    BestLength = TourLength();
    CopyTable(Form5->SGMin, Form2->SG);
    label.SetCaption(std::to_string(BestLength));
}

bool TForm1::TooFewCitiesToSearch()
{
    return std::min(_PocMest.Position(), Form2->SG.RowCount() - 1) < 2;
}

int TForm5::LegSum(const CellTable& table) const
{
    return SumLegs(table, table.RowCount() - 1);
}

void TForm5::ShowSums()
{
    _suma.SetCaption(std::to_string(LegSum(SG)));
    _Suma1.SetCaption(std::to_string(LegSum(SGMin)));
}
