/*
 * Stretches a grid over its window's whole client area, leaving its position alone.
 */
#include "model/grid_fitting.h"

#include "platform/grid/grid.h"
#include "platform/windows/form.h"

void FitGridToClientArea(const TForm& window, TStringAlignGrid& grid)
{
    grid.SetWidth(window.ClientWidth());
    grid.SetHeight(window.ClientHeight());
}
