/*
 * Compares the running program's windows and tables with what a random sequence of actions should
 * have left. The expected state is kept beside the program in expected_, and a mismatch goes to
 * check with a message. One method covers what must hold at any time, links and messages included;
 * the others fit one action each and share the helpers for legs, best length and distances.
 * Several need a snapshot or totals from before the action, so the caller must collect these
 * first. Several loops stop once the verdict has failed.
 */
#include "checks.h"

#include "app/form1.h"
#include "map/city_size.h"
#include "map/form3.h"
#include "model/form2.h"
#include "model/form4.h"
#include "model/form6.h"
#include "search/form5.h"
#include "support/app_fixture.h"
#include "support/brute_force_run.h"
#include "support/ui_input.h"

#include <map>
#include <utility>

namespace {

// This text and the next are compared whole, the blank at the end included; the others by their
// beginning, as more text may follow.
const std::string kKonec = "Konec ";
const std::string kTwoLinks = "Každý uzel má právě 2 spojení";
const std::string kNotTwoLinks = "Každý uzel nemá právě 2 spojení";
const std::string kSeveralCircles = "Spoje netvoří jednu okružní cestu";
// A save with no city to save, or with cities a file cannot name.
const std::string kNothingToSave = "Není co uložit";
const std::string kUnnamedCity = "Město v řádku ";

} // namespace

// Read the way "Hamiltonovská cesta?" and "Spočti délku spoje" define them.
LinkTotals linkTotals()
{
    const CellTable& lt = Form6->SG;
    LinkTotals totals;
    for (int r = 1; r < lt.RowCount(); ++r) {
        int count = 0;
        for (int c = 1; c < lt.ColCount(); ++c) {
            count += lt.CellInt(c, r) > 0 ? 1 : 0;
            // Each link stands in two cells, so the sum is twice the links' length: links of 30
            // and 50 give 160.
            if (c != r)
                totals.sum += lt.CellInt(c, r);
        }
        totals.everyTwo = totals.everyTwo && count == 2;
    }
    return totals;
}

void Checks::always(bool holding)
{
    // After a failure the expected state can no longer be relied on, so nothing more is tested.
    if (verdict_.failed())
        return;
    check(ui::mapImage()->size() == QSize(641, 497), "the map image changed its size");
    if (Form3->I1.HasPicture())
        check(Form3->I1.Canvas().Width() == 641 && Form3->I1.Canvas().Height() == 497,
              "the map picture changed its size");
    check(Form3->ClientWidth() == 641 && Form3->ClientHeight() == 498,
          "the map window changed its client size");
    check(!Form5->Visible(), "the tour store window was shown");
    check(Form1->Visible(), "the main window is hidden while the program runs");
    const int n = Form1->_PocMest.Position();
    check(n == expected_.n,
          "the count shows " + std::to_string(n) + ", expected " + std::to_string(expected_.n));
    const bool b1 = Form1->Button1.Enabled();
    const bool b3 = Form1->Button3.Enabled();
    // The value 0 stands for no press yet, with both buttons enabled; 1 leaves only Button1
    // enabled, any other value only Button3.
    check(expected_.firstPressed == 0   ? (b1 && b3)
          : expected_.firstPressed == 1 ? (b1 && !b3)
                                        : (!b1 && b3),
          "the set-up buttons are not enabled as the first press decided");
    // ShowSums writes numbers only, so a label still reading "_suma" has not been set by it yet
    // and is accepted.
    for (const auto& [label, table] :
         {std::pair{&Form5->_suma, &Form5->SG}, {&Form5->_Suma1, &Form5->SGMin}})
        check(label->Caption() == "_suma" ||
                  label->Caption() == std::to_string(Form5->LegSum(*table)),
              "a sum label of the tour store does not show its table's leg sum");
    const CellTable& lt = Form6->SG;
    // The range is fixed at 101, not taken from the table's present size. Only cells above the
    // diagonal are visited, each against its mirror.
    for (int r = 1; r <= 101 && !verdict_.failed(); ++r)
        for (int c = r + 1; c <= 101; ++c)
            check(lt.Cell(c, r) == lt.Cell(r, c), "the link table is not symmetric");
    // Tested only once expected_ says the table has been rebuilt. For 5 cities the inner loop
    // makes 4 + 3 + 2 + 1 = 10 comparisons.
    if (expected_.rebuilt) {
        const CellTable& dt = Form4->SG;
        check(dt.ColCount() == dt.RowCount(), "the distance table is not square");
        for (int i = 1; i < dt.RowCount() && !verdict_.failed(); ++i) {
            check(dt.Cell(i, i) == "0" && dt.Cell(0, i) == dt.Cell(i, 0),
                  "the distance table's diagonal or headers are wrong");
            for (int j = i + 1; j < dt.RowCount(); ++j)
                check(dt.Cell(j, i) == dt.Cell(i, j), "the distance table is not symmetric");
        }
    }
    // With a button held a drag may or may not be going on, so only the released state can be
    // judged.
    if (!holding)
        check(!Form3->Dragging, "a drag is going on with no button held");
    links();
    messages();
}

// Every link cell holds the length of a link drawn between the cities its headers name, and
// every link drawn between cities the headers name once each is there.
void Checks::links()
{
    const CellTable& lt = Form6->SG;
    for (int r = 1; r < lt.RowCount() && !verdict_.failed(); ++r)
        for (int c = 1; c < lt.ColCount(); ++c) {
            const std::string& text = lt.Cell(c, r);
            if (c == r || text.empty())
                continue;
            // The pair of names is the key, not the cell's place, since the headers decide which
            // cities a row and a column stand for.
            const auto drawn = expected_.drawnLinks.find(linkNames(lt.Cell(0, r), lt.Cell(c, 0)));
            // Any of the lengths recorded for the pair will do. The text must also equal its own
            // number written out, which rules out stray characters. The end test comes first,
            // because the iterator is read after it.
            check(drawn != expected_.drawnLinks.end() &&
                      drawn->second.count(lt.CellInt(c, r)) == 1 &&
                      text == std::to_string(lt.CellInt(c, r)),
                  "link cell " + std::to_string(c) + "," + std::to_string(r) + " holds " + text +
                      ", no link drawn between " + lt.Cell(0, r) + " and " + lt.Cell(c, 0));
        }
    for (const auto& [names, length] : expected_.knownLinks) {
        // Both numbers must be above 0 before the cell is read; the order of the && keeps it so.
        // One direction is enough here, as always() compares the mirrored cells before it calls
        // this.
        const int a = onlyHeader(names.first);
        const int b = onlyHeader(names.second);
        check(a > 0 && b > 0 && lt.Cell(b, a) == std::to_string(length),
              "the link " + names.first + "-" + names.second + " of length " +
                  std::to_string(length) + " is missing from the link table");
    }
}

void Checks::messages()
{
    if (expected_.quit)
        return;
    for (const std::string& text : app_->messages)
        check(text == kKonec || text == kTwoLinks || text.starts_with(kSeveralCircles) ||
                  text.starts_with(kNotTwoLinks + ". ") || text.starts_with(kNothingToSave) ||
                  text.starts_with(kUnnamedCity),
              "unexpected message: " + text);
    // The number is compared as well: a known text shown once too often, or not at all, would pass
    // the loop above.
    check(app_->messages.size() == expected_.messages, std::to_string(app_->messages.size()) +
                                                           " messages shown, expected " +
                                                           std::to_string(expected_.messages));
}

// Rows 1 to N carry the legs of the closed round trip through them.
void Checks::legsFresh(const std::string& after)
{
    const int n = expected_.n;
    for (int r = 1; r <= n && !verdict_.failed(); ++r) {
        // The last row's leg closes the trip: with 4 cities, row 4 is measured to row 1. A single
        // city is measured to itself.
        const int next = r == n ? 1 : r + 1;
        check(Form2->SG.CellInt(3, r) == distance(cityX(r), cityY(r), cityX(next), cityY(next)),
              "after " + after + " the leg of row " + std::to_string(r) + " is not its distance");
    }
}

void Checks::cityTableIsBest(const std::string& after)
{
    // RecordIfShorter copies the city table to SGMin at each improvement, so a search must end
    // with that copy back in the city table.
    check(snapshot(Form2->SG) == snapshot(Form5->SGMin),
          "after " + after + " the city table does not hold the best arrangement");
}

void Checks::bestLength(const std::string& after)
{
    int sum = 0;
    // Column 3 holds the legs, the last one leading back to row 1, so the sum is the whole round
    // trip.
    for (int r = 1; r <= expected_.n; ++r)
        sum += Form5->SGMin.CellInt(3, r);
    check(sum == Form1->BestLength, "after " + after + " BestLength " +
                                        std::to_string(Form1->BestLength) +
                                        " is not the best table's leg sum " + std::to_string(sum));
}

// The distance table belongs to the cities in the city table, in some order of them.
void Checks::distancesOfCities(const std::string& after)
{
    const int n = expected_.n;
    // Places are looked up by name, so the distance table may list the cities in another order
    // than the city table.
    std::map<std::string, std::pair<int, int>> at;
    for (int r = 1; r <= n; ++r)
        if (!at.emplace(Form2->SG.Cell(0, r), std::pair{cityX(r), cityY(r)}).second)
            return; // a name twice: the order cannot be told
    const CellTable& dt = Form4->SG;
    check(dt.RowCount() == n + 1, "after " + after + " the distance table is not N + 1 square");
    for (int i = 1; i <= n && !verdict_.failed(); ++i) {
        const auto a = at.find(dt.Cell(0, i));
        check(a != at.end(),
              "after " + after + " the distance table names a city not in the table");
        // The function goes on after a failed check, so a missing entry must end it here before
        // the iterator is read.
        if (a == at.end())
            return;
        for (int j = 1; j <= n && !verdict_.failed(); ++j) {
            const auto b = at.find(dt.Cell(0, j));
            if (b == at.end())
                return;
            check(dt.CellInt(j, i) == distance(a->second.first, a->second.second, b->second.first,
                                               b->second.second),
                  "after " + after + " the distance table does not fit the cities");
        }
    }
}

// N new cities named A, B, C… inside the margins, their legs and distances, the base table a
// copy, and a link table prepared for them without a link.
void Checks::afterGenerate()
{
    const int n = expected_.n;
    const CellTable& sg = Form2->SG;
    check(sg.RowCount() == n + 1, "\"Generuj náhodné\" left the city table without N + 1 rows");
    for (int r = 1; r <= n && !verdict_.failed(); ++r) {
        check(sg.Cell(0, r) == cityName(r - 1), "city " + std::to_string(r) + " is misnamed");
        check(cityX(r) >= 10 && cityX(r) <= 630 && cityY(r) >= 10 && cityY(r) <= 477,
              "city " + sg.Cell(0, r) + " lies outside 10..630 x 10..477");
    }
    legsFresh("\"Generuj náhodné\"");
    for (int i = 1; i <= n && !verdict_.failed(); ++i)
        for (int j = 1; j <= n; ++j)
            check(Form4->SG.CellInt(j, i) == distance(cityX(i), cityY(i), cityX(j), cityY(j)),
                  "the distance table does not hold the distances of the new cities");
    check(snapshot(Form5->SG) == snapshot(sg), "the base table is not the new arrangement");
    check(Form6->SG.RowCount() == n + 1 && Form6->SG.ColCount() == n + 1,
          "the link table was not prepared for N cities");
    // A prepared table has 0 on the diagonal and empty cells elsewhere; an empty cell means no
    // link, as in links().
    for (int r = 1; r <= n && !verdict_.failed(); ++r)
        for (int c = 1; c <= n; ++c)
            check(Form6->SG.Cell(c, r) == (c == r ? "0" : ""),
                  "\"Generuj náhodné\" did not start without links");
    check(Form2->Visible() && Form3->Visible(), "the city table or the map is not shown");
}

void Checks::afterMapCommand(int item)
{
    check(Form3->Visible(), "a \"Mapa\" command did not show the map");
    const int last = expected_.n;
    if (last <= 0)
        check(pictureIsWhite(), "a \"Mapa\" command drew something with no city");
    // The last city drawn keeps the left edge of its circle: no later circle or name covers it.
    if (item == 0 && last >= 1 && cityX(last) >= CityRadius && cityX(last) <= 640 &&
        cityY(last) >= 2 && cityY(last) <= 495) {
        // The conditions above keep the pixels on the picture: for cityY from 2 to 495 the rows
        // cityY - 2 to cityY + 1 lie between 0 and 496. One pixel of value 0 among the four is
        // enough.
        bool outline = false;
        for (int dy = -2; dy <= 1; ++dy)
            outline = outline ||
                      (Form3->I1.Canvas().Pixel(cityX(last) - CityRadius, cityY(last) + dy) == 0);
        check(outline, "\"Města\" shows no circle around city " + std::to_string(last));
    }
}

void Checks::afterHeuristic(const Snapshot& baseBefore)
{
    messages();
    cityTableIsBest("the heuristic search");
    check(Form1->_min.Caption() == std::to_string(Form1->BestLength),
          "after the heuristic search _min is not BestLength");
    check(snapshot(Form5->SG, 2) == baseBefore,
          "the heuristic search changed the base arrangement");
    // With N above the number of city rows, the checks that count to N would read rows the table
    // does not have.
    if (expected_.n <= Form2->SG.RowCount() - 1) {
        bestLength("the heuristic search");
        legsFresh("the heuristic search");
        distancesOfCities("the heuristic search");
    }
}

void Checks::afterRun(const Effects& run, bool stopRequested, long steps, int m, bool plainNames)
{
    const int n = expected_.n;
    cityTableIsBest("a brute-force run");
    check(Form3->Visible(), "a brute-force run did not leave the map shown");
    check(Form1->StopRequested == stopRequested,
          "StopRequested after a run does not match the stop requests made");
    const std::string best = std::to_string(Form1->BestLength);
    // A heuristic search started during the run writes its own label, so either label may carry
    // the best length.
    if (run.heuristic)
        check(Form1->_MinR.Caption() == best || Form1->_min.Caption() == best,
              "after a run BestLength is neither _MinR nor _min");
    else
        check(Form1->_MinR.Caption() == best, "after a run _MinR is not BestLength");
    // These checks go by the present N, while a run during which N changed may have found its best
    // for another N.
    if (!run.nChanged && n <= Form2->SG.RowCount() - 1) {
        bestLength("a brute-force run");
        legsFresh("a brute-force run");
        // With N below M the run moves cities in and out of the first N rows, so the last
        // exchange's distance table can hold other cities than the restored best. Cities
        // replaced or added during the run are no excuse: the run ends on them.
        if (n == Form2->SG.RowCount() - 1)
            distancesOfCities("a brute-force run");
    }
    // The step count can be foretold only for an outermost run with plain names that was neither
    // stopped nor cut off by quitting.
    if (!run.nested && !run.stopped && plainNames && !expected_.quit) {
        const long expected = runSteps(m);
        check(steps == expected, "a run over " + std::to_string(m) + " cities took " +
                                     std::to_string(steps) + " steps, not " +
                                     std::to_string(expected));
    }
}

void Checks::afterPress(int x, int y, int hit, bool draggingBefore)
{
    check(Form3->DragCity == hit, "a press on the map did not find the city under it");
    // On a city the start point is its centre, not the pressed point: a press at 103,98 on a city
    // at 100,100 must give 100,100. Off the cities it is the pressed point itself.
    if (hit > 0)
        check(Form3->Dragging && Form3->StartX == cityX(hit) && Form3->StartY == cityY(hit),
              "a press on a city did not start a drag at its centre");
    else
        check(Form3->Dragging == draggingBefore && Form3->StartX == x && Form3->StartY == y,
              "a press off every city changed the drag state");
}

void Checks::afterLink(LinkCells cells, const std::string& from, const std::string& to, int length,
                       const Snapshot& linksBefore)
{
    switch (cells) {
    case LinkCells::Written: {
        const int a = onlyHeader(from);
        const int b = onlyHeader(to);
        check(Form6->SG.CellInt(a, b) == length && Form6->SG.CellInt(b, a) == length,
              "a link was not recorded with its length both ways under its cities' names");
        break;
    }
    case LinkCells::Unchanged:
        check(snapshot(Form6->SG) == linksBefore,
              "a link of a city the link table does not name changed the table");
        break;
    case LinkCells::Either:
        break;
    }
}

// The city appended as row N under the next name, at the point or at the centre of the city
// the click hit, without a leg, and saved as the base; from two cities on the city table has
// N + 1 rows and the link table follows it.
void Checks::afterDoubleClick(int x, int y)
{
    const int n = expected_.n;
    const CellTable& sg = Form2->SG;
    // N already counts the new city: for N = 3 the row is 3 and the name cityName(2). No leg has
    // been computed for it, so a number in column 3 would be a leftover.
    check(sg.Cell(0, n) == cityName(n - 1) && cityX(n) == x && cityY(n) == y &&
              sg.Cell(3, n).empty(),
          "a double-click did not add city " + cityName(n - 1) + " at " + std::to_string(x) + "," +
              std::to_string(y) + "; row " + std::to_string(n) + " holds " + sg.Cell(0, n) + " " +
              sg.Cell(1, n) + "," + sg.Cell(2, n) + " leg \"" + sg.Cell(3, n) + "\", count " +
              std::to_string(Form1->_PocMest.Position()));
    check(!Form3->Dragging, "a double-click left a drag going");
    check(snapshot(Form5->SG) == snapshot(sg), "a double-click did not save the base table");
    if (n >= 2) {
        check(sg.RowCount() == n + 1, "a double-click did not give the city table N + 1 rows");
        check(Form6->SG.RowCount() == n + 1, "a double-click did not prepare the link table");
    }
}

void Checks::afterPopup(int choice, const Snapshot& linksBefore, const LinkTotals& before)
{
    const CellTable& lt = Form6->SG;
    switch (choice) {
    case 1:
        messages();
        // Two links at every city do not yet make one round trip: six cities in two separate
        // triangles have them too, so either answer is accepted. The totals come from before the
        // command.
        if (!expected_.quit && !app_->messages.empty())
            check(before.everyTwo ? app_->messages.back() == kTwoLinks ||
                                        app_->messages.back().starts_with(kSeveralCircles)
                                  : app_->messages.back().starts_with(kNotTwoLinks + ". "),
                  "\"Hamiltonovská cesta?\" gave the wrong answer");
        break;
    case 2:
        // Halved because each link was summed from both of its cells: a total of 160 must show 80.
        check(Form1->_MinRuc.Caption() == std::to_string(before.sum / 2),
              "\"Spočti délku spoje\" shows " + Form1->_MinRuc.Caption() +
                  ", not half the links' total " + std::to_string(before.sum) + " of a " +
                  std::to_string(lt.ColCount()) + " x " + std::to_string(lt.RowCount()) + " table");
        break;
    case 3:
        // The diagonal must be empty too, unlike after new cities are generated, when it holds 0.
        for (int r = 1; r < lt.RowCount(); ++r)
            for (int c = 1; c < lt.ColCount(); ++c)
                check(lt.Cell(c, r).empty(), "\"Nuluji spoje\" left a link in the table");
        break;
    default:
        check(snapshot(Form6->SG) == linksBefore, "an escaped popup changed the links");
    }
}
