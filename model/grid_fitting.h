#pragma once

class TForm;
class TStringAlignGrid;

// Grid fitting, what FormResize of the city, distance and link table windows does whenever the
// window's size changes, when it is first shown too: the grid takes the window's client width
// and height. It stays at the client area's top-left corner and scrolls when its cells do not
// fit.
void FitGridToClientArea(const TForm& window, TStringAlignGrid& grid);
