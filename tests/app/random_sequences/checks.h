#pragma once

// The invariants checked in a random sequence: those that hold after every action, and what
// each kind of action must leave in the tables, the map and the captions, as the model
// predicts it.

#include "expected.h"
#include "reading.h"
#include "verdict.h"

#include <memory>
#include <string>

class AppFixture;

// The link table as the map's popup commands read it: whether every row holds exactly two
// links, and the sum of its cells off the diagonal (each link counted twice).
struct LinkTotals
{
    bool everyTwo = true;
    long sum = 0;
};
LinkTotals linkTotals();

class Checks
{
public:
    Checks(Verdict& verdict, const Expected& expected, const std::unique_ptr<AppFixture>& app)
        : verdict_(verdict), expected_(expected), app_(app)
    {}

    void always(bool holding);
    void messages();

    void afterGenerate();
    void afterMapCommand(int item);
    void afterHeuristic(const Snapshot& baseBefore);
    // A brute-force run over m cities that took this many steps; plainNames: one letter
    // each, no two alike, as the step count per N assumes.
    void afterRun(const Effects& run, bool stopRequested, long steps, int m, bool plainNames);
    void afterPress(int x, int y, int hit, bool draggingBefore);
    void afterLink(LinkCells cells, const std::string& from, const std::string& to, int length,
                   const Snapshot& linksBefore);
    void afterDoubleClick(int x, int y);
    // choice 0 is an escaped popup, else the item's index plus one.
    void afterPopup(int choice, const Snapshot& linksBefore, const LinkTotals& before);

private:
    void check(bool ok, const std::string& what) { verdict_.check(ok, what); }
    void links();
    void legsFresh(const std::string& after);
    void cityTableIsBest(const std::string& after);
    void bestLength(const std::string& after);
    void distancesOfCities(const std::string& after);

    Verdict& verdict_;
    const Expected& expected_;
    const std::unique_ptr<AppFixture>& app_;
};
