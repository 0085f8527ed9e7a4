#include "platform/random/random.h"

#include <QTest>

// The program's one generator, without an application.
class TestRandom : public QObject
{
    Q_OBJECT
private slots:
    void generatorSequence();
};

// The draws from a fixed seed, worked out by hand from the generator's rule (state times
// 134775813 plus 1, the draw the high half of n times the state).
void TestRandom::generatorSequence()
{
    SetRandSeed(0x12345678u);
    QCOMPARE(Random(621), 493);
    QCOMPARE(Random(468), 223);
    QCOMPARE(Random(1), 0);
    QCOMPARE(Random(100), 94);
    QCOMPARE(Random(2147483647), 1929677041);
    QCOMPARE(RandSeed(), 0xE60911E5u);
}

QTEST_APPLESS_MAIN(TestRandom)
#include "test_random.moc"
