#include "map/city_size.h"
#include "map/form3.h"
#include "model/form2.h"
#include "model/form6.h"
#include "search/form5.h"
#include "support/app_fixture.h"
#include "support/cities.h"
#include "support/city_points.h"
#include "support/link_names.h"
#include "support/picture.h"
#include "support/tour_meter.h"
#include "support/ui_input.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The map is driven through its window as the windowing system drives it, so the image's
// translation of the toolkit's events takes part in every test.

namespace {

constexpr std::uint32_t rgb = 0xFFFFFF;

// Two cities close enough for their squares to overlap: B a little right of A and below it.
constexpr QPoint overlapA(100, 100);
constexpr QPoint overlapB = overlapA + QPoint(CityRadius + 1, CityRadius - 1);

// `base` with the pixels of the line from one point to the other inverted.
Picture inverted(Picture base, QPoint from, QPoint to)
{
    TCanvas line(Form3->I1.Width(), Form3->I1.Height());
    line.MoveTo(from.x(), from.y());
    line.LineTo(to.x(), to.y());
    const Picture drawn = pictureOf(line);
    for (std::size_t i = 0; i < base.size(); ++i)
        if (drawn[i] != clWhite)
            base[i] ^= rgb;
    return base;
}

// The picture "Města" draws for the cities as they stand.
Picture citiesOnly()
{
    Form1->Msta1.Click();
    return mapPicture();
}

std::vector<std::string> linkCells()
{
    std::vector<std::string> cells;
    for (int r = 0; r <= 7; ++r)
        for (int c = 0; c <= 7; ++c)
            cells.push_back(Form6->SG.Cell(c, r));
    return cells;
}

QPoint centre(int row)
{
    return {Form2->SG.CellInt(1, row), Form2->SG.CellInt(2, row)};
}

// Right-clicks the map and chooses an item of the context menu once it is open. Returns the
// captions the menu showed.
QStringList chooseFromContextMenu(QPoint at, int item)
{
    const ui::PopupAnswer answer(item);
    ui::click(ui::mapImage(), at, Qt::RightButton);
    return answer.captions;
}

enum MenuItem
{
    hamiltonian,
    linkSum,
    clearLinks
};

const QPoint emptyGround(620, 480);

// Links by the names of their two cities, the earlier name first.
using Links = std::map<LinkNames, int>;

int rowNamed(const std::string& name)
{
    for (int r = 1; r <= Form1->_PocMest.Position(); ++r)
        if (Form2->SG.Cell(0, r) == name)
            return r;
    return -1;
}

// Every link cell holds, in both its cells, the length of a link drawn between the cities
// its headers name, and every link drawn is there; the sum follows. Empty when so.
QString linkTableProblem(const Links& drawn)
{
    const CellTable& sg = Form6->SG;
    for (int r = 1; r < sg.RowCount(); ++r)
        for (int c = 1; c < sg.ColCount(); ++c) {
            const std::string& text = sg.Cell(c, r);
            if (c == r || text.empty())
                continue;
            const auto link = drawn.find(linkNames(sg.Cell(0, r), sg.Cell(c, 0)));
            if (link == drawn.end() || text != std::to_string(link->second) ||
                sg.Cell(r, c) != text)
                return QString("cell %1,%2 holds %3").arg(c).arg(r).arg(text.c_str());
        }
    int sum = 0;
    for (const auto& [names, length] : drawn) {
        int row = -1, col = -1;
        for (int i = 1; i < sg.RowCount(); ++i) {
            row = sg.Cell(0, i) == names.first ? i : row;
            col = sg.Cell(i, 0) == names.second ? i : col;
        }
        if (row < 0 || col < 0 || sg.Cell(col, row) != std::to_string(length))
            return QString("no link %1-%2").arg(names.first.c_str(), names.second.c_str());
        sum += length;
    }
    if (Form3->ManualLinksSum() != sum)
        return QString("the sum is %1, not %2").arg(Form3->ManualLinksSum()).arg(sum);
    return {};
}

} // namespace

class TestMapEditing : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { app.reset(); }

    void dragBetweenCitiesDrawsLink_data();
    void dragBetweenCitiesDrawsLink();
    void sameLinkTwiceVanishes_data();
    void sameLinkTwiceVanishes();
    void dragWithoutLinkLeavesNoTrace_data();
    void dragWithoutLinkLeavesNoTrace();
    void overlappingSquares_data();
    void overlappingSquares();
    void doubleClicksAfterAnEarlierProblem();
    void doubleClickOnExistingCity();
    void contextMenu_data();
    void contextMenu();
    void clearLinksFromContextMenu();
    void dragFindsCitiesByName_data();
    void dragFindsCitiesByName();
    void linksKeepTheirCitiesThroughSearches();

private:
    std::unique_ptr<AppFixture> app;
};

void TestMapEditing::init()
{
    app = std::make_unique<AppFixture>();
    Form1->Button3.Click();
    QVERIFY(Form3->Visible());
    QVERIFY(QTest::qWaitForWindowExposed(ui::mapImage()->window()->windowHandle()));
}

void TestMapEditing::dragBetweenCitiesDrawsLink_data()
{
    QTest::addColumn<int>("modeAtPress");
    QTest::newRow("copy mode at press") << int(pmCopy);
    QTest::newRow("not mode at press") << int(pmNot);
}

// The press and the release land off the centres; band and link run centre to centre.
void TestMapEditing::dragBetweenCitiesDrawsLink()
{
    QFETCH(int, modeAtPress);
    const QPoint a(100, 80), b(340, 400), c(500, 100);
    doubleClickCities({a, b, c});
    const std::vector<std::string> before = linkCells();
    const Picture map = mapPicture();
    TCanvas& canvas = Form3->I1.Canvas();
    canvas.Pen.Mode = static_cast<TPenMode>(modeAtPress);

    ui::press(ui::mapImage(), a + QPoint(4, -3));
    const QPoint mouse(250, 150);
    ui::move(ui::mapImage(), mouse);
    QVERIFY(Form3->Dragging);
    QVERIFY(mapPicture() == inverted(map, a, mouse));

    // In the corner of B's square.
    ui::move(ui::mapImage(), b + QPoint(-CityRadius, CityRadius));
    ui::release(ui::mapImage(), b + QPoint(-CityRadius, CityRadius));
    QVERIFY(!Form3->Dragging);
    QVERIFY(mapPicture() == inverted(map, a, b));
    QCOMPARE(canvas.Pen.Mode, static_cast<TPenMode>(modeAtPress));
    QCOMPARE(canvas.Pen.Color, clBlack);

    std::vector<std::string> expected = before;
    expected[1 * 8 + 2] = expected[2 * 8 + 1] = "400";
    QCOMPARE(linkCells(), expected);
}

void TestMapEditing::sameLinkTwiceVanishes_data()
{
    QTest::addColumn<bool>("back");
    QTest::newRow("the same way") << false;
    QTest::newRow("the other way") << true;
}

// Dragged back the other way, the line comes off but for the two centres, each inverted by
// one of the drags only.
void TestMapEditing::sameLinkTwiceVanishes()
{
    QFETCH(bool, back);
    const QPoint a(100, 80), b(340, 400);
    doubleClickCities({a, b});
    const Picture map = mapPicture();
    ui::drag(ui::mapImage(), a, b);
    QVERIFY(mapPicture() != map);
    back ? ui::drag(ui::mapImage(), b, a) : ui::drag(ui::mapImage(), a, b);
    Picture expected = map;
    if (back)
        for (const QPoint p : {a, b})
            expected[static_cast<std::size_t>(p.y()) * Form3->I1.Width() + p.x()] ^= rgb;
    QVERIFY(mapPicture() == expected);
    QCOMPARE(Form6->SG.Cell(2, 1), std::string("400"));
    QCOMPARE(Form6->SG.Cell(1, 2), std::string("400"));
}

void TestMapEditing::dragWithoutLinkLeavesNoTrace_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("dragged");
    const QPoint a(100, 80), b(340, 400), ground(300, 200);
    QTest::newRow("click on a city") << a << QList<QPoint>{} << a << true;
    QTest::newRow("back onto the start city")
        << a << QList<QPoint>{ground, a + QPoint(3, 3)} << a + QPoint(3, 3) << true;
    QTest::newRow("released on empty ground") << a << QList<QPoint>{b, ground} << ground << true;
    QTest::newRow("released right of the picture")
        << a << QList<QPoint>{QPoint(700, 100)} << QPoint(700, 100) << true;
    QTest::newRow("released above the picture")
        << a << QList<QPoint>{QPoint(-30, -20)} << QPoint(-30, -20) << true;
    QTest::newRow("pressed on empty ground") << ground << QList<QPoint>{b} << b << false;
}

void TestMapEditing::dragWithoutLinkLeavesNoTrace()
{
    QFETCH(QPoint, from);
    QFETCH(QList<QPoint>, moves);
    QFETCH(QPoint, to);
    QFETCH(bool, dragged);
    doubleClickCities({QPoint(100, 80), QPoint(340, 400)});
    const std::vector<std::string> before = linkCells();
    const Picture map = mapPicture();
    TCanvas& canvas = Form3->I1.Canvas();
    canvas.Pen.Mode = pmCopy;
    canvas.Pen.Color = clBlack;

    ui::press(ui::mapImage(), from);
    QCOMPARE(Form3->Dragging, dragged);
    for (const QPoint& p : moves)
        ui::move(ui::mapImage(), p);
    ui::release(ui::mapImage(), to);

    QVERIFY(!Form3->Dragging);
    QVERIFY(mapPicture() == map);
    QCOMPARE(linkCells(), before);
    // A drag that ends without a link leaves the pen inverting, in white.
    QCOMPARE(canvas.Pen.Mode, dragged ? pmNot : pmCopy);
    QCOMPARE(canvas.Pen.Color, dragged ? clWhite : clBlack);
}

void TestMapEditing::overlappingSquares_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("fromRow");
    QTest::addColumn<int>("toRow");
    // A's and B's squares share the one from B's top left corner to A's bottom right one.
    const QPoint reach(CityRadius, CityRadius);
    const QPoint shared = (overlapB - reach + overlapA + reach) / 2;
    const QPoint elsewhere(300, 300);
    QTest::newRow("start in both squares") << shared << elsewhere << 1 << 3;
    QTest::newRow("start in B's square only") << overlapB + reach << elsewhere << 2 << 3;
    QTest::newRow("end in both squares")
        << elsewhere << QPoint(overlapA.x() + CityRadius, overlapB.y() - CityRadius) << 3 << 1;
    QTest::newRow("end in B's square only")
        << elsewhere << QPoint(overlapB.x(), overlapB.y() + CityRadius) << 3 << 2;
}

void TestMapEditing::overlappingSquares()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, fromRow);
    QFETCH(int, toRow);
    doubleClickCities({overlapA, overlapB, QPoint(300, 300)});
    QCOMPARE(centre(2), overlapB);
    ui::drag(ui::mapImage(), from, to);
    const std::string length = std::to_string(roundedDistance(centre(fromRow), centre(toRow)));
    const int other = 3 - (fromRow == 3 ? toRow : fromRow); // of A and B, the one not linked
    QCOMPARE(Form6->SG.Cell(fromRow, toRow), length);
    QCOMPARE(Form6->SG.Cell(toRow, fromRow), length);
    QCOMPARE(Form6->SG.Cell(other, 3), std::string());
    QCOMPARE(Form6->SG.Cell(3, other), std::string());
}

// A second hand-made problem on top of a first one of three cities with a link.
void TestMapEditing::doubleClicksAfterAnEarlierProblem()
{
    const QList<QPoint> earlier = {{100, 80}, {340, 400}, {500, 100}};
    doubleClickCities(earlier);
    ui::drag(ui::mapImage(), earlier[0], earlier[1]);
    app->answer = 1; // the earlier problem is not saved ("Neukládat")
    Form1->Button3.Click();
    Form2->SG.SetCell(3, 1, "999"); // a leg, as a search would have left it
    const std::vector<std::string> links = linkCells();

    const QPoint first(200, 250), second(450, 300);
    ui::doubleClick(ui::mapImage(), first);
    QCOMPARE(Form1->_PocMest.Position(), 1);
    QCOMPARE(Form2->SG.Cell(0, 1), std::string("A"));
    QCOMPARE(centre(1), first);
    QCOMPARE(Form2->SG.Cell(3, 1), std::string());
    QCOMPARE(Form2->SG.RowCount(), 4);
    // The base holds the new city, with the rows of the earlier problem beyond it.
    QCOMPARE(Form5->SG.RowCount(), 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            QCOMPARE(Form5->SG.Cell(c, r), Form2->SG.Cell(c, r));
    QCOMPARE(linkCells(), links);
    QVERIFY(mapPicture() == citiesOnly());
    // Rows of the earlier problem are still hit, though not drawn.
    ui::press(ui::mapImage(), earlier[2]);
    QCOMPARE(Form3->DragCity, 3);
    ui::release(ui::mapImage(), earlier[2]);

    ui::doubleClick(ui::mapImage(), second);
    QCOMPARE(Form1->_PocMest.Position(), 2);
    QCOMPARE(Form2->SG.Cell(0, 2), std::string("B"));
    QCOMPARE(centre(2), second);
    QCOMPARE(Form2->SG.RowCount(), 3);
    QCOMPARE(Form5->SG.RowCount(), 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            QCOMPARE(Form5->SG.Cell(c, r), Form2->SG.Cell(c, r));
    QCOMPARE(Form6->SG.ColCount(), 3);
    QCOMPARE(Form6->SG.RowCount(), 3);
    QCOMPARE(Form6->SG.Cell(1, 0), std::string("A"));
    QCOMPARE(Form6->SG.Cell(0, 2), std::string("B"));
    QCOMPARE(Form6->SG.Cell(2, 2), std::string("0"));
    // The new A and B took the names of the earlier ones, but not their link.
    QCOMPARE(Form6->SG.Cell(2, 1), std::string());
    QCOMPARE(Form6->SG.Cell(1, 2), std::string());
}

void TestMapEditing::doubleClickOnExistingCity()
{
    doubleClickCities({QPoint(200, 200)});
    ui::doubleClick(ui::mapImage(), QPoint(203, 196));
    QCOMPARE(Form1->_PocMest.Position(), 2);
    QCOMPARE(Form2->SG.Cell(0, 2), std::string("B"));
    QCOMPARE(centre(2), QPoint(200, 200));
    QVERIFY(mapPicture() == citiesOnly()); // B's name over A's
    QCOMPARE(Form6->SG.Cell(2, 1), std::string());
}

void TestMapEditing::contextMenu_data()
{
    QTest::addColumn<int>("cities");
    QTest::addColumn<QList<int>>("links"); // pairs of rows
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("sum");
    const QString two = "Každý uzel má právě 2 spojení";
    const QString notTwo = "Každý uzel nemá právě 2 spojení. Jiný počet spojení mají: ";
    QTest::newRow("before any preparation")
        << 0 << QList<int>{} << notTwo + "řádek 1 (0), řádek 2 (0), řádek 3 (0), řádek 4 (0)."
        << "0";
    QTest::newRow("triangle") << 3 << QList<int>{1, 2, 2, 3, 3, 1} << two << "1200";
    // Every city has two links, and still there is no round trip.
    QTest::newRow("two triangles")
        << 6 << QList<int>{1, 2, 2, 3, 3, 1, 4, 5, 5, 6, 6, 4}
        << "Spoje netvoří jednu okružní cestu: každý uzel má sice právě 2 spojení, ale spoje "
           "tvoří 2 oddělené okruhy."
        << "1680";
    QTest::newRow("a city of three links")
        << 6 << QList<int>{1, 2, 2, 3, 3, 1, 4, 5, 5, 6, 6, 4, 6, 3} << notTwo + "C (3), F (3)."
        << "1899";
}

void TestMapEditing::contextMenu()
{
    QFETCH(int, cities);
    QFETCH(QList<int>, links);
    QFETCH(QString, message);
    QFETCH(QString, sum);
    doubleClickCities(twoWholeTriangles.first(cities));
    for (int i = 0; i < links.size(); i += 2)
        ui::drag(ui::mapImage(), twoWholeTriangles[links[i] - 1],
                 twoWholeTriangles[links[i + 1] - 1]);

    const QStringList captions = chooseFromContextMenu(emptyGround, hamiltonian);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(captions, (QStringList{"Hamiltonovská cesta?", "Spočti délku spoje", "Nuluji spoje"}));
    QCOMPARE(app->messages, std::vector<std::string>{message.toStdString()});

    chooseFromContextMenu(emptyGround, linkSum);
    QTRY_COMPARE(QString::fromStdString(Form1->_MinRuc.Caption()), sum);
    QCOMPARE(app->messages.size(), std::size_t(1));
}

void TestMapEditing::clearLinksFromContextMenu()
{
    doubleClickCities(twoWholeTriangles.first(3));
    ui::drag(ui::mapImage(), twoWholeTriangles[0], twoWholeTriangles[1]);
    ui::drag(ui::mapImage(), twoWholeTriangles[1], twoWholeTriangles[2]);
    // The right click lands on a city: the drag it starts ends at the release, before the
    // menu opens, and leaves no band behind.
    chooseFromContextMenu(twoWholeTriangles[2], clearLinks);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            QCOMPARE(Form6->SG.Cell(c, r), std::string());
    QCOMPARE(Form6->SG.Cell(0, 3), std::string("C"));
    QCOMPARE(Form6->SG.Cell(3, 0), std::string("C"));
    const Picture cleared = mapPicture();
    QVERIFY(cleared == citiesOnly());
}

void TestMapEditing::dragFindsCitiesByName_data()
{
    QTest::addColumn<QStringList>("prepared"); // the names when the link table was prepared
    QTest::addColumn<QStringList>("now");      // the names of rows 1 to 3 at the drag
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("cells"); // the row and column of the link, or none
    const QStringList abc{"A", "B", "C"};
    QTest::newRow("as prepared") << abc << abc << 1 << 3 << QList<int>{1, 3};
    QTest::newRow("reordered since")
        << abc << QStringList{"C", "A", "B"} << 1 << 2 << QList<int>{3, 1};
    QTest::newRow("a city the headers do not name")
        << abc << QStringList{"A", "B", "Q"} << 3 << 1 << QList<int>{};
    QTest::newRow("two cities of one name")
        << QStringList{"A", "B", "A"} << QStringList{"A", "B", "A"} << 1 << 3 << QList<int>{1, 3};
    QTest::newRow("one name twice, reordered")
        << QStringList{"A", "B", "A"} << QStringList{"A", "A", "B"} << 2 << 3 << QList<int>{3, 2};
    QTest::newRow("a name twice, the headers have it once")
        << abc << QStringList{"A", "B", "A"} << 3 << 2 << QList<int>{};
}

// The headers say which city each row and column stands for; a drag writes the link where
// they name its two cities, of several of one name the one as many places down, and
// nowhere when they do not name a city.
void TestMapEditing::dragFindsCitiesByName()
{
    QFETCH(QStringList, prepared);
    QFETCH(QStringList, now);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, cells);
    doubleClickCities(twoWholeTriangles.first(3));
    const auto name = [](const QStringList& names) {
        for (int r = 1; r <= 3; ++r)
            Form2->SG.SetCell(0, r, names[r - 1].toStdString());
    };
    name(prepared);
    Form6->PrepareLinkTable();
    name(now);
    ui::drag(ui::mapImage(), centre(from), centre(to));

    const std::string length = std::to_string(roundedDistance(centre(from), centre(to)));
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            const bool link = cells.size() == 2 && ((r == cells[0] && c == cells[1]) ||
                                                    (r == cells[1] && c == cells[0]));
            QCOMPARE(Form6->SG.Cell(c, r), link ? length : std::string(c == r ? "0" : ""));
        }
}

// A search reorders the city table but not the link table's headers: links drawn after it
// still go under the names of their cities, and a city added later brings the headers up
// to date with every link following its cities.
void TestMapEditing::linksKeepTheirCitiesThroughSearches()
{
    Links drawn;
    const auto check = [&drawn](const char* after) {
        const QString problem = linkTableProblem(drawn);
        QVERIFY2(problem.isEmpty(), qPrintable(QString("after %1: %2").arg(after, problem)));
    };
    const auto link = [&drawn](const std::string& a, const std::string& b) {
        const QPoint from = centre(rowNamed(a)), to = centre(rowNamed(b));
        ui::drag(ui::mapImage(), from, to);
        drawn[linkNames(a, b)] = roundedDistance(from, to);
    };
    // A crossed round trip, which both searches reorder.
    for (const QPoint p : {QPoint(100, 100), QPoint(500, 400), QPoint(500, 100), QPoint(100, 400),
                           QPoint(300, 250)}) {
        ui::doubleClick(ui::mapImage(), p);
        check("a city added");
    }
    link("A", "C");
    check("A-C");
    link("C", "E");
    check("C-E");

    Form1->eenheuristick1.Click();
    QCOMPARE(app->messages, std::vector<std::string>{"Konec "});
    QVERIFY2(rowNamed("B") != 2 || rowNamed("C") != 3, "the heuristic search kept the order");
    check("the heuristic search");
    link("B", "D");
    check("B-D");
    link("D", "A");
    check("D-A");

    Form1->eenbrutlnsilou1.Click();
    check("the brute-force search");
    link("E", "B");
    check("E-B");
    link("C", "A"); // again: the same length is written again
    check("C-A again");

    ui::doubleClick(ui::mapImage(), QPoint(560, 250));
    QCOMPARE(Form6->SG.Cell(0, 6), std::string("F"));
    check("a city added after the searches");
    link("F", "A");
    check("F-A");
    link("E", "F");
    check("E-F");
}

QTEST_MAIN(TestMapEditing)
#include "test_map_editing.moc"
