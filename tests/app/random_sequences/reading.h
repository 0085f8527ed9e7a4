#pragma once

// The program's tables and map read the way the model and the checks of a random sequence
// need them: whole tables to compare, cities by row or by point, links by their headers.

#include "support/picture.h"

#include <string>
#include <vector>

class CellTable;

// Every cell within a table's counts, and the counts.
struct Snapshot
{
    int cols = 0;
    int rows = 0;
    std::vector<std::string> cells;
    bool operator==(const Snapshot&) const = default;
};

// Up to column lastCol, or every column.
Snapshot snapshot(const CellTable& table, int lastCol = -1);

// The map's picture as it stands, without creating one: empty while the map has none.
Picture pictureSnapshot();
bool pictureIsWhite();

int distance(int x1, int y1, int x2, int y2);

// The name "Generuj náhodné" gives the city of this index: A…Z, AA…ZZ, AAA…
std::string cityName(int index);
int cityX(int row);
int cityY(int row);

// Rows of the city table, within its count, that bear the name.
int citiesNamed(const std::string& name);

// The row of the city whose square holds the point, the lowest row first; -1 if none.
int cityAt(int x, int y);

// The row and column of the link table named by this name alone, or -1 if none or several.
int onlyHeader(const std::string& name);
bool anyHeader(const std::string& name);

// A table as its rows of cells, for a failure report.
std::string tableText(const char* name, const CellTable& table);
