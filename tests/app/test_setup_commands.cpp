/*
 * Presses the main window's two set-up buttons, random generation and placement by hand, and
 * checks what each leaves in the tables, the map, the city count and the other button. Every test
 * gets a fresh AppFixture from init, presses Qt buttons found by caption, and reads the outcome
 * back through the global form pointers. Map checks compare pictures taken around menu commands.
 * Several tests press a button twice, because what survives from the replaced instance, such as
 * names, and what must not, such as links, is where the two kinds of set-up are easiest to break.
 */
#include "map/form3.h"
#include "model/form2.h"
#include "model/form4.h"
#include "model/form6.h"
#include "platform/random/random.h"
#include "platform/windows/form_window.h"
#include "search/form5.h"
#include "support/app_fixture.h"
#include "support/cities.h"
#include "support/picture.h"
#include "support/tour_meter.h"
#include "support/ui_input.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>
#include <string>
#include <vector>

namespace {

// The tests hold the program's own button objects, while a mouse press needs the Qt widget, so the
// caption joins the two. A caption changed while a test runs is followed, since it is read at each
// call.
QPushButton* button(const TButton& which)
{
    return ui::button(*Form1, which.Caption());
}

void click(const TButton& which)
{
    // QVERIFY returns from this helper alone: a missing button is recorded as a failure, but the
    // calling test goes on with its next line.
    QPushButton* b = button(which);
    QVERIFY(b);
    ui::click(b);
}

// The map stays as the command left it, so calls made one after another in a test build on each
// other.
Picture afterMenu(TMenuItem& item)
{
    item.Click();
    return mapPicture();
}

// Counts and text of a table, over a margin beyond its counts.
std::vector<std::string> contents(const CellTable& table)
{
    // The two counts come first, so cell (c, r) stands at index 2 + r * (ColCount() + 2) + c;
    // manualAgainAfterPlacedCities computes with this layout. A table of 4 by 4 gives 2 + 6 * 6 =
    // 38 entries. The margin of two rows and columns catches text left behind when a table
    // shrinks.
    std::vector<std::string> cells{std::to_string(table.ColCount()),
                                   std::to_string(table.RowCount())};
    for (int r = 0; r < table.RowCount() + 2; ++r)
        for (int c = 0; c < table.ColCount() + 2; ++c)
            cells.push_back(table.Cell(c, r));
    return cells;
}

// Activation reaches the application through the window system some time after the request, so
// callers poll this with QTRY_VERIFY.
bool inFront(const TForm& form)
{
    return QApplication::activeWindow() == &form.window();
}

} // namespace

class TestSetupCommands : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // A new fixture for each test and each data row keeps counts, tables and links of one from
        // reaching the next.
        app = std::make_unique<AppFixture>();
        // A set-up over cities placed or links drawn asks first; these tests let that work go
        // (tests/app/test_unsaved_work.cpp answers every way).
        app->answer = 1;
    }
    // Qt Test runs this after a failed test too, so the old fixture is gone before init builds
    // another.
    void cleanup() { app.reset(); }

    void generateRandom_data();
    void generateRandom();
    void generateAgainStartsWithoutLinks();
    void noCitiesDropsFixedHeadersForGood();
    void buttonsExcludeEachOther_data();
    void buttonsExcludeEachOther();
    void manualAgainAfterPlacedCities();
    void manualAgainStartsWithoutLinks_data();
    void manualAgainStartsWithoutLinks();

private:
    std::unique_ptr<AppFixture> app;
};

void TestSetupCommands::generateRandom_data()
{
    // 0 and 1 are the sizes at which a round trip has no line and the next city of the last row
    // needs care; 6 is the count the program starts with.
    QTest::addColumn<int>("n");
    QTest::newRow("no city") << 0;
    QTest::newRow("one city") << 1;
    QTest::newRow("six cities at start") << 6;
}

void TestSetupCommands::generateRandom()
{
    QFETCH(int, n);
    // Left from earlier work: a link length, a best arrangement.
    Form6->SG.SetCell(2, 1, "77");
    Form5->SGMin.SetCell(1, 1, "best");
    // For 6 the count is left untouched, so that row also shows that the start value itself is
    // used.
    if (n != 6)
        Form1->_PocMest.SetPosition(n);
    // The fixed seed makes the places the same in each run, so a failure can be repeated.
    SetRandSeed(7);
    // The city window is open at the start; closed here, its being visible further down proves
    // that the command opened it.
    Form2->Close();

    click(Form1->Button1);

    QVERIFY(Form1->Button1.Enabled());
    QVERIFY(!Form1->Button3.Enabled());
    const CellTable& cities = Form2->SG;
    QCOMPARE(cities.RowCount(), n + 1);
    for (int r = 1; r <= n; ++r) {
        QCOMPARE(cities.Cell(0, r), Form1->CityName(r - 1));
        // The city after row r, with the last one leading back to the first: for n = 6, row 2
        // gives 3 and row 6 gives 6 % 6 + 1 = 1. A single city is its own next, so its distance is
        // measured to itself.
        const int next = r % n + 1;
        const QPoint here(cities.CellInt(1, r), cities.CellInt(2, r));
        const QPoint there(cities.CellInt(1, next), cities.CellInt(2, next));
        QCOMPARE(cities.CellInt(3, r), roundedDistance(here, there));
    }
    // The comparison takes in the counts and the margin, so the table in Form5 must match the city
    // table even in cells beyond its last row and column.
    QCOMPARE(contents(Form5->SG), contents(cities));
    QCOMPARE(Form4->SG.RowCount(), n + 1);
    QCOMPARE(Form6->SG.RowCount(), n + 1);
    QCOMPARE(Form6->SG.ColCount(), n + 1);
    for (int i = 1; i <= n; ++i) {
        QCOMPARE(Form6->SG.Cell(0, i), cities.Cell(0, i));
        QCOMPARE(Form6->SG.Cell(i, 0), cities.Cell(0, i));
        QCOMPARE(Form6->SG.Cell(i, i), std::string("0"));
    }
    // For n of 0 or 1 this cell lies outside the table's counts, so the "77" written above must be
    // gone there as well.
    QCOMPARE(Form6->SG.Cell(2, 1), std::string()); // the new cities have no links

    QVERIFY(Form2->Visible());
    QVERIFY(Form3->Visible());
    QTRY_VERIFY(inFront(*Form3));
    QVERIFY(!Form4->Visible());
    QVERIFY(!Form6->Visible());
    // Generating leaves the earlier best arrangement alone, while the lengths and labels checked
    // next stand at zero.
    QCOMPARE(Form5->SGMin.Cell(1, 1), std::string("best"));
    QCOMPARE(Form1->BestLength, 0);
    for (const TLabel* label : {&Form1->_min, &Form1->_MinR, &Form1->_MinRuc})
        QCOMPARE(label->Caption(), std::string("0000"));

    // The cities joined by a dotted round trip, as "Spoje" draws them; a trip of one city
    // or none has no line.
    const Picture generated = mapPicture();
    // The order matters: the first command changes the map to the cities alone, and the second
    // must bring back exactly the picture that generating left.
    QCOMPARE(generated == afterMenu(Form1->Msta1), n <= 1);
    QVERIFY(generated == afterMenu(Form1->Spoje2));
    QCOMPARE(allWhite(generated), n == 0);
}

// The cities of a new random instance take the names of those they replace, but none of
// their links; a city added on the map keeps the links of the cities that stay.
void TestSetupCommands::generateAgainStartsWithoutLinks()
{
    // These lambdas read the tables at each call, so after the second press the same expressions
    // give the places and links of the new cities.
    const auto centre = [](int row) {
        return QPoint(Form2->SG.CellInt(1, row), Form2->SG.CellInt(2, row));
    };
    const auto length = [&](int a, int b) { return roundedDistance(centre(a), centre(b)); };
    const auto linkCell = [](int col, int row) { return Form6->SG.Cell(col, row); };
    Form1->_PocMest.SetPosition(3);
    SetRandSeed(7);
    click(Form1->Button1);
    // The drags are mouse input to the map, which must be on screen before it can take them.
    QVERIFY(QTest::qWaitForWindowExposed(Form3->window().windowHandle()));
    ui::drag(ui::mapImage(), centre(1), centre(2));
    ui::drag(ui::mapImage(), centre(2), centre(3));
    // The third drag closes the triangle, which gives each of the three cities its two links.
    ui::drag(ui::mapImage(), centre(3), centre(1));
    QVERIFY(Form6->EveryCityHasTwoLinks());
    QCOMPARE(Form3->ManualLinksSum(), length(1, 2) + length(2, 3) + length(3, 1));

    click(Form1->Button1);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            QCOMPARE(linkCell(c, r), std::string(c == r ? "0" : ""));
    QVERIFY(!Form6->EveryCityHasTwoLinks());
    QCOMPARE(Form3->ManualLinksSum(), 0);

    // The new cities must not share a square, or a drag would miss its end.
    for (int a = 1; a <= 3; ++a)
        for (int b = a + 1; b <= 3; ++b)
            QVERIFY((centre(a) - centre(b)).manhattanLength() > 20);
    ui::drag(ui::mapImage(), centre(1), centre(2));
    ui::doubleClick(ui::mapImage(), {636, 490}); // below every city's square
    QCOMPARE(Form1->_PocMest.Position(), 4);
    const std::string drawn = std::to_string(length(1, 2));
    QCOMPARE(linkCell(2, 1), drawn);
    QCOMPARE(linkCell(1, 2), drawn);
    // Row 4 belongs to the city just added: it has an empty cell for each older city and a zero on
    // its diagonal, while the link drawn between 1 and 2 stays.
    for (int c = 1; c <= 3; ++c)
        QCOMPARE(linkCell(c, 4), std::string());
    QCOMPARE(linkCell(4, 4), std::string("0"));
    QCOMPARE(Form3->ManualLinksSum(), length(1, 2));
}

void TestSetupCommands::noCitiesDropsFixedHeadersForGood()
{
    // A set-up with no city takes the fixed header rows and columns from the tables, and a later
    // set-up with cities does not give them back. Three cities then make four rows, the first
    // still holding the header texts.
    Form1->_PocMest.SetPosition(0);
    click(Form1->Button1);
    Form1->_PocMest.SetPosition(3);
    click(Form1->Button1);
    QCOMPARE(Form2->SG.RowCount(), 4);
    QCOMPARE(Form2->SG.FixedRows(), 0);
    for (const CellTable* table : {&Form4->SG, &Form6->SG}) {
        QCOMPARE(table->RowCount(), 4);
        QCOMPARE(table->FixedRows(), 0);
        QCOMPARE(table->FixedCols(), 0);
    }
    QCOMPARE(Form2->SG.Cell(0, 0), std::string("Město")); // now an ordinary cell
}

void TestSetupCommands::buttonsExcludeEachOther_data()
{
    QTest::addColumn<QString>("presses"); // '1' for "Generuj náhodné", '3' for "Nastav ručně"
    QTest::addColumn<bool>("generateEnabled");
    QTest::addColumn<bool>("manualEnabled");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("cityRows");
    // Two rows stand for no cities here: the header and one blank row. The count of 6 is what
    // generating would use, so it differs from the table until the first press, after which six
    // cities make 7 rows.
    QTest::newRow("at start-up") << "" << true << true << 6 << 2;
    QTest::newRow("generated") << "1" << true << false << 6 << 7;
    QTest::newRow("generated twice") << "11" << true << false << 6 << 7;
    QTest::newRow("manual after generated is ignored") << "13" << true << false << 6 << 7;
    QTest::newRow("manual") << "3" << false << true << 0 << 2;
    QTest::newRow("manual twice") << "33" << false << true << 0 << 2;
    QTest::newRow("generated after manual is ignored") << "31" << false << true << 0 << 2;
}

void TestSetupCommands::buttonsExcludeEachOther()
{
    QFETCH(QString, presses);
    QFETCH(bool, generateEnabled);
    QFETCH(bool, manualEnabled);
    QFETCH(int, n);
    QFETCH(int, cityRows);
    // The second press of "13" or "31" meets a disabled button and must change nothing, which is
    // why those rows expect the same as "1" and "3".
    for (const QChar press : presses)
        click(press == '1' ? Form1->Button1 : Form1->Button3);
    QCOMPARE(Form1->Button1.Enabled(), generateEnabled);
    QCOMPARE(Form1->Button3.Enabled(), manualEnabled);
    // The program's object and the Qt widget each hold an enabled state; both are checked so that
    // they cannot drift apart.
    QCOMPARE(button(Form1->Button1)->isEnabled(), generateEnabled);
    QCOMPARE(button(Form1->Button3)->isEnabled(), manualEnabled);
    QCOMPARE(Form1->_PocMest.Position(), n);
    QCOMPARE(Form2->SG.RowCount(), cityRows);
}

// Pressed again after cities were placed by hand, "Nastav ručně" changes only the map, N,
// "Generuj náhodné" and the links, which it drops; the next city overwrites row 1.
void TestSetupCommands::manualAgainAfterPlacedCities()
{
    click(Form1->Button3);
    QVERIFY(Form3->Visible());
    QVERIFY(QTest::qWaitForWindowExposed(Form3->window().windowHandle()));
    ui::doubleClick(ui::mapImage(), {100, 80});
    ui::doubleClick(ui::mapImage(), {340, 400});
    ui::doubleClick(ui::mapImage(), {500, 100});
    ui::drag(ui::mapImage(), {100, 80}, {340, 400});
    // Closed so that the second press has to show the map again; the caption set next is a mark
    // that the press must leave standing.
    Form3->Close();
    Form1->_MinRuc.SetCaption("400");
    // The order counts: before[2] below is taken to be the table of Form6.
    const CellTable* tables[] = {&Form2->SG, &Form4->SG, &Form6->SG, &Form5->SG, &Form5->SGMin};
    std::vector<std::vector<std::string>> before;
    for (const CellTable* table : tables)
        before.push_back(contents(*table));
    // The link table as before, without its one link: names and diagonal stay.
    QCOMPARE(Form6->SG.Cell(2, 1), std::to_string(roundedDistance({100, 80}, {340, 400})));
    std::vector<std::string>& links = before[2];
    // With three cities the table has 4 columns, so a row takes 6 entries: cell (2, 1) is at 2 + 6
    // + 2 = 10 and cell (1, 2) at 2 + 12 + 1 = 15. A link is written on both sides of the
    // diagonal, so both are emptied.
    for (const auto& [col, row] : {std::pair{2, 1}, {1, 2}})
        links[2 + static_cast<std::size_t>(row * (Form6->SG.ColCount() + 2) + col)].clear();

    click(Form1->Button3);

    QVERIFY(allWhite(mapPicture()));
    QCOMPARE(Form1->_PocMest.Position(), 0);
    QCOMPARE(Form1->_PocMestText.Text(), std::string("0"));
    QVERIFY(!Form1->Button1.Enabled());
    QVERIFY(Form3->Visible());
    QTRY_VERIFY(inFront(*Form3));
    for (std::size_t i = 0; i < std::size(tables); ++i)
        QCOMPARE(contents(*tables[i]), before[i]);
    QCOMPARE(Form1->_MinRuc.Caption(), std::string("400"));

    ui::doubleClick(ui::mapImage(), {250, 300});
    QCOMPARE(Form2->SG.Cell(0, 1), std::string("A"));
    QCOMPARE(Form2->SG.Cell(1, 1), std::string("250"));
    // Cell takes the column first, so this is the X of row 2, from the second earlier city, and
    // not the Y of the new one. Rows 2 and 3 keep their old text until further cities overwrite
    // them.
    QCOMPARE(Form2->SG.Cell(1, 2), std::string("340"));
    QCOMPARE(Form2->SG.Cell(0, 3), std::string("C"));
}

using Link = std::pair<int, int>; // the rows of its two cities

void TestSetupCommands::manualAgainStartsWithoutLinks_data()
{
    QTest::addColumn<QList<QPoint>>("earlier");
    QTest::addColumn<QList<Link>>("earlierLinks");
    QTest::addColumn<QList<QPoint>>("later");
    QTest::addColumn<QList<Link>>("laterLinks");

    const QList<QPoint> three = {{100, 80}, {340, 400}, {500, 100}};
    const QList<Link> triangle = {{1, 2}, {2, 3}, {3, 1}};
    QTest::newRow("a link, two new cities")
        << three << QList<Link>{{1, 2}} << QList<QPoint>{{150, 120}, {350, 200}} << QList<Link>{};
    QTest::newRow("a triangle, the same cities again")
        << three << triangle << three << QList<Link>{};
    // The new link 2-3 was also part of the old triangle; should 1-2 or 3-1 come back with it, the
    // sum would be too large.
    QTest::newRow("a triangle, then one new link")
        << three << triangle << three << QList<Link>{{2, 3}};
}

// A new hand-made instance takes the names of the cities it replaces, but none of their
// links: the link table, "Hamiltonovská cesta?" and "Spočti délku spoje" see only the links
// drawn since.
void TestSetupCommands::manualAgainStartsWithoutLinks()
{
    QFETCH(QList<QPoint>, earlier);
    QFETCH(QList<Link>, earlierLinks);
    QFETCH(QList<QPoint>, later);
    QFETCH(QList<Link>, laterLinks);
    // Links name table rows, which start at 1 below the header, while the list starts at 0. The
    // sum comes from the points and not from the program's tables, which makes it an independent
    // expectation: 1-2 of the first row spans 240 by 320, a length of 400.
    const auto drawLinks = [](const QList<QPoint>& at, const QList<Link>& links) {
        int sum = 0;
        for (const auto& [a, b] : links) {
            ui::drag(ui::mapImage(), at[a - 1], at[b - 1]);
            sum += roundedDistance(at[a - 1], at[b - 1]);
        }
        return sum;
    };
    // The label changes when the command runs, so it is clicked before each reading.
    const auto linkSum = [] {
        Form3->Spotidlkuspoje1.Click();
        return Form1->_MinRuc.Caption();
    };
    const auto offDiagonalEmpty = [] {
        for (int r = 1; r < Form6->SG.RowCount(); ++r)
            for (int c = 1; c < Form6->SG.ColCount(); ++c)
                if (c != r && !Form6->SG.Cell(c, r).empty())
                    return false;
        return true;
    };
    click(Form1->Button3);
    QVERIFY(QTest::qWaitForWindowExposed(Form3->window().windowHandle()));
    doubleClickCities(earlier);
    const int earlierSum = drawLinks(earlier, earlierLinks);
    QCOMPARE(linkSum(), std::to_string(earlierSum));

    click(Form1->Button3);
    QVERIFY(offDiagonalEmpty());
    // Measured before any new city is placed, so a length left from the earlier links would show
    // at once.
    QCOMPARE(linkSum(), std::string("0"));

    doubleClickCities(later);
    const int laterSum = drawLinks(later, laterLinks);
    QCOMPARE(Form6->SG.RowCount(), int(later.size()) + 1);
    QCOMPARE(offDiagonalEmpty(), laterLinks.isEmpty());
    QCOMPARE(linkSum(), std::to_string(laterSum));
    // No row draws enough later links to give each city two, so the refusal is due in all of them.
    // With the old triangle still in the table, the last two rows would pass the check instead.
    Form3->Hamiltonovskcesta1.Click();
    QCOMPARE(app->messages.size(), std::size_t(1));
    QVERIFY(app->messages[0].starts_with("Každý uzel nemá právě 2 spojení. "));
}

// The class with Q_OBJECT is declared in a source file, so its generated code has to be included
// here, after the declaration.
QTEST_MAIN(TestSetupCommands)
#include "test_setup_commands.moc"
