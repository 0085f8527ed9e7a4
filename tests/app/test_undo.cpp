#include "app/file_commands.h"
#include "map/form3.h"
#include "model/form2.h"
#include "model/form4.h"
#include "model/form6.h"
#include "platform/random/random.h"
#include "search/form5.h"
#include "support/app_fixture.h"
#include "support/picture.h"
#include "support/tables.h"
#include "support/ui_input.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Everything a change of the instance may change, as text: every table with its counts and
// a margin of cells beyond them, the count, the labels and what the map shows.
QStringList state()
{
    QStringList all;
    const auto table = [&](const char* name, const CellTable& t) {
        all << QString("%1 %2x%3").arg(name).arg(t.ColCount()).arg(t.RowCount());
        for (int r = 0; r < t.RowCount() + 2; ++r)
            for (int c = 0; c < t.ColCount() + 2; ++c)
                all << QString("%1[%2,%3]=%4")
                           .arg(name)
                           .arg(c)
                           .arg(r)
                           .arg(QString::fromStdString(t.Cell(c, r)));
    };
    table("cities", Form2->SG);
    table("distances", Form4->SG);
    table("base", Form5->SG);
    table("best", Form5->SGMin);
    table("links", Form6->SG);
    all << QString("N=%1").arg(Form1->_PocMest.Position());
    // The file a save would write back in its own units: it goes with the tables.
    const std::optional<OpenedFile>& opened = Form1->Files->Opened();
    all << "file=" + (opened ? QString::fromStdString(opened->path) : QString("none"));
    for (const TLabel* label : {&Form1->_min, &Form1->_MinR, &Form1->_MinRuc})
        all << QString::fromStdString(label->Caption());
    all << QString("best length %1").arg(Form1->BestLength);
    all << QString::fromStdString(Form3->Contents.Describe());
    return all;
}

struct Shown
{
    QStringList tables;
    Picture map;
};

Shown shownNow()
{
    return {state(), mapPicture()};
}

QPoint centre(int row)
{
    return {Form2->SG.CellInt(1, row), Form2->SG.CellInt(2, row)};
}

const QByteArray threeCities = "NAME : trojice\nTYPE : TSP\nDIMENSION : 3\n"
                               "EDGE_WEIGHT_TYPE : EUC_2D\nNODE_COORD_SECTION\n"
                               "1 100 100\n2 300 100\n3 200 300\nEOF\n";

// Hand-placed cities far enough apart for a drag to find both ends.
const QList<QPoint> placed = {{80, 80}, {400, 90}, {250, 350}, {500, 400}};

} // namespace

class TestUndo : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        app = std::make_unique<AppFixture>();
        SetRandSeed(11);
        QVERIFY(QTest::qWaitForWindowExposed(Form1->window().windowHandle()));
    }
    void cleanup() { app.reset(); }

    void sequencesUndoneAndRedone_data();
    void sequencesUndoneAndRedone();
    void newCommandDropsWhatCouldBeRedone();
    void nothingToUndoAtStart();
    void noUndoDuringARun();

private:
    void run(const QString& command);
    void undoKey();
    void redoKey(const QString& keys);

    std::unique_ptr<AppFixture> app;
    QTemporaryDir folder;
    int placedSoFar = 0;
};

// One command as the user gives it.
void TestUndo::run(const QString& command)
{
    if (command == "random") {
        ui::click(ui::button(*Form1, "Generuj náhodné"));
    } else if (command == "manual") {
        ui::click(ui::button(*Form1, "Nastav ručně"));
        QVERIFY(QTest::qWaitForWindowExposed(Form3->window().windowHandle()));
    } else if (command == "city") {
        ui::doubleClick(ui::mapImage(), placed.value(placedSoFar++));
    } else if (command == "link") {
        ui::drag(ui::mapImage(), centre(1), centre(2));
    } else if (command == "erase links") {
        Form3->Nulujispoje1.Click();
    } else if (command == "heuristic") {
        Form1->eenheuristick1.Click();
    } else if (command == "brute force") {
        Form1->eenbrutlnsilou1.Click();
    } else if (command == "open") {
        const QString path = folder.filePath("three.tsp");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(threeCities);
        file.close();
        Form1->Files->OpenFile(path.toStdString());
        QTRY_COMPARE(Form1->_PocMest.Position(), 3);
    } else {
        QFAIL(qPrintable("unknown command " + command));
    }
}

// The keys go to the window in front, whichever of the program's it is.
QWindow* inFront()
{
    QWindow* window = QGuiApplication::focusWindow();
    return window ? window : Form1->window().windowHandle();
}

void TestUndo::undoKey()
{
    QTest::keyClick(inFront(), Qt::Key_Z, Qt::ControlModifier);
}

void TestUndo::redoKey(const QString& keys)
{
    const QKeySequence sequence(keys);
    const QKeyCombination combination = sequence[0];
    QTest::keyClick(inFront(), combination.key(), combination.keyboardModifiers());
}

void TestUndo::sequencesUndoneAndRedone_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("redo");
    QTest::newRow("random twice") << QStringList{"random", "random"} << "Ctrl+Y";
    QTest::newRow("cities placed and linked")
        << QStringList{"manual", "city", "city", "city", "link"} << "Ctrl+Shift+Z";
    QTest::newRow("links erased") << QStringList{"manual", "city", "city", "link", "erase links"}
                                  << "Ctrl+Y";
    QTest::newRow("searches' results")
        << QStringList{"random", "heuristic", "brute force"} << "Ctrl+Shift+Z";
    QTest::newRow("a file opened over random cities")
        << QStringList{"random", "open", "link"} << "Ctrl+Y";
    QTest::newRow("a city added to an opened file")
        << QStringList{"open", "city", "heuristic"} << "Ctrl+Shift+Z";
    QTest::newRow("a new set over an opened file") << QStringList{"open", "random"} << "Ctrl+Y";
}

// Each undo gives back what the tables, the labels and the map showed before the command, down
// to the first state; each redo what they showed after it.
void TestUndo::sequencesUndoneAndRedone()
{
    QFETCH(QStringList, commands);
    QFETCH(QString, redo);
    Form1->_PocMest.SetPosition(5);
    std::vector<Shown> after{shownNow()};
    for (const QString& command : commands) {
        run(command);
        after.push_back(shownNow());
    }
    // The set-up buttons exclude each other for good: undo enables neither again.
    const bool generateEnabled = Form1->Button1.Enabled();
    const bool manualEnabled = Form1->Button3.Enabled();
    for (int i = static_cast<int>(commands.size()); i > 0; --i) {
        QVERIFY2(Form1->Zpet1->Enabled(), qPrintable(commands[i - 1]));
        undoKey();
        QCOMPARE(state(), after[i - 1].tables);
        QVERIFY2(mapPicture() == after[i - 1].map, qPrintable("map before " + commands[i - 1]));
    }
    QVERIFY(!Form1->Zpet1->Enabled());
    QCOMPARE(Form1->Button1.Enabled(), generateEnabled);
    QCOMPARE(Form1->Button3.Enabled(), manualEnabled);
    for (int i = 1; i <= commands.size(); ++i) {
        QVERIFY(Form1->Znovu1->Enabled());
        redoKey(redo);
        QCOMPARE(state(), after[i].tables);
        QVERIFY2(mapPicture() == after[i].map, qPrintable("map after " + commands[i - 1]));
    }
    QVERIFY(!Form1->Znovu1->Enabled());
}

void TestUndo::newCommandDropsWhatCouldBeRedone()
{
    run("random");
    run("random");
    Form1->Zpet1->Click();
    QVERIFY(Form1->Znovu1->Enabled());
    run("heuristic");
    const QStringList now = state();
    QVERIFY(!Form1->Znovu1->Enabled());
    Form1->Znovu1->Click();
    redoKey("Ctrl+Y");
    QCOMPARE(state(), now);
    // The one random instance left and the search over it are still there to undo.
    Form1->Zpet1->Click();
    Form1->Zpet1->Click();
    QVERIFY(!Form1->Zpet1->Enabled());
}

void TestUndo::nothingToUndoAtStart()
{
    const QStringList first = state();
    QVERIFY(!Form1->Zpet1->Enabled());
    QVERIFY(!Form1->Znovu1->Enabled());
    undoKey();
    redoKey("Ctrl+Y");
    QCOMPARE(state(), first);
    // A search among no cities changes nothing, and leaves nothing more to undo.
    run("manual");
    const QStringList noCities = state();
    QCOMPARE(Form1->_PocMest.Position(), 0);
    run("heuristic");
    QCOMPARE(state(), noCities);
    Form1->Zpet1->Click();
    QCOMPARE(state(), first);
    QVERIFY(!Form1->Zpet1->Enabled());
}

// While a search runs, neither the items nor the keys take anything back; the run and what
// was given during it are undone as one change once it has ended.
void TestUndo::noUndoDuringARun()
{
    Form1->_PocMest.SetPosition(5);
    run("random");
    const QStringList generated = state();
    bool enabledInRun = false;
    int steps = 0;
    std::vector<int> countsInRun;
    SetPumpHook(app->app(), [&] {
        ++steps;
        enabledInRun = enabledInRun || Form1->Zpet1->Enabled() || Form1->Znovu1->Enabled();
        if (steps == 3) {
            undoKey();
            Form1->Zpet1->Click();
            ui::click(ui::button(*Form1, "Generuj náhodné"));
            countsInRun.push_back(Form1->_PocMest.Position());
        }
    });
    Form1->eenbrutlnsilou1.Click();
    SetPumpHook(app->app(), nullptr);
    QVERIFY(steps >= 3);
    QVERIFY(!enabledInRun);
    QCOMPARE(countsInRun, std::vector<int>{5});
    QVERIFY(Form1->Zpet1->Enabled());
    Form1->Zpet1->Click();
    QCOMPARE(state(), generated);
}

QTEST_MAIN(TestUndo)
#include "test_undo.moc"
