/*
 * Runs the optimum command against the whole program and checks what the comparison window Form7,
 * the map and the notices show afterwards. A test fills the city table Form2->SG, clicks commands
 * on Form1 and lets waitForProof sit out the proof before it reads results. The expected values do
 * not come from the solver: the table is read into Cities, leg lengths are summed with
 * Form1->Distance, and the shortest trip is found by enumeration. Trips are compared by their
 * cities or their undirected legs where the starting city and direction must not matter.
 */
#include "app/file_commands.h"
#include "map/form3.h"
#include "model/form2.h"
#include "platform/testing/test_hooks.h"
#include "search/form7.h"
#include "support/app_fixture.h"
#include "support/cities.h"
#include "support/picture.h"
#include "support/ui_input.h"

#include "platform/grid/grid_widget.h"

#include <QAccessible>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace {

// A city is its name together with its position, so a city of the same name at another point
// counts as a different one. Ordering and equality use the same three fields, which sameSet relies
// on when it sorts and then compares.
struct City
{
    std::string name;
    int x;
    int y;
    bool operator<(const City& o) const
    {
        return std::tie(name, x, y) < std::tie(o.name, o.x, o.y);
    }
    bool operator==(const City& o) const = default;
};
using Cities = std::vector<City>;

// Takes the smaller of the chosen count and the rows below the header, so tableTrip stays inside
// the table when the two disagree: a position of 7 over a table of 5 rows gives 4.
int cityCount()
{
    return std::min(Form1->_PocMest.Position(), Form2->SG.RowCount() - 1);
}

// The city table's first N rows, in its order.
Cities tableTrip()
{
    Cities trip;
    for (int r = 1; r <= cityCount(); ++r)
        trip.push_back({Form2->SG.Cell(0, r), Form2->SG.CellInt(1, r), Form2->SG.CellInt(2, r)});
    return trip;
}

// The fields of a TripCity are read as name, x and y, the coordinates as decimal text; std::stoi
// throws if one of them is not a number.
Cities fromTrip(const Trip& trip)
{
    Cities cities;
    for (const TripCity& c : trip)
        cities.push_back({c[0], std::stoi(c[1]), std::stoi(c[2])});
    return cities;
}

// Measures the closed trip, including the leg home: with 7 cities, i = 6 pairs with (6 + 1) % 7 =
// 0. Two cities count their leg twice, out and back. An empty trip gives 0, as the loop never
// reaches the modulo.
long long lengthOf(const Cities& trip)
{
    long long total = 0;
    for (std::size_t i = 0; i < trip.size(); ++i) {
        const City& a = trip[i];
        const City& b = trip[(i + 1) % trip.size()];
        total += Form1->Distance(a.x, a.y, b.x, b.y);
    }
    return total;
}

// Takes copies, so sorting leaves the callers' trips in their own order. Repeated cities count:
// both sides must hold them equally often.
bool sameSet(Cities a, Cities b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// Each leg is a pair of names with the smaller first, so A to B and B to A are the same leg. A
// multiset is needed because a trip of two cities runs over one leg twice. Below two cities there
// are no legs.
std::multiset<std::pair<std::string, std::string>> legsOf(const Cities& trip)
{
    std::multiset<std::pair<std::string, std::string>> legs;
    for (std::size_t i = 0; trip.size() >= 2 && i < trip.size(); ++i) {
        std::string a = trip[i].name, b = trip[(i + 1) % trip.size()].name;
        // std::minmax returns references, which is why a and b are named variables: insert copies
        // them into a pair of strings while both are still alive.
        legs.insert(std::minmax(a, b));
    }
    return legs;
}

// std::set_intersection needs sorted input, which the multisets give. A leg found several times
// counts as often as both trips have it, so two equal trips of n cities, n at least 2, share n
// legs.
int shared(const Cities& a, const Cities& b)
{
    const auto legsA = legsOf(a), legsB = legsOf(b);
    std::vector<std::pair<std::string, std::string>> common;
    std::set_intersection(legsA.begin(), legsA.end(), legsB.begin(), legsB.end(),
                          std::back_inserter(common));
    return static_cast<int>(common.size());
}

// The shortest round trip by trying every order that starts at the first city.
long long shortestByEnumeration(Cities cities)
{
    if (cities.size() < 2)
        return 0;
    // std::next_permutation reaches all orders only from the sorted one. The first city stays put
    // because turning a round trip does not change its length, which leaves 720 orders for 7
    // cities instead of 5040. The sorted order itself is measured before the loop, since the first
    // call already moves on.
    std::sort(cities.begin() + 1, cities.end());
    long long best = lengthOf(cities);
    while (std::next_permutation(cities.begin() + 1, cities.end()))
        best = std::min(best, lengthOf(cities));
    return best;
}

// The text of the notice on screen, which waits for no one; empty when none is open.
std::string openNotice()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            return box->text().toStdString();
    return {};
}

QString cell(int col, int row)
{
    return QString::fromStdString(Form7->SG.Cell(col, row));
}

// Checks Proving() again after each wait, so it returns only when no proof is running, whatever
// ended the wait.
void waitForProof(AppFixture& fixture)
{
    while (Form7->Proving())
        fixture.app().WaitUntil([] { return !Form7->Proving(); }, std::chrono::milliseconds(50));
}

// "0,37 %" as a number, checked for its form: two decimals after a comma.
double percentIn(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^-?\\d+,\\d\\d %$"));
    // Text of the wrong form yields a number far outside the tolerance of the caller's comparison,
    // so it fails there like a wrong value. Otherwise the last two characters go and the comma
    // becomes a point: "0,37 %" gives 0.37.
    if (!form.match(text).hasMatch())
        return -1e9;
    QString number = text;
    number.chop(2);
    return number.replace(',', '.').toDouble();
}

// Seven cities in no good order: the round trip through them as listed crosses itself.
QList<QPoint> scatteredPoints()
{
    return {{40, 60}, {520, 420}, {300, 30}, {90, 450}, {590, 90}, {180, 200}, {260, 330}};
}

} // namespace

class TestOptimumCommand : public QObject
{
    Q_OBJECT
private slots:
    void rowsFollowTheCommands_data();
    void rowsFollowTheCommands();
    void fewCitiesAnswerAtOnce_data();
    void fewCitiesAnswerAtOnce();
    void proofOfReplacedCitiesIsDropped();
    void stoppedProofShowsOnlyABound();
    void quitDuringProofEnds();
    void slowBruteForceDuringProof();
    void overlayOnTheMap();
    void tableReadsWithHeaders();
};

// Each row is a list of step names that rowsFollowTheCommands carries out in turn. Order matters:
// "apply" needs an optimum proved before it, and "undo" compares with the cities as they stood
// before the preceding step.
void TestOptimumCommand::rowsFollowTheCommands_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("optimum, then the searches") << QStringList{"optimum", "heuristic", "brute"};
    QTest::newRow("searches, then optimum") << QStringList{"heuristic", "brute", "optimum"};
    QTest::newRow("opened tour") << QStringList{"tour", "optimum", "heuristic"};
    QTest::newRow("new cities empty the rows")
        << QStringList{"heuristic", "tour", "optimum", "random"};
    QTest::newRow("optimum of new cities") << QStringList{"optimum", "random", "optimum"};
    QTest::newRow("optimum into the table and back") << QStringList{"optimum", "apply", "undo"};
}

// After each command, every row of "Porovnání" holds what the test expects of the cities the
// city table holds then: the lengths from the coordinates, the optimum by trying every order.
void TestOptimumCommand::rowsFollowTheCommands()
{
    QFETCH(QStringList, steps);
    AppFixture fixture;
    setUpForSearch(scatteredPoints());
    QTemporaryDir folder;
    std::map<int, Cities> expected; // the trips of the rows the test knows of
    // A negative value means that no optimum is known for the present cities; the window must then
    // offer none either.
    long long optimumLength = -1;
    Cities previous; // the cities as the step before found them
    for (const QString& step : steps) {
        const Cities before = tableTrip();
        if (step == "optimum") {
            QVERIFY(ui::chooseFromMenuBar(*Form1, 3, 2)); // right below the two searches
            // Seven cities take a proof that is still running when the command returns, unlike the
            // sets of up to three in fewCitiesAnswerAtOnce.
            QVERIFY(Form7->Proving());
            waitForProof(fixture);
            optimumLength = shortestByEnumeration(tableTrip());
        } else if (step == "heuristic") {
            Form1->eenheuristick1.Click();
            // A search leaves its trip in the city table, so the table right after it is what the
            // search's row must go on describing, even when later commands reorder the cities.
            expected[TForm7::HeuristicRow] = tableTrip();
        } else if (step == "brute") {
            Form1->eenbrutlnsilou1.Click();
            expected[TForm7::BruteForceRow] = tableTrip();
        } else if (step == "tour") {
            // The cities backwards, every second one first.
            QString text =
                "TYPE : TOUR\nDIMENSION : " + QString::number(before.size()) + "\nTOUR_SECTION\n";
            // City ids count from 1. For 7 cities this loop writes 7, 5, 3, 1 and the next one 6,
            // 4, 2, so each id appears exactly once.
            for (int id = static_cast<int>(before.size()); id >= 1; id -= 2)
                text += QString::number(id) + "\n";
            for (int id = static_cast<int>(before.size()) - 1; id >= 1; id -= 2)
                text += QString::number(id) + "\n";
            text += "-1\nEOF\n";
            const QString path = folder.filePath("trip.tour");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
            file.close();
            Form1->Files->OpenFile(path.toStdString());
            fixture.app().ProcessMessages();
            // The opened tour must really change the order; otherwise the opened row could not be
            // told from the current one.
            QVERIFY(!(tableTrip() == before));
            expected[TForm7::OpenedRow] = tableTrip();
        } else if (step == "random") {
            Form1->Button1.Click();
        } else if (step == "apply") {
            Form1->Pouzijoptimum1->Click();
            QCOMPARE(lengthOf(tableTrip()), optimumLength);
        } else if (step == "undo") {
            Form1->Zpet1->Click();
            QCOMPARE(tableTrip(), previous);
        }
        // An optimum belongs to a set of cities, not to their order: reordering keeps it, while a
        // changed set makes it unknown.
        if (!sameSet(before, tableTrip()))
            optimumLength = -1;
        previous = before;
        expected[TForm7::CurrentRow] = tableTrip();
        // Trips through other cities than the table's are forgotten, and their rows must then read
        // as empty. erase returns the next iterator, so the loop stays valid while entries go.
        for (auto it = expected.begin(); it != expected.end();)
            it = sameSet(it->second, tableTrip()) ? std::next(it) : expected.erase(it);

        Form1->Porovnani1Click();
        const QString where = step + ": ";
        const std::optional<Trip> optimum = Form7->Optimum();
        QCOMPARE(optimum.has_value(), optimumLength >= 0);
        Cities optimal;
        if (optimum) {
            optimal = fromTrip(*optimum);
            QVERIFY(sameSet(optimal, tableTrip()));
            QCOMPARE(lengthOf(optimal), optimumLength);
            QCOMPARE(cell(1, TForm7::OptimumRow), QString::number(optimumLength));
            QCOMPARE(cell(2, TForm7::OptimumRow), QString("0,00 %"));
        } else {
            QCOMPARE(cell(1, TForm7::OptimumRow), QString("není"));
        }
        // Relies on OptimumRow coming after the rows of the other trips.
        for (int row = TForm7::CurrentRow; row < TForm7::OptimumRow; ++row) {
            const QString what = where + cell(0, row);
            const auto trip = expected.find(row);
            if (trip == expected.end()) {
                QVERIFY2(cell(1, row) == "není", qPrintable(what));
                continue;
            }
            const long long length = lengthOf(trip->second);
            QVERIFY2(cell(1, row) == QString::number(length), qPrintable(what));
            if (!optimum) {
                QVERIFY2(cell(2, row) == "—", qPrintable(what));
                continue;
            }
            // How much longer the trip is than the optimum, in percent: 1050 against 1000 gives 5,
            // shown as "5,00 %". The cell is rounded to two decimals, hence the tolerance of half
            // a hundredth, with a little added for floating-point error.
            const double excess = 100.0 * static_cast<double>(length - optimumLength) /
                                  static_cast<double>(optimumLength);
            QVERIFY2(std::abs(percentIn(cell(2, row)) - excess) <= 0.005 + 1e-9,
                     qPrintable(what + " " + cell(2, row)));
            // Legs in common with the optimum out of all its legs, such as "5 z 7".
            QVERIFY2(cell(3, row) == QStringLiteral("%1 z %2")
                                         .arg(shared(trip->second, optimal))
                                         .arg(optimal.size()),
                     qPrintable(what + " " + cell(3, row)));
        }
    }
}

void TestOptimumCommand::fewCitiesAnswerAtOnce_data()
{
    QTest::addColumn<QList<QPoint>>("points");
    QTest::newRow("none") << QList<QPoint>{};
    QTest::newRow("one") << QList<QPoint>{{100, 100}};
    QTest::newRow("two") << QList<QPoint>{{100, 100}, {400, 300}};
    QTest::newRow("three") << QList<QPoint>{{100, 100}, {400, 300}, {50, 420}};
    QTest::newRow("three at one point") << QList<QPoint>{{200, 200}, {200, 200}, {200, 200}};
}

void TestOptimumCommand::fewCitiesAnswerAtOnce()
{
    QFETCH(QList<QPoint>, points);
    AppFixture fixture;
    writeCitiesWithLegs(points);
    Form1->Presneoptimum1->Click();
    QVERIFY(!Form7->Proving());
    QVERIFY(Form7->Visible());
    // Up to three cities have just one round trip, whatever their order, so the table's own length
    // is already the optimum. Below two cities it is 0.
    const long long optimum = points.size() < 2 ? 0 : lengthOf(tableTrip());
    QVERIFY2(openNotice().find(points.size() < 2 ? "optimum je 0" : std::to_string(optimum)) !=
                 std::string::npos,
             openNotice().c_str());
    QCOMPARE(cell(1, TForm7::OptimumRow), QString::number(optimum));
}

void TestOptimumCommand::proofOfReplacedCitiesIsDropped()
{
    AppFixture fixture;
    // With 100 cities the proof should still be going when the second click on Button1 replaces
    // them; the check of Proving() makes the test fail if it is not.
    Form1->_PocMest.SetPosition(100);
    Form1->Button1.Click();
    Form1->Presneoptimum1->Click();
    QVERIFY(Form7->Proving());
    const Cities old = tableTrip();
    Form1->Button1.Click();
    QVERIFY(!sameSet(old, tableTrip()));
    waitForProof(fixture);
    Form1->Porovnani1Click();
    QVERIFY(!Form7->Optimum());
    QCOMPARE(cell(1, TForm7::OptimumRow), QString("není"));
    // Nothing is said of the old cities either.
    QVERIFY2(openNotice().find("okružní cesta") == std::string::npos, openNotice().c_str());
}

void TestOptimumCommand::stoppedProofShowsOnlyABound()
{
    AppFixture fixture;
    Form1->_PocMest.SetPosition(100);
    Form1->Button1.Click();
    Form1->Presneoptimum1->Click();
    QVERIFY(Form1->Zastavit1.Enabled());
    Form1->Zastavit1.Click();
    // The proof may still be winding down when the click returns, so the window is read after it
    // has ended.
    waitForProof(fixture);
    QVERIFY(!Form1->Zastavit1.Enabled());
    QVERIFY(!Form7->Optimum());
    QVERIFY2(cell(1, TForm7::OptimumRow).startsWith("není známo, dolní mez "),
             qPrintable(cell(1, TForm7::OptimumRow)));
    QVERIFY2(openNotice().find("optimum není známo") != std::string::npos, openNotice().c_str());
}

// "Konec" during a proof: the program ends and the proof is stopped and waited for as the
// windows go; a proof left running would end the test process instead.
void TestOptimumCommand::quitDuringProofEnds()
{
    {
        // The inner block destroys the fixture, and the windows with it, before Form7 is compared
        // with null below.
        AppFixture fixture;
        Form1->_PocMest.SetPosition(100);
        Form1->Button1.Click();
        Form1->Presneoptimum1->Click();
        QVERIFY(Form7->Proving());
        Form1->KOnec1.Click();
        QVERIFY(fixture.app().Terminated());
        QCOMPARE(fixture.app().Run(), 0);
    }
    QCOMPARE(Form7, nullptr);
}

// A brute-force run at the slow pace while the optimum is being proved: the run goes on step
// by step, the proof ends beside it, and its result stands for the cities the run reorders.
void TestOptimumCommand::slowBruteForceDuringProof()
{
    AppFixture fixture;
    Form1->_PocMest.SetPosition(60);
    Form1->Button1.Click();
    Form1->Presneoptimum1->Click();
    Form1->ChoosePace(Pace::Slow);
    // The waits of the slow pace pass at once, but each still runs the event loop.
    SetWaitHook(fixture.app(), [](int pass) { return pass > 0; });
    int steps = 0;
    bool provedDuringRun = false;
    SetPumpHook(fixture.app(), [&] {
        // The first step records that the proof and the run really overlapped. The run is then
        // ended through _minDblClick once the proof is over, or at step 20000 so that it cannot go
        // on without limit.
        if (++steps == 1)
            provedDuringRun = Form7->Proving();
        if (!Form7->Proving() || steps == 20000)
            Form1->_minDblClick();
    });
    Form1->eenbrutlnsilou1.Click();
    SetPumpHook(fixture.app(), nullptr);
    SetWaitHook(fixture.app(), nullptr);
    QVERIFY(provedDuringRun);
    QVERIFY(steps > 1);
    waitForProof(fixture);
    Form1->Porovnani1Click();
    QVERIFY(Form7->Optimum());
    const long long optimum = lengthOf(fromTrip(*Form7->Optimum()));
    // The run is cut short and need not find the best trip, but no trip can be shorter than the
    // proven optimum.
    QVERIFY(lengthOf(tableTrip()) >= optimum);
    QCOMPARE(cell(1, TForm7::BruteForceRow), QString::number(lengthOf(tableTrip())));
}

// The optimum's legs drawn dashed over the round trip: every pixel the overlay changes is in
// the optimum's colour and lies on one of its legs, each leg the round trip lacks shows it,
// and the description counts the legs that differ.
void TestOptimumCommand::overlayOnTheMap()
{
    AppFixture fixture;
    setUpForSearch(scatteredPoints());
    Form1->Presneoptimum1->Click();
    waitForProof(fixture);
    Form1->Spoje2Click();
    const Picture plain = mapPicture();
    Form1->Spojeoptima1->Click();
    const Picture overlaid = mapPicture();
    const Cities trip = tableTrip();
    const Cities optimal = fromTrip(*Form7->Optimum());
    // Both trips have as many legs as cities, so what they do not share is what differs: 7 legs
    // with 4 shared leave 3.
    const int differ = static_cast<int>(trip.size()) - shared(trip, optimal);
    QVERIFY(differ > 0); // the points are not in their best order
    QVERIFY2(Form3->Contents.Describe().find("liší v " + std::to_string(differ) + " spoj") !=
                 std::string::npos,
             Form3->Contents.Describe().c_str());

    const int width = Form3->I1.Canvas().Width();
    // How far the point lies from the leg between a and b, in pixels.
    const auto distance = [](double x, double y, const City& a, const City& b) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        // Projects the point onto the leg and clamps to its ends. From (0, 0) to (10, 0), the
        // point (13, 4) gives t = 1.3, clamped to 1, and a distance of 5. The lower limit of 1.0
        // avoids dividing by zero when both cities lie at one point.
        const double t = std::clamp(
            ((x - a.x) * dx + (y - a.y) * dy) / std::max(1.0, dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
    };
    const auto onOptimum = [&](int x, int y) {
        for (std::size_t i = 0; i < optimal.size(); ++i)
            if (distance(x, y, optimal[i], optimal[(i + 1) % optimal.size()]) <= 1.0)
                return true;
        return false;
    };
    std::map<std::pair<std::string, std::string>, int> shownOn; // coloured pixels by leg
    for (std::size_t at = 0; at < overlaid.size(); ++at) {
        if (overlaid[at] == plain[at])
            continue;
        // Pixels are stored row by row: at a width of 640, index 1285 is x = 5, y = 2.
        const int x = static_cast<int>(at) % width, y = static_cast<int>(at) / width;
        QVERIFY2((overlaid[at] & 0xFFFFFFu) == clOptimum, qPrintable(QString::number(at)));
        QVERIFY2(onOptimum(x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        // A pixel near a crossing or a city is counted for each leg within one pixel of it.
        for (std::size_t i = 0; i < optimal.size(); ++i) {
            const City& a = optimal[i];
            const City& b = optimal[(i + 1) % optimal.size()];
            if (distance(x, y, a, b) <= 1.0)
                ++shownOn[std::minmax(a.name, b.name)];
        }
    }
    const auto tripLegs = legsOf(trip);
    int missing = 0;
    for (const auto& leg : legsOf(optimal))
        if (!tripLegs.count(leg)) {
            ++missing;
            // Indexing the map gives 0 for a leg without coloured pixels, so a leg that was not
            // drawn fails here. Legs common to both trips are not required to show the colour.
            QVERIFY2(shownOn[leg] > 0, qPrintable(QString::fromStdString(leg.first + leg.second)));
        }
    QCOMPARE(missing, differ);
}

void TestOptimumCommand::tableReadsWithHeaders()
{
    AppFixture fixture;
    setUpForSearch(scatteredPoints());
    Form1->Porovnani1Click();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(ui::gridOf(*Form7));
    QVERIFY(iface && iface->tableInterface());
    QCOMPARE(iface->role(), QAccessible::Table);
    QAccessibleTableInterface* table = iface->tableInterface();
    QCOMPARE(table->rowCount(), static_cast<int>(TForm7::RowLimit));
    // cellAt takes the row first, the reverse of the cell helper above. No optimum has been asked
    // for yet, so this cell reads "není".
    QAccessibleInterface* optimumLength = table->cellAt(TForm7::OptimumRow, 1);
    QVERIFY(optimumLength && optimumLength->tableCellInterface());
    QCOMPARE(optimumLength->text(QAccessible::Name), QString("není"));
    const auto headers = [](const QList<QAccessibleInterface*>& cells) {
        QStringList names;
        for (QAccessibleInterface* c : cells)
            names << c->text(QAccessible::Name);
        return names;
    };
    QCOMPARE(headers(optimumLength->tableCellInterface()->columnHeaderCells()),
             QStringList{"Délka"});
    QCOMPARE(headers(optimumLength->tableCellInterface()->rowHeaderCells()),
             QStringList{"Optimum"});
}

QTEST_MAIN(TestOptimumCommand)
#include "test_optimum_command.moc"
