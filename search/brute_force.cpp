#include "app/form1.h"
#include "map/form3.h"
#include "model/form2.h"
#include "platform/runtime/application.h"
#include "platform/windows/message.h"
#include "search/exchange_pattern.h"
#include "search/form5.h"
#include "search/form7.h"
#include "search/run_progress.h"
#include "search/same_cities.h"

#include <chrono>
#include <string>

namespace {

// A stop request; a command that replaced, added or reordered the cities, after which the
// pattern may never come round to its end; or the quit request: once the program is ending
// no run goes on, or the search would keep a hidden program alive with nothing left on
// screen to stop it.
bool runMustEnd()
{
    return Form1->StopRequested || Form1->CitiesChanged ||
           (Application && Application->Terminated());
}

// "Zastavit" is available from the start of the outermost run to its end.
class StopItemAvailable
{
public:
    StopItemAvailable()
    {
        ++depth_;
        Form1->Zastavit1.SetEnabled(true);
    }
    ~StopItemAvailable()
    {
        if (--depth_ == 0 && Form1)
            Form1->ShowWhatCanBeStopped();
    }
    StopItemAvailable(const StopItemAvailable&) = delete;
    StopItemAvailable& operator=(const StopItemAvailable&) = delete;
    static bool Running() { return depth_ > 0; }

private:
    static inline int depth_ = 0;
};

// How far the run is, in the map window's title while it goes: the arrangements measured of
// all of them and the time left at the rate so far. At full pace the title changes at most
// four times a second, as more would cost the run time and no one could read it; at a slower
// pace at every step. The title the window had comes back when the run ends.
class ProgressInTitle
{
public:
    explicit ProgressInTitle(long long all) : all_(all), title_(Form3->Caption()) {}
    ~ProgressInTitle()
    {
        if (Form3)
            Form3->SetCaption(title_);
    }
    ProgressInTitle(const ProgressInTitle&) = delete;
    ProgressInTitle& operator=(const ProgressInTitle&) = delete;

    void Measured(bool everyStep)
    {
        ++done_;
        const Clock::time_point now = Clock::now();
        if (!everyStep && done_ > 1 && now - shown_ < std::chrono::milliseconds(250))
            return;
        shown_ = now;
        Form3->SetCaption(
            title_ + " – " +
            ProgressText(done_, all_,
                         std::chrono::duration_cast<std::chrono::milliseconds>(now - start_)));
    }
    long long Done() const { return done_; }

private:
    using Clock = std::chrono::steady_clock;
    const long long all_;
    const std::string title_;
    long long done_ = 0;
    const Clock::time_point start_ = Clock::now();
    Clock::time_point shown_{};
};

} // namespace

void TForm1::BruteForceSearch()
{
    if (Application && Application->Terminated())
        return;
    // Among fewer than two cities no exchange is possible and nothing is to be found: the
    // run would only write legs and distances of rows that hold no city.
    if (TooFewCitiesToSearch())
        return;
    const long long all = ExchangePattern::WholeRun(Form2->SG.RowCount() - 1);
    if (TakesOverAnHour(SearchPace, all) && !AskYesNo(LongRunQuestion(SearchPace, all)))
        return;
    const StopItemAvailable stopItem;
    StopRequested = false;
    // Only what happens during this run ends it: a command that came before, in the same
    // step of an outer run, is that run's to answer.
    CitiesChanged = false;
    BuildDistanceTable();
    ComputeLegs();
    CopyTable(Form5->SG, Form2->SG);
    ExchangePattern pattern(Form2->SG,
                            [this](int first, int second) { SwapCities(first, second); });
    BestLength = TourLength();
    Form3->I1.Refresh();
    CopyTable(Form5->SGMin, Form2->SG);
    _MinR.SetCaption(std::to_string(BestLength));
    ProgressInTitle progress(all);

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
        progress.Measured(SearchPace != Pace::Full);
        if (SearchPace != Pace::Full)
            WaitAtPace(runMustEnd);
        // Whether it came in the event pump or while the arrangement was held on screen, a
        // command that replaced, added or reordered the cities leaves them as the run's last
        // arrangement: no exchange of this step moves them.
        if (CitiesChanged)
            break;
        pattern.Advance();
        if (runMustEnd() || pattern.Finished())
            break;
    }

    if (SameCities(Form5->SGMin, Form2->SG)) {
        CopyTable(Form2->SG, Form5->SGMin);
    } else {
        // The best recorded is of cities a command has since replaced, or one of them added
        // to: put back, it would bring them back beside tables derived from the new ones. The
        // cities stay as the command left them, and that arrangement becomes the run's best.
        BuildDistanceTable();
        ComputeLegs();
        BestLength = TourLength();
        CopyTable(Form5->SGMin, Form2->SG);
        _MinR.SetCaption(std::to_string(BestLength));
    }
    Spoje2Click();
    if (Form7)
        Form7->NoteCurrent(TForm7::BruteForceRow);
    // The run leaves its best arrangement in the table: a run it was nested in ends too.
    CitiesChanged = true;
    // Told without holding anyone up; not once the program is ending.
    ShowNotice(RunEndNotice(pattern.Finished(), progress.Done(), all, BestLength));
}

void TForm1::ShowWhatCanBeStopped()
{
    Zastavit1.SetEnabled(StopItemAvailable::Running() || (Form7 && Form7->Proving()));
}

void TForm1::eenbrutlnsilou1Click()
{
    BruteForceSearch();
}

void TForm1::_minDblClick()
{
    StopRequested = true;
    ++StopRequests;
}
