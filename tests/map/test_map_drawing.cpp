#include "map/city_size.h"
#include "map/form3.h"
#include "model/form2.h"
#include "platform/testing/test_hooks.h"
#include "support/app_fixture.h"
#include "support/cities.h"
#include "support/city_points.h"
#include "support/picture.h"

#include <QAccessible>
#include <QTest>

#include <cstdint>
#include <memory>

namespace {

constexpr std::uint32_t black = clBlack;
constexpr std::uint32_t white = clWhite;

TCanvas& picture()
{
    return Form3->I1.Canvas();
}

// Leaves the picture dirty, the map window hidden and the pen as a finished link drag
// leaves it, so that each command has to clear, show and set up what it draws with.
void spoil()
{
    TCanvas& c = picture();
    c.Brush.Color = clBlack;
    c.FillRect(0, 0, 641, 497);
    c.Brush.Color = clWhite;
    c.Pen.Mode = pmNot;
    c.Pen.Color = clWhite;
    c.Pen.Style = psSolid;
    Form3->Close();
}

// The map's own lines drawn over `base`, derived on a separate picture: its gaps are marked
// in a colour the map never uses, so every pixel a line covers is known, and lines drawn
// later win where they cross, as on the map.
Picture withDottedLines(Picture base, const QList<QPoint>& cities, const QList<int>& rows)
{
    constexpr auto gapMark = static_cast<TColor>(0x00FF00);
    TCanvas lines(picture().Width(), picture().Height());
    lines.Pen.Style = psDot;
    lines.Brush.Color = gapMark;
    for (int i = 0; i + 1 < rows.size(); i += 2) {
        const QPoint from = cities[rows[i] - 1];
        const QPoint to = cities[rows[i + 1] - 1];
        lines.MoveTo(from.x(), from.y());
        lines.LineTo(to.x(), to.y());
    }
    for (int y = 0; y < lines.Height(); ++y) {
        for (int x = 0; x < lines.Width(); ++x) {
            const std::uint32_t mark = lines.Pixel(x, y);
            std::uint32_t& pixel = base[static_cast<std::size_t>(y) * lines.Width() + x];
            if (mark == black)
                pixel = black;
            else if (mark == gapMark)
                pixel = white;
        }
    }
    return base;
}

int differences(const Picture& actual, const Picture& expected)
{
    int count = 0;
    for (std::size_t i = 0; i < actual.size(); ++i)
        count += actual[i] != expected[i];
    return count;
}

void choose(const QString& caption)
{
    TMenuItem& menu = Form1->Data1;
    for (int i = 0; i < menu.Count(); ++i) {
        if (QString::fromStdString(menu.Items(i).Caption()) == caption) {
            menu.Items(i).Click();
            return;
        }
    }
    QFAIL(qPrintable("no menu item " + caption));
}

// Row pairs of a closed trip over n cities, and of every connection, lower row first.
QList<int> tourRows(int n)
{
    QList<int> rows;
    for (int r = 1; r <= n; ++r)
        rows << r << (r % n) + 1;
    return rows;
}

QList<int> allPairRows(int n)
{
    QList<int> rows;
    for (int a = 1; a < n; ++a)
        for (int j = a + 1; j <= n; ++j)
            rows << a << j;
    return rows;
}

} // namespace

class TestMapDrawing : public QObject
{
    Q_OBJECT
private slots:
    void init() { app = std::make_unique<AppFixture>(); }
    void cleanup() { app.reset(); }

    void menuCommandDrawsItsLines_data();
    void menuCommandDrawsItsLines();
    void tourAfterCitiesIsBlackAndDotted();
    void linesTakeThePenModeAsFound_data();
    void linesTakeThePenModeAsFound();
    void penStateLeftByEachOperation_data();
    void penStateLeftByEachOperation();
    void cityIsCircleWithNameOnWhiteBox();
    void mapIsDescribedByWhatItShows_data();
    void mapIsDescribedByWhatItShows();

private:
    std::unique_ptr<AppFixture> app;
};

void TestMapDrawing::menuCommandDrawsItsLines_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<int>>("lines"); // row pairs, in drawing order

    for (const QString command : {"Města", "Spoje", "Spoje všechny"})
        QTest::addRow("N=0 %s", qPrintable(command)) << 0 << command << QList<int>{};
    for (const QString command : {"Města", "Spoje", "Spoje všechny"})
        QTest::addRow("N=1 %s", qPrintable(command)) << 1 << command << QList<int>{};
    // There and back: the return leg starts where the first one ends, so its dots win.
    QTest::newRow("N=2 Spoje") << 2 << "Spoje" << QList<int>{1, 2, 2, 1};
    QTest::newRow("N=2 Spoje všechny") << 2 << "Spoje všechny" << QList<int>{1, 2};
    QTest::newRow("N=6 Města") << 6 << "Města" << QList<int>{};
    QTest::newRow("N=6 Spoje") << 6 << "Spoje" << tourRows(6);
    QTest::newRow("N=6 Spoje všechny") << 6 << "Spoje všechny" << allPairRows(6);
}

void TestMapDrawing::menuCommandDrawsItsLines()
{
    QFETCH(int, n);
    QFETCH(QString, command);
    QFETCH(QList<int>, lines);
    const QList<QPoint> cities = citiesApart.first(n);
    writeCities(cities);
    if (n == 0) // city 1 left in the table must not matter
        Form2->SG.SetCell(1, 1, "200");

    spoil();
    Form1->Msta1Click();
    const Picture citiesAlone = mapPicture();
    QCOMPARE(allWhite(citiesAlone), n == 0);

    spoil();
    choose(command);
    QVERIFY(Form3->Visible());
    const Picture drawn = mapPicture();
    QCOMPARE(differences(drawn, withDottedLines(citiesAlone, cities, lines)), 0);
}

void TestMapDrawing::tourAfterCitiesIsBlackAndDotted()
{
    writeCities({{100, 200}, {300, 200}, {200, 400}});
    spoil();
    Form1->Spoje2Click();
    // Clear of both circles and of the names below the line: dots from the start city on.
    for (int x = 110; x < 290; ++x)
        QCOMPARE(picture().Pixel(x, 200), (x - 100) % 2 == 0 ? black : white);
    QCOMPARE(picture().Pixel(200, 199), white);
    QCOMPARE(picture().Pixel(200, 201), white);
}

void TestMapDrawing::linesTakeThePenModeAsFound_data()
{
    QTest::addColumn<bool>("tour");
    QTest::newRow("DrawTour") << true;
    QTest::newRow("DrawAllLinks") << false;
}

// Without Msta1Click before them the lines go over what the picture holds, in the mode the
// pen was left in: in pmNot drawing them twice gives the picture back.
void TestMapDrawing::linesTakeThePenModeAsFound()
{
    QFETCH(bool, tour);
    writeCities(citiesApart);
    Form1->Msta1Click();
    const Picture before = mapPicture();
    picture().Pen.Mode = pmNot;
    const auto draw = [tour] { tour ? Form1->DrawTour() : Form1->DrawAllLinks(); };
    draw();
    QVERIFY(differences(mapPicture(), before) > 0);
    draw();
    QCOMPARE(differences(mapPicture(), before), 0);
}

void TestMapDrawing::penStateLeftByEachOperation_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("width"); // found at 3; only a command that draws a city sets it

    const int whitePen = clWhite;
    QTest::newRow("ClearMap") << 6 << "ClearMap" << int(pmNot) << whitePen << int(psSolid) << 3;
    QTest::newRow("DrawTour") << 6 << "DrawTour" << int(pmNot) << whitePen << int(psDot) << 3;
    QTest::newRow("DrawAllLinks N=0")
        << 0 << "DrawAllLinks" << int(pmNot) << whitePen << int(psDot) << 3;
    QTest::newRow("DrawLinksFrom")
        << 6 << "DrawLinksFrom" << int(pmNot) << whitePen << int(psSolid) << 3;
    QTest::newRow("Města N=0") << 0 << "Města" << int(pmNot) << whitePen << int(psSolid) << 3;
    QTest::newRow("Města N=1") << 1 << "Města" << int(pmCopy) << int(clBlack) << int(psSolid) << 1;
    QTest::newRow("Spoje N=0") << 0 << "Spoje" << int(pmNot) << whitePen << int(psDot) << 3;
    QTest::newRow("Spoje N=6") << 6 << "Spoje" << int(pmCopy) << int(clBlack) << int(psDot) << 1;
}

void TestMapDrawing::penStateLeftByEachOperation()
{
    QFETCH(int, n);
    QFETCH(QString, operation);
    QFETCH(int, mode);
    QFETCH(int, color);
    QFETCH(int, style);
    QFETCH(int, width);
    writeCities(citiesApart.first(n));
    spoil();
    picture().Pen.Width = 3;
    if (operation == "ClearMap")
        Form1->ClearMap();
    else if (operation == "DrawTour")
        Form1->DrawTour();
    else if (operation == "DrawAllLinks")
        Form1->DrawAllLinks();
    else if (operation == "DrawLinksFrom")
        Form1->DrawLinksFrom(1);
    else
        choose(operation);
    const TPen& pen = picture().Pen;
    QCOMPARE(int(pen.Mode), mode);
    QCOMPARE(int(pen.Color), color);
    QCOMPARE(int(pen.Style), style);
    QCOMPARE(pen.Width, width);
    QCOMPARE(picture().Brush.Color, clWhite);
}

void TestMapDrawing::cityIsCircleWithNameOnWhiteBox()
{
    writeCities({{200, 200}});
    Form1->ClearMap();
    Form1->DrawCity(1);
    // The outline is inscribed in the box from 200 - CityRadius to 200 + CityRadius, right and
    // bottom edges left out; the inside stays white.
    const int left = 200 - CityRadius;
    const int right = 200 + CityRadius - 1;
    QCOMPARE(picture().Pixel(left, 200), black);
    QCOMPARE(picture().Pixel(right, 199), black);
    QCOMPARE(picture().Pixel(200, left), black);
    QCOMPARE(picture().Pixel(199, right), black);
    QCOMPARE(picture().Pixel(left - 1, 200), white);
    QCOMPARE(picture().Pixel(right + 1, 200), white);
    QCOMPARE(picture().Pixel(197, 199), white);
    // The name's box starts 2 pixels below the centre: its top row, blank above the letter,
    // hides the outline there.
    QCOMPARE(picture().Pixel(196, 202), black);
    QCOMPARE(picture().Pixel(203, 202), white);
    bool inked = false;
    for (int y = 202; y < 220; ++y)
        for (int x = 200; x < 212; ++x)
            inked = inked || picture().Pixel(x, y) != white;
    QVERIFY(inked);
}

void TestMapDrawing::mapIsDescribedByWhatItShows_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("description");
    QTest::newRow("N=0 Města") << 0 << "Města"
                               << "žádné město, bez spojů";
    QTest::newRow("N=1 Spoje") << 1 << "Spoje"
                               << "1 město, bez spojů";
    QTest::newRow("N=6 Města") << 6 << "Města"
                               << "6 měst, bez spojů";
    QTest::newRow("N=6 Spoje") << 6 << "Spoje"
                               << "6 měst a okružní cesta";
    QTest::newRow("N=6 Spoje všechny") << 6 << "Spoje všechny"
                                       << "6 měst a všechna spojení";
}

// The map image is a picture named "Mapa" whose description says what the command drew, told
// once when it changes and not again while it stays.
void TestMapDrawing::mapIsDescribedByWhatItShows()
{
    QFETCH(int, n);
    QFETCH(QString, command);
    QFETCH(QString, description);
    writeCities(citiesApart.first(n));
    Form1->Msta1Click();
    QCoreApplication::processEvents();
    Form1->Msta1Click(); // a command that changes nothing the description says
    QCoreApplication::processEvents();
    QObject* image = &ImageWidgetOf(Form3->I1);
    const QString before =
        QAccessible::queryAccessibleInterface(image)->text(QAccessible::Description);
    QStringList told;
    ListenAsAssistiveTechnology([&](QAccessibleEvent& event) {
        if (event.object() == image && event.type() == QAccessible::DescriptionChanged)
            told << QAccessible::queryAccessibleInterface(image)->text(QAccessible::Description);
    });
    choose(command);
    choose(command);
    QCoreApplication::processEvents();
    ListenAsAssistiveTechnology({});

    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(image);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Name), QString("Mapa"));
    QCOMPARE(picture->text(QAccessible::Description), description);
    QCOMPARE(told, description == before ? QStringList() : QStringList{description});
}

QTEST_MAIN(TestMapDrawing)
#include "test_map_drawing.moc"
