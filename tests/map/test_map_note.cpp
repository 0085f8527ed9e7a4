/*
 * Checks writing, recognising and reading a note as three separate steps, in two table-driven
 * tests. One goes from a MapNote to its text and back; the other starts from comment text, where a
 * line can be recognised as a note and still yield no value. Qt Test runs each test once per row
 * of its _data slot, and the column names and types there must match those in QFETCH.
 */
#include "map/map_note.h"

#include <QTest>

// Lets a MapNote travel in a QVariant, which is how the test table stores its columns.
Q_DECLARE_METATYPE(MapNote)

namespace {

MapNote note(MapPlacement placement, bool tour, int tourCities, bool allLinks, int drawnLinks,
             bool legs, int legCities)
{
    MapNote made;
    made.placement = placement;
    made.tour = tour;
    made.tourCities = tourCities;
    made.allLinks = allLinks;
    made.drawnLinks = drawnLinks;
    made.legs = legs;
    made.legCities = legCities;
    return made;
}

} // namespace

// The program's comment line in its files: what it writes reads back the same, a file of an
// earlier version is read as it was always shown, and a comment that only looks like a note
// is no note.
class TestMapNote : public QObject
{
    Q_OBJECT
private slots:
    void readsBackWhatItWrote_data();
    void readsBackWhatItWrote();
    void readsComments_data();
    void readsComments();
};

void TestMapNote::readsBackWhatItWrote_data()
{
    QTest::addColumn<MapNote>("written");
    QTest::addColumn<QString>("text");
    QTest::newRow("pixels, hand-made links, no legs")
        << note({}, false, -1, false, 6, false, -1) << "Trasimo: pixely; kresba mesta; spoje 6";
    // Here 1e6 comes out as 1e+06, so the reader has to take exponents too.
    QTest::newRow("units placed, round trip through 8 of 9, legs of 8")
        << note({8.5, -3.25, 1e6, 10, 25.5}, true, 8, false, 2, true, 8)
        << "Trasimo: meritko 8.5 od -3.25 1e+06 na 10 25.5; kresba okruh 8; spoje 2; useky 8";
    // With legs set, a legCities of -1 gives a bare "useky" with no number; with legs unset the
    // part is left out.
    QTest::newRow("every link, legs")
        << note({}, false, -1, true, 0, true, -1) << "Trasimo: pixely; kresba vse; spoje 0; useky";
}

void TestMapNote::readsBackWhatItWrote()
{
    QFETCH(MapNote, written);
    QFETCH(QString, text);
    const std::string comment = WriteMapNote(written);
    // The exact text is pinned because a round trip alone would still pass if writer and reader
    // changed together.
    QCOMPARE(QString::fromStdString(comment), text);
    QVERIFY(IsMapNote(comment));
    const std::optional<MapNote> read = ReadMapNote(comment);
    // Leaves the test on failure, before the empty optional is dereferenced.
    QVERIFY(read);
    QVERIFY(*read == written);
}

void TestMapNote::readsComments_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<bool>("isNote");
    QTest::addColumn<bool>("read");
    QTest::newRow("an earlier version's") << "Trasimo" << true << true;
    QTest::newRow("someone else's comment") << "Trasimo was here" << false << false;
    QTest::newRow("another program's") << "Optimal tour (7542)" << false << false;
    QTest::newRow("an unknown part") << "Trasimo: pixely; barva modra" << true << false;
    QTest::newRow("a factor that is no number")
        << "Trasimo: meritko x od 0 0 na 0 0" << true << false;
    QTest::newRow("a factor of 0") << "Trasimo: meritko 0 od 0 0 na 0 0" << true << false;
    // This factor is finite and above 0, so a test for a positive number alone would let it
    // through.
    QTest::newRow("a factor that squeezes the map")
        << "Trasimo: meritko 1e-300 od 0 0 na 10 10" << true << false;
    QTest::newRow("an infinite point") << "Trasimo: meritko 1 od inf 0 na 0 0" << true << false;
    QTest::newRow("a negative count of links") << "Trasimo: pixely; spoje -2" << true << false;
    QTest::newRow("a drawing it does not know") << "Trasimo: kresba hvezda" << true << false;
    QTest::newRow("blanks and empty parts") << "Trasimo:  pixely ;; kresba  mesta " << true << true;
}

void TestMapNote::readsComments()
{
    QFETCH(QString, comment);
    QFETCH(bool, isNote);
    QFETCH(bool, read);
    const std::string text = comment.toStdString();
    QCOMPARE(IsMapNote(text), isNote);
    QCOMPARE(ReadMapNote(text).has_value(), read);
    if (comment == "Trasimo")
        QVERIFY(*ReadMapNote(text) == MapNote()); // pixels, round trip, every link, legs
}

QTEST_APPLESS_MAIN(TestMapNote)
#include "test_map_note.moc"
