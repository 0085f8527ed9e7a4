/*
 * Checks the program as it stands after start-up, then the basic behaviour of its windows:
 * placement, captions, menus, showing, closing and resizing. The larger part follows the city
 * count, a text field with a pair of arrows, through typing, reading, stepping, tab order and what
 * a screen reader is told. Each test works on a fresh AppFixture. Position() gives the count as
 * the program uses it and may correct the text in the field, whereas Text() reports the field as
 * it is, so the order of the two readings matters in many tests.
 */
#include "map/form3.h"
#include "model/form2.h"
#include "model/form4.h"
#include "model/form6.h"
#include "platform/windows/form_window.h"
#include "search/form5.h"
#include "search/form7.h"
#include "support/app_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

// How the user is done typing into the count, or where the program reads it meanwhile.
enum class TypingEnds
{
    // The first three end the typing by a key or a click elsewhere. The last two read the count
    // during the edit, and they differ: a search replaces a text that is no count, while a plain
    // reading leaves it to the user.
    Enter,
    Tab,
    GenerateClicked,
    ReadBySearch,
    ReadWhileTyping
};

// Lets the enum travel in a QVariant, as the columns of a data-driven test do.
Q_DECLARE_METATYPE(TypingEnds)

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void init() { app = std::make_unique<AppFixture>(); }
    void cleanup() { app.reset(); }

    void onlyMainAndCityWindowsAreVisible();
    void windowsArePlacedByTheRule();
    void captionsAndControls();
    void menuCaptionsInOrder();
    void toolkitDialogsSpeakCzech();
    void oknaCommandsShowHiddenWindows_data();
    void oknaCommandsShowHiddenWindows();
    void closingASecondaryWindowOnlyHidesIt();
    void showingAVisibleWindowLeavesTheActiveOne();
    void konecIsTheQuitRequest();
    void tableWindowsKeepTheirGridFilled();
    void countControlReadsAndClamps_data();
    void countControlReadsAndClamps();
    void typingKeyByKeyIsReadWhereItStands();
    void countFieldShowsTheCountUsed_data();
    void countFieldShowsTheCountUsed();
    void arrowsFollowTheEditInTheTabOrder();
    void heldArrowRepeatsUntilReleased_data();
    void heldArrowRepeatsUntilReleased();
    void arrowsTellAScreenReaderTheCountTheyStep_data();
    void arrowsTellAScreenReaderTheCountTheyStep();

private:
    std::unique_ptr<AppFixture> app;
};

void TestStartup::onlyMainAndCityWindowsAreVisible()
{
    QVERIFY(Form1->Visible());
    QVERIFY(Form2->Visible());
    QVERIFY(!Form3->Visible());
    QVERIFY(!Form4->Visible());
    QVERIFY(!Form5->Visible());
    QVERIFY(!Form6->Visible());
    // One row is the header, the other a blank one: the table starts without cities although the
    // count already says 6.
    QCOMPARE(Form2->SG.RowCount(), 2);
    QCOMPARE(Form2->SG.ColCount(), 4);
    QCOMPARE(Form2->SG.Cell(0, 1), std::string());
    QCOMPARE(Form1->_PocMest.Position(), 6);
}

void TestStartup::windowsArePlacedByTheRule()
{
    QCOMPARE(Form1->Left(), 0);
    QCOMPARE(Form1->Top(), 0);
    QCOMPARE(Form1->Width(), 276);
    QCOMPARE(Form1->Height(), 123);
    QCOMPARE(Form2->Height(), 159);
    QCOMPARE(Form2->Left(), 0);
    // The windows are tied to each other: the city window starts where the main one ends, at 0 +
    // 123, and takes its width, and the map begins at its right edge, 0 + 276. A changed main
    // window size moves both.
    QCOMPARE(Form2->Top(), Form1->Top() + Form1->Height());
    QCOMPARE(Form2->Width(), Form1->Width());
    QCOMPARE(Form3->Top(), 0);
    QCOMPARE(Form3->Left(), Form1->Left() + Form1->Width());
    // The map's size is given inside the frame, so it does not depend on how wide the system draws
    // borders.
    QCOMPARE(Form3->ClientWidth(), 641);
    QCOMPARE(Form3->ClientHeight(), 498);
    QCOMPARE(Form4->Left(), 520);
    QCOMPARE(Form4->Top(), 188);
    QCOMPARE(Form6->Left(), 309);
    QCOMPARE(Form6->Top(), 263);
}

void TestStartup::captionsAndControls()
{
    QCOMPARE(Form1->Caption(), std::string("Trasimo"));
    QCOMPARE(Form2->Caption(), std::string("Souřadnice"));
    QCOMPARE(Form3->Caption(), std::string("Mapa"));
    QCOMPARE(Form4->Caption(), std::string("Vzdálenosti měst"));
    QCOMPARE(Form5->Caption(), std::string("Form5"));
    QCOMPARE(Form6->Caption(), std::string("Ruční spoje"));
    QCOMPARE(Form1->_PocMestText.Text(), std::string("6"));
    QCOMPARE(Form1->_PocMestText.LabelCaption(), std::string("Počet měst:"));
    QCOMPARE(Form1->Button1.Caption(), std::string("Generuj náhodné"));
    QCOMPARE(Form1->Button3.Caption(), std::string("Nastav ručně"));
    QVERIFY(Form1->Button1.Enabled() && Form1->Button3.Enabled());
    for (const TLabel* label : {&Form1->_min, &Form1->_MinR, &Form1->_MinRuc})
        QCOMPARE(label->Caption(), std::string("0000"));
    // The two literals join into one string, so the space after the semicolon belongs to the hint.
    // Accented texts are compared byte by byte as UTF-8, which this source must be saved in.
    QCOMPARE(Form1->_min.Hint(), std::string("Nalezený minimální součet spojů - heuristicky; "
                                             "dvojklik zastaví výpočet brutální silou"));
    QCOMPARE(Form1->_MinR.Hint(), std::string("Nalezený minimální součet spojů - brutální silou"));
    QCOMPARE(Form1->_MinRuc.Hint(), std::string("Součet spojů - ručně"));
    const char* headers[] = {"Město", "X", "Y", "Vzdálenost"};
    for (int col = 0; col < 4; ++col)
        QCOMPARE(Form2->SG.Cell(col, 0), std::string(headers[col]));
    QCOMPARE(Form1->BestLength, 0);
    QCOMPARE(Form1->StopRequested, false);
}

void TestStartup::menuCaptionsInOrder()
{
    // Each pair holds a menu's caption and its visible items in the order shown, so adding,
    // renaming or moving an item has to be repeated here.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"Soubor",
         {"Otevřít…", "Uložit…", "Uložit okružní cestu…", "Uložit obrázek mapy…", "Zpět", "Znovu"}},
        {"Okna",
         {"Tabulka souřadnice měst", "Tabulka vzdálenosti měst - pro náhodné", "Obrázek mapy měst",
          "Tabulka vzdálenosti měst - pro ruční zadání", "Porovnání", "Konec"}},
        {"Mapa", {"Města", "Spoje", "Spoje všechny", "Spoje optima"}},
        {"Řeš optimální",
         {"Řešení heuristické", "Řešení brutální silou", "Přesné optimum", "Optimum do tabulky",
          "Plné tempo", "Pomalé tempo", "Po krocích", "Další krok", "Zastavit"}},
        {"?", {"Nápověda", "O programu"}},
    };
    // Compared first because a mismatch ends the test here, before the loop could index past the
    // end of expected.
    QCOMPARE(Form1->MainMenu1.Count(), int(expected.size()));
    for (int m = 0; m < Form1->MainMenu1.Count(); ++m) {
        const TMenuItem& menu = Form1->MainMenu1.Items(m);
        QCOMPARE(menu.Caption(), expected[m].first);
        // As shown: the items of files used last stay hidden while there are none.
        std::vector<std::string> shown;
        for (int i = 0; i < menu.Count(); ++i)
            if (menu.Items(i).Visible())
                shown.push_back(menu.Items(i).Caption());
        QCOMPARE(shown, expected[m].second);
    }
}

// The toolkit's own dialogs read in Czech, as the program's texts do; a mnemonic's marker aside.
void TestStartup::toolkitDialogsSpeakCzech()
{
    const auto shown = [](const QAbstractButton* button) {
        return button ? button->text().remove(QLatin1Char('&')) : QStringLiteral("<none>");
    };
    QFileDialog dialog(&Form1->window());
    // Only the dialog Qt draws itself has a button box among its children; a native one would
    // leave nothing to find. Neither dialog needs to be shown, as the button texts exist
    // beforehand.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QCOMPARE(shown(buttons->button(QDialogButtonBox::Open)), QStringLiteral("Otevřít"));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Trasimo"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No, &Form1->window());
    QCOMPARE(shown(box.button(QMessageBox::Yes)), QStringLiteral("Ano"));
    QCOMPARE(shown(box.button(QMessageBox::No)), QStringLiteral("Ne"));
}

void TestStartup::oknaCommandsShowHiddenWindows_data()
{
    // item is the place in the "Okna" menu, counted from 0, and window the number of the form it
    // opens. Place 5, "Konec", is left out because it asks the program to quit.
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("window");
    QTest::newRow("city table") << 0 << 2;
    QTest::newRow("distance table") << 1 << 4;
    QTest::newRow("map") << 2 << 3;
    QTest::newRow("link table") << 3 << 6;
    QTest::newRow("comparison") << 4 << 7;
}

void TestStartup::oknaCommandsShowHiddenWindows()
{
    QFETCH(int, item);
    QFETCH(int, window);
    // The null pointer at 0 makes the index equal to the form's number, so 7 means Form7.
    TForm* forms[] = {nullptr, Form1, Form2, Form3, Form4, Form5, Form6, Form7};
    // The city window is open at the start, so each window is closed first; otherwise the click
    // would prove nothing for that row.
    forms[window]->Close();
    QVERIFY(!forms[window]->Visible());
    Form1->Okna1.Items(item).Click();
    QVERIFY(forms[window]->Visible());
    Form1->Okna1.Items(item).Click(); // already visible: stays so
    QVERIFY(forms[window]->Visible());
    // No row opens Form5: the comparison command shows Form7 instead.
    QVERIFY(!Form5->Visible());
}

void TestStartup::closingASecondaryWindowOnlyHidesIt()
{
    // A marker text: finding it again after the window is reopened shows that closing hid the form
    // and kept its contents.
    Form2->SG.SetCell(0, 1, "A");
    Form2->Close();
    QVERIFY(!Form2->Visible());
    QVERIFY(!app->app().Terminated());
    Form1->Souadnicemst1.Click();
    QVERIFY(Form2->Visible());
    QCOMPARE(Form2->SG.Cell(0, 1), std::string("A"));
}

// A search shows the map in every step while the user types into the main window.
void TestStartup::showingAVisibleWindowLeavesTheActiveOne()
{
    // Showing a hidden window does make it active; that is the contrast to the second Show below,
    // which finds it open already.
    Form3->Show();
    QTRY_COMPARE(QApplication::activeWindow(), &Form3->window());
    Form1->window().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &Form1->window());
    Form3->Show();
    // Gives a late activation the chance to arrive; without it the last check could pass before
    // the focus had moved.
    QCoreApplication::processEvents();
    QVERIFY(Form3->Visible());
    QCOMPARE(QApplication::activeWindow(), &Form1->window());
}

void TestStartup::konecIsTheQuitRequest()
{
    Form3->Show();
    QVERIFY(!app->app().Terminated());
    // The command records a request that Terminated() reports; the test itself runs on, so the
    // state can still be read.
    Form1->KOnec1.Click();
    QVERIFY(app->app().Terminated());
}

void TestStartup::tableWindowsKeepTheirGridFilled()
{
    // The casts give the list one element type, without which the compiler could not deduce it
    // from three different form classes.
    for (TForm* form :
         {static_cast<TForm*>(Form2), static_cast<TForm*>(Form4), static_cast<TForm*>(Form6)})
        form->Show();
    const std::pair<TForm*, TStringAlignGrid*> tables[] = {
        {Form2, &Form2->SG}, {Form4, &Form4->SG}, {Form6, &Form6->SG}};
    for (const auto& [form, grid] : tables) {
        form->SetWidth(400);
        form->SetHeight(250);
        // The new size may reach the grid through queued events, so these are handled before the
        // sizes are compared.
        QCoreApplication::processEvents();
        QCOMPARE(grid->Width(), form->ClientWidth());
        QCOMPARE(grid->Height(), form->ClientHeight());
    }
}

namespace {
// Declared ahead because the tests below use them before their definitions further down.
QLineEdit* countEdit();
bool activateMainWindow();
} // namespace

void TestStartup::countControlReadsAndClamps_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shown"); // what the field shows once read
    // A text of digits alone is a count: above 100 it becomes 100, and up to 100 it stays as
    // typed, leading zeros included. Signs, spaces, letters and an empty field are no count, so
    // the last one, 6, is used and shown. Hence "-5" gives 6, not 0.
    QTest::newRow("valid") << "42" << 42 << "42";
    QTest::newRow("upper bound") << "100" << 100 << "100";
    QTest::newRow("lower bound") << "0" << 0 << "0";
    QTest::newRow("too large: the upper bound") << "150" << 100 << "100";
    QTest::newRow("negative keeps last") << "-5" << 6 << "6";
    QTest::newRow("letters keep last") << "abc" << 6 << "6";
    QTest::newRow("empty keeps last") << "" << 6 << "6";
    QTest::newRow("hex keeps last") << "0x10" << 6 << "6";
    QTest::newRow("leading zeros") << "0000042" << 42 << "0000042";
    QTest::newRow("zeros alone") << "000" << 0 << "000";
    QTest::newRow("upper bound with zeros") << "0100" << 100 << "0100";
    QTest::newRow("too large with zeros: the upper bound") << "000101" << 100 << "100";
    // Leading zeros must not count towards overflow: this text is longer than an int could hold,
    // yet its value is 7. The nines in the next row exceed even a signed 64-bit integer and must
    // end at the bound instead of wrapping.
    QTest::newRow("more zeros than an int has digits")
        << "000000000000000000000007" << 7 << "000000000000000000000007";
    QTest::newRow("too many digits: the upper bound") << "99999999999999999999" << 100 << "100";
    QTest::newRow("plus sign keeps last") << "+42" << 6 << "6";
    QTest::newRow("space keeps last") << "4 2" << 6 << "6";
}

// Read with the field not being edited, a text that is no count is replaced by the count used.
void TestStartup::countControlReadsAndClamps()
{
    QFETCH(QString, typed);
    QFETCH(int, position);
    QFETCH(QString, shown);
    // While the field has the focus it counts as being edited, and a text that is no count would
    // be left standing.
    countEdit()->clearFocus();
    Form1->_PocMestText.SetText(typed.toStdString());
    // This reading is what corrects the field, so the text is compared after it, not before.
    QCOMPARE(Form1->_PocMest.Position(), position);
    QCOMPARE(QString::fromStdString(Form1->_PocMestText.Text()), shown);
    // Set from the program, a value is clamped at both ends, unlike typed text: 250 gives 100 and
    // -3 gives 0. A step beyond either bound changes nothing.
    Form1->_PocMest.SetPosition(250);
    QCOMPARE(Form1->_PocMest.Position(), 100);
    Form1->_PocMest.Step(1);
    QCOMPARE(Form1->_PocMest.Position(), 100);
    Form1->_PocMest.SetPosition(-3);
    QCOMPARE(Form1->_PocMestText.Text(), std::string("0"));
    Form1->_PocMest.Step(-1);
    QCOMPARE(Form1->_PocMest.Position(), 0);
}

// The text passes through "1" and "15" while "150" is typed; nobody reads it meanwhile, so
// nothing corrects it until it is read.
void TestStartup::typingKeyByKeyIsReadWhereItStands()
{
    QLineEdit* edit = countEdit();
    edit->selectAll();
    QTest::keyClicks(edit, "150");
    // Text() must not correct the field. Were "150" turned into 100 here, the Backspace would
    // leave 10 and the checks for 15 and 16 would fail.
    QCOMPARE(Form1->_PocMestText.Text(), std::string("150"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(Form1->_PocMest.Position(), 15);
    // The step starts from the typed text, 15, and not from the 6 that was set before typing.
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(Form1->_PocMestText.Text(), std::string("16"));
}

void TestStartup::countFieldShowsTheCountUsed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<TypingEnds>("end");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("position");

    // Position is what the program goes on with, shown what the field says. They agree in each row
    // but the one read while typing, where the field stays empty and 6 is used.
    QTest::newRow("150, Enter") << "150" << TypingEnds::Enter << "100" << 100;
    QTest::newRow("150, Tab") << "150" << TypingEnds::Tab << "100" << 100;
    QTest::newRow("150, \"Generuj náhodné\" clicked")
        << "150" << TypingEnds::GenerateClicked << "100" << 100;
    QTest::newRow("150, a search chosen") << "150" << TypingEnds::ReadBySearch << "100" << 100;
    QTest::newRow("letters, Enter") << "abc" << TypingEnds::Enter << "6" << 6;
    QTest::newRow("emptied, Tab") << "" << TypingEnds::Tab << "6" << 6;
    // Emptied to type another number, the field is left to the user while they type.
    QTest::newRow("emptied, read while typing") << "" << TypingEnds::ReadWhileTyping << "" << 6;
    QTest::newRow("a count, Enter") << "42" << TypingEnds::Enter << "42" << 42;
}

// A text typed into the count that is no count is never left standing when the count is
// used: the field shows the count the program goes on with.
void TestStartup::countFieldShowsTheCountUsed()
{
    QFETCH(QString, typed);
    QFETCH(TypingEnds, end);
    QFETCH(QString, shown);
    QFETCH(int, position);
    // A widget can have the keyboard focus only in the active window, and the field's behaviour
    // here depends on that focus.
    QVERIFY(activateMainWindow());
    QLineEdit* edit = countEdit();
    edit->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(edit->hasFocus());
    edit->selectAll();
    // Typing an empty string would send no key and leave the old count in place, so the selected
    // text is deleted by a key instead.
    if (typed.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed);

    switch (end) {
    case TypingEnds::Enter:
        QTest::keyClick(edit, Qt::Key_Return);
        break;
    case TypingEnds::Tab:
        QTest::keyClick(edit, Qt::Key_Tab);
        break;
    case TypingEnds::GenerateClicked: {
        QPushButton* generate = nullptr;
        for (QPushButton* button : Form1->window().client()->findChildren<QPushButton*>())
            if (button->text() == QString::fromUtf8("Generuj náhodné"))
                generate = button;
        QTest::mouseClick(generate, Qt::LeftButton);
        // One row for the header and one for each city: 150 typed must give 100 cities and so 101
        // rows.
        QCOMPARE(Form2->SG.RowCount(), position + 1);
        break;
    }
    case TypingEnds::ReadBySearch:
        // Calls the command directly, without opening a menu, so the focus is not moved by the
        // mouse or keyboard before the count is read.
        Form1->eenheuristick1.Click();
        break;
    case TypingEnds::ReadWhileTyping:
        // The reading itself is the step under test: it must give 6 and leave the field empty.
        QCOMPARE(Form1->_PocMest.Position(), position);
        break;
    }

    // The text is compared first, because Position() below could itself correct it and hide that
    // the step above had not.
    QCOMPARE(edit->text(), shown);
    QCOMPARE(Form1->_PocMest.Position(), position);
}

namespace {

// Takes the first line edit found under the client area; a second one in the main window would
// call for a search by name.
QLineEdit* countEdit()
{
    return Form1->window().client()->findChild<QLineEdit*>();
}

// The arrows carry no text, so the direction they draw tells them apart. Without a match the
// result is null.
QToolButton* arrow(Qt::ArrowType type)
{
    for (QToolButton* button : Form1->window().client()->findChildren<QToolButton*>())
        if (button->arrowType() == type)
            return button;
    return nullptr;
}

// Returns false if the window has not become active within Qt's default wait, so callers check the
// result before they set the focus.
bool activateMainWindow()
{
    Form1->window().activateWindow();
    return QTest::qWaitForWindowActive(&Form1->window());
}

} // namespace

// Tab goes from the edit to the arrows and on to the buttons; with the focus on the arrows
// Up and Down step the count, and the arrows show that they have the focus.
void TestStartup::arrowsFollowTheEditInTheTabOrder()
{
    QVERIFY(activateMainWindow());
    // The focus belongs to the widget that holds both arrows, not to either button, so the pair
    // makes a single tab stop.
    QWidget* pair = arrow(Qt::UpArrow)->parentWidget();
    QCOMPARE(arrow(Qt::DownArrow)->parentWidget(), pair);
    // Taken before the pair can get the focus, as the reference for the check that the focus is
    // visible.
    const QImage unfocused = pair->grab().toImage();
    countEdit()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(countEdit()->hasFocus());

    const QStringList stops = {"edit", "arrows", "Generuj náhodné", "Nastav ručně"};
    // Names the widget with the focus. For an unexpected one it gives the class name, so a failed
    // comparison says where Tab really went.
    const auto stop = [pair]() -> QString {
        QWidget* focus = QApplication::focusWidget();
        if (focus == countEdit())
            return "edit";
        if (focus == pair)
            return "arrows";
        if (auto* button = qobject_cast<QPushButton*>(focus))
            return button->text();
        return focus ? focus->metaObject()->className() : "nothing";
    };
    // Starts at 1 because the edit, entry 0, already has the focus; each pass presses Tab once and
    // compares the stop reached.
    for (int i = 1; i < stops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(stop(), stops[i]);
    }
    // Goes back from the last button through entries 2 and 1, which leaves the focus on the arrows
    // for the key presses below.
    for (int i = stops.size() - 2; i >= 1; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(stop(), stops[i]);
    }

    QVERIFY(pair->grab().toImage() != unfocused);
    // From 6, two steps up give 8 and one down 7; reading the text and then the position covers
    // both sides of the control.
    QTest::keyClick(pair, Qt::Key_Up);
    QTest::keyClick(pair, Qt::Key_Up);
    QCOMPARE(Form1->_PocMestText.Text(), std::string("8"));
    QTest::keyClick(pair, Qt::Key_Down);
    QCOMPARE(Form1->_PocMest.Position(), 7);
    QCOMPARE(QApplication::focusWidget(), pair);
}

void TestStartup::heldArrowRepeatsUntilReleased_data()
{
    QTest::addColumn<int>("start");
    // The direction is stored as an int, so that the column needs no registered type, and is cast
    // back where it is used. Both starts lie a few steps from their bound, which keeps the wait
    // short.
    QTest::addColumn<int>("arrowType");
    QTest::addColumn<int>("bound");
    QTest::newRow("up to the top") << 95 << int(Qt::UpArrow) << 100;
    QTest::newRow("down to zero") << 4 << int(Qt::DownArrow) << 0;
}

// An arrow steps once as it is pressed and keeps stepping while it is held, to the bound
// and no further; the release steps no more, and the keyboard stays in the edit all along.
void TestStartup::heldArrowRepeatsUntilReleased()
{
    QFETCH(int, start);
    QFETCH(int, arrowType);
    QFETCH(int, bound);
    const int direction = arrowType == Qt::UpArrow ? 1 : -1;
    Form1->_PocMest.SetPosition(start);
    QVERIFY(activateMainWindow());
    countEdit()->setFocus(Qt::OtherFocusReason);
    QToolButton* button = arrow(Qt::ArrowType(arrowType));
    QVERIFY(button);

    // Pressed without release: the first step comes at once, 95 to 96 or 4 to 3, and the later
    // ones from the button's auto-repeat.
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(Form1->_PocMest.Position(), start + direction);
    // Held, it steps on up to the bound and stays there.
    QTRY_COMPARE(Form1->_PocMest.Position(), bound);
    // Two more repeat intervals with the button still down, to show that the count does not run
    // past the bound or wrap round.
    QTest::qWait(2 * button->autoRepeatInterval());
    QCOMPARE(Form1->_PocMest.Position(), bound);
    QTest::mouseRelease(button, Qt::LeftButton);
    const std::string released = Form1->_PocMestText.Text();
    QTest::qWait(button->autoRepeatDelay() + 2 * button->autoRepeatInterval());
    QCOMPARE(Form1->_PocMestText.Text(), released);
    QVERIFY(countEdit()->hasFocus());

    // A click is a single step.
    Form1->_PocMest.SetPosition(50);
    // Press and release follow at once, before auto-repeat sets in, so 50 becomes 51 or 49. The
    // middle of the range keeps the bounds out of it.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(Form1->_PocMest.Position(), 50 + direction);
    QVERIFY(countEdit()->hasFocus());
}

// The generated main needs just the class declaration above, so the two methods defined after it
// still belong to the test and run with the rest.
QTEST_MAIN(TestStartup)
void TestStartup::arrowsTellAScreenReaderTheCountTheyStep_data()
{
    QTest::addColumn<QString>("typed"); // empty: the position set, 6
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("down");
    // Each arrow mentions only the bound it cannot pass: at 100 the up arrow adds "nejvíce" while
    // the down arrow gives the plain count, and at 0 it is the other way round with "nejméně".
    QTest::newRow("at start") << "" << 6 << "Počet měst: 6"
                              << "Počet měst: 6";
    QTest::newRow("at the top") << "" << 100 << "Počet měst: 100, nejvíce"
                                << "Počet měst: 100";
    QTest::newRow("at the bottom") << "" << 0 << "Počet měst: 0"
                                   << "Počet měst: 0, nejméně";
    // The position set is 6, but a valid typed text wins, so the arrows tell 42; a text that is no
    // count falls back to 6.
    QTest::newRow("typed") << "42" << 6 << "Počet měst: 42"
                           << "Počet měst: 42";
    QTest::newRow("typed, not a count") << "abc" << 6 << "Počet měst: 6"
                                        << "Počet měst: 6";
}

// Named for the step they make, the arrows tell the count they step as the program would read
// it, and which of them has reached its bound.
void TestStartup::arrowsTellAScreenReaderTheCountTheyStep()
{
    QFETCH(QString, typed);
    QFETCH(int, position);
    QFETCH(QString, up);
    QFETCH(QString, down);
    Form1->_PocMest.SetPosition(position);
    // The text goes straight into the field and Position() is not called afterwards, so the
    // descriptions have to work out the count themselves.
    if (!typed.isEmpty())
        countEdit()->setText(typed);
    QAccessibleInterface* upArrow = QAccessible::queryAccessibleInterface(arrow(Qt::UpArrow));
    QAccessibleInterface* downArrow = QAccessible::queryAccessibleInterface(arrow(Qt::DownArrow));
    QCOMPARE(upArrow->text(QAccessible::Name), QString::fromUtf8("Zvýšit počet měst"));
    QCOMPARE(downArrow->text(QAccessible::Name), QString::fromUtf8("Snížit počet měst"));
    QCOMPARE(upArrow->text(QAccessible::Description), up);
    QCOMPARE(downArrow->text(QAccessible::Description), down);
    QAccessibleInterface* pair =
        QAccessible::queryAccessibleInterface(arrow(Qt::UpArrow)->parentWidget());
    QCOMPARE(pair->text(QAccessible::Name), QString::fromUtf8("Počet měst:"));
    // The pair, a stop of the tab order, holds the count as a value within its bounds.
    QAccessibleValueInterface* value = pair->valueInterface();
    QVERIFY(value);
    // The expected number is cut from the description: "Počet měst: 100, nejvíce" split at spaces
    // gives "100, nejvíce" from part 2 on, and the part before the comma is 100.
    QCOMPARE(value->currentValue().toInt(), up.section(' ', 2).section(',', 0, 0).toInt());
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 100);
    // The arrows show no text of their own.
    QVERIFY(arrow(Qt::UpArrow)->text().isEmpty() && arrow(Qt::UpArrow)->toolTip().isEmpty());
}

#include "test_startup.moc"
