// Long random sequences of user actions against the real windows, with the invariants the
// program guarantees checked after every action, also after the actions that run nested
// inside a brute-force step. A failing seed prints itself and its actions; to replay one:
//   TRASIMO_SEED=<seed> [TRASIMO_ACTIONS=<count>] tests/app_test_random_sequences
// The actions are in random_sequences/*_actions.cpp, the model of what the tables must hold
// in expected.*, the checks in checks.*; what undo, redo, a save and an open are compared with
// (the program at the moment of the change or of the save) in history.*.

#include "random_sequences/sequence.h"

#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

// Drops the toolkit's note that a test event lies outside its window: releases outside the
// map are wanted here.
QtMessageHandler previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("occurs outside target window")))
        return;
    previousHandler(type, context, message);
}

std::vector<std::uint32_t> seedsToRun(int& actions)
{
    actions = 500;
    if (const char* count = std::getenv("TRASIMO_ACTIONS"))
        actions = std::atoi(count);
    if (const char* seed = std::getenv("TRASIMO_SEED"))
        return {static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10))};
    return {1, 2, 3, 4, 5, 6, 7, 8};
}

} // namespace

class TestRandomSequences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(quietHandler); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    void sequences_data();
    void sequences();
};

void TestRandomSequences::sequences_data()
{
    QTest::addColumn<uint>("seed");
    QTest::addColumn<int>("actions");
    int actions = 0;
    for (const std::uint32_t seed : seedsToRun(actions))
        QTest::newRow(("seed " + std::to_string(seed)).c_str()) << uint(seed) << actions;
}

void TestRandomSequences::sequences()
{
    QFETCH(uint, seed);
    QFETCH(int, actions);
    Sequence sequence(seed, actions);
    const bool ok = sequence.run();
    qInfo("%s", sequence.summary().c_str());
    // The whole action list goes to stderr: a test message is cut short.
    if (!ok)
        std::fprintf(stderr, "%s", sequence.report().c_str());
    QVERIFY2(ok, "a random sequence broke an invariant; its seed and actions are printed above");
}

QTEST_MAIN(TestRandomSequences)
#include "test_random_sequences.moc"
