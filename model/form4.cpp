/*
 * Builds the distance window, whose grid starts at 20 by 20 with only its corner cell filled.
 */
#include "model/form4.h"

#include "model/grid_fitting.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() : TForm("Vzdálenosti měst"), SG(*this, 20, 20, 1, 1)
{
    Form4 = this;
    SetLeft(520);
    SetTop(188);
    SetWidth(438);
    SetHeight(323);
    SG.SetDefaultColWidth(50);
    SG.SetDefaultRowHeight(18);
    SG.SetCell(0, 0, "Město");
    SG.SetAlignCell(0, 0, alCenter);
    SG.SetCellBoldItalic(0, 0);
    OnResize = [this] { FormResize(); };
    FormResize();
}

void TForm4::FormResize()
{
    FitGridToClientArea(*this, SG);
}

TForm4::~TForm4()
{
    // Left alone when a later window has already taken the pointer.
    if (Form4 == this)
        Form4 = nullptr;
}
