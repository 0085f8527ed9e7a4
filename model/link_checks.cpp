/*
 * Answers questions about the link table from its cells alone, without changing it. Counting a
 * row's positive cells gives its number of links; when each row has two, a union-find over the
 * same cells tells one closed tour from several separate circles.
 */
#include "model/link_checks.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

int linksOfRow(const CellTable& links, int r)
{
    // The diagonal is not skipped, so a positive number there would count as a link.
    int count = 0;
    for (int c = 1; c < links.ColCount(); ++c)
        if (links.CellInt(c, r) > 0)
            ++count;
    return count;
}

// How many separate groups the links join the rows into.
int separateGroups(const CellTable& links)
{
    const int rows = links.RowCount();
    std::vector<int> group(static_cast<std::size_t>(std::max(rows, 0)));
    std::iota(group.begin(), group.end(), 0);
    const auto root = [&group](int r) {
        // Path halving: each step hangs r on its grandparent, which shortens later lookups.
        while (group[r] != r)
            r = group[r] = group[group[r]];
        return r;
    };
    // Row 0 holds headers, so each other row starts as its own group and each join takes one off:
    // rows 1 to 4 linked 1-2 and 3-4 give 4 - 2 = 2.
    int groups = std::max(rows - 1, 0);
    for (int r = 1; r < rows; ++r)
        for (int c = 1; c < links.ColCount() && c < rows; ++c)
            if (c != r && links.CellInt(c, r) > 0 && root(c) != root(r)) {
                group[root(c)] = root(r);
                --groups;
            }
    return groups;
}

std::string rowName(const CellTable& links, int r)
{
    const std::string& name = links.Cell(0, r);
    return name.empty() ? "řádek " + std::to_string(r) : name;
}

} // namespace

bool EveryRowHasTwoLinks(const CellTable& links)
{
    for (int r = 1; r < links.RowCount(); ++r)
        if (linksOfRow(links, r) != 2)
            return false;
    return true;
}

std::string LinkTourAnswer(const CellTable& links)
{
    if (EveryRowHasTwoLinks(links)) {
        // A table with only its header row gets here too, with 0 groups.
        const int circles = separateGroups(links);
        if (circles <= 1)
            return "Každý uzel má právě 2 spojení";
        return "Spoje netvoří jednu okružní cestu: každý uzel má sice právě 2 spojení, ale spoje "
               "tvoří " +
               std::to_string(circles) +
               (circles < 5 ? " oddělené okruhy." : " oddělených okruhů.");
    }
    // A long list would not fit a box: the first few are named, the others counted.
    constexpr int named = 10;
    std::string answer = "Každý uzel nemá právě 2 spojení. Jiný počet spojení mají: ";
    int others = 0;
    for (int r = 1; r < links.RowCount(); ++r) {
        const int count = linksOfRow(links, r);
        if (count == 2)
            continue;
        // Rows past the tenth are still counted: 13 of them give ten names and "a 3 další".
        if (others++ < named)
            answer +=
                (others > 1 ? ", " : "") + rowName(links, r) + " (" + std::to_string(count) + ")";
    }
    if (others > named)
        answer += " a " + std::to_string(others - named) + " další";
    return answer + ".";
}

int SumOfLinks(const CellTable& links)
{
    // The last row has no cell above the diagonal.
    const int rows = links.RowCount();
    if (rows - 2 <= 0)
        return 0;
    unsigned sum = 0; // wraps like unchecked 32-bit addition, without undefined behaviour
    // Row a starts at column a + 1: a 4 by 4 table adds cells (2, 1), (3, 1) and (3, 2).
    for (int a = 1; a <= rows - 2; ++a)
        for (int c = a + 1; c < links.ColCount(); ++c)
            sum += static_cast<unsigned>(links.CellInt(c, a));
    return static_cast<int>(sum);
}
