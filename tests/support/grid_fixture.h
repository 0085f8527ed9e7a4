#pragma once

#include "platform/grid/grid.h"
#include "platform/testing/test_hooks.h"
#include "platform/windows/form.h"
#include "platform/windows/form_window.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>

#include <memory>
#include <string_view>

// Lets the toolkit handle what is queued: posted events, the paints they ask for, and the
// events those post in turn.
inline void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Every cell names itself ("c<col>r<row>"), so a range read or copied shows exactly which
// cells it took.
inline void fillNamed(TStringAlignGrid& grid, int cols, int rows)
{
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col)
            grid.SetCell(col, row, QStringLiteral("c%1r%2").arg(col).arg(row).toStdString());
    }
}

// The grid suites' fixture: a grid on a window of its own, columns 50 pixels wide and rows 18
// high in a 400 × 300 widget. A suite makes the window in init and takes both down in cleanup.
class GridFixture : public QObject
{
protected:
    void makeWindow(std::string_view caption) { form = std::make_unique<TForm>(caption); }
    void takeDown()
    {
        grid.reset();
        form.reset();
        widget = nullptr;
    }

    void makeGrid(int cols, int rows, int fixedCols, int fixedRows)
    {
        grid = std::make_unique<TStringAlignGrid>(*form, cols, rows, fixedCols, fixedRows);
    }

    // Sizes the grid and its window, shows them and waits until the window is on the screen.
    void showGridOn(TForm& window, TStringAlignGrid& shown)
    {
        shown.SetDefaultColWidth(50);
        shown.SetDefaultRowHeight(18);
        shown.SetBounds(0, 0, 400, 300);
        window.SetWidth(420);
        window.SetHeight(340);
        window.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&window.window()));
        settle();
    }

    // The grid made shows on the window, with the widget that paints it.
    void showMadeGrid()
    {
        showGridOn(*form, *grid);
        widget = GridWidgetOf(*grid);
        QVERIFY(widget);
    }

    // A grid with one fixed row and column made and shown.
    void showGrid(int cols, int rows)
    {
        makeGrid(cols, rows, 1, 1);
        showMadeGrid();
    }

    std::unique_ptr<TForm> form;
    std::unique_ptr<TStringAlignGrid> grid;
    GridWidget* widget = nullptr;
};
