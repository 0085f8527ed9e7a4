#include "app/form1.h"
#include "map/city_hit.h"
#include "map/form3.h"
#include "model/city_key.h"
#include "model/form2.h"
#include "model/form6.h"
#include "model/link_checks.h"
#include "platform/windows/message.h"
#include "search/form5.h"

#include <string>

int TForm3::CityAt(int x, int y)
{
    return CityHitAt(Form2->SG, x, y);
}

void TForm3::I1MouseDown(TMouseButton, TShiftState, int x, int y)
{
    StartX = x;
    StartY = y;
    DragCity = CityAt(x, y);
    if (DragCity <= 0)
        return;
    SavedPenMode = I1.Canvas().Pen.Mode;
    Dragging = true;
    StartX = Form2->SG.CellInt(1, DragCity);
    StartY = Form2->SG.CellInt(2, DragCity);
    EndX = StartX;
    EndY = StartY;
}

namespace {

// Inverts the band again, which takes it off the picture.
void eraseBand(TForm3& map)
{
    TCanvas& c = map.I1.Canvas();
    c.MoveTo(map.StartX, map.StartY);
    c.Pen.Mode = pmNot;
    c.Pen.Color = clWhite;
    c.LineTo(map.EndX, map.EndY);
}

void drawBand(TForm3& map)
{
    TCanvas& c = map.I1.Canvas();
    c.MoveTo(map.StartX, map.StartY);
    c.Pen.Color = clBlack;
    c.LineTo(map.EndX, map.EndY);
}

// Writes the link under the names of its two cities: a search may have reordered the city
// table since the link table's headers were written. A city the headers do not name has
// no row there, and the link is not recorded.
void recordLink(CellTable& links, const CityKey& a, const CityKey& b, int length)
{
    const int rowA = FindRow(links, a, links.RowCount() - 1);
    const int rowB = FindRow(links, b, links.RowCount() - 1);
    const int colA = FindCol(links, a, links.ColCount() - 1);
    const int colB = FindCol(links, b, links.ColCount() - 1);
    if (rowA < 0 || rowB < 0 || colA < 0 || colB < 0)
        return;
    links.SetCellInt(colB, rowA, length);
    links.SetCellInt(colA, rowB, length);
}

} // namespace

void TForm3::I1MouseMove(TShiftState, int x, int y)
{
    if (!Dragging)
        return;
    eraseBand(*this);
    EndX = x;
    EndY = y;
    drawBand(*this);
}

void TForm3::I1MouseUp(TMouseButton, TShiftState, int x, int y)
{
    if (!Dragging)
        return;
    Dragging = false;
    const int a = CityAt(x, y);
    const int b = DragCity;
    eraseBand(*this);
    if (b <= 0 || a <= 0 || a == b)
        return;
    // The link can be undone; the band is off the picture already.
    Form1->Undoable([&] {
        const CellTable& cities = Form2->SG;
        EndX = cities.CellInt(1, a);
        EndY = cities.CellInt(2, a);
        drawBand(*this); // the link is drawn inverted, like the band
        I1.Canvas().Pen.Mode = SavedPenMode;
        const int length = Form1->Distance(cities.CellInt(1, b), cities.CellInt(2, b),
                                           cities.CellInt(1, a), cities.CellInt(2, a));
        recordLink(Form6->SG, RowKey(cities, a), RowKey(cities, b), length);
        Contents.drawnLinks.emplace_back(cities.Cell(0, b), cities.Cell(0, a));
    });
}

void TForm3::I1DblClick()
{
    Form1->CitiesChanged = true;
    TUpDown& count = Form1->_PocMest;
    count.SetPosition(count.Position() + 1);
    const int n = count.Position();
    CellTable& sg = Form2->SG;
    sg.SetCell(0, n, Form1->CityName(n - 1));
    sg.SetCell(1, n, std::to_string(StartX));
    sg.SetCell(2, n, std::to_string(StartY));
    sg.SetCell(3, n, "");
    Form1->DrawCity(n);
    // The first city leaves the row count and the link table as they were, but it is saved
    // as the base all the same: a search puts the base back, and without this it would put
    // back whatever an earlier set-up left there (at start-up a table never written).
    if (n > 1)
        sg.SetRowCount(n + 1);
    Form1->CopyTable(Form5->SG, Form2->SG);
    if (n > 1)
        Form6->PrepareLinkTable();
}

void TForm3::Hamiltonovskcesta1Click()
{
    ShowMessage(LinkTourAnswer(Form6->SG));
}

void TForm3::Spotidlkuspoje1Click()
{
    Form1->_MinRuc.SetCaption(std::to_string(ManualLinksSum()));
}

void TForm3::Nulujispoje1Click()
{
    Form6->ClearLinks();
}
