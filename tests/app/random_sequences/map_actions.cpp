// The mouse on the map: moves, clicks, drags that draw links, double-clicks that add cities,
// buttons held across brute-force steps, and the popup menu.

#include "app/form1.h"
#include "map/form3.h"
#include "model/form2.h"
#include "model/form6.h"
#include "sequence.h"
#include "support/ui_input.h"

// The drag state and the city under the point are read before the press, because the press itself
// may change them. Clicks, drags and held buttons all go down through here.
void Sequence::pressMap(QPoint at, Qt::MouseButton button)
{
    const bool draggingBefore = Form3->Dragging;
    const int hit = cityAt(at.x(), at.y());
    ui::press(ui::mapImage(), at, button);
    checks_.afterPress(at.x(), at.y(), hit, draggingBefore);
}

// Ends each press made by pressMap. The drag's state, its first city and the link table are read
// before the release, since afterwards the drag must be over and the table may have a new link.
void Sequence::releaseMap(QPoint at, Qt::MouseButton button)
{
    note("release at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
    const bool dragging = Form3->Dragging;
    const int from = Form3->DragCity;
    const int to = cityAt(at.x(), at.y());
    const Snapshot links = snapshot(Form6->SG);
    // A right release opens the map's popup menu: it is left with Escape.
    std::unique_ptr<ui::PopupAnswer> answer;
    // The answer must exist before the release that opens the menu, and it lives until the method
    // returns. Other buttons open no menu, so the pointer stays null for them.
    if (button == Qt::RightButton)
        answer = std::make_unique<ui::PopupAnswer>(-1);
    ui::release(ui::mapImage(), at, button);
    holding_ = false;
    check(!Form3->Dragging, "a release did not end the drag");
    // A link needs a drag that began on one city and ended on another. cityAt gives -1 off the
    // cities, so a drop on empty map, or back on the first city, goes to the else branch, where
    // the link table must be unchanged.
    if (dragging && from > 0 && to > 0 && from != to) {
        ++linksDrawn_;
        const std::string a = Form2->SG.Cell(0, from);
        const std::string b = Form2->SG.Cell(0, to);
        // The length is taken between the cities' own coordinates, not between the points where
        // the button went down and came up.
        const int length = distance(cityX(from), cityY(from), cityX(to), cityY(to));
        checks_.afterLink(expected_.linkDrawn(a, b, length), a, b, length, links);
    } else {
        check(snapshot(Form6->SG) == links, "a release that made no link changed the link table");
    }
}

// Compares the picture as well as the links, so a stray band or marker drawn by a plain move would
// be noticed.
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
    const bool link = chance(0.5) && expected_.n >= 2;
    const QPoint from = link ? cityPoint(uniform(1, expected_.n)) : mapPoint();
    const Qt::MouseButton button = chance(0.85) ? Qt::LeftButton : Qt::MiddleButton;
    note("drag from " + std::to_string(from.x()) + "," + std::to_string(from.y()) +
         (button == Qt::LeftButton ? "" : " (middle button)"));
    pressMap(from, button);
    // Between zero and four moves come before the release, about one in five of them outside the
    // picture.
    for (int i = uniform(0, 4); i > 0; --i) {
        const QPoint at = chance(0.8) ? mapPoint() : pointOffMap();
        note("  via " + std::to_string(at.x()) + "," + std::to_string(at.y()));
        ui::move(ui::mapImage(), at);
    }
    // The same button that went down must come up. A drag that is not aimed at a city ends off the
    // map in about 15 of 100 cases.
    releaseMap(link           ? cityPoint(uniform(1, expected_.n))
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
    // A double-click within a city's square is expected to put the new city exactly on the old
    // one: with a city at (200, 150) and a click on its square at (201, 149), the check is given
    // (200, 150).
    const QPoint placed = hit > 0 ? QPoint(cityX(hit), cityY(hit)) : at;
    ui::doubleClick(ui::mapImage(), at);
    ++citiesAdded_;
    // The expected count stops at 100, so a further double-click leaves it there.
    expected_.n = std::min(expected_.n + 1, 100);
    checks_.afterDoubleClick(placed.x(), placed.y());
    if (expected_.n >= 2)
        expected_.linkTablePrepared();
    Effects effects;
    // Tells onPump that a brute-force run around this action must end after the current step.
    effects.citiesChanged = true;
    return effects;
}

// A right click on the map and the popup menu answered by keys, or an item's own click.
void Sequence::contextMenu(bool rightClick)
{
    if (rightClick && !Form3->Visible())
        return;
    // Items are numbered from 1 here and from 0 in the menu, so choice 3 is Items(2). An item's
    // own click has no Escape, hence the lower bound of 1.
    const int choice = uniform(rightClick ? 0 : 1, 3); // 0: Escape
    const std::string caption =
        choice == 0 ? "Escape" : Form3->PopupMenu1.Items(choice - 1).Caption();
    // Of the popup's commands only "Nuluji spoje" is kept to be taken back.
    if (choice == 3 && place_.depth == 0)
        return recordAround([&] { answerPopup(rightClick, choice, caption); }, false);
    answerPopup(rightClick, choice, caption);
}

void Sequence::answerPopup(bool rightClick, int choice, const std::string& caption)
{
    const Snapshot links = snapshot(Form6->SG);
    const LinkTotals totals = linkTotals();
    if (rightClick) {
        const QPoint at = mapPoint();
        note("right click on the map at " + std::to_string(at.x()) + "," + std::to_string(at.y()) +
             ", popup: " + caption);
        // Choice 0 becomes -1, which leaves the menu with Escape as in releaseMap. The object must
        // be in place before the click, because the menu is answered while the click is still
        // being handled.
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
    if (choice == 1)
        expected_.messageShown();
    // The links and totals handed over were read before the command. The model is emptied only
    // after this check.
    checks_.afterPopup(choice, links, totals);
    if (choice == 3)
        expected_.linksEmptied();
}

// Inside a brute-force step: the button goes down now and comes up at a later step.
void Sequence::pressAndHold()
{
    // One button can be held at a time, so a second press is refused until holdStep or endProgram
    // has released the first.
    if (!Form3->Visible() || holding_)
        return;
    const QPoint at = mapPoint();
    // Remembered because the release comes in a later step, or even a later action, and has to
    // name the same button.
    heldButton_ = chance(0.8) ? Qt::LeftButton : Qt::RightButton;
    note("press and hold " + std::string(heldButton_ == Qt::LeftButton ? "left" : "right") +
         " at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
    pressMap(at, heldButton_);
    holding_ = true;
}
