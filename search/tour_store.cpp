#include "app/form1.h"
#include "map/form3.h"
#include "model/form2.h"
#include "search/form5.h"

#include <string>

void TForm1::CopyTable(CellTable& destination, const CellTable& source)
{
    destination.SetColCount(source.ColCount());
    destination.SetRowCount(source.RowCount());
    for (int row = 0; row < source.RowCount(); ++row)
        for (int col = 0; col < source.ColCount(); ++col)
            destination.SetCell(col, row, source.Cell(col, row));
    Form5->ShowSums();
}

void TForm1::SwapCities(int first, int second)
{
    CellTable& sg = Form2->SG;
    for (int col = 0; col < sg.ColCount(); ++col) {
        std::string a = sg.Cell(col, first);
        std::string b = sg.Cell(col, second);
        sg.SetCell(col, first, b);
        sg.SetCell(col, second, a);
    }
    ComputeLegs();
    BuildDistanceTable();
}

void TForm1::RecordIfShorter(TLabel& label)
{
    if (TourLength() >= BestLength)
        return;
    Spoje2Click();
    Form3->I1.Refresh();
    BestLength = TourLength();
    CopyTable(Form5->SGMin, Form2->SG);
    label.SetCaption(std::to_string(BestLength));
}

int TForm5::LegSum(const CellTable& table) const
{
    unsigned sum = 0; // wraps like the design's unchecked 32-bit sum
    for (int row = 1; row < table.RowCount(); ++row)
        sum += static_cast<unsigned>(table.CellInt(3, row));
    return static_cast<int>(sum);
}

void TForm5::ShowSums()
{
    _suma.SetCaption(std::to_string(LegSum(SG)));
    _Suma1.SetCaption(std::to_string(LegSum(SGMin)));
}
