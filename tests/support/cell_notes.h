#pragma once

#include "model/cell_table.h"

#include <QStringList>

// Writes cells noted as "column row text", e.g. "2 1 300"; with no text the cell is emptied.
inline void writeNotedCells(CellTable& table, const QStringList& notes)
{
    for (const QString& note : notes) {
        const QStringList parts = note.split(' ');
        table.SetCell(parts[0].toInt(), parts[1].toInt(), parts.value(2).toStdString());
    }
}
