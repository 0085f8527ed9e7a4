#include "map/form3.h"
#include "model/form2.h"
#include "model/form4.h"
#include "platform/random/random.h"
#include "platform/testing/test_hooks.h"
#include "search/form5.h"
#include "support/app_fixture.h"
#include "support/brute_force_run.h"
#include "support/picture.h"
#include "support/round_trip.h"
#include "support/tables.h"
#include "support/tour_meter.h"
#include "support/ui_input.h"

#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

// The names of the city rows, and of the rows up to N beyond them.
QStringList shownNames()
{
    const int lastRow = std::max(Form1->_PocMest.Position(), Form2->SG.RowCount() - 1);
    QStringList names;
    for (int r = 1; r <= lastRow; ++r)
        names << QString::fromStdString(Form2->SG.Cell(0, r));
    return names;
}

// One measurement of a run: the arrangement of the city rows and the length of the round
// trip through rows 1 to N, worked out from the coordinates.
struct Measured
{
    int depth; // 0 for the run the test started, 1 for a run nested in it
    std::string names;
    int length;
};

// Watches the runs through the event pump, which each step runs once just before it
// measures. A test's action runs first, at the pump it names; what is measured is what the
// city table holds once the pump has returned, by the coordinates it then holds: an action
// may have put other cities in their place.
class StepLog
{
public:
    explicit StepLog(TApplication& app) : app_(app)
    {
        SetPumpHook(app_, [this] { pumped(); });
    }
    ~StepLog() { SetPumpHook(app_, nullptr); }
    StepLog(const StepLog&) = delete;
    StepLog& operator=(const StepLog&) = delete;

    // Runs at the given pump, counted over every run, nested ones included.
    std::function<void(int pump)> action;
    // Runs a command as nested in the step that is being pumped.
    void nested(const std::function<void()>& command)
    {
        ++depth_;
        command();
        --depth_;
    }

    int depth() const { return depth_; }
    std::vector<Measured> steps;
    std::string firstCaption; // _MinR as the first step finds it

    int count(int depth) const
    {
        return static_cast<int>(std::count_if(
            steps.begin(), steps.end(), [depth](const Measured& m) { return m.depth == depth; }));
    }
    // The first arrangement with the shortest round trip among those measured from the
    // given one on, in the order they were measured.
    const Measured& firstShortest(std::size_t from = 0) const
    {
        return *std::min_element(
            steps.begin() + static_cast<std::ptrdiff_t>(from), steps.end(),
            [](const Measured& a, const Measured& b) { return a.length < b.length; });
    }

private:
    void pumped()
    {
        const int pump = ++pumps_;
        if (pump == 1)
            firstCaption = Form1->_MinR.Caption();
        if (action)
            action(pump);
        const QStringList names = shownNames();
        const int n = Form1->_PocMest.Position();
        const TourMeter meter(Form2->SG, static_cast<int>(names.size()));
        steps.push_back({depth_, names.join(',').toStdString(), meter.length(names.first(n))});
    }
    TApplication& app_;
    int pumps_ = 0;
    int depth_ = 0;
};

// "ABCD" as the log writes it.
std::string commas(const std::string& letters)
{
    std::string out;
    for (const char c : letters) {
        if (!out.empty())
            out += ',';
        out += c;
    }
    return out;
}

std::string cityRows()
{
    return shownNames().join(',').toStdString();
}

void randomCities(int n, std::uint32_t seed)
{
    SetRandSeed(seed);
    Form1->_PocMest.SetPosition(n);
    Form1->Button1.Click();
}

// The map shows the cities and the round trip of the city table, and nothing else.
bool mapShowsCityTable()
{
    const auto shown = mapPicture();
    Form1->Spoje2Click();
    return Form3->Visible() && mapPicture() == shown;
}

QLabel* minLabel()
{
    return ui::labelOf(*Form1, Form1->_min);
}

QLabel* minRLabel()
{
    return ui::labelOf(*Form1, Form1->_MinR);
}

void doubleClick(QLabel* label)
{
    ui::doubleClick(label, label->rect().center());
}

} // namespace

class TestBruteForce : public QObject
{
    Q_OBJECT
private slots:
    void init() { app = std::make_unique<AppFixture>(); }
    void cleanup() { app.reset(); }

    void stepsAndRoundTrips_data();
    void stepsAndRoundTrips();
    void fourCitySequence();
    void stopRequest_data();
    void stopRequest();
    void stopRequestWhileIdleIsForgotten();
    void nestedCommands_data();
    void nestedCommands();
    void countOtherThanCityRows_data();
    void countOtherThanCityRows();
    void quitRequest_data();
    void quitRequest();

private:
    // The run ended with the first shortest arrangement measured put back, shown and drawn.
    // When a heuristic search nested at the step `from` found it, that search showed it.
    void checkBestPutBack(const StepLog& log, std::size_t from = 0, bool heuristicAt = false)
    {
        const Measured& best = log.firstShortest(from);
        QCOMPARE(cityRows(), best.names);
        QCOMPARE(Form1->BestLength, best.length);
        const TLabel& label = heuristicAt && &best == &log.steps[from] ? Form1->_min : Form1->_MinR;
        QCOMPARE(label.Caption(), std::to_string(best.length));
        QCOMPARE(cells(Form5->SGMin), cells(Form2->SG));
        QVERIFY(mapShowsCityTable());
    }

    std::unique_ptr<AppFixture> app;
};

void TestBruteForce::stepsAndRoundTrips_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("arrangements");
    QTest::addColumn<int>("roundTrips");

    for (const RunReach& run : runReach())
        QTest::addRow("%d", run.cities)
            << run.cities << int(runSteps(run.cities)) << run.arrangements << run.roundTrips;
}

void TestBruteForce::stepsAndRoundTrips()
{
    QFETCH(int, n);
    QFETCH(int, steps);
    QFETCH(int, arrangements);
    QFETCH(int, roundTrips);

    randomCities(n, static_cast<std::uint32_t>(n));
    const std::string start = cityRows();
    const QStringList base = cells(Form2->SG);
    // As if an earlier search had found something shorter: the run starts from its own length.
    Form1->BestLength = 1;
    StepLog log(app->app());

    Form1->eenbrutlnsilou1.Click();

    QCOMPARE(int(log.steps.size()), steps);
    QCOMPARE(log.steps.front().names, start);
    QCOMPARE(log.firstCaption, std::to_string(log.steps.front().length));
    std::set<std::string> distinctArrangements;
    std::set<std::vector<std::string>> distinctTrips;
    for (const Measured& m : log.steps) {
        distinctArrangements.insert(m.names);
        std::vector<std::string> trip;
        for (const QString& name : QString::fromStdString(m.names).split(','))
            trip.push_back(name.toStdString());
        distinctTrips.insert(roundTripKey(trip));
    }
    QCOMPARE(int(distinctArrangements.size()), arrangements);
    QCOMPARE(int(distinctTrips.size()), roundTrips);
    // Rotations and reversals measure alike, so every run meets ties: the first one stays.
    checkBestPutBack(log);
    QCOMPARE(cells(Form5->SG), base);
}

void TestBruteForce::fourCitySequence()
{
    randomCities(4, 4);
    StepLog log(app->app());

    Form1->eenbrutlnsilou1.Click();

    std::vector<std::string> expected;
    for (const std::string& names : fourCityRun())
        expected.push_back(commas(names));
    std::vector<std::string> measured;
    for (const Measured& m : log.steps)
        measured.push_back(m.names);
    QCOMPARE(measured, expected);
    checkBestPutBack(log);
    // The last exchange left D, A, B, C, never measured; the distance table keeps that order.
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(Form4->SG.Cell(i, 0), std::string(1, "DABC"[i - 1]));
        QCOMPARE(Form4->SG.Cell(0, i), std::string(1, "DABC"[i - 1]));
    }
    QVERIFY(cityRows() != commas("DABC"));
}

enum class Stop
{
    Handler,
    MinLabel,
    MinRLabel
};
Q_DECLARE_METATYPE(Stop)

void TestBruteForce::stopRequest_data()
{
    QTest::addColumn<Stop>("how");
    QTest::addColumn<int>("atStep");
    QTest::addColumn<int>("steps");

    QTest::newRow("double-click on _min") << Stop::MinLabel << 23 << 23;
    QTest::newRow("at the first step") << Stop::Handler << 1 << 1;
    QTest::newRow("at the last step") << Stop::Handler << 80 << 80;
    QTest::newRow("_MinR does not stop") << Stop::MinRLabel << 23 << 80;
}

// The run finishes the step in which the request arrived, then puts back and draws the best
// arrangement found so far.
void TestBruteForce::stopRequest()
{
    QFETCH(Stop, how);
    QFETCH(int, atStep);
    QFETCH(int, steps);

    randomCities(5, 11);
    StepLog log(app->app());
    log.action = [&](int pump) {
        if (pump != atStep)
            return;
        switch (how) {
        case Stop::Handler:
            Form1->_minDblClick();
            break;
        case Stop::MinLabel:
            doubleClick(minLabel());
            break;
        case Stop::MinRLabel:
            doubleClick(minRLabel());
            break;
        }
    };

    Form1->eenbrutlnsilou1.Click();

    QCOMPARE(int(log.steps.size()), steps);
    checkBestPutBack(log);
}

void TestBruteForce::stopRequestWhileIdleIsForgotten()
{
    randomCities(4, 5);
    doubleClick(minLabel());
    QVERIFY(Form1->StopRequested);
    StepLog log(app->app());

    Form1->eenbrutlnsilou1.Click();

    QCOMPARE(int(log.steps.size()), 36);
    QVERIFY(!Form1->StopRequested);
}

enum class Nested
{
    NewSet,
    CityAdded,
    Heuristic,
    BruteForce,
    BruteForceStopped,
    NewSetThenRun,
    NewSetInNestedRun,
    CountLowered,
    Windows,
    MapMenu,
    MapPopupCommands,
    Link
};
Q_DECLARE_METATYPE(Nested)

namespace {

QPoint centre(int row)
{
    return {Form2->SG.CellInt(1, row), Form2->SG.CellInt(2, row)};
}

// Chooses the command as a user would during a run; tells whether it took effect.
bool choose(Nested command, const std::function<void()>& bruteForce)
{
    switch (command) {
    case Nested::NewSet:
        randomCities(4, 10);
        return true;
    case Nested::CityAdded:
        ui::doubleClick(ui::mapImage(), {320, 250});
        return Form1->_PocMest.Position() == 5;
    case Nested::Heuristic:
        Form1->eenheuristick1.Click();
        return true;
    case Nested::BruteForce:
    case Nested::BruteForceStopped:
    case Nested::NewSetInNestedRun:
        bruteForce();
        return true;
    case Nested::NewSetThenRun:
        randomCities(4, 10);
        bruteForce();
        return true;
    case Nested::CountLowered:
        ui::click(ui::arrow(*Form1, Qt::DownArrow));
        return Form1->_PocMest.Position() == 3;
    case Nested::Windows:
        Form1->Souadnicemst1.Click();
        Form1->Vzdlenostimst1.Click();
        Form1->abulkavzdlenostimstprorunzadn1.Click();
        Form3->Close();
        return !Form3->Visible();
    case Nested::MapMenu:
        Form1->Msta1.Click();
        Form1->Spoje1.Click();
        Form1->Spoje2.Click();
        return true;
    case Nested::MapPopupCommands:
        Form3->Hamiltonovskcesta1.Click();
        Form3->Spotidlkuspoje1.Click();
        Form3->Nulujispoje1.Click();
        return true;
    case Nested::Link:
        ui::drag(ui::mapImage(), centre(1), centre(2));
        return Form3->ManualLinksSum() == roundedDistance(centre(1), centre(2));
    }
    return false;
}

} // namespace

void TestBruteForce::nestedCommands_data()
{
    QTest::addColumn<Nested>("command");
    QTest::addColumn<int>("outerSteps");
    QTest::addColumn<int>("nestedSteps");
    // The command recorded a best of its own, or replaced the cities the best was of.
    QTest::addColumn<bool>("resetsBest");

    // Chosen at the fifth of the 36 steps of a run over four cities. A command that replaces
    // the cities, adds one or leaves them in an order of its own ends the run with that step,
    // the cities in the order it left them. What was recorded before belongs to the cities
    // replaced: the arrangement the command left, measured in that step, is the run's best.
    QTest::newRow("a new random set") << Nested::NewSet << 5 << 0 << true;
    QTest::newRow("a city added on the map") << Nested::CityAdded << 5 << 0 << true;
    QTest::newRow("heuristic") << Nested::Heuristic << 5 << 0 << true;
    // A nested run goes to its own end first.
    QTest::newRow("brute force") << Nested::BruteForce << 5 << 36 << true;
    // The request ends the nested run, and the outer one after the step it was nested in.
    QTest::newRow("brute force, stopped inside") << Nested::BruteForceStopped << 5 << 10 << true;
    // A command before the nested run, in the same step, ends only the outer run.
    QTest::newRow("a new set, then brute force") << Nested::NewSetThenRun << 5 << 36 << true;
    QTest::newRow("a new set inside a nested run") << Nested::NewSetInNestedRun << 5 << 3 << true;
    // Everything else leaves the run to its own end.
    QTest::newRow("count lowered") << Nested::CountLowered << 36 << 0 << false;
    QTest::newRow("windows shown, the map closed") << Nested::Windows << 36 << 0 << false;
    QTest::newRow("\"Mapa\" commands") << Nested::MapMenu << 36 << 0 << false;
    QTest::newRow("the map's popup commands") << Nested::MapPopupCommands << 36 << 0 << false;
    QTest::newRow("a link drawn") << Nested::Link << 36 << 0 << false;
}

// A command chosen during a run runs inside the step's event pump, on the same tables; the
// run then finishes that step on what the command left.
void TestBruteForce::nestedCommands()
{
    QFETCH(Nested, command);
    QFETCH(int, outerSteps);
    QFETCH(int, nestedSteps);
    QFETCH(bool, resetsBest);

    const int nestAt = 5;
    randomCities(4, 9);
    StepLog log(app->app());
    std::size_t nestedFrom = 0;
    std::string started; // what a nested run started from
    std::string left;    // what the nested command left in the city table
    bool tookEffect = false;
    const auto bruteForce = [&started] {
        started = cityRows();
        Form1->eenbrutlnsilou1.Click();
    };
    log.action = [&](int pump) {
        if (pump == 200) // far beyond every row's steps: a run that would go on for ever
            Form1->_minDblClick();
        if (command == Nested::BruteForceStopped && pump == nestAt + 10)
            Form1->_minDblClick();
        if (command == Nested::NewSetInNestedRun && pump == nestAt + 3)
            randomCities(4, 10);
        if (pump != nestAt)
            return;
        nestedFrom = log.steps.size();
        log.nested([&] { tookEffect = choose(command, bruteForce); });
        left = cityRows();
    };

    Form1->eenbrutlnsilou1.Click();

    QVERIFY(tookEffect);
    QCOMPARE(log.count(0), outerSteps);
    QCOMPARE(log.count(1), nestedSteps);
    QVERIFY(!Form1->StopRequested || command == Nested::BruteForceStopped);
    if (nestedSteps > 0) {
        QCOMPARE(log.steps[nestedFrom].names, started);
        QCOMPARE(left, log.firstShortest(nestedFrom).names);
    }
    if (command == Nested::Heuristic) {
        QCOMPARE(app->messages, std::vector<std::string>{"Konec "});
        QCOMPARE(Form1->_min.Caption(), std::to_string(log.steps[nestedFrom].length));
    }
    // The outer run measured what the command left, in the step it was nested in.
    QCOMPARE(log.steps[nestedFrom + nestedSteps].depth, 0);
    QCOMPARE(log.steps[nestedFrom + nestedSteps].names, left);
    // A command that recorded a best of its own, or replaced the cities, reset it: the outer
    // run's earlier records no longer count.
    checkBestPutBack(log, resetsBest ? nestedFrom : 0, command == Nested::Heuristic);
}

void TestBruteForce::countOtherThanCityRows_data()
{
    QTest::addColumn<int>("placed");
    QTest::addColumn<int>("cityRows");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("steps");

    // The exchanges move all six rows, the length counts the first four.
    QTest::newRow("N lower than M") << 6 << 6 << 4 << 6 * 5 * 5;
    // Rows 5 and 6 are measured and drawn as they stand but never move.
    QTest::newRow("N higher than M") << 6 << 4 << 6 << 4 * 3 * 3;
}

void TestBruteForce::countOtherThanCityRows()
{
    QFETCH(int, placed);
    QFETCH(int, cityRows);
    QFETCH(int, count);
    QFETCH(int, steps);

    randomCities(placed, 17);
    Form2->SG.SetRowCount(cityRows + 1);
    Form1->_PocMest.SetPosition(count);
    StepLog log(app->app());

    Form1->eenbrutlnsilou1.Click();

    QCOMPARE(int(log.steps.size()), steps);
    if (cityRows < placed)
        for (const Measured& m : log.steps)
            QVERIFY(m.names.ends_with(",E,F"));
    checkBestPutBack(log);
    QCOMPARE(Form2->SG.RowCount(), cityRows + 1);
}

enum class Quit
{
    Konec,
    CloseBox,
    KonecThenRun,
    KonecInNestedRun,
    KonecThenHeuristic
};
Q_DECLARE_METATYPE(Quit)

void TestBruteForce::quitRequest_data()
{
    QTest::addColumn<Quit>("how");
    QTest::addColumn<int>("outerSteps");
    QTest::addColumn<int>("nestedSteps");

    QTest::newRow("Konec") << Quit::Konec << 7 << 0;
    QTest::newRow("the main window closed") << Quit::CloseBox << 7 << 0;
    QTest::newRow("a run chosen after Konec does not start") << Quit::KonecThenRun << 7 << 0;
    QTest::newRow("Konec in a nested run") << Quit::KonecInNestedRun << 3 << 4;
    QTest::newRow("a message after Konec waits for nobody") << Quit::KonecThenHeuristic << 7 << 0;
}

// A quit request ends every run after its current step, the best put back, and nothing runs
// or waits for an answer after it.
void TestBruteForce::quitRequest()
{
    QFETCH(Quit, how);
    QFETCH(int, outerSteps);
    QFETCH(int, nestedSteps);

    randomCities(5, 13);
    StepLog log(app->app());
    // No hook answers a box after the quit request: were one shown, this takes it away.
    bool boxLeftOpen = false;
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [&boxLeftOpen] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            boxLeftOpen = true;
            box->close();
        }
    });
    log.action = [&](int pump) {
        if (how == Quit::KonecInNestedRun) {
            if (pump == 3)
                log.nested([] { Form1->eenbrutlnsilou1.Click(); });
            if (pump == 3 + 4)
                Form1->KOnec1.Click();
            return;
        }
        if (pump != 7)
            return;
        if (how == Quit::CloseBox)
            Form1->Close();
        else
            Form1->KOnec1.Click();
        if (how == Quit::KonecThenRun)
            log.nested([] { Form1->eenbrutlnsilou1.Click(); });
        if (how == Quit::KonecThenHeuristic) {
            SetMessageHook(nullptr);
            guard.start(2000);
            Form1->eenheuristick1.Click();
        }
    };

    Form1->eenbrutlnsilou1.Click();

    QVERIFY(app->app().Terminated());
    QVERIFY(!boxLeftOpen);
    QCOMPARE(log.count(0), outerSteps);
    QCOMPARE(log.count(1), nestedSteps);
    if (how == Quit::KonecThenHeuristic)
        checkBestPutBack(log, 6, true); // the heuristic search set the best it left
    else
        checkBestPutBack(log, how == Quit::KonecInNestedRun ? 2 : 0);
}

QTEST_MAIN(TestBruteForce)
#include "test_brute_force.moc"
