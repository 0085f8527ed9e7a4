#pragma once

#include "platform/grid/grid.h"
#include "platform/windows/form.h"

// The link table window "Ruční spoje": the lengths of the links drawn by hand on the map.
class TForm6 : public TForm
{
public:
    TForm6();
    ~TForm6() override;
    TStringAlignGrid SG;
    void FormResize();

    void PrepareLinkTable();
    bool EveryCityHasTwoLinks() const;
    // Every cell of the table's own rows and columns but the names emptied, diagonal too.
    void EmptyLinks();
    // Every link of the table's own rows and columns emptied; the names and the diagonal stay.
    void ForgetLinks();
    void ClearLinks();
};

extern TForm6* Form6;
