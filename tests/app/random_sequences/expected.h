#pragma once

// What the program must show, kept from the user's actions alone: the count, which set-up
// button came first, how many message boxes, the quit request, and the links drawn.

#include "support/link_names.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>

// What the actions inside a brute-force run did, as far as it bears on what the run leaves.
struct Effects
{
    bool nested = false;   // any action ran inside the run
    bool nChanged = false; // the count control moved at some moment
    bool citiesChanged = false;
    bool heuristic = false; // writes BestLength and _min, not _MinR
    bool stopped = false;   // a stop request ended the run before its end rule
    // A command nested in one of its steps replaced the cities, added one or left an order
    // of its own: the run ends with that step. Kept for the run itself, never merged.
    bool interrupted = false;

    void merge(const Effects& inner)
    {
        nested = nested || inner.nested;
        nChanged = nChanged || inner.nChanged;
        citiesChanged = citiesChanged || inner.citiesChanged;
        heuristic = heuristic || inner.heuristic;
        stopped = stopped || inner.stopped;
    }
};

// Where a link just drawn must stand in the link table.
enum class LinkCells
{
    Written,   // under the names of its two cities, both ways
    Unchanged, // the headers do not name one of its cities
    Either,    // several cities bear a name: which one the link joins is the program's to say
};

struct Expected
{
    int n = 6;
    int firstPressed = 0;     // 1 or 3 once a set-up button was pressed
    bool rebuilt = false;     // the distance table was rebuilt at least once
    std::size_t messages = 0; // message boxes shown
    bool quit = false;        // after it nobody answers a box, and no search runs
    // Links drawn since the table was last emptied: every length recorded for two names,
    // and, for links whose two cities the headers name once each, the length their cells
    // must hold.
    std::map<LinkNames, std::set<int>> drawnLinks;
    std::map<LinkNames, int> knownLinks;

    void countStepped(bool up) { n = std::clamp(n + (up ? 1 : -1), 0, 100); }
    void setUpPressed(int button)
    {
        if (firstPressed == 0)
            firstPressed = button;
    }
    void messageShown()
    {
        if (!quit)
            ++messages;
    }
    LinkCells linkDrawn(const std::string& from, const std::string& to, int length);
    // The headers now name the cities of the city table; links of cities left out are gone.
    void linkTablePrepared();
    void linksEmptied()
    {
        drawnLinks.clear();
        knownLinks.clear();
    }
};
