// The program on a real X server (run by run_under_xvfb.sh on a private Xvfb display, xcb
// platform), once without a window manager and once under openbox: the frames, positions,
// stacking and activation of the windows as the server and the window manager have them, real
// input events from xdotool, the pixels the server shows, and the fonts that draw the Czech
// texts. Screenshots go to TRASIMO_SCREENSHOT_DIR.

#include "app/form1.h"
#include "app/window_set.h"
#include "map/form3.h"
#include "model/form2.h"
#include "model/form4.h"
#include "model/form6.h"
#include "platform/grid/grid_widget.h"
#include "platform/random/random.h"
#include "platform/runtime/application.h"
#include "platform/runtime/platform_choice.h"
#include "platform/services.h"
#include "platform/testing/test_hooks.h"
#include "platform/windows/form_window.h"
#include "platform/windows/message.h"
#include "search/form5.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs a tool of the X server's side; its standard output, empty when it fails.
QString ask(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Input as a user's, through the X server (XTEST).
bool xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

QString hex(WId id)
{
    return QStringLiteral("0x%1").arg(quint64(id), 0, 16);
}

// The first number after `label` in a tool's answer.
int numberAfter(const QString& text, const QString& label)
{
    const qsizetype at = text.indexOf(label);
    return at < 0 ? -1 : text.mid(at + label.size()).section('\n', 0, 0).trimmed().toInt();
}

// A top-level window as the X server shows it.
struct XWindow
{
    QRect client;   // absolute position and size of the client area
    QMargins frame; // _NET_FRAME_EXTENTS: the window manager's frame around it
    bool viewable = false;
    QRect outer() const { return client.marginsAdded(frame); }
};

XWindow xWindow(WId id)
{
    if (!id)
        return {}; // never shown: no X window yet (and xwininfo would wait for a click)
    const QString info = ask(QStringLiteral("xwininfo"), {"-id", hex(id)});
    XWindow window;
    window.client = QRect(numberAfter(info, "Absolute upper-left X:"),
                          numberAfter(info, "Absolute upper-left Y:"), numberAfter(info, "Width:"),
                          numberAfter(info, "Height:"));
    window.viewable = info.contains(QStringLiteral("IsViewable"));
    const QString extents =
        ask(QStringLiteral("xprop"), {"-id", hex(id), "_NET_FRAME_EXTENTS"}).section('=', 1);
    const QStringList lrtb = extents.split(',', Qt::SkipEmptyParts);
    if (lrtb.size() == 4)
        window.frame = QMargins(lrtb[0].toInt(), lrtb[2].toInt(), lrtb[1].toInt(), lrtb[3].toInt());
    return window;
}

// The outer rectangle of a window the server shows; none while it is unmapped.
QRect outerOf(WId id)
{
    const XWindow window = xWindow(id);
    return window.viewable ? window.outer() : QRect();
}

// The X window of a top-level widget. Closing a window gives up its X window and showing it
// again makes a new one, so the id is asked for afresh at every use.
WId xId(const QWidget& window)
{
    return window.windowHandle() ? window.windowHandle()->winId() : 0;
}

WId xId(const TForm& form)
{
    return xId(form.window());
}

QRect outerOf(const TForm& form)
{
    return outerOf(xId(form));
}

bool windowManagerRuns()
{
    return ask(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window");
}

// The window that has the keyboard: the window manager's active window where one runs, and
// the X server's input focus in any case.
WId activeWindow()
{
    const WId focus = ask(QStringLiteral("xdotool"), {"getwindowfocus", "-f"}).toULongLong();
    if (!windowManagerRuns())
        return focus;
    const QString active = ask(QStringLiteral("xprop"), {"-root", "_NET_ACTIVE_WINDOW"});
    const WId managed = active.section('#', 1).trimmed().toULongLong(nullptr, 16);
    return managed == focus ? focus : 0;
}

// Active as the X server has it and as the program has taken it in.
bool isActive(const TForm& form)
{
    return activeWindow() == xId(form) && QApplication::activeWindow() == &form.window();
}

// The X windows from the bottom of the stacking order to its top, as the window manager
// keeps it or, without one, as the X server does.
std::vector<WId> stackingOrder()
{
    std::vector<WId> order;
    if (windowManagerRuns()) {
        const QString clients =
            ask(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"}).section('#', 1);
        for (const QString& id : clients.split(',', Qt::SkipEmptyParts))
            order.push_back(id.trimmed().toULongLong(nullptr, 16));
        return order;
    }
    // xwininfo lists the children of the root from the top down.
    for (const QString& line :
         ask(QStringLiteral("xwininfo"), {"-root", "-children"}).split('\n')) {
        const QString id = line.trimmed().section(' ', 0, 0);
        if (id.startsWith(QStringLiteral("0x")))
            order.insert(order.begin(), id.toULongLong(nullptr, 16));
    }
    return order;
}

bool isAbove(WId upper, WId lower)
{
    const std::vector<WId> order = stackingOrder();
    const auto u = std::find(order.begin(), order.end(), upper);
    const auto l = std::find(order.begin(), order.end(), lower);
    return u != order.end() && l != order.end() && u > l;
}

// The visible top-level windows whose name matches a pattern, by X window id.
std::vector<WId> windowsNamed(const QString& pattern)
{
    std::vector<WId> ids;
    const QString answer =
        ask(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", pattern});
    for (const QString& id : answer.split('\n', Qt::SkipEmptyParts))
        ids.push_back(id.toULongLong());
    return ids;
}

QRect outerOfNamed(const QString& name)
{
    const std::vector<WId> ids = windowsNamed('^' + name + '$');
    return ids.size() == 1 ? outerOf(ids.front()) : QRect();
}

bool moveMouseTo(const QWidget& widget, QPoint at)
{
    const QPoint global = widget.mapToGlobal(at);
    return xdotool(
        {"mousemove", "--sync", QString::number(global.x()), QString::number(global.y())});
}

bool clickAt(const QWidget& widget, QPoint at)
{
    return moveMouseTo(widget, at) && xdotool({"click", "1"});
}

bool click(const QWidget& widget)
{
    return clickAt(widget, widget.rect().center());
}

// The whole screen as the X server holds it, saved where the build keeps its output.
QImage screenshot(const QString& file)
{
    const QString dir = qEnvironmentVariable("TRASIMO_SCREENSHOT_DIR", QDir::tempPath());
    const QString path = dir + '/' + file;
    QProcess::execute(QStringLiteral("import"), {"-window", "root", path});
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// Pixels of the map picture that the screen shows otherwise.
int mapPixelsOffScreen(const QImage& screen)
{
    if (screen.isNull())
        return -1;
    const QPoint origin = ImageWidgetOf(Form3->I1).mapToGlobal(QPoint(0, 0));
    const TCanvas& picture = Form3->I1.Canvas();
    int differing = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            differing += (screen.pixel(origin + QPoint(x, y)) & 0xFFFFFF) != picture.Pixel(x, y);
    return differing;
}

QPushButton* button(const QString& caption)
{
    for (QPushButton* b : Form1->window().client()->findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

QLabel* label(const TLabel& label)
{
    for (QLabel* l : Form1->window().client()->findChildren<QLabel*>())
        if (l->toolTip() == QString::fromStdString(label.Hint()))
            return l;
    return nullptr;
}

// The hint window, while one is shown.
QWidget* shownHint()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            return w;
    return nullptr;
}

// Chooses an item of the main window's menu bar with the mouse.
bool chooseFromMenu(const QString& title, const QString& item)
{
    QMenuBar* bar = Form1->window().menuBar();
    for (QAction* menuAction : bar->actions()) {
        if (menuAction->text().remove(QLatin1Char('&')) != title)
            continue;
        if (!clickAt(*bar, bar->actionGeometry(menuAction).center()))
            return false;
        QMenu* menu = menuAction->menu();
        if (!QTest::qWaitFor([menu] { return menu->isVisible() && xWindow(xId(*menu)).viewable; },
                             5000))
            return false;
        for (QAction* action : menu->actions())
            if (action->text() == item)
                return clickAt(*menu, menu->actionGeometry(action).center());
    }
    return false;
}

// A text of the interface with the font it is drawn in.
struct Caption
{
    QString text;
    QFont font;
    QString where;
};

void addMenu(std::vector<Caption>& out, const QMenu* menu, const QString& where)
{
    for (const QAction* action : menu->actions())
        out.push_back({action->text(), menu->font(), where});
}

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The frames of the main window and the city table, from the X server's side: the main
// window's frame at the top-left corner with its design size, the city table's frame directly
// below it and as wide. A window manager frames them some time after they are mapped.
QString startPlacement(const QRect& main, const QRect& cities)
{
    return QStringLiteral("main %1, cities %2").arg(describe(main), describe(cities));
}

const QString placedByTheRule = startPlacement({0, 0, 276, 123}, {0, 123, 276, 159});

// What a message box showed on the X server while it was open.
struct BoxSeen
{
    bool shown = false;
    QString transientFor;
    QString type;
    QString motif;
    QString allowed;
    QRect frame;
    int titleBar = 0;
    bool active = false;
    bool closedBySpace = false;
    // Where a window manager runs: minimised, the box took its owner along or stayed; the
    // owner activated again brought the box back, in front of it and active.
    bool ownerMinimisedWith = false;
    bool backWithOwner = false;
};

// The functions and decorations a window asks of the window manager (_MOTIF_WM_HINTS) include
// minimising or maximising.
bool motifOffersMinOrMax(const QString& hints)
{
    const QStringList fields = hints.section('=', 1).split(',', Qt::SkipEmptyParts);
    if (fields.size() < 3)
        return true; // no hints: the window manager's default, which offers both
    const uint flags = fields[0].trimmed().toUInt(nullptr, 16);
    const uint functions = fields[1].trimmed().toUInt(nullptr, 16);
    const uint decorations = fields[2].trimmed().toUInt(nullptr, 16);
    const bool functionsAll = !(flags & 1) || (functions & 1);
    const bool decorationsAll = !(flags & 2) || (decorations & 1);
    return functionsAll || decorationsAll || (functions & (0x8 | 0x10)) ||
           (decorations & (0x20 | 0x40));
}

// The windows the window manager made active, in order, from the moment the watch starts: each
// change of the root window's _NET_ACTIVE_WINDOW, as xprop reports it.
class ActivationWatch
{
public:
    ActivationWatch()
    {
        spy_.start(QStringLiteral("xprop"), {"-root", "-spy", "_NET_ACTIVE_WINDOW"});
        spy_.waitForStarted();
        // xprop tells the value it finds first: what was active before the watch began.
        (void)QTest::qWaitFor(
            [this] {
                read();
                return current_.has_value();
            },
            5000);
        activated_.clear();
    }
    ~ActivationWatch()
    {
        spy_.kill();
        spy_.waitForFinished();
    }
    ActivationWatch(const ActivationWatch&) = delete;
    ActivationWatch& operator=(const ActivationWatch&) = delete;

    // How often each window became the active one since the last call; starts counting anew.
    std::map<WId, int> takeActivations()
    {
        read();
        std::map<WId, int> counts;
        for (const WId id : activated_)
            ++counts[id];
        activated_.clear();
        return counts;
    }

private:
    void read()
    {
        buffer_ += spy_.readAllStandardOutput();
        for (qsizetype end; (end = buffer_.indexOf('\n')) >= 0; buffer_.remove(0, end + 1)) {
            const QString line = QString::fromUtf8(buffer_.left(end));
            if (!line.contains('#'))
                continue;
            const WId id = line.section('#', 1).trimmed().toULongLong(nullptr, 16);
            if (current_ && *current_ == id)
                continue;
            current_ = id;
            if (id)
                activated_.push_back(id);
        }
    }

    QProcess spy_;
    QByteArray buffer_;
    std::optional<WId> current_;
    std::vector<WId> activated_;
};

// How often each top-level window of the program was told it became the active window.
class ActivationEvents : public QObject
{
public:
    ActivationEvents() { qApp->installEventFilter(this); }
    ~ActivationEvents() override { qApp->removeEventFilter(this); }

    std::map<const QWidget*, int> takeActivations() { return std::exchange(counts_, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            ++counts_[static_cast<QWidget*>(watched)];
        return false;
    }

private:
    std::map<const QWidget*, int> counts_;
};

} // namespace

class SmokeX11 : public QObject
{
    Q_OBJECT
private slots:
    void theProgramPlacesItsTwoWindowsByTheRule();
    // First of the tests that make the windows in this process: run after others, whose
    // windows came and went on the same X server, the main window was at times told of its
    // activation twice at start-up (deactivated between), which the program never showed.
    void eachWindowIsActivatedOnceWhenItAppears();
    void generateShowsTheMapBesideTheMainWindow();
    void windowsShownLaterHaveTheirDesignFrames();
    void placementFollowsTheSizeTheMainWindowGot();
    void bruteForceLeavesTheKeyboardInTheMainWindow();
    void everyCzechTextHasItsGlyphs();
    void messageIsADialogOfTheWindowInUse();
    void cleanup();

private:
    // The windows created here as the program's start-up creates them.
    void start();

    std::unique_ptr<TApplication> app;
    std::unique_ptr<WindowSet> windows;
    int argc = 1;
    char arg0[8] = "trasimo";
    char* argv[2] = {arg0, nullptr};
};

// The program itself, started as a user starts it.
void SmokeX11::theProgramPlacesItsTwoWindowsByTheRule()
{
    const QString program = qEnvironmentVariable("TRASIMO_BIN");
    if (program.isEmpty())
        QSKIP("TRASIMO_BIN names no program");
    QProcess trasimo;
    trasimo.start(program, {});
    QVERIFY(trasimo.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(
        startPlacement(outerOfNamed("Trasimo"), outerOfNamed(QStringLiteral("Souřadnice"))),
        placedByTheRule, 15000);
    // The program's own windows: a compositor may show windows of its own on the X server.
    QStringList shown;
    const QString ours =
        ask(QStringLiteral("xdotool"), {"search", "--all", "--onlyvisible", "--pid",
                                        QString::number(trasimo.processId()), "--name", "."});
    for (const QString& id : ours.split('\n', Qt::SkipEmptyParts))
        shown << ask(QStringLiteral("xdotool"), {"getwindowname", id});
    trasimo.kill();
    trasimo.waitForFinished();
    shown.sort();
    QCOMPARE(shown, QStringList({QStringLiteral("Souřadnice"), "Trasimo"}));
}

void SmokeX11::start()
{
    // A Wayland session with X11 too: the program runs through X11.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    app = std::make_unique<TApplication>(argc, argv);
    InstallPlatformServices();
    windows = std::make_unique<WindowSet>();
    SetRandSeed(20240601);
    app->ShowMainForm();
    QVERIFY(QTest::qWaitForWindowExposed(Form1->window().windowHandle()));
    QVERIFY(QTest::qWaitForWindowExposed(Form2->window().windowHandle()));
    QTRY_COMPARE_WITH_TIMEOUT(startPlacement(outerOf(*Form1), outerOf(*Form2)), placedByTheRule,
                              10000);
}

void SmokeX11::cleanup()
{
    if (app)
        SetPumpHook(*app, nullptr);
    SetMessageHook(nullptr);
    windows.reset();
    app.reset();
    xdotool({"mousemove", "1200", "780"});
}

void SmokeX11::generateShowsTheMapBesideTheMainWindow()
{
    start();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(click(*button(QStringLiteral("Generuj náhodné"))));
    QTRY_COMPARE(Form2->SG.RowCount(), 7);
    for (int r = 1; r <= 6; ++r)
        QCOMPARE(Form2->SG.Cell(0, r), std::string(1, char('A' + r - 1)));
    QVERIFY(!Form1->Button3.Enabled());

    // The map's frame directly right of the main window's, its first show made it active,
    // and the other windows stay unmapped.
    QTRY_COMPARE(outerOf(*Form3).topLeft(), QPoint(outerOf(*Form1).right() + 1, 0));
    QCOMPARE(xWindow(xId(*Form3)).client.size(), QSize(641, 498));
    QTRY_VERIFY(isActive(*Form3));
    for (const TForm* form : {static_cast<const TForm*>(Form4), static_cast<const TForm*>(Form5),
                              static_cast<const TForm*>(Form6)})
        QVERIFY(!xWindow(xId(*form)).viewable);
    QCOMPARE(startPlacement(outerOf(*Form1), outerOf(*Form2)), placedByTheRule);

    // What the server shows of the map is the picture, pixel for pixel, circles included. A
    // rootless X server (Xwayland) has no screen to grab: the compositor shows the windows.
    if (qEnvironmentVariableIsSet("TRASIMO_NO_SCREEN_GRAB"))
        return;
    QTRY_COMPARE(mapPixelsOffScreen(screenshot(QStringLiteral("display_generated.png"))), 0);
    const QImage screen = screenshot(QStringLiteral("display_generated.png"));
    const QPoint origin = ImageWidgetOf(Form3->I1).mapToGlobal(QPoint(0, 0));
    for (int r = 1; r <= 6; ++r) {
        const int x = Form2->SG.CellInt(1, r);
        const int y = Form2->SG.CellInt(2, r);
        int black = 0;
        for (int dy = -5; dy <= 4; ++dy)
            for (int dx = -5; dx <= -3; ++dx)
                black += (screen.pixel(origin + QPoint(x + dx, y + dy)) & 0xFFFFFF) == 0;
        QVERIFY2(black >= 3, qPrintable(QStringLiteral("no circle around city %1").arg(r)));
    }

    // A hint shows over the main window while the map is the active one.
    QLabel* heuristic = label(Form1->_min);
    QVERIFY(heuristic);
    QVERIFY(moveMouseTo(*heuristic, heuristic->rect().center()));
    QTRY_VERIFY(shownHint() && xWindow(xId(*shownHint())).viewable);
    QCOMPARE(qobject_cast<QLabel*>(shownHint())->text(), heuristic->toolTip());
    QVERIFY(isActive(*Form3));
    QVERIFY(xdotool({"mousemove", "--sync", "1200", "780"}));
    QTRY_VERIFY(!shownHint());

    // A picture of the program at work: a heuristic round trip through twelve cities, for
    // the README.
    SetMessageHook([](const std::string&) {});
    Form1->_PocMest.SetPosition(12);
    Form1->Button1.Click();
    Form1->eenheuristick1.Click();
    QTRY_COMPARE(mapPixelsOffScreen(screenshot(QStringLiteral("display_screenshot.png"))), 0);
}

// Windows first shown by "Okna" get their design frames once the window manager has framed
// them; a window the user has moved stays where the user put it when it is shown again.
void SmokeX11::windowsShownLaterHaveTheirDesignFrames()
{
    start();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(chooseFromMenu("Okna", QStringLiteral("Tabulka vzdálenosti měst - pro náhodné")));
    QTRY_COMPARE(describe(outerOf(*Form4)), QStringLiteral("520,188 438x323"));
    QVERIFY(chooseFromMenu("Okna", QStringLiteral("Tabulka vzdálenosti měst - pro ruční zadání")));
    QTRY_COMPARE(describe(outerOf(*Form6)), QStringLiteral("309,263 303x290"));
    for (const auto& [form, grid] : {std::pair<TForm*, TStringAlignGrid*>{Form4, &Form4->SG},
                                     std::pair<TForm*, TStringAlignGrid*>{Form6, &Form6->SG}}) {
        QCOMPARE(grid->Width(), form->ClientWidth());
        QCOMPARE(grid->Height(), form->ClientHeight());
    }

    // The user moves the link window; closed and shown again, it stays where the user put it,
    // and so does the city table.
    const auto links = [] { return xId(*Form6); };
    QVERIFY(xdotool({"windowmove", "--sync", QString::number(links()), "700", "400"}));
    QTRY_VERIFY(outerOf(links()).topLeft() != QPoint(309, 263));
    const XWindow moved = xWindow(links());
    QTRY_COMPARE(Form6->Left(), moved.outer().left());
    Form6->Close();
    QVERIFY(chooseFromMenu("Okna", QStringLiteral("Tabulka vzdálenosti měst - pro ruční zadání")));
    QTRY_VERIFY(xWindow(links()).viewable && xWindow(links()).frame == moved.frame);
    QCOMPARE(describe(outerOf(links())), describe(moved.outer()));

    const XWindow cities = xWindow(xId(*Form2));
    Form2->Close();
    Form1->Souadnicemst1.Click();
    QTRY_VERIFY(xWindow(xId(*Form2)).viewable && xWindow(xId(*Form2)).frame == cities.frame);
    QCOMPARE(describe(outerOf(*Form2)), describe(cities.outer()));
}

// Where the main window does not get the outer size asked for (here its minimum size is
// larger), the city table still starts directly below its frame and as wide, and the map
// directly to its right.
void SmokeX11::placementFollowsTheSizeTheMainWindowGot()
{
    if (!windowManagerRuns())
        QSKIP("without a window manager the windows get no frame to fit");
    app = std::make_unique<TApplication>(argc, argv);
    InstallPlatformServices();
    windows = std::make_unique<WindowSet>();
    Form1->window().setMinimumSize(300, 150);
    app->ShowMainForm();
    Form1->Mapamst1.Click();
    const auto placement = [] {
        const QRect main = outerOf(*Form1);
        const QRect cities = outerOf(*Form2);
        const QRect map = outerOf(*Form3);
        const auto holds = [](bool relation) { return relation ? "yes" : "NO"; };
        return QStringList{
            QStringLiteral("main %1").arg(describe(main)),
            QStringLiteral("cities %1").arg(describe(cities)),
            QStringLiteral("map %1").arg(describe(map)),
            QStringLiteral("larger: %1").arg(holds(main.width() > 276 && main.height() > 123)),
            QStringLiteral("below: %1")
                .arg(holds(cities.topLeft() == QPoint(0, main.bottom() + 1))),
            QStringLiteral("as wide: %1").arg(holds(cities.width() == main.width())),
            QStringLiteral("right of: %1")
                .arg(holds(map.topLeft() == QPoint(main.right() + 1, 0)))};
    };
    QTRY_VERIFY2_WITH_TIMEOUT(placement().filter(": NO").isEmpty(),
                              qPrintable(placement().join(", ")), 10000);
}

// What a brute-force run started from the menu showed, seen from inside its steps.
struct RunSeen
{
    int steps = 0;
    int checks = 0;             // of the active window, until the typed count arrived
    int mainInactive = 0;       // checks that found another window active
    int typedAt = 0;            // the step at whose start the typed count stood in the edit
    bool legClosesTour = false; // the leg of row N then led back to the first city
    bool mapInFront = false;    // over the city table, a few steps after that was activated
};

// The map is shown and brought to the front in every step, but the user goes on working in
// the main window: it stays active, and a count typed into its edit reaches the next step.
// When the user activates another window, the map comes to the front again.
void SmokeX11::bruteForceLeavesTheKeyboardInTheMainWindow()
{
    start();
    if (QTest::currentTestFailed())
        return;
    Form1->_PocMest.SetPosition(100);
    QVERIFY(click(*button(QStringLiteral("Generuj náhodné"))));
    QTRY_COMPARE(Form2->SG.RowCount(), 101);
    QTRY_VERIFY(isActive(*Form3));
    QLineEdit* count = Form1->window().client()->findChild<QLineEdit*>();
    QVERIFY(click(*count));
    QTRY_VERIFY(isActive(*Form1));
    QTRY_VERIFY(count->hasFocus());

    RunSeen seen;
    SetPumpHook(*app, [&seen] {
        const int step = ++seen.steps;
        if (!seen.typedAt && step % 3 == 1) {
            ++seen.checks;
            seen.mainInactive += !isActive(*Form1);
        }
        if (step == 10)
            xdotool({"key", "ctrl+a", "type", "42"});
        if (!seen.typedAt && Form1->_PocMestText.Text() == "42") {
            seen.typedAt = step;
            const auto at = [](int row) {
                return std::pair(Form2->SG.CellInt(1, row), Form2->SG.CellInt(2, row));
            };
            const auto [x42, y42] = at(42);
            const auto [x1, y1] = at(1);
            seen.legClosesTour = Form2->SG.CellInt(3, 42) == Form1->Distance(x42, y42, x1, y1);
        }
        const int sinceTyped = seen.typedAt ? step - seen.typedAt : -1;
        if (sinceTyped == 2) {
            const QString cities = QString::number(xId(*Form2));
            if (windowManagerRuns())
                xdotool({"windowactivate", "--sync", cities});
            else
                xdotool({"windowraise", cities, "windowfocus", "--sync", cities});
        }
        if (sinceTyped == 6)
            seen.mapInFront = isAbove(xId(*Form3), xId(*Form2));
        // The run is stopped as the user stops it, by a double-click on the label.
        if (sinceTyped == 10 || step == 1000) {
            QLabel* stop = label(Form1->_min);
            const QPoint at = stop->mapToGlobal(stop->rect().center());
            xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()),
                     "click", "--repeat", "2", "--delay", "50", "1"});
        }
        if (step == 2000)
            Form1->_minDblClick();
    });
    QVERIFY(
        chooseFromMenu(QStringLiteral("Řeš optimální"), QStringLiteral("Řešení brutální silou")));
    // The run goes on inside this wait; it ends with the stop request.
    QTRY_VERIFY_WITH_TIMEOUT(seen.steps > 0 && Form1->StopRequested, 60000);
    SetPumpHook(*app, nullptr);

    QVERIFY(seen.checks >= 3);
    QCOMPARE(seen.mainInactive, 0);
    QVERIFY2(
        seen.typedAt > 10,
        qPrintable(
            QStringLiteral("%1 steps, the edit holds \"%2\"").arg(seen.steps).arg(count->text())));
    QVERIFY(seen.legClosesTour);
    QVERIFY(seen.mapInFront);
    QVERIFY2(seen.steps < 1000, "the double-click on _min did not stop the run");
}

// Each text with the font that draws it: the font the toolkit resolved must hold every
// character itself, so no diacritic falls back to another font or to a missing-glyph box.
void SmokeX11::everyCzechTextHasItsGlyphs()
{
    start();
    if (QTest::currentTestFailed())
        return;
    std::vector<Caption> captions;
    for (TForm* form : std::initializer_list<TForm*>{Form1, Form2, Form3, Form4, Form5, Form6}) {
        QWidget& window = form->window();
        captions.push_back({window.windowTitle(), QApplication::font("QWidget"), "title"});
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            captions.push_back({label->text(), label->font(), "label"});
            captions.push_back({label->toolTip(), QToolTip::font(), "hint"});
        }
        for (const QPushButton* button : window.findChildren<QPushButton*>())
            captions.push_back({button->text(), button->font(), "button"});
    }
    captions.push_back({ImageWidgetOf(Form3->I1).toolTip(), QToolTip::font(), "map hint"});
    for (const QAction* title : Form1->window().menuBar()->actions()) {
        captions.push_back({title->text(), Form1->window().menuBar()->font(), "menu bar"});
        addMenu(captions, title->menu(), "menu");
    }
    for (int i = 0; i < Form3->PopupMenu1.Count(); ++i)
        captions.push_back({QString::fromStdString(Form3->PopupMenu1.Items(i).Caption()),
                            QApplication::font("QMenu"), "map menu"});
    QFont header = Form2->window().client()->findChild<GridWidget*>()->font();
    header.setBold(true);
    header.setItalic(true);
    for (int col = 0; col < Form2->SG.ColCount(); ++col)
        captions.push_back({QString::fromStdString(Form2->SG.Cell(col, 0)), header, "header"});
    for (const char* message :
         {"Konec ", "Každý uzel má právě 2 spojení", "Každý uzel nemá právě 2 spojení"})
        captions.push_back(
            {QString::fromUtf8(message), QApplication::font("QMessageBox"), "message"});

    int czech = 0;
    for (const Caption& caption : captions) {
        const QRawFont raw = QRawFont::fromFont(caption.font);
        QVERIFY(raw.isValid());
        for (const char32_t ch : caption.text.toUcs4()) {
            if (ch == '\n')
                continue;
            czech += ch > 0x7F;
            QVERIFY2(raw.supportsCharacter(ch),
                     qPrintable(QStringLiteral("%1 \"%2\": %3 has no U+%4")
                                    .arg(caption.where, caption.text, raw.familyName())
                                    .arg(uint(ch), 4, 16, QLatin1Char('0'))));
        }
    }
    QVERIFY(czech > 30); // the Czech letters were among the texts checked
    qInfo("%d texts checked; the windows' font is %s", int(captions.size()),
          qPrintable(QFontInfo(QApplication::font()).family()));
}

// A message is a dialog of the window the user works in, as the X server and the window
// manager have it: transient for that window, of the dialog type, asking for no minimise or
// maximise, centred on its frame and wide enough for the title "Trasimo" beside the window's
// icon and close button; the keyboard is in it and Space answers it.
void SmokeX11::messageIsADialogOfTheWindowInUse()
{
    start();
    if (QTest::currentTestFailed())
        return;
    // The user works in the main window: activated as a task bar does it.
    if (windowManagerRuns())
        QVERIFY(xdotool({"windowactivate", "--sync", QString::number(xId(*Form1))}));
    else
        QVERIFY(click(*Form1->window().client()->findChild<QLineEdit*>()));
    QTRY_VERIFY_WITH_TIMEOUT(isActive(*Form1), 10000);

    BoxSeen seen;
    QTimer inBox;
    inBox.setSingleShot(true);
    connect(&inBox, &QTimer::timeout, [&seen] {
        QWidget* box = nullptr;
        seen.shown = QTest::qWaitFor(
            [&box] {
                box = QApplication::activeModalWidget();
                if (!box)
                    return false;
                const XWindow shown = xWindow(xId(*box));
                const bool framed = !shown.frame.isNull();
                return shown.viewable && framed == windowManagerRuns();
            },
            10000);
        if (!seen.shown)
            return;
        const QString id = hex(xId(*box));
        const auto property = [&id](const char* name) {
            return ask(QStringLiteral("xprop"), {"-id", id, name});
        };
        seen.transientFor = property("WM_TRANSIENT_FOR").section('#', 1).trimmed();
        seen.type = property("_NET_WM_WINDOW_TYPE").section('=', 1).trimmed();
        seen.motif = property("_MOTIF_WM_HINTS");
        seen.allowed = property("_NET_WM_ALLOWED_ACTIONS");
        seen.active = QTest::qWaitFor([box] { return activeWindow() == xId(*box); }, 5000);
        // The toolkit may correct the box's place once the frame is known.
        QTest::qWait(200);
        seen.frame = outerOf(xId(*box));
        seen.titleBar = qMax(xWindow(xId(*box)).frame.top(), 20);
        if (windowManagerRuns()) {
            const WId main = xId(*Form1);
            // A window manager may refuse to minimise a dialog, or take its owner along.
            xdotool({"windowminimize", id});
            (void)QTest::qWaitFor([box] { return !xWindow(xId(*box)).viewable; }, 2000);
            seen.ownerMinimisedWith =
                xWindow(xId(*box)).viewable ||
                QTest::qWaitFor([main] { return !xWindow(main).viewable; }, 5000);
            xdotool({"windowactivate", "--sync", QString::number(main)});
            seen.backWithOwner = QTest::qWaitFor(
                [box, main] {
                    return xWindow(xId(*box)).viewable && isAbove(xId(*box), main) &&
                           activeWindow() == xId(*box);
                },
                5000);
        }
        xdotool({"key", "space"});
        seen.closedBySpace = QTest::qWaitFor([box] { return !box->isVisible(); }, 5000);
        if (!seen.closedBySpace)
            box->close(); // the test goes on and says what failed
    });
    inBox.start(0);
    ShowMessage("Konec ");

    QVERIFY(seen.shown);
    QCOMPARE(seen.transientFor, hex(xId(*Form1)));
    QVERIFY2(seen.type.startsWith(QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG")),
             qPrintable(seen.type));
    QVERIFY2(!motifOffersMinOrMax(seen.motif), qPrintable(seen.motif));
    QVERIFY2(!seen.allowed.contains(QStringLiteral("MAXIMIZE")), qPrintable(seen.allowed));
    QVERIFY(seen.active);
    // Centred on the main window, as far as the screen's free area lets it: a box taller than
    // the window at the top of the screen stays below the screen's top edge.
    const QRect main = outerOf(*Form1);
    const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
    QRect centred = seen.frame;
    centred.moveCenter(main.center());
    centred.moveLeft(std::clamp(centred.left(), desk.left(), desk.right() - centred.width() + 1));
    centred.moveTop(std::clamp(centred.top(), desk.top(), desk.bottom() - centred.height() + 1));
    QVERIFY2(qAbs(seen.frame.x() - centred.x()) <= 1 && qAbs(seen.frame.y() - centred.y()) <= 1,
             qPrintable(QStringLiteral("box %1, main window %2, free area %3")
                            .arg(describe(seen.frame), describe(main), describe(desk))));
    // The title in a bold font, beside the window's icon and its close button, each with its
    // margins about as wide as the title bar is high.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int needed = QFontMetrics(titleFont).horizontalAdvance("Trasimo") + 3 * seen.titleBar;
    QVERIFY2(seen.frame.width() >= needed,
             qPrintable(QStringLiteral("box %1, %2 needed").arg(describe(seen.frame)).arg(needed)));
    if (windowManagerRuns()) {
        QVERIFY(seen.ownerMinimisedWith);
        QVERIFY(seen.backWithOwner);
    }
    QVERIFY(seen.closedBySpace);
}

// Of the windows the program shows, only the last one takes the activation, once: at start-up
// the city table appears first and the main window, shown last, takes the keyboard; "Generuj
// náhodné" shows the map, which takes it. What greets an activation (the window manager, a
// screen reader) greets that window once, and no other, as the window manager and the program
// itself count the activations.
void SmokeX11::eachWindowIsActivatedOnceWhenItAppears()
{
    std::optional<ActivationWatch> server;
    if (windowManagerRuns())
        server.emplace();
    ActivationEvents program;
    const auto check = [&](const char* when, const TForm& keeps) {
        QTRY_VERIFY_WITH_TIMEOUT(isActive(keeps), 10000);
        // The activations that follow one another come within a fraction of a second.
        QTest::qWait(1000);
        const std::map<WId, int> byServer =
            server ? server->takeActivations() : std::map<WId, int>{};
        const std::map<const QWidget*, int> byProgram = program.takeActivations();
        QStringList counts;
        bool onlyTheLastOnce = true;
        for (const TForm* form :
             std::initializer_list<const TForm*>{Form1, Form2, Form3, Form4, Form5, Form6}) {
            const auto seen = byServer.find(xId(*form));
            const auto told = byProgram.find(&form->window());
            const int manager = seen == byServer.end() ? 0 : seen->second;
            const int own = told == byProgram.end() ? 0 : told->second;
            const int wanted = form == &keeps ? 1 : 0;
            onlyTheLastOnce = onlyTheLastOnce && own == wanted && (!server || manager == wanted);
            counts << QStringLiteral("%1: %2 by the window manager, %3 by the program")
                          .arg(QString::fromStdString(form->Caption()))
                          .arg(manager)
                          .arg(own);
        }
        QVERIFY2(onlyTheLastOnce,
                 qPrintable(QStringLiteral("%1: %2").arg(when, counts.join("; "))));
        QVERIFY(isActive(keeps));
    };

    start();
    if (QTest::currentTestFailed())
        return;
    check("start-up", *Form1);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(click(*button(QStringLiteral("Generuj náhodné"))));
    check("the map appears", *Form3);
}

// The toolkit application made as the program makes it: on the platform the program picks.
int main(int argc, char** argv)
{
    AskForPlatform(argc, argv);
    QApplication application(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    SmokeX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "smoke_x11.moc"
