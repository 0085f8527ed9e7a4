/*
 * Sets up the four-column city grid with its header row and keeps it fitted to the window.
 */
#include "model/form2.h"

#include "model/grid_fitting.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() : TForm("Souřadnice"), SG(*this, 4, 2, 1, 1)
{
    Form2 = this;
    SetHeight(159);
    SG.SetDefaultColWidth(50);
    SG.SetDefaultRowHeight(18);
    const int widths[] = {50, 50, 44, 71};
    const char* headers[] = {"Město", "X", "Y", "Vzdálenost"};
    for (int col = 0; col < 4; ++col) {
        SG.SetColWidth(col, widths[col]);
        SG.SetCell(col, 0, headers[col]);
        SG.SetAlignCol(col, alCenter);
    }
    SG.SetRowBoldItalic(0);
    OnResize = [this] { FormResize(); };
    FormResize();
}

void TForm2::FormResize()
{
    FitGridToClientArea(*this, SG);
}

TForm2::~TForm2()
{
    // A newer window may have taken the pointer over; only the one it names clears it.
    if (Form2 == this)
        Form2 = nullptr;
}
