#include "app/form1.h"
#include "map/form3.h"
#include "model/form2.h"
#include "model/table_copy.h"
#include "platform/windows/message.h"
#include "search/form7.h"
#include "search/tour_comparison.h"

#include <string>

namespace {

const char* const NoOptimum =
    "Optimum těchto měst není známo: nejdřív je najděte příkazem „Přesné optimum“.";

// The optimal round trip's legs over the map, dashed where the round trip is dotted, and in
// a colour of its own: told apart by the pattern in grey as well.
void drawOptimum(const Trip& optimum)
{
    TCanvas& c = Form3->I1.Canvas();
    const TPen kept = c.Pen;
    c.Pen.Mode = pmCopy;
    c.Pen.Style = psDash;
    c.Pen.Color = clOptimum;
    const std::vector<CityPoint> points = PointsOf(optimum);
    if (!points.empty()) {
        c.MoveTo(points.back().x, points.back().y);
        for (const CityPoint& p : points)
            c.LineTo(p.x, p.y);
    }
    c.Pen = kept;
}

} // namespace

void TForm1::AddOptimumCommands()
{
    // Beside the two searches, and the window beside the other windows, before "Konec".
    Presneoptimum1 = &e1.Insert(2, "Přesné optimum", [this] { Presneoptimum1Click(); });
    Pouzijoptimum1 = &e1.Insert(3, "Optimum do tabulky", [this] {
        Undoable([this] { Pouzijoptimum1Click(); }, Change::Result);
    });
    Porovnani1 = &Okna1.Insert(4, "Porovnání", [this] { Porovnani1Click(); });
    Spojeoptima1 = &Data1.Add("Spoje optima", [this] { Spojeoptima1Click(); });
}

void TForm1::Presneoptimum1Click()
{
    if (Form7)
        Form7->StartProof();
}

void TForm1::StopOptimum()
{
    if (Form7)
        Form7->StopProof();
}

void TForm1::Porovnani1Click()
{
    if (Form7)
        Form7->ShowComparison();
}

// The optimal order put into the city table as a search leaves its result: the legs, the
// distance table and the map follow.
void TForm1::Pouzijoptimum1Click()
{
    const std::optional<Trip> optimum = Form7 ? Form7->Optimum() : std::nullopt;
    if (!optimum) {
        ShowMessage(NoOptimum);
        return;
    }
    for (int position = 0; position < static_cast<int>(optimum->size()); ++position) {
        const TripCity& city = (*optimum)[static_cast<std::size_t>(position)];
        const int row = position + 1;
        for (int r = row; r <= static_cast<int>(optimum->size()); ++r)
            if (Form2->SG.Cell(0, r) == city[0] && Form2->SG.Cell(1, r) == city[1] &&
                Form2->SG.Cell(2, r) == city[2]) {
                SwapRows(Form2->SG, row, r);
                break;
            }
    }
    // A brute-force run under way could no longer come round to the end of its pattern.
    CitiesChanged = true;
    ComputeLegs();
    BuildDistanceTable();
    Spoje2Click();
    Form7->ShowRows();
}

void TForm1::Spojeoptima1Click()
{
    const std::optional<Trip> optimum = Form7 ? Form7->Optimum() : std::nullopt;
    if (!optimum) {
        ShowMessage(NoOptimum);
        return;
    }
    Spoje2Click();
    drawOptimum(*optimum);
    const int drawn = std::min(_PocMest.Position(), Form2->SG.RowCount() - 1);
    Form3->Contents.optimum = true;
    Form3->Contents.optimumDiffers =
        static_cast<int>(optimum->size()) - SharedLegs(TripOf(Form2->SG, drawn), *optimum);
}
