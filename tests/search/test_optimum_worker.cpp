/*
 * Checks which result OptimumWorker gives for a set of cities after its run was finished, stopped
 * or replaced, or after a city moved. One test body covers these cases: the data rows switch the
 * events on, WaitUntilDone waits for the worker, and ResultFor is then asked about the cities.
 */
#include "search/optimum_worker.h"

#include <QTest>

#include <chrono>
#include <random>
#include <thread>

using Cities = std::vector<CityPoint>;

namespace {

// A fixed seed makes the cities repeatable. The remainders keep x within 10 to 630 and y within 10
// to 477.
Cities Scattered(int n, unsigned seed)
{
    std::mt19937 random(seed);
    Cities cities(n);
    for (CityPoint& c : cities)
        c = {10 + static_cast<int>(random() % 621), 10 + static_cast<int>(random() % 468)};
    return cities;
}

void WaitUntilDone(const OptimumWorker& worker)
{
    while (worker.Running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace

class TestOptimumWorker : public QObject
{
    Q_OBJECT
private slots:
    void resultFollowsTheCities_data();
    void resultFollowsTheCities();
};

void TestOptimumWorker::resultFollowsTheCities_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("stopAtOnce");
    QTest::addColumn<bool>("startedAgainForOthers");
    QTest::addColumn<bool>("cityMovedSince");
    QTest::addColumn<bool>("hasResult");
    QTest::addColumn<bool>("proven");

    QTest::newRow("proved for these cities") << 12 << false << false << false << true << true;
    QTest::newRow("a city moved since") << 12 << false << false << true << false << false;
    // An unproven result is still a result: it carries a full tour and a lower bound.
    QTest::newRow("stopped at once") << 100 << true << false << false << true << false;
    QTest::newRow("replaced by a proof for other cities")
        << 100 << false << true << false << false << false;
}

void TestOptimumWorker::resultFollowsTheCities()
{
    QFETCH(int, count);
    QFETCH(bool, stopAtOnce);
    QFETCH(bool, startedAgainForOthers);
    QFETCH(bool, cityMovedSince);
    QFETCH(bool, hasResult);
    QFETCH(bool, proven);

    Cities cities = Scattered(count, 5);
    OptimumWorker worker;
    worker.Start(cities);
    if (stopAtOnce)
        worker.Stop();
    const Cities others = Scattered(10, 6);
    // Starts the second proof without stopping the first; its result must then be the one
    // available, and none for the first cities.
    if (startedAgainForOthers)
        worker.Start(others);
    WaitUntilDone(worker);
    if (startedAgainForOthers)
        QVERIFY(worker.ResultFor(others).has_value());
    if (cityMovedSince)
        cities[3].x += 1;

    const std::optional<OptimumResult> result = worker.ResultFor(cities);
    QCOMPARE(result.has_value(), hasResult);
    if (!result)
        return;
    QCOMPARE(result->outcome == OptimumOutcome::Proven, proven);
    QCOMPARE(result->tour.size(), cities.size());
    QVERIFY(result->lowerBound <= result->length);
    if (proven) {
        std::atomic<bool> stop{false};
        // Solves the same cities directly, with a stop flag that stays false. Lengths are compared
        // rather than tours, as different tours can be equally short.
        QCOMPARE(result->length, FindOptimum(cities, OptimumOptions{}, stop).length);
        QCOMPARE(worker.Progress().lowerBound, result->length);
    }
}

QTEST_APPLESS_MAIN(TestOptimumWorker)
#include "test_optimum_worker.moc"
