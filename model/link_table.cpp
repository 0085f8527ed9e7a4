/*
 * Keeps the hand-made link table in step with the city table and empties it on request. A rebuild
 * first takes the recorded links out by city name, then resizes the grid and writes the headers, a
 * zero diagonal and the links at their cities' current rows. Clearing the links also clears the
 * map and draws its cities again.
 */
#include "app/form1.h"
#include "map/form3.h"
#include "model/city_key.h"
#include "model/form2.h"
#include "model/form6.h"
#include "model/link_checks.h"

#include <string>
#include <vector>

namespace {

int cityCount()
{
    return Form1->_PocMest.Position();
}

// The links recorded in the table, under the cities of rows 1 to n of the city table: cell
// (c, r) at index (r - 1) * n + c - 1. A link goes where its two cities now stand, found by
// the names the headers record; one whose city is no longer among them is dropped.
std::vector<std::string> linksFollowingTheirCities(const CellTable& links, const CellTable& cities,
                                                   int n)
{
    std::vector<std::string> moved(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    // A negative entry marks a header whose city is not found.
    std::vector<int> rowTo(static_cast<std::size_t>(links.RowCount()), -1);
    std::vector<int> colTo(static_cast<std::size_t>(links.ColCount()), -1);
    for (int r = 1; r < links.RowCount(); ++r)
        rowTo[r] = FindRow(cities, RowKey(links, r), n);
    for (int c = 1; c < links.ColCount(); ++c)
        colTo[c] = FindRow(cities, ColKey(links, c), n);
    for (int r = 1; r < links.RowCount(); ++r) {
        for (int c = 1; c < links.ColCount(); ++c) {
            const std::string& text = links.Cell(c, r);
            // Two headers may lead to the same row; their link would land on the diagonal, so it
            // is dropped as well.
            if (c == r || text.empty() || rowTo[r] < 0 || colTo[c] < 0 || rowTo[r] == colTo[c])
                continue;
            // Rows count from 1, the vector from 0: with n = 4, a link moved to cell (3, 2) lands
            // at index 1 * 4 + 2 = 6.
            moved[static_cast<std::size_t>(rowTo[r] - 1) * n + (colTo[c] - 1)] = text;
        }
    }
    return moved;
}

} // namespace

void TForm6::PrepareLinkTable()
{
    const int n = cityCount();
    // Must come before the resize and the new headers, because the links are found by the old
    // ones.
    const std::vector<std::string> links = linksFollowingTheirCities(SG, Form2->SG, n);
    SG.SetColCount(n + 1);
    SG.SetRowCount(n + 1);
    for (int r = 1; r <= n; ++r) {
        SG.SetCell(0, r, Form2->SG.Cell(0, r));
        SG.SetAlignCell(0, r, alCenter);
    }
    for (int c = 1; c <= n; ++c) {
        SG.SetCell(c, 0, Form2->SG.Cell(0, c));
        SG.SetAlignCell(c, 0, alCenter);
    }
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (i == j) {
                SG.SetCellInt(i, i, 0);
                SG.SetAlignCell(i, i, alCenter);
            } else {
                // Where no link was moved the text is empty, which wipes what the cell held under
                // the old order.
                SG.SetCell(j, i, links[static_cast<std::size_t>(i - 1) * n + (j - 1)]);
                SG.SetAlignCell(j, i, alCenter);
                SG.SetAlignCell(i, j, alCenter);
            }
        }
    }
}

bool TForm6::EveryCityHasTwoLinks() const
{
    return EveryRowHasTwoLinks(SG);
}

void TForm6::EmptyLinks()
{
    for (int r = 1; r < SG.RowCount(); ++r)
        for (int c = 1; c < SG.ColCount(); ++c)
            SG.SetCell(c, r, "");
}

void TForm6::ForgetLinks()
{
    for (int r = 1; r < SG.RowCount(); ++r)
        for (int c = 1; c < SG.ColCount(); ++c)
            if (c != r)
                SG.SetCell(c, r, "");
}

void TForm6::ClearLinks()
{
    EmptyLinks();
    Form1->ClearMap();
    const int n = cityCount();
    for (int r = 1; r <= n; ++r)
        Form1->DrawCity(r);
}

int TForm3::ManualLinksSum() const
{
    return SumOfLinks(Form6->SG);
}
