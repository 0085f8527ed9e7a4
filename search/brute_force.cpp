#include "app/form1.h"
#include "map/form3.h"
#include "model/form2.h"
#include "platform/application.h"
#include "search/form5.h"

#include <string>

namespace {

// Rows 1 to M of the city table are the cities the run moves; M follows the table's own row
// count, read afresh at each use, not the count control.
int cityRows()
{
    return Form2->SG.RowCount() - 1;
}

// The names of the city rows joined without a separator, written into out to reuse its buffer.
void arrangementSignature(std::string& out)
{
    out.clear();
    const int m = cityRows();
    for (int r = 1; r <= m; ++r)
        out += Form2->SG.Cell(0, r);
}

// A stop request, or the quit request: once the program is ending no run goes on, or the
// search would keep a hidden program alive with nothing left on screen to stop it.
bool runMustEnd()
{
    return Form1->StopRequested || (Application && Application->Terminated());
}

} // namespace

void TForm1::BruteForceSearch()
{
    if (Application && Application->Terminated())
        return;
    StopRequested = false;
    BuildDistanceTable();
    ComputeLegs();
    CopyTable(Form5->SG, Form2->SG);
    std::string phaseSignature;
    arrangementSignature(phaseSignature);
    std::string signature;
    int sweepRow = cityRows() + 1;
    int phase = 1;
    BestLength = TourLength();
    Form3->I1.Refresh();
    CopyTable(Form5->SGMin, Form2->SG);
    _MinR.SetCaption(std::to_string(BestLength));

    for (;;) {
        if (Application)
            Application->ProcessMessages();
        Spoje2Click();
        Form3->I1.Refresh();
        BuildDistanceTable();
        ComputeLegs();
        Form2->SG.Refresh();
        Repaint();
        RecordIfShorter(_MinR);

        // With fewer than two city rows there is nothing to exchange: a sweep would reach
        // the header row.
        if (cityRows() >= 2) {
            sweepRow = sweepRow == 2 ? cityRows() : sweepRow - 1;
            SwapCities(sweepRow, sweepRow - 1);
            arrangementSignature(signature);
            if (signature == phaseSignature) {
                if (phase < cityRows())
                    ++phase;
                SwapCities(1, phase);
                arrangementSignature(phaseSignature);
            }
        }
        if (runMustEnd())
            break;
        if (phase >= cityRows())
            break;
    }

    CopyTable(Form2->SG, Form5->SGMin);
    Spoje2Click();
}

void TForm1::eenbrutlnsilou1Click()
{
    BruteForceSearch();
}

void TForm1::_minDblClick()
{
    StopRequested = true;
}
