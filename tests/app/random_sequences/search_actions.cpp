// The two searches from the menu, and the double-clicks on the captions that stop a run.

#include "app/form1.h"
#include "model/form2.h"
#include "model/form4.h"
#include "model/form6.h"
#include "search/form5.h"
#include "search/form7.h"
#include "sequence.h"
#include "support/ui_input.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace {

// A search among fewer than two cities leaves every table and the map as they were.
bool tooFewCities(int n)
{
    // The row count includes the header row, hence the minus one. A count of 5 with a single city
    // in the table gives 1, which is too few.
    return std::min(n, Form2->SG.RowCount() - 1) < 2;
}

std::vector<Snapshot> everyTable()
{
    return {snapshot(Form2->SG), snapshot(Form4->SG), snapshot(Form6->SG), snapshot(Form5->SG),
            snapshot(Form5->SGMin)};
}

} // namespace

// The state is read before the command, since the checks compare against it. A message is expected
// whether or not there are enough cities; with too few, the tables and the map must also be
// unchanged and no effect is reported.
Effects Sequence::heuristic()
{
    note("menu Řeš optimální > \"Řešení heuristické\"");
    const Snapshot baseBefore = snapshot(Form5->SG, 2);
    const bool tooFew = tooFewCities(expected_.n);
    const std::vector<Snapshot> tablesBefore = everyTable();
    const Picture mapBefore = pictureSnapshot();
    chooseCommand(Form1->e1, 0);
    ++heuristics_;
    expected_.messageShown();
    if (tooFew) {
        checks_.messages();
        check(everyTable() == tablesBefore && pictureSnapshot() == mapBefore,
              "a heuristic search among fewer than two cities changed the tables or the map");
        return {};
    }
    checks_.afterHeuristic(baseBefore);
    Effects effects;
    // Makes onPump treat a brute-force run around this search as interrupted.
    effects.heuristic = true;
    return effects;
}

Effects Sequence::bruteForce()
{
    note("menu Řeš optimální > \"Řešení brutální silou\"");
    // Once a quit is requested the command must do nothing. totalSteps_ grows with each call of
    // the pump hook, so an unchanged value shows that no step ran.
    if (expected_.quit) {
        const Snapshot before = snapshot(Form2->SG);
        const long steps = totalSteps_;
        chooseCommand(Form1->e1, 1);
        check(totalSteps_ == steps && snapshot(Form2->SG) == before,
              "a brute-force run started after the quit request");
        return {};
    }
    if (tooFewCities(expected_.n)) {
        const std::vector<Snapshot> tablesBefore = everyTable();
        const Picture mapBefore = pictureSnapshot();
        const long steps = totalSteps_;
        chooseCommand(Form1->e1, 1);
        check(totalSteps_ == steps && everyTable() == tablesBefore &&
                  pictureSnapshot() == mapBefore,
              "a brute-force run among fewer than two cities ran or changed something");
        return {};
    }
    // Counted before the run, because actions nested in it may change the city table.
    const int m = Form2->SG.RowCount() - 1;
    std::set<std::string> names;
    bool plainNames = true;
    for (int r = 1; r <= m; ++r) {
        plainNames = plainNames && Form2->SG.Cell(0, r).size() == 1;
        names.insert(Form2->SG.Cell(0, r));
    }
    // The set drops repeated names, so its size equals the number of cities only when all differ:
    // A, B, B gives 2 against 3.
    plainNames = plainNames && int(names.size()) == m;
    const long stepsBefore = totalSteps_;
    // The entry must be there before the command starts, since onPump fails when it finds no run.
    // Nested runs add theirs on top, so the last entry belongs to the innermost run.
    runs_.emplace_back();
    stopSinceRunStart_ = false;
    expected_.rebuilt = true;
    // While the depth is raised, act() records no change and drawAllowed limits how deeply runs
    // may nest.
    ++place_.depth;
    chooseCommand(Form1->e1, 1);
    --place_.depth;
    // Copied before the entry is removed; by now it holds the effects of the actions nested in
    // this run.
    const Effects run = runs_.back();
    runs_.pop_back();
    // One counter goes up per run. A quit takes precedence over a stop, and a stop over an
    // interruption, when several apply.
    ++(expected_.quit    ? runsEndedByQuit_
       : run.stopped     ? runsStopped_
       : run.interrupted ? runsInterrupted_
                         : runsToTheEnd_);
    checks_.afterRun(run, stopSinceRunStart_, totalSteps_ - stepsBefore, m, plainNames);
    // What remains on the stack is the run in which this one was started.
    if (!runs_.empty())
        runs_.back().nested = true;
    return run;
}

// The proof of the optimum, started beside whatever runs. Half the time the sequence goes on
// at once, so that later actions meet it running; otherwise it is waited for (the cities are
// few) and the optimum it leaves is checked against the round trips of the same cities.
void Sequence::optimum()
{
    note("menu Řeš optimální > \"Přesné optimum\"");
    chooseCommand(Form1->e1, 2);
    if (expected_.quit) {
        check(!Form7->Proving(), "a proof of the optimum started after the quit request");
        return;
    }
    if (chance(0.5))
        return;
    // Events are handled between the short sleeps, so the program stays alive during the wait.
    // drawAllowed keeps the number of cities within kOptimumMaxN, which bounds the work.
    while (Form7->Proving()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QCoreApplication::processEvents();
    }
    ++proofsWaitedFor_;
    const std::optional<Trip> optimal = Form7->Optimum();
    check(optimal.has_value(), "a proof of the optimum left no optimum for unchanged cities");
    if (!optimal)
        return;
    const long long length = TripLength(*optimal);
    check(length <= TripLength(TForm7::CurrentTrip()),
          "the optimum is longer than the city table's round trip");
    // The best trip on record may come from an earlier set of cities, so lengths are compared only
    // when both trips visit the same ones.
    const Trip best = TripOf(Form5->SGMin, static_cast<int>(optimal->size()));
    check(!SameCities(best, *optimal) || length <= TripLength(best),
          "the optimum is longer than the best round trip a search recorded");
}

void Sequence::minDoubleClick(bool onMin)
{
    if (onMin) {
        requestStop("by the user");
        return;
    }
    note("double-click on _MinR");
    // Compared with its earlier value rather than with false, because a stop may already have been
    // requested.
    const bool before = Form1->StopRequested;
    ui::doubleClick(ui::labelOf(*Form1, Form1->_MinR), QPoint(3, 3));
    check(Form1->StopRequested == before, "a double-click on _MinR changed the stop request");
}
