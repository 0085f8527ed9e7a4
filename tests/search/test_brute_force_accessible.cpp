#include "map/form3.h"
#include "model/form2.h"
#include "platform/random/random.h"
#include "platform/runtime/assistive_notices.h"
#include "platform/testing/test_hooks.h"
#include "platform/windows/form_window.h"
#include "support/app_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The city table as assistive technology reads it, cell by cell, through the toolkit's table
// interfaces; empty when the grid is not read as a table.
QStringList readThroughAccessibility(QWidget* grid)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid);
    QAccessibleTableInterface* table = iface ? iface->tableInterface() : nullptr;
    QStringList cells;
    if (!table)
        return cells;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int col = 0; col < table->columnCount(); ++col) {
            QAccessibleInterface* cell = table->cellAt(row, col);
            cells << (cell ? cell->text(QAccessible::Name) : QStringLiteral("<none>"));
        }
    }
    return cells;
}

// The city table as the grid draws it.
QStringList drawn(const TStringAlignGrid& grid)
{
    QStringList cells;
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int col = 0; col < grid.ColCount(); ++col)
            cells << QString::fromStdString(grid.Cell(col, row));
    }
    return cells;
}

// The event loop runs until it has nothing left to do and waits, as after a run.
void goIdle()
{
    QEventLoop loop;
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
}

// Everything a screen reader reads of the object and what it holds, one name a line.
QString readAloud(QAccessibleInterface* iface)
{
    if (!iface)
        return {};
    QString text = iface->text(QAccessible::Name) + QLatin1Char('\n');
    for (int i = 0; i < iface->childCount(); ++i)
        text += readAloud(iface->child(i));
    return text;
}

} // namespace

// A brute-force run read as a screen reader reads it: the city table always reads as drawn,
// and the run tells of its changes at most four times a second, then of the last ones once it
// ends.
class TestBruteForceAccessible : public QObject
{
    Q_OBJECT
private slots:
    void init() { app = std::make_unique<AppFixture>(); }
    void cleanup()
    {
        ListenAsAssistiveTechnology({});
        SetPumpHook(app->app(), nullptr);
        app.reset();
    }

    void cityTableReadsAsDrawnDuringAndAfterARun();
    void runToldAsItGoesAndWhenItEnds_data();
    void runToldAsItGoesAndWhenItEnds();

private:
    std::unique_ptr<AppFixture> app;
};

void TestBruteForceAccessible::cityTableReadsAsDrawnDuringAndAfterARun()
{
    SetRandSeed(29);
    Form1->_PocMest.SetPosition(7); // a whole run: 7 * 6 * 6 = 252 steps
    Form1->Button1.Click();
    QWidget* grid = GridWidgetOf(Form2->SG);
    QVERIFY(grid);
    goIdle();

    std::vector<Clock::time_point> notices; // of the city table
    ListenAsAssistiveTechnology([&](QAccessibleEvent& event) {
        if (event.object() == grid && event.type() == QAccessible::TableModelChanged)
            notices.push_back(LastToldToAssistiveTechnology());
    });
    int steps = 0;
    int readsAsDrawn = 0;
    Clock::time_point lastStep;
    SetPumpHook(app->app(), [&] {
        ++steps;
        // Slowed so that the run spans several intervals between notices.
        QTest::qSleep(2);
        lastStep = Clock::now();
        if (readThroughAccessibility(grid) == drawn(Form2->SG))
            ++readsAsDrawn;
    });
    const Clock::time_point start = Clock::now();
    Form1->eenbrutlnsilou1.Click();
    goIdle();

    QCOMPARE(steps, 252);
    QCOMPARE(readsAsDrawn, steps);
    QCOMPARE(readThroughAccessibility(grid), drawn(Form2->SG));
    QVERIFY(Form2->SG.RowCount() > 7);

    std::vector<Clock::time_point> duringRun;
    for (const Clock::time_point told : notices) {
        if (told <= lastStep)
            duringRun.push_back(told);
    }
    // Told while the run went on, within an interval of its start (the set-up was told just
    // before it), never more often than the interval allows...
    QVERIFY(!duringRun.empty() && duringRun.front() - start < 2 * kAssistiveNoticeInterval);
    for (std::size_t i = 1; i < duringRun.size(); ++i)
        QVERIFY(duringRun[i] - duringRun[i - 1] >= kAssistiveNoticeInterval);
    const auto runTime = lastStep - start;
    QVERIFY(duringRun.size() <= std::size_t(runTime / kAssistiveNoticeInterval) + 1);
    // ... and of the best arrangement put back at its end, once the loop waits.
    QVERIFY(notices.size() > duringRun.size());
    QVERIFY(notices.back() > lastStep);
}

void TestBruteForceAccessible::runToldAsItGoesAndWhenItEnds_data()
{
    QTest::addColumn<int>("stopAt"); // the step the stop request is made in; 0 never
    QTest::addColumn<QString>("told");
    QTest::newRow("whole run") << 0 << "skončilo, prošlo všech 80 pořadí.";
    QTest::newRow("stopped") << 3 << "bylo zastaveno po 3 z 80 pořadí.";
}

// While a run goes on, the map window's name says how far it is; its end is announced as an
// alert, with the length of the shortest round trip found, and the program goes on meanwhile.
void TestBruteForceAccessible::runToldAsItGoesAndWhenItEnds()
{
    QFETCH(int, stopAt);
    QFETCH(QString, told);

    SetRandSeed(31);
    Form1->_PocMest.SetPosition(5); // 5 * 4 * 4 = 80 steps
    Form1->Button1.Click();
    goIdle();
    QStringList alerts;
    ListenAsAssistiveTechnology([&](QAccessibleEvent& event) {
        if (event.type() == QAccessible::Alert)
            alerts << readAloud(QAccessible::queryAccessibleInterface(event.object()));
    });
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(&Form3->window());
    QVERIFY(map);
    const QString mapName = map->text(QAccessible::Name);
    const QRegularExpression progress("^" + QRegularExpression::escape(mapName) +
                                      " – (\\d+) z 80 pořadí(, zbývá .+)?$");
    int steps = 0;
    bool progressRead = true;
    SetPumpHook(app->app(), [&] {
        ++steps;
        if (steps == stopAt)
            Form1->Zastavit1.Click();
        if (steps == 1)
            return;
        // The steps measured so far, or fewer while the name waits for its next change.
        const QRegularExpressionMatch read = progress.match(map->text(QAccessible::Name));
        const int done = read.hasMatch() ? read.captured(1).toInt() : 0;
        progressRead = progressRead && done >= 1 && done < steps;
    });
    Form1->eenbrutlnsilou1.Click();
    goIdle();

    QCOMPARE(steps, stopAt ? stopAt : 80);
    QVERIFY(progressRead);
    QCOMPARE(map->text(QAccessible::Name), mapName);
    QCOMPARE(alerts.size(), 1);
    QVERIFY2(alerts[0].contains(told), qPrintable(alerts[0]));
    QVERIFY2(alerts[0].contains("cesta měří " + QString::fromStdString(Form1->_MinR.Caption()) +
                                " pixelů mapy."),
             qPrintable(alerts[0]));
    // Nothing waits for the notice: no window is held up by it.
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestBruteForceAccessible)
#include "test_brute_force_accessible.moc"
