#include "app/instance_snapshot.h"

#include "app/file_commands.h"
#include "app/form1.h"
#include "map/form3.h"
#include "model/form2.h"
#include "model/form4.h"
#include "model/form6.h"
#include "search/form5.h"

#include <algorithm>

namespace {

// Every table of the program holds at most a city per row and column, and a row or column
// beyond: stored cells past the counts show again when a count grows, so they are kept too.
constexpr int Margin = 102;

} // namespace

InstanceSnapshots::Kept& InstanceSnapshots::keptFor(const CellTable& table)
{
    for (Kept& k : kept_)
        if (k.table == &table)
            return k;
    kept_.push_back({&table, 0, nullptr});
    return kept_.back();
}

std::shared_ptr<const TableCells> InstanceSnapshots::cellsOf(const CellTable& table)
{
    Kept& k = keptFor(table);
    if (k.cells && k.version == table.Version())
        return k.cells;
    auto cells = std::make_shared<TableCells>();
    cells->colCount = table.ColCount();
    cells->rowCount = table.RowCount();
    cells->cols = std::max(table.ColCount(), Margin);
    cells->rows = std::max(table.RowCount(), Margin);
    for (int r = 0; r < cells->rows; ++r)
        for (int c = 0; c < cells->cols; ++c)
            if (const std::string& text = table.Cell(c, r); !text.empty())
                cells->filled.emplace_back(r * cells->cols + c, text);
    k = {&table, table.Version(), cells};
    return cells;
}

void InstanceSnapshots::restore(CellTable& table, const std::shared_ptr<const TableCells>& cells)
{
    const int cols = std::max(cells->cols, std::max(table.ColCount(), Margin));
    const int rows = std::max(cells->rows, std::max(table.RowCount(), Margin));
    auto next = cells->filled.begin();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const bool stored = r < cells->rows && c < cells->cols;
            if (stored && next != cells->filled.end() && next->first == r * cells->cols + c)
                table.SetCell(c, r, (next++)->second);
            else
                table.SetCell(c, r, std::string_view());
        }
    table.SetColCount(cells->colCount);
    table.SetRowCount(cells->rowCount);
    // The table now holds what was kept: the next snapshot shares it.
    keptFor(table) = {&table, table.Version(), cells};
}

namespace {

std::vector<TLabel*> labels()
{
    return {&Form1->_min, &Form1->_MinR, &Form1->_MinRuc, &Form5->_suma, &Form5->_Suma1};
}

// The map's pixels as runs of one colour: the map is mostly white, with thin lines.
std::vector<PixelRun> runsOf(const TCanvas& canvas)
{
    std::vector<PixelRun> runs;
    const std::uint32_t* bits = canvas.Bits();
    const std::size_t count = static_cast<std::size_t>(canvas.Width()) * canvas.Height();
    for (std::size_t i = 0; i < count; ++i) {
        if (!runs.empty() && runs.back().pixel == bits[i])
            ++runs.back().length;
        else
            runs.push_back({bits[i], 1});
    }
    return runs;
}

void putRuns(TCanvas& canvas, const std::vector<PixelRun>& runs)
{
    if (runs.empty()) {
        // No picture yet then: the map showed white, as a new picture is.
        const TColor brush = canvas.Brush.Color;
        canvas.Brush.Color = clWhite;
        canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
        canvas.Brush.Color = brush;
        return;
    }
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(canvas.Width()) * canvas.Height());
    for (const PixelRun& run : runs)
        pixels.insert(pixels.end(), run.length, run.pixel);
    canvas.PutBits(pixels);
}

} // namespace

bool InstanceSnapshot::operator==(const InstanceSnapshot& other) const
{
    const auto same = [](const std::shared_ptr<const TableCells>& a,
                         const std::shared_ptr<const TableCells>& b) {
        return a == b || (a && b && *a == *b);
    };
    return same(cities, other.cities) && same(distances, other.distances) &&
           same(base, other.base) && same(best, other.best) && same(links, other.links) &&
           count == other.count && map == other.map && labels == other.labels &&
           bestLength == other.bestLength && opened.has_value() == other.opened.has_value() &&
           (!opened || opened->path == other.opened->path);
}

InstanceSnapshot InstanceSnapshots::Take()
{
    InstanceSnapshot s;
    s.cities = cellsOf(Form2->SG);
    s.distances = cellsOf(Form4->SG);
    s.base = cellsOf(Form5->SG);
    s.best = cellsOf(Form5->SGMin);
    s.links = cellsOf(Form6->SG);
    s.count = Form1->_PocMest.Position();
    s.map = Form3->Contents;
    // Asking for the canvas would make a picture where there is none yet.
    if (Form3->I1.HasPicture())
        s.picture = runsOf(Form3->I1.Canvas());
    for (const TLabel* label : labels())
        s.labels.push_back(label->Caption());
    s.bestLength = Form1->BestLength;
    if (Form1->Files)
        s.opened = Form1->Files->Opened();
    return s;
}

void InstanceSnapshots::Restore(const InstanceSnapshot& s)
{
    Form1->_PocMest.SetPosition(s.count);
    restore(Form2->SG, s.cities);
    restore(Form4->SG, s.distances);
    restore(Form5->SG, s.base);
    restore(Form5->SGMin, s.best);
    restore(Form6->SG, s.links);
    const std::vector<TLabel*> all = labels();
    for (std::size_t i = 0; i < all.size() && i < s.labels.size(); ++i)
        all[i]->SetCaption(s.labels[i]);
    Form1->BestLength = s.bestLength;
    // A brute-force run could not come round to the end of its pattern over other cities.
    Form1->CitiesChanged = true;
    Form3->Dragging = false;
    if (Form3->I1.HasPicture() || !s.picture.empty())
        putRuns(Form3->I1.Canvas(), s.picture);
    Form3->Contents = s.map;
    if (Form1->Files)
        Form1->Files->RestoreOpened(s.opened);
}
