// Speed of the two searches on a random instance.
//
// 1. Brute-force steps per second through the real windows, on whichever platform the
//    program runs (offscreen, or xcb on an X server): the menu command runs as the user
//    starts it, the event pump's hook times a bounded number of steps after a few warm-up
//    steps and then asks the run to stop.
// 2. The same step sequence without its drawing and repaints, two ways:
//    - "step calls": the step's own sequence of BuildDistanceTable, ComputeLegs, TourLength,
//      the record's copy and SwapCities on the real tables, with the step's map drawing,
//      immediate repaints and event pump left out. BuildDistanceTable still clears the map
//      and draws the cities, as it always does.
//    - "tables only": the same sequence on plain cell tables with no drawing at all, through
//      the same table work the window operations do (model/distance_matrix_writer.h,
//      model/legs.h, model/table_copy.h): the distance matrix, the legs, the length, the
//      record's copy and the exchange. This is the logic alone.
//    Both walk the run's own exchange pattern (search/exchange_pattern.h).
// 3. A whole heuristic search, from the menu command to its closing message.
//
// Without arguments it prints 1 and 3 for N = 10, 30 and 100 in the lines script/bench
// collects. Run from the build folder: QT_QPA_PLATFORM=offscreen ./bench/bench_searches
// One measurement alone, e.g. under a profiler: ./bench/bench_searches windows 100 200 (or
// calls, or tables, with N and the number of steps), or ./bench/bench_searches heuristic 100.

#include "map/form3.h"
#include "model/distance_matrix_writer.h"
#include "model/form2.h"
#include "model/form4.h"
#include "model/legs.h"
#include "model/table_copy.h"
#include "platform/image/image_widget.h"
#include "platform/random/random.h"
#include "platform/testing/test_hooks.h"
#include "search/exchange_pattern.h"
#include "search/form5.h"
#include "support/app_fixture.h"
#include "support/paint_watch.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Wall-clock time and the CPU time of this thread, which runs the whole program: on a shared
// machine the second does not depend on what else runs.
struct Instant
{
    static Instant now()
    {
        timespec cpu{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        return {Clock::now(), cpu.tv_sec + cpu.tv_nsec * 1e-9};
    }
    Clock::time_point wall;
    double cpu = 0;
};

// Seconds between two instants, by the wall clock and by the thread's CPU time.
struct Span
{
    Span() = default;
    Span(const Instant& from, const Instant& to)
        : wall(std::chrono::duration<double>(to.wall - from.wall).count()), cpu(to.cpu - from.cpu)
    {}
    double wall = 0;
    double cpu = 0;
};

constexpr std::uint32_t seed = 2026;
constexpr int warmUpSteps = 10;
constexpr int repeats = 3;

// The median of each clock over a few measurements.
Span medianOf(const std::function<Span()>& measure)
{
    std::vector<double> walls;
    std::vector<double> cpus;
    for (int i = 0; i < repeats; ++i) {
        const Span span = measure();
        walls.push_back(span.wall);
        cpus.push_back(span.cpu);
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    Span median;
    median.wall = walls[walls.size() / 2];
    median.cpu = cpus[cpus.size() / 2];
    return median;
}

// On an X server a window is painted only once the window manager has mapped it: timing
// before that would measure steps that paint nothing.
void waitUntilWindowsShow()
{
    QElapsedTimer waited;
    waited.start();
    const auto allShown = [] {
        for (const QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->windowHandle() &&
                !widget->windowHandle()->isExposed())
                return false;
        return true;
    };
    while (!allShown() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
}

// A user may start a search soon after the program: while the toolkit's accessibility is on,
// each fresh program idles until one second after its start-up (its windows shown and
// "Generuj náhodné" done), with or without a screen reader listening, and the steps are timed
// from there, what the reader still does about the windows' appearance included.
//
// As an option (TRASIMO_BENCH_READER_WAIT=1), while a reader listens the program idles longer:
// until no question of the reader has come for a second (at most a minute), and at least five
// seconds in any case, so that runs compared with and without a reader start alike (on the
// development machine the rates after a longer idle spell were often higher, by up to a half).
// That times the steps alone, without the greeting. The reader's questions arrive through the
// event loop as queued calls, and an idle program has no other.
class ReaderQuestions : public QObject
{
public:
    ReaderQuestions() { qApp->installEventFilter(this); }
    ~ReaderQuestions() override { qApp->removeEventFilter(this); }
    QElapsedTimer sinceLast;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall)
            sinceLast.start();
        return QObject::eventFilter(watched, event);
    }
};

void idleUntil(const QElapsedTimer& since, qint64 ms)
{
    while (since.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void letReaderSettle(const QElapsedTimer& sinceStart)
{
    // Without the toolkit's accessibility no reader can listen, and nothing waits (script/bench).
    if (!QAccessible::isActive())
        return;
    if (qEnvironmentVariable("TRASIMO_BENCH_READER_WAIT") != "1") {
        idleUntil(sinceStart, 1000);
        return;
    }
    ReaderQuestions questions;
    questions.sinceLast.start();
    QElapsedTimer waited;
    waited.start();
    while ((questions.sinceLast.elapsed() < 1000 || waited.elapsed() < 5000) &&
           waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::fprintf(stderr, "the screen reader was done with the new windows after %lld ms\n",
                 static_cast<long long>(waited.elapsed() - questions.sinceLast.elapsed()));
}

// A fresh program with n random cities, as "Generuj náhodné" leaves them.
struct Program
{
    explicit Program(int n)
    {
        SetRandSeed(seed);
        Form1->_PocMest.SetPosition(n);
        Form1->Button1.Click();
        waitUntilWindowsShow();
        letReaderSettle(sinceStart);
    }
    // Started before the windows are made: the program's start-up.
    QElapsedTimer sinceStart = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    AppFixture fixture;
};

// The brute-force steps timed and how many they were: fewer than asked for when the run ended
// before them.
struct Timed
{
    Span span;
    int steps = 0;
};

// Whether the window that shows a widget is on the screen: one not yet mapped, or already
// unmapped, paints nothing, and steps timed then would not be the steps a user sees.
bool onScreen(const QWidget& widget)
{
    const QWindow* window = widget.window()->windowHandle();
    return window && window->isExposed();
}

// Each of these times the given number of brute-force steps.
Timed windowedSteps(int n, int steps)
{
    // A run is taken again only when the map's window was not on the screen while it was
    // timed (a window manager that had not yet taken the window over). A step may paint the
    // map less than once and still count: one with nothing new to show needs no paint.
    constexpr int attempts = 5;
    for (int attempt = 1;; ++attempt) {
        Program program(n);
        QWidget& mapWidget = ImageWidgetOf(Form3->I1);
        const PaintWatch map(&mapWidget);
        Instant start;
        Instant end;
        int pumps = 0;
        int paintsAtStart = 0;
        int paintsAtEnd = 0;
        bool shownAtStart = false;
        bool shownAtEnd = false;
        const auto timingEnds = [&] {
            end = Instant::now();
            paintsAtEnd = map.paints;
            shownAtEnd = onScreen(mapWidget);
        };
        SetPumpHook(program.fixture.app(), [&] {
            ++pumps;
            if (pumps == warmUpSteps) {
                start = Instant::now();
                paintsAtStart = map.paints;
                shownAtStart = onScreen(mapWidget);
            }
            if (pumps == warmUpSteps + steps) {
                timingEnds();
                Form1->_minDblClick();
            }
        });
        Form1->eenbrutlnsilou1.Click();
        SetPumpHook(program.fixture.app(), nullptr);

        // A run has a bounded number of steps (970,199 at N = 100). One asked for more ends
        // by itself: its steps after the warm-up are timed to its end, each pump having
        // started one.
        Timed timed{{}, steps};
        if (pumps < warmUpSteps + steps) {
            timingEnds();
            timed.steps = std::max(0, pumps - warmUpSteps + 1);
            std::fprintf(stderr,
                         "the run at N = %d ended by itself after %d steps, %d warm-up steps "
                         "and %d timed, short of the %d asked for\n",
                         n, pumps, std::min(pumps, warmUpSteps - 1), timed.steps, steps);
            if (timed.steps == 0)
                return {};
        }
        timed.span = {start, end};
        const char* const when = !shownAtStart ? "began" : "ended";
        if (!(shownAtStart && shownAtEnd) && attempt < attempts) {
            std::fprintf(stderr,
                         "the map's window was not on the screen when the timing %s: the run is "
                         "taken again, attempt %d of %d\n",
                         when, attempt + 1, attempts);
            continue;
        }
        if (!(shownAtStart && shownAtEnd))
            std::fprintf(stderr,
                         "the map's window was not on the screen when the timing %s, in each "
                         "of %d runs; the last one counts\n",
                         when, attempts);
        if (paintsAtEnd - paintsAtStart < timed.steps)
            std::fprintf(stderr, "the map painted %d times in %d timed steps\n",
                         paintsAtEnd - paintsAtStart, timed.steps);
        return timed;
    }
}

Timed stepCalls(int n, int steps)
{
    Program program(n);
    TForm1& f = *Form1;
    f.BuildDistanceTable();
    f.ComputeLegs();
    f.BestLength = f.TourLength();
    ExchangePattern pattern(Form2->SG, [&f](int a, int b) { f.SwapCities(a, b); });
    const auto step = [&] {
        f.BuildDistanceTable();
        f.ComputeLegs();
        if (f.TourLength() < f.BestLength) {
            f.BestLength = f.TourLength();
            f.CopyTable(Form5->SGMin, Form2->SG);
        }
        pattern.Advance();
    };
    for (int i = 0; i < warmUpSteps; ++i)
        step();
    const Instant start = Instant::now();
    for (int i = 0; i < steps; ++i)
        step();
    return {{start, Instant::now()}, steps};
}

// The city model on plain tables: the program's own table work, without drawing or windows.
class TablesOnly
{
public:
    explicit TablesOnly(const CellTable& cities)
        : cities_(cities), distances_(5, 5, 1, 1), best_(5, 5, 0, 1), n_(cities.RowCount() - 1)
    {}
    // As BuildDistanceTable does: the writer keeps the table from one rebuild to the next and
    // rewrites only the cities an exchange moved.
    void buildDistances() { distanceWriter_.Write(cities_, distances_, n_); }
    void computeLegs() { WriteLegs(cities_, n_); }
    void recordIfShorter()
    {
        if (SumLegs(cities_, n_) >= bestLength_)
            return;
        bestLength_ = SumLegs(cities_, n_);
        CopyCells(best_, cities_);
    }
    void swapCities(int first, int second)
    {
        SwapRows(cities_, first, second);
        computeLegs();
        buildDistances();
    }
    const CellTable& cities() const { return cities_; }
    void startBest() { bestLength_ = SumLegs(cities_, n_); }

private:
    CellTable cities_;
    CellTable distances_;
    DistanceMatrixWriter distanceWriter_;
    CellTable best_;
    int n_;
    int bestLength_ = 0;
};

Timed tablesOnly(int n, int steps)
{
    Program program(n);
    TablesOnly model(Form2->SG);
    model.buildDistances();
    model.computeLegs();
    model.startBest();
    ExchangePattern pattern(model.cities(), [&model](int a, int b) { model.swapCities(a, b); });
    const auto step = [&] {
        model.buildDistances();
        model.computeLegs();
        model.recordIfShorter();
        pattern.Advance();
    };
    for (int i = 0; i < warmUpSteps; ++i)
        step();
    const Instant start = Instant::now();
    for (int i = 0; i < steps; ++i)
        step();
    return {{start, Instant::now()}, steps};
}

// From the menu command to the closing message.
Span heuristicSearch(int n)
{
    Program program(n);
    Instant end;
    SetMessageHook([&end](const std::string&) { end = Instant::now(); });
    const Instant start = Instant::now();
    Form1->eenheuristick1.Click();
    return {start, end};
}

// The figures for script/bench, one per line, named by the platform in use:
//   bruteforce offscreen N=10 steps_per_s=2823    (wall clock, median of three programs)
//   heuristic xcb N=100 seconds=2.012
// and the same by the thread's CPU time (cpu-bruteforce, cpu-heuristic).
void reportAll()
{
    const std::string platform = QGuiApplication::platformName().toStdString();
    for (const auto& [n, steps] : {std::pair{10, 700}, std::pair{30, 2000}, std::pair{100, 2000}}) {
        const Span span = medianOf([n, steps] { return windowedSteps(n, steps).span; });
        std::printf("bruteforce %s N=%d steps_per_s=%.0f\n", platform.c_str(), n,
                    steps / span.wall);
        std::printf("cpu-bruteforce %s N=%d steps_per_s=%.0f\n", platform.c_str(), n,
                    steps / span.cpu);
        std::fflush(stdout);
    }
    const Span heuristic = medianOf([] { return heuristicSearch(100); });
    std::printf("heuristic %s N=100 seconds=%.3f\n", platform.c_str(), heuristic.wall);
    std::printf("cpu-heuristic %s N=100 seconds=%.3f\n", platform.c_str(), heuristic.cpu);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication toolkit(argc, argv);

    // One measurement alone, e.g. for a profiler: "windows|calls|tables N STEPS" or
    // "heuristic N".
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 3) {
        const int n = args[2].toInt();
        if (args[1] == "heuristic") {
            const Span span = heuristicSearch(n);
            std::printf("heuristic, N = %d: %.3f s wall, %.3f s CPU\n", n, span.wall, span.cpu);
            return 0;
        }
        const int steps = args.size() > 3 ? args[3].toInt() : 200;
        const std::map<QString, std::function<Timed(int, int)>> measures = {
            {"windows", windowedSteps}, {"calls", stepCalls}, {"tables", tablesOnly}};
        const auto measure = measures.find(args[1]);
        if (measure == measures.end())
            return 2;
        const Timed timed = measure->second(n, steps);
        if (timed.steps == 0)
            return 1;
        std::printf("%s, N = %d: %.0f steps per second wall, %.0f CPU\n", qPrintable(args[1]), n,
                    timed.steps / timed.span.wall, timed.steps / timed.span.cpu);
        return 0;
    }
    reportAll();
    return 0;
}
