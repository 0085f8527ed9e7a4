#include "model/link_checks.h"

bool EveryRowHasTwoLinks(const CellTable& links)
{
    for (int r = 1; r < links.RowCount(); ++r) {
        int count = 0;
        for (int c = 1; c < links.ColCount(); ++c)
            if (links.CellInt(c, r) > 0)
                ++count;
        if (count != 2)
            return false;
    }
    return true;
}

int SumOfLinks(const CellTable& links)
{
    // The last row has no cell above the diagonal.
    const int rows = links.RowCount();
    if (rows - 2 <= 0)
        return 0;
    unsigned sum = 0; // wraps like unchecked 32-bit addition, without undefined behaviour
    for (int a = 1; a <= rows - 2; ++a)
        for (int c = a + 1; c < links.ColCount(); ++c)
            sum += static_cast<unsigned>(links.CellInt(c, a));
    return static_cast<int>(sum);
}
