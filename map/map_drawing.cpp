/*
 * Paints the cities and the lines between them on the map's canvas, keeping Form3->Contents in
 * step with the picture. Names and coordinates come from columns 0 to 2 of Form2's city table and
 * the city count from _PocMest, so rows 1 to that count must be filled first. Msta1Click starts a
 * fresh picture, and the two link handlers call it before adding their lines.
 */
#include "app/form1.h"
#include "map/city_size.h"
#include "map/form3.h"
#include "model/form2.h"

namespace {

TCanvas& canvas()
{
    return Form3->I1.Canvas();
}

int cityX(int row)
{
    return Form2->SG.CellInt(1, row);
}

int cityY(int row)
{
    return Form2->SG.CellInt(2, row);
}

} // namespace

void TForm1::ClearMap()
{
    canvas().Brush.Color = clWhite;
    canvas().FillRect(0, 0, Form3->ClientWidth(), Form3->ClientHeight());
    // DrawCity counts up from whatever it finds, so without this reset a second drawing of 6
    // cities would be recorded as 12.
    Form3->Contents.Clear();
}

void TForm1::DrawCity(int r)
{
    TCanvas& c = canvas();
    // Dragging on the map can leave the pen inverting, and the line operations leave it dotted, so
    // each city sets the pen anew.
    c.Pen.Mode = pmCopy;
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Pen.Style = psSolid;
    const int x = cityX(r);
    const int y = cityY(r);
    c.Ellipse(x - CityRadius, y - CityRadius, x + CityRadius, y + CityRadius);
    c.TextOut(x, y + 2, Form2->SG.Cell(0, r));
    ++Form3->Contents.cities;
}

void TForm1::DrawLinksFrom(int a)
{
    const int n = _PocMest.Position();
    for (int j = a + 1; j <= n; ++j) {
        canvas().MoveTo(cityX(a), cityY(a));
        canvas().LineTo(cityX(j), cityY(j));
    }
}

void TForm1::DrawAllLinks()
{
    canvas().Pen.Style = psDot;
    const int n = _PocMest.Position();
    if (n < 2)
        return;
    Form3->Contents.allLinks = true;
    for (int a = 1; a <= n - 1; ++a)
        DrawLinksFrom(a);
}

void TForm1::DrawTour()
{
    TCanvas& c = canvas();
    c.Pen.Style = psDot;
    c.MoveTo(cityX(1), cityY(1));
    const int n = _PocMest.Position();
    for (int r = 2; r <= n; ++r)
        c.LineTo(cityX(r), cityY(r));
    c.LineTo(cityX(1), cityY(1));
    // Over fewer than two cities the line is a dot, no round trip one could follow.
    Form3->Contents.tour = Form3->Contents.tour || n >= 2;
    Form3->Contents.tourCities = n;
}

void TForm1::Msta1Click()
{
    ClearMap();
    const int n = _PocMest.Position();
    for (int r = 1; r <= n; ++r)
        DrawCity(r);
    Form3->Show();
}

void TForm1::Spoje2Click()
{
    Msta1Click();
    DrawTour();
}

void TForm1::Spoje1Click()
{
    Msta1Click();
    DrawAllLinks();
}
