#pragma once

#include "platform/grid/grid.h"
#include "platform/windows/form.h"

// The city table window "Souřadnice".
class TForm2 : public TForm
{
public:
    TForm2();
    ~TForm2() override;
    TStringAlignGrid SG;
    void FormResize();
};

extern TForm2* Form2;
