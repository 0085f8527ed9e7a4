#pragma once

#include "model/cell_table.h"

#include <string>

// The questions the map's context menu asks of the link table. Both look at the table's own
// rows and columns, not at N; a cell counts as a link when it reads above 0.

// Every row has exactly two links. A table of a single row has no rows to fail.
bool EveryRowHasTwoLinks(const CellTable& links);

// The lengths above the diagonal added up, so that each link, recorded in both directions,
// counts once; wraps like unchecked 32-bit addition.
int SumOfLinks(const CellTable& links);

// The answer to "Hamiltonovská cesta?": "Každý uzel má právě 2 spojení" when every row has two
// links and they form one circle; when they form several separate circles, that they do and how
// many; otherwise "Každý uzel nemá právě 2 spojení" and the cities (by their row names) that
// have another number of links, with that number.
std::string LinkTourAnswer(const CellTable& links);
