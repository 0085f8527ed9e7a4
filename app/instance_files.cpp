/*
 * Moves an instance between the file format's structures and the program's tables: the city table
 * in Form2->SG, the link table in Form6->SG, the base table in Form5->SG, and the map with
 * Form3->Contents beside it. LoadInstance places the coordinates, fills city rows 1 to N, has the
 * other tables built, draws the map and enters the links last. CurrentInstance goes the other way,
 * and the note it writes among the comments is what LoadInstance later reads to bring the picture
 * back. ApplyTour only permutes the city rows; their order is the round trip, so what depends on
 * it is computed again.
 */
#include "app/instance_files.h"

#include "app/form1.h"
#include "map/form3.h"
#include "map/instance_scaling.h"
#include "map/map_note.h"
#include "model/city_id.h"
#include "model/form2.h"
#include "model/form6.h"
#include "model/legs.h"
#include "search/form5.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

// N is the position of a control, not the row count of the city table, so it can run past the rows
// that hold cities.
int cityCount()
{
    return Form1->_PocMest.Position();
}

// The program's note among the file's comments: the first one it can read.
std::optional<MapNote> noteOf(const TsplibInstance& instance)
{
    for (const std::string& comment : instance.comments)
        if (auto note = ReadMapNote(comment))
            return note;
    return std::nullopt;
}

// The points come back in the order of instance.cities; LoadInstance relies on it when it pairs
// points[r - 1] with cities[r - 1].
std::vector<MapPoint> placedOnMap(const TsplibInstance& instance,
                                  const std::optional<MapNote>& note, InstancePlacement& placement)
{
    std::vector<RealPoint> points;
    for (const TsplibCity& city : instance.cities)
        points.push_back({city.x, city.y});
    std::optional<MapPlacement> kept;
    if (note)
        kept = note->placement;
    const ScaledInstance scaled =
        ScaleToMap(points, Form3->I1.Width(), Form3->I1.Height(),
                   RandomCityArea(Form3->ClientWidth(), Form3->ClientHeight()), kept);
    placement = {scaled.scaled, scaled.factor, scaled.placement};
    return scaled.points;
}

// The link drawn between the cities of two rows and recorded, as a drag from one to the
// other leaves it.
void addLink(int rowA, int rowB)
{
    const CellTable& cities = Form2->SG;
    const int xa = cities.CellInt(1, rowA);
    const int ya = cities.CellInt(2, rowA);
    const int xb = cities.CellInt(1, rowB);
    const int yb = cities.CellInt(2, rowB);
    TCanvas& canvas = Form3->I1.Canvas();
    const TPenMode mode = canvas.Pen.Mode;
    canvas.MoveTo(xa, ya);
    // pmNot inverts the pixels under the line whatever the pen's colour, so drawing the same link
    // a second time would wipe it out.
    canvas.Pen.Mode = pmNot;
    canvas.Pen.Color = clBlack;
    canvas.LineTo(xb, yb);
    canvas.Pen.Mode = mode;
    const int length = Form1->Distance(xa, ya, xb, yb);
    // Row r of the city table is both row r and column r of the link table, and a length goes into
    // both halves: rows 2 and 5 fill cells (5, 2) and (2, 5).
    Form6->SG.SetCellInt(rowB, rowA, length);
    Form6->SG.SetCellInt(rowA, rowB, length);
    // Names are kept, not row numbers; linksToSave turns them back into ids, in this same
    // direction.
    Form3->Contents.drawnLinks.emplace_back(cities.Cell(0, rowA), cities.Cell(0, rowB));
}

// The link recorded in the table only, as a link drawn before the map was drawn anew.
void recordLink(int rowA, int rowB)
{
    const CellTable& cities = Form2->SG;
    const int length = Form1->Distance(cities.CellInt(1, rowA), cities.CellInt(2, rowA),
                                       cities.CellInt(1, rowB), cities.CellInt(2, rowB));
    Form6->SG.SetCellInt(rowB, rowA, length);
    Form6->SG.SetCellInt(rowA, rowB, length);
}

// The links of the link table between two of the first n cities, by their ids: those drawn on
// the map first, in the order and the direction they were drawn, then the others, each once.
// `drawn` is how many of them the map shows.
std::vector<std::pair<int, int>> linksToSave(int n, int& drawn)
{
    const CellTable& links = Form6->SG;
    std::set<std::pair<int, int>> edges;
    for (int r = 1; r < links.RowCount(); ++r) {
        const int a = CityIdForName(links.Cell(0, r));
        for (int c = 1; c < links.ColCount(); ++c) {
            const int b = CityIdForName(links.Cell(c, 0));
            // Both halves of the table give the same ordered pair, so the set holds a link once:
            // (5, 2) and (2, 5) both become {2, 5}. The diagonal, lengths of 0 and names outside
            // the first n cities are passed over.
            if (a >= 1 && a <= n && b >= 1 && b <= n && a != b && links.CellInt(c, r) > 0)
                edges.insert({std::min(a, b), std::max(a, b)});
        }
    }
    std::vector<std::pair<int, int>> saved;
    std::set<std::pair<int, int>> taken;
    for (const auto& [from, to] : Form3->Contents.drawnLinks) {
        const int a = CityIdForName(from);
        const int b = CityIdForName(to);
        // The ordered pair serves only for the lookup, while the drawn direction is saved: a drag
        // from 5 to 2 is looked up as {2, 5} and saved as 5, 2. A link drawn twice is saved once,
        // and one no longer in the table is dropped.
        const std::pair<int, int> edge{std::min(a, b), std::max(a, b)};
        if (edges.contains(edge) && taken.insert(edge).second)
            saved.emplace_back(a, b);
    }
    // Counted before the undrawn links are appended, because LoadInstance splits the saved list at
    // this index.
    drawn = static_cast<int>(saved.size());
    for (const auto& edge : edges)
        if (!taken.contains(edge))
            saved.push_back(edge);
    return saved;
}

// How many of the first n cities, from the first on, show their legs.
int citiesWithLegs(int n)
{
    // The first empty cell in column 3 ends the count: with rows 1 to 3 filled, r stops at 4 and
    // the result is 3.
    int r = 1;
    while (r <= n && !Form2->SG.Cell(3, r).empty())
        ++r;
    return r - 1;
}

// The round trip through the first k cities, as the map showed it when the others had not
// been added yet.
void drawTourThrough(int k)
{
    TCanvas& canvas = Form3->I1.Canvas();
    const CellTable& cities = Form2->SG;
    canvas.Pen.Style = psDot;
    canvas.MoveTo(cities.CellInt(1, 1), cities.CellInt(2, 1));
    for (int r = 2; r <= k; ++r)
        canvas.LineTo(cities.CellInt(1, r), cities.CellInt(2, r));
    canvas.LineTo(cities.CellInt(1, 1), cities.CellInt(2, 1));
    Form3->Contents.tour = Form3->Contents.tour || k >= 2;
    Form3->Contents.tourCities = k;
}

// The map as the note says it was: the cities, and under the links the round trip or every
// link between two cities. A round trip through the first cities only was drawn before the
// others were added, and so lies under them.
void drawAsNoted(const MapNote& note, int n)
{
    // A negative tourCities stands for all the cities. With 8 of 10, cities 1 to 8 are drawn, then
    // their round trip, then cities 9 and 10 over it.
    if (note.tour && !note.allLinks && note.tourCities >= 0 && note.tourCities < n) {
        Form1->ClearMap();
        const int k = note.tourCities;
        for (int r = 1; r <= k; ++r)
            Form1->DrawCity(r);
        drawTourThrough(k);
        for (int r = k + 1; r <= n; ++r)
            Form1->DrawCity(r);
        Form3->Show();
        return;
    }
    Form1->Msta1Click();
    if (note.allLinks)
        Form1->DrawAllLinks();
    else if (note.tour)
        Form1->DrawTour();
}

} // namespace

InstancePlacement LoadInstance(const TsplibInstance& instance)
{
    const std::optional<MapNote> note = noteOf(instance);
    const MapNote shown = note.value_or(MapNote());
    InstancePlacement placement;
    const std::vector<MapPoint> points = placedOnMap(instance, note, placement);
    const int n = static_cast<int>(instance.cities.size());
    CellTable& cities = Form2->SG;
    // Indexed by id, so the ids must lie in 1 to n. A file listing 3, 1, 2 gives rowOf[3] = 1,
    // rowOf[1] = 2 and rowOf[2] = 3.
    std::vector<int> rowOf(static_cast<std::size_t>(n) + 1, 0);
    for (int r = 1; r <= n; ++r) {
        const int id = instance.cities[r - 1].id;
        rowOf[id] = r;
        cities.SetCell(0, r, Form1->CityName(id - 1));
        cities.SetCellInt(1, r, points[r - 1].x);
        cities.SetCellInt(2, r, points[r - 1].y);
        // Legs left from the replaced cities would otherwise be counted by citiesWithLegs at the
        // next save.
        cities.SetCell(3, r, "");
    }
    Form1->_PocMest.SetPosition(n);
    cities.SetRowCount(n + 1);
    Form2->Show();
    Form1->BuildDistanceTable();
    // A negative legCities means every city; a count above n is cut to n, so 7 for an instance of
    // 5 writes 5.
    if (shown.legs)
        WriteLegs(cities, shown.legCities >= 0 ? std::min(shown.legCities, n) : n);
    Form1->CopyTable(Form5->SG, Form2->SG);
    // Has to come before the links, since drawing the map anew would lose the lines addLink puts
    // on it.
    drawAsNoted(shown, n);
    // The cities of the file have none of the links of those they replace.
    Form6->EmptyLinks();
    Form6->PrepareLinkTable();
    const auto drawn = static_cast<std::size_t>(shown.drawnLinks);
    for (std::size_t i = 0; i < instance.fixedEdges.size(); ++i) {
        const auto& [a, b] = instance.fixedEdges[i];
        // The sign is tested first because a negative count turns huge in the unsigned `drawn`.
        // With 2 of 5 links drawn, indices 0 and 1 go on the map and 2 to 4 into the table only.
        if (shown.drawnLinks < 0 || i < drawn)
            addLink(rowOf[a], rowOf[b]);
        else
            recordLink(rowOf[a], rowOf[b]);
    }
    return placement;
}

OpenedFile KeptFromFile(const std::string& path, const TsplibInstance& instance,
                        const MapPlacement& placement)
{
    OpenedFile kept{path, instance, placement};
    // CurrentInstance appends a new note behind these comments and noteOf takes the first it can
    // read, so an old one left here would win at the next load.
    std::erase_if(kept.instance.comments, [](const std::string& c) { return IsMapNote(c); });
    return kept;
}

std::string ScalingNotice(double factor)
{
    std::array<char, 32> buf;
    // Three significant digits, with a dot in any locale: 0.123456 becomes "0.123" and is shown as
    // "0,123".
    const auto end =
        std::to_chars(buf.data(), buf.data() + buf.size(), factor, std::chars_format::general, 3)
            .ptr;
    std::string shown(buf.data(), end);
    for (char& ch : shown)
        if (ch == '.')
            ch = ',';
    return "Souřadnice ze souboru jsou přepočteny na mapu: jednotka souboru je " + shown +
           " pixelu. Délky jsou teď v pixelech mapy.";
}

std::variant<int, TsplibError> ApplyTour(const TsplibTour& tour)
{
    const int n = cityCount();
    if (tour.dimension != n)
        return TsplibError{tour.dimensionLine,
                           "Okružní cesta je pro " + std::to_string(tour.dimension) +
                               " měst, na mapě je jich " + std::to_string(n) + "."};
    CellTable& cities = Form2->SG;
    std::vector<int> rowOf(static_cast<std::size_t>(n) + 1, 0);
    for (int r = 1; r <= n; ++r) {
        const int id = CityIdForName(cities.Cell(0, r));
        if (id >= 1 && id <= n && rowOf[id] == 0)
            rowOf[id] = r;
    }
    // Every check is done before the first cell is written, so a fault leaves the tables as they
    // were.
    for (std::size_t i = 0; i < tour.ids.size(); ++i) {
        const int id = tour.ids[i];
        if (rowOf[id] == 0)
            return TsplibError{tour.idLines[i], "Město " + std::to_string(id) + " (" +
                                                    Form1->CityName(id - 1) +
                                                    ") mezi městy na mapě není."};
    }
    // The rows are copied out first, since writing in place would destroy rows still needed: for
    // the tour 3, 1, 2 row 1 takes city 3 while its old content must still reach row 2.
    std::vector<std::vector<std::string>> rows;
    for (const int id : tour.ids) {
        std::vector<std::string> row;
        for (int c = 0; c < cities.ColCount(); ++c)
            row.push_back(cities.Cell(c, rowOf[id]));
        rows.push_back(std::move(row));
    }
    for (int r = 1; r <= n; ++r)
        for (int c = 0; c < cities.ColCount(); ++c)
            cities.SetCell(c, r, rows[r - 1][c]);
    // The copied rows still carry the legs of the old order.
    Form1->ComputeLegs();
    Form1->BuildDistanceTable();
    Form1->Spoje2Click();
    return Form1->TourLength();
}

std::variant<TsplibInstance, TsplibError> CurrentInstance(const OpenedFile* opened)
{
    const int n = cityCount();
    const CellTable& cities = Form2->SG;
    const auto named = [&cities](int r) { return !cities.Cell(0, r).empty(); };
    bool anyNamed = false;
    for (int r = 1; r <= n && r < cities.RowCount() && !anyNamed; ++r)
        anyNamed = named(r);
    if (n <= 0 || !anyNamed)
        return TsplibError{0, "Není co uložit: na mapě není žádné město."};
    TsplibInstance instance;
    std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
    for (int r = 1; r <= n; ++r) {
        const int id = CityIdForName(cities.Cell(0, r));
        // N rows with ids in 1 to N and no repeat use each id exactly once, which loading needs
        // for its lookup by id.
        if (id < 1 || id > n || seen[id])
            return TsplibError{0, "Město v řádku " + std::to_string(r) + " se jmenuje „" +
                                      cities.Cell(0, r) + "“; uložit lze jen města pojmenovaná " +
                                      Form1->CityName(0) + " až " + Form1->CityName(n - 1) +
                                      ", každé jednou."};
        seen[id] = true;
        instance.cities.push_back({id, static_cast<double>(cities.CellInt(1, r)),
                                   static_cast<double>(cities.CellInt(2, r))});
    }
    MapNote note;
    const int withLegs = citiesWithLegs(n);
    note.legs = withLegs > 0;
    // -1 is written when all cities have legs: 7 of 10 gives 7, 10 of 10 gives -1.
    note.legCities = withLegs < n ? withLegs : -1;
    note.tour = Form3->Contents.tour;
    note.tourCities = Form3->Contents.tourCities < n ? Form3->Contents.tourCities : -1;
    note.allLinks = Form3->Contents.allLinks;
    instance.fixedEdges = linksToSave(n, note.drawnLinks);
    if (opened) {
        note.placement = opened->placement;
        for (TsplibCity& city : instance.cities) {
            const MapPoint pixel{static_cast<int>(city.x), static_cast<int>(city.y)};
            const auto inFile =
                std::find_if(opened->instance.cities.begin(), opened->instance.cities.end(),
                             [&city](const TsplibCity& c) { return c.id == city.id; });
            RealPoint point = opened->placement.ToFile(pixel);
            // Many file coordinates share one pixel, about ten units along each axis at 0.1 pixel
            // per unit, so ToFile alone could not give back the exact original. The file's own
            // point is used as long as it still lands on the city's pixel.
            if (inFile != opened->instance.cities.end() &&
                opened->placement.ToMap({inFile->x, inFile->y}) == pixel)
                point = {inFile->x, inFile->y};
            city.x = point.x;
            city.y = point.y;
        }
        instance.name = opened->instance.name;
        instance.comments = opened->instance.comments;
        instance.nodeCoordType = opened->instance.nodeCoordType;
        instance.displayDataType = opened->instance.displayDataType;
    }
    // Added after the file's comments are taken over, as that assignment would overwrite it.
    instance.comments.push_back(WriteMapNote(note));
    return instance;
}
