/*
 * Tests the arithmetic used to set one round trip against another, and how the linear programme
 * reports a fault. Trips are written as strings of letters and built by tripOf, so expected
 * results can be checked by hand. Shared legs are counted without regard to direction or starting
 * city, the excess is compared as finished text, and indices are checked by putting the cities in
 * their order again. The last test works on TourLp alone.
 */
#include "search/tour_comparison.h"
#include "search/tour_lp.h"

#include <QTest>

#include <cmath>

namespace {

// Cities A, B, … in the order of the names given, each at a place of its own.
Trip tripOf(const QString& names)
{
    Trip trip;
    for (const QChar name : names) {
        // The place follows from the letter and not from its position in the string, so a letter
        // means the same city in both trips. A lies at 10, 110, B at 47, 290 and C at 84, 110.
        const int i = name.unicode() - 'A';
        trip.push_back({std::string(1, static_cast<char>(name.unicode())),
                        std::to_string(10 + 37 * i), std::to_string(200 + (i % 2 ? 90 : -90))});
    }
    return trip;
}

} // namespace

class TestTourComparison : public QObject
{
    Q_OBJECT
private slots:
    void sharedLegs_data();
    void sharedLegs();
    void excess_data();
    void excess();
    void indicesFollowTheCities_data();
    void indicesFollowTheCities();
    void libraryFaultIsAFailure();
};

void TestTourComparison::sharedLegs_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("shared");
    QTest::newRow("the same") << "ABCDEF"
                              << "ABCDEF" << 6;
    QTest::newRow("backwards") << "ABCDEF"
                               << "FEDCBA" << 6;
    QTest::newRow("from another city") << "ABCDEF"
                                       << "DEFABC" << 6;
    // The second trip has the legs AB, BE, ED, DC, CF and FA. AB, CD, DE and FA also occur in the
    // first, which makes 4; BC and EF are gone.
    QTest::newRow("one exchange of two legs") << "ABCDEF"
                                              << "ABEDCF" << 4;
    QTest::newRow("two exchanges") << "ABCDEF"
                                   << "ACBDFE" << 2;
    QTest::newRow("nothing alike") << "ABCDEF"
                                   << "ACEBFD" << 0;
    // Two cities are joined there and back: the same leg twice, in both trips.
    QTest::newRow("two cities") << "AB"
                                << "BA" << 2;
    // A lone city has no leg to itself, so even equal trips share nothing here.
    QTest::newRow("one city") << "A"
                              << "A" << 0;
    QTest::newRow("other cities") << "ABC"
                                  << "DEF" << 0;
}

void TestTourComparison::sharedLegs()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, shared);
    QCOMPARE(SharedLegs(tripOf(a), tripOf(b)), shared);
    QCOMPARE(SharedLegs(tripOf(b), tripOf(a)), shared);
}

void TestTourComparison::excess_data()
{
    QTest::addColumn<qlonglong>("length");
    QTest::addColumn<qlonglong>("optimum");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the optimum") << 2711LL << 2711LL << "0,00 %";
    // 1 / 2711 is 0.0369 per cent, which rounds to 0,04. The expected text has a decimal comma and
    // two places.
    QTest::newRow("a unit over a large one") << 2712LL << 2711LL << "0,04 %";
    QTest::newRow("rounded up") << 1003LL << 1000LL << "0,30 %";
    QTest::newRow("3.7 per mille") << 10037LL << 10000LL << "0,37 %";
    QTest::newRow("an eighth") << 1125LL << 1000LL << "12,50 %";
    QTest::newRow("twice") << 2000LL << 1000LL << "100,00 %";
    QTest::newRow("below a half of a hundredth") << 200004LL << 200000LL << "0,00 %";
    // With an optimum of 0 there is nothing to divide by; the text must still come out as zero per
    // cent.
    QTest::newRow("no length to measure by") << 0LL << 0LL << "0,00 %";
}

void TestTourComparison::excess()
{
    QFETCH(qlonglong, length);
    QFETCH(qlonglong, optimum);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(ExcessText(length, optimum)), shown);
}

void TestTourComparison::indicesFollowTheCities_data()
{
    QTest::addColumn<QString>("cities");
    QTest::addColumn<QString>("order");
    QTest::addColumn<bool>("found");
    QTest::newRow("the same order") << "ABCD"
                                    << "ABCD" << true;
    QTest::newRow("another order") << "ABCD"
                                   << "CADB" << true;
    QTest::newRow("a city missing") << "ABCD"
                                    << "ABC" << false;
    QTest::newRow("another city") << "ABCD"
                                  << "ABCE" << false;
    // The number of cities agrees, but the second C finds no unused row and D is left over.
    // Comparing sizes or looking up names alone would let this through.
    QTest::newRow("a city twice") << "ABCD"
                                  << "ABCC" << false;
}

// The indices name the cities of the order, each row once: put in that order, the cities are
// the order itself.
void TestTourComparison::indicesFollowTheCities()
{
    QFETCH(QString, cities);
    QFETCH(QString, order);
    QFETCH(bool, found);
    const std::optional<std::vector<int>> indices = IndicesIn(tripOf(cities), tripOf(order));
    QCOMPARE(indices.has_value(), found);
    // Without a match the optional is empty and must not be dereferenced, so the order is checked
    // just where indices were found.
    if (indices)
        QVERIFY(Reordered(tripOf(cities), *indices) == tripOf(order));
}

// A fault inside the library (here a row naming one leg twice, which it refuses) makes the
// programme fail instead of ending the program; a new programme works again.
void TestTourComparison::libraryFaultIsAFailure()
{
    {
        const std::unique_ptr<TourLp> lp = MakeTourLp();
        lp->AddColumns({1.0, 2.0});
        lp->AddRow({0, 0}, {1.0, 1.0}, 1.0, 1.0);
        QCOMPARE(lp->Solve(), TourLp::Outcome::Failed);
        // A failure lasts: changing a bound afterwards must neither crash nor bring the programme
        // back, and the second Solve still answers Failed.
        lp->SetBounds(1, 0.0, 0.0);
        QCOMPARE(lp->Solve(), TourLp::Outcome::Failed);
    }
    // The failed programme was destroyed at the end of the block above, so this one also shows
    // that it left nothing behind. The row holds the sum of both columns at 1; with costs 1 and 2
    // the cheapest choice is the first column alone, giving an objective of 1.
    const std::unique_ptr<TourLp> lp = MakeTourLp();
    lp->AddColumns({1.0, 2.0});
    lp->AddRow({0, 1}, {1.0, 1.0}, 1.0, 1.0);
    QCOMPARE(lp->Solve(), TourLp::Outcome::Optimal);
    QVERIFY(std::abs(lp->Objective() - 1.0) < 1e-9);
}

QTEST_APPLESS_MAIN(TestTourComparison)
#include "test_tour_comparison.moc"
