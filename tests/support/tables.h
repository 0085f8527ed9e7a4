#pragma once

#include <QStringList>

#include <string>

class CellTable;

// The names of rows 1 to RowCount - 1 joined with the separator.
std::string arrangement(const CellTable& table, const std::string& separator = "");

// Every cell within the table's counts, so that two tables can be compared whole.
QStringList cells(const CellTable& table);

// The links of a link table by the names of their cities ("A–B 72"), sorted, whatever the
// order of its rows.
QStringList linksByName(const CellTable& links);
