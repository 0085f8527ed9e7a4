#pragma once

#include "app/opened_file.h"
#include "map/map_contents.h"
#include "model/cell_table.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The text and counts of one table, including the cells kept beyond its counts.
struct TableCells
{
    int colCount = 0;
    int rowCount = 0;
    int cols = 0; // the extent looked at: every cell in it not listed below is empty
    int rows = 0;
    std::vector<std::pair<int, std::string>> filled; // by index row * cols + col, in order
    bool operator==(const TableCells&) const = default;
};

// A run of equal pixels of a picture, row after row.
struct PixelRun
{
    std::uint32_t pixel = 0;
    std::uint32_t length = 0;
    bool operator==(const PixelRun&) const = default;
};

// Everything a change of the instance can change, held as values: the city table, the count,
// the distance table, the tour store, the link table, the map's picture and what it shows, and
// the result labels. A table that has not changed since the last snapshot is shared with it.
struct InstanceSnapshot
{
    std::shared_ptr<const TableCells> cities;
    std::shared_ptr<const TableCells> distances;
    std::shared_ptr<const TableCells> base;
    std::shared_ptr<const TableCells> best;
    std::shared_ptr<const TableCells> links;
    int count = 0;
    MapContents map;
    std::vector<PixelRun> picture; // none while the map has no picture yet
    std::vector<std::string> labels;
    int bestLength = 0;
    // The file the instance came from, kept to save it back in its own units.
    std::optional<OpenedFile> opened;
    bool operator==(const InstanceSnapshot& other) const;
};

// Takes snapshots of the program's tables and puts them back. It remembers the last snapshot
// of each table with the table's version, and shares it while the table stays unchanged; it
// must live no longer than the windows whose tables it looks at.
class InstanceSnapshots
{
public:
    // The instance as the tables hold it now.
    InstanceSnapshot Take();
    // Puts every table, the count, the labels and the map's picture back as the snapshot holds
    // them. The set-up buttons stay as they are.
    void Restore(const InstanceSnapshot& snapshot);

private:
    struct Kept
    {
        const CellTable* table = nullptr;
        std::uint64_t version = 0;
        std::shared_ptr<const TableCells> cells;
    };
    Kept& keptFor(const CellTable& table);
    std::shared_ptr<const TableCells> cellsOf(const CellTable& table);
    void restore(CellTable& table, const std::shared_ptr<const TableCells>& cells);

    std::vector<Kept> kept_;
};
