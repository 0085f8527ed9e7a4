#pragma once

#include "search/pace.h"

#include <chrono>
#include <string>

// The words a brute-force run says of itself: how far it is, how long it would take, how it
// ended. Numbers are grouped by thousands, as Czech writes them ("980 100").

// A whole number with its thousands apart.
std::string GroupedNumber(long long number);

// "12 345 z 980 100 pořadí, zbývá asi 3 min": the arrangements measured of all of them, and
// the time left at the rate of the run so far.
std::string ProgressText(long long done, long long all, std::chrono::milliseconds elapsed);

// At the slow pace, or one step at a time, a run over that many arrangements would take more
// than an hour: the user is asked first.
bool TakesOverAnHour(Pace pace, long long all);
std::string LongRunQuestion(Pace pace, long long all);

// What a run says when it has gone through every arrangement, or was stopped after `done` of
// them, and the length of the shortest round trip it found.
std::string RunEndNotice(bool whole, long long done, long long all, int shortest);
