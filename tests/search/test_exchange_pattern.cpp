#include "model/cell_table.h"
#include "model/table_copy.h"
#include "search/exchange_pattern.h"
#include "support/brute_force_run.h"
#include "support/round_trip.h"

#include <QTest>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Names as "Generuj náhodné" gives them: A to Z, then AA, BB, ...
std::string nameOf(int index)
{
    return std::string(static_cast<std::size_t>(index / 26 + 1),
                       static_cast<char>('A' + index % 26));
}

// A city table whose rows 1 to m hold the first m names; nothing else matters to the pattern.
CellTable namedCities(int m)
{
    CellTable cities(4, m + 1, 1, 1);
    for (int r = 1; r <= m; ++r)
        cities.SetCell(0, r, nameOf(r - 1));
    return cities;
}

std::vector<std::string> rowNames(const CellTable& cities)
{
    std::vector<std::string> names;
    for (int r = 1; r < cities.RowCount(); ++r)
        names.push_back(cities.Cell(0, r));
    return names;
}

// A run's steps without their drawing: each step measures what the rows hold, then exchanges.
// The bound only keeps a broken pattern from running for ever.
std::vector<std::vector<std::string>> measuredArrangements(CellTable& cities)
{
    ExchangePattern pattern(cities, [&cities](int a, int b) { SwapRows(cities, a, b); });
    std::vector<std::vector<std::string>> measured;
    do {
        measured.push_back(rowNames(cities));
        pattern.Advance();
    } while (!pattern.Finished() && measured.size() < 1000000);
    return measured;
}

std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += name;
    return text;
}

} // namespace

class TestExchangePattern : public QObject
{
    Q_OBJECT
private slots:
    void stepCount_data();
    void stepCount();
    void reach_data();
    void reach();
    void fourCitySequence();
    void exchanges_data();
    void exchanges();
};

void TestExchangePattern::stepCount_data()
{
    QTest::addColumn<int>("cities");
    QTest::addColumn<int>("steps");

    for (int m = 0; m <= 8; ++m)
        QTest::addRow("%d", m) << m << int(runSteps(m));
    QTest::newRow("27, AA once") << 27 << int(runSteps(27));
    // "A" then "AA" reads like "AA" then "A": one phase ends a step early.
    QTest::newRow("28, AA and BB") << 28 << int(runSteps(28)) - 1;
}

void TestExchangePattern::stepCount()
{
    QFETCH(int, cities);
    QFETCH(int, steps);

    CellTable table = namedCities(cities);
    QCOMPARE(int(measuredArrangements(table).size()), steps);
    // What a run's progress counts as all of it.
    QCOMPARE(ExchangePattern::WholeRun(cities), static_cast<long long>(runSteps(cities)));
}

void TestExchangePattern::reach_data()
{
    QTest::addColumn<int>("cities");
    QTest::addColumn<int>("arrangements");
    QTest::addColumn<int>("roundTrips");

    for (const RunReach& run : runReach())
        QTest::addRow("%d", run.cities) << run.cities << run.arrangements << run.roundTrips;
}

// How many distinct arrangements, and distinct closed round trips, a whole run measures.
void TestExchangePattern::reach()
{
    QFETCH(int, cities);
    QFETCH(int, arrangements);
    QFETCH(int, roundTrips);

    CellTable table = namedCities(cities);
    const auto measured = measuredArrangements(table);
    const std::set<std::vector<std::string>> distinct(measured.begin(), measured.end());
    std::set<std::vector<std::string>> trips;
    for (const auto& names : measured)
        trips.insert(roundTripKey(names));
    QCOMPARE(int(distinct.size()), arrangements);
    QCOMPARE(int(trips.size()), roundTrips);
}

void TestExchangePattern::fourCitySequence()
{
    CellTable table = namedCities(4);
    std::vector<std::string> measured;
    for (const auto& names : measuredArrangements(table))
        measured.push_back(joined(names));

    QCOMPARE(measured, fourCityRun());
    // The last exchange is made but never measured.
    QCOMPARE(joined(rowNames(table)), std::string("DABC"));
}

void TestExchangePattern::exchanges_data()
{
    QTest::addColumn<int>("cities");
    QTest::addColumn<int>("changeAfter"); // steps before the row count changes, -1 for never
    QTest::addColumn<int>("cityRowsThen");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("exchanges");
    QTest::addColumn<bool>("finished");

    QTest::newRow("three cities, first phase")
        << 3 << -1 << 0 << 6 << "32 21 32 21 32 21 12" << false;
    QTest::newRow("two cities, whole run") << 2 << -1 << 0 << 2 << "21 21 12" << true;
    QTest::newRow("one city") << 1 << -1 << 0 << 1 << "" << true;
    // A nested command may take rows away: the sweep goes on above the new last row, down
    // to row 2, and wraps to the new count; the old phase's arrangement never comes back.
    QTest::newRow("rows taken away") << 5 << 1 << 2 << 5 << "54 43 32 21 21" << false;
    QTest::newRow("too few rows left") << 5 << 1 << 1 << 2 << "54" << true;
    QTest::newRow("a row added") << 3 << 2 << 4 << 5 << "32 21 43 32 21" << false;
}

// The rows each step exchanges, with the table's row count changed between two steps as a
// command nested in the run may change it.
void TestExchangePattern::exchanges()
{
    QFETCH(int, cities);
    QFETCH(int, changeAfter);
    QFETCH(int, cityRowsThen);
    QFETCH(int, steps);
    QFETCH(QString, exchanges);
    QFETCH(bool, finished);

    CellTable table = namedCities(std::max(cities, cityRowsThen));
    table.SetRowCount(cities + 1);
    QStringList made;
    ExchangePattern pattern(table, [&](int a, int b) {
        made << QString::number(a) + QString::number(b);
        SwapRows(table, a, b);
    });
    for (int step = 0; step < steps; ++step) {
        if (step == changeAfter)
            table.SetRowCount(cityRowsThen + 1);
        pattern.Advance();
    }
    QCOMPARE(made.join(' '), exchanges);
    QCOMPARE(pattern.Finished(), finished);
}

QTEST_APPLESS_MAIN(TestExchangePattern)
#include "test_exchange_pattern.moc"
