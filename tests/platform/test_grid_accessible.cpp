/*
 * Checks a grid widget through Qt's accessibility interfaces and records the events it sends.
 * Queries walk the table, cell and header interfaces and compare them with cells whose text spells
 * their position. For events, listen() puts a handler in place that copies what arrives into the
 * shared list told, which the tests clear just before the action they measure. Changes of cells
 * are expected once goIdle() has let the event loop wait, while moves by key are expected straight
 * after the key press.
 */
#include "platform/accessibility/accessibility.h"
#include "platform/grid/grid.h"
#include "platform/testing/test_hooks.h"
#include "platform/windows/form.h"
#include "platform/windows/form_window.h"
#include "support/grid_fixture.h"

#include <QAccessible>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// What the grid told assistive technology, caught in place of the desktop's bridge.
struct Told
{
    // Copied out of the event, which is only lent to the handler for the length of the call.
    QAccessible::Event type;
    // Row times column count plus column, header cells included: row 4, column 3 of a grid with 4
    // columns is 19.
    int child;
    // Has meaning only when type is TableModelChanged; other events leave it at ModelReset as a
    // filler.
    QAccessibleTableModelChangeEvent::ModelChangeType change;
    QRect box; // columns as x, rows as y, inclusive; for a change of cells
};
// Lives at namespace scope because the handler captures nothing, so it outlasts a single test and
// has to be emptied between them.
std::vector<Told> told;

void listen(bool listening)
{
    // An empty handler is how the tests express that nobody listens.
    if (!listening) {
        ListenAsAssistiveTechnology({});
        return;
    }
    ListenAsAssistiveTechnology([](QAccessibleEvent& event) {
        Told t{event.type(), event.child(), QAccessibleTableModelChangeEvent::ModelReset, {}};
        // The event's type tells its concrete class, so the cast below may be made only after this
        // check.
        if (event.type() == QAccessible::TableModelChanged) {
            const auto& change = static_cast<QAccessibleTableModelChangeEvent&>(event);
            t.change = change.modelChangeType();
            t.box = QRect(QPoint(change.firstColumn(), change.firstRow()),
                          QPoint(change.lastColumn(), change.lastRow()));
        }
        told.push_back(t);
    });
}

// The event loop runs until it has nothing left to do and waits, where the grid tells what it
// gathered.
void goIdle()
{
    // The timer ends the loop after 20 ms; until then the loop runs out of work and blocks, which
    // is the wait the grid's notices depend on. Without the timer exec() would not return.
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

QString name(QAccessibleInterface* iface)
{
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

} // namespace

// The grid as a screen reader reads it through the toolkit's table interfaces, and what it
// tells when cells change or the current cell moves.
class TestGridAccessible : public GridFixture
{
    Q_OBJECT
private slots:
    // Qt Test runs these two around every test function, and again for each data row, so each row
    // starts with a new window and an empty record.
    void init();
    void cleanup();

    // Qt Test pairs a _data slot with its test by name, so the two have to be renamed together.
    void tableHasTheGridsCountsCellsAndHeaders_data();
    void tableHasTheGridsCountsCellsAndHeaders();
    void cellsFollowTheCounts();
    void currentCellAndSelectionAreStates();
    void changesAreToldOnceWhenTheLoopWaits_data();
    void changesAreToldOnceWhenTheLoopWaits();
    void keysTellTheCurrentCellAsTheFocus();

private:
    void showNamedGrid(int cols, int rows, int fixedCols, int fixedRows);
    QAccessibleTableInterface* table() const;
};

void TestGridAccessible::init()
{
    InstallAccessibility();
    makeWindow("Souřadnice");
    told.clear();
}

void TestGridAccessible::cleanup()
{
    // Stops listening before the window goes, so that events sent during the teardown are not
    // recorded.
    listen(false);
    takeDown();
}

// Every cell named before the grid is first shown.
void TestGridAccessible::showNamedGrid(int cols, int rows, int fixedCols, int fixedRows)
{
    makeGrid(cols, rows, fixedCols, fixedRows);
    fillNamed(*grid, cols, rows);
    showMadeGrid();
}

// Asks afresh on each call and gives null when the widget has no accessible interface or that
// interface is no table. Callers use the result unchecked, except for the first test, which
// verifies it.
QAccessibleTableInterface* TestGridAccessible::table() const
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->tableInterface() : nullptr;
}

void TestGridAccessible::tableHasTheGridsCountsCellsAndHeaders_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("fixedCols");
    QTest::addColumn<int>("fixedRows");
    QTest::newRow("a header row and column") << 4 << 7 << 1 << 1;
    QTest::newRow("a header row only, as the stored tours") << 5 << 4 << 0 << 1;
    QTest::newRow("no headers left") << 3 << 2 << 0 << 0;
    // Rows below the visible part must be reported just like those on screen.
    QTest::newRow("taller than the view") << 6 << 40 << 1 << 1;
}

void TestGridAccessible::tableHasTheGridsCountsCellsAndHeaders()
{
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(int, fixedCols);
    QFETCH(int, fixedRows);
    showNamedGrid(cols, rows, fixedCols, fixedRows);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface && table());
    QCOMPARE(iface->role(), QAccessible::Table);
    QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8("Souřadnice")); // its window's
    QCOMPARE(table()->rowCount(), rows);
    QCOMPARE(table()->columnCount(), cols);
    // Header cells count as children too: 4 columns by 7 rows give 28.
    QCOMPARE(iface->childCount(), rows * cols);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            // Mind the order of arguments: cellAt() takes the row first, while the grid's own
            // calls and the cell names put the column first.
            QAccessibleInterface* cell = table()->cellAt(row, col);
            const QString where = QStringLiteral("c%1r%2").arg(col).arg(row);
            QVERIFY2(cell && cell->tableCellInterface(), qPrintable(where));
            QCOMPARE(cell->text(QAccessible::Name), where);
            QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), col);
            QCOMPARE(cell->parent(), iface);
            // Index and child must be inverses, and lead back to the same object, not to an equal
            // one.
            QCOMPARE(iface->child(iface->indexOfChild(cell)), cell);
            // The header row is tested first, so the corner cell at row 0, column 0 is a column
            // header even when there is a header column.
            const QAccessible::Role role = row < fixedRows   ? QAccessible::ColumnHeader
                                           : col < fixedCols ? QAccessible::RowHeader
                                                             : QAccessible::Cell;
            QCOMPARE(cell->role(), role);
            QStringList columnHeaders;
            for (QAccessibleInterface* header : cell->tableCellInterface()->columnHeaderCells())
                columnHeaders << name(header);
            QStringList rowHeaders;
            for (QAccessibleInterface* header : cell->tableCellInterface()->rowHeaderCells())
                rowHeaders << name(header);
            // Headers list themselves as well: with one header row, the cell c2r0 has the column
            // header c2r0, and so has c2r3. The one-element lists suffice because no data row has
            // more than one fixed row or column.
            QCOMPARE(columnHeaders,
                     fixedRows ? QStringList{QStringLiteral("c%1r0").arg(col)} : QStringList());
            QCOMPARE(rowHeaders,
                     fixedCols ? QStringList{QStringLiteral("c0r%1").arg(row)} : QStringList());
        }
    }
    // One past the last row or column, and a negative index, give null instead of a cell.
    QCOMPARE(table()->cellAt(rows, 0), nullptr);
    QCOMPARE(table()->cellAt(0, cols), nullptr);
    QCOMPARE(table()->cellAt(-1, 0), nullptr);
    QCOMPARE(table()->columnDescription(1), fixedRows ? QString("c1r0") : QString());
}

// Cells are read from the grid when asked: a cell interface held across a change of text or
// counts reads what the grid holds then, and a cell hidden by a smaller count is gone until
// the count grows again, with its text kept.
void TestGridAccessible::cellsFollowTheCounts()
{
    showNamedGrid(4, 6, 1, 1);
    QAccessibleInterface* cell = table()->cellAt(5, 2);
    QVERIFY(cell && cell->isValid());
    // The same cell as cellAt(5, 2) above, with the column first.
    grid->SetCell(2, 5, "nové");
    QCOMPARE(cell->text(QAccessible::Name), QString::fromUtf8("nové"));

    grid->SetRowCount(3);
    settle();
    QCOMPARE(table()->rowCount(), 3);
    // The held interface can still be called after its row is gone; it reports itself invalid and
    // has an empty name.
    QVERIFY(!cell->isValid());
    QCOMPARE(cell->text(QAccessible::Name), QString());
    QCOMPARE(table()->cellAt(5, 2), nullptr);
    // 3 rows of 4 columns are left.
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->childCount(), 12);

    grid->SetRowCount(6);
    settle();
    // The same object comes back, so a client that kept the pointer can go on using it.
    QCOMPARE(table()->cellAt(5, 2), cell);
    QVERIFY(cell->isValid());
    QCOMPARE(cell->text(QAccessible::Name), QString::fromUtf8("nové"));
}

void TestGridAccessible::currentCellAndSelectionAreStates()
{
    showNamedGrid(5, 5, 1, 1);
    grid->Select(2, 1, 4, 2); // columns 2 to 4, rows 1 and 2; (4, 2) is the current cell
    form->window().activateWindow();
    widget->setFocus();
    // The window system may grant the focus later, hence the retry instead of a plain check.
    QTRY_VERIFY(widget->hasFocus());

    // 3 columns by 2 rows. Neither row counts as selected because column 1 is left out, and no
    // column does because rows 3 and 4 are.
    QCOMPARE(table()->selectedCellCount(), 6);
    QCOMPARE(table()->selectedRows(), QList<int>());
    QCOMPARE(table()->selectedColumns(), QList<int>());
    QVERIFY(table()->cellAt(2, 3)->tableCellInterface()->isSelected());
    QVERIFY(!table()->cellAt(3, 3)->tableCellInterface()->isSelected());
    QVERIFY(table()->cellAt(2, 4)->state().focused);
    QVERIFY(!table()->cellAt(1, 2)->state().focused);
    QVERIFY(!table()->cellAt(0, 2)->state().focusable); // a header
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->focusChild(), table()->cellAt(2, 4));

    // The header column need not be covered for a row to count as selected: columns 1 to 4 are
    // enough.
    grid->Select(1, 3, 4, 3); // all of row 3 that scrolls
    QCOMPARE(table()->selectedRows(), QList<int>{3});
    QVERIFY(table()->isRowSelected(3));
    grid->Select(2, 1, 2, 4); // all of column 2 that scrolls
    QCOMPARE(table()->selectedColumns(), QList<int>{2});

    widget->clearFocus();
    // The last Select() made row 4, column 2 the current cell. It is still current, but without
    // the keyboard on the grid no cell is reported as focused.
    QVERIFY(!table()->cellAt(4, 2)->state().focused);
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->focusChild(), nullptr);
}

void TestGridAccessible::changesAreToldOnceWhenTheLoopWaits_data()
{
    QTest::addColumn<bool>("listening");
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("expectedType"); // QAccessible::Event, or -1 for nothing told
    QTest::addColumn<QRect>("box");        // of a change of cells
    // The test's switch uses these values as bare numbers, 0 to 4, so a new entry or another order
    // has to be matched there.
    enum
    {
        oneCell,
        searchStep, // two rows exchanged cell by cell, and the grid repainted at once
        count,
        outsideCounts,
        currentCell
    };
    QTest::newRow("nobody listens") << false << int(searchStep) << -1 << QRect();
    QTest::newRow("one cell") << true << int(oneCell) << int(QAccessible::TableModelChanged)
                              << QRect(QPoint(2, 3), QPoint(2, 3));
    // The box encloses all that changed: rows 2 and 4 were exchanged over columns 0 to 3, so row 3
    // lies inside it though untouched.
    QTest::newRow("a search step") << true << int(searchStep) << int(QAccessible::TableModelChanged)
                                   << QRect(QPoint(0, 2), QPoint(3, 4));
    QTest::newRow("a count") << true << int(count) << int(QAccessible::TableModelChanged)
                             << QRect();
    QTest::newRow("outside the counts") << true << int(outsideCounts) << -1 << QRect();
    QTest::newRow("the current cell, with the keyboard")
        << true << int(currentCell) << int(QAccessible::NameChanged) << QRect();
}

// Whatever is written, the grid gathers what it shows and tells it as one notice once the
// event loop waits, and nothing at all while no assistive technology listens.
void TestGridAccessible::changesAreToldOnceWhenTheLoopWaits()
{
    QFETCH(bool, listening);
    QFETCH(int, change);
    QFETCH(int, expectedType);
    QFETCH(QRect, box);
    showNamedGrid(4, 6, 1, 1);
    listen(listening);
    if (change == 4) {
        form->window().activateWindow();
        widget->setFocus();
        QTRY_VERIFY(widget->hasFocus());
        grid->Select(3, 4, 3, 4);
    }
    // Lets the notices from showing, focusing and selecting come out first, so that clearing the
    // record leaves just those of the change below.
    goIdle();
    told.clear();

    switch (change) {
    case 0:
        grid->SetCell(2, 3, "x");
        break;
    case 1:
        // An odd number of rounds leaves the two rows exchanged; an even number would put the old
        // texts back.
        for (int round = 0; round < 3; ++round) {
            for (int col = 0; col < 4; ++col) {
                const std::string two = grid->Cell(col, 2);
                grid->SetCell(col, 2, grid->Cell(col, 4));
                grid->SetCell(col, 4, two);
            }
        }
        grid->Refresh();
        break;
    case 2:
        // A cell is written before the count changes, yet a single reset is expected to stand for
        // both.
        grid->SetCell(1, 1, "x");
        grid->SetRowCount(3);
        break;
    case 3:
        // Row 9 does not exist in a grid of 6 rows, so nothing shown changes.
        grid->SetCell(2, 9, "far");
        break;
    case 4:
        // A second cell changes as well, but the one notice expected is the new name of the
        // current cell.
        grid->SetCell(1, 1, "x");
        grid->SetCell(3, 4, "here");
        break;
    }
    settle();
    QCOMPARE(told.size(), std::size_t{0}); // not before the loop waits
    goIdle();
    // Painted again with nothing changed, the grid tells nothing more.
    grid->Refresh();
    goIdle();

    if (expectedType < 0) {
        QCOMPARE(told.size(), std::size_t{0});
        return;
    }
    // QCOMPARE leaves the function on failure, so told[0] below is not reached with an empty
    // record.
    QCOMPARE(told.size(), std::size_t{1});
    QCOMPARE(int(told[0].type), expectedType);
    if (change == 2)
        QCOMPARE(told[0].change, QAccessibleTableModelChangeEvent::ModelReset);
    else if (expectedType == QAccessible::TableModelChanged) {
        QCOMPARE(told[0].change, QAccessibleTableModelChangeEvent::DataChanged);
        QCOMPARE(told[0].box, box);
    } else {
        QCOMPARE(told[0].child, 4 * 4 + 3);
    }
}

void TestGridAccessible::keysTellTheCurrentCellAsTheFocus()
{
    showNamedGrid(5, 30, 1, 1);
    form->window().activateWindow();
    // The grid must be without the focus first, or setFocus() below would change nothing and send
    // no event.
    widget->clearFocus();
    QTRY_VERIFY(!widget->hasFocus());
    listen(true);
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
    // Taking the keyboard, the grid names its current cell, once the toolkit named the grid.
    QTRY_COMPARE(told.size(), std::size_t{1});
    // Row 1, column 1, the first cell past the headers: child 6.
    QCOMPARE(told[0].child, 1 * 5 + 1);

    // Each step starts from the cell the previous one reached, so the order matters: Down goes
    // from row 1 to row 2, End then to column 4 of that row.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int col;
        int row;
    } keys[] = {{Qt::Key_Down, {}, 1, 2},
                {Qt::Key_End, {}, 4, 2},
                {Qt::Key_End, Qt::ControlModifier, 4, 29},
                {Qt::Key_Home, Qt::ShiftModifier, 1, 29},
                {Qt::Key_Home, Qt::ControlModifier, 1, 1}};
    for (const auto& k : keys) {
        told.clear();
        QTest::keyClick(widget, k.key, k.modifiers);
        // Checked right after the key press with no goIdle() between: a move of the current cell
        // does not wait for the loop as changes of text do.
        QCOMPARE(told.size(), std::size_t{1});
        QCOMPARE(told[0].type, QAccessible::Focus);
        // For Ctrl+End this is 29 * 5 + 4 = 149, which must lead back to the cell named c4r29.
        QCOMPARE(told[0].child, k.row * 5 + k.col);
        QAccessibleInterface* focused =
            QAccessible::queryAccessibleInterface(widget)->child(told[0].child);
        QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("c%1r%2").arg(k.col).arg(k.row));
        QVERIFY(focused->state().focused);
    }
}

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TestGridAccessible)
#include "test_grid_accessible.moc"
