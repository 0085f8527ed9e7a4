#include "model/grid_fitting.h"

#include "platform/form.h"
#include "platform/grid.h"

void FitGridToClientArea(const TForm& window, TStringAlignGrid& grid)
{
    grid.SetWidth(window.ClientWidth());
    grid.SetHeight(window.ClientHeight());
}
