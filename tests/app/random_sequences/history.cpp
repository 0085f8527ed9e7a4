/*
 * Reads the whole visible state of the program into a Moment, names the first part in which two
 * Moments differ, and keeps the recorded changes in an undo and a redo list. momentNow reads the
 * global forms directly, so they must exist when it is called. A new change enters through
 * recorded; undo and redo then move it between the two lists and return the side of it that the
 * program should show. Neither checks for an empty list, so callers must ask canUndo or canRedo
 * first.
 */
#include "history.h"

#include "app/file_commands.h"
#include "app/form1.h"
#include "map/form3.h"
#include "model/form2.h"
#include "model/form4.h"
#include "model/form6.h"
#include "search/form5.h"

#include <algorithm>

namespace {

// Within the counts and two rows and columns beyond: a change of the counts shows, and so do
// cells a change left behind it.
Snapshot withMargin(const CellTable& table)
{
    // The counts are stored as they are while the cells reach further: 3 columns and 4 rows give 5
    // x 6 = 30 cells, read row by row.
    Snapshot s{table.ColCount(), table.RowCount(), {}};
    for (int row = 0; row < table.RowCount() + 2; ++row)
        for (int col = 0; col < table.ColCount() + 2; ++col)
            s.cells.push_back(table.Cell(col, row));
    return s;
}

} // namespace

Moment momentNow(const Expected& model)
{
    Moment moment;
    // difference() names a table by its position here, so this order must match its list of names.
    moment.tables = {withMargin(Form2->SG), withMargin(Form4->SG), withMargin(Form5->SG),
                     withMargin(Form5->SGMin), withMargin(Form6->SG)};
    moment.labels = {std::to_string(Form1->_PocMest.Position()),
                     Form1->_min.Caption(),
                     Form1->_MinR.Caption(),
                     Form1->_MinRuc.Caption(),
                     std::to_string(Form1->BestLength),
                     Form3->Contents.Describe()};
    const std::optional<OpenedFile>& opened = Form1->Files->Opened();
    moment.openedFile = opened ? opened->path : "none";
    moment.map = pictureSnapshot();
    moment.model = model;
    return moment;
}

// Stops at the first difference, in the order tables, labels, file, picture, so later ones go
// unreported. The model of the two moments is not compared.
std::string difference(const Moment& a, const Moment& b, bool withFile)
{
    const char* names[] = {"city", "distance", "base", "best", "link"};
    for (std::size_t i = 0; i < a.tables.size() && i < b.tables.size(); ++i)
        if (!(a.tables[i] == b.tables[i]))
            return std::string("the ") + names[i] + " table";
    if (a.labels != b.labels) {
        const auto joined = [](const std::vector<std::string>& labels) {
            std::string text;
            for (const std::string& label : labels)
                text += (text.empty() ? "" : ", ") + label;
            return text;
        };
        return "the count, the result labels, the best length or what the map shows (" +
               joined(a.labels) + " / " + joined(b.labels) + ")";
    }
    if (withFile && a.openedFile != b.openedFile)
        return "the file a save writes back (" + a.openedFile + " / " + b.openedFile + ")";
    // A map without a picture yet shows white, as a white picture does.
    const auto shown = [](const Picture& picture) { return picture.empty() || allWhite(picture); };
    if (a.map && b.map && *a.map != *b.map && !(shown(*a.map) && shown(*b.map)))
        return "the map's picture";
    return {};
}

std::vector<std::string> linksByName()
{
    const CellTable& links = Form6->SG;
    std::vector<std::string> found;
    // A pair of cities has two cells, and the name comparison takes one: for A and B the cell in
    // row A, column B passes and its mirror does not. A city paired with itself is dropped too.
    // Sorting then makes the result independent of the row order.
    for (int r = 1; r < links.RowCount(); ++r)
        for (int c = 1; c < links.ColCount(); ++c)
            if (links.Cell(0, r) < links.Cell(c, 0) && !links.Cell(c, r).empty())
                found.push_back(links.Cell(0, r) + "-" + links.Cell(c, 0) + " " + links.Cell(c, r));
    std::sort(found.begin(), found.end());
    return found;
}

void History::recorded(Moment before, Moment after)
{
    undo_.push_back({std::move(before), std::move(after)});
    // The 51st change makes the size exceed 50, so the oldest is dropped.
    if (undo_.size() > Limit)
        undo_.erase(undo_.begin());
    redo_.clear();
}

// The returned reference points into the redo list, so it must be used before that list changes
// again.
const Moment& History::undo()
{
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    return redo_.back().before;
}

const Moment& History::redo()
{
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    return undo_.back().after;
}
