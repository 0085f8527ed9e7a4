/*
 * Checks the TSPLIB text that WriteTsp and WriteTour produce, first byte for byte on small
 * instances, then by feeding it to ReadTsp and ReadTour and comparing the result with what was
 * written. The exact tests pin the order of the lines and which lines drop out when a value is
 * empty. The round trip covers names that need trimming or cutting, and a full MaxCities instance.
 * A last table covers CityIdForName, which turns letter names into ids.
 */
#include "model/city_id.h"
#include "model/tsplib_reader.h"
#include "model/tsplib_writer.h"

#include <QTest>

namespace {

// Built once and shared by both exact-text tests, so it stays const. The ids run 3, 1, 2 on
// purpose: a writer that sorted the cities or edges would fail the comparison.
const TsplibInstance withEdges = [] {
    TsplibInstance instance;
    instance.cities = {{3, 40, 50}, {1, 0, 640}, {2, 12.5, -3}};
    instance.fixedEdges = {{1, 3}, {2, 1}};
    instance.comments = {"Trasimo: pixely", "dvě\nřádky"};
    instance.nodeCoordType = "twod_coords";
    instance.displayDataType = "COORD_DISPLAY";
    return instance;
}();

} // namespace

class TestTsplibWriter : public QObject
{
    Q_OBJECT
private slots:
    void writesInstance();
    void writesTour();
    void readsBackWhatItWrote_data();
    void readsBackWhatItWrote();
    void cityIds_data();
    void cityIds();
};

void TestTsplibWriter::writesInstance()
{
    // The line break inside the second comment comes out as a blank, since a raw one would start a
    // new line in the middle of the header.
    QCOMPARE(WriteTsp(withEdges, "cesta"), std::string("NAME : cesta\n"
                                                       "COMMENT : Trasimo: pixely\n"
                                                       "COMMENT : dvě řádky\n"
                                                       "TYPE : TSP\n"
                                                       "DIMENSION : 3\n"
                                                       "EDGE_WEIGHT_TYPE : EUC_2D\n"
                                                       "NODE_COORD_TYPE : twod_coords\n"
                                                       "DISPLAY_DATA_TYPE : COORD_DISPLAY\n"
                                                       "NODE_COORD_SECTION\n"
                                                       "3 40 50\n"
                                                       "1 0 640\n"
                                                       "2 12.5 -3\n"
                                                       "FIXED_EDGES_SECTION\n"
                                                       "1 3\n"
                                                       "2 1\n"
                                                       "-1\n"
                                                       "EOF\n"));
    // An empty name, no comments, unset types and no edges leave out their lines altogether. The
    // edge section goes together with its closing -1.
    TsplibInstance noEdges;
    noEdges.cities = {{1, 7, 8}};
    QCOMPARE(WriteTsp(noEdges, ""), std::string("TYPE : TSP\nDIMENSION : 1\n"
                                                "EDGE_WEIGHT_TYPE : EUC_2D\nNODE_COORD_SECTION\n"
                                                "1 7 8\nEOF\n"));
}

void TestTsplibWriter::writesTour()
{
    // The tour lists ids in the order of the cities vector, here 3, 1, 2, and closes with -1. Its
    // comment is the bare program name, not the instance's comments.
    QCOMPARE(WriteTour(withEdges, "cesta.tour"), std::string("NAME : cesta.tour\n"
                                                             "COMMENT : Trasimo\n"
                                                             "TYPE : TOUR\n"
                                                             "DIMENSION : 3\n"
                                                             "TOUR_SECTION\n"
                                                             "3\n1\n2\n-1\nEOF\n"));
}

void TestTsplibWriter::readsBackWhatItWrote_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("nameRead");
    QTest::newRow("plain") << QByteArray("berlin") << QByteArray("berlin");
    QTest::newRow("czech with blanks") << QByteArray(" Města a vsi ") << QByteArray("Města a vsi");
    // In a name, line ends and control characters vanish without leaving a blank, unlike in a
    // comment. The literal is split because \x01c would be read as one hexadecimal escape.
    QTest::newRow("line ends and control characters") << QByteArray("a\nb\r\x01"
                                                                    "c")
                                                      << QByteArray("abc");
    QTest::newRow("only blanks") << QByteArray("   ") << QByteArray();
    QTest::newRow("longer than a name is kept") << QByteArray(300, 'n') << QByteArray(200, 'n');
    // The two bytes of ě take up positions 200 and 201, so the limit of 200 bytes falls between
    // them. The whole character goes, leaving 199 bytes of valid UTF-8.
    QTest::newRow("cut inside a character") << QByteArray(199, 'n') + "ě" << QByteArray(199, 'n');
}

void TestTsplibWriter::readsBackWhatItWrote()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, nameRead);
    TsplibInstance hundred;
    // Ids fall while the index rises, so position and id cannot be confused. Values such as 1e9 /
    // 3 have no short decimal form and come back equal only if written with enough digits.
    for (int id = 1; id <= MaxCities; ++id)
        hundred.cities.push_back({MaxCities + 1 - id, id * 6.25, 1e9 / id});
    for (int id = 2; id <= MaxCities; ++id)
        hundred.fixedEdges.push_back({id, id - 1});
    // The empty comment in the middle must survive as an entry of its own.
    hundred.comments = {"Trasimo: pixely; kresba okruh", "", "Города ×"};
    const std::string_view asked(name.constData(), name.size());

    const auto read = ReadTsp(WriteTsp(hundred, asked));
    // The readers return a variant, so the alternative is checked before std::get, which throws on
    // the wrong one.
    QVERIFY(std::holds_alternative<TsplibInstance>(read));
    const TsplibInstance& instance = std::get<TsplibInstance>(read);
    QCOMPARE(instance.name, nameRead.toStdString());
    QVERIFY(instance.cities == hundred.cities);
    QVERIFY(instance.fixedEdges == hundred.fixedEdges);
    QVERIFY(instance.comments == hundred.comments);
    QVERIFY(instance.unkept.empty());

    const auto tour = ReadTour(WriteTour(hundred, asked));
    QVERIFY(std::holds_alternative<TsplibTour>(tour));
    QCOMPARE(std::get<TsplibTour>(tour).dimension, MaxCities);
    for (int i = 0; i < MaxCities; ++i)
        QCOMPARE(std::get<TsplibTour>(tour).ids[i], hundred.cities[i].id);
}

void TestTsplibWriter::cityIds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    // A name is one capital letter repeated: 26 for each repeat after the first, plus the letter's
    // place in the alphabet. VVVV gives 3 * 26 + 22 = 100. Whatever breaks the pattern gives 0.
    QTest::newRow("A") << "A" << 1;
    QTest::newRow("Z") << "Z" << 26;
    QTest::newRow("AA") << "AA" << 27;
    QTest::newRow("BB") << "BB" << 28;
    QTest::newRow("ZZ") << "ZZ" << 52;
    QTest::newRow("AAA") << "AAA" << 53;
    QTest::newRow("VVVV, the hundredth") << "VVVV" << 100;
    QTest::newRow("two letters") << "AB" << 0;
    QTest::newRow("small letter") << "a" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("digit") << "1" << 0;
    QTest::newRow("with a blank") << "A " << 0;
}

void TestTsplibWriter::cityIds()
{
    QFETCH(QString, name);
    QFETCH(int, id);
    QCOMPARE(CityIdForName(name.toStdString()), id);
}

QTEST_APPLESS_MAIN(TestTsplibWriter)
#include "test_tsplib_writer.moc"
