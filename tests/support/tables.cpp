/*
 * Turns tables into strings and lists that compare directly, reading only within the current row
 * and column counts.
 */
#include "support/tables.h"

#include "model/cell_table.h"

std::string arrangement(const CellTable& table, const std::string& separator)
{
    std::string names;
    for (int r = 1; r < table.RowCount(); ++r) {
        if (r > 1)
            names += separator;
        names += table.Cell(0, r);
    }
    return names;
}

QStringList cells(const CellTable& table)
{
    QStringList all;
    for (int r = 0; r < table.RowCount(); ++r)
        for (int c = 0; c < table.ColCount(); ++c)
            all << QString::fromStdString(table.Cell(c, r));
    return all;
}

QStringList linksByName(const CellTable& links)
{
    // Only a cell whose row name sorts before its column name is taken, so a link filled in both
    // ways is listed once: A–B counts, B–A and the diagonal do not.
    QStringList found;
    for (int r = 1; r < links.RowCount(); ++r)
        for (int c = 1; c < links.ColCount(); ++c)
            if (links.Cell(0, r) < links.Cell(c, 0) && !links.Cell(c, r).empty())
                found << QString::fromStdString(links.Cell(0, r) + "–" + links.Cell(c, 0) + " " +
                                                links.Cell(c, r));
    found.sort();
    return found;
}
