#include "map/form3.h"
#include "model/form2.h"
#include "platform/random/random.h"
#include "support/app_fixture.h"

#include <QTest>

#include <memory>

// A full redraw of the map as every recorded trip and every brute-force step makes it.
class BenchMapRedraw : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { app.reset(); }

    void tour();
    void tourRepaintedAtOnce();
    void allConnections();

private:
    std::unique_ptr<AppFixture> app;
};

void BenchMapRedraw::initTestCase()
{
    app = std::make_unique<AppFixture>();
    SetRandSeed(2026);
    Form1->_PocMest.SetPosition(100);
    Form1->PlaceRandomCities();
    Form2->SG.SetRowCount(101);
    Form1->ComputeLegs();
    Form1->Spoje2Click();              // every name rendered once, the map window shown
    QCoreApplication::processEvents(); // and exposed, so that a repaint paints
    QVERIFY(Form3->Visible());
}

// 100 cities with their names and the closed dotted trip.
void BenchMapRedraw::tour()
{
    QBENCHMARK
    {
        Form1->Spoje2Click();
    }
}

// The same, then the window's immediate repaint, as a recorded trip is shown.
void BenchMapRedraw::tourRepaintedAtOnce()
{
    QBENCHMARK
    {
        Form1->Spoje2Click();
        Form3->I1.Refresh();
    }
}

// "Spoje všechny": 4950 dotted lines over the cities.
void BenchMapRedraw::allConnections()
{
    QBENCHMARK
    {
        Form1->Spoje1Click();
    }
}

QTEST_MAIN(BenchMapRedraw)
#include "bench_map_redraw.moc"
