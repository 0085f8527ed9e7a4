/*
 * Scans column 1 downwards from row `from`, which is read before any bound is checked and so must
 * exist.
 */
#include "search/nearest_city.h"

int NearestToFirstCity(const CellTable& distances, int from)
{
    int best = distances.CellInt(1, from);
    int result = from;
    for (int d = from + 1; d <= distances.RowCount() - 1; ++d) {
        const int distance = distances.CellInt(1, d);
        if (distance < best) {
            best = distance;
            result = d;
        }
    }
    return result;
}
