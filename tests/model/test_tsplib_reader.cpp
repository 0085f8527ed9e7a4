/*
 * Feeds small TSPLIB files, written out as byte strings, to ReadTsp and ReadTour and checks either
 * the whole result or the line and wording of the refusal. Both readers return a variant, so a
 * test first settles whether it holds a parsed value or a TsplibError before it looks inside.
 * Accepted files are flattened to one string by described or idsOf, which lets a row state its
 * full result and a failure show it. Refusals and tour ids carry line numbers, so adding a line to
 * a shared header piece can shift the numbers rows expect. The number parser and the quoting of
 * file text in messages are tested directly at the end.
 */
#include "model/tsplib_reader.h"
#include "model/tsplib_text.h"

#include <QTest>

#include <string>

namespace {

// An instance in one line: "name|id x y,id x y|a-b,a-b", numbers as the shortest text.
std::string described(const TsplibInstance& instance)
{
    // Seventeen significant digits tell any two doubles apart, and the 'g' format drops trailing
    // zeros, so 1.7e+02 shows as 170. A value without an exact binary form would show its tail
    // (0.1 gives 0.10000000000000001), which is why the expected texts keep to values such as 0.5.
    const auto number = [](double v) { return QByteArray::number(v, 'g', 17).toStdString(); };
    std::string text = instance.name + "|";
    for (std::size_t i = 0; i < instance.cities.size(); ++i) {
        const TsplibCity& c = instance.cities[i];
        text += i ? "," : "";
        text += std::to_string(c.id) + " " + number(c.x) + " " + number(c.y);
    }
    text += "|";
    for (std::size_t i = 0; i < instance.fixedEdges.size(); ++i) {
        text += i ? "," : "";
        text += std::to_string(instance.fixedEdges[i].first) + "-" +
                std::to_string(instance.fixedEdges[i].second);
    }
    return text;
}

std::string idsOf(const TsplibTour& tour)
{
    std::string text = tour.name + "|" + std::to_string(tour.dimension) + "@" +
                       std::to_string(tour.dimensionLine) + "|";
    for (std::size_t i = 0; i < tour.ids.size(); ++i) {
        text += i ? " " : "";
        text += std::to_string(tour.ids[i]) + "@" + std::to_string(tour.idLines[i]);
    }
    return text;
}

// The header of a small instance, then whatever a row adds.
const QByteArray head = "NAME : t\nTYPE : TSP\nDIMENSION : 3\nEDGE_WEIGHT_TYPE : EUC_2D\n";
// Has no EOF line, so a row can append EOF, -1 or a further section.
const QByteArray coords = "NODE_COORD_SECTION\n1 10 20\n2 30 40\n3 50 60\n";

} // namespace

// Qt Test calls the slot named with _data first, then runs its partner once for each row added
// there. QFETCH finds columns by name and type, so a column and the variable that fetches it must
// agree in both.
class TestTsplibReader : public QObject
{
    Q_OBJECT
private slots:
    void readsInstances_data();
    void readsInstances();
    void refusesBadInstances_data();
    void refusesBadInstances();
    // Has no rows, because its input is built in a loop from the limits the reader declares.
    void refusesWhatIsTooLarge();
    void readsTours_data();
    void readsTours();
    void refusesBadTours_data();
    void refusesBadTours();
    void keepsWhatASaveWritesBack_data();
    void keepsWhatASaveWritesBack();
    void realNumbers_data();
    void realNumbers();
    void quotesWhatItShows_data();
    void quotesWhatItShows();
};

// Each row pairs the bytes of a file with the text described must give for it. Many rows are the
// same three cities written in different ways and expect the same text.
void TestTsplibReader::readsInstances_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("instance");

    // What head and coords together read as. The closing bar ends the list of cities, so a row
    // with fixed edges just appends them, as in three + "1-2,3-2".
    const QString three = "t|1 10 20,2 30 40,3 50 60|";
    QTest::newRow("plain") << head + coords + "EOF\n" << three;
    // Cutting one byte removes the last line feed, so the line of city 3 is ended by the end of
    // the data alone.
    QTest::newRow("no EOF, no final line end") << head + coords.chopped(1) << three;
    QTest::newRow("colon without blanks and glued")
        << QByteArray("NAME: t\nTYPE:TSP\nDIMENSION :3\nEDGE_WEIGHT_TYPE:  EUC_2D\n") + coords
        << three;
    QTest::newRow("keywords in any order, comments repeated")
        << QByteArray("COMMENT : a\nEDGE_WEIGHT_TYPE : EUC_2D\nCOMMENT : b\nDIMENSION : 3\n"
                      "NAME : t\nCOMMENT : c\n") +
               coords
        << three;
    QTest::newRow("keywords and values in small letters")
        << QByteArray("name : t\ntype : tsp\ndimension : 3\nedge_weight_type : euc_2d\n"
                      "node_coord_section\n1 10 20\n2 30 40\n3 50 60\neof\n")
        << three;
    QTest::newRow("CRLF, tabs, trailing blanks, blank lines, BOM")
        << QByteArray("\xEF\xBB\xBFNAME : t \r\n\r\nTYPE\t:\tTSP\t\r\nDIMENSION : 3\r\n"
                      "EDGE_WEIGHT_TYPE : EUC_2D\r\nNODE_COORD_SECTION\r\n 1\t10  20 \r\n\r\n"
                      "2 30 40\r\n3 50 60\r\nEOF\r\n")
        << three;
    // The order of lines must survive: ids 3, 1, 2 stay in that order and are not sorted.
    QTest::newRow("ids out of order, kept in line order")
        << head + "NODE_COORD_SECTION\n3 50 60\n1 10 20\n2 30 40\n"
        << "t|3 50 60,1 10 20,2 30 40|";
    // Covers a signed exponent, a plus sign, a point at either end and a capital E. The id 03 is
    // read as the number 3.
    QTest::newRow("real numbers as files write them")
        << head + "NODE_COORD_SECTION\n1 565.0 1.7e+02\n2 +5 5.\n03 .5 -1E2\n"
        << "t|1 565 170,2 5 5,3 0.5 -100|";
    // Underflow counts as zero and is accepted, while overflow, such as 1e400, is refused.
    QTest::newRow("a number too small to tell from 0")
        << head + "NODE_COORD_SECTION\n1 1e-400 0\n2 3 4\n3 5 6\n"
        << "t|1 0 0,2 3 4,3 5 6|";
    // An edge keeps the direction it was written in: 3 2 comes out as 3-2 and is not turned into
    // 2-3.
    QTest::newRow("fixed edges, either way round")
        << head + coords + "FIXED_EDGES_SECTION\n1 2\n 3  2\n-1\nEOF\n"
        << three + "1-2,3-2";
    // EOF may stand in for the closing -1. A file that simply stops after its last edge, with
    // neither of them, is refused in the other table.
    QTest::newRow("fixed edges ended by EOF instead of -1")
        << head + coords + "FIXED_EDGES_SECTION\n2 1\nEOF\n"
        << three + "2-1";
    QTest::newRow("coordinates ended by -1") << head + coords + "-1\nFIXED_EDGES_SECTION\n1 3\n-1\n"
                                             << three + "1-3";
    QTest::newRow("lone CR line ends, as old Macintosh programs write them")
        << QByteArray(head + coords + "EOF\n").replace('\n', '\r') << three;
    QTest::newRow("blanks and tabs before the colon")
        << QByteArray("NAME \t: t\nTYPE\t:TSP\nDIMENSION   : 3\nEDGE_WEIGHT_TYPE\t : EUC_2D\n") +
               coords
        << three;
    // The edge names cities whose coordinates are still to come. What must stand above the section
    // is DIMENSION, which head has already given.
    QTest::newRow("fixed edges before the coordinates")
        << head + "FIXED_EDGES_SECTION\n1 3\n-1\n" + coords << three + "1-3";
    QTest::newRow("optional keywords of the format")
        << head + "NODE_COORD_TYPE : TWOD_COORDS\nDISPLAY_DATA_TYPE : COORD_DISPLAY\n" + coords
        << three;
    // The length is passed because the text holds a zero byte, at which a plain char pointer would
    // end. A comment may hold such bytes; the same byte in a keyword line is refused.
    QTest::newRow("comment in another encoding, with any byte")
        << QByteArray("COMMENT : M\xECsto \x01\x00 \xff\n", 21) + head + coords << three;
    // The byte EC followed by a plain letter is not valid UTF-8. The name becomes empty and the
    // rest of the file is still taken; the test of what a save writes back checks that the loss is
    // recorded.
    QTest::newRow("name in another encoding is dropped")
        << QByteArray("NAME : M\xECsto\nTYPE : TSP\nDIMENSION : 3\nEDGE_WEIGHT_TYPE : EUC_2D\n") +
               coords
        << "|1 10 20,2 30 40,3 50 60|";
    QTest::newRow("no NAME, no TYPE")
        << QByteArray("DIMENSION : 3\nEDGE_WEIGHT_TYPE : EUC_2D\n") + coords
        << "|1 10 20,2 30 40,3 50 60|";
    QTest::newRow("text after EOF is not read") << head + coords + "EOF\n\x00\x01garbage\n-1\n"
                                                << three;
    // One city necessarily has all its cities at one point, yet it is accepted. The refusal for
    // that must not reach an instance of a single city.
    QTest::newRow("one city")
        << QByteArray("DIMENSION : 1\nEDGE_WEIGHT_TYPE : EUC_2D\nNODE_COORD_SECTION\n1 7 8\n")
        << "|1 7 8|";
    // Cities 1 and 2 share a point and all three share x = 0. That is accepted, since city 3 lies
    // apart.
    QTest::newRow("cities on one line, the others elsewhere")
        << head + "NODE_COORD_SECTION\n1 0 0\n2 0 0\n3 0 1\n"
        << "t|1 0 0,2 0 0,3 0 1|";
    QTest::newRow("utf-8 name") << QByteArray("NAME : Města\nDIMENSION : 1\nEDGE_WEIGHT_TYPE : "
                                              "EUC_2D\nNODE_COORD_SECTION\n1 7 8\n")
                                << "Města|1 7 8|";
}

// The error branch comes before std::get, which would throw on a refused file and hide the
// reader's message and line.
void TestTsplibReader::readsInstances()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, instance);
    // The view takes its length from the array, so zero bytes inside a row reach the reader. It
    // does not own the bytes; file has to outlive the call.
    const auto read = ReadTsp(std::string_view(file.constData(), file.size()));
    if (const auto* error = std::get_if<TsplibError>(&read))
        QFAIL(("refused at line " + std::to_string(error->line) + ": " + error->message).c_str());
    QCOMPARE(QString::fromStdString(described(std::get<TsplibInstance>(read))), instance);
}

void TestTsplibReader::refusesBadInstances_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message"); // a part of the message that says what is wrong

    // The messages are Czech, so the expected part is decoded explicitly as UTF-8. Only a part is
    // given, which leaves the rest of the wording free to change.
    const auto row = [](const char* name, const QByteArray& file, int line, const char* message) {
        QTest::newRow(name) << file << line << QString::fromUtf8(message);
    };
    const QByteArray d3 = "DIMENSION : 3\n";
    const QByteArray euc = "EDGE_WEIGHT_TYPE : EUC_2D\n";
    const auto withCoords = [&](const QByteArray& lines) {
        return d3 + euc + "NODE_COORD_SECTION\n" + lines;
    };

    // Not the format at all.
    row("empty file", "", 0, "prázdný");
    row("only blank lines and a BOM", "\xEF\xBB\xBF\n \n\t\r\n", 0, "prázdný");
    row("a picture", QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 17), 1,
        "není ve formátu TSPLIB");
    // The literal is split after the first zero byte because the letter A is a hexadecimal digit
    // and would otherwise become part of the escape. The length 6 covers the zero bytes.
    row("UTF-16 text",
        QByteArray("\xFF\xFEN\x00"
                   "A\x00",
                   6),
        1, "znak");
    row("plain text", "Dear class,\nhere are the cities.\n", 1, "není ve formátu TSPLIB");
    row("numbers only", "1 2 3\n4 5 6\n", 1, "není ve formátu TSPLIB");
    row("a NUL byte in a keyword line", head + QByteArray("NAME\x00", 5), 5, "bajt 0x00");
    // The header.
    row("TYPE other than TSP", "TYPE : ATSP\n", 1, "„ATSP“");
    // A tour file given to the instance reader is recognised by its TYPE, and the message says it
    // is a tour.
    row("TYPE TOUR", "NAME : x\nTYPE : TOUR\n", 2, "okružní cesta");
    row("EDGE_WEIGHT_TYPE GEO", "DIMENSION : 3\nEDGE_WEIGHT_TYPE : GEO\n", 2, "„GEO“");
    row("EDGE_WEIGHT_TYPE EXPLICIT", "EDGE_WEIGHT_TYPE: EXPLICIT\n", 1, "„EXPLICIT“");
    row("EDGE_WEIGHT_TYPE missing", d3 + "NODE_COORD_SECTION\n1 1 1\n2 2 2\n3 3 3\n", 0,
        "chybí EDGE_WEIGHT_TYPE");
    row("three-dimensional coordinates", d3 + "NODE_COORD_TYPE : THREED_COORDS\n", 2,
        "THREED_COORDS");
    row("DIMENSION missing", euc + "NAME : x\n", 0, "chybí DIMENSION");
    row("DIMENSION 0", "DIMENSION : 0\n", 1, "1 až 100");
    row("DIMENSION negative", "DIMENSION : -4\n", 1, "1 až 100");
    row("DIMENSION above 100", "DIMENSION : 101\n", 1, "1 až 100");
    // Too many digits for any integer type must still give the range message, not the one for text
    // that is no number.
    row("DIMENSION beyond any integer", "DIMENSION : 99999999999999999999\n", 1, "1 až 100");
    row("DIMENSION not a number", "DIMENSION : many\n", 1, "„many“ není celé číslo");
    // Counts and ids must be written as integers, so 3.0 is refused here although a coordinate may
    // be written that way.
    row("DIMENSION as a real number", "DIMENSION : 3.0\n", 1, "není celé číslo");
    row("DIMENSION without a value", "DIMENSION :\n", 1, "nemá hodnotu");
    // A repeated DIMENSION is refused even when both lines give the same value; the line reported
    // is that of the second.
    row("DIMENSION twice", d3 + euc + d3, 3, "podruhé");
    row("unknown keyword", d3 + "CAPACITY : 5\n", 2, "„CAPACITY“");
    row("section the program does not read", d3 + "EDGE_WEIGHT_SECTION\n", 2, "nečte");
    row("keyword with a value but no colon", "NAME berlin52\n", 1, "není ve formátu TSPLIB");
    row("coordinates before DIMENSION", euc + "NODE_COORD_SECTION\n" + d3, 2, "před DIMENSION");
    row("coordinates twice", withCoords("1 1 1\n2 2 2\n3 3 3\nNODE_COORD_SECTION\n"), 7, "podruhé");
    row("NODE_COORD_SECTION missing", d3 + euc + "EOF\n", 0, "chybí NODE_COORD_SECTION");
    // The coordinates.
    row("fewer coordinate lines", withCoords("1 1 1\n2 2 2\nEOF\n"), 6, "jen 2");
    // With no EOF line to point at, the shortage is reported on the last line there is, 5 instead
    // of 6.
    row("fewer coordinate lines at the end", withCoords("1 1 1\n2 2 2\n"), 5, "jen 2");
    row("more coordinate lines", withCoords("1 1 1\n2 2 2\n3 3 3\n4 4 4\n"), 7, "víc než");
    row("id 0", withCoords("0 1 1\n"), 4, "1 až 3");
    row("id above DIMENSION", withCoords("1 1 1\n2 2 2\n4 3 3\n"), 6, "„4“");
    // Repeats are found by number, not by text: 01 is city 1 again.
    row("id twice", withCoords("1 1 1\n2 2 2\n01 3 3\n"), 6, "Město 1 je v souboru podruhé");
    row("id as a real number", withCoords("1.0 1 1\n"), 4, "„1.0“ není celé číslo");
    row("a coordinate missing", withCoords("1 1\n"), 4, "tři údaje");
    row("a third coordinate", withCoords("1 1 1 1\n"), 4, "tři údaje");
    row("a coordinate that is a word", withCoords("1 one 1\n"), 4, "„one“ není číslo");
    // The words nan and inf are recognised as numbers that are not finite and get a message of
    // their own, unlike a word such as one.
    row("nan", withCoords("1 nan 1\n"), 4, "není konečné");
    row("inf", withCoords("1 1 -inf\n"), 4, "není konečné");
    row("a number beyond doubles", withCoords("1 1e400 1\n"), 4, "příliš velká");
    // 2e9 is an ordinary double, so this row needs a limit on coordinates well below that of the
    // type. The wording is the same as for 1e400.
    row("a coordinate beyond the map's arithmetic", withCoords("1 1 2e9\n"), 4, "příliš velká");
    row("hexadecimal", withCoords("1 0x10 1\n"), 4, "není číslo");
    row("comma for a decimal point", withCoords("1 1,5 1\n"), 4, "není číslo");
    // The x of city 3 differs by only 1e-10 and still counts as the same point. The fault belongs
    // to no single city, so the line of NODE_COORD_SECTION, 3, is reported.
    row("all cities at one point", withCoords("1 5 5\n2 5 5\n3 5.0000000001 5\n"), 3,
        "v jednom bodě");
    // The fixed edges.
    const QByteArray full = withCoords("1 1 1\n2 2 2\n3 3 3\n");
    row("fixed edge to an unknown id", full + "FIXED_EDGES_SECTION\n1 4\n-1\n", 8, "„4“");
    row("city linked to itself", full + "FIXED_EDGES_SECTION\n2 2\n-1\n", 8, "samo se sebou");
    row("fixed edge twice", full + "FIXED_EDGES_SECTION\n1 2\n2 1\n-1\n", 9, "podruhé");
    row("fixed edges without -1 at the end", full + "FIXED_EDGES_SECTION\n1 2\n", 8, "-1");
    row("fixed edge of three ids", full + "FIXED_EDGES_SECTION\n1 2 3\n-1\n", 8, "dvojice");
    row("fixed edges before DIMENSION", "FIXED_EDGES_SECTION\n", 1, "před DIMENSION");
    row("numbers after the sections", full + "FIXED_EDGES_SECTION\n1 2\n-1\n3 1\n", 10,
        "mimo část");
    // Lines.
    row("overlong line", d3 + "COMMENT : " + QByteArray(2000, 'x') + "\n", 2, "delší než 1024");
    row("a lone CR ends a line, what follows it stands alone",
        QByteArray("DIMENSION : 3\r4\nEDGE_WEIGHT_TYPE : EUC_2D\n"), 2, "mimo část s daty");
}

// A file that is wrongly accepted stops at the check of the variant, before std::get could throw.
// When the expected words are absent, the reader's full message is printed.
void TestTsplibReader::refusesBadInstances()
{
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, message);
    const auto read = ReadTsp(std::string_view(file.constData(), file.size()));
    QVERIFY(std::holds_alternative<TsplibError>(read));
    const TsplibError& error = std::get<TsplibError>(read);
    QVERIFY2(QString::fromStdString(error.message).contains(message), error.message.c_str());
    QCOMPARE(error.line, line);
}

void TestTsplibReader::refusesWhatIsTooLarge()
{
    // A file one byte over the limit, made of lines each reader would take.
    std::string file = "DIMENSION : 3\n";
    // The loop ends only above the limit, so the resize below always cuts and never pads the text
    // with zero bytes.
    while (file.size() <= MaxFileSize)
        file += "COMMENT : a line a real file may well have\n";
    file.resize(MaxFileSize + 1);
    for (const TsplibError& error :
         {std::get<TsplibError>(ReadTsp(file)), std::get<TsplibError>(ReadTour(file))}) {
        QCOMPARE(error.line, 0);
        QVERIFY(QString::fromStdString(error.message).contains("256 KiB"));
    }
    // At the limit the size is no fault; the missing parts are.
    file.resize(MaxFileSize);
    QVERIFY(!QString::fromStdString(std::get<TsplibError>(ReadTsp(file)).message).contains("KiB"));

    // "COMMENT : " is 10 characters long, so the line comes out at exactly the limit, which the
    // next check confirms.
    const std::string longest = "COMMENT : " + std::string(MaxLineLength - 10, 'x');
    QCOMPARE(longest.size(), MaxLineLength);
    const auto withLine = [](const std::string& line) {
        return line + "\nDIMENSION : 1\nEDGE_WEIGHT_TYPE : EUC_2D\nNODE_COORD_SECTION\n1 1 1\n";
    };
    QVERIFY(std::holds_alternative<TsplibInstance>(ReadTsp(withLine(longest))));
    QCOMPARE(std::get<TsplibError>(ReadTsp(withLine(longest + "x"))).line, 1);
}

// A shown of 0 means that no instance is loaded, so the file has to give its own DIMENSION. The
// expected text is that of idsOf.
void TestTsplibReader::readsTours_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("shown"); // the cities of the instance loaded
    QTest::addColumn<QString>("tour");

    QTest::newRow("one id a line")
        << QByteArray("NAME : t.tour\nTYPE : TOUR\nDIMENSION : 3\nTOUR_SECTION\n2\n3\n1\n-1\nEOF\n")
        << 0 << "t.tour|3@3|2@5 3@6 1@7";
    QTest::newRow("several ids a line, -1 after them")
        << QByteArray("TYPE:TOUR\r\nDIMENSION: 4\r\nTOUR_SECTION\r\n4 2\t3\r\n\r\n1 -1\r\n") << 0
        << "|4@2|4@4 2@4 3@4 1@6";
    // A second -1 with nothing between is accepted; ids after the first -1 would be a second tour
    // and are refused.
    QTest::newRow("the list of tours closed by a second -1")
        << QByteArray("DIMENSION : 2\nTOUR_SECTION\n1\n2\n-1\n-1\nEOF\n") << 0 << "|2@1|1@3 2@4";
    // The literal is split after the BOM because the c of comment is a hexadecimal digit and would
    // be taken into the last escape.
    QTest::newRow("comments, small letters, a BOM")
        << QByteArray("\xEF\xBB\xBF"
                      "comment : x\ntype : tour\ndimension : 2\ntour_section\n2 1\n-1\n")
        << 0 << "|2@3|2@5 1@5";
    QTest::newRow("no DIMENSION: the count of the instance loaded")
        << QByteArray("NAME : t.opt.tour\nCOMMENT : Optimal tour\nTYPE : TOUR\nTOUR_SECTION\n"
                      "3\n1\n2\n-1\nEOF\n")
        << 3 << "t.opt.tour|3@0|3@5 1@6 2@7";
    QTest::newRow("DIMENSION given wins over the count loaded")
        << QByteArray("DIMENSION : 2\nTOUR_SECTION\n2 1\n-1\n") << 7 << "|2@1|2@3 1@3";
    // The closing -1 may be missing only because the tour is complete; the same ending with a city
    // missing is refused.
    QTest::newRow("no -1 before EOF")
        << QByteArray("DIMENSION : 3\nTOUR_SECTION\n1 2 3\nEOF\n") << 0 << "|3@1|1@3 2@3 3@3";
    QTest::newRow("no -1 at the end of the file")
        << QByteArray("DIMENSION : 3\nTOUR_SECTION\n3\n2\n1") << 0 << "|3@1|3@3 2@4 1@5";
    // The ids 2 3 1 are followed by 2, which closes the circle. The repeat is dropped and the tour
    // keeps three ids.
    QTest::newRow("closed by the first city again")
        << QByteArray("DIMENSION : 3\nTOUR_SECTION\n2 3 1\n2\n-1\nEOF\n") << 0
        << "|3@1|2@3 3@3 1@3";
}

void TestTsplibReader::readsTours()
{
    QFETCH(QByteArray, file);
    QFETCH(int, shown);
    QFETCH(QString, tour);
    const auto read = ReadTour(std::string_view(file.constData(), file.size()), shown);
    if (const auto* error = std::get_if<TsplibError>(&read))
        QFAIL(("refused at line " + std::to_string(error->line) + ": " + error->message).c_str());
    QCOMPARE(QString::fromStdString(idsOf(std::get<TsplibTour>(read))), tour);
}

void TestTsplibReader::refusesBadTours_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");

    const auto row = [](const char* name, const QByteArray& file, int line, const char* message) {
        QTest::newRow(name) << file << line << QString::fromUtf8(message);
    };
    const QByteArray d3 = "TYPE : TOUR\nDIMENSION : 3\nTOUR_SECTION\n";
    row("empty", "", 0, "prázdný");
    row("an instance", "NAME : x\nTYPE : TSP\n", 2, "úloha");
    // The shortage shows only when the tour is closed, so the line of the -1, 5, is reported and
    // not that of the ids.
    row("a city missing", d3 + "1 2\n-1\n", 5, "jen 2 z 3");
    // The last id repeats the first, but city 3 is still missing, so this is a repeat and not the
    // closing of the circle.
    row("a city twice", d3 + "1 2 1\n-1\n", 4, "podruhé");
    row("an id outside 1..DIMENSION", d3 + "1 2 4\n-1\n", 4, "„4“");
    row("an id that is no number", d3 + "1 two 3\n-1\n", 4, "„two“");
    row("a city missing, no -1 before EOF", d3 + "1 2\nEOF\n", 5, "-1");
    row("a city missing, no -1 at the end", d3 + "1 2\n", 4, "-1");
    row("the first city again before the others", d3 + "1 2 1 3\n-1\n", 4, "podruhé");
    // One return to the first city is allowed after all the others; the second one is refused.
    row("the first city again twice", d3 + "1 2 3 1 1\n-1\n", 4, "podruhé");
    row("ids after -1 on its line", d3 + "1 2 3 -1 4\n", 4, "Za -1");
    row("a second tour", d3 + "1 2 3\n-1\n3 2 1\n-1\n", 6, "víc okružních cest");
    row("DIMENSION missing, no instance loaded", "TOUR_SECTION\n1\n-1\n", 1, "před DIMENSION");
    row("TOUR_SECTION missing", "DIMENSION : 3\nEOF\n", 0, "chybí TOUR_SECTION");
    row("DIMENSION above 100", "DIMENSION : 500\n", 1, "1 až 100");
    row("coordinates in a tour", "DIMENSION : 3\nNODE_COORD_SECTION\n", 2, "nečte");
}

void TestTsplibReader::refusesBadTours()
{
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, message);
    const auto read = ReadTour(std::string_view(file.constData(), file.size()));
    QVERIFY(std::holds_alternative<TsplibError>(read));
    const TsplibError& error = std::get<TsplibError>(read);
    QVERIFY2(QString::fromStdString(error.message).contains(message), error.message.c_str());
    QCOMPARE(error.line, line);
}

// Checks what described leaves out: the comments, the two optional type keywords and the list of
// things in the file that the instance could not keep.
void TestTsplibReader::keepsWhatASaveWritesBack_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("comments");
    QTest::addColumn<QString>("types");
    QTest::addColumn<QStringList>("unkept");
    // Blanks around a value are trimmed and those inside stay. A comment without text is kept as
    // an empty entry, so the number of comments does not change.
    QTest::newRow("comments in order, blanks inside kept")
        << QByteArray("COMMENT : a  b\n") + head + "COMMENT: c\ncomment :\n" + coords
        << QStringList{"a  b", "c", ""} << "|" << QStringList();
    // Keywords match in any case, but the value is stored in the letters of the file, here small
    // ones.
    QTest::newRow("types as the file writes them")
        << head + "node_coord_type : twod_coords\nDISPLAY_DATA_TYPE : NO_DISPLAY\n" + coords
        << QStringList() << "twod_coords|NO_DISPLAY" << QStringList();
    QTest::newRow("a name that is no text")
        << QByteArray("NAME : M\xECsto\nDIMENSION : 3\nEDGE_WEIGHT_TYPE : EUC_2D\n") + coords
        << QStringList() << "|" << QStringList{"NAME, který není čitelný text"};
    QTest::newRow("text after EOF") << head + coords + "EOF\n\nzbytek\n"
                                    << QStringList() << "|" << QStringList{"text za EOF"};
    // Blanks and line ends after EOF are no loss, so nothing is reported for them.
    QTest::newRow("blank lines after EOF") << head + coords + "EOF\n \n\t\n"
                                           << QStringList() << "|" << QStringList();
}

void TestTsplibReader::keepsWhatASaveWritesBack()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, comments);
    QFETCH(QString, types);
    QFETCH(QStringList, unkept);
    const auto read = ReadTsp(std::string_view(file.constData(), file.size()));
    QVERIFY(std::holds_alternative<TsplibInstance>(read));
    const TsplibInstance& instance = std::get<TsplibInstance>(read);
    const auto list = [](const std::vector<std::string>& texts) {
        QStringList shown;
        for (const std::string& text : texts)
            shown << QString::fromStdString(text);
        return shown;
    };
    QCOMPARE(list(instance.comments), comments);
    // The bar keeps the two values apart: a lone bar means that both are empty.
    QCOMPARE(QString::fromStdString(instance.nodeCoordType + "|" + instance.displayDataType),
             types);
    QCOMPARE(list(instance.unkept), unkept);
}

// The status travels as an int, which a test column and a failure message handle without further
// declarations.
void TestTsplibReader::realNumbers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("status");
    QTest::addColumn<double>("value");

    const int ok = static_cast<int>(NumberStatus::Ok);
    const int nan = static_cast<int>(NumberStatus::NotANumber);
    const int infinite = static_cast<int>(NumberStatus::NotFinite);
    const int range = static_cast<int>(NumberStatus::OutOfRange);
    QTest::newRow("integer") << QByteArray("565") << ok << 565.0;
    QTest::newRow("fraction") << QByteArray("565.25") << ok << 565.25;
    QTest::newRow("exponent") << QByteArray("1.7e+02") << ok << 170.0;
    QTest::newRow("plus") << QByteArray("+5") << ok << 5.0;
    QTest::newRow("minus") << QByteArray("-5") << ok << -5.0;
    QTest::newRow("point last") << QByteArray("5.") << ok << 5.0;
    QTest::newRow("point first") << QByteArray(".5") << ok << 0.5;
    // A leading plus is allowed, but skipping it must not let the -5 behind it pass as a number.
    QTest::newRow("two signs") << QByteArray("+-5") << nan << 0.0;
    QTest::newRow("plus alone") << QByteArray("+") << nan << 0.0;
    QTest::newRow("point alone") << QByteArray(".") << nan << 0.0;
    QTest::newRow("exponent without digits") << QByteArray("1e") << nan << 0.0;
    QTest::newRow("hexadecimal float") << QByteArray("0x1p3") << nan << 0.0;
    QTest::newRow("nan") << QByteArray("nan") << infinite << 0.0;
    QTest::newRow("infinity") << QByteArray("infinity") << infinite << 0.0;
    QTest::newRow("beyond doubles") << QByteArray("1e400") << range << 0.0;
    // Underflow of a negative number is accepted as well; the comparison holds for a zero of
    // either sign.
    QTest::newRow("below doubles") << QByteArray("-1e-400") << ok << 0.0;
    QTest::newRow("empty") << QByteArray("") << nan << 0.0;
}

void TestTsplibReader::realNumbers()
{
    QFETCH(QByteArray, text);
    QFETCH(int, status);
    QFETCH(double, value);
    double read = 0;
    QCOMPARE(
        static_cast<int>(ReadRealNumber(std::string_view(text.constData(), text.size()), read)),
        status);
    // The value is compared for accepted texts only, so the 0.0 in the other rows is never looked
    // at. QCOMPARE on doubles allows a tiny relative difference and does not check the last bit.
    if (status == static_cast<int>(NumberStatus::Ok))
        QCOMPARE(read, value);
}

// The quoted text goes into messages, so the result must be valid text of limited length whatever
// bytes the file holds. Control characters and bytes that are not UTF-8 each become a question
// mark.
void TestTsplibReader::quotesWhatItShows_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << QByteArray("GEO") << QString("„GEO“");
    QTest::newRow("czech") << QByteArray("Město") << QString("„Město“");
    QTest::newRow("bytes of another encoding") << QByteArray("M\xECsto") << QString("„M?sto“");
    // The literal is split because b is a hexadecimal digit and would otherwise belong to the
    // escape.
    QTest::newRow("control characters") << QByteArray("a\x01"
                                                      "b")
                                        << QString("„a?b“");
    QTest::newRow("cut when long") << QByteArray(50, 'x') << "„" + QString(40, 'x') + "…“";
    // The limit of 40 counts bytes. Here 39 letters and a two-byte character make 41, and a cut at
    // 40 would split that character, so it is left out whole and 39 letters remain.
    QTest::newRow("cut before a character it cannot hold whole") << QByteArray(39, 'x') + "ě"
                                                                 << "„" + QString(39, 'x') + "…“";
}

void TestTsplibReader::quotesWhatItShows()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, quoted);
    QCOMPARE(QString::fromStdString(Quoted(std::string_view(text.constData(), text.size()))),
             quoted);
}

// The readers take text and return values, so the tests run without an application object.
QTEST_APPLESS_MAIN(TestTsplibReader)
#include "test_tsplib_reader.moc"
