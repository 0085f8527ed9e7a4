#pragma once

#include "model/cell_table.h"

#include <cstdint>
#include <string>
#include <vector>

// Writes the distance table of cities 1 to n as a full rebuild leaves it (names in row 0 and
// column 0, the rounded distance of the row city and the column city in every cell, every
// written cell centred, the counts n + 1), but rewrites only the rows and columns of the
// cities whose name or coordinates changed since its last write, each pair once. A search
// rebuilds the table at every exchange, and an exchange moves two cities. A table changed by
// anything else since, or another table, is written in full.
class DistanceMatrixWriter
{
public:
    void Write(const CellTable& cities, CellTable& distances, int n);

private:
    struct City
    {
        std::string name;
        int x = 0;
        int y = 0;
        bool operator==(const City&) const = default;
    };

    void writeCity(const std::vector<City>& now, const std::vector<bool>& changed, int r,
                   CellTable& distances) const;

    const CellTable* table_ = nullptr;
    std::uint64_t version_ = 0; // the table's version right after the last write
    std::vector<City> written_; // by row, the cities of the last write, rows 1 to its n
    std::vector<City> now_;     // reused from write to write
    std::vector<bool> changed_;
};
