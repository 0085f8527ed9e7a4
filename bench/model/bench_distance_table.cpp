#include "model/form2.h"
#include "model/form4.h"
#include "platform/random/random.h"
#include "support/app_fixture.h"

#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

// Two cities change places in the city table, as a search step does before it rebuilds:
// 4N cells of the matrix change.
void exchangeCities(int first, int second)
{
    CellTable& sg = Form2->SG;
    for (int col = 0; col < 3; ++col) {
        const std::string text = sg.Cell(col, first);
        sg.SetCell(col, first, sg.Cell(col, second));
        sg.SetCell(col, second, text);
    }
}

// Every city moves: every cell of the matrix changes.
void moveEveryCity(int n, int offset)
{
    for (int r = 1; r <= n; ++r) {
        Form2->SG.SetCellInt(1, r, Form2->SG.CellInt(1, r) + offset);
        Form2->SG.SetCellInt(2, r, Form2->SG.CellInt(2, r) - offset);
    }
}

} // namespace

// The distance table is rebuilt twice in every brute-force step; this is its cost through
// the real windows. The rebuild also clears the map and draws every city.
class BenchDistanceTable : public QObject
{
    Q_OBJECT
private slots:
    void init() { app = std::make_unique<AppFixture>(); }
    void cleanup() { app.reset(); }

    void buildDistanceTable_data();
    void buildDistanceTable();

private:
    std::unique_ptr<AppFixture> app;
};

void BenchDistanceTable::buildDistanceTable_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("change"); // what changes in the city table between rebuilds
    QTest::addColumn<bool>("shown");     // the table's window shown and repainted at once
    for (const int n : {10, 100}) {
        for (const QString change : {"nothing", "two exchanged", "all moved"})
            QTest::addRow("N=%d, %s", n, qPrintable(change)) << n << change << false;
    }
    QTest::newRow("N=100, two exchanged, window repainted") << 100 << "two exchanged" << true;
}

void BenchDistanceTable::buildDistanceTable()
{
    QFETCH(int, n);
    QFETCH(QString, change);
    QFETCH(bool, shown);
    SetRandSeed(2026);
    Form1->_PocMest.SetPosition(n);
    Form1->PlaceRandomCities();
    Form2->SG.SetRowCount(n + 1);
    if (shown) {
        Form4->Show();                     // at its design size, 438 x 323
        QCoreApplication::processEvents(); // laid out and exposed before the first repaint
        QVERIFY(Form4->Visible());
    }
    Form1->BuildDistanceTable();
    int step = 0;
    QBENCHMARK
    {
        ++step;
        if (change == "two exchanged")
            exchangeCities(1 + step % 2, n / 2 + 1);
        else if (change == "all moved")
            moveEveryCity(n, step % 2 ? 1 : -1);
        Form1->BuildDistanceTable();
        if (shown)
            Form4->SG.Refresh();
    }
}

QTEST_MAIN(BenchDistanceTable)
#include "bench_distance_table.moc"
