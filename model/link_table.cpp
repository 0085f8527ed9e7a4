#include "app/form1.h"
#include "map/form3.h"
#include "model/form2.h"
#include "model/form6.h"

namespace {

int cityCount()
{
    return Form1->_PocMest.Position();
}

} // namespace

void TForm6::PrepareLinkTable()
{
    SG.SetColCount(cityCount() + 1);
    SG.SetRowCount(cityCount() + 1);
    for (int r = 1; r <= cityCount(); ++r) {
        SG.SetCell(0, r, Form2->SG.Cell(0, r));
        SG.SetAlignCell(0, r, alCenter);
    }
    for (int c = 1; c <= cityCount(); ++c) {
        SG.SetCell(c, 0, Form2->SG.Cell(0, c));
        SG.SetAlignCell(c, 0, alCenter);
    }
    // Off-diagonal cells keep their text: links recorded earlier stay until cleared.
    for (int i = 1; i <= cityCount(); ++i) {
        for (int j = 1; j <= cityCount(); ++j) {
            if (i == j) {
                SG.SetCellInt(i, i, 0);
                SG.SetAlignCell(i, i, alCenter);
            } else {
                SG.SetAlignCell(j, i, alCenter);
                SG.SetAlignCell(i, j, alCenter);
            }
        }
    }
}

bool TForm6::EveryCityHasTwoLinks() const
{
    bool result = true;
    for (int r = 1; r < SG.RowCount(); ++r) {
        int links = 0;
        for (int c = 1; c < SG.ColCount(); ++c)
            if (SG.CellInt(c, r) > 0)
                ++links;
        if (links != 2)
            result = false;
    }
    return result;
}

void TForm6::ClearLinks()
{
    for (int r = 1; r < SG.RowCount(); ++r)
        for (int c = 1; c < SG.ColCount(); ++c)
            SG.SetCell(c, r, "");
    Form1->ClearMap();
    const int n = cityCount();
    for (int r = 1; r <= n; ++r)
        Form1->DrawCity(r);
}

int TForm3::ManualLinksSum() const
{
    const CellTable& sg = Form6->SG;
    const int rows = sg.RowCount();
    if (rows - 2 <= 0)
        return 0;
    unsigned sum = 0; // wraps like the design's unchecked 32-bit sum
    for (int a = 1; a <= rows - 2; ++a)
        for (int c = a + 1; c < sg.ColCount(); ++c)
            sum += static_cast<unsigned>(sg.CellInt(c, a));
    return static_cast<int>(sum);
}
