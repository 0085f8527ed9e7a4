// The program on Wayland alone (run by run_under_weston.sh under a headless compositor with no
// X server): it picks the native platform and a short session works through its windows
// without a single warning.

#include "app/form1.h"
#include "app/window_set.h"
#include "model/form2.h"
#include "platform/runtime/application.h"
#include "platform/runtime/platform_choice.h"
#include "platform/services.h"
#include "platform/testing/test_hooks.h"
#include "platform/windows/form_window.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The list is created on first use, so the message handler can append to it however early the
// first message comes.
QStringList& warnings()
{
    static QStringList list;
    return list;
}

// Records every message other than debug and info as "category: text", then passes each one on,
// recorded or not.
void keepWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings() << QStringLiteral("%1: %2").arg(context.category, message);
    // With this handler still installed, qt_message_output would call back into it; the default
    // handler prints the message, then this one is put back.
    qInstallMessageHandler(nullptr);
    qt_message_output(type, context, message);
    qInstallMessageHandler(keepWarnings);
}

// The caption must match exactly, accents included; null when no button has it.
QPushButton* button(const QString& caption)
{
    for (QPushButton* b : Form1->window().client()->findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

} // namespace

class NativeWayland : public QObject
{
    Q_OBJECT
private slots:
    void aShortSessionWorks();
};

void NativeWayland::aShortSessionWorks()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    int argc = 1;
    char arg0[8] = "trasimo";
    char* argv[2] = {arg0, nullptr};
    TApplication app(argc, argv);
    InstallPlatformServices();
    // Declared after the application, so the windows are destroyed before it.
    WindowSet windows;
    app.ShowMainForm();
    QVERIFY(QTest::qWaitForWindowExposed(Form1->window().windowHandle()));
    QVERIFY(QTest::qWaitForWindowExposed(Form2->window().windowHandle()));

    QTest::mouseClick(button(QStringLiteral("Generuj náhodné")), Qt::LeftButton);
    // Row 0 holds the headings, so 7 rows mean six cities.
    QTRY_COMPARE(Form2->SG.RowCount(), 7);

    // The heuristic search ends with its message, answered with Return.
    bool answered = false;
    // The click below returns only after the message is closed, so a repeating timer has to answer
    // it from inside that call.
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&answered] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Return is sent whatever the text is: a wrong message fails the check afterwards instead
        // of blocking the run.
        answered = box->text() == QStringLiteral("Konec ");
        QTest::keyClick(box, Qt::Key_Return);
    });
    answer.start(50);
    Form1->eenheuristick1.Click();
    answer.stop();
    QVERIFY(answered);
    QVERIFY(Form1->_min.Caption() != "0000");

    // The brute-force search, stopped by a double-click on its label after some steps.
    int steps = 0;
    // The test for exactly 30 sends the double-click once, though the hook goes on counting until
    // the search ends.
    SetPumpHook(app, [&steps] {
        if (++steps == 30)
            for (QLabel* label : Form1->window().client()->findChildren<QLabel*>())
                if (label->toolTip() == QString::fromStdString(Form1->_min.Hint()))
                    QTest::mouseDClick(label, Qt::LeftButton);
    });
    Form1->eenbrutlnsilou1.Click();
    // The hook refers to the local counter and must not stay for the event loop run below.
    SetPumpHook(app, nullptr);
    QVERIFY(Form1->StopRequested);
    QVERIFY(steps >= 30 && steps < 1000);
    QVERIFY(Form1->_MinR.Caption() != "0000");

    // "Konec" ends the event loop with status 0.
    QTimer::singleShot(0, [] { Form1->KOnec1.Click(); });
    QCOMPARE(app.Run(), 0);
    // The list is shared by the whole process, so a warning recorded while main sets up fails the
    // test too.
    QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join('\n')));
}

int main(int argc, char** argv)
{
    // Installed first, so that messages from choosing the platform and building the application
    // are recorded.
    qInstallMessageHandler(keepWarnings);
    // Has to precede QApplication, whose constructor loads the platform plugin.
    AskForPlatform(argc, argv);
    QApplication application(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    NativeWayland test;
    return QTest::qExec(&test, argc, argv);
}

#include "native_wayland.moc"
