/*
 * Drives the program through named user steps and checks that unsaved work is marked in the title,
 * asked about before it would be lost, and kept in a recovery file. A row starts with a new
 * program from start(), which run() then takes step by step; the outcome is read from the title,
 * the files on disk and a Shown snapshot. Questions are answered from app->answer and file dialogs
 * from Dialogs, so both are set before the command that raises them. The temporary folders outlive
 * the program, which lets a second one start over the recovery file of the first.
 */
#include "app/file_commands.h"
#include "app/recovery_file.h"
#include "map/form3.h"
#include "model/form2.h"
#include "model/form6.h"
#include "model/tsplib_data.h"
#include "model/tsplib_reader.h"
#include "platform/random/random.h"
#include "platform/runtime/file_io.h"
#include "support/app_fixture.h"
#include "support/picture.h"
#include "support/tables.h"
#include "support/ui_input.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace {

// What the user sees of the instance: the city table, the links, the count, what the map shows
// and its picture.
struct Shown
{
    QStringList cities, links;
    int n = 0;
    std::string map;
    Picture picture;
    // Compares all five members, picture included, so two snapshots are equal only when the
    // tables, the count, the map's description and its picture all agree.
    bool operator==(const Shown&) const = default;
};

Shown shownNow()
{
    // The values follow the order of the members of Shown. The snapshot holds its own strings and
    // picture, so it can still be compared after the program it was taken from is gone.
    return {cells(Form2->SG), linksByName(Form6->SG), Form1->_PocMest.Position(),
            Form3->Contents.Describe(), mapPicture()};
}

QString title()
{
    return QString::fromStdString(Form1->Caption());
}

// A file of the program's own, in map pixels.
const QByteArray threeCities = "NAME : tri\nTYPE : TSP\nDIMENSION : 3\n"
                               "EDGE_WEIGHT_TYPE : EUC_2D\nNODE_COORD_SECTION\n"
                               "1 100 100\n2 300 100\n3 200 300\nEOF\n";
// A published instance in its own units, placed on the map by scaling.
const QByteArray fileUnits = "NAME : jednotky\nCOMMENT : v jednotkach souboru\nTYPE : TSP\n"
                             "DIMENSION : 4\nEDGE_WEIGHT_TYPE : EUC_2D\nNODE_COORD_SECTION\n"
                             "1 0.5 1.25\n2 7.75 2.5\n3 3.5 6.0\n4 9.0 8.5\nEOF\n";

// Hand-placed cities far enough apart for a drag to find both ends.
const QList<QPoint> placed = {{80, 80}, {400, 90}, {250, 350}, {500, 400}, {560, 120}};

// File dialogs answered: an open dialog with the file to open, a save dialog with the path
// to save to, or cancelled while that is empty.
struct Dialogs
{
    // open starts out empty, so an open dialog counts as cancelled until a test names a file;
    // start() gives save a path.
    QString open, save;
    Dialogs()
    {
        // The hook keeps a pointer to this object and reads the paths when a dialog is asked for,
        // so a test can change or clear them after construction. A copy would leave the hook tied
        // to the first object, hence the deleted copy operations.
        SetFileDialogHook([this](const FileDialogAsked& asked) -> std::optional<std::string> {
            const QString& path = asked.save ? save : open;
            if (path.isEmpty())
                return std::nullopt;
            return path.toStdString();
        });
    }
    // Clears the hook whichever object set it last. An old Dialogs therefore has to be gone before
    // a new one is made, or its destructor would take away the new one's hook.
    ~Dialogs() { SetFileDialogHook(nullptr); }
    Dialogs(const Dialogs&) = delete;
    Dialogs& operator=(const Dialogs&) = delete;
};

} // namespace

class TestUnsavedWork : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }
    void init()
    {
        // The data folder is shared by all rows, so a file left by a row that failed halfway is
        // removed here. start() doesn't remove it, because the test of a killed program calls
        // start() again and needs the file.
        QFile::remove(recoveryFile());
        start();
    }
    void cleanup()
    {
        // The dialogs go first, so the hook is cleared before the program is destroyed.
        dialogs.reset();
        app.reset();
    }

    void titleAndQuestionFollowTheWork_data();
    void titleAndQuestionFollowTheWork();
    void everyAnswerToTheQuestion_data();
    void everyAnswerToTheQuestion();
    void workLeftByAKillComesBack_data();
    void workLeftByAKillComesBack();
    void recoveryFileRefusedOrLetGo_data();
    void recoveryFileRefusedOrLetGo();

private:
    void start();
    void run(const QString& step);
    void runAll(const QStringList& steps);
    bool wentOn(const QString& command);
    QString recoveryFile() const { return data.filePath("neulozena_prace.tsp"); }
    QString writeFile(const QString& name, const QByteArray& bytes);

    std::unique_ptr<AppFixture> app;
    std::unique_ptr<Dialogs> dialogs;
    QTemporaryDir folder;
    // The program's data folder, kept from one program to the next as a disk keeps it.
    QTemporaryDir data;
    // Index of the next point in placed. It only moves forward within one program: undoing a city
    // does not give its point back, so the next city lands somewhere new.
    int placedSoFar = 0;
};

void TestUnsavedWork::start()
{
    app = std::make_unique<AppFixture>();
    // Points the program at the same folder on every start, which is how a second program finds
    // what the first one left there.
    SetAppDataFolderHook(data.path().toStdString());
    dialogs = std::make_unique<Dialogs>();
    dialogs->save = folder.filePath("ulozena.tsp");
    // A save from an earlier row would otherwise pass for one made in this row when a test checks
    // whether the file exists.
    QFile::remove(dialogs->save);
    placedSoFar = 0;
    SetRandSeed(5);
    // The count asked for by a "random" step: five cities, the same ones in every run because of
    // the fixed seed.
    Form1->_PocMest.SetPosition(5);
    QVERIFY(QTest::qWaitForWindowExposed(Form1->window().windowHandle()));
}

QString TestUnsavedWork::writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    // An incomplete write gives an empty path instead of a usable one. On success the file is
    // closed by its destructor on return, so its bytes are written out before the caller opens it.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// One step as the user takes it.
void TestUnsavedWork::run(const QString& step)
{
    // Columns 1 and 2 of the city table are used as the map x and y. They are read when the step
    // runs, so the cities of rows 1 and 2 must be there before a "link" step.
    const auto centre = [](int row) {
        return QPoint(Form2->SG.CellInt(1, row), Form2->SG.CellInt(2, row));
    };
    if (step == "random") {
        ui::click(ui::button(*Form1, "Generuj náhodné"));
    } else if (step == "manual") {
        ui::click(ui::button(*Form1, "Nastav ručně"));
        QVERIFY(QTest::qWaitForWindowExposed(Form3->window().windowHandle()));
    } else if (step == "city") {
        // The map is asked for each time because a city can be placed after "open" or "random",
        // with no "manual" step having brought the window up.
        Form1->Mapamst1Click();
        QVERIFY(QTest::qWaitForWindowExposed(Form3->window().windowHandle()));
        // value() gives the point (0, 0) once the five points are used up, so a row should place
        // no more than five cities.
        ui::doubleClick(ui::mapImage(), placed.value(placedSoFar++));
    } else if (step == "link") {
        ui::drag(ui::mapImage(), centre(1), centre(2));
    } else if (step == "erase links") {
        Form3->Nulujispoje1.Click();
    } else if (step == "heuristic") {
        Form1->eenheuristick1.Click();
    } else if (step == "open" || step == "open in file units") {
        const QString path = step == "open" ? writeFile("tri.tsp", threeCities)
                                            : writeFile("jednotky.tsp", fileUnits);
        Form1->Files->OpenFile(path.toStdString());
        // Opening may first have to ask about unsaved work, so the opened path is polled for.
        // While no file is open, the empty string stands in for it.
        QTRY_COMPARE(QString::fromStdString(Form1->Files->Opened() ? Form1->Files->Opened()->path
                                                                   : std::string()),
                     path);
    } else if (step == "save") {
        // Work without a file of its own gets its path from dialogs->save, so that must not be
        // empty here.
        QVERIFY(Form1->Files->Save());
    } else if (step == "undo") {
        Form1->Zpet1->Click();
    } else if (step == "redo") {
        Form1->Znovu1->Click();
    } else {
        QFAIL(qPrintable("unknown step " + step));
    }
}

void TestUnsavedWork::runAll(const QStringList& steps)
{
    for (const QString& step : steps) {
        run(step);
        // A failed QVERIFY inside run() leaves only run(), so the test's failure flag is read to
        // keep later steps from running on a broken state.
        if (QTest::currentTestFailed())
            return;
    }
}

// Random cities and search results do not count as unsaved work, as they can be made again; placed
// cities, drawn links and erased links do. Undo and redo move the mark with the state: manual,
// city, save, city is unsaved, and one undo brings back the saved state and its clean title.
void TestUnsavedWork::titleAndQuestionFollowTheWork_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("nothing set up") << QStringList{} << "Trasimo" << false;
    QTest::newRow("random cities") << QStringList{"random"} << "Bez názvu – Trasimo" << false;
    QTest::newRow("a search's result")
        << QStringList{"random", "heuristic"} << "Bez názvu – Trasimo" << false;
    QTest::newRow("a link drawn") << QStringList{"random", "link"} << "*Bez názvu – Trasimo"
                                  << true;
    QTest::newRow("a link drawn and undone")
        << QStringList{"random", "link", "undo"} << "Bez názvu – Trasimo" << false;
    QTest::newRow("a link drawn, undone and redone")
        << QStringList{"random", "link", "undo", "redo"} << "*Bez názvu – Trasimo" << true;
    QTest::newRow("a new hand-made instance")
        << QStringList{"manual"} << "Bez názvu – Trasimo" << false;
    QTest::newRow("cities placed")
        << QStringList{"manual", "city", "city"} << "*Bez názvu – Trasimo" << true;
    QTest::newRow("links erased") << QStringList{"manual", "city", "city",
                                                 "link",   "save", "erase links"}
                                  << "*ulozena.tsp – Trasimo" << true;
    QTest::newRow("saved") << QStringList{"manual", "city", "city", "link", "save"}
                           << "ulozena.tsp – Trasimo" << false;
    QTest::newRow("a search's result after a save")
        << QStringList{"manual", "city", "city", "city", "save", "heuristic"}
        << "ulozena.tsp – Trasimo" << false;
    QTest::newRow("a city after a save")
        << QStringList{"manual", "city", "save", "city"} << "*ulozena.tsp – Trasimo" << true;
    QTest::newRow("undone back to the save")
        << QStringList{"manual", "city", "save", "city", "undo"} << "ulozena.tsp – Trasimo"
        << false;
    QTest::newRow("a file opened") << QStringList{"open"} << "tri.tsp – Trasimo" << false;
    QTest::newRow("a city added to a file")
        << QStringList{"open", "city"} << "*tri.tsp – Trasimo" << true;
    // The undo has to restore the unsaved mark as well as the city, although the question about
    // that work was answered when the file was opened.
    QTest::newRow("a file opened over unsaved work, then undone")
        << QStringList{"manual", "city", "open", "undo"} << "*Bez názvu – Trasimo" << true;
}

// The title names the work and marks it unsaved exactly while "Konec" asks about it, and the
// recovery file holds it exactly then.
void TestUnsavedWork::titleAndQuestionFollowTheWork()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, title);
    QFETCH(bool, unsaved);
    app->answer = 1; // "Neukládat" for the file opened over unsaved work
    runAll(steps);
    // Drops the question that opening a file over unsaved work may have raised, so that the count
    // below is of those from "Konec" alone.
    app->questions.clear();
    // The local variable title hides the function of that name, so the function is called with the
    // global scope operator.
    QCOMPARE(::title(), title);
    QCOMPARE(QFile::exists(recoveryFile()), unsaved);
    app->answer = 2; // "Zrušit": the program goes on
    Form1->KOnec1.Click();
    // Unsaved work gives one question, and the answer 2 keeps the program running; otherwise there
    // is no question and the program ends at once.
    QCOMPARE(app->questions.size(), std::size_t(unsaved ? 1 : 0));
    QCOMPARE(app->app().Terminated(), !unsaved);
}

// Whether the command went on: what it does, done.
bool TestUnsavedWork::wentOn(const QString& command)
{
    if (command == "Konec" || command == "close box")
        return app->app().Terminated();
    // Neither work paired with these two commands has a file open beforehand, so tri.tsp being
    // open can only come from the command.
    if (command == "Otevřít…" || command == "drop")
        return Form1->Files->Opened() && FileName(Form1->Files->Opened()->path) == "tri.tsp";
    // The hand-made work holds three cities, so a count of 0 shows that a new instance was begun.
    if (command == "Nastav ručně")
        return Form1->_PocMest.Position() == 0;
    // The count would tell little here: the file's four cities and the one placed already make
    // five. Button3 being disabled is taken as the sign instead.
    if (command == "Generuj náhodné")
        return !Form1->Button3.Enabled();
    return false;
}

void TestUnsavedWork::everyAnswerToTheQuestion_data()
{
    QTest::addColumn<QStringList>("work");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveCancelled");
    const QStringList handMade{"manual", "city", "city", "city", "link"};
    const QStringList randomLinked{"random", "link"};
    const QStringList fileChanged{"open in file units", "city"};
    // The two set-up buttons exclude each other, so each is paired with work that did not use the
    // other one. The six commands with four outcomes each make 24 rows.
    const std::pair<QString, QStringList> commands[] = {
        {"Konec", handMade}, {"close box", fileChanged}, {"Otevřít…", randomLinked},
        {"drop", handMade},  {"Nastav ručně", handMade}, {"Generuj náhodné", fileChanged}};
    for (const auto& [command, work] : commands) {
        const QByteArray name = command.toUtf8();
        QTest::newRow(name + ": Uložit") << work << command << 0 << false;
        QTest::newRow(name + ": Uložit, the save cancelled") << work << command << 0 << true;
        QTest::newRow(name + ": Neukládat") << work << command << 1 << false;
        QTest::newRow(name + ": Zrušit") << work << command << 2 << false;
    }
}

// Uložit saves the work and the command goes on, unless the save is cancelled; Neukládat lets
// the work go and the command goes on; Zrušit keeps the work and the command is not given.
void TestUnsavedWork::everyAnswerToTheQuestion()
{
    QFETCH(QStringList, work);
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(bool, saveCancelled);
    runAll(work);
    QVERIFY(QFile::exists(recoveryFile()));
    const Shown before = shownNow();
    const QString titleBefore = title();
    // Cuts the name out between the asterisk and the dash. In "*jednotky.tsp – Trasimo" the dash
    // part begins at index 13, so 12 characters are taken from index 1: "jednotky.tsp". This
    // relies on the work being unsaved, as the asterisk is skipped unchecked.
    const QString workName = title().mid(1, title().indexOf(" – ") - 1);
    // An empty path makes the save dialog answer as cancelled.
    if (saveCancelled)
        dialogs->save.clear();
    dialogs->open = writeFile("tri.tsp", threeCities);
    app->questions.clear();
    app->answer = static_cast<std::size_t>(answer);

    if (command == "Konec")
        Form1->KOnec1.Click();
    else if (command == "close box")
        Form1->window().close();
    else if (command == "Otevřít…")
        Form1->Files->Open();
    else if (command == "drop")
        Form1->Files->OpenFile(dialogs->open.toStdString());
    else
        ui::click(ui::button(*Form1, command.toStdString()));
    // The question may come only after events are processed, so it is waited for. Exactly one is
    // expected, which also catches a command that asks twice.
    QTRY_COMPARE(app->questions.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(app->questions.front()),
             QString("Uložit změny v „%1“? Jinak se neuložené změny ztratí.").arg(workName));

    // Answer 0 with a completed save both saves and goes on; answer 0 with a cancelled save does
    // neither; answer 1 goes on without saving; answer 2 does neither.
    const bool saved = answer == 0 && !saveCancelled;
    const bool goesOn = saved || answer == 1;
    QTRY_COMPARE(wentOn(command), goesOn);
    if (!goesOn) {
        QVERIFY(shownNow() == before);
        QCOMPARE(title(), titleBefore);
    }
    // The work is in the file saved, whole; a save not made writes nothing.
    QCOMPARE(QFile::exists(folder.filePath("ulozena.tsp")), saved);
    // Reading the file back shows that it is a whole instance with every city: three for the
    // hand-made work, five for the random cities and five for the file's four plus the one placed.
    if (saved) {
        QFile file(folder.filePath("ulozena.tsp"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto read = ReadTsp(file.readAll().toStdString());
        QVERIFY(std::holds_alternative<TsplibInstance>(read));
        QCOMPARE(int(std::get<TsplibInstance>(read).cities.size()), before.n);
    }
    // Work saved or let go is not offered at the next start; work kept stays safe.
    QCOMPARE(QFile::exists(recoveryFile()), !goesOn);
}

// The rows cover work with no file, work from a file in other units, work followed by a search,
// and work changed after a save, where the recovery file has to hold the later state and not the
// saved one.
void TestUnsavedWork::workLeftByAKillComesBack_data()
{
    QTest::addColumn<QStringList>("work");
    QTest::newRow("cities placed and linked")
        << QStringList{"manual", "city", "city", "city", "link"};
    QTest::newRow("a city added to a file in its own units")
        << QStringList{"open in file units", "city", "heuristic"};
    QTest::newRow("random cities linked, then a search")
        << QStringList{"random", "link", "heuristic"};
    QTest::newRow("links erased") << QStringList{"manual", "city", "city",
                                                 "link",   "save", "erase links"};
}

// The program is killed (its windows go without a clean exit, the recovery file stays); at the
// next start the work is offered and comes back as it was after its last change, unsaved.
void TestUnsavedWork::workLeftByAKillComesBack()
{
    QFETCH(QStringList, work);
    runAll(work);
    const Shown before = shownNow();
    // The old dialogs are destroyed before start() makes new ones, so that their destructor does
    // not clear the new hook.
    dialogs.reset();
    app.reset();
    QVERIFY(QFile::exists(recoveryFile()));

    // Called directly and not through init(), which would delete the recovery file. It does remove
    // ulozena.tsp, so the work can come back only from the recovery file.
    start();
    app->answer = 0; // "Obnovit"
    OfferRecoveredWork(*Form1->Files);
    QTRY_COMPARE(app->questions.size(), std::size_t(1));
    QVERIFY(app->questions.front().ends_with("Obnovit neuloženou práci?"));
    QVERIFY2(app->messages.empty(), app->messages.empty() ? "" : app->messages.front().c_str());
    // The parts are compared one by one first because QCOMPARE prints the differing values; the
    // whole comparison that follows adds the count and the picture.
    QCOMPARE(shownNow().cities, before.cities);
    QCOMPARE(shownNow().links, before.links);
    QCOMPARE(shownNow().map, before.map);
    QVERIFY(shownNow() == before);
    // Recovered work has no name, even when it came from jednotky.tsp or had been saved as
    // ulozena.tsp.
    QCOMPARE(title(), QString("*Bez názvu – Trasimo"));
    // Still unsaved: "Konec" asks, and the work is saved in the units it came in.
    app->questions.clear();
    // The same number now answers another question: 0 was "Obnovit" above and is "Uložit" for
    // "Konec". The save goes to the path that start() gave the dialogs.
    app->answer = 0;
    Form1->KOnec1.Click();
    QCOMPARE(app->questions.size(), std::size_t(1));
    QVERIFY(app->app().Terminated());
    QVERIFY(!QFile::exists(recoveryFile()));
}

void TestUnsavedWork::recoveryFileRefusedOrLetGo_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("refused");
    QTest::newRow("no file") << false << QByteArray() << 0 << false;
    QTest::newRow("let go") << true << threeCities << 1 << false;
    QTest::newRow("empty") << true << QByteArray() << 0 << true;
    // The length is given because the bytes end in two zeros; without it the array would stop at
    // the first zero and hold 8 bytes, not 10.
    QTest::newRow("not an instance")
        << true << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << 0 << true;
    // Keeps the header, which promises three cities, and only the first of them.
    QTest::newRow("cut short") << true << threeCities.left(threeCities.indexOf("2 300")) << 0
                               << true;
    // One byte over the limit, the smallest size that must be refused.
    QTest::newRow("too large") << true << QByteArray(int(MaxFileSize) + 1, ' ') << 0 << true;
}

// A recovery file that cannot be read back changes nothing and says why; one let go changes
// nothing either. Neither stays to be offered again.
void TestUnsavedWork::recoveryFileRefusedOrLetGo()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(int, answer);
    QFETCH(bool, refused);
    // Taken before the recovery file is written, so it shows the program with nothing set up, the
    // state each row has to end in.
    const Shown fresh = shownNow();
    if (present) {
        QFile file(recoveryFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    app->answer = static_cast<std::size_t>(answer);
    OfferRecoveredWork(*Form1->Files);
    // With a file there is a question to wait for. Without one there is nothing to poll, so the
    // pending events are run once to let a wrongly raised question show up before the count is
    // checked.
    if (present)
        QTRY_COMPARE(app->questions.size(), std::size_t(1));
    else
        QCoreApplication::processEvents();
    QCOMPARE(app->questions.size(), std::size_t(present ? 1 : 0));
    // A refused file gives its message in addition to the question: the offer is made first, and
    // reading fails after the answer 0. A file let go gives no message.
    QCOMPARE(app->messages.size(), std::size_t(refused ? 1 : 0));
    if (refused)
        QVERIFY(app->messages.front().starts_with("Neuloženou práci nelze obnovit."));
    QVERIFY(shownNow() == fresh);
    QCOMPARE(title(), QString("Trasimo"));
    QVERIFY(!QFile::exists(recoveryFile()));
}

// The class with Q_OBJECT is defined in this source file, so the code moc generates for it is
// included here, after the definition.
QTEST_MAIN(TestUnsavedWork)
#include "test_unsaved_work.moc"
