/*
 * Drives the "Soubor" menu through the real windows and compares what the tables, the map, the
 * messages and the disk show afterwards. The program is started anew for each row of test data,
 * and a hook answers the file dialogs, so a click on a menu item runs to its end without a user.
 * Files and cities are prepared first, the hook is set before the click, and the results are read
 * last. Tests that interrupt a search also use a pump hook, which clicks the menu from inside the
 * run.
 */
#include "app/file_commands.h"
#include "map/form3.h"
#include "model/form2.h"
#include "model/form4.h"
#include "model/form6.h"
#include "model/tsplib_data.h"
#include "platform/random/random.h"
#include "search/form5.h"
#include "support/app_fixture.h"
#include "support/picture.h"
#include "support/tables.h"
#include "support/ui_input.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>

namespace {

// What a file may change: the tables, N, the sums, the map and the set-up buttons.
struct Snapshot
{
    int n = 0;
    QStringList cities, distances, links, base, best;
    int linksSum = 0;
    Picture map;
    bool button1 = false, button3 = false;
    // Compares member by member, so a field added above is compared too, provided snapshot() fills
    // it.
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot()
{
    // The values are matched to the fields by position alone: a field moved in the struct has to
    // move here as well.
    return {Form1->_PocMest.Position(), cells(Form2->SG), cells(Form4->SG),
            cells(Form6->SG),           cells(Form5->SG), cells(Form5->SGMin),
            Form3->ManualLinksSum(),    mapPicture(),     Form1->Button1.Enabled(),
            Form1->Button3.Enabled()};
}

// QVERIFY and QCOMPARE return from this helper only: a failed write marks the test as failed, but
// its caller goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    // Closed by its destructor at the end of the function, so the bytes are on disk before the
    // program is asked to open the file.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives the same empty array as an empty file; a test that must tell
// them apart asks whether the file exists.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The count and the seed have to be set before the click, which makes the cities; the same pair
// then gives the same cities on each run.
void generate(int n, int seed)
{
    Form1->_PocMest.SetPosition(n);
    SetRandSeed(seed);
    ui::click(ui::button(*Form1, "Generuj náhodné"));
}

// Every file dialog answered with the next of the paths given, in turn, an empty one as a
// cancelled dialog; what each asked is kept, with the arrangement of the city table then.
class DialogAnswers
{
public:
    explicit DialogAnswers(QStringList paths) : paths_(std::move(paths))
    {
        // The lambda holds this object's address, so the object must not be copied and has to take
        // the hook away when it goes.
        SetFileDialogHook([this](const FileDialogAsked& asked) -> std::optional<std::string> {
            this->asked.push_back(asked);
            arrangements.push_back(arrangement(Form2->SG, " "));
            // Once the list is used up, further dialogs count as cancelled too, so a test lists
            // only the answers it needs.
            const QString path = paths_.isEmpty() ? QString() : paths_.takeFirst();
            if (path.isEmpty())
                return std::nullopt;
            return path.toStdString();
        });
    }
    ~DialogAnswers() { SetFileDialogHook(nullptr); }
    DialogAnswers(const DialogAnswers&) = delete;
    DialogAnswers& operator=(const DialogAnswers&) = delete;

    std::vector<FileDialogAsked> asked;
    std::vector<std::string> arrangements;

private:
    QStringList paths_;
};

// As used below, item 0 opens, 1 saves the instance, 2 the round trip and 3 the map picture.
TMenuItem& fileMenu(int item)
{
    return Form1->Soubor1.Items(item);
}

// The program's own file: map pixels.
const QByteArray threeCities = "NAME : trojice\nCOMMENT : Trasimo\nTYPE : TSP\nDIMENSION : 3\n"
                               "EDGE_WEIGHT_TYPE : EUC_2D\nNODE_COORD_SECTION\n"
                               "1 100 100\n2 300 100\n3 200 300\nEOF\n";

} // namespace

class TestFileCommands : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each row of test data, not just each test function, so no tables, messages or
    // answers carry over from one row to the next.
    void init()
    {
        QVERIFY(folder.isValid());
        app = std::make_unique<AppFixture>();
    }
    void cleanup() { app.reset(); }

    void menuAndKeys();
    void mapPictureSavedAndCopiedPixelForPixel_data();
    void mapPictureSavedAndCopiedPixelForPixel();
    void goodFilesOpenThroughTheMenu_data();
    void goodFilesOpenThroughTheMenu();
    void badFileChangesNothing_data();
    void badFileChangesNothing();
    void openDuringABruteForceRun();
    void saveDuringABruteForceRunSavesWhatIsShown();
    void failedSaveLeavesTheOldFile_data();
    void failedSaveLeavesTheOldFile();
    void saveNameGetsItsSuffix_data();
    void saveNameGetsItsSuffix();
    void nothingToSaveSaysSo_data();
    void nothingToSaveSaysSo();
    void savingOverWhatWouldBeLostAsks_data();
    void savingOverWhatWouldBeLostAsks();

private:
    // Lives as long as the test object, so files of earlier rows are still there; tests that list
    // a folder make one of their own.
    QTemporaryDir folder;
    std::unique_ptr<AppFixture> app;
};

void TestFileCommands::menuAndKeys()
{
    QCOMPARE(Form1->MainMenu1.Items(0).Caption(), std::string("Soubor"));
    // The bar with "Soubor" first still holds every menu on one line at the window's width.
    const QMenuBar* bar = Form1->window().menuBar();
    const QList<QAction*> titles = bar->actions();
    // Equal tops mean that the titles did not wrap to a second line; the check of the right edge
    // shows that the last one is not cut off.
    QCOMPARE(bar->actionGeometry(titles.last()).top(), bar->actionGeometry(titles.first()).top());
    QVERIFY(bar->actionGeometry(titles.last()).right() < bar->width());
    QCOMPARE(fileMenu(0).ShortCut(), std::string("Ctrl+O"));
    QCOMPARE(fileMenu(1).ShortCut(), std::string("Ctrl+S"));
    // The proposed names: the default, then the NAME of the instance opened.
    const QString tsp = folder.filePath("a.tsp");
    writeFile(tsp, threeCities);
    generate(4, 1);
    // The save is cancelled, the open gets the file, and the last two dialogs find the list empty
    // and are cancelled as well: only what they propose matters here.
    DialogAnswers answers({"", tsp});
    fileMenu(1).Click();
    fileMenu(0).Click();
    fileMenu(2).Click();
    fileMenu(3).Click();
    QCOMPARE(answers.asked.size(), std::size_t(4));
    QCOMPARE(answers.asked[0].proposedName, std::string("mesta.tsp"));
    QVERIFY(!answers.asked[1].save);
    QCOMPARE(answers.asked[2].proposedName, std::string("trojice.tour"));
    QCOMPARE(answers.asked[3].proposedName, std::string("trojice.png"));
}

void TestFileCommands::mapPictureSavedAndCopiedPixelForPixel_data()
{
    QTest::addColumn<bool>("clipboard");
    QTest::newRow("PNG file") << false;
    QTest::newRow("Ctrl+C in the map window") << true;
}

void TestFileCommands::mapPictureSavedAndCopiedPixelForPixel()
{
    QFETCH(bool, clipboard);
    generate(9, 5);
    QImage image;
    if (clipboard) {
        Form3->Show();
        // The key goes to the window as a shortcut, which needs that window to be active first.
        QVERIFY(QTest::qWaitForWindowActive(Form3->window().windowHandle()));
        QTest::keyClick(Form3->window().windowHandle(), Qt::Key_C, Qt::ControlModifier);
        image = QGuiApplication::clipboard()->image();
    } else {
        const QString png = folder.filePath("mapa.png");
        DialogAnswers answers({png});
        fileMenu(3).Click();
        // Naming the format makes the load fail if the file holds another kind of picture under a
        // .png name.
        QVERIFY(image.load(png, "PNG"));
    }
    const Picture map = mapPicture();
    QCOMPARE(image.width(), Form3->I1.Width());
    QCOMPARE(image.height(), Form3->I1.Height());
    Picture shown;
    // Row by row from the top, with the alpha byte masked off, so that 0xFF0000FF is compared as
    // 0x0000FF.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            shown.push_back(image.pixel(x, y) & 0xFFFFFFu);
    QVERIFY(shown == map);
    // Two blank pictures would also be equal, so the map must be shown to hold something.
    QVERIFY(!allWhite(map));
}

void TestFileCommands::goodFilesOpenThroughTheMenu_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("message");
    QTest::newRow("whole pixels: kept, nothing said") << "a.tsp" << threeCities << "A B C"
                                                      << "";
    // The same three cities without the comment line that marks the program's own files: that line
    // alone decides whether whole numbers are taken as pixels.
    QTest::newRow("whole units of a published instance: scaled, said once")
        << "d.tsp" << QByteArray(threeCities).replace("COMMENT : Trasimo\n", "") << "A B C"
        << "Souřadnice ze souboru jsou přepočteny";
    // City 2 stands first in the file: the letters follow the numbers and the arrangement follows
    // the lines, hence "B A".
    QTest::newRow("scaled: said once")
        << "b.tsp"
        << QByteArray("DIMENSION: 2\nEDGE_WEIGHT_TYPE: EUC_2D\nNODE_COORD_SECTION\n"
                      "2 0.5 0\n1 1740 1175\n")
        << "B A"
        << "Souřadnice ze souboru jsou přepočteny";
    // From B to C is 224 pixels (223.6 rounded), from C to A again 224 and from A to B 200, which
    // makes 648.
    QTest::newRow("round trip: reordered, its length said")
        << "c.tour" << QByteArray("TYPE : TOUR\nDIMENSION : 3\nTOUR_SECTION\n2 3 1\n-1\nEOF\n")
        << "B C A"
        << "Okružní cesta ze souboru „c.tour“ měří 648 pixelů mapy.";
}

void TestFileCommands::goodFilesOpenThroughTheMenu()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, order);
    QFETCH(QString, message);
    const QString instance = folder.filePath("three.tsp");
    const QString path = folder.filePath(name);
    writeFile(instance, threeCities);
    writeFile(path, bytes);
    // The three cities are opened first because a round trip needs cities to arrange. They open
    // silently, so a message counted below belongs to the second file.
    DialogAnswers answers({instance, path});
    fileMenu(0).Click();
    fileMenu(0).Click();
    QCOMPARE(QString::fromStdString(arrangement(Form2->SG, " ")), order);
    QCOMPARE(int(app->messages.size()), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QVERIFY(QString::fromStdString(app->messages[0]).startsWith(message));
}

void TestFileCommands::badFileChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");
    QByteArray png;
    // The signature of a PNG file followed by zeros, under the suffix of an instance: the content
    // has to be refused, not the name.
    png.append("\x89PNG\r\n\x1a\n", 8).append(QByteArray(200, '\0'));
    QTest::newRow("a picture") << "obrazek.tsp" << png << "obrazek.tsp";
    QTest::newRow("empty") << "prazdny.tsp" << QByteArray() << "prazdny.tsp";
    QTest::newRow("other weights")
        << "geo.tsp" << QByteArray("DIMENSION : 3\nEDGE_WEIGHT_TYPE : GEO\nNODE_COORD_SECTION\n")
        << "GEO";
    // Just spaces, and more of them than the size limit allows.
    QTest::newRow("larger than any instance")
        << "velky.tsp" << QByteArray(int(MaxFileSize) + 4096, ' ') << "velky.tsp";
    QTest::newRow("a round trip for other cities")
        << "jina.tour" << QByteArray("TYPE : TOUR\nDIMENSION : 2\nTOUR_SECTION\n1 2\n-1\n")
        << "jina.tour";
    // The name also picks the kind of path: empty for a file that is not made, a dot for the
    // folder itself, a leading bar for a pipe.
    QTest::newRow("no such file") << "" << QByteArray() << "neexistuje";
    QTest::newRow("a folder") << "." << QByteArray() << "složka";
    QTest::newRow("a pipe, never read") << "|roura.tsp" << QByteArray() << "obyčejný soubor";
}

void TestFileCommands::badFileChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    const QString path = name == "."      ? folder.path()
                         : name.isEmpty() ? folder.filePath("chybi.tsp")
                                          : folder.filePath(name);
    // Opening a pipe for reading waits for a writer, and none comes here: a program that opened it
    // like a plain file would hang instead of giving its message.
    if (name.startsWith('|'))
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (!name.isEmpty() && name != ".")
        writeFile(path, bytes);
    generate(7, 3);
    QVERIFY(QTest::qWaitForWindowExposed(Form3->window().windowHandle()));
    // A link drawn from the first city to the second puts something in the link table, the sum and
    // the map, so that a loss of any of them would show in the snapshot.
    ui::drag(ui::mapImage(), {Form2->SG.CellInt(1, 1), Form2->SG.CellInt(2, 1)},
             {Form2->SG.CellInt(1, 2), Form2->SG.CellInt(2, 2)});
    const Snapshot before = snapshot();
    DialogAnswers answers({path});
    fileMenu(0).Click();
    QVERIFY(snapshot() == before);
    QCOMPARE(int(app->messages.size()), 1);
    const QString message = QString::fromStdString(app->messages[0]);
    // Both halves are needed: the refusal itself, and the reason or name that belongs to this row.
    QVERIFY2(message.contains(" nelze otevřít: ") && message.contains(says), qPrintable(message));
}

// The stop request first; the dialog only once the run has ended, never inside a step.
void TestFileCommands::openDuringABruteForceRun()
{
    const QString path = folder.filePath("three.tsp");
    writeFile(path, threeCities);
    generate(6, 4);
    int steps = 0;
    int stepsAtDialog = -1;
    std::string bestAtDialog;
    QStringList bestTableAtDialog;
    // Set directly and not through DialogAnswers, because the step count and the best result have
    // to be caught at the moment the dialog opens.
    SetFileDialogHook([&](const FileDialogAsked&) -> std::optional<std::string> {
        stepsAtDialog = steps;
        bestAtDialog = Form1->_MinR.Caption();
        bestTableAtDialog = cells(Form5->SGMin);
        return path.toStdString();
    });
    SetPumpHook(app->app(), [&] {
        // Equality, not "at least": the menu is clicked once, at the tenth step, from inside the
        // run.
        if (++steps == 10)
            fileMenu(0).Click();
    });
    Form1->e1.Items(1).Click();
    // Both hooks refer to locals of this function, and a failed check returns at once, so they are
    // taken away before the first check.
    SetPumpHook(app->app(), nullptr);
    SetFileDialogHook(nullptr);
    // The counter stood still after the dialog, so the run had already ended when the file was
    // asked for.
    QCOMPARE(stepsAtDialog, steps);
    QVERIFY(steps < 6 * 5 * 5);
    // No step of the run measured the cities opened: its best stays that of its own cities.
    QCOMPARE(Form1->_MinR.Caption(), bestAtDialog);
    QCOMPARE(cells(Form5->SGMin), bestTableAtDialog);
    // Six cities and the heading row: the best table still belongs to the run, while the city
    // table below has 4 rows for the three cities opened.
    QCOMPARE(Form5->SGMin.RowCount(), 7);
    QCOMPARE(Form1->_PocMest.Position(), 3);
    QCOMPARE(QString::fromStdString(arrangement(Form2->SG, " ")), QString("A B C"));
    QCOMPARE(Form2->SG.RowCount(), 4);
}

void TestFileCommands::saveDuringABruteForceRunSavesWhatIsShown()
{
    const QString path = folder.filePath("during.tsp");
    generate(5, 8);
    // Notes the arrangement of the city table as the dialog opens, which is what the file is held
    // against afterwards.
    DialogAnswers answers({path});
    int steps = 0;
    SetPumpHook(app->app(), [&] {
        if (++steps == 7)
            fileMenu(1).Click();
    });
    Form1->e1.Items(1).Click();
    SetPumpHook(app->app(), nullptr);
    QCOMPARE(answers.arrangements.size(), std::size_t(1));
    // The names of the cities saved, in the file's order, are the arrangement shown then.
    QStringList saved;
    const QList<QByteArray> lines = readFile(path).split('\n');
    // The cities begin on the line after the heading, one line for each of the five.
    const qsizetype first = lines.indexOf("NODE_COORD_SECTION") + 1;
    for (qsizetype i = first; i < first + 5; ++i)
        saved << QString(QChar('A' + lines[i].split(' ')[0].toInt() - 1));
    QCOMPARE(saved.join(' ').toStdString(), answers.arrangements[0]);
}

void TestFileCommands::failedSaveLeavesTheOldFile_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QString>("says");
    QTest::newRow("a folder that vanished") << false << "neexistuje";
    QTest::newRow("a read-only folder") << true << "nemáte právo zapisovat";
}

void TestFileCommands::failedSaveLeavesTheOldFile()
{
    QFETCH(bool, readOnlyFolder);
    QFETCH(QString, says);
    // File permissions do not hold the superuser back, so the save would succeed and the row would
    // prove nothing.
    if (readOnlyFolder && geteuid() == 0)
        QSKIP("the superuser writes into a read-only folder");
    // A folder of its own, which can be locked or removed without touching the one the other tests
    // use.
    const QString sub = folder.filePath("ulozene");
    QVERIFY(QDir().mkpath(sub));
    const QString path = sub + "/mesta.tsp";
    writeFile(path, threeCities);
    // Without the write right no file can be made or replaced in the folder; the execute right
    // stays, as the old file could not be reached and read without it.
    if (readOnlyFolder)
        QVERIFY(QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    else
        QVERIFY(QDir(sub).removeRecursively());
    generate(8, 2);
    DialogAnswers answers({path});
    fileMenu(1).Click();
    if (readOnlyFolder) {
        QCOMPARE(readFile(path), threeCities);
        // The write right is given back so that the temporary folder can be emptied when the tests
        // end.
        QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);
    } else {
        // The save must not bring the vanished folder back with a file in it.
        QVERIFY(!QFile::exists(path));
    }
    QCOMPARE(int(app->messages.size()), 1);
    const QString message = QString::fromStdString(app->messages[0]);
    QVERIFY2(message.startsWith("Soubor „mesta.tsp“ nelze uložit: ") && message.contains(says),
             qPrintable(message));
}

void TestFileCommands::saveNameGetsItsSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name"); // the NAME written
    // What follows the dot here is not the suffix of an instance, so it stays part of the name and
    // of the NAME in the file.
    QTest::newRow("a dot inside") << "Uložená úloha č. 1"
                                  << "Uložená úloha č. 1.tsp"
                                  << "Uložená úloha č. 1";
    QTest::newRow("no dot") << "mesta"
                            << "mesta.tsp"
                            << "mesta";
    // The suffix is recognised in capitals too: it is not added twice, and it is still left out of
    // the NAME.
    QTest::newRow("the suffix in capitals") << "MESTA.TSP"
                                            << "MESTA.TSP"
                                            << "MESTA";
    QTest::newRow("another suffix") << "mesta.txt"
                                    << "mesta.txt.tsp"
                                    << "mesta.txt";
}

void TestFileCommands::saveNameGetsItsSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, file);
    QFETCH(QString, name);
    // An empty folder for each row, so that the listing at the end shows exactly what this save
    // made, with no second file under the name as typed.
    const QTemporaryDir here;
    generate(4, 1);
    DialogAnswers answers({here.filePath(typed)});
    fileMenu(1).Click();
    QVERIFY(app->messages.empty());
    const QByteArray saved = readFile(here.filePath(file));
    QVERIFY(saved.startsWith("NAME : " + name.toUtf8() + "\n"));
    QCOMPARE(QDir(here.path()).entryList(QDir::Files), QStringList{file});
}

void TestFileCommands::nothingToSaveSaysSo_data()
{
    QTest::addColumn<bool>("handMade"); // "Nastav ručně" first, else a fresh start
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("message");
    // Three items from two starting points: a map that was not used yet and one emptied by the
    // button have to give the same answers.
    for (const bool handMade : {false, true}) {
        const QByteArray when = handMade ? "after \"Nastav ručně\"" : "fresh start";
        QTest::newRow(when + ", instance") << handMade << 1 << "na mapě není žádné město";
        QTest::newRow(when + ", tour") << handMade << 2 << "na mapě není žádné město";
        QTest::newRow(when + ", picture") << handMade << 3 << "mapa je prázdná";
    }
}

void TestFileCommands::nothingToSaveSaysSo()
{
    QFETCH(bool, handMade);
    QFETCH(int, item);
    QFETCH(QString, message);
    const QTemporaryDir here;
    if (handMade)
        ui::click(ui::button(*Form1, "Nastav ručně"));
    DialogAnswers answers({here.filePath("nic")});
    fileMenu(item).Click();
    // The refusal comes before the dialog: nobody is asked for a name when there is nothing to
    // save.
    QVERIFY(answers.asked.empty());
    QCOMPARE(int(app->messages.size()), 1);
    QCOMPARE(QString::fromStdString(app->messages[0]), "Není co uložit: " + message + ".");
    QVERIFY(QDir(here.path()).entryList(QDir::Files).isEmpty());
}

void TestFileCommands::savingOverWhatWouldBeLostAsks_data()
{
    QTest::addColumn<bool>("overTheFile");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("saved");
    // The answer is the index of a button in the question: 0 saves, 1 does not.
    QTest::newRow("over it: Uložit") << true << 0 << true << true;
    QTest::newRow("over it: Neukládat") << true << 1 << true << false;
    // The answer would refuse the save, so the row passes only if the question is not asked at
    // all.
    QTest::newRow("elsewhere: the file stays as it is") << false << 1 << false << true;
}

// A file with text after EOF: saving it again would leave that out.
void TestFileCommands::savingOverWhatWouldBeLostAsks()
{
    QFETCH(bool, overTheFile);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, saved);
    const QString path = folder.filePath("trojice.tsp");
    const QByteArray original = threeCities + "poznámka za koncem\n";
    writeFile(path, original);
    const QString target = overTheFile ? path : folder.filePath("jinde.tsp");
    DialogAnswers answers({path, target});
    // The question is answered while the menu click is still running, so the answer has to be in
    // place beforehand.
    app->answer = static_cast<std::size_t>(answer);
    fileMenu(0).Click();
    fileMenu(1).Click();
    QCOMPARE(int(app->questions.size()), asked ? 1 : 0);
    if (asked)
        QVERIFY2(QString::fromStdString(app->questions[0]).contains("text za EOF"),
                 app->questions[0].c_str());
    // Only a save over the file itself may change it: with the answer "Neukládat", or with another
    // target, its bytes must be the original ones, the text after EOF included.
    QCOMPARE(readFile(path) == original, !(overTheFile && saved));
    // The file opened is one of the program's own, so its pixels are taken unscaled and city 1 is
    // written back at 100 100.
    if (saved)
        QVERIFY(readFile(target).contains("NODE_COORD_SECTION\n1 100 100\n"));
}

// A full application with an event loop, which the real windows and the clipboard need.
QTEST_MAIN(TestFileCommands)
#include "test_file_commands.moc"
