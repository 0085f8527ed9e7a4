/*
 * Sends key presses to the main window, the city table and the map and checks what they set off:
 * stopping a run, opening menus or help, quitting, and selecting a table. Both a brute-force run
 * and a popup menu hold the caller until they end, so the tests arm a pump hook or a timer first
 * and let it act from inside. The remaining tests read the solve menu through Qt's accessibility
 * interface and check the text of the about message. Each test works on the global forms of a
 * fresh fixture.
 */
#include "map/form3.h"
#include "model/form2.h"
#include "platform/random/random.h"
#include "support/app_fixture.h"
#include "support/ui_input.h"

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <memory>
#include <string>

// What the keyboard reaches without a mouse: the stop request of a brute-force run, the map's
// menu, and the new commands of "Řeš optimální" as a screen reader reads them.

namespace {

// The seed and N are set before the click, because the button generates the cities from them; the
// same pair gives the same cities again.
void randomCities(int n, std::uint32_t seed)
{
    SetRandSeed(seed);
    Form1->_PocMest.SetPosition(n);
    Form1->Button1.Click();
}

enum class Stop
{
    EscapeInMainWindow,
    EscapeInCityTable,
    EscapeInMap,
    StopItem
};

// Finds the menu by its caption without the ampersand that marks the Alt letter, so the choice of
// that letter does not matter here. Gives null when no menu has the caption.
QMenu* solveMenu()
{
    for (QAction* menu : Form1->window().menuBar()->actions())
        if (menu->text().remove(QLatin1Char('&')) == QString::fromUtf8("Řeš optimální"))
            return menu->menu();
    return nullptr;
}

// Answers the next popup menu from the keyboard: Down as often as given, then Enter.
class KeyAnswer
{
public:
    // Must be made before the key that opens the menu, since an open popup runs its own event loop
    // and the key press may not return until it closes. The timer looks for the popup every 2 ms
    // and does nothing until there is one.
    explicit KeyAnswer(int downs)
    {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this, downs] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup)
                return;
            // Stopped before the keys are sent, so that a later tick cannot answer a second time.
            // The position is noted now too, while the menu is still open.
            timer_.stop();
            openedAt = popup->pos();
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
        });
        timer_.start();
    }
    // Where the menu opened, in screen coordinates; it stays (0, 0) if no popup was answered.
    QPoint openedAt;

private:
    QTimer timer_;
};

// What a key does, wherever it is pressed.
enum class Effect
{
    Quits,
    OpensMenu,
    OpensHelp,
    SelectsTheWholeTable
};

// The help window, when it is open.
QWidget* helpWindow()
{
    // A closed window can still be among the top-level widgets, so visibility is checked as well
    // as the title.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == QString::fromUtf8("Trasimo – nápověda"))
            return window;
    return nullptr;
}

} // namespace

// Lets QVariant, and so the test data columns, carry the two enums. The macro specialises a Qt
// template and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Stop)
Q_DECLARE_METATYPE(Effect)

class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    // A new fixture for each data row: a quit request, an open window or a stopped run in one row
    // does not reach the next.
    void init() { app = std::make_unique<AppFixture>(); }
    void cleanup() { app.reset(); }

    void stopARunFromTheKeyboard_data();
    void stopARunFromTheKeyboard();
    void mapMenuFromTheKeyboard_data();
    void mapMenuFromTheKeyboard();
    void mapTakesTheFocusWhenShownByTheUser();
    void screenReaderReadsTheNewCommands();
    void keysPeoplePress_data();
    void keysPeoplePress();
    void aboutNamesTheVersion();

private:
    std::unique_ptr<AppFixture> app;
};

void TestKeyboard::stopARunFromTheKeyboard_data()
{
    QTest::addColumn<Stop>("how");

    QTest::newRow("Escape in the main window") << Stop::EscapeInMainWindow;
    QTest::newRow("Escape in the city table's window") << Stop::EscapeInCityTable;
    QTest::newRow("Escape in the map's window") << Stop::EscapeInMap;
    QTest::newRow("Zastavit") << Stop::StopItem;
}

// Made during the third step, the request ends the run at the end of that step, as the
// double-click on _min does; "Zastavit" can be chosen only while the run goes on.
void TestKeyboard::stopARunFromTheKeyboard()
{
    QFETCH(Stop, how);

    randomCities(5, 3);
    QVERIFY(!Form1->Zastavit1.Enabled());
    int steps = 0;
    bool enabledInRun = false;
    // The hook is called once per step of the run and captures the locals by reference. It notes
    // whether "Zastavit" can be chosen before it sends the request, and acts at the third call
    // only; a request that went unheard would let the count run past 3.
    SetPumpHook(app->app(), [&] {
        enabledInRun = Form1->Zastavit1.Enabled();
        if (++steps != 3)
            return;
        switch (how) {
        case Stop::EscapeInMainWindow:
            QTest::keyClick(ui::windowOf(ui::client(*Form1)), Qt::Key_Escape);
            break;
        case Stop::EscapeInCityTable:
            QTest::keyClick(ui::windowOf(ui::client(*Form2)), Qt::Key_Escape);
            break;
        case Stop::EscapeInMap:
            QTest::keyClick(ui::windowOf(ui::mapImage()), Qt::Key_Escape);
            break;
        case Stop::StopItem:
            Form1->Zastavit1.Click();
            break;
        }
    });

    // Does not return before the run is over, so the checks below see its final state.
    Form1->eenbrutlnsilou1.Click();
    // The hook refers to locals of this test, so it is taken off before they go out of scope.
    SetPumpHook(app->app(), nullptr);

    QCOMPARE(steps, 3);
    QVERIFY(enabledInRun);
    QVERIFY(!Form1->Zastavit1.Enabled());
}

void TestKeyboard::mapMenuFromTheKeyboard_data()
{
    // Keys and modifiers travel as plain int, which needs no registration as a column type, and
    // are cast back when the key is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("pointerOver"); // the pointer has been over the map

    QTest::newRow("Menu key, at the centre") << int(Qt::Key_Menu) << int(Qt::NoModifier) << false;
    QTest::newRow("Shift+F10, at the centre")
        << int(Qt::Key_F10) << int(Qt::ShiftModifier) << false;
    QTest::newRow("Menu key, at the pointer") << int(Qt::Key_Menu) << int(Qt::NoModifier) << true;
}

// The key opens the map's menu over the focused map; Down, Down and Enter choose its second
// command, "Spočti délku spoje", which shows the links' sum.
void TestKeyboard::mapMenuFromTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, pointerOver);

    Form1->Mapamst1.Click();
    QWidget* map = ui::mapImage();
    // Qt gives the focus to a widget only in the active window, so the check of the focus and the
    // key press have to wait for it.
    QVERIFY(QTest::qWaitForWindowActive(ui::windowOf(map)));
    const QPoint pointer(100, 80);
    if (pointerOver)
        ui::move(map, pointer);
    QCOMPARE(QApplication::focusWidget(), map);

    // Two presses of Down, as the first one only highlights the first command.
    KeyAnswer answer(2);
    QTest::keyClick(ui::windowOf(map), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // No link has been drawn by hand, so the sum shown is 0.
    QCOMPARE(Form1->_MinRuc.Caption(), std::string("0"));
    // The menu opens at the pointer's last place over the map, here (100, 80), or at the centre of
    // the map if the pointer has not been there.
    QCOMPARE(answer.openedAt, map->mapToGlobal(pointerOver ? pointer : map->rect().center()));
}

void TestKeyboard::mapTakesTheFocusWhenShownByTheUser()
{
    Form1->Mapamst1.Click();
    QVERIFY(QTest::qWaitForWindowActive(ui::windowOf(ui::mapImage())));
    QCOMPARE(QApplication::focusWidget(), ui::mapImage());
}

// The pace items are read by name and as checked or not, "Zastavit" by name and as
// unavailable while no run goes on.
void TestKeyboard::screenReaderReadsTheNewCommands()
{
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(solveMenu());
    // Also fails when solveMenu finds no menu, since a null object has no accessible interface.
    QVERIFY(menu);
    QMap<QString, QAccessible::State> states;
    for (int i = 0; i < menu->childCount(); ++i)
        states.insert(menu->child(i)->text(QAccessible::Name), menu->child(i)->state());
    for (const char* name : {"Plné tempo", "Pomalé tempo", "Po krocích"}) {
        // Checked before the lookup, because operator[] on a QMap adds an empty state for a
        // missing name, and the test would then go on with made-up values.
        QVERIFY2(states.contains(QString::fromUtf8(name)), name);
        // The state's flags are bit fields of an integer type; the cast gives QCOMPARE two values
        // of the same type.
        QCOMPARE(bool(states[QString::fromUtf8(name)].checkable), true);
    }
    QVERIFY(states[QString::fromUtf8("Plné tempo")].checked);
    QVERIFY(!states[QString::fromUtf8("Pomalé tempo")].checked);
    QVERIFY(states.contains(QString::fromUtf8("Další krok")));
    QVERIFY(states.contains(QString::fromUtf8("Zastavit")));
    QVERIFY(states[QString::fromUtf8("Zastavit")].disabled);
}

void TestKeyboard::keysPeoplePress_data()
{
    QTest::addColumn<int>("window"); // 1 the main window, 2 the city table, 3 the map
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<Effect>("effect");
    QTest::addColumn<QString>("menu"); // the menu that opens, by its caption

    // Held as int because a value streamed into a row must have the type of its column.
    const int ctrl = Qt::ControlModifier;
    const int alt = Qt::AltModifier;
    QTest::newRow("Ctrl+Q, main window") << 1 << int(Qt::Key_Q) << ctrl << Effect::Quits << "";
    QTest::newRow("Ctrl+Q, city table") << 2 << int(Qt::Key_Q) << ctrl << Effect::Quits << "";
    QTest::newRow("Ctrl+Q, map") << 3 << int(Qt::Key_Q) << ctrl << Effect::Quits << "";
    // From the count's field, which has the focus: the letter is not typed into it.
    QTest::newRow("Alt+S") << 1 << int(Qt::Key_S) << alt << Effect::OpensMenu << "Soubor";
    QTest::newRow("Alt+O") << 1 << int(Qt::Key_O) << alt << Effect::OpensMenu << "Okna";
    QTest::newRow("Alt+M") << 1 << int(Qt::Key_M) << alt << Effect::OpensMenu << "Mapa";
    QTest::newRow("Alt+E") << 1 << int(Qt::Key_E) << alt << Effect::OpensMenu
                           << QString::fromUtf8("Řeš optimální");
    QTest::newRow("F1, main window") << 1 << int(Qt::Key_F1) << 0 << Effect::OpensHelp << "";
    QTest::newRow("F1, map") << 3 << int(Qt::Key_F1) << 0 << Effect::OpensHelp << "";
    QTest::newRow("Ctrl+A, city table")
        << 2 << int(Qt::Key_A) << ctrl << Effect::SelectsTheWholeTable << "";
}

void TestKeyboard::keysPeoplePress()
{
    QFETCH(int, window);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(Effect, effect);
    QFETCH(QString, menu);

    randomCities(5, 7);
    // Indexed by the window number from the data, 1 to 3; slot 0 only fills the gap.
    const TForm* forms[] = {nullptr, Form1, Form2, Form3};
    QWidget* focus = window == 1   ? static_cast<QWidget*>(ui::lineEdit(*Form1))
                     : window == 2 ? static_cast<QWidget*>(ui::gridOf(*Form2))
                                   : ui::mapImage();
    forms[window]->window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&forms[window]->window()));
    focus->setFocus();
    // Remembered so that the check after the key can show that no letter was typed into the
    // count's field.
    const QString count = ui::lineEdit(*Form1)->text();

    QTest::keyClick(ui::windowOf(focus), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // The checks run for every row, whatever effect it names, so a key that quits must not open a
    // menu as well, and F1 must not quit.
    QCOMPARE(app->app().Terminated(), effect == Effect::Quits);
    QCOMPARE(ui::lineEdit(*Form1)->text(), count);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // With no popup the caption is a null string, which equals the empty one in the data, so those
    // rows also prove that no menu opened.
    QCOMPARE(popup ? popup->title().remove(QLatin1Char('&')) : QString(), menu);
    // Closed before going on, as an open popup takes the keyboard and would still be there for the
    // later steps.
    if (popup)
        popup->close();
    QCOMPARE(helpWindow() != nullptr, effect == Effect::OpensHelp);
    if (QWidget* help = helpWindow()) {
        // The browser may be the help window itself or lie inside it; findChild looks only at
        // descendants, so both are tried.
        QVERIFY(help->findChild<QTextBrowser*>() || qobject_cast<QTextBrowser*>(help));
        help->close();
    }
    if (effect == Effect::SelectsTheWholeTable) {
        // Emptied first, so that text left from an earlier copy cannot pass for the result of this
        // one.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(ui::windowOf(focus), Qt::Key_C, Qt::ControlModifier);
        QStringList rows;
        for (int row = 0; row < Form2->SG.RowCount(); ++row) {
            QStringList cells;
            for (int col = 0; col < Form2->SG.ColCount(); ++col)
                cells << QString::fromStdString(Form2->SG.Cell(col, row));
            rows << cells.join('\t');
        }
        // The copy is expected with the header row and the name column, tabs between cells, line
        // breaks between rows and none after the last row.
        QCOMPARE(QGuiApplication::clipboard()->text(), rows.join('\n'));
    }
}

void TestKeyboard::aboutNamesTheVersion()
{
    Form1->Oprogramu1.Click();
    QCOMPARE(app->messages.size(), std::size_t(1));
    // TRASIMO_VERSION is joined to the literals around it, so it has to be a string literal
    // itself. The line break is part of the match, so a longer version with the same beginning
    // would not pass.
    QVERIFY2(QString::fromStdString(app->messages[0]).startsWith("Trasimo " TRASIMO_VERSION "\n"),
             app->messages[0].c_str());
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
