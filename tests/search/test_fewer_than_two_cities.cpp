/*
 * Puts the program into one of seven starting situations, clicks one of the two searches and
 * compares what it holds before and after. The expected values are snapshots taken just before the
 * click, so no table content is written out here. Each data row gets its own application from
 * init; setUp then drives the global forms, the snapshots are taken, the search runs and the same
 * things are read again. That order matters: a snapshot taken before setUp would count its changes
 * as the search's.
 */
#include "map/form3.h"
#include "model/form2.h"
#include "model/form4.h"
#include "model/form6.h"
#include "search/form5.h"
#include "support/app_fixture.h"
#include "support/picture.h"
#include "support/ui_input.h"

#include <QTest>

#include <memory>
#include <string>
#include <vector>

// A search among fewer than two cities has nothing to find: both searches leave every table,
// the map and the count exactly as they were, whatever the tables held before.

namespace {

enum class Before
{
    FreshProgram,
    ManualAtStart,
    OneCityByHand,
    ManualAgain,
    OneRandomCity,
    NoRandomCity,
    CountLowered
};

enum class Search
{
    Heuristic,
    BruteForce
};

void setUp(Before before)
{
    const auto generate = [](int n) {
        Form1->_PocMest.SetPosition(n);
        Form1->Button1.Click();
    };
    switch (before) {
    case Before::FreshProgram:
        break;
    case Before::ManualAtStart:
        Form1->Button3.Click();
        break;
    case Before::OneCityByHand:
        Form1->Button3.Click();
        ui::doubleClick(ui::mapImage(), {200, 250});
        break;
    case Before::ManualAgain:
        Form1->Button3.Click();
        for (const QPoint at : {QPoint(100, 80), QPoint(340, 400), QPoint(500, 100)})
            ui::doubleClick(ui::mapImage(), at);
        // The cities just placed make this click ask its question, which the answer set in init
        // settles.
        Form1->Button3.Click();
        break;
    case Before::OneRandomCity:
        generate(1);
        break;
    case Before::NoRandomCity:
        generate(0);
        break;
    case Before::CountLowered:
        generate(5);
        // Button1 is not clicked again, so the count reads 1 after a problem of five was
        // generated.
        Form1->_PocMest.SetPosition(1);
        break;
    }
}

// Everything a table holds that a search could change: its counts, its fixed header row and
// column, and its cells a good way beyond the counts, where a stray write would wait to show.
struct TableState
{
    int cols, rows, fixedCols, fixedRows;
    std::vector<std::string> cells;
    // Defaulted, so it compares every member, and a field added later is covered once stateOf
    // fills it.
    bool operator==(const TableState&) const = default;
};

// Reads a fixed 12 by 12 window, 144 cells, whatever the counts say. Five cities and a header take
// 6 rows, so half the window's rows lie beyond the largest problem set up here; a bigger one needs
// a wider window.
TableState stateOf(const CellTable& table)
{
    TableState state{table.ColCount(), table.RowCount(), table.FixedCols(), table.FixedRows(), {}};
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c)
            state.cells.push_back(table.Cell(c, r));
    return state;
}

// The order has to match the names array in the test, which labels a failure by index.
std::vector<TableState> everyTable()
{
    return {stateOf(Form2->SG), stateOf(Form4->SG), stateOf(Form6->SG), stateOf(Form5->SG),
            stateOf(Form5->SGMin)};
}

} // namespace

Q_DECLARE_METATYPE(Before)
Q_DECLARE_METATYPE(Search)

class TestFewerThanTwoCities : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        app = std::make_unique<AppFixture>();
        // "Nastav ručně" again over placed cities lets them go ("Neukládat").
        app->answer = 1;
    }
    // Destroys the old fixture before init makes the next; plain reassignment there would build
    // the new one while the old still lived.
    void cleanup() { app.reset(); }

    void tablesStayAsTheyWere_data();
    void tablesStayAsTheyWere();

private:
    std::unique_ptr<AppFixture> app;
};

void TestFewerThanTwoCities::tablesStayAsTheyWere_data()
{
    QTest::addColumn<Before>("before");
    QTest::addColumn<Search>("search");

    const std::pair<const char*, Before> befores[] = {
        {"a fresh program", Before::FreshProgram},
        {"\"Nastav ručně\" at start", Before::ManualAtStart},
        {"one city placed by hand", Before::OneCityByHand},
        {"\"Nastav ručně\" again after three cities", Before::ManualAgain},
        {"one random city", Before::OneRandomCity},
        {"no random city", Before::NoRandomCity},
        {"the count lowered to 1 after five cities", Before::CountLowered},
    };
    // Seven situations times two searches give 14 rows.
    for (const auto& [name, before] : befores) {
        QTest::addRow("%s, heuristic", name) << before << Search::Heuristic;
        QTest::addRow("%s, brute force", name) << before << Search::BruteForce;
    }
}

void TestFewerThanTwoCities::tablesStayAsTheyWere()
{
    QFETCH(Before, before);
    QFETCH(Search, search);

    setUp(before);
    const std::vector<TableState> tables = everyTable();
    const Picture map = mapPicture();
    const int n = Form1->_PocMest.Position();
    const std::string minCaption = Form1->_min.Caption();
    const std::string minRCaption = Form1->_MinR.Caption();
    const int bestLength = Form1->BestLength;

    // The results are read right after the click without waiting, so the search has to be over
    // when Click returns.
    if (search == Search::Heuristic)
        Form1->eenheuristick1.Click();
    else
        Form1->eenbrutlnsilou1.Click();

    const std::vector<TableState> after = everyTable();
    const char* names[] = {"city", "distance", "link", "base", "best"};
    for (std::size_t i = 0; i < tables.size(); ++i)
        QVERIFY2(after[i] == tables[i], names[i]);
    QVERIFY(mapPicture() == map);
    QCOMPARE(Form1->_PocMest.Position(), n);
    QCOMPARE(Form1->_min.Caption(), minCaption);
    QCOMPARE(Form1->_MinR.Caption(), minRCaption);
    QCOMPARE(Form1->BestLength, bestLength);
    // The heuristic search ends as always, with its message; the brute-force one never shows
    // one.
    QCOMPARE(app->messages, search == Search::Heuristic ? std::vector<std::string>{"Konec "}
                                                        : std::vector<std::string>{});
    // A search that ends at once must still leave the stop control disabled.
    QVERIFY(!Form1->Zastavit1.Enabled());
}

QTEST_MAIN(TestFewerThanTwoCities)
#include "test_fewer_than_two_cities.moc"
