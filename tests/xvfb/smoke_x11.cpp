// The program on a real X server (run by run_under_xvfb.sh on a private Xvfb display, xcb
// platform): what the server maps, real input events from xdotool, the pixels the server
// shows, and the fonts that draw the Czech texts. Screenshots go to TRASIMO_SCREENSHOT_DIR.

#include "app/form1.h"
#include "app/window_set.h"
#include "map/form3.h"
#include "model/form2.h"
#include "model/form4.h"
#include "model/form6.h"
#include "platform/application.h"
#include "platform/form_window.h"
#include "platform/grid_widget.h"
#include "platform/image_widget.h"
#include "platform/message.h"
#include "platform/random.h"
#include "search/form5.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QToolTip>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs xdotool; its answer goes to `output`. False when it fails.
bool xdotool(const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return true;
}

QString xdotoolAnswer(const QStringList& arguments)
{
    QString output;
    xdotool(arguments, &output);
    return output;
}

struct XWindow
{
    QString name;
    QRect geometry;
};

// The windows the X server shows (mapped and viewable), with their names and geometry.
std::vector<XWindow> mappedWindows()
{
    std::vector<XWindow> windows;
    const QString ids = xdotoolAnswer({"search", "--onlyvisible", "--name", "."});
    for (const QString& id : ids.split('\n', Qt::SkipEmptyParts)) {
        XWindow window{xdotoolAnswer({"getwindowname", id}), {}};
        std::map<QString, int> values;
        for (const QString& line :
             xdotoolAnswer({"getwindowgeometry", "--shell", id}).split('\n')) {
            const QStringList pair = line.split('=');
            if (pair.size() == 2)
                values[pair[0]] = pair[1].toInt();
        }
        window.geometry = QRect(values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]);
        windows.push_back(window);
    }
    return windows;
}

QStringList names(const std::vector<XWindow>& windows)
{
    QStringList list;
    for (const XWindow& w : windows)
        list << w.name;
    list.sort();
    return list;
}

QRect geometryOf(const std::vector<XWindow>& windows, const QString& name)
{
    for (const XWindow& w : windows)
        if (w.name == name)
            return w.geometry;
    return {};
}

// The whole screen as the X server holds it, saved where the build keeps its output.
QImage screenshot(const QString& file)
{
    const QString dir = qEnvironmentVariable("TRASIMO_SCREENSHOT_DIR", QDir::tempPath());
    const QString path = dir + '/' + file;
    QProcess::execute(QStringLiteral("import"), {"-window", "root", path});
    return QImage(path).convertToFormat(QImage::Format_RGB32);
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

} // namespace

class SmokeX11 : public QObject
{
    Q_OBJECT
private slots:
    void theProgramMapsItsTwoWindowsByTheRule();
    void clickOnGenerujPlacesSixCitiesShownOnTheMap();
    void everyCzechTextHasItsGlyphs();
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
void SmokeX11::theProgramMapsItsTwoWindowsByTheRule()
{
    const QString program = qEnvironmentVariable("TRASIMO_BIN");
    if (program.isEmpty())
        QSKIP("TRASIMO_BIN names no program");
    QProcess trasimo;
    trasimo.start(program, {});
    QVERIFY(trasimo.waitForStarted());
    std::vector<XWindow> shown;
    QTRY_VERIFY_WITH_TIMEOUT((shown = mappedWindows()).size() >= 2, 15000);
    QTest::qWait(300); // nothing more is mapped later
    shown = mappedWindows();
    trasimo.kill();
    trasimo.waitForFinished();

    QCOMPARE(names(shown), QStringList({"Souřadnice", "Trasimo"}));
    const QRect main = geometryOf(shown, "Trasimo");
    const QRect cities = geometryOf(shown, "Souřadnice");
    QCOMPARE(main.topLeft(), QPoint(0, 0));
    QCOMPARE(cities.topLeft(), QPoint(0, main.height()));
    QCOMPARE(cities.width(), main.width());
}

void SmokeX11::start()
{
    app = std::make_unique<TApplication>(argc, argv);
    windows = std::make_unique<WindowSet>();
    SetRandSeed(20240601);
    app->ShowMainForm();
    QVERIFY(QTest::qWaitForWindowExposed(Form1->window().windowHandle()));
    QVERIFY(QTest::qWaitForWindowExposed(Form2->window().windowHandle()));
}

void SmokeX11::cleanup()
{
    SetMessageHook(nullptr);
    windows.reset();
    app.reset();
    QTest::qWait(100);
}

void SmokeX11::clickOnGenerujPlacesSixCitiesShownOnTheMap()
{
    start();
    if (QTest::currentTestFailed())
        return;
    QPushButton* generate = nullptr;
    for (QPushButton* b : Form1->window().client()->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Generuj náhodné"))
            generate = b;
    QVERIFY(generate);
    const QPoint at = generate->mapToGlobal(generate->rect().center());
    QVERIFY(xdotool(
        {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"}));
    QTRY_COMPARE(Form2->SG.RowCount(), 7);
    for (int r = 1; r <= 6; ++r)
        QCOMPARE(Form2->SG.Cell(0, r), std::string(1, char('A' + r - 1)));
    QVERIFY(!Form1->Button3.Enabled());

    // The map window is mapped to the right of the main window, the others stay unmapped.
    QTRY_COMPARE(names(mappedWindows()), QStringList({"Mapa", "Souřadnice", "Trasimo"}));
    const std::vector<XWindow> shown = mappedWindows();
    QCOMPARE(geometryOf(shown, "Mapa").topLeft(), QPoint(geometryOf(shown, "Trasimo").width(), 0));

    // What the server shows of the map is the picture, pixel for pixel, circles included.
    QTest::qWait(200);
    const QImage screen = screenshot(QStringLiteral("xvfb_generated.png"));
    QVERIFY(!screen.isNull());
    const QPoint origin = Form3->I1.impl().widget->mapToGlobal(QPoint(0, 0));
    const TCanvas& picture = Form3->I1.Canvas();
    int differing = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            differing += (screen.pixel(origin + QPoint(x, y)) & 0xFFFFFF) != picture.Pixel(x, y);
    QCOMPARE(differing, 0);
    for (int r = 1; r <= 6; ++r) {
        const int x = Form2->SG.CellInt(1, r);
        const int y = Form2->SG.CellInt(2, r);
        int black = 0;
        for (int dy = -5; dy <= 4; ++dy)
            for (int dx = -5; dx <= -3; ++dx)
                black += (screen.pixel(origin + QPoint(x + dx, y + dy)) & 0xFFFFFF) == 0;
        QVERIFY2(black >= 3, qPrintable(QStringLiteral("no circle around city %1").arg(r)));
    }

    // A picture of the program at work: a heuristic round trip through twelve cities, for
    // the README.
    SetMessageHook([](const std::string&) {});
    Form1->_PocMest.SetPosition(12);
    Form1->Button1.Click();
    Form1->eenheuristick1.Click();
    QTest::qWait(300);
    QVERIFY(!screenshot(QStringLiteral("xvfb_screenshot.png")).isNull());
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
    captions.push_back({Form3->I1.impl().widget->toolTip(), QToolTip::font(), "map hint"});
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

QTEST_MAIN(SmokeX11)
#include "smoke_x11.moc"
