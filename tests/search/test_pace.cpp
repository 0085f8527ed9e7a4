#include "map/form3.h"
#include "model/form2.h"
#include "platform/random/random.h"
#include "platform/testing/test_hooks.h"
#include "search/exchange_pattern.h"
#include "search/form5.h"
#include "search/run_progress.h"
#include "support/app_fixture.h"
#include "support/brute_force_run.h"
#include "support/tables.h"
#include "support/ui_input.h"

#include <QTest>
#include <algorithm>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The paces of the searches: they change when an arrangement leaves the screen, never which
// arrangements are shown, in what order, or what a search finds. The waits are driven by the
// test through the wait hook, never by the clock.

namespace {

enum class Search
{
    BruteForce,
    Heuristic
};

// How a test asks for the next step or acts during a wait.
enum class Act
{
    None,
    Space,
    Enter,
    CtrlN,
    NextStepItem,
    Escape,
    StopItem,
    MinDoubleClick,
    Konec,
    CloseBox,
    FullPace,
    NewCities
};

void randomCities(int n, std::uint32_t seed)
{
    SetRandSeed(seed);
    Form1->_PocMest.SetPosition(n);
    Form1->Button1.Click();
}

QWindow* mainWindow()
{
    return ui::windowOf(ui::client(*Form1));
}

void act(Act how)
{
    switch (how) {
    case Act::None:
        break;
    case Act::Space:
        QTest::keyClick(mainWindow(), Qt::Key_Space);
        break;
    case Act::Enter:
        QTest::keyClick(ui::windowOf(ui::client(*Form2)), Qt::Key_Return);
        break;
    case Act::CtrlN:
        QTest::keyClick(mainWindow(), Qt::Key_N, Qt::ControlModifier);
        break;
    case Act::NextStepItem:
        Form1->Dalkrok1.Click();
        break;
    case Act::Escape:
        QTest::keyClick(ui::windowOf(ui::mapImage()), Qt::Key_Escape);
        break;
    case Act::StopItem:
        Form1->Zastavit1.Click();
        break;
    case Act::MinDoubleClick: {
        QLabel* label = ui::labelOf(*Form1, Form1->_min);
        ui::doubleClick(label, label->rect().center());
        break;
    }
    case Act::Konec:
        Form1->KOnec1.Click();
        break;
    case Act::CloseBox:
        Form1->Close();
        break;
    case Act::FullPace:
        Form1->Plntempo1.Click();
        break;
    case Act::NewCities:
        randomCities(5, 99);
        break;
    }
}

// Watches a search: the arrangement measured at each brute-force step (through the event
// pump) and the one on screen at each wait of the pace. The wait hook answers for the clock:
// at the slow pace the time is up at the first pass of a wait; in step mode the step is asked
// for, by `step`, at the third pass, so that two passes show a wait that holds.
class PaceLog
{
public:
    explicit PaceLog(TApplication& app) : app_(app)
    {
        SetPumpHook(app_, [this] { measured.push_back(arrangement(Form2->SG)); });
        SetWaitHook(app_, [this](int pass) { return waitPass(pass); });
    }
    ~PaceLog()
    {
        SetPumpHook(app_, nullptr);
        SetWaitHook(app_, nullptr);
    }
    PaceLog(const PaceLog&) = delete;
    PaceLog& operator=(const PaceLog&) = delete;

    Act step = Act::Space;
    // Acts at the first pass of the wait with this number (from 1), instead of the step.
    int actAtWait = 0;
    Act action = Act::None;

    std::vector<std::string> measured;
    std::vector<std::string> shown;
    std::vector<int> passes; // how many passes each wait took
    bool stopItemEnabledInRun = false;

private:
    bool waitPass(int pass)
    {
        if (pass == 0) {
            shown.push_back(arrangement(Form2->SG));
            passes.push_back(0);
            stopItemEnabledInRun = stopItemEnabledInRun || Form1->Zastavit1.Enabled();
        }
        ++passes.back();
        const int wait = static_cast<int>(shown.size());
        if (wait == actAtWait && pass == 0) {
            act(action);
            return false;
        }
        if (Form1->SearchPace == Pace::Stepped && pass == 2)
            act(step);
        return true;
    }

    TApplication& app_;
};

// What a search leaves: the city table, the best table, the lengths and the messages.
struct Outcome
{
    QStringList cities;
    QStringList best;
    int bestLength;
    std::string min;
    std::string minR;
    std::vector<std::string> messages;
    bool operator==(const Outcome&) const = default;
};

Outcome outcome(const AppFixture& app)
{
    return {cells(Form2->SG),      cells(Form5->SGMin),    Form1->BestLength,
            Form1->_min.Caption(), Form1->_MinR.Caption(), app.messages};
}

void choose(Search search)
{
    if (search == Search::BruteForce)
        Form1->eenbrutlnsilou1.Click();
    else
        Form1->eenheuristick1.Click();
}

TMenuItem& paceItem(Pace pace)
{
    return pace == Pace::Full ? Form1->Plntempo1
                              : (pace == Pace::Slow ? Form1->Pomaltempo1 : Form1->Pokrocch1);
}

} // namespace

Q_DECLARE_METATYPE(Search)
Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(Pace)

class TestPace : public QObject
{
    Q_OBJECT
private slots:
    void init() { app = std::make_unique<AppFixture>(); }
    void cleanup() { app.reset(); }

    void pacesChangeOnlyTiming_data();
    void pacesChangeOnlyTiming();
    void stepModeAdvancesOnePerRequest_data();
    void stepModeAdvancesOnePerRequest();
    void duringAPacedRun_data();
    void duringAPacedRun();
    void spaceAndEnterKeepTheirMeaningWhenNoStepWaits();
    void paceItems();
    void runsOfOverAnHourAskFirst_data();
    void runsOfOverAnHourAskFirst();

private:
    std::unique_ptr<AppFixture> app;
};

void TestPace::pacesChangeOnlyTiming_data()
{
    QTest::addColumn<Search>("search");
    QTest::addColumn<int>("n");

    for (const int n : {2, 4, 6}) {
        QTest::addRow("brute force, %d cities", n) << Search::BruteForce << n;
        QTest::addRow("heuristic, %d cities", n) << Search::Heuristic << n;
    }
}

// The same search on the same cities at each pace, each in a fresh program.
void TestPace::pacesChangeOnlyTiming()
{
    QFETCH(Search, search);
    QFETCH(int, n);

    std::vector<std::string> measuredAtFull;
    Outcome atFull{};
    std::vector<std::string> shownSlowly;
    for (const Pace pace : {Pace::Full, Pace::Slow, Pace::Stepped}) {
        app.reset();
        app = std::make_unique<AppFixture>();
        randomCities(n, 4242);
        paceItem(pace).Click();
        PaceLog log(app->app());
        choose(search);

        if (pace == Pace::Full) {
            QVERIFY(log.shown.empty());
            measuredAtFull = log.measured;
            atFull = outcome(*app);
            continue;
        }
        QCOMPARE(log.measured, measuredAtFull);
        QVERIFY(outcome(*app) == atFull);
        if (search == Search::BruteForce) {
            // One wait per step, on the arrangement the step measured.
            QCOMPARE(long(log.shown.size()), runSteps(n));
            QCOMPARE(log.shown, log.measured);
        } else if (pace == Pace::Slow) {
            shownSlowly = log.shown;
            QVERIFY(int(log.shown.size()) >= n); // one start arrangement per city at least
        } else {
            QCOMPARE(log.shown, shownSlowly);
        }
        for (const int passes : log.passes)
            QCOMPARE(passes, pace == Pace::Slow ? 1 : 3);
    }
}

void TestPace::stepModeAdvancesOnePerRequest_data()
{
    QTest::addColumn<Act>("step");

    QTest::newRow("Space") << Act::Space;
    QTest::newRow("Ctrl+N") << Act::CtrlN;
    QTest::newRow("Enter in the city table's window") << Act::Enter;
    QTest::newRow("Další krok") << Act::NextStepItem;
}

// Each request lets exactly one arrangement go: the run measures the next one and waits again.
void TestPace::stepModeAdvancesOnePerRequest()
{
    QFETCH(Act, step);

    randomCities(4, 7);
    Form1->Pokrocch1.Click();
    PaceLog log(app->app());
    int requests = 0;
    // Before each wait, as many steps measured as requests made before it, and one more.
    std::vector<int> measuredBeyondRequests;
    // "Další krok" is available while a step waits, and only then.
    bool nextStepWhileWaiting = true;
    SetWaitHook(app->app(), [&](int pass) {
        nextStepWhileWaiting = nextStepWhileWaiting && Form1->Dalkrok1.Enabled();
        if (pass == 0) {
            measuredBeyondRequests.push_back(int(log.measured.size()) - requests);
            log.shown.push_back(arrangement(Form2->SG));
        }
        if (pass == 2) {
            ++requests;
            act(step);
        }
        return true;
    });

    QVERIFY(!Form1->Dalkrok1.Enabled());
    Form1->eenbrutlnsilou1.Click();

    QVERIFY(nextStepWhileWaiting);
    QVERIFY(!Form1->Dalkrok1.Enabled());
    QCOMPARE(long(log.measured.size()), runSteps(4));
    QCOMPARE(requests, int(runSteps(4)));
    QCOMPARE(log.shown, log.measured);
    QCOMPARE(measuredBeyondRequests, std::vector<int>(std::size_t(runSteps(4)), 1));
}

void TestPace::duringAPacedRun_data()
{
    QTest::addColumn<Search>("search");
    QTest::addColumn<Pace>("pace");
    QTest::addColumn<Act>("action");
    QTest::addColumn<int>("steps");  // brute-force steps measured; -1 for all of them
    QTest::addColumn<int>("waits");  // waits the run made; -1 for one per step
    QTest::addColumn<bool>("quits"); // the program is ending
    QTest::addColumn<bool>("konec"); // the heuristic's closing message was shown

    for (const Pace pace : {Pace::Slow, Pace::Stepped}) {
        const char* name = pace == Pace::Slow ? "slow" : "stepped";
        const auto brute = [&](const char* what, Act action, int steps, int waits, bool quits) {
            QTest::addRow("%s, brute force: %s", name, what)
                << Search::BruteForce << pace << action << steps << waits << quits << false;
        };
        brute("Escape stops at the end of the step", Act::Escape, 3, 3, false);
        brute("Zastavit stops at the end of the step", Act::StopItem, 3, 3, false);
        brute("double-click on _min", Act::MinDoubleClick, 3, 3, false);
        brute("Konec", Act::Konec, 3, 3, true);
        brute("the close box", Act::CloseBox, 3, 3, true);
        brute("new cities end the run at the end of the step", Act::NewCities, 3, 3, false);
        brute("full pace from the next step on", Act::FullPace, -1, 3, false);

        const auto heuristic = [&](const char* what, Act action, int waits, bool quits,
                                   bool konec) {
            QTest::addRow("%s, heuristic: %s", name, what)
                << Search::Heuristic << pace << action << 0 << waits << quits << konec;
        };
        heuristic("Escape lets it hurry to its end", Act::Escape, 3, false, true);
        heuristic("Konec ends it at once", Act::Konec, 3, true, false);
        heuristic("the close box ends it at once", Act::CloseBox, 3, true, false);
        heuristic("full pace from the next arrangement on", Act::FullPace, 3, false, true);
    }
}

// Whatever comes during a wait takes effect at once: the run ends, hurries or goes on at the
// new pace, with the best arrangement put back as at the end of any run.
void TestPace::duringAPacedRun()
{
    QFETCH(Search, search);
    QFETCH(Pace, pace);
    QFETCH(Act, action);
    QFETCH(int, steps);
    QFETCH(int, waits);
    QFETCH(bool, quits);
    QFETCH(bool, konec);

    randomCities(5, 31);
    paceItem(pace).Click();
    PaceLog log(app->app());
    log.actAtWait = 3;
    log.action = action;

    choose(search);

    QCOMPARE(app->app().Terminated(), quits);
    QCOMPARE(int(log.shown.size()), waits);
    if (search == Search::BruteForce) {
        QCOMPARE(long(log.measured.size()), steps < 0 ? runSteps(5) : long(steps));
        QVERIFY(log.stopItemEnabledInRun);
        QVERIFY(!Form1->Zastavit1.Enabled());
        QCOMPARE(cells(Form5->SGMin), cells(Form2->SG));
        QCOMPARE(Form1->_MinR.Caption(), std::to_string(Form1->BestLength));
    } else {
        QCOMPARE(app->messages,
                 konec ? std::vector<std::string>{"Konec "} : std::vector<std::string>{});
        if (konec)
            QCOMPARE(cells(Form5->SGMin), cells(Form2->SG));
    }
}

// Without a stepped run waiting, Space still presses the focused button.
void TestPace::spaceAndEnterKeepTheirMeaningWhenNoStepWaits()
{
    Form1->Pokrocch1.Click();
    Form1->_PocMest.SetPosition(5);
    QPushButton* generate = ui::button(*Form1, "Generuj náhodné");
    generate->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(generate->window()));
    generate->setFocus();
    QTest::keyClick(mainWindow(), Qt::Key_Space);
    QCOMPARE(Form2->SG.RowCount(), 6);
}

// The paces are one choice of three, kept from one run to the next.
void TestPace::paceItems()
{
    QCOMPARE(Form1->SearchPace, Pace::Full);
    QVERIFY(Form1->Plntempo1.Checked());
    for (const Pace pace : {Pace::Slow, Pace::Stepped, Pace::Full}) {
        paceItem(pace).Click();
        QCOMPARE(Form1->SearchPace, pace);
        for (const Pace other : {Pace::Full, Pace::Slow, Pace::Stepped})
            QCOMPARE(paceItem(other).Checked(), other == pace);
    }
}

void TestPace::runsOfOverAnHourAskFirst_data()
{
    QTest::addColumn<Pace>("pace");
    QTest::addColumn<int>("cities");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("yes");

    // 22 cities: 9 702 arrangements, 53 min at the slow pace; 23 cities: 11 132, 61 min.
    QTest::newRow("full pace, 100 cities") << Pace::Full << 100 << false << false;
    QTest::newRow("slow, under an hour") << Pace::Slow << 22 << false << false;
    QTest::newRow("slow, over an hour, Ano") << Pace::Slow << 23 << true << true;
    QTest::newRow("slow, over an hour, Ne") << Pace::Slow << 23 << true << false;
    QTest::newRow("stepped, over an hour, Ano") << Pace::Stepped << 23 << true << true;
    QTest::newRow("stepped, over an hour, Ne") << Pace::Stepped << 23 << true << false;
}

// A run that would take over an hour at the pace chosen asks first, naming how many
// arrangements it would go through; "Ne" leaves everything as it was.
void TestPace::runsOfOverAnHourAskFirst()
{
    QFETCH(Pace, pace);
    QFETCH(int, cities);
    QFETCH(bool, asks);
    QFETCH(bool, yes);

    randomCities(cities, 11);
    paceItem(pace).Click();
    const QStringList before = cells(Form2->SG);
    std::vector<std::string> asked;
    SetQuestionHook([&](const std::string& question, const std::vector<std::string>& answers) {
        asked.push_back(question);
        const std::size_t chosen =
            std::find(answers.begin(), answers.end(), yes ? "Ano" : "Ne") - answers.begin();
        return chosen;
    });
    int steps = 0;
    SetPumpHook(app->app(), [&] {
        ++steps;
        Form1->Zastavit1.Click();
    });
    Form1->eenbrutlnsilou1.Click();
    SetPumpHook(app->app(), nullptr);
    SetQuestionHook(nullptr);

    QCOMPARE(asked.size(), std::size_t(asks ? 1 : 0));
    if (asks)
        QVERIFY2(asked[0].find(GroupedNumber(ExchangePattern::WholeRun(cities)) + " pořadí") !=
                     std::string::npos,
                 asked[0].c_str());
    QCOMPARE(steps, asks && !yes ? 0 : 1);
    if (asks && !yes)
        QCOMPARE(cells(Form2->SG), before);
}

QTEST_MAIN(TestPace)
#include "test_pace.moc"
