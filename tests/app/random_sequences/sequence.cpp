/*
 * Drives the program through random actions and checks it after them. run() starts a program,
 * draws actions by weight and passes them to act() until the actions run out, a check fails or a
 * quit is requested; after a quit, the remaining actions go on in a new program. A brute-force run
 * calls back into onPump at its steps, which may perform further actions inside it, so act() can
 * be re-entered. The stack runs_ and place_.depth keep track of that nesting, and expected_ holds
 * the model that the checks use.
 */
#include "sequence.h"

#include "app/form1.h"
#include "map/city_size.h"
#include "model/form2.h"
#include "platform/random/random.h"
#include "platform/testing/test_hooks.h"
#include "support/app_fixture.h"
#include "support/ui_input.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Steps a brute-force run may take after a failure before the sequence gives up on it.
constexpr int kStepsAfterFailure = 5000;

} // namespace

// The generator is seeded once here and not again for each program, so a later program continues
// the same stream of numbers.
Sequence::Sequence(std::uint32_t seed, int actions) : seed_(seed), rng_(seed), actionsLeft_(actions)
{}

Sequence::~Sequence() = default;

bool Sequence::run()
{
    while (actionsLeft_ > 0 && !verdict_.failed()) {
        startProgram();
        while (actionsLeft_ > 0 && !verdict_.failed() && !expected_.quit) {
            --actionsLeft_;
            ++place_.action;
            stepsInAction_ = 0;
            // Brute-force steps allowed in this action: a drawn 5 to 300, lowered when there are
            // many cities, but at least 3. With 10 cities the cap is kStepCost / 104. The added 4
            // keeps the divisor above zero when there are none.
            budget_ =
                std::max(3, std::min(uniform(5, 300), kStepCost / (expected_.n * expected_.n + 4)));
            // A button can still be down after the run in which it was pressed has ended. This
            // action is then spent on the release alone, and holdStep(true) does not return
            // without making it.
            if (holding_) {
                // A drag begun in a run and ended now draws a link the program can take back.
                recordAround([this] { holdStep(true); }, true);
                checks_.always(holding_);
                continue;
            }
            act(drawAllowed(kTopLevel));
        }
        endProgram();
    }
    return !verdict_.failed();
}

void Sequence::startProgram()
{
    // The fixture comes first because the pump hook is installed on its application.
    app_ = std::make_unique<AppFixture>();
    // Unsaved work is let go ("Neukládat"), so every command goes on as the model expects;
    // any other question gets its first answer, as the fixture gives.
    SetQuestionHook([](const std::string& text, const std::vector<std::string>& answers) {
        // The second of three answers is chosen for the question about unsaved changes, the first
        // for other questions.
        return text.starts_with("Uložit změny") && answers.size() == 3 ? std::size_t(1)
                                                                       : std::size_t(0);
    });
    SetRandSeed(static_cast<std::uint32_t>(rng_()));
    SetPumpHook(app_->app(), [this] { onPump(); });
    // The file dialogs get the answer an action prepared, else they are cancelled.
    SetFileDialogHook([this](const FileDialogAsked&) {
        // Taken out as it is used, so one prepared answer serves one dialog and a later dialog is
        // cancelled.
        std::optional<std::string> answer = dialogAnswer_;
        dialogAnswer_.reset();
        return answer;
    });
    // The model, the history, the notes and the flags describe a single program and start afresh
    // with it. The counters for the summary go on across programs.
    history_.clear();
    ++programs_;
    verdict_.clearNotes();
    note("--- program starts (random seed " + std::to_string(RandSeed()) + ")");
    expected_ = Expected{};
    holding_ = false;
    boxAfterQuit_ = false;
    stopSinceRunStart_ = false;
    checks_.always(holding_);
}

void Sequence::endProgram()
{
    // Pending events are handled first, so that a message box still on its way can show up before
    // the check.
    if (expected_.quit) {
        QCoreApplication::processEvents();
        check(!boxAfterQuit_, "a message box waited for an answer after the quit request");
    }
    boxWatch_.reset();
    // The toolkit's test input remembers held buttons from one program to the next.
    if (holding_) {
        // The release lies outside the picture, and the answer closes the popup menu that a right
        // button would open.
        ui::PopupAnswer answer(-1);
        ui::release(ui::mapImage(), QPoint(-5, -5), heldButton_);
    }
    holding_ = false;
    // The hook holds a pointer to this object, so it is taken away before the application goes.
    SetFileDialogHook(nullptr);
    app_.reset();
}

std::string Sequence::summary() const
{
    const auto n = [](long value) { return std::to_string(value); };
    return "seed " + n(seed_) + ": " + n(place_.action) + " actions and " + n(nestedActions_) +
           " nested ones in " + n(programs_) + " programs; " + n(totalSteps_) +
           " brute-force steps in runs ending by their rule " + n(runsToTheEnd_) + ", by a stop " +
           n(runsStopped_) + ", by a nested command " + n(runsInterrupted_) + ", by a quit " +
           n(runsEndedByQuit_) + " (quits during a run " + n(quitsDuringRuns_) +
           "); heuristic searches " + n(heuristics_) + ", proofs of the optimum waited for " +
           n(proofsWaitedFor_) + ", links drawn " + n(linksDrawn_) + ", cities added " +
           n(citiesAdded_) + ", popups answered " + n(popupsAnswered_) + ", menu bar choices " +
           n(menuBarChoices_) + "; saves " + n(saves_) + ", opens " + n(opens_) +
           ", changes taken back " + n(undos_) + " and made again " + n(redos_);
}

// ---- drawing ----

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
    // Draws again until an action is allowed, so the table must hold at least one with a positive
    // weight that passes these tests.
    for (;;) {
        const Action action = draw(table);
        if (action == Action::Heuristic && expected_.n > kHeuristicMaxN)
            continue;
        if (action == Action::BruteForce && place_.depth >= kMaxRunDepth)
            continue;
        if (action == Action::Optimum &&
            std::max(expected_.n, Form2->SG.RowCount() - 1) > kOptimumMaxN)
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
    // Near the border the offset could leave the picture: an x of -3 is brought back to 0. For a
    // city on the picture the point stays within its square.
    const QPoint at(std::clamp(cityX(r) + uniform(-CityRadius, CityRadius), 0, 640),
                    std::clamp(cityY(r) + uniform(-CityRadius, CityRadius), 0, 496));
    return at.isNull() ? QPoint(1, 0) : at;
}

QPoint Sequence::anyMapPoint()
{
    const int rows = Form2->SG.RowCount() - 1;
    // Kinds 0 to 4 pick a city, 5 to 8 a point anywhere and 9 one of the four corners. Without
    // cities the first five also fall through to a point anywhere.
    const int kind = uniform(0, 9);
    if (kind < 5 && rows >= 1)
        return cityPoint(uniform(1, rows));
    if (kind < 9)
        return {uniform(0, 640), uniform(0, 496)};
    return {uniform(0, 1) * 640, uniform(0, 1) * 496};
}

// One coordinate lies 1 to 60 outside the picture while the other stays within it.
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

// ---- running an action ----

Effects Sequence::act(Action action)
{
    const int nBefore = Form1->_PocMest.Position();
    Effects effects;
    // Only top-level actions are recorded; one nested in a run gets no entry of its own.
    if (place_.depth == 0 && keptForUndo(action))
        recordAround([&] { effects = perform(action); }, false);
    else
        effects = perform(action);
    // Form1 is tested before it is read again. Comparing the count covers any action that changed
    // it, including one that reports no effects.
    if (Form1 && Form1->_PocMest.Position() != nBefore)
        effects.nChanged = true;
    // After a quit request the general checks are skipped; endProgram makes its own.
    if (!expected_.quit)
        checks_.always(holding_);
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
    case Action::Save:
        save();
        return {};
    case Action::Open:
        open();
        return {};
    case Action::Undo:
    case Action::Redo:
        undoOrRedo(action == Action::Redo);
        return {};
    case Action::Optimum:
        optimum();
        return {};
    }
    return {};
}

// ---- the pump hook ----

void Sequence::onPump()
{
    ++totalSteps_;
    ++stepsInAction_;
    if (expected_.quit)
        verdict_.fail("a brute-force step ran after the quit request");
    if (stopSinceRunStart_)
        verdict_.fail("a brute-force step ran after a stop request");
    // Returns at once, because the code below reads the last entry of runs_.
    if (runs_.empty()) {
        verdict_.fail("the event pump ran outside any brute-force run");
        return;
    }
    if (runs_.back().interrupted)
        verdict_.fail("a brute-force step ran after a nested command that ends the run");
    // After a failure the run still has to end before control returns to run(), so a stop is
    // requested if none is pending. When more than 5000 further steps come, the report is printed
    // and the process aborted.
    if (verdict_.failed()) {
        if (++stepsAfterFailure_ > kStepsAfterFailure) {
            std::fprintf(stderr, "%s\nthe brute-force run does not end; giving up\n",
                         report().c_str());
            std::abort();
        }
        if (!stopSinceRunStart_)
            requestStop("after a failure");
        return;
    }
    // stepsInAction_ is reset in run() alone, so nested runs draw on the same budget as the run
    // around them.
    const bool overBudget = stepsInAction_ >= budget_;
    // At the end of the budget the button is released before the stop is requested. Otherwise the
    // held button takes up the whole step and no action is nested.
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
    const Action action = drawAllowed(kNested);
    const Effects inner = act(action);
    // Taken after act(), not before: a nested run adds to runs_ and removes its entry, which could
    // leave an earlier reference dangling.
    Effects& run = runs_.back();
    run.merge(inner);
    run.nested = true;
    // A new set or an added city, a heuristic search, a nested run (which leaves its own
    // best arrangement) end the run after this step.
    if (inner.citiesChanged || inner.heuristic || action == Action::BruteForce)
        run.interrupted = true;
}

void Sequence::requestStop(const std::string& reason)
{
    note("double-click on _min (stop " + reason + ")");
    ui::doubleClick(ui::labelOf(*Form1, Form1->_min), QPoint(3, 3));
    // The runs on the stack are all marked, since a stop ends the outer ones along with the
    // innermost.
    stopSinceRunStart_ = true;
    for (Effects& run : runs_)
        run.stopped = true;
    check(Form1->StopRequested, "a double-click on _min did not request a stop");
}

// While a button is held on the map only the mouse moves, until it is released.
void Sequence::holdStep(bool mustRelease)
{
    // When no release is forced, half the steps move the mouse. Of the rest 30 in 100 release the
    // button, about 15 in 100 overall, and the others leave it as it is.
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
