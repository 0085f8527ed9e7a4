#pragma once

// Internal to the platform layer: the toolkit widget behind a TStringAlignGrid.

#include "model/cell_table.h"
#include "platform/grid/grid_announcements.h"
#include "platform/runtime/assistive_notices.h"
#include "platform/runtime/pending_paints.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QImage>
#include <QRegion>
#include <QStaticText>

#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class TStringAlignGrid;

// Sizes and fonts of a grid; they outlive its widget, which only reads them.
struct GridLook
{
    int defaultColWidth = 64;
    int defaultRowHeight = 24;
    std::vector<int> colWidths; // a negative width stands for the default one
    std::vector<bool> boldRows;
    std::set<std::pair<int, int>> boldCells; // (column, row)

    int colWidth(int col) const;
    bool boldItalic(int col, int row) const;
};

// The selected range: from the anchor, where it was started, to the current cell.
struct GridSelection
{
    int anchorCol = 1;
    int anchorRow = 1;
    int col = 1;
    int row = 1;

    int left() const { return std::min(anchorCol, col); }
    int right() const { return std::max(anchorCol, col); }
    int top() const { return std::min(anchorRow, row); }
    int bottom() const { return std::max(anchorRow, row); }
    bool contains(int c, int r) const
    {
        return c >= left() && c <= right() && r >= top() && r <= bottom();
    }
};

// The cells of the selection that lie within the table's counts, cells of a row joined by
// tabs and rows by '\n'. The clipboard turns '\n' into the platform's line end where it has
// to, and no line end follows the last row, so pasting a single cell elsewhere adds no empty
// line.
std::string SelectedText(const CellTable& table, const GridSelection& selection);
// What the copy keys put on the clipboard: those cells with the row names and the column
// headers that go with them (the fixed columns before each row, the fixed rows above), as a
// spreadsheet expects a copied range.
std::string CopiedText(const CellTable& table, const GridSelection& selection);
void PutOnClipboard(const std::string& text);

// Cell texts of one font, each laid out once. A repaint shows the same few hundred texts
// again and again, and laying out every cell anew was nearly all the cost of a repaint.
class CellTextCache
{
public:
    struct Entry
    {
        QStaticText text;
        qreal width = 0; // the advance the text takes, which its alignment is computed from
    };

    const QFont& font() const { return font_; }
    bool laidOutIn(const QFont& font) const { return halfHeight_ > 0 && font == font_; }
    // Starts over: the texts are laid out anew in this font.
    void setFont(const QFont& font);
    const Entry& get(const std::string& text);
    // The text's top sits this far above a cell's middle.
    qreal halfHeight() const { return halfHeight_; }

private:
    QFont font_;
    qreal halfHeight_ = 0;
    std::unordered_map<std::string, Entry> entries_;
};

// Paints the cell table directly, only the cells in view. The first FixedCols columns and
// FixedRows rows stay in place; the rest scrolls a whole cell at a time, so the scroll bars
// count cells past the fixed ones.
class GridWidget : public QAbstractScrollArea, public PendingPaint, public AssistiveNotices
{
    Q_OBJECT
public:
    GridWidget(CellTable& table, const GridLook& look, GridSelection& selection, QWidget* parent);
    ~GridWidget() override;

    // Called by the table when a clean table becomes changed: the cells that changed are
    // asked to be repainted once they are known, before the toolkit next paints.
    void tableChanged();
    void RequestChanges() override;
    // Tells assistive technology of the cells changed since it was last told.
    void TellChanges() override;
    // Sizes, counts or fixed cells changed: fit the scroll bars to them.
    void updateScrollBars();

    // The cell under a point of the viewport; -1 for a column or row past the last.
    int colAt(int x) const;
    int rowAt(int y) const;
    int leftCol() const;
    int topRow() const;
    void scrollToCell(int col, int row);
    // Where the cell stands in the viewport; empty when it is out of view.
    QRect cellRect(int col, int row) const;
    const CellTable& table() const { return table_; }
    const GridSelection& selection() const { return selection_; }
    // The widget's size when every cell shows without scrolling, its frame included.
    QSize wholeSize() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend QImage GridPaintedAnew(GridWidget& widget);
    struct Span
    {
        int index;
        int pos;
        int size;
    };
    struct Counts
    {
        int cols = -1;
        int rows = -1;
        int fixedCols = -1;
        int fixedRows = -1;
        bool operator==(const Counts&) const = default;
    };

    // Everything the picture of the viewport depends on besides the cells' texts and
    // alignments, whose changes the table reports itself.
    struct PictureKey
    {
        QSize size;
        qreal pixelRatio = 0;
        QImage::Format format = QImage::Format_Invalid;
        Counts counts;
        int leftCol = -1;
        int topRow = -1;
        int anchorCol = -1;
        int anchorRow = -1;
        int col = -1;
        int row = -1;
        int defaultColWidth = -1;
        int defaultRowHeight = -1;
        std::vector<int> colWidths;
        std::vector<bool> boldRows;
        std::set<std::pair<int, int>> boldCells;
        QFont font;
        std::vector<QRgb> colors;
        bool operator==(const PictureKey&) const = default;
    };

    Counts counts() const;
    // Reads the key into one kept from paint to paint, so that reading it allocates nothing.
    void readPictureKey(QImage::Format format, PictureKey& key) const;
    // Brings the picture up to date: the cells in stale, or all of it when anything besides
    // the cells changed.
    void updatePicture(QImage::Format format, QRegion stale);
    // Every cell that meets the area, and the lines; the painter is clipped to the area.
    void paintCells(QPainter& painter, const QRegion& area);
    int rowStride() const { return look_.defaultRowHeight + 1; }
    int fixedWidth() const;
    // Every cell with its grid lines.
    QSize cellsSize() const;
    int fixedHeight() const;
    int maxLeftCol() const;
    int maxTopRow() const;
    int visibleScrollRows() const;
    void collectSpans();
    void paintCell(QPainter& painter, const Span& col, const Span& row);
    // Where the cells changed since the last paint stand in the viewport; all of it when a
    // count or a whole column or row changed.
    QRegion changedArea();
    void paintGridLines(QPainter& painter);
    int dragCol(int x) const;
    int dragRow(int y) const;
    bool colsFit(int first, int last) const;
    void moveCurrent(int col, int row, bool extend);
    // The table is shown as it stands; what changed is noted for assistive technology first.
    void markShown();
    bool navigate(const QKeyEvent* event);
    // Asks, once until it is answered, for the changed cells to be repainted.
    void queueRequest();
    static bool isCopyKey(const QKeyEvent* event);
    void selectAll();

    CellTable& table_; // written only to mark it shown
    const GridLook& look_;
    GridSelection& selection_;
    Counts barCounts_;
    // Reused from paint to paint so that drawing allocates as little as it can.
    std::vector<Span> cols_;
    std::vector<Span> rows_;
    // What the viewport shows, kept between paints: painting it again where nothing changed,
    // as an immediate repaint of a whole grid does in every search step, is then a copy.
    QImage picture_;
    PictureKey pictureKey_;
    PictureKey readKey_;
    CellTextCache texts_;
    CellTextCache headerTexts_; // bold italic
    bool paintingBold_ = false;
    QPalette::ColorRole penRole_ = QPalette::NoRole;
    bool dragging_ = false;
    bool requestQueued_ = false;
    ChangedCellsNotice notice_;
};

// For tests and benchmarks: the widget that paints a grid's cells; null once its window has
// taken it down.
GridWidget* GridWidgetOf(const TStringAlignGrid& grid);

// For tests and benchmarks: the grid's whole viewport painted anew as it stands, in the pixel
// format of what the widget shows, beside the picture the widget keeps between paints.
QImage GridPaintedAnew(GridWidget& widget);
