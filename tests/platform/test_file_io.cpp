#include "platform/runtime/file_io.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What a failed save says: the system's reason in Czech, and the file that stood in the way
// left as it was.
class TestFileIo : public QObject
{
    Q_OBJECT
private slots:
    void saveUnderAFileSaysWhyInCzech();
};

void TestFileIo::saveUnderAFileSaysWhyInCzech()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString blocking = folder.filePath("mesta");
    QFile file(blocking);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    const std::string fault = SaveFileWhole((blocking + "/a.tsp").toStdString(), "NAME: a\n");
    QCOMPARE(QString::fromStdString(fault), QString("zápis se nezdařil (část cesty není složka)."));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("x"));
}

QTEST_MAIN(TestFileIo)
#include "test_file_io.moc"
