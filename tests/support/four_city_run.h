#pragma once

#include <string>
#include <vector>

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
