#pragma once

// One random sequence of user actions against the real windows: programs started one after
// another, actions drawn at the top level and inside brute-force steps (through the event
// pump), the model told what each action did, and the checks run after each.

#include "actions.h"
#include "checks.h"
#include "expected.h"
#include "history.h"
#include "verdict.h"

#include <QPoint>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

class AppFixture;
class TMenuItem;

class Sequence
{
public:
    Sequence(std::uint32_t seed, int actions);
    ~Sequence();

    bool run();
    std::string report() const { return verdict_.report(); }
    std::string summary() const;

private:
    // Programs: one from its start to its quit request (or to the end of the sequence).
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
    void note(const std::string& text) { verdict_.note(text); }
    void check(bool ok, const std::string& what) { verdict_.check(ok, what); }

    // The pump hook: counts steps, nests actions, requests stops.
    void onPump();
    void requestStop(const std::string& reason);
    void holdStep(bool mustRelease);

    // The actions: the count control.
    void countArrow(bool up);
    void countKey(bool up);
    void typeCount();
    // Set-up buttons, menus and windows.
    Effects generate();
    void setByHand();
    void chooseCommand(TMenuItem& menu, int item);
    void showWindow();
    void closeWindow();
    Effects quit(bool closeBox);
    void mapCommand();
    // Searches.
    Effects heuristic();
    Effects bruteForce();
    void optimum();
    void minDoubleClick(bool onMin);
    // The map.
    void mapHover();
    void mapClick();
    void mapDrag();
    Effects mapDoubleClick();
    void contextMenu(bool rightClick);
    void answerPopup(bool rightClick, int choice, const std::string& caption);
    void pressAndHold();
    void pressMap(QPoint at, Qt::MouseButton button);
    void releaseMap(QPoint at, Qt::MouseButton button);
    // Grids.
    void gridKey();
    void gridClick();
    // Files, and the changes taken back and made again.
    void save();
    void open();
    void undoOrRedo(bool redo);
    // The actions whose change of the instance the program keeps to be taken back; `run`
    // runs one, the change it made recorded in the history as the program records it.
    static bool keptForUndo(Action action);
    void recordAround(const std::function<void()>& run, bool bandOnMap);

    std::uint32_t seed_;
    std::mt19937 rng_;
    int actionsLeft_;
    Place place_;
    Verdict verdict_{seed_, place_};
    std::unique_ptr<AppFixture> app_;
    Expected expected_;
    Checks checks_{verdict_, expected_, app_};

    // What the sequence went through, for its summary line.
    int nestedActions_ = 0;
    long totalSteps_ = 0;
    int programs_ = 0;
    int runsToTheEnd_ = 0;
    int runsStopped_ = 0;
    int runsInterrupted_ = 0;
    int runsEndedByQuit_ = 0;
    int quitsDuringRuns_ = 0;
    int heuristics_ = 0;
    int proofsWaitedFor_ = 0;
    int linksDrawn_ = 0;
    int citiesAdded_ = 0;
    int popupsAnswered_ = 0;
    int menuBarChoices_ = 0;
    long stepsAfterFailure_ = 0;

    // The mouse on the map, and message boxes after the quit request.
    bool holding_ = false;
    Qt::MouseButton heldButton_ = Qt::LeftButton;
    bool boxAfterQuit_ = false;
    std::unique_ptr<QTimer> boxWatch_;

    // The changes the program can take back and make again, the files saved and the answer
    // the next file dialog gets (none: cancelled).
    History history_;
    std::vector<SavedFile> saved_;
    QTemporaryDir files_;
    std::optional<std::string> dialogAnswer_;
    int saves_ = 0;
    int opens_ = 0;
    int undos_ = 0;
    int redos_ = 0;

    // Brute-force runs in progress, innermost last, and the step budget of the top action.
    std::vector<Effects> runs_;
    long stepsInAction_ = 0;
    long budget_ = 0;
    bool stopSinceRunStart_ = false;
};
