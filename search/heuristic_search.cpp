#include "app/form1.h"
#include "map/form3.h"
#include "model/form2.h"
#include "model/form4.h"
#include "platform/windows/message.h"
#include "search/form5.h"
#include "search/form7.h"
#include "search/nearest_city.h"

#include <string>

namespace {

// The stop requests counted when the running heuristic search began: the search has no stop
// of its own, so one made meanwhile only lets it hurry to its end, waiting no more.
unsigned stopsAtStart = 0;

bool hurry()
{
    return Form1->StopRequests != stopsAtStart;
}

// Set when a wait of the search found the program ending: the search then ends at once,
// without its closing message, so that nothing keeps a program alive that was told to quit.
bool abandoned = false;

// Holds the arrangement just shown as the pace asks. False once the program is ending.
bool shownAtPace()
{
    if (Form1->SearchPace != Pace::Full && !Form1->WaitAtPace(hurry))
        abandoned = true;
    return !abandoned;
}

bool quitWhileWaiting()
{
    return abandoned;
}

} // namespace

int TForm1::NearestToStart(int i)
{
    return NearestToFirstCity(Form4->SG, i);
}

void TForm1::OrderByDistanceFromStart(TLabel& label)
{
    const int n = _PocMest.Position();
    if (n < 3)
        return;
    for (int i = 2; i <= n - 1; ++i) {
        const int j = NearestToStart(i);
        if (j != i) {
            SwapCities(i, j);
            RecordIfShorter(label);
            if (!shownAtPace())
                return;
        }
    }
}

namespace {

void restoreBase()
{
    Form1->CopyTable(Form2->SG, Form5->SG);
    Form2->SG.Refresh();
}

void showTour()
{
    Form2->SG.Refresh();
    Form1->Spoje2Click();
    Form3->I1.Refresh();
    shownAtPace();
}

} // namespace

void TForm1::HeuristicSearch()
{
    CitiesChanged = true;
    const unsigned outerStops = stopsAtStart;
    stopsAtStart = StopRequests;
    abandoned = false;
    HeuristicPasses();
    stopsAtStart = outerStops;
    if (quitWhileWaiting())
        return;
    CopyTable(Form2->SG, Form5->SGMin);
    Spoje2Click();
    if (Form7)
        Form7->NoteCurrent(TForm7::HeuristicRow);
    ShowMessage("Konec ");
}

void TForm1::HeuristicPasses()
{
    restoreBase();
    OrderByDistanceFromStart(_min);
    if (quitWhileWaiting())
        return;
    showTour();
    BestLength = TourLength();
    CopyTable(Form5->SGMin, Form2->SG);
    _min.SetCaption(std::to_string(BestLength));
    for (int a = 2; a <= _PocMest.Position(); ++a) {
        restoreBase();
        SwapCities(1, a);
        showTour();
        OrderByDistanceFromStart(_min);
        if (quitWhileWaiting())
            return;
        Form2->SG.Refresh();
        RecordIfShorter(_min);
    }
}

// The first pass selects positions from the distance table and, when it exchanges nothing,
// takes its length from the legs: both must belong to the base arrangement itself, not to
// whatever an earlier search left in the city table, and a base placed by double-clicks has
// no legs yet. So the base is brought in, measured, and saved back with its legs.
//
// With fewer than two cities there is no round trip to look for, and putting the base back
// would bring in whatever it holds: a table never written at start-up, or the cities that
// "Nastav ručně" has just taken off the map. The tables stay as they are; the search only
// says it has ended.
void TForm1::eenheuristick1Click()
{
    if (TooFewCitiesToSearch()) {
        ShowMessage("Konec ");
        return;
    }
    CopyTable(Form2->SG, Form5->SG);
    ComputeLegs();
    BuildDistanceTable();
    CopyTable(Form5->SG, Form2->SG);
    HeuristicSearch();
}
