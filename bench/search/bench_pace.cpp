// What the slower paces cost and take, through the real windows:
//
// 1. "Po krocích": a brute-force run waits for its next step for a few seconds; the program's
//    CPU time over that wait is measured. The wait sleeps on the event loop, so it should be
//    next to nothing.
// 2. "Pomalé tempo": how long an arrangement stays on screen, from one step's measure to the
//    next, over a few steps.
//
// Run from the build folder: QT_QPA_PLATFORM=offscreen ./bench/bench_pace for 1, and
// ./bench/bench_pace slow for 2 (or on a display).

#include "platform/random/random.h"
#include "platform/testing/test_hooks.h"
#include "support/app_fixture.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void randomCities(int n)
{
    SetRandSeed(20261215);
    Form1->_PocMest.SetPosition(n);
    Form1->Button1.Click();
}

// The CPU share of a stepped run's wait for the next step, over the given wall time.
double idleShareOfWait(std::chrono::milliseconds over)
{
    AppFixture program;
    randomCities(6);
    Form1->Pokrocch1.Click();
    double cpuAtStart = 0;
    Clock::time_point wallAtStart;
    double share = -1;
    int pumps = 0;
    // Once the first step waits: measure for a while, then quit.
    QTimer measure;
    measure.setSingleShot(true);
    QObject::connect(&measure, &QTimer::timeout, [&] {
        const double wall = std::chrono::duration<double>(Clock::now() - wallAtStart).count();
        share = (cpuSeconds() - cpuAtStart) / wall;
        Form1->KOnec1.Click();
    });
    SetPumpHook(program.app(), [&] {
        if (++pumps != 1)
            return;
        // The timer starts as the step goes on into its wait.
        QTimer::singleShot(0, [&] {
            cpuAtStart = cpuSeconds();
            wallAtStart = Clock::now();
            measure.start(over);
        });
    });
    Form1->eenbrutlnsilou1.Click();
    SetPumpHook(program.app(), nullptr);
    return share;
}

// Milliseconds between the measures of successive steps at the slow pace.
std::vector<double> slowPaceGaps(int steps)
{
    AppFixture program;
    randomCities(6);
    Form1->Pomaltempo1.Click();
    std::vector<double> gaps;
    Clock::time_point last;
    int pumps = 0;
    SetPumpHook(program.app(), [&] {
        const Clock::time_point now = Clock::now();
        if (++pumps > 1)
            gaps.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
        if (pumps == steps + 1)
            Form1->Zastavit1.Click();
    });
    Form1->eenbrutlnsilou1.Click();
    SetPumpHook(program.app(), nullptr);
    return gaps;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication toolkit(argc, argv);

    if (QCoreApplication::arguments().value(1) != QStringLiteral("slow")) {
        const double share = idleShareOfWait(std::chrono::milliseconds(5000));
        std::printf("pace stepped idle_wait_cpu_percent=%.3f\n", share * 100);
        return 0;
    }
    const std::vector<double> gaps = slowPaceGaps(8);
    double sum = 0;
    for (const double gap : gaps)
        sum += gap;
    std::printf("pace slow ms_per_arrangement=%.1f\n",
                gaps.empty() ? 0.0 : sum / static_cast<double>(gaps.size()));
    return 0;
}
