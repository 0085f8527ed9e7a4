// The set-up buttons, the menu bar's commands, and the windows shown, closed and quit.

#include "app/form1.h"
#include "map/form3.h"
#include "model/form2.h"
#include "model/form4.h"
#include "model/form6.h"
#include "platform/testing/test_hooks.h"
#include "sequence.h"
#include "support/app_fixture.h"
#include "support/ui_input.h"

#include <QMessageBox>

Effects Sequence::generate()
{
    // Read before the click, which may itself change the button: the note and the expectations
    // below are about the state the click met.
    const bool enabled = Form1->Button1.Enabled();
    note(std::string("click \"Generuj náhodné\"") + (enabled ? "" : " (disabled)"));
    const Snapshot before = snapshot(Form2->SG);
    ui::click(ui::button(*Form1, "Generuj náhodné"));
    if (!enabled) {
        check(snapshot(Form2->SG) == before,
              "a disabled \"Generuj náhodné\" changed the city table");
        return {};
    }
    // The press and the rebuild are entered in expected_ first, because checks_ was built over it
    // and runs next.
    expected_.setUpPressed(1);
    expected_.rebuilt = true;
    checks_.afterGenerate();
    expected_.linksEmptied();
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
    // Holds for a disabled button as well, so it stands before the early return.
    check(snapshot(Form2->SG) == before, "\"Nastav ručně\" changed the city table");
    if (!enabled)
        return;
    expected_.setUpPressed(3);
    expected_.n = 0;
    check(Form3->Visible(), "\"Nastav ručně\" did not show the map");
    check(pictureIsWhite(), "\"Nastav ručně\" left something on the map");
    // A new hand-made instance starts without links; names and diagonal stay.
    const CellTable& lt = Form6->SG;
    // Starting at 1 passes over the row and column of names, and c == r the diagonal: in a table
    // of 4 by 4 cells, 6 must be empty.
    for (int r = 1; r < lt.RowCount(); ++r)
        for (int c = 1; c < lt.ColCount(); ++c)
            check(c == r || lt.Cell(c, r).empty(), "\"Nastav ručně\" left a link in the table");
    expected_.linksEmptied();
}

// Half the time through the menu bar with the mouse, else the item's own click.
void Sequence::chooseCommand(TMenuItem& menu, int item)
{
    // The item is found by its address, and the loop has no other end, so the menu must be one of
    // those on the bar.
    int menuIndex = 0;
    while (&Form1->MainMenu1.Items(menuIndex) != &menu)
        ++menuIndex;
    // The mouse is tried only when the draw says so; if it could not choose the item, the click
    // below still does, and just the mouse choices are counted.
    if (chance(0.5) && ui::chooseFromMenuBar(*Form1, menuIndex, item)) {
        ++menuBarChoices_;
        return;
    }
    menu.Items(item).Click();
}

void Sequence::showWindow()
{
    const int item = uniform(0, 3);
    // In the order of the items in "Okna", since the item drawn is also the index here; item 2 is
    // the map.
    TForm* const forms[] = {Form2, Form4, Form3, Form6};
    note("menu Okna > \"" + Form1->Okna1.Items(item).Caption() + "\"");
    // Taken before the command, to show that bringing the map up leaves its pixels alone.
    const Picture picture = pictureSnapshot();
    chooseCommand(Form1->Okna1, item);
    check(forms[item]->Visible(), "a window chosen in \"Okna\" is not shown");
    if (item == 2)
        check(pictureSnapshot() == picture, "\"Obrázek mapy měst\" drew on the map");
}

void Sequence::closeWindow()
{
    TForm* const forms[] = {Form2, Form3, Form4, Form6};
    TForm* form = forms[uniform(0, 3)];
    // A hidden window makes this an action without a note or a check.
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
    else {
        int konec = 0;
        while (&Form1->Okna1.Items(konec) != &Form1->KOnec1)
            ++konec;
        chooseCommand(Form1->Okna1, konec);
    }
    check(app_->app().Terminated(), "the quit request was not taken in");
    Effects effects;
    // A second quit request ends here: the hook is already off and the watch below already runs.
    if (expected_.quit)
        return effects;
    // Set before the nested actions further down, which then run with the quit already expected.
    expected_.quit = true;
    quitsDuringRuns_ += place_.depth > 0 ? 1 : 0;
    // From now on nobody can answer a box: one that waits is a fault, and is closed here.
    SetMessageHook(nullptr);
    boxWatch_ = std::make_unique<QTimer>();
    boxWatch_->setInterval(5);
    // A modal box runs its own event loop, in which this timer still fires; done() ends that loop,
    // and the flag remembers that a box had appeared.
    QObject::connect(boxWatch_.get(), &QTimer::timeout, [this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxAfterQuit_ = true;
            box->done(QMessageBox::Ok);
        }
    });
    boxWatch_->start();
    // Events that were already pending still run in the same pump.
    if (place_.depth > 0) {
        // Up to two more actions follow the request. A heuristic drawn for too many cities is
        // passed over but still uses up its turn.
        for (int i = uniform(0, 2); i > 0; --i) {
            const Action next = chance(0.5) ? Action::BruteForce : Action::Heuristic;
            if ((next == Action::Heuristic && expected_.n > kHeuristicMaxN))
                continue;
            // Merged so that the caller learns what the nested actions changed, not just the quit.
            effects.merge(act(next));
        }
    }
    return effects;
}

void Sequence::mapCommand()
{
    const int item = uniform(0, 2);
    note("menu Mapa > \"" + Form1->Data1.Items(item).Caption() + "\"");
    chooseCommand(Form1->Data1, item);
    checks_.afterMapCommand(item);
}
