/*
 * Checks that an instance survives being written as text and read back, and that a tour read from
 * text reorders the cities or is refused whole. The tests drive the program's global forms as a
 * user would, then turn CurrentInstance into text with WriteTsp and WriteTour, and feed
 * LoadInstance and ApplyTour with parsed text or hand-built structures. The forms' tables, sums
 * and map are the shared state, compared through Snapshot or cell by cell. A setup helper must run
 * before anything is saved, and the fixture is rebuilt for each test and data row.
 */
#include "app/instance_files.h"
#include "map/form3.h"
#include "map/instance_scaling.h"
#include "model/form2.h"
#include "model/form4.h"
#include "model/form6.h"
#include "model/tsplib_reader.h"
#include "model/tsplib_writer.h"
#include "platform/random/random.h"
#include "platform/windows/form_window.h"
#include "search/form5.h"
#include "support/app_fixture.h"
#include "support/cities.h"
#include "support/city_points.h"
#include "support/picture.h"
#include "support/tables.h"
#include "support/tour_meter.h"
#include "support/ui_input.h"

#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// What an instance in the program is: the tables, N, the sums and the map.
struct Snapshot
{
    int n = 0;
    QStringList cities, distances, links, base;
    int tourLength = 0;
    int linksSum = 0;
    bool twoLinks = false;
    Picture map;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot()
{
    // The values fill Snapshot by position. The four table lists have the same type, so swapping
    // two of them would still compile and only mislabel the parts; note that Form6 holds the links
    // and comes before Form5, the base.
    return {Form1->_PocMest.Position(),
            cells(Form2->SG),
            cells(Form4->SG),
            cells(Form6->SG),
            cells(Form5->SG),
            Form1->TourLength(),
            Form3->ManualLinksSum(),
            Form6->EveryCityHasTwoLinks(),
            mapPicture()};
}

const QList<QPoint> handMade = citiesApart;
// Each dragged from its first city, as a file's fixed edge is drawn: a line drawn the other
// way round may cover other pixels.
const QList<std::pair<int, int>> handLinks = {{1, 2}, {2, 3}, {4, 6}, {1, 5}};

// A hand-made instance with links, its tables brought up to date and its round trip drawn
// before the links, as a loaded instance has them.
void setUpHandMade()
{
    ui::click(ui::button(*Form1, "Nastav ručně"));
    // The double-clicks that follow need the map on screen, so the wait comes between the button
    // and the first city.
    QVERIFY(QTest::qWaitForWindowExposed(Form3->window().windowHandle()));
    doubleClickCities(handMade);
    Form1->BuildDistanceTable();
    Form1->ComputeLegs();
    Form1->CopyTable(Form5->SG, Form2->SG);
    Form1->Spoje2Click();
    // Links are numbered from 1 and the list of points from 0: {4, 6} drags from handMade[3] to
    // handMade[5].
    for (const auto& [a, b] : handLinks)
        ui::drag(ui::mapImage(), handMade[a - 1], handMade[b - 1]);
}

// Twelve random cities put in a shorter order by the heuristic search, then set up as a new
// instance in that order: the distance table, the base and the link table's names of the order.
void setUpRandomSearched()
{
    Form1->_PocMest.SetPosition(12);
    // A fixed seed, set before the button is clicked, gives the same twelve cities on each run, so
    // a failure can be repeated.
    SetRandSeed(11);
    ui::click(ui::button(*Form1, "Generuj náhodné"));
    Form1->eenheuristick1Click();
    Form1->BuildDistanceTable();
    Form1->CopyTable(Form5->SG, Form2->SG);
    Form1->Spoje2Click();
    Form6->PrepareLinkTable();
}

// Returns the current instance as TSPLIB text. If there is nothing to save, std::get throws, so
// the error's message is logged first to show the reason.
std::string savedInstance()
{
    const auto current = CurrentInstance();
    if (const auto* error = std::get_if<TsplibError>(&current))
        qWarning("%s", error->message.c_str());
    return WriteTsp(std::get<TsplibInstance>(current), "uloha");
}

} // namespace

class TestInstanceFiles : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after each test function, and once per data row, so no
    // row sees the tables left by another.
    void init() { app = std::make_unique<AppFixture>(); }
    void cleanup() { app.reset(); }

    void saveThenOpenInANewRun_data();
    void saveThenOpenInANewRun();
    void openReplacesWhatWasThere();
    void openScaledLandsInTheRandomArea();
    void tourReordersTheCities();
    void badTourChangesNothing_data();
    void badTourChangesNothing();
    void nothingToSave_data();
    void nothingToSave();

private:
    std::unique_ptr<AppFixture> app;
};

void TestInstanceFiles::saveThenOpenInANewRun_data()
{
    QTest::addColumn<bool>("random");
    QTest::newRow("random, after a search") << true;
    QTest::newRow("hand-made with links") << false;
}

void TestInstanceFiles::saveThenOpenInANewRun()
{
    QFETCH(bool, random);
    random ? setUpRandomSearched() : setUpHandMade();
    // The snapshot and both texts are taken while the first fixture lives; they are all that is
    // carried into the second one.
    const Snapshot saved = snapshot();
    const std::string file = savedInstance();
    const std::string tour = WriteTour(std::get<TsplibInstance>(CurrentInstance()), "uloha");

    // The old fixture goes first. Assigning the new one directly would build it while the old one
    // still existed, and the two would overlap.
    app.reset();
    app = std::make_unique<AppFixture>();
    const auto read = ReadTsp(file);
    QVERIFY(std::holds_alternative<TsplibInstance>(read));
    const InstancePlacement placement = LoadInstance(std::get<TsplibInstance>(read));

    QVERIFY(!placement.scaled);
    const Snapshot loaded = snapshot();
    // The parts are compared one at a time, so that a failure names the table or sum that differs,
    // which a single comparison of two Snapshots would not.
    QCOMPARE(loaded.n, saved.n);
    QCOMPARE(loaded.cities, saved.cities);
    QCOMPARE(loaded.distances, saved.distances);
    QCOMPARE(loaded.links, saved.links);
    QCOMPARE(loaded.base, saved.base);
    QCOMPARE(loaded.tourLength, saved.tourLength);
    QCOMPARE(loaded.linksSum, saved.linksSum);
    QCOMPARE(loaded.twoLinks, saved.twoLinks);
    QVERIFY(loaded.map == saved.map);
    // Measures the round trip a second way, from the city table and the order of names, so that a
    // wrong length kept alike by both runs would still be noticed.
    QCOMPARE(saved.tourLength, TourMeter(Form2->SG).length(
                                   QString::fromStdString(arrangement(Form2->SG, " ")).split(' ')));
    QVERIFY(Form1->Button1.Enabled());
    QVERIFY(Form1->Button3.Enabled());
    // One header row plus a row per city: 13 rows for the twelve random cities.
    QCOMPARE(Form2->SG.RowCount(), saved.n + 1);
    QVERIFY(Form3->Visible());

    // The round trip saved with it puts the cities in the same order again.
    const std::string order = arrangement(Form2->SG);
    // Trading row 1 with each later row in turn moves the last city to the top and the others down
    // by one: A B C D becomes B A C D, C A B D, then D A B C.
    for (int r = 2; r <= saved.n; ++r)
        Form1->SwapCities(1, r);
    QVERIFY(arrangement(Form2->SG) != order);
    // ApplyTour gives either the new length or a TsplibError; std::get throws on the wrong one,
    // which fails the test.
    const auto length = ApplyTour(std::get<TsplibTour>(ReadTour(tour)));
    QCOMPARE(std::get<int>(length), saved.tourLength);
    QCOMPARE(arrangement(Form2->SG), order);
}

// Nothing of an earlier, larger instance with links stays: not its rows, not its links.
void TestInstanceFiles::openReplacesWhatWasThere()
{
    setUpHandMade();
    TsplibInstance three;
    // The ids are out of order on purpose. Id 1 is named A, 2 is B and 3 is C, while the rows keep
    // the order of the list, so the table reads B C A. The fixed edge {1, 2} goes by id, not by
    // row.
    three.cities = {{2, 100, 100}, {3, 300, 100}, {1, 200, 300}};
    three.fixedEdges = {{1, 2}};
    three.comments = {"Trasimo"}; // the program's own file: map pixels
    LoadInstance(three);
    QCOMPARE(arrangement(Form2->SG, " "), std::string("B C A"));
    QCOMPARE(Form1->_PocMest.Position(), 3);
    QCOMPARE(Form6->SG.RowCount(), 4);
    // A–B is the only link: B stands in row 1, A in row 3.
    QCOMPARE(Form6->SG.Cell(1, 3), std::string("224"));
    // The link stands in both halves of the table. From B (100, 100) to A (200, 300) the length is
    // the root of 100² + 200², about 223.6, rounded to 224. The sum below counts it once.
    QCOMPARE(Form6->SG.Cell(3, 1), std::string("224"));
    QCOMPARE(Form3->ManualLinksSum(), 224);
    QCOMPARE(Form5->SG.RowCount(), 4);
    // Row 1 is B and column 2 is C, at the same height and 200 pixels apart.
    QCOMPARE(Form4->SG.Cell(2, 1), std::string("200"));
    QCOMPARE(Form3->Contents.Describe(),
             std::string("3 města a okružní cesta, 1 ručně zadaný spoj"));
}

void TestInstanceFiles::openScaledLandsInTheRandomArea()
{
    TsplibInstance wide;
    // No comment marks these coordinates as map pixels, so they are scaled. The width decides the
    // factor: 620 / 1740 is about 0.356, which brings the height of 1175 down to about 419.
    wide.cities = {{1, 0, 0}, {2, 1740, 1175}, {3, 870, 100}};
    const InstancePlacement placement = LoadInstance(wide);
    QVERIFY(placement.scaled);
    QCOMPARE(placement.factor, 620.0 / 1740.0);
    const MapArea area = RandomCityArea(Form3->ClientWidth(), Form3->ClientHeight());
    for (int r = 1; r <= 3; ++r) {
        // Column 1 holds x and column 2 holds y, and a city may lie exactly on the edge of the
        // area.
        QVERIFY(Form2->SG.CellInt(1, r) >= area.left && Form2->SG.CellInt(1, r) <= area.right);
        QVERIFY(Form2->SG.CellInt(2, r) >= area.top && Form2->SG.CellInt(2, r) <= area.bottom);
    }
    QCOMPARE(ScalingNotice(placement.factor),
             std::string("Souřadnice ze souboru jsou přepočteny na mapu: jednotka souboru je "
                         "0,356 pixelu. Délky jsou teď v pixelech mapy."));
}

void TestInstanceFiles::tourReordersTheCities()
{
    setUpForSearch(citiesApart);
    TsplibTour tour;
    tour.dimension = 6;
    tour.ids = {3, 1, 2, 6, 5, 4};
    tour.idLines.assign(6, 5);
    const auto length = ApplyTour(tour);
    QCOMPARE(arrangement(Form2->SG, " "), std::string("C A B F E D"));
    const int expected = TourMeter(Form2->SG).length({"C", "A", "B", "F", "E", "D"});
    QCOMPARE(std::get<int>(length), expected);
    QCOMPARE(Form1->TourLength(), expected);
    QCOMPARE(Form4->SG.Cell(0, 1), std::string("C"));
    // ApplyTour must already have drawn the new round trip: asking for it again with Spoje2Click
    // may not change a pixel.
    const Picture shown = mapPicture();
    Form1->Spoje2Click();
    QVERIFY(mapPicture() == shown);
}

void TestInstanceFiles::badTourChangesNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("raiseN");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");
    QTest::newRow("more cities than shown")
        << QByteArray("DIMENSION : 7\nTOUR_SECTION\n1 2 3 4 5 6 7\n-1\n") << 0 << 1
        << QString::fromUtf8("pro 7 měst, na mapě je jich 6");
    QTest::newRow("fewer cities than shown")
        << QByteArray("DIMENSION : 5\nTOUR_SECTION\n1 2 3 4 5\n-1\n") << 0 << 1
        << QString::fromUtf8("pro 5 měst");
    QTest::newRow("a city not named as a loaded one")
        << QByteArray("DIMENSION : 7\nTOUR_SECTION\n1 2 3\n4 5 6\n7\n-1\n") << 1 << 5
        << QString::fromUtf8("Město 7 (G) mezi městy na mapě není");
}

void TestInstanceFiles::badTourChangesNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(int, raiseN);
    QFETCH(int, line);
    QFETCH(QString, message);
    setUpForSearch(citiesApart);
    Form1->Spoje2Click();
    Form1->_PocMest.SetPosition(6 + raiseN);
    // Taken after N is raised, so the comparison at the end sees only what ApplyTour did. The
    // refused tour must leave the tables, the sums and the map as they were.
    const Snapshot before = snapshot();
    const auto result = ApplyTour(std::get<TsplibTour>(ReadTour(file.toStdString())));
    QVERIFY(std::holds_alternative<TsplibError>(result));
    QCOMPARE(std::get<TsplibError>(result).line, line);
    QVERIFY(QString::fromStdString(std::get<TsplibError>(result).message).contains(message));
    QVERIFY(snapshot() == before);
}

void TestInstanceFiles::nothingToSave_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("message");
    // Both rows start from the same six cities, so N decides and not the table: 0 means no city,
    // and 7 reaches a row whose name is empty.
    QTest::newRow("no city") << 0 << QString::fromUtf8("žádné město");
    QTest::newRow("N raised past the cities") << 7 << QString::fromUtf8("v řádku 7 se jmenuje „“");
}

void TestInstanceFiles::nothingToSave()
{
    QFETCH(int, n);
    QFETCH(QString, message);
    setUpForSearch(citiesApart);
    Form1->_PocMest.SetPosition(n);
    const auto current = CurrentInstance();
    QVERIFY(std::holds_alternative<TsplibError>(current));
    QVERIFY2(QString::fromStdString(std::get<TsplibError>(current).message).contains(message),
             std::get<TsplibError>(current).message.c_str());
}

// The test class is declared in this source file, so the meta-object code that moc makes for it is
// included after the class; without it the program would not link.
QTEST_MAIN(TestInstanceFiles)
#include "test_instance_files.moc"
