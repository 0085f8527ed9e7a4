// Keys and clicks in the three tables' grids: they move and copy, never change a cell.

#include "map/form3.h"
#include "model/form2.h"
#include "model/form4.h"
#include "model/form6.h"
#include "sequence.h"
#include "support/ui_input.h"

#include <QClipboard>
#include <QTest>

#include <array>

// Draws one of three forms and one of twelve keys, and does nothing when that form is hidden. The
// grid's cells are compared before and after the key, so paste, cut and delete keys are covered by
// the same check as plain movement.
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
    // The upper bound is the last index, 11 for twelve keys, because uniform can return both of
    // its ends.
    const Key& key = keys[static_cast<std::size_t>(uniform(0, int(keys.size()) - 1))];
    note(std::string("key ") + key.name + " in the grid of \"" + forms[which]->Caption() + "\"");
    const Snapshot before = snapshot(*grids[which]);
    // Emptied before the key, so that text left by an earlier copy cannot satisfy the clipboard
    // check below.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(ui::gridOf(*forms[which]), key.key, key.modifiers);
    check(snapshot(*grids[which]) == before, "a key changed the cells of a grid");
    // CopiedText is read after the key, so the clipboard is compared with the selection as it
    // stands then.
    if (key.copies)
        check(QGuiApplication::clipboard()->text().toStdString() == grids[which]->CopiedText(),
              "a copy key did not put the selection on the clipboard");
}

// Makes no check of its own: act() runs checks_.always once the click is done, unless the program
// was asked to quit.
void Sequence::gridClick()
{
    TForm* const forms[] = {Form2, Form4, Form6};
    TForm* form = forms[uniform(0, 2)];
    if (!form->Visible())
        return;
    GridWidget* grid = ui::gridOf(*form);
    QWidget* area = grid->viewport();
    // The point is relative to the viewport. A width of 200 gives 0 to 199; a width of 0 would
    // give an upper bound of -1, which max lifts to 0.
    const QPoint at(uniform(0, std::max(0, area->width() - 1)),
                    uniform(0, std::max(0, area->height() - 1)));
    note("click in the grid of \"" + form->Caption() + "\" at " + std::to_string(at.x()) + "," +
         std::to_string(at.y()));
    ui::click(area, at);
}
