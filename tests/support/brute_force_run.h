#pragma once

// What a whole brute-force run does, worked out by hand for cities named as "Generuj
// náhodné" names them (A, B, C, ...), no two alike: the run walks the exchange pattern of
// search/exchange_pattern.h and measures once before each exchange.

#include <string>
#include <vector>

// The steps of a whole run over m cities: m - 1 phases, each of m turns of the rows, each
// turn m - 1 exchanges. A table of fewer than two cities is measured once.
inline long runSteps(int m)
{
    return m < 2 ? 1 : static_cast<long>(m) * (m - 1) * (m - 1);
}

// How many distinct arrangements, and distinct closed round trips, a whole run over that
// many cities measures.
struct RunReach
{
    int cities;
    int arrangements;
    int roundTrips;
};

inline std::vector<RunReach> runReach()
{
    return {{2, 2, 1},    {3, 6, 1},     {4, 22, 3},   {5, 63, 12},
            {6, 128, 48}, {7, 225, 116}, {8, 360, 205}};
}

// The arrangements a full run over the four cities A, B, C, D measures, in order, as the names
// of rows 1 to 4: three phases of twelve steps, each starting from the one before with rows 1
// and k + 1 exchanged. The last exchange leaves "DABC", which is never measured.
inline std::vector<std::string> fourCityRun()
{
    return {"ABCD", "ABDC", "ADBC", "DABC", "DACB", "DCAB", "CDAB", "CDBA", "CBDA",
            "BCDA", "BCAD", "BACD", "BACD", "BADC", "BDAC", "DBAC", "DBCA", "DCBA",
            "CDBA", "CDAB", "CADB", "ACDB", "ACBD", "ABCD", "CABD", "CADB", "CDAB",
            "DCAB", "DCBA", "DBCA", "BDCA", "BDAC", "BADC", "ABDC", "ABCD", "ACBD"};
}
