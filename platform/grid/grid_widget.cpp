#include "platform/grid/grid_widget.h"

#include "platform/grid/grid_announcements.h"
#include "platform/runtime/assistive_listening.h"
#include "platform/runtime/qt_text.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>
#include <optional>

namespace {

// A table holds at most a few hundred distinct texts; only texts ever new reach this, and the
// cache then starts over rather than grow without end.
constexpr std::size_t maxCachedTexts = 4096;

// Text sits this far in from either side of its cell.
constexpr int inset = 2;

// Where a text of this width starts in the room between the insets. A text wider than the
// room overflows on the side opposite its alignment, both sides when centred.
qreal alignedLeft(TMyAlign align, const QRect& room, qreal width)
{
    switch (align) {
    case alRight:
        return room.x() + room.width() - width;
    case alCenter:
        return room.x() + (room.width() - width) / 2;
    default:
        return room.x();
    }
}

} // namespace

void CellTextCache::setFont(const QFont& font)
{
    font_ = font;
    const QFontMetricsF metrics(font_);
    halfHeight_ = (metrics.ascent() + metrics.descent()) / 2;
    entries_.clear();
}

const CellTextCache::Entry& CellTextCache::get(const std::string& text)
{
    if (const auto found = entries_.find(text); found != entries_.end())
        return found->second;
    if (entries_.size() >= maxCachedTexts)
        entries_.clear();
    const QString string = toQString(text);
    Entry entry;
    entry.text.setText(string);
    entry.text.setTextFormat(Qt::PlainText);
    entry.text.prepare(QTransform(), font_);
    entry.width = QFontMetricsF(font_).horizontalAdvance(string);
    return entries_.emplace(text, std::move(entry)).first->second;
}

int GridLook::colWidth(int col) const
{
    if (col >= 0 && col < static_cast<int>(colWidths.size()) && colWidths[col] >= 0)
        return colWidths[col];
    return defaultColWidth;
}

bool GridLook::boldItalic(int col, int row) const
{
    if (row >= 0 && row < static_cast<int>(boldRows.size()) && boldRows[row])
        return true;
    return !boldCells.empty() && boldCells.contains({col, row});
}

std::string SelectedText(const CellTable& table, const GridSelection& selection)
{
    const int left = std::max(selection.left(), 0);
    const int right = std::min(selection.right(), table.ColCount() - 1);
    const int top = std::max(selection.top(), 0);
    const int bottom = std::min(selection.bottom(), table.RowCount() - 1);
    std::string text;
    for (int row = top; row <= bottom && left <= right; ++row) {
        if (row > top)
            text += '\n';
        for (int col = left; col <= right; ++col) {
            if (col > left)
                text += '\t';
            text += table.Cell(col, row);
        }
    }
    return text;
}

std::string CopiedText(const CellTable& table, const GridSelection& selection)
{
    const int left = std::max(selection.left(), 0);
    const int right = std::min(selection.right(), table.ColCount() - 1);
    const int top = std::max(selection.top(), 0);
    const int bottom = std::min(selection.bottom(), table.RowCount() - 1);
    if (left > right || top > bottom)
        return {};
    std::vector<int> cols;
    for (int col = 0; col < std::min(table.FixedCols(), left); ++col)
        cols.push_back(col);
    for (int col = left; col <= right; ++col)
        cols.push_back(col);
    std::vector<int> rows;
    for (int row = 0; row < std::min(table.FixedRows(), top); ++row)
        rows.push_back(row);
    for (int row = top; row <= bottom; ++row)
        rows.push_back(row);
    std::string text;
    for (const int row : rows) {
        if (row != rows.front())
            text += '\n';
        for (const int col : cols) {
            if (col != cols.front())
                text += '\t';
            text += table.Cell(col, row);
        }
    }
    return text;
}

void PutOnClipboard(const std::string& text)
{
    QGuiApplication::clipboard()->setText(toQString(text));
}

GridWidget::GridWidget(CellTable& table, const GridLook& look, GridSelection& selection,
                       QWidget* parent)
    : QAbstractScrollArea(parent), table_(table), look_(look), selection_(selection)
{
    AddPendingPaint(this);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    updateScrollBars();
}

GridWidget::~GridWidget()
{
    RemovePendingPaint(this);
    ForgetAssistiveNotices(*this);
}

void GridWidget::tableChanged()
{
    updateScrollBars();
    queueRequest();
}

void GridWidget::queueRequest()
{
    if (requestQueued_)
        return;
    requestQueued_ = true;
    QMetaObject::invokeMethod(this, &GridWidget::RequestChanges, Qt::QueuedConnection);
}

// A search step changes a few rows of the city table; only their cells are painted again.
void GridWidget::RequestChanges()
{
    requestQueued_ = false;
    // A hidden grid is painted whole when it is shown.
    if (!isVisible() || !table_.ChangedSinceShown())
        return;
    const QRegion area = changedArea();
    // Cells out of view changed alone: the view already shows the table as it stands, and
    // the next change must be reported again.
    if (area.isEmpty())
        markShown();
    else
        viewport()->update(area);
}

QRegion GridWidget::changedArea()
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    if (!table_.ChangedCells(left, top, right, bottom))
        return viewport()->rect();
    collectSpans();
    // A run of changed cells side by side in a row is one rectangle, the lines between them
    // included; an exchange changes two rows of the city table, and two rows and two columns
    // of the distance table.
    std::vector<QRect> rects;
    for (const Span& row : rows_) {
        if (row.index < top || row.index > bottom)
            continue;
        std::optional<QRect> run;
        for (const Span& col : cols_) {
            const bool changed = col.index >= left && col.index <= right &&
                                 table_.CellChangedSinceShown(col.index, row.index);
            if (changed && run)
                run->setRight(col.pos + col.size - 1);
            else if (changed)
                run = QRect(col.pos, row.pos, col.size, row.size);
            else if (run) {
                rects.push_back(*run);
                run.reset();
            }
        }
        if (run)
            rects.push_back(*run);
    }
    QRegion area;
    area.setRects(rects.data(), static_cast<int>(rects.size()));
    return area & viewport()->rect();
}

GridWidget::Counts GridWidget::counts() const
{
    return {table_.ColCount(), table_.RowCount(), table_.FixedCols(), table_.FixedRows()};
}

int GridWidget::fixedWidth() const
{
    int width = 0;
    for (int col = 0; col < table_.FixedCols(); ++col)
        width += look_.colWidth(col) + 1;
    return width;
}

QSize GridWidget::cellsSize() const
{
    int width = 0;
    for (int col = 0; col < table_.ColCount(); ++col)
        width += look_.colWidth(col) + 1;
    return {width, table_.RowCount() * rowStride()};
}

QSize GridWidget::wholeSize() const
{
    const int frame = 2 * frameWidth();
    return cellsSize() + QSize(frame, frame);
}

int GridWidget::fixedHeight() const
{
    return table_.FixedRows() * rowStride();
}

bool GridWidget::colsFit(int first, int last) const
{
    int width = 0;
    for (int col = first; col <= last; ++col)
        width += look_.colWidth(col) + 1;
    return width <= viewport()->width() - fixedWidth();
}

int GridWidget::maxLeftCol() const
{
    const int room = viewport()->width() - fixedWidth();
    int left = table_.ColCount() - 1;
    int width = look_.colWidth(left) + 1;
    while (left - 1 >= table_.FixedCols() && width + look_.colWidth(left - 1) + 1 <= room) {
        --left;
        width += look_.colWidth(left) + 1;
    }
    return left;
}

int GridWidget::visibleScrollRows() const
{
    return std::max(1, (viewport()->height() - fixedHeight()) / rowStride());
}

int GridWidget::maxTopRow() const
{
    return std::max(table_.FixedRows(), table_.RowCount() - visibleScrollRows());
}

int GridWidget::leftCol() const
{
    return std::clamp(table_.FixedCols() + horizontalScrollBar()->value(), table_.FixedCols(),
                      table_.ColCount() - 1);
}

int GridWidget::topRow() const
{
    return std::clamp(table_.FixedRows() + verticalScrollBar()->value(), table_.FixedRows(),
                      table_.RowCount() - 1);
}

void GridWidget::updateScrollBars()
{
    barCounts_ = counts();
    const int room = viewport()->width() - fixedWidth();
    int pageCols = 0;
    for (int col = leftCol(), width = 0; col < table_.ColCount(); ++col, ++pageCols) {
        width += look_.colWidth(col) + 1;
        if (width > room)
            break;
    }
    // Measured between scroll bars already shown, a grid enlarged until every cell fits would
    // keep them: the room they take is room every cell fits in without them.
    const QSize cells = cellsSize();
    const QSize bare = maximumViewportSize();
    const bool scrolls = cells.width() > bare.width() || cells.height() > bare.height();
    horizontalScrollBar()->setRange(0, scrolls ? maxLeftCol() - table_.FixedCols() : 0);
    horizontalScrollBar()->setPageStep(std::max(1, pageCols));
    verticalScrollBar()->setRange(0, scrolls ? maxTopRow() - table_.FixedRows() : 0);
    verticalScrollBar()->setPageStep(visibleScrollRows());
}

int GridWidget::colAt(int x) const
{
    if (x < 0)
        return -1;
    int right = 0;
    for (int col = 0; col < table_.FixedCols(); ++col) {
        right += look_.colWidth(col) + 1;
        if (x < right)
            return col;
    }
    for (int col = leftCol(); col < table_.ColCount(); ++col) {
        right += look_.colWidth(col) + 1;
        if (x < right)
            return col;
    }
    return -1;
}

int GridWidget::rowAt(int y) const
{
    if (y < 0)
        return -1;
    if (y < fixedHeight())
        return y / rowStride();
    const int row = topRow() + (y - fixedHeight()) / rowStride();
    return row < table_.RowCount() ? row : -1;
}

QRect GridWidget::cellRect(int col, int row) const
{
    if (col < 0 || row < 0 || col >= table_.ColCount() || row >= table_.RowCount())
        return {};
    const bool fixedCol = col < table_.FixedCols();
    const bool fixedRow = row < table_.FixedRows();
    if ((!fixedCol && col < leftCol()) || (!fixedRow && row < topRow()))
        return {};
    int x = 0;
    for (int c = 0; c < table_.FixedCols() && c < col; ++c)
        x += look_.colWidth(c) + 1;
    for (int c = leftCol(); !fixedCol && c < col; ++c)
        x += look_.colWidth(c) + 1;
    const int y = fixedRow ? row * rowStride() : fixedHeight() + (row - topRow()) * rowStride();
    return QRect(x, y, look_.colWidth(col), look_.defaultRowHeight) & viewport()->rect();
}

void GridWidget::markShown()
{
    if (AssistiveTechnologyListens() && table_.ChangedSinceShown()) {
        notice_.Gather(*this, table_, selection_.col, selection_.row);
        NoteForAssistiveTechnology(*this);
    }
    table_.MarkShown();
}

void GridWidget::TellChanges()
{
    notice_.Tell(*this, table_, selection_.col, selection_.row);
}

void GridWidget::scrollToCell(int col, int row)
{
    if (col >= table_.FixedCols()) {
        int left = std::min(leftCol(), col);
        while (left < col && !colsFit(left, col))
            ++left;
        horizontalScrollBar()->setValue(left - table_.FixedCols());
    }
    if (row >= table_.FixedRows()) {
        int top = std::min(topRow(), row);
        top = std::max(top, row - visibleScrollRows() + 1);
        verticalScrollBar()->setValue(top - table_.FixedRows());
    }
}

bool GridWidget::event(QEvent* event)
{
    // The grid's copy keys win over any shortcut of the window that holds it.
    if (event->type() == QEvent::ShortcutOverride &&
        (isCopyKey(static_cast<QKeyEvent*>(event)) ||
         static_cast<QKeyEvent*>(event)->matches(QKeySequence::SelectAll))) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

void GridWidget::collectSpans()
{
    const int width = viewport()->width();
    cols_.clear();
    int x = 0;
    for (int col = 0; col < table_.FixedCols() && x < width; ++col) {
        cols_.push_back({col, x, look_.colWidth(col)});
        x += look_.colWidth(col) + 1;
    }
    for (int col = leftCol(); col < table_.ColCount() && x < width; ++col) {
        cols_.push_back({col, x, look_.colWidth(col)});
        x += look_.colWidth(col) + 1;
    }

    const int height = viewport()->height();
    const int fixedRows = table_.FixedRows();
    rows_.clear();
    for (int row = 0; row < fixedRows && row * rowStride() < height; ++row)
        rows_.push_back({row, row * rowStride(), look_.defaultRowHeight});
    int y = fixedHeight();
    for (int row = topRow(); row < table_.RowCount() && y < height; ++row) {
        rows_.push_back({row, y, look_.defaultRowHeight});
        y += rowStride();
    }
}

void GridWidget::paintEvent(QPaintEvent* event)
{
    const QRegion changed = table_.ChangedSinceShown() ? changedArea() : QRegion();
    // A paint of part of the grid, as when part of it is uncovered, leaves changed cells
    // outside that part to be asked for.
    if ((changed - event->region()).isEmpty())
        markShown();
    else
        queueRequest();
    // Counts may change after the change handler ran; adjusting the bars from inside a
    // paint would resize the viewport under the painter, so that waits for the event loop.
    if (counts() != barCounts_)
        QMetaObject::invokeMethod(this, &GridWidget::updateScrollBars, Qt::QueuedConnection);

    QPainter painter(viewport());
    // At a fractional scale the cells do not start on whole pixels of the window, and a
    // picture drawn apart from it would round their edges and text differently.
    const qreal ratio = viewport()->devicePixelRatioF();
    if (ratio != std::round(ratio)) {
        paintCells(painter, event->region());
        return;
    }
    // The picture is drawn in the format of the pixels it is copied to, so that the text in
    // it is blended exactly as when drawn there directly.
    const QPaintDevice* device = painter.paintEngine()->paintDevice();
    const QImage::Format format = device && device->devType() == QInternal::Image
                                      ? static_cast<const QImage*>(device)->format()
                                      : QImage::Format_ARGB32_Premultiplied;
    updatePicture(format, changed);
    for (const QRect& rect : event->region()) {
        if (ratio == 1)
            painter.drawImage(rect.topLeft(), picture_, rect);
        else
            painter.drawImage(QRectF(rect), picture_,
                              QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
    }
}

void GridWidget::readPictureKey(QImage::Format format, PictureKey& key) const
{
    key.size = viewport()->size();
    key.pixelRatio = viewport()->devicePixelRatioF();
    key.format = format;
    key.counts = counts();
    key.leftCol = leftCol();
    key.topRow = topRow();
    key.anchorCol = selection_.anchorCol;
    key.anchorRow = selection_.anchorRow;
    key.col = selection_.col;
    key.row = selection_.row;
    key.defaultColWidth = look_.defaultColWidth;
    key.defaultRowHeight = look_.defaultRowHeight;
    key.colWidths = look_.colWidths;
    key.boldRows = look_.boldRows;
    key.boldCells = look_.boldCells;
    key.font = font();
    // The colours as they are now: they differ between an active and an inactive window.
    key.colors.clear();
    for (const QPalette::ColorRole role :
         {QPalette::Base, QPalette::Button, QPalette::Highlight, QPalette::WindowText,
          QPalette::HighlightedText, QPalette::Text, QPalette::Mid})
        key.colors.push_back(palette().color(role).rgba());
}

void GridWidget::updatePicture(QImage::Format format, QRegion stale)
{
    PictureKey& key = readKey_;
    readPictureKey(format, key);
    if (!(key == pictureKey_)) {
        const QSize pixels = (QSizeF(key.size) * key.pixelRatio).toSize();
        if (picture_.size() != pixels || picture_.format() != format)
            picture_ = QImage(pixels, format);
        picture_.setDevicePixelRatio(key.pixelRatio);
        std::swap(pictureKey_, key);
        stale = viewport()->rect();
    }
    stale &= viewport()->rect();
    if (stale.isEmpty())
        return;
    QPainter painter(&picture_);
    painter.setClipRegion(stale);
    paintCells(painter, stale);
}

QImage GridPaintedAnew(GridWidget& widget)
{
    const qreal ratio = widget.viewport()->devicePixelRatioF();
    QImage image((QSizeF(widget.viewport()->size()) * ratio).toSize(),
                 widget.picture_.isNull() ? QImage::Format_ARGB32_Premultiplied
                                          : widget.picture_.format());
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    widget.paintCells(painter, QRegion(widget.viewport()->rect()));
    return image;
}

void GridWidget::paintCells(QPainter& painter, const QRegion& area)
{
    const QRect bounds = area.boundingRect();
    painter.fillRect(bounds, palette().color(QPalette::Base));
    if (!texts_.laidOutIn(font())) {
        texts_.setFont(font());
        QFont header = font();
        header.setBold(true);
        header.setItalic(true);
        headerTexts_.setFont(header);
    }
    painter.setFont(texts_.font());
    paintingBold_ = false;
    penRole_ = QPalette::NoRole;

    collectSpans();
    const bool single = area.rectCount() == 1;
    for (const Span& row : rows_) {
        if (row.pos > bounds.bottom() || row.pos + row.size < bounds.top())
            continue;
        for (const Span& col : cols_) {
            if (col.pos > bounds.right() || col.pos + col.size < bounds.left())
                continue;
            if (single || area.intersects(QRect(col.pos, row.pos, col.size, row.size)))
                paintCell(painter, col, row);
        }
    }
    paintGridLines(painter);
}

void GridWidget::paintCell(QPainter& painter, const Span& col, const Span& row)
{
    const QRect rect(col.pos, row.pos, col.size, row.size);
    const bool fixed = col.index < table_.FixedCols() || row.index < table_.FixedRows();
    const bool selected = !fixed && selection_.contains(col.index, row.index);
    if (fixed)
        painter.fillRect(rect, palette().color(QPalette::Button));
    else if (selected)
        painter.fillRect(rect, palette().color(QPalette::Highlight));

    const std::string& text = table_.Cell(col.index, row.index);
    if (text.empty())
        return;
    const bool bold = look_.boldItalic(col.index, row.index);
    CellTextCache& texts = bold ? headerTexts_ : texts_;
    if (bold != paintingBold_) {
        painter.setFont(texts.font());
        paintingBold_ = bold;
    }
    const QRect room = rect.adjusted(inset, 0, -inset, 0);
    if (room.width() <= 0)
        return;
    // Most cells share one colour, and setting a pen is dearer than the comparison.
    const QPalette::ColorRole penRole = fixed      ? QPalette::WindowText
                                        : selected ? QPalette::HighlightedText
                                                   : QPalette::Text;
    if (penRole != penRole_) {
        painter.setPen(palette().color(penRole));
        penRole_ = penRole;
    }
    const CellTextCache::Entry& entry = texts.get(text);
    const QPointF topLeft(
        alignedLeft(table_.EffectiveAlign(col.index, row.index), room, entry.width),
        room.y() + room.height() / 2.0 - texts.halfHeight());
    // Only a text that would reach into the neighbouring cells is clipped; the rest are
    // spared setting and dropping a clip in every cell.
    const bool spills = entry.width > room.width() || 2 * texts.halfHeight() > room.height();
    if (spills)
        painter.setClipRect(room);
    painter.drawStaticText(topLeft, entry.text);
    if (spills)
        painter.setClipping(false);
}

void GridWidget::paintGridLines(QPainter& painter)
{
    if (cols_.empty() || rows_.empty())
        return;
    const int right = cols_.back().pos + cols_.back().size;
    const int bottom = rows_.back().pos + rows_.back().size;
    // One-pixel rectangles are filled as spans; stroking them as lines cost as much as
    // all the text.
    const QColor line = palette().color(QPalette::Mid);
    for (const Span& col : cols_)
        painter.fillRect(col.pos + col.size, 0, 1, bottom + 1, line);
    for (const Span& row : rows_)
        painter.fillRect(0, row.pos + row.size, right + 1, 1, line);
}

void GridWidget::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void GridWidget::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    updateScrollBars();
}

// As a desktop table does, the grid tells which cell has the keyboard once it gets it: from
// the event queue, after the toolkit has announced the grid itself as the focus.
void GridWidget::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    QMetaObject::invokeMethod(
        this, [this] { AnnounceCurrentCell(*this, table_, selection_.col, selection_.row); },
        Qt::QueuedConnection);
}

void GridWidget::scrollContentsBy(int, int)
{
    // Fixed cells stay where they are, so the viewport cannot simply be shifted.
    viewport()->update();
}

void GridWidget::moveCurrent(int col, int row, bool extend)
{
    selection_.col = std::clamp(col, table_.FixedCols(), table_.ColCount() - 1);
    selection_.row = std::clamp(row, table_.FixedRows(), table_.RowCount() - 1);
    if (!extend) {
        selection_.anchorCol = selection_.col;
        selection_.anchorRow = selection_.row;
    }
    scrollToCell(selection_.col, selection_.row);
    viewport()->update();
    AnnounceCurrentCell(*this, table_, selection_.col, selection_.row);
}

void GridWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const int col = colAt(pos.x());
    const int row = rowAt(pos.y());
    dragging_ =
        event->button() == Qt::LeftButton && col >= table_.FixedCols() && row >= table_.FixedRows();
    if (col >= table_.FixedCols() && row >= table_.FixedRows())
        moveCurrent(col, row, event->modifiers().testFlag(Qt::ShiftModifier));
}

// Dragging past an edge of the scrolling part moves one cell further, so the grid scrolls.
int GridWidget::dragCol(int x) const
{
    if (x < fixedWidth())
        return leftCol() - 1;
    const int col = colAt(std::min(x, viewport()->width() - 1));
    if (col < 0)
        return table_.ColCount() - 1;
    return x >= viewport()->width() ? col + 1 : col;
}

int GridWidget::dragRow(int y) const
{
    if (y < fixedHeight())
        return topRow() - 1;
    const int row = rowAt(std::min(y, viewport()->height() - 1));
    if (row < 0)
        return table_.RowCount() - 1;
    return y >= viewport()->height() ? row + 1 : row;
}

void GridWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint pos = event->position().toPoint();
    moveCurrent(dragCol(pos.x()), dragRow(pos.y()), true);
}

// Every scrolling cell, the view left where it is, as a spreadsheet's Ctrl+A does.
void GridWidget::selectAll()
{
    if (table_.ColCount() <= table_.FixedCols() || table_.RowCount() <= table_.FixedRows())
        return;
    selection_.anchorCol = table_.FixedCols();
    selection_.anchorRow = table_.FixedRows();
    selection_.col = table_.ColCount() - 1;
    selection_.row = table_.RowCount() - 1;
    viewport()->update();
}

bool GridWidget::isCopyKey(const QKeyEvent* event)
{
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrlKey = modifiers == Qt::ControlModifier &&
                         (event->key() == Qt::Key_C || event->key() == Qt::Key_Insert);
    return ctrlKey || event->matches(QKeySequence::Copy);
}

// The keys of a desktop table: arrows a cell, PageUp and PageDown a page of rows, Home and End
// to either end of the row, with Ctrl to the first and the last cell; Shift with any of them
// extends the selection from its anchor.
bool GridWidget::navigate(const QKeyEvent* event)
{
    int col = selection_.col;
    int row = selection_.row;
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_PageUp:
        row -= visibleScrollRows();
        break;
    case Qt::Key_PageDown:
        row += visibleScrollRows();
        break;
    case Qt::Key_Home:
        col = 0;
        if (ctrl)
            row = 0;
        break;
    case Qt::Key_End:
        col = table_.ColCount() - 1;
        if (ctrl)
            row = table_.RowCount() - 1;
        break;
    default:
        return false;
    }
    moveCurrent(col, row, event->modifiers().testFlag(Qt::ShiftModifier));
    return true;
}

void GridWidget::keyPressEvent(QKeyEvent* event)
{
    if (isCopyKey(event)) {
        PutOnClipboard(CopiedText(table_, selection_));
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        event->accept();
        return;
    }
    if (navigate(event)) {
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}
