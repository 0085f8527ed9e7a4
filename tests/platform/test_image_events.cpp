#include "platform/image/image.h"
#include "platform/testing/test_hooks.h"
#include "platform/windows/form.h"
#include "platform/windows/form_window.h"
#include "platform/windows/menu.h"
#include "support/paint_watch.h"
#include "support/ui_input.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string button(TMouseButton button)
{
    return button == mbLeft ? "L" : button == mbRight ? "R" : "M";
}

std::string at(int x, int y)
{
    return QStringLiteral(" %1,%2").arg(x).arg(y).toStdString();
}

} // namespace

// The image is driven through its window as the windowing system drives it, so the
// toolkit's own handling of double-clicks, context menus and the mouse grab takes part.
class TestImageEvents : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void doubleClickArrivesAsSecondPress();
    void rightClickOpensPopupAfterRelease();
    void releaseOutsideStillArrives_data();
    void releaseOutsideStillArrives();
    void movesArriveWithoutButton();
    void showsPictureOnceCreated();
    void repaintsEveryChangeAfterAPaint();
    void refreshPaintsAtOnce();
    void hintShowsWhereThePointerRests();

private:
    // Window coordinates of a point of the picture.
    QPoint inWindow(int x, int y) const;
    QWindow* window() const { return form->window().windowHandle(); }
    QWidget* widget() const { return &ImageWidgetOf(*image); }
    // The log without the moves, for the tests that are about presses and releases.
    std::vector<std::string> clicks() const;

    std::unique_ptr<TForm> form;
    std::unique_ptr<TImage> image;
    std::vector<std::string> log;
};

void TestImageEvents::init()
{
    form = std::make_unique<TForm>("Obrázek");
    form->SetFixedClientSize(200, 150);
    image = std::make_unique<TImage>(*form, 20, 30, 100, 80);
    image->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) {
        log.push_back("down " + button(b) + at(x, y) + ((s & ssDouble) ? " double" : ""));
    };
    image->OnMouseUp = [this](TMouseButton b, TShiftState, int x, int y) {
        log.push_back("up " + button(b) + at(x, y));
    };
    image->OnMouseMove = [this](TShiftState, int x, int y) { log.push_back("move" + at(x, y)); };
    image->OnDblClick = [this] { log.push_back("dblclick"); };
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void TestImageEvents::cleanup()
{
    image.reset();
    form.reset();
    log.clear();
}

QPoint TestImageEvents::inWindow(int x, int y) const
{
    return widget()->mapTo(widget()->window(), QPoint(x, y));
}

std::vector<std::string> TestImageEvents::clicks() const
{
    std::vector<std::string> result;
    for (const std::string& entry : log)
        if (entry.rfind("move", 0) != 0)
            result.push_back(entry);
    return result;
}

// The toolkit reports no second press in a double-click; the handlers still get one, after
// the double-click itself.
void TestImageEvents::doubleClickArrivesAsSecondPress()
{
    QTest::mouseDClick(window(), Qt::LeftButton, {}, inWindow(7, 9));
    const std::vector<std::string> expected{"down L 7,9", "up L 7,9", "dblclick",
                                            "down L 7,9 double", "up L 7,9"};
    QCOMPARE(clicks(), expected);
}

void TestImageEvents::rightClickOpensPopupAfterRelease()
{
    TPopupMenu menu;
    menu.Add("První", [this] { log.push_back("first item"); });
    menu.Add("Druhá", [this] { log.push_back("second item"); });
    image->SetPopupMenu(&menu);

    // Answered as a user would, once it is open: the second item.
    const ui::PopupAnswer answer(1);
    QTest::mouseClick(window(), Qt::RightButton, {}, inWindow(40, 50));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(answer.answered);
    const std::vector<std::string> expected{"down R 40,50", "up R 40,50", "second item"};
    QCOMPARE(clicks(), expected);
    QCOMPARE(answer.openedAt, widget()->mapToGlobal(QPoint(40, 50)));

    // Without a popup menu a right click is a click.
    log.clear();
    image->SetPopupMenu(nullptr);
    QTest::mouseClick(window(), Qt::RightButton, {}, inWindow(41, 50));
    const std::vector<std::string> plain{"down R 41,50", "up R 41,50"};
    QCOMPARE(clicks(), plain);
}

void TestImageEvents::releaseOutsideStillArrives_data()
{
    QTest::addColumn<QPoint>("release"); // picture coordinates
    QTest::newRow("beside it, in the window") << QPoint(150, 20);
    QTest::newRow("below it, in the window") << QPoint(30, 95);
    QTest::newRow("outside the window") << QPoint(-40, -50);
}

// While the button is held the image keeps the mouse: moves and the release reach it, in
// picture coordinates, also over other widgets or outside the window.
void TestImageEvents::releaseOutsideStillArrives()
{
    QFETCH(QPoint, release);
    QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(10, 10));
    QTest::mouseMove(window(), inWindow(release.x(), release.y()));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow(release.x(), release.y()));
    const std::string point = at(release.x(), release.y());
    QVERIFY(!log.empty());
    QCOMPARE(log.back(), "up L" + point);
    QVERIFY(std::find(log.begin(), log.end(), "move" + point) != log.end());
    QCOMPARE(clicks().front(), std::string("down L 10,10"));
}

void TestImageEvents::movesArriveWithoutButton()
{
    QTest::mouseMove(window(), inWindow(5, 6));
    QTest::mouseMove(window(), inWindow(60, 70));
    const std::vector<std::string> expected{"move 5,6", "move 60,70"};
    QCOMPARE(log, expected);
}

// No picture, no painting: the window's background shows. Once created the picture is
// shown pixel for pixel.
void TestImageEvents::showsPictureOnceCreated()
{
    QVERIFY(!image->HasPicture());
    const QColor background = widget()->grab().toImage().pixelColor(5, 5);
    QCOMPARE(background, form->window().palette().color(QPalette::Window));

    TCanvas& canvas = image->Canvas();
    QVERIFY(image->HasPicture());
    QCOMPARE(canvas.Width(), 100);
    QCOMPARE(canvas.Height(), 80);
    canvas.Brush.Color = clBlack;
    canvas.FillRect(10, 10, 20, 20);
    const QImage shown = widget()->grab().toImage();
    QCOMPARE(shown.size(), QSize(100, 80));
    QCOMPARE(shown.pixelColor(10, 10), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(19, 19), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(20, 19), QColor(Qt::white));
    QCOMPARE(shown.pixelColor(99, 79), QColor(Qt::white));
}

// Changes are gathered between paints; a change after a paint must be asked for anew.
void TestImageEvents::repaintsEveryChangeAfterAPaint()
{
    TCanvas& canvas = image->Canvas();
    PaintWatch spy(widget());
    QTRY_VERIFY(spy.paints > 0);
    for (const QRect& rect : {QRect(3, 3, 5, 5), QRect(3, 3, 2, 2), QRect(60, 40, 10, 10)}) {
        spy.painted = QRegion();
        canvas.FillRect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
        QTRY_VERIFY(spy.painted.contains(rect));
    }
}

void TestImageEvents::refreshPaintsAtOnce()
{
    TCanvas& canvas = image->Canvas();
    PaintWatch spy(widget());
    QTRY_VERIFY(spy.paints > 0); // the new picture, shown as the toolkit gets round to it
    spy.reset();
    canvas.FillRect(0, 0, 5, 5);
    image->Refresh();
    QCOMPARE(spy.paints, 1);
    QVERIFY(spy.painted.contains(QRect(0, 0, 100, 80)));
}

// With the pointer resting on the image the hint shows, every letter of it, on three lines.
void TestImageEvents::hintShowsWhereThePointerRests()
{
    const QString hint = "Dvojklik - město\nKlik a tažení myši - spoj\nPravé tlačítko myši - Menu";
    image->SetHint(hint.toStdString());
    QHelpEvent rest(QEvent::ToolTip, QPoint(30, 40), widget()->mapToGlobal(QPoint(30, 40)));
    QApplication::sendEvent(widget(), &rest);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), hint);
    QLabel* shown = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            shown = qobject_cast<QLabel*>(top);
    QVERIFY(shown);
    QVERIFY(shown->height() >= 3 * shown->fontMetrics().height());
    QToolTip::hideText();
}

QTEST_MAIN(TestImageEvents)
#include "test_image_events.moc"
