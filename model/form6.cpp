/*
 * Builds the hand-link window with a 5 by 5 grid that follows the window's size.
 */
#include "model/form6.h"

#include "model/grid_fitting.h"

TForm6* Form6 = nullptr;

TForm6::TForm6() : TForm("Ruční spoje"), SG(*this, 5, 5, 1, 1)
{
    Form6 = this;
    SetLeft(309);
    SetTop(263);
    SetWidth(303);
    SetHeight(290);
    SG.SetBounds(0, 0, 289, 137);
    SG.SetDefaultColWidth(50);
    SG.SetDefaultRowHeight(18);
    // No fitting here: the bounds above hold until the first resize.
    OnResize = [this] { FormResize(); };
}

void TForm6::FormResize()
{
    FitGridToClientArea(*this, SG);
}

TForm6::~TForm6()
{
    if (Form6 == this)
        Form6 = nullptr;
}
