/*
 * Checks when work counts as unsaved and how the window title shows it, by playing short scripts
 * of steps against a DocumentState without any window. A row of test data gives the steps and the
 * expected result; the test plays them through a fresh Player and compares the state after the
 * last one. The undo and redo lists live in Player, while DocumentState is only told which
 * revision to return to, so both have to move together at each step.
 */
#include "app/document_state.h"

#include <QTest>

#include <vector>

namespace {

// One step of a sequence: a command's change, an undo or a redo of the last change recorded
// (as the undo history keeps them), or a save.
enum class Step
{
    Result,
    Edit,
    NewInstance,
    Recovered,
    Undo,
    Redo,
    Save
};

// Plays the steps as the main window does: each change is recorded with the states before and
// after it, an undo and a redo put those back, a change after an undo drops what could be
// redone.
struct Player
{
    DocumentState state;
    // Pairs of the revision before a change and the one after it, the latest last: an undo needs
    // the first of a pair, a redo the second.
    std::vector<std::pair<DocumentState::Revision, DocumentState::Revision>> done, undone;

    // Undo needs something in done and Redo something in undone; back() on an empty vector is
    // undefined, so a script must not undo more than it did.
    void play(Step step)
    {
        switch (step) {
        case Step::Undo:
            state.Return(done.back().first);
            undone.push_back(done.back());
            done.pop_back();
            return;
        case Step::Redo:
            state.Return(undone.back().second);
            done.push_back(undone.back());
            undone.pop_back();
            return;
        // A save is no change: it joins neither list, which is why an undo can go back past it.
        case Step::Save:
            state.Saved();
            return;
        default:
            break;
        }
        // Apply() moves the current revision, so the old one has to be read first.
        const DocumentState::Revision before = state.Current();
        state.Apply(step == Step::Result        ? Change::Result
                    : step == Step::Edit        ? Change::Edit
                    : step == Step::NewInstance ? Change::NewInstance
                                                : Change::Recovered);
        done.emplace_back(before, state.Current());
        undone.clear();
    }
};

} // namespace

class TestDocumentState : public QObject
{
    Q_OBJECT
private slots:
    void unsavedFollowsTheHistory_data();
    void unsavedFollowsTheHistory();
    void titleNamesTheWork_data();
    void titleNamesTheWork();
};

void TestDocumentState::unsavedFollowsTheHistory_data()
{
    using S = Step;
    QTest::addColumn<std::vector<Step>>("steps");
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("nothing yet") << std::vector<Step>{} << false;
    QTest::newRow("a new instance untouched") << std::vector{S::NewInstance} << false;
    // A computed result is not work that could be lost, so it leaves the state as it was: unsaved
    // after an edit, saved after a save.
    QTest::newRow("a result alone") << std::vector{S::NewInstance, S::Result} << false;
    QTest::newRow("an edit") << std::vector{S::NewInstance, S::Edit} << true;
    QTest::newRow("a result after an edit")
        << std::vector{S::NewInstance, S::Edit, S::Result} << true;
    // No save is needed here: the undo returns to the untouched instance, which had nothing
    // unsaved.
    QTest::newRow("an edit undone") << std::vector{S::NewInstance, S::Edit, S::Undo} << false;
    QTest::newRow("an edit redone")
        << std::vector{S::NewInstance, S::Edit, S::Undo, S::Redo} << true;
    QTest::newRow("saved") << std::vector{S::NewInstance, S::Edit, S::Save} << false;
    QTest::newRow("a result after a save")
        << std::vector{S::NewInstance, S::Edit, S::Save, S::Result} << false;
    QTest::newRow("an edit after a save")
        << std::vector{S::NewInstance, S::Edit, S::Save, S::Edit} << true;
    QTest::newRow("undone back to the save")
        << std::vector{S::NewInstance, S::Edit, S::Save, S::Edit, S::Undo} << false;
    // The save marks the revision after the edit; the undo goes back to the one before it, which
    // differs from the file although it was once untouched.
    QTest::newRow("undone past the save")
        << std::vector{S::NewInstance, S::Edit, S::Save, S::Undo} << true;
    QTest::newRow("redone back to the save")
        << std::vector{S::NewInstance, S::Edit, S::Save, S::Undo, S::Redo} << false;
    // The edit made after the undo is another than the one saved, though as many were made.
    QTest::newRow("another edit in place of the one saved")
        << std::vector{S::NewInstance, S::Edit, S::Save, S::Undo, S::Edit} << true;
    QTest::newRow("a new instance over unsaved work")
        << std::vector{S::NewInstance, S::Edit, S::NewInstance} << false;
    // Whether work is unsaved belongs to the revision and not to the latest command: the undo
    // leaves the new instance, returns to the edit before it, and the edit is unsaved again.
    QTest::newRow("back to the unsaved work under a new instance")
        << std::vector{S::NewInstance, S::Edit, S::NewInstance, S::Undo} << true;
    // The first undo takes back the edit of the second instance, the second undo the instance
    // itself, which lands on the revision saved.
    QTest::newRow("back to saved work under a new instance")
        << std::vector{S::NewInstance, S::Edit, S::Save, S::NewInstance, S::Edit, S::Undo, S::Undo}
        << false;
    QTest::newRow("a city placed before any set-up") << std::vector{S::Edit} << true;
    // Recovered work counts as unsaved from the start, without any edit, until it is saved or
    // replaced.
    QTest::newRow("work recovered") << std::vector{S::Recovered} << true;
    QTest::newRow("work recovered and saved") << std::vector{S::Recovered, S::Save} << false;
    QTest::newRow("work recovered, then a new instance")
        << std::vector{S::Recovered, S::NewInstance} << false;
}

void TestDocumentState::unsavedFollowsTheHistory()
{
    QFETCH(std::vector<Step>, steps);
    QFETCH(bool, unsaved);
    Player player;
    for (Step step : steps)
        player.play(step);
    QCOMPARE(player.state.Unsaved(), unsaved);
}

// The file name is given to WindowTitle() apart from the steps, so a row can pair any name with
// any state. The star comes from unsaved work, "Bez názvu" from an instance with an empty file
// name, and with nothing set up the program's name stands alone.
void TestDocumentState::titleNamesTheWork_data()
{
    QTest::addColumn<std::vector<Step>>("steps");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    QTest::newRow("nothing set up") << std::vector<Step>{} << ""
                                    << "Trasimo";
    QTest::newRow("an instance in no file") << std::vector{Step::NewInstance} << ""
                                            << "Bez názvu – Trasimo";
    QTest::newRow("unsaved work in no file") << std::vector{Step::NewInstance, Step::Edit} << ""
                                             << "*Bez názvu – Trasimo";
    QTest::newRow("a file") << std::vector{Step::NewInstance} << "berlin52.tsp"
                            << "berlin52.tsp – Trasimo";
    QTest::newRow("a file changed") << std::vector{Step::NewInstance, Step::Edit} << "berlin52.tsp"
                                    << "*berlin52.tsp – Trasimo";
}

void TestDocumentState::titleNamesTheWork()
{
    QFETCH(std::vector<Step>, steps);
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    Player player;
    for (Step step : steps)
        player.play(step);
    QCOMPARE(QString::fromStdString(WindowTitle(player.state, fileName.toStdString())), title);
}

// No application object is made, as nothing here needs a window or an event loop.
QTEST_APPLESS_MAIN(TestDocumentState)
#include "test_document_state.moc"
