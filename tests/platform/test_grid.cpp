/*
 * Drives a TStringAlignGrid through its own calls, keys, mouse events and scroll bars, and checks
 * what its GridWidget paints, selects, copies and scrolls. Most tests call showGrid, change the
 * grid, then let settle run the event loop before looking at paint counts, pixels or bar ranges;
 * Refresh is the way to paint without waiting. The form, grid and widget belong to the fixture and
 * are made afresh around each test. The pixel numbers rest on cells of 50 by 18 with a one-pixel
 * line after each, so columns repeat every 51 pixels and rows every 19.
 */
#include "platform/grid/grid.h"
#include "platform/testing/test_hooks.h"
#include "platform/windows/form.h"
#include "platform/windows/form_window.h"
#include "support/grid_fixture.h"
#include "support/paint_watch.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// The middle of a cell of a grid that has not scrolled, in viewport coordinates.
QPoint cellCentre(const TStringAlignGrid& grid, int col, int row)
{
    // Column widths are added up one by one because they may differ, while rows are taken to be
    // equally high. With the default sizes cell (2, 3) gives x = 2 * 51 + 25 = 127 and y = 3 * 19
    // + 9 = 66.
    int x = 0;
    for (int c = 0; c < col; ++c)
        x += grid.ColWidth(c) + 1;
    return {x + grid.ColWidth(col) / 2, row * (grid.RowHeight(row) + 1) + grid.RowHeight(row) / 2};
}

} // namespace

class TestGrid : public GridFixture
{
    Q_OBJECT
private slots:
    // Qt Test calls these two by name around each test function, and around each data row of one,
    // so no row sees cells, selection or scrolling left by the row before it.
    void init();
    void cleanup();

    void manyWritesCoalesceIntoOnePaint();
    void changedCellsAloneArePainted_data();
    void changedCellsAloneArePainted();
    void refreshPaintsAtOnce();
    void changeOutOfViewLeavesLaterChangesShown();
    void screenShowsTheGridAfterEveryChange_data();
    void screenShowsTheGridAfterEveryChange();
    void countsChangedAfterAWriteStillReachTheScrollBars();
    void gridSizedToItsCellsScrollsNoMore_data();
    void gridSizedToItsCellsScrollsNoMore();
    void countsChangedThenPartPaintedFitTheBarsAfterThePaint_data();
    void countsChangedThenPartPaintedFitTheBarsAfterThePaint();
    void selectionTextKeepsWithinCounts_data();
    void selectionTextKeepsWithinCounts();
    void copyKeysPutSelectionOnClipboard_data();
    void copyKeysPutSelectionOnClipboard();
    void arrowKeysMoveAndExtendWithinScrollingCells();
    void keysOfADesktopTableMoveTheCurrentCell_data();
    void keysOfADesktopTableMoveTheCurrentCell();
    void keyboardScrollsCurrentCellIntoView();
    void mouseSelectsRanges();
    void fixedRowAndColumnStayWhileTheRestScrolls();
    void textIsAlignedPerCell_data();
    void textIsAlignedPerCell();
    void textWiderThanItsCellStaysInside_data();
    void textWiderThanItsCellStaysInside();
    void boundsOnANeverShownWindow();
    void gridOutlivesItsWindow();
};

void TestGrid::init()
{
    makeWindow("Grid");
}

void TestGrid::cleanup()
{
    takeDown();
}

void TestGrid::manyWritesCoalesceIntoOnePaint()
{
    showGrid(101, 101);
    // The watch starts after the grid is shown, so the paints of showing it are not counted.
    PaintWatch paints(widget->viewport());

    for (int round = 1; round <= 2; ++round) {
        for (int row = 0; row < 101; ++row) {
            for (int col = 0; col < 101; ++col) {
                // Each round changes both the value and the alignment of every cell, so the second
                // round cannot be skipped as writing what is already there.
                grid->SetCellInt(col, row, row * col + round);
                grid->SetAlignCell(col, row, round == 1 ? alCenter : alRight);
            }
        }
        // After 10,201 cells written twice over, nothing may have been painted yet: the writes
        // only ask for a paint, and the event loop delivers it in settle.
        QCOMPARE(paints.paints, round - 1);
        settle();
        // A second batch paints again only if the first paint marked the table as shown.
        QCOMPARE(paints.paints, round);
    }
}

void TestGrid::changedCellsAloneArePainted_data()
{
    QTest::addColumn<bool>("uncoveredFirst");
    QTest::newRow("asked for") << false;
    // A paint of another part, as when part of the window is uncovered, comes first.
    QTest::newRow("another part painted first") << true;
}

// Cells (2, 3) and (3, 4) change: those two cells are painted, all of each, and nothing else
// of the grid, not even the cells between them.
void TestGrid::changedCellsAloneArePainted()
{
    QFETCH(bool, uncoveredFirst);
    showGrid(10, 10);
    PaintWatch paints(widget->viewport());
    grid->SetCell(2, 3, "x");
    grid->SetAlignCell(3, 4, alRight);
    // This patch lies around columns 5 and 6 and rows 7 and 8, well away from both changed cells.
    // Painting it must not use up or widen the request still waiting for them.
    const QRect elsewhere(300, 150, 20, 20);
    if (uncoveredFirst)
        widget->viewport()->repaint(elsewhere);
    settle();
    // Cell (2, 3) covers 50 by 18 pixels from (102, 57), and cell (3, 4) the same size from (153,
    // 76). The lines between cells are left out, so repainting a line would fail the comparison
    // too.
    const QRegion cells = QRegion(2 * 51, 3 * 19, 50, 18) + QRegion(3 * 51, 4 * 19, 50, 18);
    QCOMPARE(paints.painted - QRegion(elsewhere), cells);
}

void TestGrid::refreshPaintsAtOnce()
{
    showGrid(5, 5);
    PaintWatch paints(widget->viewport());
    grid->SetCell(1, 1, "x");
    grid->Refresh();
    // One paint has come before the event loop ran, and the loop must bring no second one: Refresh
    // also settles the request the write left behind.
    QCOMPARE(paints.paints, 1);
    settle();
    QCOMPARE(paints.paints, 1);
}

// A change to cells out of view shows nothing; the view must still learn of the next change.
void TestGrid::changeOutOfViewLeavesLaterChangesShown()
{
    showGrid(10, 40);
    PaintWatch paints(widget->viewport());
    // Row 35 starts 35 * 19 = 665 pixels down, below the part of the grid in view.
    grid->SetCell(3, 35, "x");
    settle();
    QCOMPARE(paints.paints, 0);
    grid->SetColCount(4);
    settle();
    QCOMPARE(paints.paints, 1);
}

void TestGrid::screenShowsTheGridAfterEveryChange_data()
{
    QTest::addColumn<unsigned>("seed");
    // Fixed seeds let a failing row be run again with the same actions. The standard leaves the
    // algorithm of uniform_int_distribution open, so another standard library may draw a different
    // sequence from the same seed.
    for (const unsigned seed : {1U, 2U, 3U, 4U, 5U, 6U})
        QTest::addRow("seed %u", seed) << seed;
}

// The widget keeps what it painted and draws again only the cells that changed. After any mix
// of changes, passes of the event loop and immediate repaints, the screen shows what painting
// the whole grid anew shows.
void TestGrid::screenShowsTheGridAfterEveryChange()
{
    QFETCH(unsigned, seed);
    showGrid(12, 30);
    std::mt19937 random(seed);
    // Gives 0 to below - 1. The argument must be at least 1, as the distribution needs a range
    // that is not empty; that is why the callers add 1 to counts and to a bar's maximum.
    const auto pick = [&random](int below) {
        return std::uniform_int_distribution<int>(0, below - 1)(random);
    };
    const std::vector<std::string> texts{"",    "A",  "BB", "123", "Město", "dlouhý text v buňce",
                                         "ŽŠČ", "-17"};
    // Compares what really stands in the window, cut down to the viewport, with a full fresh
    // painting of the same state. Both images go to RGB32 first, so a difference in pixel format
    // cannot pass for a difference in content.
    const auto screenMatches = [&] {
        const QRect area(widget->viewport()->mapTo(&form->window(), QPoint()),
                         widget->viewport()->size());
        const QImage screen = QGuiApplication::primaryScreen()
                                  ->grabWindow(form->window().winId())
                                  .toImage()
                                  .copy(area)
                                  .convertToFormat(QImage::Format_RGB32);
        const QImage anew = GridPaintedAnew(*widget).convertToFormat(QImage::Format_RGB32);
        return screen == anew;
    };
    for (int action = 0; action < 120; ++action) {
        // The extra 1 lets the choice fall one column or row past the last, so changes to cells
        // outside the counts are mixed in as well.
        const int col = pick(grid->ColCount() + 1);
        const int row = pick(grid->RowCount() + 1);
        switch (pick(10)) {
        case 0:
        case 1:
        case 2:
            grid->SetCell(col, row, texts[pick(static_cast<int>(texts.size()))]);
            break;
        case 3:
            grid->SetAlignCell(col, row, static_cast<TMyAlign>(pick(4)));
            break;
        case 4:
            // Counts stay between 1 and 15 columns and 1 and 35 rows, so the grid can both shrink
            // below and grow beyond its first 12 by 30, but never becomes empty.
            if (pick(2))
                grid->SetColCount(1 + pick(15));
            else
                grid->SetRowCount(1 + pick(35));
            break;
        case 5:
            grid->SetColWidth(col, 10 + pick(60));
            break;
        case 6:
            // The far corner may lie up to two cells further on, so a selection can also reach
            // past the last row or column.
            grid->Select(col, row, col + pick(3), row + pick(3));
            break;
        case 7: {
            QScrollBar* const bar =
                pick(2) ? widget->verticalScrollBar() : widget->horizontalScrollBar();
            bar->setValue(pick(bar->maximum() + 1));
            break;
        }
        case 8:
            if (pick(2))
                grid->SetRowBoldItalic(row);
            else
                grid->SetCellBoldItalic(col, row);
            break;
        default:
            // Sizes from 150 by 80 to 399 by 299 make scroll bars come and go, which changes the
            // viewport under the pixels already kept.
            grid->SetBounds(0, 0, 150 + pick(250), 80 + pick(220));
            break;
        }
        // Half of the actions are compared straight after an immediate repaint and then again
        // after the event loop. The others reach the screen through the queued request alone, so
        // both ways are tested in one sequence.
        if (pick(2)) {
            grid->Refresh();
            QVERIFY2(screenMatches(), qPrintable(QString("after action %1, at once").arg(action)));
        }
        settle();
        QVERIFY2(screenMatches(), qPrintable(QString("after action %1").arg(action)));
    }
}

void TestGrid::countsChangedAfterAWriteStillReachTheScrollBars()
{
    showGrid(3, 3);
    QCOMPARE(widget->verticalScrollBar()->maximum(), 0);
    // The write calls the change handler; the count change after it does not.
    grid->SetCell(1, 1, "x");
    // At this point the write has already asked for an update, so the new counts must be picked up
    // when that update is carried out, not fixed at the time of the write.
    grid->SetRowCount(100);
    grid->SetColCount(40);
    settle();
    QVERIFY(widget->verticalScrollBar()->maximum() > 0);
    QVERIFY(widget->horizontalScrollBar()->maximum() > 0);

    // The same order again while shrinking: both bars must fall back to a maximum of 0, not keep
    // the range of the 100 rows and 40 columns.
    grid->SetCell(1, 1, "y");
    grid->SetRowCount(2);
    grid->SetColCount(2);
    settle();
    QCOMPARE(widget->verticalScrollBar()->maximum(), 0);
    QCOMPARE(widget->horizontalScrollBar()->maximum(), 0);
}

// A grid first too small for its cells shows scroll bars; sized then to its whole size, it
// must drop them, though the room between the bars is too small for every cell.
void TestGrid::gridSizedToItsCellsScrollsNoMore_data()
{
    QTest::addColumn<QSize>("beyond"); // pixels beyond the whole size, across and down
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("the whole size") << QSize(0, 0) << false;
    QTest::newRow("larger") << QSize(30, 20) << false;
    QTest::newRow("a pixel too narrow") << QSize(-1, 0) << true;
    QTest::newRow("a pixel too low") << QSize(0, -1) << true;
}

void TestGrid::gridSizedToItsCellsScrollsNoMore()
{
    QFETCH(QSize, beyond);
    QFETCH(bool, scrolls);
    showGrid(10, 20);
    // Both bars must be there at the start, or the test would not show that they can be dropped
    // again.
    QVERIFY(widget->horizontalScrollBar()->isVisible());
    QVERIFY(widget->verticalScrollBar()->isVisible());

    // Sizing to the whole grid has to be judged by the room without bars. Judged by the room left
    // between them, each bar would keep the other one needed.
    grid->SetBounds(0, 0, grid->WholeWidth() + beyond.width(),
                    grid->WholeHeight() + beyond.height());
    settle();
    // Being a pixel short one way is enough for a bar, and that bar then takes room from the other
    // direction. The test therefore asks whether either bar scrolls, not which one.
    const bool scrolled =
        widget->horizontalScrollBar()->maximum() > 0 || widget->verticalScrollBar()->maximum() > 0;
    QCOMPARE(scrolled, scrolls);
    QCOMPARE(widget->horizontalScrollBar()->isVisible() || widget->verticalScrollBar()->isVisible(),
             scrolls);
}

void TestGrid::countsChangedThenPartPaintedFitTheBarsAfterThePaint_data()
{
    QTest::addColumn<QSize>("from"); // columns, rows
    QTest::addColumn<QSize>("to");
    QTest::addColumn<bool>("scrolledToTheEnd");
    QTest::newRow("rows grow") << QSize(3, 3) << QSize(3, 100) << false;
    QTest::newRow("columns grow") << QSize(3, 3) << QSize(40, 3) << false;
    QTest::newRow("both grow") << QSize(3, 3) << QSize(40, 100) << false;
    QTest::newRow("both shrink") << QSize(40, 100) << QSize(2, 2) << false;
    // The view stands at the far end of 40 by 100 cells when the counts drop to 2 by 2, so the old
    // scroll position lies beyond anything that remains.
    QTest::newRow("both shrink, scrolled") << QSize(40, 100) << QSize(2, 2) << true;
    QTest::newRow("rows shrink, scrolled") << QSize(40, 100) << QSize(40, 30) << true;
}

// The counts change after the write that reported the change, and a paint of part of the
// grid comes before the grid has asked to repaint. The bars are fitted to the new counts only
// after that paint: a bar changed inside it scrolls the cells, or shows or hides the bar and
// resizes the viewport, under the painter. They end as on a grid shown with these counts from
// the start, and the toolkit finds nothing to warn of.
void TestGrid::countsChangedThenPartPaintedFitTheBarsAfterThePaint()
{
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    QFETCH(bool, scrolledToTheEnd);
    // Set before the grid is shown, so that a warning from any later step fails the row.
    QTest::failOnWarning(QRegularExpression(".*"));
    showGrid(from.width(), from.height());
    if (scrolledToTheEnd) {
        widget->horizontalScrollBar()->setValue(widget->horizontalScrollBar()->maximum());
        widget->verticalScrollBar()->setValue(widget->verticalScrollBar()->maximum());
        settle();
    }
    // Counts range changes that arrive while the viewport is being painted. Qt sets
    // WA_WState_InPaintEvent for the length of a paint event, so each such change adds 1 and all
    // others add 0.
    int changedInAPaint = 0;
    for (QScrollBar* const bar : {widget->horizontalScrollBar(), widget->verticalScrollBar()}) {
        connect(bar, &QScrollBar::rangeChanged, widget, [&] {
            changedInAPaint += widget->viewport()->testAttribute(Qt::WA_WState_InPaintEvent);
        });
    }
    // The order is the point of the test: the write reports a change, the counts then change, and
    // repaint runs a paint at once, before the event loop. The painted patch lies wholly within
    // the fixed cell (0, 0).
    grid->SetCell(1, 1, "x");
    grid->SetColCount(to.width());
    grid->SetRowCount(to.height());
    widget->viewport()->repaint(QRect(0, 0, 30, 10));
    settle();
    QCOMPARE(changedInAPaint, 0);

    // A second grid that had the final counts from the start supplies the expected bars, so no bar
    // size or style metric is written into the test.
    TForm otherForm("Reference");
    TStringAlignGrid reference(otherForm, to.width(), to.height(), 1, 1);
    showGridOn(otherForm, reference);
    const GridWidget* const expected = GridWidgetOf(reference);
    // Pointers to the two accessors let one loop ask both widgets for the same bar, first the
    // horizontal and then the vertical one.
    for (const auto bar :
         {&QAbstractScrollArea::horizontalScrollBar, &QAbstractScrollArea::verticalScrollBar}) {
        QCOMPARE((widget->*bar)()->isVisible(), (expected->*bar)()->isVisible());
        QCOMPARE((widget->*bar)()->maximum(), (expected->*bar)()->maximum());
        QCOMPARE((widget->*bar)()->pageStep(), (expected->*bar)()->pageStep());
        // The position is only bounded, not compared: a grid that was scrolled may rightly stand
        // elsewhere than the reference, which never was.
        QVERIFY((widget->*bar)()->value() <= (widget->*bar)()->maximum());
    }
    QCOMPARE(widget->viewport()->size(), expected->viewport()->size());
}

void TestGrid::selectionTextKeepsWithinCounts_data()
{
    QTest::addColumn<QRect>("selection"); // left, top, right, bottom as x, y, x2, y2
    QTest::addColumn<QString>("expected");
    // What a copy carries: the row names and column headers of the range with it.
    QTest::addColumn<QString>("copied");
    // A QRect built from two points gives the same corners back, even when the second lies left of
    // or above the first. Swapped and negative corners thus reach Select unchanged.
    const auto sel = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); };
    const QString range = "c0r0\tc1r0\tc2r0\nc0r1\tc1r1\tc2r1\nc0r2\tc1r2\tc2r2";
    QTest::newRow("one cell") << sel(1, 1, 1, 1) << "c1r1"
                              << "c0r0\tc1r0\nc0r1\tc1r1";
    QTest::newRow("range") << sel(1, 1, 2, 2) << "c1r1\tc2r1\nc1r2\tc2r2" << range;
    // Only the headers that belong to the range come along: column 1 and row 1 lie between the
    // headers and cell (2, 2), and are left out.
    QTest::newRow("one row below the first") << sel(2, 2, 2, 2) << "c2r2"
                                             << "c0r0\tc2r0\nc0r2\tc2r2";
    // A range that already includes the fixed cells does not get them a second time.
    QTest::newRow("with fixed cells") << sel(0, 0, 1, 0) << "c0r0\tc1r0"
                                      << "c0r0\tc1r0";
    QTest::newRow("past the counts") << sel(2, 1, 4, 4) << "c2r1\nc2r2"
                                     << "c0r0\tc2r0\nc0r1\tc2r1\nc0r2\tc2r2";
    QTest::newRow("corners swapped") << sel(2, 2, 1, 1) << "c1r1\tc2r1\nc1r2\tc2r2" << range;
    // With no cell left inside the counts the copy is empty too, without any headers.
    QTest::newRow("wholly outside") << sel(3, 3, 4, 4) << ""
                                    << "";
    QTest::newRow("before the origin") << sel(-2, -1, 0, 0) << "c0r0"
                                       << "c0r0";
}

void TestGrid::selectionTextKeepsWithinCounts()
{
    QFETCH(QRect, selection);
    QFETCH(QString, expected);
    QFETCH(QString, copied);
    grid = std::make_unique<TStringAlignGrid>(*form, 3, 3, 1, 1);
    // Fills 5 by 5 cells though the grid counts 3 by 3. The cells outside hold text, so a
    // selection cut too late would show names such as c3r1 instead of passing unnoticed.
    fillNamed(*grid, 5, 5);
    grid->Select(selection.left(), selection.top(), selection.right(), selection.bottom());
    QCOMPARE(QString::fromStdString(grid->SelectionText()), expected);
    QCOMPARE(QString::fromStdString(grid->CopiedText()), copied);
}

void TestGrid::copyKeysPutSelectionOnClipboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier);
    // The keypad key arrives with KeypadModifier added, so comparing the modifiers with Ctrl alone
    // would miss it.
    QTest::newRow("Ctrl+keypad Insert")
        << int(Qt::Key_Insert) << (Qt::ControlModifier | Qt::KeypadModifier);
}

void TestGrid::copyKeysPutSelectionOnClipboard()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    showGrid(4, 4);
    fillNamed(*grid, 4, 4);
    grid->SetCell(2, 2, "Měst");
    grid->Select(1, 2, 2, 3);
    // A known text goes in first, so a key that copies nothing cannot pass on the clipboard
    // contents of an earlier row.
    QGuiApplication::clipboard()->setText("before");

    QTest::keyClick(widget, Qt::Key(key), modifiers);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromUtf8("c0r0\tc1r0\tc2r0\nc0r2\tc1r2\tMěst\nc0r3\tc1r3\tc2r3"));

    // A plain letter is no copy key.
    QGuiApplication::clipboard()->setText("before");
    QTest::keyClick(widget, Qt::Key_C);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
}

void TestGrid::arrowKeysMoveAndExtendWithinScrollingCells()
{
    showGrid(5, 5);
    fillNamed(*grid, 5, 5);
    // A new grid has its current cell at (1, 1), the first one outside the fixed row and column.
    QCOMPARE(grid->SelectionText(), std::string("c1r1"));

    QTest::keyClick(widget, Qt::Key_Left); // the fixed column cannot be entered
    QTest::keyClick(widget, Qt::Key_Up);
    QCOMPARE(grid->SelectionText(), std::string("c1r1"));

    QTest::keyClick(widget, Qt::Key_Right);
    QTest::keyClick(widget, Qt::Key_Down);
    QCOMPARE(grid->SelectionText(), std::string("c2r2"));

    // The anchor stays at (2, 2) while the current cell goes on to (3, 3), and the selection is
    // the box between them.
    QTest::keyClick(widget, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(widget, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(grid->SelectionText(), std::string("c2r2\tc3r2\nc2r3\tc3r3"));

    // End starts from the current cell (3, 3), not from the anchor, so the result is in row 3.
    QTest::keyClick(widget, Qt::Key_End); // a plain move collapses the range
    QCOMPARE(grid->SelectionText(), std::string("c4r3"));
}

void TestGrid::keysOfADesktopTableMoveTheCurrentCell_data()
{
    QTest::addColumn<QPoint>("start"); // the current cell (column, row) before the key
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("end"); // the current cell after it; y counts rows...
    QTest::addColumn<int>("pages");  // ...plus this many pages of rows in view
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
    const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
    const QPoint middle(3, 30);
    // The grid has 8 columns and 60 rows, the first of each fixed.
    QTest::newRow("Right") << middle << int(Qt::Key_Right) << none << QPoint(4, 30) << 0;
    QTest::newRow("Left") << middle << int(Qt::Key_Left) << none << QPoint(2, 30) << 0;
    QTest::newRow("Up") << middle << int(Qt::Key_Up) << none << QPoint(3, 29) << 0;
    QTest::newRow("Down") << middle << int(Qt::Key_Down) << none << QPoint(3, 31) << 0;
    QTest::newRow("Home: first column of the row")
        << middle << int(Qt::Key_Home) << none << QPoint(1, 30) << 0;
    QTest::newRow("End: last column of the row")
        << middle << int(Qt::Key_End) << none << QPoint(7, 30) << 0;
    QTest::newRow("Ctrl+Home: first cell")
        << middle << int(Qt::Key_Home) << ctrl << QPoint(1, 1) << 0;
    QTest::newRow("Ctrl+End: last cell")
        << middle << int(Qt::Key_End) << ctrl << QPoint(7, 59) << 0;
    QTest::newRow("keypad Ctrl+End")
        << middle << int(Qt::Key_End) << (ctrl | Qt::KeypadModifier) << QPoint(7, 59) << 0;
    // The height of a page depends on the viewport, so these rows keep the starting row in end and
    // leave the test to add or take away a page.
    QTest::newRow("PageUp") << middle << int(Qt::Key_PageUp) << none << QPoint(3, 30) << -1;
    QTest::newRow("PageDown") << middle << int(Qt::Key_PageDown) << none << QPoint(3, 30) << 1;
    QTest::newRow("PageDown on the last page")
        << QPoint(3, 58) << int(Qt::Key_PageDown) << none << QPoint(3, 59) << 0;
    QTest::newRow("PageUp on the first page")
        << QPoint(3, 2) << int(Qt::Key_PageUp) << none << QPoint(3, 1) << 0;
    QTest::newRow("Left in the first scrolling column")
        << QPoint(1, 5) << int(Qt::Key_Left) << none << QPoint(1, 5) << 0;
    QTest::newRow("Down in the last row")
        << QPoint(2, 59) << int(Qt::Key_Down) << none << QPoint(2, 59) << 0;
    QTest::newRow("Shift+End") << middle << int(Qt::Key_End) << shift << QPoint(7, 30) << 0;
    QTest::newRow("Shift+Home") << middle << int(Qt::Key_Home) << shift << QPoint(1, 30) << 0;
    QTest::newRow("Shift+Ctrl+Home")
        << middle << int(Qt::Key_Home) << (shift | ctrl) << QPoint(1, 1) << 0;
    QTest::newRow("Shift+Ctrl+End")
        << middle << int(Qt::Key_End) << (shift | ctrl) << QPoint(7, 59) << 0;
    QTest::newRow("Shift+PageDown")
        << middle << int(Qt::Key_PageDown) << shift << QPoint(3, 30) << 1;
    QTest::newRow("Shift+Up") << middle << int(Qt::Key_Up) << shift << QPoint(3, 29) << 0;
}

// A key moves the current cell and scrolls it into view; Shift keeps the anchor where the
// selection started, without it the selection is the current cell alone.
void TestGrid::keysOfADesktopTableMoveTheCurrentCell()
{
    QFETCH(QPoint, start);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, end);
    QFETCH(int, pages);
    showGrid(8, 60);
    fillNamed(*grid, 8, 60);
    // Whole rows that fit below the fixed row. A viewport 200 pixels high would give (200 - 19) /
    // 19 = 9, and PageUp from row 30 would then end at row 21.
    const int page = (widget->viewport()->height() - 19) / 19;
    // Below 25 rows a page, a step from row 30 stays within rows 1 to 59 either way. The rows that
    // expect a full page are then never cut short at an edge.
    QVERIFY(page > 2 && page < 25);
    end.ry() += pages * page;
    grid->Select(start.x(), start.y(), start.x(), start.y());

    QTest::keyClick(widget, Qt::Key(key), modifiers);
    const QPoint anchor = modifiers.testFlag(Qt::ShiftModifier) ? start : end;
    // The anchor may lie below or right of the end, as with Shift+Up or Shift+Home, so the corners
    // are put in order before the range is walked. Shift+Home from column 3 covers columns 1 to 3.
    const QRect range(QPoint(std::min(anchor.x(), end.x()), std::min(anchor.y(), end.y())),
                      QPoint(std::max(anchor.x(), end.x()), std::max(anchor.y(), end.y())));
    std::string expected;
    for (int row = range.top(); row <= range.bottom(); ++row) {
        for (int col = range.left(); col <= range.right(); ++col) {
            expected += QStringLiteral("c%1r%2").arg(col).arg(row).toStdString();
            // Tabs go between columns and line ends between rows, with nothing after the last
            // cell.
            expected += col < range.right() ? "\t" : (row < range.bottom() ? "\n" : "");
        }
    }
    QCOMPARE(grid->SelectionText(), expected);
    QVERIFY(widget->topRow() <= end.y() && end.y() < widget->topRow() + page);
    QVERIFY(widget->leftCol() <= end.x() && widget->colAt(widget->viewport()->width() - 1) != 0);
}

void TestGrid::keyboardScrollsCurrentCellIntoView()
{
    showGrid(30, 60);
    // Starting from (1, 1), 40 steps down and 20 to the right lead to column 21, row 41.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(widget, Qt::Key_Down);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(widget, Qt::Key_Right);
    // The current cell (21, 41) is the last whole one in view.
    const int bottomRow = widget->rowAt(widget->viewport()->height() - 1);
    const int rightCol = widget->colAt(widget->viewport()->width() - 1);
    QVERIFY(widget->topRow() > 1 && widget->topRow() <= 41);
    QVERIFY(bottomRow >= 41);
    QVERIFY(widget->leftCol() > 1 && widget->leftCol() <= 21);
    QVERIFY(rightCol >= 21);
    // Pixel 9 down and pixel 25 across are the middle of the fixed row and column, which must
    // still be there after scrolling both ways.
    QCOMPARE(widget->rowAt(18 / 2), 0);
    QCOMPARE(widget->colAt(50 / 2), 0);
}

void TestGrid::mouseSelectsRanges()
{
    showGrid(6, 6);
    fillNamed(*grid, 6, 6);
    QWidget* viewport = widget->viewport();

    QTest::mousePress(viewport, Qt::LeftButton, {}, cellCentre(*grid, 2, 3));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, cellCentre(*grid, 2, 3));
    QCOMPARE(grid->SelectionText(), std::string("c2r3"));

    // Shift keeps the anchor at (2, 3), and the click at (1, 4) lies to its left and below. The
    // text still starts at the top left cell of the box.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, cellCentre(*grid, 1, 4));
    QCOMPARE(grid->SelectionText(), std::string("c1r3\tc2r3\nc1r4\tc2r4"));

    QTest::mousePress(viewport, Qt::LeftButton, {}, cellCentre(*grid, 4, 1));
    // The move is built by hand so that it names the left button as held, which is what makes it a
    // drag. The button that caused the event is NoButton, as for any move.
    QMouseEvent move(QEvent::MouseMove, cellCentre(*grid, 5, 2),
                     viewport->mapToGlobal(cellCentre(*grid, 5, 2)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, cellCentre(*grid, 5, 2));
    QCOMPARE(grid->SelectionText(), std::string("c4r1\tc5r1\nc4r2\tc5r2"));

    // A press on a header cell leaves the selection alone.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cellCentre(*grid, 0, 3));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cellCentre(*grid, 3, 0));
    QCOMPARE(grid->SelectionText(), std::string("c4r1\tc5r1\nc4r2\tc5r2"));
}

void TestGrid::fixedRowAndColumnStayWhileTheRestScrolls()
{
    showGrid(40, 100);
    fillNamed(*grid, 40, 100);
    // Takes the selection out of the grid, so its highlight cannot make two images differ or hide
    // that they are equal.
    grid->Select(-1, -1, -1, -1);
    grid->Refresh();
    QWidget* viewport = widget->viewport();
    // The three areas leave out the corner cell and the lines beside it: 51 is one column and its
    // line, 19 one row and its line.
    const QRect headerRow(51, 0, viewport->width() - 51, 18);
    const QRect headerCol(0, 19, 50, viewport->height() - 19);
    const QRect body(51, 19, viewport->width() - 51, viewport->height() - 19);
    const QImage before = viewport->grab().toImage();

    // The bar counts rows, not pixels. At value 50 the first row under the fixed one is 1 + 50 =
    // 51, and likewise a horizontal value of 10 brings column 11 next to the fixed column.
    widget->verticalScrollBar()->setValue(50);
    grid->Refresh();
    const QImage vertical = viewport->grab().toImage();
    QCOMPARE(vertical.copy(headerRow), before.copy(headerRow));
    QVERIFY(vertical.copy(headerCol) != before.copy(headerCol));
    QCOMPARE(widget->rowAt(5), 0);
    QCOMPARE(widget->rowAt(19 + 5), 51);

    widget->horizontalScrollBar()->setValue(10);
    grid->Refresh();
    const QImage both = viewport->grab().toImage();
    // Scrolling sideways must leave the row names alone while the cells beside them change, just
    // as the headers stayed in place for the vertical step.
    QCOMPARE(both.copy(headerCol), vertical.copy(headerCol));
    QVERIFY(both.copy(body) != vertical.copy(body));
    QCOMPARE(widget->colAt(5), 0);
    QCOMPARE(widget->colAt(51 + 5), 11);

    // Header cells keep the button face, whatever scrolled under them.
    const QColor buttonFace = widget->palette().color(QPalette::Button);
    QCOMPARE(both.pixelColor(48, 17), buttonFace);
    QCOMPARE(both.pixelColor(viewport->width() - 60, 1), buttonFace);
}

void TestGrid::textIsAlignedPerCell_data()
{
    QTest::addColumn<int>("align");
    QTest::newRow("left") << int(alLeft);
    QTest::newRow("right") << int(alRight);
    QTest::newRow("centre") << int(alCenter);
}

void TestGrid::textIsAlignedPerCell()
{
    QFETCH(int, align);
    showGrid(3, 3);
    // A column of 120 pixels leaves much empty room around one letter, so the three alignments
    // land far apart.
    grid->SetColWidth(1, 120);
    // The selection moves away from the tested cell, since its highlight would count as ink in the
    // scan below.
    grid->Select(2, 2, 2, 2);
    grid->SetCell(1, 1, "W");
    grid->SetAlignCell(1, 1, TMyAlign(align));
    grid->Refresh();

    const QImage image = widget->viewport()->grab().toImage();
    const QColor base = widget->palette().color(QPalette::Base);
    const int cellLeft = 51;
    const int cellRight = cellLeft + 120; // one past the cell
    int first = -1;
    int last = -1;
    // Looks for the leftmost and rightmost columns with any pixel that is not background. As x
    // only grows, first is set once and last ends at the final hit.
    for (int x = cellLeft; x < cellRight; ++x) {
        for (int y = 19; y < 19 + 18; ++y) {
            if (image.pixelColor(x, y) != base) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
    }
    QVERIFY(first >= 0);
    const int inset = 2;
    const int slack = 3; // the glyph's own side bearing
    // Left-aligned ink may start 2 to 5 pixels into the cell, and right-aligned ink mirrors that
    // at the other side. Centred ink must have its middle within 2 pixels of (51 + 171) / 2 = 111.
    if (align == alLeft)
        QVERIFY(first - cellLeft >= inset && first - cellLeft <= inset + slack);
    if (align == alRight)
        QVERIFY(cellRight - 1 - last >= inset && cellRight - 1 - last <= inset + slack);
    if (align == alCenter)
        QVERIFY(std::abs((first + last) / 2 - (cellLeft + cellRight) / 2) <= 2);
}

void TestGrid::textWiderThanItsCellStaysInside_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("bold");
    QTest::newRow("left") << int(alLeft) << false;
    QTest::newRow("right") << int(alRight) << false;
    QTest::newRow("centre") << int(alCenter) << false;
    QTest::newRow("centre, bold italic") << int(alCenter) << true;
}

void TestGrid::textWiderThanItsCellStaysInside()
{
    QFETCH(int, align);
    QFETCH(bool, bold);
    showGrid(4, 3);
    // Keeps the highlight in row 2, out of the row that is searched for ink.
    grid->Select(3, 2, 3, 2);
    grid->SetCell(2, 1, "MMMMMMMMMMMM");
    grid->SetAlignCell(2, 1, TMyAlign(align));
    if (bold)
        grid->SetCellBoldItalic(2, 1);
    grid->Refresh();

    // Cells 1 to 3 of row 1: empty, the wide text, empty.
    const QImage image = widget->viewport()->grab().toImage();
    const QRgb base = widget->palette().color(QPalette::Base).rgb();
    const QRgb line = widget->palette().color(QPalette::Mid).rgb();
    const int cellLeft = 2 * 51;
    const int cellRight = cellLeft + 50; // one past the cell
    int inked = 0;
    // Runs from x = 51 to 202, which covers cells 1 to 3, so text spilling over to either side is
    // found in the empty neighbours.
    for (int x = 51; x < 4 * 51 - 1; ++x) {
        for (int y = 19; y < 19 + 18; ++y) {
            const QRgb pixel = image.pixel(x, y);
            // Grid lines stand at x = 101 and 152, where x + 1 is a multiple of 51. The line
            // colour is accepted there and nowhere else.
            if (pixel == base || (pixel == line && (x + 1) % 51 == 0))
                continue;
            // Ink may stand only at x = 104 to 149, which keeps two pixels free at each side of
            // the cell.
            QVERIFY2(x >= cellLeft + 2 && x < cellRight - 2, qPrintable(QString::number(x)));
            ++inked;
        }
    }
    // Without this, a cell that left out text too wide for it would pass.
    QVERIFY(inked > 0);
}

void TestGrid::boundsOnANeverShownWindow()
{
    grid = std::make_unique<TStringAlignGrid>(*form, 5, 5, 1, 1);
    grid->SetBounds(5, 6, 200, 100);
    // Setting the width and then the height must each keep the other values from SetBounds,
    // position included, though no window has been shown.
    grid->SetWidth(300);
    grid->SetHeight(150);
    QCOMPARE(grid->Width(), 300);
    QCOMPARE(grid->Height(), 150);
    QCOMPARE(GridWidgetOf(*grid)->geometry(), QRect(5, 6, 300, 150));
    // Column 9 and row 9 lie outside the 5 by 5 counts, and column 9 still does after the row
    // count grows. The text is kept all the same and can be read back.
    grid->SetCell(9, 9, "far");
    grid->SetRowCount(10);
    // Neither painting at once nor running the event loop may bring the window up, as the last
    // check confirms.
    grid->Refresh();
    settle();
    QCOMPARE(grid->Cell(9, 9), std::string("far"));
    QVERIFY(!form->Visible());
}

void TestGrid::gridOutlivesItsWindow()
{
    grid = std::make_unique<TStringAlignGrid>(*form, 5, 5, 1, 1);
    // The window goes first, so every later call works on the grid alone. Its cell texts stay
    // readable and writable, while its width now reads 0.
    form.reset();
    grid->SetCell(1, 1, "x");
    grid->SetColWidth(1, 80);
    grid->Refresh();
    QCOMPARE(grid->Width(), 0);
    QCOMPARE(grid->Cell(1, 1), std::string("x"));
}

// The tests need widgets, a clipboard and a screen, so this main creates the application object
// before any of them runs.
QTEST_MAIN(TestGrid)
#include "test_grid.moc"
