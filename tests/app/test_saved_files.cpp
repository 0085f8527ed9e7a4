#include "app/file_commands.h"
#include "map/form3.h"
#include "model/form2.h"
#include "model/form6.h"
#include "model/tsplib_reader.h"
#include "platform/random/random.h"
#include "support/app_fixture.h"
#include "support/city_points.h"
#include "support/picture.h"
#include "support/tables.h"
#include "support/ui_input.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

// Instances from every source the program has, saved through "Soubor" and opened again in a
// fresh program: the same cities (in the file's own units when they came from a file), in the
// same order, with the same links, and the map the same pixel for pixel.

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TsplibInstance readInstance(const QByteArray& bytes)
{
    const auto read = ReadTsp(std::string_view(bytes.constData(), bytes.size()));
    if (const auto* error = std::get_if<TsplibError>(&read))
        qWarning("%s", error->message.c_str());
    return std::get<TsplibInstance>(read);
}

// Every file dialog answered with the path given.
struct DialogAnswer
{
    explicit DialogAnswer(const QString& path)
    {
        SetFileDialogHook([path](const FileDialogAsked&) -> std::optional<std::string> {
            return path.toStdString();
        });
    }
    ~DialogAnswer() { SetFileDialogHook(nullptr); }
    DialogAnswer(const DialogAnswer&) = delete;
    DialogAnswer& operator=(const DialogAnswer&) = delete;
};

void open(const QString& path)
{
    DialogAnswer answer(path);
    Form1->Soubor1.Items(0).Click();
}

// Saved under the name the dialog proposes, in the folder given; the path saved to.
QString save(const QString& folder)
{
    QString path;
    SetFileDialogHook([&](const FileDialogAsked& asked) -> std::optional<std::string> {
        path = folder + "/" + QString::fromStdString(asked.proposedName);
        return path.toStdString();
    });
    Form1->Soubor1.Items(1).Click();
    SetFileDialogHook(nullptr);
    return path;
}

// What a user sees of an instance: the city table (names, coordinates, legs, in order), the
// links, the count and the map.
struct Shown
{
    int n = 0;
    QStringList cities;
    QStringList links;
    std::string drawing;
    Picture map;
    bool operator==(const Shown&) const = default;
};

Shown shown()
{
    return {Form1->_PocMest.Position(), cells(Form2->SG), linksByName(Form6->SG),
            Form3->Contents.Describe(), mapPicture()};
}

// A published instance in its own units, whole numbers of 0 to 70 as small instances of the
// field have them, with what a save must keep: its name, comments, types and fixed edges.
const QByteArray published = "NAME : eil8\n"
                             "COMMENT : 8-city problem (a test of its own)\n"
                             "TYPE : TSP\n"
                             "COMMENT : second comment\n"
                             "DIMENSION : 8\n"
                             "EDGE_WEIGHT_TYPE : EUC_2D\n"
                             "DISPLAY_DATA_TYPE : COORD_DISPLAY\n"
                             "NODE_COORD_SECTION\n"
                             "1 37 52\n2 49 49\n3 52 64\n4 20 26\n"
                             "5 40 30\n6 21 47\n7 17 63\n8 70 0\n"
                             "FIXED_EDGES_SECTION\n"
                             "2 3\n7 6\n"
                             "-1\n"
                             "EOF\n";

// A file an earlier version of the program saved: map pixels, its note the program's name.
const QByteArray earlierPixels = "NAME : mesta\n"
                                 "COMMENT : Trasimo\n"
                                 "TYPE : TSP\n"
                                 "DIMENSION : 4\n"
                                 "EDGE_WEIGHT_TYPE : EUC_2D\n"
                                 "NODE_COORD_SECTION\n"
                                 "1 60 60\n2 581 80\n3 600 430\n4 320 250\n"
                                 "FIXED_EDGES_SECTION\n"
                                 "1 2\n"
                                 "-1\n"
                                 "EOF\n";

enum class Source
{
    Random,
    RandomAllLinks,
    RandomSearched,
    HandMade,
    HandMadeOverTheTour,
    Published,
    PublishedCityAdded,
    PublishedTourApplied,
    EarlierPixels,
};

// Six links drawn by hand, some from the city of the higher row, crossing each other.
const QList<std::pair<int, int>> handLinks = {{1, 2}, {3, 2}, {3, 4}, {5, 4}, {1, 5}, {6, 3}};

void handMade(bool tourFirst)
{
    ui::click(ui::button(*Form1, "Nastav ručně"));
    QVERIFY(QTest::qWaitForWindowExposed(Form3->window().windowHandle()));
    for (const QPoint& point : citiesApart)
        ui::doubleClick(ui::mapImage(), point);
    if (tourFirst)
        Form1->Spoje2.Click();
    for (const auto& [a, b] : handLinks)
        ui::drag(ui::mapImage(), citiesApart[a - 1], citiesApart[b - 1]);
}

} // namespace

Q_DECLARE_METATYPE(Source)

class TestSavedFiles : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(folder.isValid());
        app = std::make_unique<AppFixture>();
    }
    void cleanup() { app.reset(); }

    void savedComesBackAsItWas_data();
    void savedComesBackAsItWas();

private:
    void setUp(Source source);

    QTemporaryDir folder;
    std::unique_ptr<AppFixture> app;
};

void TestSavedFiles::setUp(Source source)
{
    const QString file =
        folder.filePath(source == Source::EarlierPixels ? "mesta.tsp" : "eil8.tsp");
    switch (source) {
    case Source::Random:
    case Source::RandomAllLinks:
    case Source::RandomSearched:
        Form1->_PocMest.SetPosition(9);
        SetRandSeed(17);
        ui::click(ui::button(*Form1, "Generuj náhodné"));
        if (source == Source::RandomAllLinks)
            Form1->Spoje1.Click();
        if (source == Source::RandomSearched)
            Form1->eenheuristick1.Click();
        return;
    case Source::HandMade:
    case Source::HandMadeOverTheTour:
        return handMade(source == Source::HandMadeOverTheTour);
    case Source::Published:
    case Source::PublishedCityAdded:
    case Source::PublishedTourApplied:
        writeFile(file, published);
        open(file);
        QVERIFY(QTest::qWaitForWindowExposed(Form3->window().windowHandle()));
        if (source == Source::PublishedCityAdded)
            ui::doubleClick(ui::mapImage(), {333, 111});
        if (source == Source::PublishedTourApplied) {
            const QString tour = folder.filePath("eil8.opt.tour");
            writeFile(tour, "NAME : eil8.opt.tour\nTYPE : TOUR\nTOUR_SECTION\n"
                            "1 2 3 7 6 4 5 8\n-1\nEOF\n");
            open(tour);
        }
        return;
    case Source::EarlierPixels:
        writeFile(file, earlierPixels);
        return open(file);
    }
}

void TestSavedFiles::savedComesBackAsItWas_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<QString>("drawing"); // what the map shows, as a screen reader hears it
    QTest::newRow("random") << Source::Random << "9 měst a okružní cesta";
    QTest::newRow("random, every link drawn")
        << Source::RandomAllLinks << "9 měst a všechna spojení";
    QTest::newRow("random, searched") << Source::RandomSearched << "9 měst a okružní cesta";
    QTest::newRow("hand-made: links, no round trip")
        << Source::HandMade << "6 měst a 6 ručně zadaných spojů";
    QTest::newRow("hand-made: links over the round trip")
        << Source::HandMadeOverTheTour << "6 měst a okružní cesta, 6 ručně zadaných spojů";
    QTest::newRow("published, in its units")
        << Source::Published << "8 měst a okružní cesta, 2 ručně zadané spoje";
    QTest::newRow("published, a city added on the map")
        << Source::PublishedCityAdded << "9 měst a okružní cesta, 2 ručně zadané spoje";
    QTest::newRow("published, its optimal tour applied")
        << Source::PublishedTourApplied << "8 měst a okružní cesta";
    QTest::newRow("saved by an earlier version, in pixels")
        << Source::EarlierPixels << "4 města a okružní cesta, 1 ručně zadaný spoj";
}

void TestSavedFiles::savedComesBackAsItWas()
{
    QFETCH(Source, source);
    QFETCH(QString, drawing);
    setUp(source);
    const Shown before = shown();
    QCOMPARE(QString::fromStdString(before.drawing), drawing);
    // Under the name proposed: a file opened is saved over itself.
    const QString path = save(folder.path());
    const QByteArray saved = readFile(path);
    QVERIFY(!saved.isEmpty());

    app.reset();
    app = std::make_unique<AppFixture>();
    open(path);
    const Shown after = shown();
    QCOMPARE(after.n, before.n);
    QCOMPARE(after.cities, before.cities);
    QCOMPARE(after.links, before.links);
    QCOMPARE(after.drawing, before.drawing);
    QVERIFY(after.map == before.map);

    // A saved file in units: what came from the file is written back as it was.
    const bool fromFile = source == Source::Published || source == Source::PublishedCityAdded ||
                          source == Source::PublishedTourApplied;
    if (!fromFile)
        return;
    const TsplibInstance original = readInstance(published);
    const TsplibInstance written = readInstance(saved);
    QCOMPARE(written.name, original.name);
    QCOMPARE(written.displayDataType, original.displayDataType);
    QCOMPARE(written.comments.size(), original.comments.size() + 1);
    QVERIFY(
        std::equal(original.comments.begin(), original.comments.end(), written.comments.begin()));
    for (const TsplibCity& city : original.cities) {
        const auto same = std::find(written.cities.begin(), written.cities.end(), city);
        QVERIFY2(same != written.cities.end(), qPrintable(QString::number(city.id)));
    }
    if (source == Source::PublishedCityAdded) {
        // The city added lies where the map put it, in the file's units: inside the extent.
        const TsplibCity& added = written.cities.back();
        QCOMPARE(added.id, 9);
        QVERIFY(added.x > 0 && added.x < 70 && added.y > 0 && added.y < 64);
    }
}

QTEST_MAIN(TestSavedFiles)
#include "test_saved_files.moc"
