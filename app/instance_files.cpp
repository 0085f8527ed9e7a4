#include "app/instance_files.h"

#include "app/form1.h"
#include "map/form3.h"
#include "map/instance_scaling.h"
#include "model/city_id.h"
#include "model/form2.h"
#include "model/form6.h"
#include "search/form5.h"

#include <array>
#include <charconv>
#include <set>
#include <utility>
#include <vector>

namespace {

int cityCount()
{
    return Form1->_PocMest.Position();
}

std::vector<MapPoint> placedOnMap(const TsplibInstance& instance, InstancePlacement& placement)
{
    std::vector<RealPoint> points;
    for (const TsplibCity& city : instance.cities)
        points.push_back({city.x, city.y});
    const ScaledInstance scaled =
        ScaleToMap(points, Form3->I1.Width(), Form3->I1.Height(),
                   RandomCityArea(Form3->ClientWidth(), Form3->ClientHeight()));
    placement = {scaled.scaled, scaled.factor};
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
    canvas.Pen.Mode = pmNot;
    canvas.Pen.Color = clBlack;
    canvas.LineTo(xb, yb);
    canvas.Pen.Mode = mode;
    const int length = Form1->Distance(xa, ya, xb, yb);
    Form6->SG.SetCellInt(rowB, rowA, length);
    Form6->SG.SetCellInt(rowA, rowB, length);
    ++Form3->Contents.manualLinks;
}

} // namespace

InstancePlacement LoadInstance(const TsplibInstance& instance)
{
    InstancePlacement placement;
    const std::vector<MapPoint> points = placedOnMap(instance, placement);
    const int n = static_cast<int>(instance.cities.size());
    CellTable& cities = Form2->SG;
    std::vector<int> rowOf(static_cast<std::size_t>(n) + 1, 0);
    for (int r = 1; r <= n; ++r) {
        const int id = instance.cities[r - 1].id;
        rowOf[id] = r;
        cities.SetCell(0, r, Form1->CityName(id - 1));
        cities.SetCellInt(1, r, points[r - 1].x);
        cities.SetCellInt(2, r, points[r - 1].y);
        cities.SetCell(3, r, "");
    }
    Form1->_PocMest.SetPosition(n);
    cities.SetRowCount(n + 1);
    Form2->Show();
    Form1->BuildDistanceTable();
    Form1->ComputeLegs();
    Form1->CopyTable(Form5->SG, Form2->SG);
    Form1->Msta1Click();
    Form1->DrawTour();
    // The cities of the file have none of the links of those they replace.
    Form6->EmptyLinks();
    Form6->PrepareLinkTable();
    for (const auto& [a, b] : instance.fixedEdges)
        addLink(rowOf[a], rowOf[b]);
    return placement;
}

std::string ScalingNotice(double factor)
{
    std::array<char, 32> buf;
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
    for (std::size_t i = 0; i < tour.ids.size(); ++i) {
        const int id = tour.ids[i];
        if (rowOf[id] == 0)
            return TsplibError{tour.idLines[i], "Město " + std::to_string(id) + " (" +
                                                    Form1->CityName(id - 1) +
                                                    ") mezi městy na mapě není."};
    }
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
    Form1->ComputeLegs();
    Form1->BuildDistanceTable();
    Form1->Spoje2Click();
    return Form1->TourLength();
}

std::variant<TsplibInstance, TsplibError> CurrentInstance()
{
    const int n = cityCount();
    if (n <= 0)
        return TsplibError{0, "Není co uložit: na mapě není žádné město."};
    const CellTable& cities = Form2->SG;
    TsplibInstance instance;
    std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
    for (int r = 1; r <= n; ++r) {
        const int id = CityIdForName(cities.Cell(0, r));
        if (id < 1 || id > n || seen[id])
            return TsplibError{0, "Město v řádku " + std::to_string(r) + " se jmenuje „" +
                                      cities.Cell(0, r) + "“; uložit lze jen města pojmenovaná " +
                                      Form1->CityName(0) + " až " + Form1->CityName(n - 1) +
                                      ", každé jednou."};
        seen[id] = true;
        instance.cities.push_back({id, static_cast<double>(cities.CellInt(1, r)),
                                   static_cast<double>(cities.CellInt(2, r))});
    }
    const CellTable& links = Form6->SG;
    std::set<std::pair<int, int>> edges;
    for (int r = 1; r < links.RowCount(); ++r) {
        const int a = CityIdForName(links.Cell(0, r));
        for (int c = 1; c < links.ColCount(); ++c) {
            const int b = CityIdForName(links.Cell(c, 0));
            if (a >= 1 && a <= n && b >= 1 && b <= n && a != b && links.CellInt(c, r) > 0)
                edges.insert({std::min(a, b), std::max(a, b)});
        }
    }
    instance.fixedEdges.assign(edges.begin(), edges.end());
    return instance;
}
