#include "map/form3.h"
#include "model/form2.h"
#include "model/form4.h"
#include "model/form6.h"
#include "platform/random/random.h"
#include "platform/testing/test_hooks.h"
#include "search/form5.h"
#include "support/app_fixture.h"
#include "support/picture.h"
#include "support/tables.h"
#include "support/tour_meter.h"
#include "support/ui_input.h"

#include <QTest>

#include <memory>
#include <set>
#include <string>

// A command chosen while a brute-force run shows its arrangements, at whichever pace: once
// the run is over, the city table, the legs, the distance table, the link table, the base and
// best tables, the map and the count all describe the cities that command left.

namespace {

enum class Command
{
    NewSet,
    NewSetOfFewer,
    CityAdded,
    Heuristic,
    BruteForce
};

void randomCities(int n, std::uint32_t seed)
{
    SetRandSeed(seed);
    Form1->_PocMest.SetPosition(n);
    Form1->Button1.Click();
}

void choose(Command command)
{
    switch (command) {
    case Command::NewSet:
        randomCities(6, 77);
        break;
    case Command::NewSetOfFewer:
        randomCities(4, 78);
        break;
    case Command::CityAdded:
        ui::doubleClick(ui::mapImage(), {333, 222});
        break;
    case Command::Heuristic:
        Form1->eenheuristick1.Click();
        break;
    case Command::BruteForce:
        Form1->eenbrutlnsilou1.Click();
        break;
    }
}

// The cities of rows 1 to `rows`, each as its name and position, whatever their order.
std::multiset<std::string> citiesOf(const CellTable& table, int rows)
{
    std::multiset<std::string> cities;
    for (int r = 1; r <= rows; ++r)
        cities.insert(table.Cell(0, r) + " " + table.Cell(1, r) + " " + table.Cell(2, r));
    return cities;
}

std::multiset<std::string> namesOf(const CellTable& table, bool inHeaderRow)
{
    std::multiset<std::string> names;
    for (int i = 1; i < (inHeaderRow ? table.ColCount() : table.RowCount()); ++i)
        names.insert(inHeaderRow ? table.Cell(i, 0) : table.Cell(0, i));
    return names;
}

QPoint at(int row)
{
    return {Form2->SG.CellInt(1, row), Form2->SG.CellInt(2, row)};
}

int rowNamed(const std::string& name)
{
    for (int r = 1; r < Form2->SG.RowCount(); ++r)
        if (Form2->SG.Cell(0, r) == name)
            return r;
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Pace)

class TestNestedConsistency : public QObject
{
    Q_OBJECT
private slots:
    void init() { app = std::make_unique<AppFixture>(); }
    void cleanup() { app.reset(); }

    void tablesAgreeAfterNestedCommand_data();
    void tablesAgreeAfterNestedCommand();

private:
    std::unique_ptr<AppFixture> app;
};

void TestNestedConsistency::tablesAgreeAfterNestedCommand_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<Pace>("pace");

    const std::pair<const char*, Command> commands[] = {
        {"a new random set", Command::NewSet},
        {"a new random set of fewer cities", Command::NewSetOfFewer},
        {"a city added on the map", Command::CityAdded},
        {"heuristic", Command::Heuristic},
        {"brute force", Command::BruteForce},
    };
    const std::pair<const char*, Pace> paces[] = {
        {"full", Pace::Full}, {"slow", Pace::Slow}, {"stepped", Pace::Stepped}};
    for (const auto& [paceName, pace] : paces)
        for (const auto& [commandName, command] : commands)
            QTest::addRow("%s pace, %s", paceName, commandName) << command << pace;
}

void TestNestedConsistency::tablesAgreeAfterNestedCommand()
{
    QFETCH(Command, command);
    QFETCH(Pace, pace);

    randomCities(6, 5);
    (pace == Pace::Full   ? Form1->Plntempo1
     : pace == Pace::Slow ? Form1->Pomaltempo1
                          : Form1->Pokrocch1)
        .Click();
    QCOMPARE(Form1->SearchPace, pace);
    // The command comes where the user's input is taken at that pace: in the step's event
    // pump at full pace, while the arrangement is held on screen otherwise. Every other wait
    // is let go at once, as the clock or a step request would.
    const int actAt = 3;
    int reached = 0;
    bool acted = false;
    std::multiset<std::string> left; // the cities the command left
    const auto actOnce = [&] {
        if (acted || ++reached != actAt)
            return;
        acted = true;
        choose(command);
        left = citiesOf(Form2->SG, Form1->_PocMest.Position());
    };
    SetPumpHook(app->app(), [&] {
        if (pace == Pace::Full)
            actOnce();
    });
    SetWaitHook(app->app(), [&](int pass) {
        if (pass == 0)
            actOnce();
        Form1->Dalkrok1Click();
        return true;
    });

    Form1->eenbrutlnsilou1.Click();
    SetPumpHook(app->app(), nullptr);
    SetWaitHook(app->app(), nullptr);

    QVERIFY(acted);
    const int n = Form1->_PocMest.Position();
    const CellTable& cities = Form2->SG;
    QCOMPARE(cities.RowCount(), n + 1);
    QCOMPARE(citiesOf(cities, n), left);
    for (int r = 1; r <= n; ++r)
        QCOMPARE(cities.CellInt(3, r), roundedDistance(at(r), at(r == n ? 1 : r + 1)));

    const CellTable& distances = Form4->SG;
    QCOMPARE(distances.RowCount(), n + 1);
    QCOMPARE(distances.ColCount(), n + 1);
    QCOMPARE(namesOf(distances, false), namesOf(cities, false));
    QCOMPARE(namesOf(distances, true), namesOf(cities, false));
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            QCOMPARE(distances.CellInt(j, i), roundedDistance(at(rowNamed(distances.Cell(0, i))),
                                                              at(rowNamed(distances.Cell(j, 0)))));

    QCOMPARE(namesOf(Form6->SG, false), namesOf(cities, false));
    QCOMPARE(namesOf(Form6->SG, true), namesOf(cities, false));
    QCOMPARE(citiesOf(Form5->SG, Form5->SG.RowCount() - 1), left);
    QCOMPARE(cells(Form5->SGMin), cells(cities));
    QCOMPARE(Form1->BestLength,
             TourMeter(cities).length(QString::fromStdString(arrangement(cities, ",")).split(',')));

    // The map shows the cities and the round trip of the city table, and nothing else.
    const Picture shown = mapPicture();
    Form1->Spoje2Click();
    QVERIFY(mapPicture() == shown);
}

QTEST_MAIN(TestNestedConsistency)
#include "test_nested_consistency.moc"
