#pragma once

#include "model/distance_matrix_writer.h"
#include "platform/grid/grid.h"
#include "platform/windows/form.h"

// The distance table window "Vzdálenosti měst".
class TForm4 : public TForm
{
public:
    TForm4();
    ~TForm4() override;
    TStringAlignGrid SG;
    // Rebuilds of SG rewrite only what changed since the last one.
    DistanceMatrixWriter Writer;
    void FormResize();
};

extern TForm4* Form4;
