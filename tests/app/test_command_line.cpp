#include "app/command_line.h"

#include <QProcess>
#include <QTest>

// The program started from a terminal with an option: it answers there and ends by itself,
// without a window and without waiting for anyone.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void answersAndEnds_data();
    void answersAndEnds();
};

void TestCommandLine::answersAndEnds_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("error");

    const QString help = QString::fromStdString(CommandLineHelp());
    const QString version = QStringLiteral("Trasimo " TRASIMO_VERSION "\n");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << help << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << help << "";
    QTest::newRow("help before a file") << QStringList{"--help", "a.tsp"} << 0 << help << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "";
    QTest::newRow("help wins over an unknown option")
        << QStringList{"--barva", "--help"} << 0 << help << "";
    QTest::newRow("an unknown option")
        << QStringList{"--barva"} << 2 << ""
        << "trasimo: neznámá volba „--barva“\nNápovědu vypíše: trasimo --help\n";
    QTest::newRow("an unknown option after a file")
        << QStringList{"a.tsp", "-x"} << 2 << ""
        << "trasimo: neznámá volba „-x“\nNápovědu vypíše: trasimo --help\n";
    // The toolkit's own options are its business, not an unknown option of the program.
    QTest::newRow("the toolkit's option and an unknown one")
        << QStringList{"-platform", "offscreen", "--x"} << 2 << ""
        << "trasimo: neznámá volba „--x“\nNápovědu vypíše: trasimo --help\n";
}

void TestCommandLine::answersAndEnds()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, error);

    QProcess program;
    program.start(QStringLiteral(TRASIMO_PROGRAM), arguments);
    // A program that opened its windows would wait for its user and never end here.
    QVERIFY2(program.waitForFinished(60000), "the program did not end by itself");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), out);
    // The system may warn of its own on the error output before the program speaks.
    const QString said = QString::fromUtf8(program.readAllStandardError());
    if (error.isEmpty())
        QCOMPARE(said, error);
    else
        QVERIFY2(said.endsWith(error), qPrintable(said));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
