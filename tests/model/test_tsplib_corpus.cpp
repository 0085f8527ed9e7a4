#include "model/tsplib_reader.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The seed corpus of the fuzz run, tests/model/tsplib_corpus/, read as the program reads a
// file: each through the reader of its kind (.tsp or .tour), which takes the files named
// good_* and refuses those named bad_* with a message and a line in the file, and through
// the other reader, which must give one or the other without failing. The corpus holds the
// deviations of files met in the wild that the readers take (good_*) and what they refuse as
// ambiguous (bad_*); its tours are read as for its instance of five cities on the map.
class TestTsplibCorpus : public QObject
{
    Q_OBJECT
private slots:
    void seeds_data();
    void seeds();
};

void TestTsplibCorpus::seeds_data()
{
    QTest::addColumn<QString>("path");
    const QString folder = QFINDTESTDATA("tsplib_corpus");
    QVERIFY(!folder.isEmpty());
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    QVERIFY(names.size() > 20);
    for (const QString& name : names)
        QTest::newRow(name.toUtf8().constData()) << folder + "/" + name;
}

void TestTsplibCorpus::seeds()
{
    QFETCH(QString, path);
    const QString name = QFileInfo(path).fileName();
    QVERIFY(name.startsWith("good_") || name.startsWith("bad_"));
    QVERIFY(name.endsWith(".tsp") || name.endsWith(".tour"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.read(static_cast<qint64>(MaxFileSize) + 1);
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const int lines = static_cast<int>(bytes.count('\n')) + 1;

    const bool instance = name.endsWith(".tsp");
    const auto tsp = ReadTsp(text);
    const auto tour = ReadTour(text, 5);
    const TsplibError* error =
        instance ? std::get_if<TsplibError>(&tsp) : std::get_if<TsplibError>(&tour);
    if (name.startsWith("good_")) {
        QVERIFY2(!error, error ? error->message.c_str() : "");
    } else {
        QVERIFY(error);
        QVERIFY(!error->message.empty());
        QVERIFY(error->line >= 0 && error->line <= lines);
    }
}

QTEST_APPLESS_MAIN(TestTsplibCorpus)
#include "test_tsplib_corpus.moc"
