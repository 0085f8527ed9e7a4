// The count control: its arrows, its arrow keys, and text typed or pasted into its edit.

#include "app/form1.h"
#include "sequence.h"
#include "support/ui_input.h"

#include <QTest>

#include <array>

void Sequence::countArrow(bool up)
{
    note(up ? "click up arrow" : "click down arrow");
    ui::click(ui::arrow(*Form1, up ? Qt::UpArrow : Qt::DownArrow));
    expected_.countStepped(up);
}

void Sequence::countKey(bool up)
{
    note(up ? "key Up in the count" : "key Down in the count");
    QTest::keyClick(ui::lineEdit(*Form1), up ? Qt::Key_Up : Qt::Key_Down);
    expected_.countStepped(up);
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
        expected_.n = value;
    // A whole number above the range is taken as the upper bound, and the field then shows
    // it; any other text that is no count leaves the count as it was.
    if (text == "150")
        expected_.n = 100;
}
