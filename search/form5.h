#pragma once

#include "model/cell_table.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

// The tour store, never shown: the base arrangement a search starts from, the best one
// recorded, and the leg sums of both.
class TForm5 : public TForm
{
public:
    TForm5();
    ~TForm5() override;

    CellTable SG;
    CellTable SGMin;
    TLabel _suma;
    TLabel _Suma1;

    int LegSum(const CellTable& table) const;
    void ShowSums();
};

extern TForm5* Form5;
