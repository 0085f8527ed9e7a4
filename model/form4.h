#pragma once

#include "platform/form.h"
#include "platform/grid.h"

// The distance table window "Vzdálenosti měst".
class TForm4 : public TForm
{
public:
    TForm4();
    ~TForm4() override;
    TStringAlignGrid SG;
    void FormResize();
};

extern TForm4* Form4;
