#include "map/form3.h"
#include "model/form2.h"
#include "model/form4.h"
#include "platform/random/random.h"
#include "search/form5.h"
#include "support/app_fixture.h"
#include "support/cities.h"
#include "support/paint_watch.h"
#include "support/picture.h"
#include "support/tables.h"
#include "support/tour_meter.h"
#include "support/ui_input.h"

#include <QTest>

#include <memory>

namespace {

// What a search leaves behind, for comparing two runs.
struct Outcome
{
    QStringList cityTable;
    QStringList bestTable;
    int bestLength = 0;
    std::string caption;
};

Outcome outcome()
{
    return {cells(Form2->SG), cells(Form5->SGMin), Form1->BestLength, Form1->_min.Caption()};
}

QStringList names(const CellTable& table, int first, int last)
{
    QStringList all;
    for (int i = first; i <= last; ++i)
        all << QString::fromStdString(table.Cell(0, i));
    return all;
}

// The map window has to be on screen for its immediate repaints to paint anything.
void showMap()
{
    Form1->Msta1Click();
    QCoreApplication::processEvents();
}

// Adds the cities with double-clicks on the map, each double-click arriving as the image
// reports it: press, release, double-click, second press, release.
void addByDoubleClicks(const QList<QPoint>& points)
{
    for (const QPoint& p : points) {
        Form3->I1MouseDown(mbLeft, ssLeft, p.x(), p.y());
        Form3->I1MouseUp(mbLeft, 0, p.x(), p.y());
        Form3->I1DblClick();
        Form3->I1MouseDown(mbLeft, ssLeft | ssDouble, p.x(), p.y());
        Form3->I1MouseUp(mbLeft, 0, p.x(), p.y());
    }
}

// Places the cities with double-clicks on the map after "Nastav ručně".
void placeByDoubleClicks(const QList<QPoint>& points)
{
    Form1->Button3.Click();
    addByDoubleClicks(points);
}

QStringList headerRow(const CellTable& table)
{
    QStringList headers;
    for (int c = 0; c < table.ColCount(); ++c)
        headers << QString::fromStdString(table.Cell(c, 0));
    return headers;
}

QList<QPoint> coordinates(const CellTable& cities)
{
    QList<QPoint> points;
    for (int r = 1; r < cities.RowCount(); ++r)
        points << QPoint(cities.CellInt(1, r), cities.CellInt(2, r));
    return points;
}

} // namespace

class TestHeuristicSearch : public QObject
{
    Q_OBJECT
private slots:
    void init() { app = std::make_unique<AppFixture>(); }
    void cleanup() { app.reset(); }

    void workedExamples_data();
    void workedExamples();
    void fewCities_data();
    void fewCities();
    void startsFromTheBaseWhateverCameBefore_data();
    void startsFromTheBaseWhateverCameBefore();
    void oneHandPlacedCityStays_data();
    void oneHandPlacedCityStays();

private:
    void freshProgram()
    {
        app.reset();
        app = std::make_unique<AppFixture>();
    }
    std::unique_ptr<AppFixture> app;
};

void TestHeuristicSearch::workedExamples_data()
{
    QTest::addColumn<QList<QPoint>>("points");
    // At every immediate repaint of the city grid, its order; of the map, the order and the
    // caption of _min. One line for the first pass, then one for each further start city.
    QTest::addColumn<QStringList>("repaints");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("length");

    // B, A, C, D (400) is drawn for start city B but never offered; C, A, B, D is the first
    // 400 offered, and is recorded while _min still shows the first pass's 482.
    QTest::newRow("square")
        << QList<QPoint>{{10, 10}, {110, 10}, {10, 110}, {110, 110}}
        << QStringList{"grid ABCD, grid ABCD, map ABCD 0000",
                       "grid ABCD, grid BACD, map BACD 482, grid BADC",
                       "grid ABCD, grid CBAD, map CBAD 482, map CABD 482, grid CADB",
                       "grid ABCD, grid DBCA, map DBCA 400, grid DBCA"}
        << "CABD" << 400;
    // Start city B's pass exchanges nothing, so its arrangement is offered after the pass and
    // recorded; C, A, B, D later equals it and is not.
    QTest::newRow("unchanged pass is a candidate")
        << QList<QPoint>{{100, 100}, {200, 100}, {100, 200}, {300, 300}}
        << QStringList{"grid ABCD, grid ABCD, map ABCD 0000",
                       "grid ABCD, grid BACD, map BACD 748, grid BACD, map BACD 748",
                       "grid ABCD, grid CBAD, map CBAD 648, grid CABD",
                       "grid ABCD, grid DBCA, map DBCA 648, grid DBCA"}
        << "BACD" << 648;
}

void TestHeuristicSearch::workedExamples()
{
    QFETCH(QList<QPoint>, points);
    QFETCH(QStringList, repaints);
    QFETCH(QString, result);
    QFETCH(int, length);

    setUpForSearch(points);
    const QStringList base = cells(Form5->SG);
    showMap();
    QStringList seen;
    const PaintWatch mapWatch(ui::mapImage(), [&] {
        seen << QString::fromStdString("map " + arrangement(Form2->SG) + " " +
                                       Form1->_min.Caption());
    });
    const PaintWatch gridWatch(ui::gridOf(*Form2)->viewport(), [&] {
        seen << QString::fromStdString("grid " + arrangement(Form2->SG));
    });

    Form1->eenheuristick1.Click();

    QCOMPARE(seen.join(", "), repaints.join(", "));
    QCOMPARE(QString::fromStdString(arrangement(Form2->SG)), result);
    QCOMPARE(Form1->TourLength(), length);
    QCOMPARE(TourMeter(Form2->SG).length(names(Form2->SG, 1, 4)), length);
    QCOMPARE(Form1->BestLength, length);
    QCOMPARE(Form1->_min.Caption(), std::to_string(length));
    QCOMPARE(cells(Form5->SGMin), cells(Form2->SG));
    QCOMPARE(cells(Form5->SG), base);
    // The distance table stays as built for the last pass's final arrangement.
    QCOMPARE(names(Form4->SG, 1, 4), (QStringList{"D", "B", "C", "A"}));
    QCOMPARE(app->messages, std::vector<std::string>{"Konec "});
}

void TestHeuristicSearch::fewCities_data()
{
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("length");

    QTest::newRow("3, the nearer moves up")
        << QList<QPoint>{{10, 10}, {200, 10}, {10, 50}} << "ACB" << 40 + 194 + 190;
    QTest::newRow("3, equally near keep their places")
        << QList<QPoint>{{10, 10}, {60, 10}, {10, 60}} << "ABC" << 50 + 71 + 50;
    QTest::newRow("2") << QList<QPoint>{{0, 0}, {30, 40}} << "AB" << 100;
    // Fewer than two cities: tests/search/test_fewer_than_two_cities.cpp.
}

// With fewer than four cities every round trip is as long as any other: the result is
// the first pass's arrangement, never a later one.
void TestHeuristicSearch::fewCities()
{
    QFETCH(QList<QPoint>, points);
    QFETCH(QString, result);
    QFETCH(int, length);

    setUpForSearch(points);
    Form1->eenheuristick1.Click();

    QCOMPARE(QString::fromStdString(arrangement(Form2->SG)), result);
    QCOMPARE(Form1->BestLength, length);
    QCOMPARE(Form1->_min.Caption(), std::to_string(length));
    QCOMPARE(cells(Form5->SGMin), cells(Form2->SG));
    QCOMPARE(app->messages, std::vector<std::string>{"Konec "});
}

enum class Before
{
    BruteForce,
    Heuristic,
    DoubleClicks
};
Q_DECLARE_METATYPE(Before)

void TestHeuristicSearch::startsFromTheBaseWhateverCameBefore_data()
{
    QTest::addColumn<Before>("before");
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("count");

    // Seeds whose cities tell a first pass prepared from the wrong table apart.
    QTest::newRow("after a brute-force run") << Before::BruteForce << 5 << 4;
    QTest::newRow("after a heuristic search") << Before::Heuristic << 37 << 7;
    QTest::newRow("after cities placed by double-clicks") << Before::DoubleClicks << 20 << 4;
    QTest::newRow("two cities placed by double-clicks") << Before::DoubleClicks << 3 << 2;
}

// The command prepares its first pass from the base arrangement itself, so whatever the
// city table and the distance table hold, and whether or not the base carries its legs,
// the search gives what it gives on a fresh program from the same base.
void TestHeuristicSearch::startsFromTheBaseWhateverCameBefore()
{
    QFETCH(Before, before);
    QFETCH(int, seed);
    QFETCH(int, count);

    SetRandSeed(static_cast<std::uint32_t>(seed));
    Form1->_PocMest.SetPosition(count);
    Form1->Button1.Click();
    const QList<QPoint> points = coordinates(Form2->SG);
    Form1->eenheuristick1.Click();
    const Outcome fresh = outcome();

    freshProgram();
    switch (before) {
    case Before::BruteForce:
        setUpForSearch(points);
        Form1->eenbrutlnsilou1.Click();
        break;
    case Before::Heuristic:
        setUpForSearch(points);
        Form1->eenheuristick1.Click();
        break;
    case Before::DoubleClicks:
        placeByDoubleClicks(points);
        break;
    }
    QCOMPARE(coordinates(Form5->SG), points);
    Form1->eenheuristick1.Click();

    const Outcome after = outcome();
    QCOMPARE(after.cityTable, fresh.cityTable);
    QCOMPARE(after.bestTable, fresh.bestTable);
    QCOMPARE(after.bestLength, fresh.bestLength);
    QCOMPARE(after.caption, fresh.caption);
    QVERIFY(after.bestLength > 0);
}

void TestHeuristicSearch::oneHandPlacedCityStays_data()
{
    QTest::addColumn<QList<QPoint>>("earlier"); // an earlier hand-made problem

    QTest::newRow("at start-up") << QList<QPoint>{};
    QTest::newRow("after an earlier problem") << QList<QPoint>{{100, 80}, {340, 400}, {500, 100}};
}

// The first city placed by hand is the base a search starts from, with whatever rows of an
// earlier problem the table still holds beyond it; the next city then joins it.
void TestHeuristicSearch::oneHandPlacedCityStays()
{
    QFETCH(QList<QPoint>, earlier);
    const QPoint first(200, 250), second(450, 300);
    placeByDoubleClicks(earlier);
    placeByDoubleClicks({first});
    const CellTable& cities = Form2->SG;
    const int rows = cities.RowCount();
    const QStringList headers = headerRow(cities);
    const QList<QPoint> placed = coordinates(cities);
    QCOMPARE(placed.first(), first);

    Form1->eenheuristick1.Click();

    QCOMPARE(cities.RowCount(), rows);
    QCOMPARE(headerRow(cities), headers);
    QCOMPARE(cities.Cell(0, 1), std::string("A"));
    QCOMPARE(coordinates(cities), placed);
    QCOMPARE(Form1->_PocMest.Position(), 1);
    const Picture shown = mapPicture();
    QVERIFY(!allWhite(shown));
    Form1->Msta1.Click();
    QVERIFY(mapPicture() == shown); // city A alone

    addByDoubleClicks({second});
    Form1->eenheuristick1.Click();
    QCOMPARE(names(cities, 1, 2), (QStringList{"A", "B"}));
    QCOMPARE(coordinates(cities), (QList<QPoint>{first, second}));
    QCOMPARE(Form1->_min.Caption(), std::to_string(2 * roundedDistance(first, second)));
}

QTEST_MAIN(TestHeuristicSearch)
#include "test_heuristic_search.moc"
