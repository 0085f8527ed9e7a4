/*
 * Opens real message and question boxes and examines them while they are open. ShowMessage,
 * ShowErrorMessage, AskYesNo and AskQuestion return only once their box is closed, so each test
 * first starts a zero-delay timer. Its callback runs while the box is waiting, finds it as the
 * active modal widget, copies what it shows into locals and closes it. The checks follow when the
 * call has returned, and they use the copies, not the box.
 */
#include "map/form3.h"
#include "platform/windows/form_window.h"
#include "platform/windows/message.h"
#include "support/app_fixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// What the box showed while it was open, and whether a key closed it.
struct BoxSeen
{
    bool shown = false;
    // Compared by address only.
    QWidget* owner = nullptr;
    Qt::WindowFlags flags;
    Qt::WindowModality modality = Qt::NonModal;
    QString title;
    // Both centres come from frame geometry, in screen coordinates, so they can be subtracted.
    QPoint centre;
    QPoint ownerCentre;
    // The default button answers Return wherever it is pressed in the box; the focused one
    // receives Space. The two can differ, so both are recorded.
    bool okDefault = false;
    bool okFocused = false;
    int buttons = 0;
    bool closedByKey = false;
};

} // namespace

class TestMessage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void boxIsADialogOfTheWindowInUse_data();
    void boxIsADialogOfTheWindowInUse();
    void boxShowsTheIconOfItsKind_data();
    void boxShowsTheIconOfItsKind();
    void questionGivesTheAnswerChosen_data();
    void questionGivesTheAnswerChosen();

private:
    // Built anew for each data row, because init and cleanup run around every row.
    std::unique_ptr<AppFixture> app;
};

void TestMessage::init()
{
    app = std::make_unique<AppFixture>();
    // The boxes are shown here, not answered by the fixture.
    SetMessageHook(nullptr);
    // Both hooks are cleared after the fixture is built; cleared before, they could be set again
    // by its construction.
    SetQuestionHook(nullptr);
}

void TestMessage::cleanup()
{
    app.reset();
}

void TestMessage::boxIsADialogOfTheWindowInUse_data()
{
    QTest::addColumn<bool>("overTheMap");
    QTest::addColumn<bool>("error");
    QTest::addColumn<int>("key");
    QTest::newRow("Return, main window") << false << false << int(Qt::Key_Return);
    QTest::newRow("Enter, main window") << false << false << int(Qt::Key_Enter);
    QTest::newRow("Escape, over the map") << true << false << int(Qt::Key_Escape);
    QTest::newRow("Space, over the map") << true << false << int(Qt::Key_Space);
    QTest::newRow("Space, error box") << false << true << int(Qt::Key_Space);
}

// The box belongs to the active window, sits centred on it, offers no minimise or maximise
// button, blocks every other window and closes with any of the keys a user expects of OK.
void TestMessage::boxIsADialogOfTheWindowInUse()
{
    QFETCH(bool, overTheMap);
    QFETCH(bool, error);
    QFETCH(int, key);
    QWidget* inUse = overTheMap ? static_cast<QWidget*>(&Form3->window()) : &Form1->window();
    if (overTheMap)
        Form3->Show();
    // A hidden window cannot become active, so the map is shown before this and the wait below can
    // succeed.
    inUse->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(inUse));

    BoxSeen seen;
    // Runs inside the box's own event loop; gone with this test if no box ever runs one.
    QTimer inBox;
    inBox.setSingleShot(true);
    // The key is captured by value and the record by reference; the record lives in the test's
    // frame, which outlasts the box.
    connect(&inBox, &QTimer::timeout, [&seen, key] {
        QMessageBox* box = nullptr;
        // Waiting for the box to be active as well as modal matters because the key goes to the
        // application's focus widget, which belongs to the active window.
        seen.shown = QTest::qWaitFor([&box] {
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return box && QApplication::activeWindow() == box;
        });
        if (!seen.shown)
            return;
        seen.owner = box->parentWidget();
        seen.flags = box->windowFlags();
        seen.modality = box->windowModality();
        seen.title = box->windowTitle();
        seen.centre = box->frameGeometry().center();
        // Without an owner the centre stays 0,0; the owner comparison fails first, so that point
        // is never judged.
        seen.ownerCentre = seen.owner ? seen.owner->frameGeometry().center() : QPoint();
        seen.buttons = int(box->buttons().size());
        seen.okDefault = box->defaultButton() == box->button(QMessageBox::Ok);
        seen.okFocused = QApplication::focusWidget() == box->button(QMessageBox::Ok);
        // Sent to the focused widget as a real keyboard would do it: the button handles Space
        // itself, while Escape travels up to the dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        seen.closedByKey = QTest::qWaitFor([box] { return !box->isVisible(); }, 1000);
        // Ending the box here lets the blocked call return; otherwise a key that does nothing
        // would hang the run.
        if (!seen.closedByKey)
            box->done(0); // the test goes on and says what failed
    });
    // Must be started before the box is opened, since nothing after that call runs until the box
    // has closed.
    inBox.start(0);
    if (error)
        ShowErrorMessage("chyba");
    else
        ShowMessage("Konec ");

    QVERIFY(seen.shown);
    QCOMPARE(seen.owner, inUse);
    // Window types share bits, and Qt::Tool includes those of Qt::Dialog, so the type is masked
    // out and compared whole.
    QCOMPARE(seen.flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(!(seen.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QCOMPARE(seen.title, QStringLiteral("Trasimo"));
    // Allows for rounding when sizes are halved: one pixel off both ways gives 1 + 1 = 2 and
    // passes, two and one gives 3 and fails.
    QVERIFY2((seen.centre - seen.ownerCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box centre %1,%2, window centre %3,%4")
                            .arg(seen.centre.x())
                            .arg(seen.centre.y())
                            .arg(seen.ownerCentre.x())
                            .arg(seen.ownerCentre.y())));
    QCOMPARE(seen.buttons, 1);
    QVERIFY(seen.okDefault);
    QVERIFY(seen.okFocused);
    QVERIFY(seen.closedByKey);
}

void TestMessage::boxShowsTheIconOfItsKind_data()
{
    QTest::addColumn<int>("kind"); // a message kind; -1 a question, -2 the error handler's box
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("buttons");
    const QStringList ok{"OK"};
    QTest::newRow("information") << int(MessageKind::Information) << int(QMessageBox::Information)
                                 << ok;
    QTest::newRow("warning") << int(MessageKind::Warning) << int(QMessageBox::Warning) << ok;
    QTest::newRow("error") << int(MessageKind::Error) << int(QMessageBox::Critical) << ok;
    QTest::newRow("error under a handler") << -2 << int(QMessageBox::Critical) << ok;
    // The texts are listed in sorted order, as the test sorts what it finds before comparing.
    QTest::newRow("question") << -1 << int(QMessageBox::Question) << QStringList{"Ano", "Ne"};
}

// The icon says what kind of box it is; a question offers "Ano" and "Ne" with the cautious
// answer as its default, and closed without a choice it is answered "Ne".
void TestMessage::boxShowsTheIconOfItsKind()
{
    QFETCH(int, kind);
    QFETCH(int, icon);
    QFETCH(QStringList, buttons);

    // No QMessageBox icon has the value -1, so a box that never appears fails the comparison
    // below.
    int shownIcon = -1;
    QStringList shownButtons;
    bool cautiousDefault = false;
    QTimer inBox;
    inBox.setSingleShot(true);
    connect(&inBox, &QTimer::timeout, [&] {
        QMessageBox* box = nullptr;
        // Being modal is enough here, since no key is sent and focus plays no part.
        if (!QTest::qWaitFor([&box] {
                return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
            }))
            return;
        shownIcon = int(box->icon());
        for (QAbstractButton* button : box->buttons())
            shownButtons << button->text().remove(QLatin1Char('&'));
        // The cautious button is No where the box has one, otherwise OK, so one check serves both
        // questions and plain messages.
        cautiousDefault =
            box->defaultButton() == (box->button(QMessageBox::No) ? box->button(QMessageBox::No)
                                                                  : box->button(QMessageBox::Ok));
        // Closes the box without pressing a button, which for the question row must come back as
        // false.
        box->reject();
    });
    inBox.start(0);
    // The question opens while the macro evaluates its argument, so the timer has to be running
    // already.
    if (kind == -1)
        QCOMPARE(AskYesNo("Pokračovat?"), false);
    else if (kind == -2)
        ShowErrorMessage("chyba");
    else
        ShowMessage("zpráva", MessageKind(kind));

    QCOMPARE(shownIcon, icon);
    shownButtons.sort();
    QCOMPARE(shownButtons, buttons);
    QVERIFY(cautiousDefault);
}

void TestMessage::questionGivesTheAnswerChosen_data()
{
    QTest::addColumn<QString>("action"); // a key, or a button's text to click
    // Index into the list given to AskQuestion: 0 is "Uložit", 1 "Neukládat", 2 "Zrušit".
    QTest::addColumn<int>("answer");
    QTest::newRow("Return: the first, the default") << "Return" << 0;
    QTest::newRow("Escape: the one named for it") << "Escape" << 2;
    QTest::newRow("the close box: as Escape") << "close" << 2;
    QTest::newRow("a click on the second") << "Neukládat" << 1;
    QTest::newRow("a click on the third") << "Zrušit" << 2;
}

void TestMessage::questionGivesTheAnswerChosen()
{
    QFETCH(QString, action);
    QFETCH(int, answer);
    Form1->window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Form1->window()));
    QStringList texts;
    QString defaultText;
    QTimer inBox;
    inBox.setSingleShot(true);
    connect(&inBox, &QTimer::timeout, [&] {
        QMessageBox* box = nullptr;
        if (!QTest::qWaitFor([&box] {
                box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                return box && QApplication::activeWindow() == box;
            }))
            return;
        // Texts are kept with any "&" they carry, so a shortcut marker added to a button would
        // make the comparison fail.
        for (QAbstractButton* button : box->buttons())
            texts << button->text();
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        if (action == "Return")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else if (action == "Escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (action == "close")
            box->close();
        // Does nothing for the key and close rows, because no button is called "Return", "Escape"
        // or "close".
        for (QAbstractButton* button : box->buttons())
            if (button->text() == action)
                button->click();
        if (!QTest::qWaitFor([box] { return !box->isVisible(); }, 1000))
            box->done(0); // the test goes on and says what failed
    });
    inBox.start(0);
    // The final 2 is the answer expected for Escape and for closing the box, which is why both of
    // those rows expect "Zrušit".
    const std::size_t chosen = AskQuestion("Uložit změny?", {"Uložit", "Neukládat", "Zrušit"}, 2);
    texts.sort();
    QCOMPARE(texts, (QStringList{"Neukládat", "Uložit", "Zrušit"}));
    QCOMPARE(defaultText, QString("Uložit"));
    // The index is converted because QCOMPARE needs both sides to be of one type.
    QCOMPARE(int(chosen), answer);
}

QTEST_MAIN(TestMessage)
#include "test_message.moc"
