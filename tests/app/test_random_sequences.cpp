// Long random sequences of user actions against the real windows, with the invariants the
// program guarantees checked after every action, also after the actions that run nested
// inside a brute-force step. A failing seed prints itself and its actions; to replay one:
//   TRASIMO_SEED=<seed> [TRASIMO_ACTIONS=<count>] tests/app_test_random_sequences

#include "map/city_size.h"
#include "map/form3.h"
#include "model/form2.h"
#include "model/form4.h"
#include "model/form6.h"
#include "platform/random.h"
#include "platform/test_hooks.h"
#include "search/form5.h"
#include "support/app_fixture.h"
#include "support/brute_force_run.h"
#include "support/link_names.h"
#include "support/picture.h"
#include "support/tour_meter.h"
#include "support/ui_input.h"

#include <QClipboard>
#include <QMessageBox>
#include <QTest>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kMaxRunDepth = 3;      // brute-force runs nested in each other
constexpr double kNestedRate = 0.04; // chance of a nested action at a brute-force step
constexpr int kHeuristicMaxN = 14;   // keeps a heuristic search short
constexpr int kStepCost = 20000;     // brute-force steps of one action times N squared
constexpr int kStepsAfterFailure = 5000;

const std::string kKonec = "Konec ";
const std::string kTwoLinks = "Každý uzel má právě 2 spojení";
const std::string kNotTwoLinks = "Každý uzel nemá právě 2 spojení";

int distance(int x1, int y1, int x2, int y2)
{
    return roundedDistance({x1, y1}, {x2, y2});
}

std::string cityName(int index)
{
    return std::string(static_cast<std::size_t>(index / 26 + 1),
                       static_cast<char>('A' + index % 26));
}

int cityX(int row)
{
    return Form2->SG.CellInt(1, row);
}

int cityY(int row)
{
    return Form2->SG.CellInt(2, row);
}

// Every cell within a table's counts, and the counts.
struct Snapshot
{
    int cols = 0;
    int rows = 0;
    std::vector<std::string> cells;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const CellTable& table, int lastCol = -1)
{
    Snapshot s{table.ColCount(), table.RowCount(), {}};
    const int cols = lastCol < 0 ? table.ColCount() : std::min(lastCol + 1, table.ColCount());
    for (int row = 0; row < table.RowCount(); ++row)
        for (int col = 0; col < cols; ++col)
            s.cells.push_back(table.Cell(col, row));
    return s;
}

// The map's picture as it stands, without creating one: empty while the map has none.
Picture pictureSnapshot()
{
    return Form3->I1.HasPicture() ? mapPicture() : Picture();
}

bool pictureIsWhite()
{
    return allWhite(pictureSnapshot());
}

// The row and column of the link table named by this name alone, or -1 if none or several.
int onlyHeader(const std::string& name)
{
    const CellTable& lt = Form6->SG;
    int found = -1;
    for (int i = 1; i < std::max(lt.RowCount(), lt.ColCount()); ++i) {
        const bool row = i < lt.RowCount() && lt.Cell(0, i) == name;
        const bool col = i < lt.ColCount() && lt.Cell(i, 0) == name;
        if (!row && !col)
            continue;
        if (!row || !col || found > 0)
            return -1;
        found = i;
    }
    return found;
}

bool anyHeader(const std::string& name)
{
    const CellTable& lt = Form6->SG;
    for (int r = 1; r < lt.RowCount(); ++r)
        if (lt.Cell(0, r) == name)
            return true;
    return false;
}

// Rows of the city table, within its count, that bear the name.
int citiesNamed(const std::string& name)
{
    int count = 0;
    for (int r = 1; r < Form2->SG.RowCount(); ++r)
        count += Form2->SG.Cell(0, r) == name ? 1 : 0;
    return count;
}

// The row of the city whose 11 x 11 square holds the point, the lowest row first; -1 if none.
int cityAt(int x, int y)
{
    for (int r = 1; r < Form2->SG.RowCount(); ++r)
        if (std::abs(cityX(r) - x) <= CityRadius && std::abs(cityY(r) - y) <= CityRadius)
            return r;
    return -1;
}

// Drops the toolkit's note that a test event lies outside its window: releases outside the
// map are wanted here.
QtMessageHandler previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("occurs outside target window")))
        return;
    previousHandler(type, context, message);
}

// What the actions inside a brute-force run did, as far as it bears on what the run leaves.
struct Effects
{
    bool nested = false;   // any action ran inside the run
    bool nChanged = false; // the count control moved at some moment
    bool citiesChanged = false;
    bool heuristic = false; // writes BestLength and _min, not _MinR
    bool stopped = false;   // a stop request ended the run before its end rule

    void merge(const Effects& inner)
    {
        nested = nested || inner.nested;
        nChanged = nChanged || inner.nChanged;
        citiesChanged = citiesChanged || inner.citiesChanged;
        heuristic = heuristic || inner.heuristic;
        stopped = stopped || inner.stopped;
    }
};

enum class Action
{
    ArrowUp,
    ArrowDown,
    KeyUp,
    KeyDown,
    TypeCount,
    Generate,
    SetByHand,
    ShowWindow,
    CloseWindow,
    Konec,
    CloseMain,
    MapCommand,
    Heuristic,
    BruteForce,
    MapHover,
    MapClick,
    MapDrag,
    MapDoubleClick,
    MapRightClick,
    MapMenuItem,
    MinDoubleClick,
    MinRDoubleClick,
    GridKey,
    GridClick,
    MapPressAndHold,
};

struct Weighted
{
    Action action;
    int weight;
};

// How often each action is drawn at the top level and inside a brute-force step.
const std::vector<Weighted> kTopLevel = {
    {Action::ArrowUp, 4},         {Action::ArrowDown, 4},   {Action::KeyUp, 3},
    {Action::KeyDown, 3},         {Action::TypeCount, 8},   {Action::Generate, 9},
    {Action::SetByHand, 2},       {Action::ShowWindow, 5},  {Action::CloseWindow, 4},
    {Action::Konec, 1},           {Action::CloseMain, 1},   {Action::MapCommand, 5},
    {Action::Heuristic, 5},       {Action::BruteForce, 7},  {Action::MapHover, 3},
    {Action::MapClick, 3},        {Action::MapDrag, 7},     {Action::MapDoubleClick, 6},
    {Action::MapRightClick, 4},   {Action::MapMenuItem, 2}, {Action::MinDoubleClick, 2},
    {Action::MinRDoubleClick, 1}, {Action::GridKey, 5},     {Action::GridClick, 2},
};

const std::vector<Weighted> kNested = {
    {Action::ArrowUp, 3},         {Action::ArrowDown, 3},      {Action::TypeCount, 3},
    {Action::Generate, 4},        {Action::SetByHand, 1},      {Action::ShowWindow, 2},
    {Action::CloseWindow, 3},     {Action::Konec, 1},          {Action::CloseMain, 1},
    {Action::MapCommand, 2},      {Action::Heuristic, 3},      {Action::BruteForce, 4},
    {Action::MapDrag, 2},         {Action::MapDoubleClick, 3}, {Action::MapRightClick, 2},
    {Action::MapMenuItem, 1},     {Action::MinDoubleClick, 3}, {Action::GridKey, 2},
    {Action::MapPressAndHold, 3},
};

class Sequence
{
public:
    Sequence(std::uint32_t seed, int actions) : seed_(seed), rng_(seed), actionsLeft_(actions) {}

    bool run();
    std::string report() const;
    std::string summary() const;

private:
    // Sessions: one program from start to its quit request (or to the end of the sequence).
    void startProgram();
    void endProgram();

    // Drawing.
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    Action draw(const std::vector<Weighted>& table);
    Action drawAllowed(const std::vector<Weighted>& table);
    QPoint mapPoint();
    QPoint anyMapPoint();
    QPoint cityPoint(int r);
    QPoint pointOffMap();

    // Running one action with its checks.
    Effects act(Action action);
    Effects perform(Action action);
    void note(const std::string& text);
    void fail(const std::string& what);
    void check(bool ok, const std::string& what)
    {
        if (!ok)
            fail(what);
    }

    // The pump hook: counts steps, nests actions, requests stops.
    void onPump();
    void requestStop(const std::string& reason);
    void holdStep(bool mustRelease);

    // The actions.
    void countArrow(bool up);
    void countKey(bool up);
    void typeCount();
    Effects generate();
    void setByHand();
    void chooseCommand(TMenuItem& menu, int menuIndex, int item);
    void showWindow();
    void closeWindow();
    Effects quit(bool closeBox);
    void mapCommand();
    Effects heuristic();
    Effects bruteForce();
    void mapHover();
    void mapClick();
    void mapDrag();
    Effects mapDoubleClick();
    void contextMenu(bool rightClick);
    void minDoubleClick(bool onMin);
    void gridKey();
    void gridClick();
    void pressAndHold();
    void pressMap(QPoint at, Qt::MouseButton button);
    void releaseMap(QPoint at, Qt::MouseButton button);

    // The checks.
    void checkAlways();
    void checkLegsFresh(const std::string& after);
    void checkCityTableIsBest(const std::string& after);
    void checkBestLength(const std::string& after);
    void checkDistancesOfCities(const std::string& after);
    void checkMessages();
    void checkLinks();
    void linkDrawn(const std::string& from, const std::string& to, int length,
                   const Snapshot& before);
    void linkTablePrepared();
    void linksEmptied();

    std::uint32_t seed_;
    std::mt19937 rng_;
    int actionsLeft_;
    int actionNumber_ = 0;
    int nestedActions_ = 0;
    long totalSteps_ = 0;
    int programs_ = 0;
    // What the sequence went through, for its summary line.
    int runsToTheEnd_ = 0;
    int runsStopped_ = 0;
    int runsEndedByQuit_ = 0;
    int quitsDuringRuns_ = 0;
    int heuristics_ = 0;
    int linksDrawn_ = 0;
    int citiesAdded_ = 0;
    int popupsAnswered_ = 0;
    int menuBarChoices_ = 0;

    std::unique_ptr<AppFixture> app_;
    std::vector<std::string> log_;
    std::string failure_;
    std::string state_; // the tables when the failure was seen
    bool failed_ = false;
    long stepsAfterFailure_ = 0;

    // What the program must show, kept here from the actions alone.
    int n_ = 6;
    int firstPressed_ = 0; // 1 or 3 once a set-up button was pressed
    bool rebuilt_ = false; // the distance table was rebuilt at least once
    bool holding_ = false; // a mouse button is held on the map
    Qt::MouseButton heldButton_ = Qt::LeftButton;
    std::size_t expectedMessages_ = 0;
    bool quit_ = false;
    bool boxAfterQuit_ = false;
    std::unique_ptr<QTimer> boxWatch_;
    // Links drawn since the table was last emptied: every length recorded for two names,
    // and, for links whose two cities the headers name once each, the length their cells
    // must hold.
    std::map<LinkNames, std::set<int>> drawnLinks_;
    std::map<LinkNames, int> knownLinks_;

    // Brute-force runs in progress, innermost last, and the step budget of the top action.
    std::vector<Effects> runs_;
    int depth_ = 0;
    long stepsInAction_ = 0;
    long budget_ = 0;
    bool stopSinceRunStart_ = false;
};

bool Sequence::run()
{
    while (actionsLeft_ > 0 && !failed_) {
        startProgram();
        while (actionsLeft_ > 0 && !failed_ && !quit_) {
            --actionsLeft_;
            ++actionNumber_;
            stepsInAction_ = 0;
            budget_ = std::max(3, std::min(uniform(5, 300), kStepCost / (n_ * n_ + 4)));
            if (holding_) {
                holdStep(true);
                checkAlways();
                continue;
            }
            act(drawAllowed(kTopLevel));
        }
        endProgram();
    }
    return !failed_;
}

void Sequence::startProgram()
{
    app_ = std::make_unique<AppFixture>();
    SetRandSeed(static_cast<std::uint32_t>(rng_()));
    SetPumpHook(app_->app(), [this] { onPump(); });
    ++programs_;
    log_.clear();
    note("--- program starts (random seed " + std::to_string(RandSeed()) + ")");
    n_ = 6;
    firstPressed_ = 0;
    rebuilt_ = false;
    holding_ = false;
    expectedMessages_ = 0;
    quit_ = false;
    boxAfterQuit_ = false;
    stopSinceRunStart_ = false;
    linksEmptied();
    checkAlways();
}

void Sequence::endProgram()
{
    if (quit_) {
        QCoreApplication::processEvents();
        check(!boxAfterQuit_, "a message box waited for an answer after the quit request");
    }
    boxWatch_.reset();
    // The toolkit's test input remembers held buttons from one program to the next.
    if (holding_) {
        ui::PopupAnswer answer(-1);
        ui::release(ui::mapImage(), QPoint(-5, -5), heldButton_);
    }
    holding_ = false;
    app_.reset();
}

Action Sequence::draw(const std::vector<Weighted>& table)
{
    int total = 0;
    for (const Weighted& w : table)
        total += w.weight;
    int pick = uniform(0, total - 1);
    for (const Weighted& w : table) {
        if (pick < w.weight)
            return w.action;
        pick -= w.weight;
    }
    return table.front().action;
}

// Keeps each action cheap enough: searches over many cities would dominate the suite.
Action Sequence::drawAllowed(const std::vector<Weighted>& table)
{
    for (;;) {
        const Action action = draw(table);
        if (action == Action::Heuristic && n_ > kHeuristicMaxN)
            continue;
        if (action == Action::BruteForce && depth_ >= kMaxRunDepth)
            continue;
        return action;
    }
}

// A point of the picture: on a city (within its square), anywhere, or on the picture's edge.
// Never (0, 0): the test input takes a null point for the middle of the window.
QPoint Sequence::mapPoint()
{
    const QPoint at = anyMapPoint();
    return at.isNull() ? QPoint(1, 0) : at;
}

// A point within the square of the city in row r, kept on the picture.
QPoint Sequence::cityPoint(int r)
{
    const QPoint at(std::clamp(cityX(r) + uniform(-CityRadius, CityRadius), 0, 640),
                    std::clamp(cityY(r) + uniform(-CityRadius, CityRadius), 0, 496));
    return at.isNull() ? QPoint(1, 0) : at;
}

QPoint Sequence::anyMapPoint()
{
    const int rows = Form2->SG.RowCount() - 1;
    const int kind = uniform(0, 9);
    if (kind < 5 && rows >= 1)
        return cityPoint(uniform(1, rows));
    if (kind < 9)
        return {uniform(0, 640), uniform(0, 496)};
    return {uniform(0, 1) * 640, uniform(0, 1) * 496};
}

QPoint Sequence::pointOffMap()
{
    switch (uniform(0, 3)) {
    case 0:
        return {uniform(-60, -1), uniform(0, 496)};
    case 1:
        return {uniform(0, 640), uniform(-60, -1)};
    case 2:
        return {uniform(641, 700), uniform(0, 496)};
    default:
        return {uniform(0, 640), uniform(497, 560)};
    }
}

void Sequence::note(const std::string& text)
{
    std::string line =
        "#" + std::to_string(actionNumber_) + " " + std::string(2 * depth_, ' ') + text;
    log_.push_back(std::move(line));
}

// One table as its rows of cells, for the failure report.
std::string dump(const char* name, const CellTable& table)
{
    std::string out = std::string(name) + " (" + std::to_string(table.ColCount()) + " x " +
                      std::to_string(table.RowCount()) + "):";
    for (int row = 0; row < table.RowCount(); ++row) {
        out += "\n    ";
        for (int col = 0; col < table.ColCount(); ++col)
            out += (col ? " | " : "") + table.Cell(col, row);
    }
    return out + "\n";
}

void Sequence::fail(const std::string& what)
{
    if (failed_)
        return;
    failed_ = true;
    failure_ = what;
    note("!! " + what);
    state_ = "N = " + std::to_string(Form1->_PocMest.Position()) +
             ", BestLength = " + std::to_string(Form1->BestLength) + ", _min " +
             Form1->_min.Caption() + ", _MinR " + Form1->_MinR.Caption() + "\n" +
             dump("city table", Form2->SG) + dump("base table", Form5->SG) +
             dump("best table", Form5->SGMin);
}

std::string Sequence::report() const
{
    std::ostringstream out;
    out << "seed " << seed_ << " failed at action #" << actionNumber_ << ": " << failure_ << "\n"
        << "replay: TRASIMO_SEED=" << seed_ << " TRASIMO_ACTIONS=" << actionNumber_
        << " tests/app_test_random_sequences\nactions of this program:\n";
    const std::size_t first = log_.size() > 400 ? log_.size() - 400 : 0;
    for (std::size_t i = first; i < log_.size(); ++i)
        out << "  " << log_[i] << "\n";
    out << "when it failed: " << state_;
    return out.str();
}

std::string Sequence::summary() const
{
    const auto n = [](long value) { return std::to_string(value); };
    return "seed " + n(seed_) + ": " + n(actionNumber_) + " actions and " + n(nestedActions_) +
           " nested ones in " + n(programs_) + " programs; " + n(totalSteps_) +
           " brute-force steps in runs ending by their rule " + n(runsToTheEnd_) + ", by a stop " +
           n(runsStopped_) + ", by a quit " + n(runsEndedByQuit_) + " (quits during a run " +
           n(quitsDuringRuns_) + "); heuristic searches " + n(heuristics_) + ", links drawn " +
           n(linksDrawn_) + ", cities added " + n(citiesAdded_) + ", popups answered " +
           n(popupsAnswered_) + ", menu bar choices " + n(menuBarChoices_);
}

// ---- running an action ----

Effects Sequence::act(Action action)
{
    const int nBefore = Form1->_PocMest.Position();
    Effects effects = perform(action);
    if (Form1 && Form1->_PocMest.Position() != nBefore)
        effects.nChanged = true;
    if (!quit_)
        checkAlways();
    return effects;
}

Effects Sequence::perform(Action action)
{
    switch (action) {
    case Action::ArrowUp:
    case Action::ArrowDown:
        countArrow(action == Action::ArrowUp);
        return {};
    case Action::KeyUp:
    case Action::KeyDown:
        countKey(action == Action::KeyUp);
        return {};
    case Action::TypeCount:
        typeCount();
        return {};
    case Action::Generate:
        return generate();
    case Action::SetByHand:
        setByHand();
        return {};
    case Action::ShowWindow:
        showWindow();
        return {};
    case Action::CloseWindow:
        closeWindow();
        return {};
    case Action::Konec:
    case Action::CloseMain:
        return quit(action == Action::CloseMain);
    case Action::MapCommand:
        mapCommand();
        return {};
    case Action::Heuristic:
        return heuristic();
    case Action::BruteForce:
        return bruteForce();
    case Action::MapHover:
        mapHover();
        return {};
    case Action::MapClick:
        mapClick();
        return {};
    case Action::MapDrag:
        mapDrag();
        return {};
    case Action::MapDoubleClick:
        return mapDoubleClick();
    case Action::MapRightClick:
    case Action::MapMenuItem:
        contextMenu(action == Action::MapRightClick);
        return {};
    case Action::MinDoubleClick:
    case Action::MinRDoubleClick:
        minDoubleClick(action == Action::MinDoubleClick);
        return {};
    case Action::GridKey:
        gridKey();
        return {};
    case Action::GridClick:
        gridClick();
        return {};
    case Action::MapPressAndHold:
        pressAndHold();
        return {};
    }
    return {};
}

// ---- the pump hook ----

void Sequence::onPump()
{
    ++totalSteps_;
    ++stepsInAction_;
    if (quit_)
        fail("a brute-force step ran after the quit request");
    if (stopSinceRunStart_)
        fail("a brute-force step ran after a stop request");
    if (runs_.empty()) {
        fail("the event pump ran outside any brute-force run");
        return;
    }
    if (failed_) {
        if (++stepsAfterFailure_ > kStepsAfterFailure) {
            std::fprintf(stderr, "%s\nthe brute-force run does not end; giving up\n",
                         report().c_str());
            std::abort();
        }
        if (!stopSinceRunStart_)
            requestStop("after a failure");
        return;
    }
    const bool overBudget = stepsInAction_ >= budget_;
    if (holding_) {
        holdStep(overBudget);
        if (!overBudget)
            return;
    }
    if (overBudget) {
        requestStop("after " + std::to_string(stepsInAction_) + " steps");
        return;
    }
    if (!chance(kNestedRate))
        return;
    ++nestedActions_;
    const Effects inner = act(drawAllowed(kNested));
    Effects& run = runs_.back();
    run.merge(inner);
    run.nested = true;
}

void Sequence::requestStop(const std::string& reason)
{
    note("double-click on _min (stop " + reason + ")");
    ui::doubleClick(ui::labelOf(*Form1, Form1->_min), QPoint(3, 3));
    stopSinceRunStart_ = true;
    for (Effects& run : runs_)
        run.stopped = true;
    check(Form1->StopRequested, "a double-click on _min did not request a stop");
}

// While a button is held on the map only the mouse moves, until it is released.
void Sequence::holdStep(bool mustRelease)
{
    if (!mustRelease && chance(0.5)) {
        const QPoint at = chance(0.8) ? mapPoint() : pointOffMap();
        note("move held mouse to " + std::to_string(at.x()) + "," + std::to_string(at.y()));
        ui::move(ui::mapImage(), at);
        return;
    }
    if (!mustRelease && !chance(0.3))
        return;
    releaseMap(chance(0.8) ? mapPoint() : pointOffMap(), heldButton_);
}

// ---- actions: the count control ----

void Sequence::countArrow(bool up)
{
    note(up ? "click up arrow" : "click down arrow");
    ui::click(ui::arrow(*Form1, up ? Qt::UpArrow : Qt::DownArrow));
    n_ = std::clamp(n_ + (up ? 1 : -1), 0, 100);
}

void Sequence::countKey(bool up)
{
    note(up ? "key Up in the count" : "key Down in the count");
    QTest::keyClick(ui::lineEdit(*Form1), up ? Qt::Key_Up : Qt::Key_Down);
    n_ = std::clamp(n_ + (up ? 1 : -1), 0, 100);
}

void Sequence::typeCount()
{
    static const std::array<const char*, 6> invalid = {"abc", "-5", "150", "", " 7", "0x10"};
    std::string text;
    int value = -1;
    if (chance(0.35)) {
        text = invalid[static_cast<std::size_t>(uniform(0, int(invalid.size()) - 1))];
    } else {
        const int kind = uniform(0, 99);
        value = kind < 70   ? uniform(0, 9)
                : kind < 92 ? uniform(10, kHeuristicMaxN + 2)
                : kind < 98 ? uniform(26, 28)
                            : 100;
        text = std::to_string(value);
    }
    // Key by key where every prefix reads as the whole does; else as one change.
    const bool byKeys = text != "150" && text != "0x10";
    note(std::string(byKeys ? "type" : "paste") + " \"" + text + "\" into the count");
    QLineEdit* edit = ui::lineEdit(*Form1);
    if (byKeys)
        ui::typeText(edit, QString::fromStdString(text));
    else
        ui::replaceText(edit, QString::fromStdString(text));
    check(edit->text() == QString::fromStdString(text),
          "the count's edit does not show what was typed");
    if (value >= 0)
        n_ = value;
}

// ---- actions: set-up buttons ----

Effects Sequence::generate()
{
    const bool enabled = Form1->Button1.Enabled();
    note(std::string("click \"Generuj náhodné\"") + (enabled ? "" : " (disabled)"));
    const Snapshot before = snapshot(Form2->SG);
    ui::click(ui::button(*Form1, "Generuj náhodné"));
    if (!enabled) {
        check(snapshot(Form2->SG) == before,
              "a disabled \"Generuj náhodné\" changed the city table");
        return {};
    }
    if (firstPressed_ == 0)
        firstPressed_ = 1;
    rebuilt_ = true;
    const int n = n_;
    const CellTable& sg = Form2->SG;
    check(sg.RowCount() == n + 1, "\"Generuj náhodné\" left the city table without N + 1 rows");
    for (int r = 1; r <= n && !failed_; ++r) {
        check(sg.Cell(0, r) == cityName(r - 1), "city " + std::to_string(r) + " is misnamed");
        check(cityX(r) >= 10 && cityX(r) <= 630 && cityY(r) >= 10 && cityY(r) <= 477,
              "city " + sg.Cell(0, r) + " lies outside 10..630 x 10..477");
    }
    checkLegsFresh("\"Generuj náhodné\"");
    for (int i = 1; i <= n && !failed_; ++i)
        for (int j = 1; j <= n; ++j)
            check(Form4->SG.CellInt(j, i) == distance(cityX(i), cityY(i), cityX(j), cityY(j)),
                  "the distance table does not hold the distances of the new cities");
    check(snapshot(Form5->SG) == snapshot(sg), "the base table is not the new arrangement");
    check(Form6->SG.RowCount() == n + 1 && Form6->SG.ColCount() == n + 1,
          "the link table was not prepared for N cities");
    for (int r = 1; r <= n && !failed_; ++r)
        for (int c = 1; c <= n; ++c)
            check(Form6->SG.Cell(c, r) == (c == r ? "0" : ""),
                  "\"Generuj náhodné\" did not start without links");
    linksEmptied();
    check(Form2->Visible() && Form3->Visible(), "the city table or the map is not shown");
    Effects effects;
    effects.citiesChanged = true;
    return effects;
}

void Sequence::setByHand()
{
    const bool enabled = Form1->Button3.Enabled();
    note(std::string("click \"Nastav ručně\"") + (enabled ? "" : " (disabled)"));
    const Snapshot before = snapshot(Form2->SG);
    ui::click(ui::button(*Form1, "Nastav ručně"));
    check(snapshot(Form2->SG) == before, "\"Nastav ručně\" changed the city table");
    if (!enabled)
        return;
    if (firstPressed_ == 0)
        firstPressed_ = 3;
    n_ = 0;
    check(Form3->Visible(), "\"Nastav ručně\" did not show the map");
    check(pictureIsWhite(), "\"Nastav ručně\" left something on the map");
}

// ---- actions: menus and windows ----

// Half the time through the menu bar with the mouse, else the item's own click.
void Sequence::chooseCommand(TMenuItem& menu, int menuIndex, int item)
{
    if (chance(0.5) && ui::chooseFromMenuBar(*Form1, menuIndex, item)) {
        ++menuBarChoices_;
        return;
    }
    menu.Items(item).Click();
}

void Sequence::showWindow()
{
    const int item = uniform(0, 3);
    TForm* const forms[] = {Form2, Form4, Form3, Form6};
    note("menu Okna > \"" + Form1->Okna1.Items(item).Caption() + "\"");
    const Picture picture = pictureSnapshot();
    chooseCommand(Form1->Okna1, 0, item);
    check(forms[item]->Visible(), "a window chosen in \"Okna\" is not shown");
    if (item == 2)
        check(pictureSnapshot() == picture, "\"Obrázek mapy měst\" drew on the map");
}

void Sequence::closeWindow()
{
    TForm* const forms[] = {Form2, Form3, Form4, Form6};
    TForm* form = forms[uniform(0, 3)];
    if (!form->Visible())
        return;
    note("close box of \"" + form->Caption() + "\"");
    form->window().close();
    check(!form->Visible(), "a closed window stays visible");
    check(!app_->app().Terminated(), "closing a secondary window ended the program");
}

Effects Sequence::quit(bool closeBox)
{
    note(closeBox ? "close box of the main window" : "menu Okna > \"Konec\"");
    if (closeBox)
        Form1->window().close();
    else
        chooseCommand(Form1->Okna1, 0, 4);
    check(app_->app().Terminated(), "the quit request was not taken in");
    Effects effects;
    if (quit_)
        return effects;
    quit_ = true;
    quitsDuringRuns_ += depth_ > 0 ? 1 : 0;
    // From now on nobody can answer a box: one that waits is a fault, and is closed here.
    SetMessageHook(nullptr);
    boxWatch_ = std::make_unique<QTimer>();
    boxWatch_->setInterval(5);
    QObject::connect(boxWatch_.get(), &QTimer::timeout, [this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxAfterQuit_ = true;
            box->done(QMessageBox::Ok);
        }
    });
    boxWatch_->start();
    // Events that were already pending still run in the same pump.
    if (depth_ > 0) {
        for (int i = uniform(0, 2); i > 0; --i) {
            const Action next = chance(0.5) ? Action::BruteForce : Action::Heuristic;
            if ((next == Action::Heuristic && n_ > kHeuristicMaxN))
                continue;
            effects.merge(act(next));
        }
    }
    return effects;
}

void Sequence::mapCommand()
{
    const int item = uniform(0, 2);
    note("menu Mapa > \"" + Form1->Data1.Items(item).Caption() + "\"");
    chooseCommand(Form1->Data1, 1, item);
    check(Form3->Visible(), "a \"Mapa\" command did not show the map");
    if (n_ <= 0)
        check(pictureIsWhite(), "a \"Mapa\" command drew something with no city");
    const int last = n_;
    // The last city drawn keeps the left edge of its circle: no later circle or name covers it.
    if (item == 0 && last >= 1 && cityX(last) >= CityRadius && cityX(last) <= 640 &&
        cityY(last) >= 2 && cityY(last) <= 495) {
        bool outline = false;
        for (int dy = -2; dy <= 1; ++dy)
            outline = outline ||
                      (Form3->I1.Canvas().Pixel(cityX(last) - CityRadius, cityY(last) + dy) == 0);
        check(outline, "\"Města\" shows no circle around city " + std::to_string(last));
    }
}

// ---- actions: searches ----

Effects Sequence::heuristic()
{
    note("menu Řeš optimální > \"Řešení heuristické\"");
    const Snapshot baseBefore = snapshot(Form5->SG, 2);
    chooseCommand(Form1->e1, 2, 0);
    ++heuristics_;
    if (!quit_)
        ++expectedMessages_;
    checkMessages();
    checkCityTableIsBest("the heuristic search");
    check(Form1->_min.Caption() == std::to_string(Form1->BestLength),
          "after the heuristic search _min is not BestLength");
    check(snapshot(Form5->SG, 2) == baseBefore,
          "the heuristic search changed the base arrangement");
    if (n_ <= Form2->SG.RowCount() - 1) {
        checkBestLength("the heuristic search");
        checkLegsFresh("the heuristic search");
        checkDistancesOfCities("the heuristic search");
    }
    Effects effects;
    effects.heuristic = true;
    return effects;
}

Effects Sequence::bruteForce()
{
    note("menu Řeš optimální > \"Řešení brutální silou\"");
    if (quit_) {
        const Snapshot before = snapshot(Form2->SG);
        const long steps = totalSteps_;
        chooseCommand(Form1->e1, 2, 1);
        check(totalSteps_ == steps && snapshot(Form2->SG) == before,
              "a brute-force run started after the quit request");
        return {};
    }
    const int m = Form2->SG.RowCount() - 1;
    std::set<std::string> names;
    bool plainNames = true;
    for (int r = 1; r <= m; ++r) {
        plainNames = plainNames && Form2->SG.Cell(0, r).size() == 1;
        names.insert(Form2->SG.Cell(0, r));
    }
    plainNames = plainNames && int(names.size()) == m;
    const long stepsBefore = totalSteps_;
    runs_.emplace_back();
    stopSinceRunStart_ = false;
    rebuilt_ = true;
    ++depth_;
    chooseCommand(Form1->e1, 2, 1);
    --depth_;
    Effects run = runs_.back();
    runs_.pop_back();
    const long steps = totalSteps_ - stepsBefore;
    ++(quit_ ? runsEndedByQuit_ : run.stopped ? runsStopped_ : runsToTheEnd_);

    checkCityTableIsBest("a brute-force run");
    check(Form3->Visible(), "a brute-force run did not leave the map shown");
    check(Form1->StopRequested == stopSinceRunStart_,
          "StopRequested after a run does not match the stop requests made");
    const std::string bestLength = std::to_string(Form1->BestLength);
    if (run.heuristic)
        check(Form1->_MinR.Caption() == bestLength || Form1->_min.Caption() == bestLength,
              "after a run BestLength is neither _MinR nor _min");
    else
        check(Form1->_MinR.Caption() == bestLength, "after a run _MinR is not BestLength");
    if (!run.nChanged && n_ <= Form2->SG.RowCount() - 1) {
        checkBestLength("a brute-force run");
        checkLegsFresh("a brute-force run");
        // With N below M the run moves cities in and out of the first N rows, so the last
        // exchange's distance table can hold other cities than the restored best.
        if (!run.citiesChanged && n_ == Form2->SG.RowCount() - 1)
            checkDistancesOfCities("a brute-force run");
    }
    if (!run.nested && !run.stopped && plainNames && !quit_) {
        const long expected = runSteps(m);
        check(steps == expected, "a run over " + std::to_string(m) + " cities took " +
                                     std::to_string(steps) + " steps, not " +
                                     std::to_string(expected));
    }
    if (!runs_.empty())
        runs_.back().nested = true;
    return run;
}

// ---- actions: the map ----

void Sequence::pressMap(QPoint at, Qt::MouseButton button)
{
    const bool draggingBefore = Form3->Dragging;
    const int hit = cityAt(at.x(), at.y());
    ui::press(ui::mapImage(), at, button);
    check(Form3->DragCity == hit, "a press on the map did not find the city under it");
    if (hit > 0)
        check(Form3->Dragging && Form3->StartX == cityX(hit) && Form3->StartY == cityY(hit),
              "a press on a city did not start a drag at its centre");
    else
        check(Form3->Dragging == draggingBefore && Form3->StartX == at.x() &&
                  Form3->StartY == at.y(),
              "a press off every city changed the drag state");
}

void Sequence::releaseMap(QPoint at, Qt::MouseButton button)
{
    note("release at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
    const bool dragging = Form3->Dragging;
    const int from = Form3->DragCity;
    const int to = cityAt(at.x(), at.y());
    const Snapshot links = snapshot(Form6->SG);
    // A right release opens the map's popup menu: it is left with Escape.
    std::unique_ptr<ui::PopupAnswer> answer;
    if (button == Qt::RightButton)
        answer = std::make_unique<ui::PopupAnswer>(-1);
    ui::release(ui::mapImage(), at, button);
    holding_ = false;
    check(!Form3->Dragging, "a release did not end the drag");
    if (dragging && from > 0 && to > 0 && from != to) {
        ++linksDrawn_;
        linkDrawn(Form2->SG.Cell(0, from), Form2->SG.Cell(0, to),
                  distance(cityX(from), cityY(from), cityX(to), cityY(to)), links);
    } else {
        check(snapshot(Form6->SG) == links, "a release that made no link changed the link table");
    }
}

void Sequence::mapHover()
{
    if (!Form3->Visible())
        return;
    const QPoint at = mapPoint();
    note("move over the map to " + std::to_string(at.x()) + "," + std::to_string(at.y()));
    const Snapshot links = snapshot(Form6->SG);
    const Picture picture = pictureSnapshot();
    ui::move(ui::mapImage(), at);
    check(pictureSnapshot() == picture && snapshot(Form6->SG) == links,
          "a move without a drag changed the map or the links");
}

void Sequence::mapClick()
{
    if (!Form3->Visible())
        return;
    const QPoint at = mapPoint();
    note("click on the map at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
    pressMap(at, Qt::LeftButton);
    releaseMap(at, Qt::LeftButton);
}

void Sequence::mapDrag()
{
    if (!Form3->Visible())
        return;
    // Half the drags go from one placed city to another, the way links are drawn.
    const bool link = chance(0.5) && n_ >= 2;
    const QPoint from = link ? cityPoint(uniform(1, n_)) : mapPoint();
    const Qt::MouseButton button = chance(0.85) ? Qt::LeftButton : Qt::MiddleButton;
    note("drag from " + std::to_string(from.x()) + "," + std::to_string(from.y()) +
         (button == Qt::LeftButton ? "" : " (middle button)"));
    pressMap(from, button);
    for (int i = uniform(0, 4); i > 0; --i) {
        const QPoint at = chance(0.8) ? mapPoint() : pointOffMap();
        note("  via " + std::to_string(at.x()) + "," + std::to_string(at.y()));
        ui::move(ui::mapImage(), at);
    }
    releaseMap(link           ? cityPoint(uniform(1, n_))
               : chance(0.85) ? mapPoint()
                              : pointOffMap(),
               button);
}

Effects Sequence::mapDoubleClick()
{
    if (!Form3->Visible())
        return {};
    const QPoint at = mapPoint();
    note("double-click on the map at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
    const int hit = cityAt(at.x(), at.y());
    const QPoint placed = hit > 0 ? QPoint(cityX(hit), cityY(hit)) : at;
    ui::doubleClick(ui::mapImage(), at);
    ++citiesAdded_;
    n_ = std::min(n_ + 1, 100);
    const CellTable& sg = Form2->SG;
    check(sg.Cell(0, n_) == cityName(n_ - 1) && cityX(n_) == placed.x() &&
              cityY(n_) == placed.y() && sg.Cell(3, n_).empty(),
          "a double-click did not add city " + cityName(n_ - 1) + " at " +
              std::to_string(placed.x()) + "," + std::to_string(placed.y()) + "; row " +
              std::to_string(n_) + " holds " + sg.Cell(0, n_) + " " + sg.Cell(1, n_) + "," +
              sg.Cell(2, n_) + " leg \"" + sg.Cell(3, n_) + "\", count " +
              std::to_string(Form1->_PocMest.Position()));
    check(!Form3->Dragging, "a double-click left a drag going");
    if (n_ >= 2) {
        check(sg.RowCount() == n_ + 1, "a double-click did not give the city table N + 1 rows");
        check(snapshot(Form5->SG) == snapshot(sg), "a double-click did not save the base table");
        check(Form6->SG.RowCount() == n_ + 1, "a double-click did not prepare the link table");
        linkTablePrepared();
    }
    Effects effects;
    effects.citiesChanged = true;
    return effects;
}

// A right click on the map and the popup menu answered by keys, or an item's own click.
void Sequence::contextMenu(bool rightClick)
{
    if (rightClick && !Form3->Visible())
        return;
    const int choice = uniform(rightClick ? 0 : 1, 3); // 0: Escape
    const std::string caption =
        choice == 0 ? "Escape" : Form3->PopupMenu1.Items(choice - 1).Caption();
    const Snapshot links = snapshot(Form6->SG);
    // Link table read here, the way the test and the sum are defined.
    const CellTable& lt = Form6->SG;
    bool everyTwo = true;
    long sum = 0;
    for (int r = 1; r < lt.RowCount(); ++r) {
        int count = 0;
        for (int c = 1; c < lt.ColCount(); ++c) {
            count += lt.CellInt(c, r) > 0 ? 1 : 0;
            if (c != r)
                sum += lt.CellInt(c, r);
        }
        everyTwo = everyTwo && count == 2;
    }
    if (rightClick) {
        const QPoint at = mapPoint();
        note("right click on the map at " + std::to_string(at.x()) + "," + std::to_string(at.y()) +
             ", popup: " + caption);
        ui::PopupAnswer answer(choice - 1);
        ui::click(ui::mapImage(), at, Qt::RightButton);
        check(answer.answered, "a right click on the map opened no popup menu");
        ++popupsAnswered_;
        check(choice == 0 || answer.chosen == caption, "the popup menu does not hold " + caption);
        check(!Form3->Dragging, "a right click left a drag going");
    } else {
        note("popup item \"" + caption + "\" clicked directly");
        Form3->PopupMenu1.Items(choice - 1).Click();
    }
    switch (choice) {
    case 1:
        if (!quit_)
            ++expectedMessages_;
        checkMessages();
        if (!quit_ && !app_->messages.empty())
            check(app_->messages.back() == (everyTwo ? kTwoLinks : kNotTwoLinks),
                  "\"Hamiltonovská cesta?\" gave the wrong answer");
        break;
    case 2:
        check(Form1->_MinRuc.Caption() == std::to_string(sum / 2),
              "\"Spočti délku spoje\" shows " + Form1->_MinRuc.Caption() +
                  ", not half the links' total " + std::to_string(sum) + " of a " +
                  std::to_string(lt.ColCount()) + " x " + std::to_string(lt.RowCount()) + " table");
        break;
    case 3:
        for (int r = 1; r < lt.RowCount(); ++r)
            for (int c = 1; c < lt.ColCount(); ++c)
                check(lt.Cell(c, r).empty(), "\"Nuluji spoje\" left a link in the table");
        linksEmptied();
        break;
    default:
        check(snapshot(Form6->SG) == links, "an escaped popup changed the links");
    }
}

void Sequence::minDoubleClick(bool onMin)
{
    if (onMin) {
        requestStop("by the user");
        return;
    }
    note("double-click on _MinR");
    const bool before = Form1->StopRequested;
    ui::doubleClick(ui::labelOf(*Form1, Form1->_MinR), QPoint(3, 3));
    check(Form1->StopRequested == before, "a double-click on _MinR changed the stop request");
}

// ---- actions: grids ----

void Sequence::gridKey()
{
    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
        bool copies;
    };
    static const std::array<Key, 12> keys = {{
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C", true},
        {Qt::Key_Insert, Qt::ControlModifier, "Ctrl+Insert", true},
        {Qt::Key_Delete, Qt::ShiftModifier, "Shift+Delete", false},
        {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert", false},
        {Qt::Key_V, Qt::ControlModifier, "Ctrl+V", false},
        {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right", false},
        {Qt::Key_Down, Qt::ShiftModifier, "Shift+Down", false},
        {Qt::Key_Up, Qt::NoModifier, "Up", false},
        {Qt::Key_PageDown, Qt::NoModifier, "PageDown", false},
        {Qt::Key_End, Qt::NoModifier, "End", false},
        {Qt::Key_Delete, Qt::NoModifier, "Delete", false},
        {Qt::Key_7, Qt::NoModifier, "7", false},
    }};
    TForm* const forms[] = {Form2, Form4, Form6};
    TStringAlignGrid* const grids[] = {&Form2->SG, &Form4->SG, &Form6->SG};
    const int which = uniform(0, 2);
    if (!forms[which]->Visible())
        return;
    const Key& key = keys[static_cast<std::size_t>(uniform(0, int(keys.size()) - 1))];
    note(std::string("key ") + key.name + " in the grid of \"" + forms[which]->Caption() + "\"");
    const Snapshot before = snapshot(*grids[which]);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(ui::gridOf(*forms[which]), key.key, key.modifiers);
    check(snapshot(*grids[which]) == before, "a key changed the cells of a grid");
    if (key.copies)
        check(QGuiApplication::clipboard()->text().toStdString() == grids[which]->SelectionText(),
              "a copy key did not put the selection on the clipboard");
}

void Sequence::gridClick()
{
    TForm* const forms[] = {Form2, Form4, Form6};
    TForm* form = forms[uniform(0, 2)];
    if (!form->Visible())
        return;
    GridWidget* grid = ui::gridOf(*form);
    QWidget* area = grid->viewport();
    const QPoint at(uniform(0, std::max(0, area->width() - 1)),
                    uniform(0, std::max(0, area->height() - 1)));
    note("click in the grid of \"" + form->Caption() + "\" at " + std::to_string(at.x()) + "," +
         std::to_string(at.y()));
    ui::click(area, at);
}

// Inside a brute-force step: the button goes down now and comes up at a later step.
void Sequence::pressAndHold()
{
    if (!Form3->Visible() || holding_)
        return;
    const QPoint at = mapPoint();
    heldButton_ = chance(0.8) ? Qt::LeftButton : Qt::RightButton;
    note("press and hold " + std::string(heldButton_ == Qt::LeftButton ? "left" : "right") +
         " at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
    pressMap(at, heldButton_);
    holding_ = true;
}

// ---- checks ----

void Sequence::checkAlways()
{
    if (failed_)
        return;
    check(ui::mapImage()->size() == QSize(641, 497), "the map image changed its size");
    if (Form3->I1.HasPicture())
        check(Form3->I1.Canvas().Width() == 641 && Form3->I1.Canvas().Height() == 497,
              "the map picture changed its size");
    check(Form3->ClientWidth() == 641 && Form3->ClientHeight() == 498,
          "the map window changed its client size");
    check(!Form5->Visible(), "the tour store window was shown");
    check(Form1->Visible(), "the main window is hidden while the program runs");
    const int n = Form1->_PocMest.Position();
    check(n == n_, "the count shows " + std::to_string(n) + ", expected " + std::to_string(n_));
    const bool b1 = Form1->Button1.Enabled();
    const bool b3 = Form1->Button3.Enabled();
    check(firstPressed_ == 0   ? (b1 && b3)
          : firstPressed_ == 1 ? (b1 && !b3)
                               : (!b1 && b3),
          "the set-up buttons are not enabled as the first press decided");
    for (const auto& [label, table] :
         {std::pair{&Form5->_suma, &Form5->SG}, {&Form5->_Suma1, &Form5->SGMin}})
        check(label->Caption() == "_suma" ||
                  label->Caption() == std::to_string(Form5->LegSum(*table)),
              "a sum label of the tour store does not show its table's leg sum");
    const CellTable& lt = Form6->SG;
    for (int r = 1; r <= 101 && !failed_; ++r)
        for (int c = r + 1; c <= 101; ++c)
            check(lt.Cell(c, r) == lt.Cell(r, c), "the link table is not symmetric");
    if (rebuilt_) {
        const CellTable& dt = Form4->SG;
        check(dt.ColCount() == dt.RowCount(), "the distance table is not square");
        for (int i = 1; i < dt.RowCount() && !failed_; ++i) {
            check(dt.Cell(i, i) == "0" && dt.Cell(0, i) == dt.Cell(i, 0),
                  "the distance table's diagonal or headers are wrong");
            for (int j = i + 1; j < dt.RowCount(); ++j)
                check(dt.Cell(j, i) == dt.Cell(i, j), "the distance table is not symmetric");
        }
    }
    if (!holding_)
        check(!Form3->Dragging, "a drag is going on with no button held");
    checkLinks();
    checkMessages();
}

// Every link cell holds the length of a link drawn between the cities its headers name, and
// every link drawn between cities the headers name once each is there.
void Sequence::checkLinks()
{
    const CellTable& lt = Form6->SG;
    for (int r = 1; r < lt.RowCount() && !failed_; ++r)
        for (int c = 1; c < lt.ColCount(); ++c) {
            const std::string& text = lt.Cell(c, r);
            if (c == r || text.empty())
                continue;
            const auto drawn = drawnLinks_.find(linkNames(lt.Cell(0, r), lt.Cell(c, 0)));
            check(drawn != drawnLinks_.end() && drawn->second.count(lt.CellInt(c, r)) == 1 &&
                      text == std::to_string(lt.CellInt(c, r)),
                  "link cell " + std::to_string(c) + "," + std::to_string(r) + " holds " + text +
                      ", no link drawn between " + lt.Cell(0, r) + " and " + lt.Cell(c, 0));
        }
    for (const auto& [names, length] : knownLinks_) {
        const int a = onlyHeader(names.first);
        const int b = onlyHeader(names.second);
        check(a > 0 && b > 0 && lt.Cell(b, a) == std::to_string(length),
              "the link " + names.first + "-" + names.second + " of length " +
                  std::to_string(length) + " is missing from the link table");
    }
}

// A link is written under the names of its cities, if the headers name them.
void Sequence::linkDrawn(const std::string& from, const std::string& to, int length,
                         const Snapshot& before)
{
    const LinkNames names = linkNames(from, to);
    const int a = onlyHeader(from);
    const int b = onlyHeader(to);
    if (a > 0 && b > 0 && citiesNamed(from) == 1 && citiesNamed(to) == 1) {
        check(Form6->SG.CellInt(a, b) == length && Form6->SG.CellInt(b, a) == length,
              "a link was not recorded with its length both ways under its cities' names");
        drawnLinks_[names].insert(length);
        knownLinks_[names] = length;
    } else if (!anyHeader(from) || !anyHeader(to)) {
        check(snapshot(Form6->SG) == before,
              "a link of a city the link table does not name changed the table");
    } else {
        // Of several cities of one name, which one the link joins is the program's to say.
        drawnLinks_[names].insert(length);
        knownLinks_.erase(names);
    }
}

// The headers now name the cities of the city table; links of cities left out are gone.
void Sequence::linkTablePrepared()
{
    std::erase_if(knownLinks_, [](const auto& link) {
        return onlyHeader(link.first.first) < 0 || onlyHeader(link.first.second) < 0;
    });
}

void Sequence::linksEmptied()
{
    drawnLinks_.clear();
    knownLinks_.clear();
}

void Sequence::checkMessages()
{
    if (quit_)
        return;
    for (const std::string& text : app_->messages)
        check(text == kKonec || text == kTwoLinks || text == kNotTwoLinks,
              "unexpected message: " + text);
    check(app_->messages.size() == expectedMessages_, std::to_string(app_->messages.size()) +
                                                          " messages shown, expected " +
                                                          std::to_string(expectedMessages_));
}

// Rows 1 to N carry the legs of the closed round trip through them.
void Sequence::checkLegsFresh(const std::string& after)
{
    const int n = n_;
    for (int r = 1; r <= n && !failed_; ++r) {
        const int next = r == n ? 1 : r + 1;
        check(Form2->SG.CellInt(3, r) == distance(cityX(r), cityY(r), cityX(next), cityY(next)),
              "after " + after + " the leg of row " + std::to_string(r) + " is not its distance");
    }
}

void Sequence::checkCityTableIsBest(const std::string& after)
{
    check(snapshot(Form2->SG) == snapshot(Form5->SGMin),
          "after " + after + " the city table does not hold the best arrangement");
}

void Sequence::checkBestLength(const std::string& after)
{
    int sum = 0;
    for (int r = 1; r <= n_; ++r)
        sum += Form5->SGMin.CellInt(3, r);
    check(sum == Form1->BestLength, "after " + after + " BestLength " +
                                        std::to_string(Form1->BestLength) +
                                        " is not the best table's leg sum " + std::to_string(sum));
}

// The distance table belongs to the cities in the city table, in some order of them.
void Sequence::checkDistancesOfCities(const std::string& after)
{
    std::map<std::string, std::pair<int, int>> at;
    for (int r = 1; r <= n_; ++r)
        if (!at.emplace(Form2->SG.Cell(0, r), std::pair{cityX(r), cityY(r)}).second)
            return; // a name twice: the order cannot be told
    const CellTable& dt = Form4->SG;
    check(dt.RowCount() == n_ + 1, "after " + after + " the distance table is not N + 1 square");
    for (int i = 1; i <= n_ && !failed_; ++i) {
        const auto a = at.find(dt.Cell(0, i));
        check(a != at.end(),
              "after " + after + " the distance table names a city not in the table");
        if (a == at.end())
            return;
        for (int j = 1; j <= n_ && !failed_; ++j) {
            const auto b = at.find(dt.Cell(0, j));
            if (b == at.end())
                return;
            check(dt.CellInt(j, i) == distance(a->second.first, a->second.second, b->second.first,
                                               b->second.second),
                  "after " + after + " the distance table does not fit the cities");
        }
    }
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
