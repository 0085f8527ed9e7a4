#include "model/distance_matrix_writer.h"

#include "model/distance_matrix.h"
#include "model/integer_cell.h"

#include <algorithm>
#include <array>

void DistanceMatrixWriter::Write(const CellTable& cities, CellTable& distances, int n)
{
    // N never exceeds the count control's upper bound of 100.
    n = std::clamp(n, 0, 100);
    now_.resize(static_cast<std::size_t>(n) + 1);
    changed_.assign(static_cast<std::size_t>(n) + 1, true);
    const bool known = table_ == &distances && distances.Version() == version_;
    for (int r = 1; r <= n; ++r) {
        City& city = now_[r];
        city.name = cities.Cell(0, r);
        city.x = cities.CellInt(1, r);
        city.y = cities.CellInt(2, r);
        changed_[r] = !known || r >= static_cast<int>(written_.size()) || !(written_[r] == city);
    }
    for (int r = 1; r <= n; ++r)
        if (changed_[r])
            writeCity(now_, changed_, r, distances);
    distances.SetColCount(n + 1);
    distances.SetRowCount(n + 1);

    table_ = &distances;
    version_ = distances.Version();
    written_.assign(now_.begin(), now_.end());
}

// Row r and column r: the name in both headers and the distance to every city, the pairs
// with a changed city before r left out, as that city wrote them.
void DistanceMatrixWriter::writeCity(const std::vector<City>& now, const std::vector<bool>& changed,
                                     int r, CellTable& distances) const
{
    distances.SetCell(0, r, now[r].name);
    distances.SetAlignCell(0, r, alCenter);
    distances.SetCell(r, 0, now[r].name);
    distances.SetAlignCell(r, 0, alCenter);
    std::array<char, 12> buf;
    const int n = static_cast<int>(now.size()) - 1;
    for (int j = 1; j <= n; ++j) {
        if (j < r && changed[j])
            continue;
        const std::string_view d =
            j == r ? std::string_view("0")
                   : IntCellText(RoundedDistance(now[r].x, now[r].y, now[j].x, now[j].y), buf);
        distances.SetCell(j, r, d);
        distances.SetAlignCell(j, r, alCenter);
        distances.SetCell(r, j, d);
        distances.SetAlignCell(r, j, alCenter);
    }
}
