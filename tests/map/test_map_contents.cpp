/*
 * Checks the Czech sentence built from the counts and flags of a map's contents, and that clearing
 * returns them to the empty state. The fields are set directly, without a window or a drawn
 * picture, so only the wording is under test.
 */
#include "map/map_contents.h"

#include <QTest>

#include <string>

// The words a screen reader speaks for the map: the Czech count forms and the lines drawn.
class TestMapContents : public QObject
{
    Q_OBJECT
private slots:
    void describesWhatTheMapShows_data();
    void describesWhatTheMapShows();
    void clearLeavesNothing();
};

void TestMapContents::describesWhatTheMapShows_data()
{
    QTest::addColumn<int>("cities");
    QTest::addColumn<bool>("tour");
    QTest::addColumn<bool>("allLinks");
    QTest::addColumn<int>("manualLinks");
    QTest::addColumn<QString>("expected");
    // Zero has its own wording instead of a number. The counts 1, 2, 4 and 5 sit on the borders of
    // the Czech forms: one, two to four, five and more.
    QTest::newRow("empty") << 0 << false << false << 0 << "žádné město, bez spojů";
    QTest::newRow("one city") << 1 << false << false << 0 << "1 město, bez spojů";
    QTest::newRow("two") << 2 << false << false << 0 << "2 města, bez spojů";
    QTest::newRow("four") << 4 << false << false << 0 << "4 města, bez spojů";
    QTest::newRow("five") << 5 << false << false << 0 << "5 měst, bez spojů";
    QTest::newRow("tour") << 6 << true << false << 0 << "6 měst a okružní cesta";
    QTest::newRow("all links") << 100 << false << true << 0 << "100 měst a všechna spojení";
    QTest::newRow("one link by hand")
        << 3 << false << false << 1 << "3 města a 1 ručně zadaný spoj";
    QTest::newRow("three links by hand")
        << 3 << false << false << 3 << "3 města a 3 ručně zadané spoje";
    QTest::newRow("five links by hand")
        << 5 << false << false << 5 << "5 měst a 5 ručně zadaných spojů";
    // The first kind of line is joined to the cities with "a"; links drawn by hand that follow a
    // tour come after a comma instead.
    QTest::newRow("tour and a link by hand")
        << 7 << true << false << 1 << "7 měst a okružní cesta, 1 ručně zadaný spoj";
}

void TestMapContents::describesWhatTheMapShows()
{
    QFETCH(int, cities);
    QFETCH(bool, tour);
    QFETCH(bool, allLinks);
    QFETCH(int, manualLinks);
    QFETCH(QString, expected);
    MapContents contents;
    contents.cities = cities;
    contents.tour = tour;
    contents.allLinks = allLinks;
    // Only how many links were drawn by hand counts here, not which.
    contents.drawnLinks.assign(static_cast<std::size_t>(manualLinks), {"A", "B"});
    // Describe returns UTF-8 bytes, which fromStdString decodes so that the accented letters
    // compare equal.
    QCOMPARE(QString::fromStdString(contents.Describe()), expected);
}

void TestMapContents::clearLeavesNothing()
{
    MapContents contents;
    contents.cities = 6;
    contents.tour = true;
    // Every field gets a value other than its empty one, so that a field Clear forgets can be
    // noticed.
    contents.tourCities = 6;
    contents.allLinks = true;
    contents.drawnLinks = {{"A", "B"}, {"C", "A"}};
    contents.Clear();
    QCOMPARE(QString::fromStdString(contents.Describe()), QString("žádné město, bez spojů"));
    QVERIFY(contents.drawnLinks.empty());
    // The sentence cannot reveal a leftover here: the tour rows above expect their wording without
    // setting tourCities, so it is checked by itself.
    QCOMPARE(contents.tourCities, 0);
}

QTEST_APPLESS_MAIN(TestMapContents)
#include "test_map_contents.moc"
