#pragma once

#include "map/map_contents.h"
#include "platform/image/image.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"

#include <cstdint>

// The map window "Mapa": the picture of the cities and the editor of a hand-made instance.
class TForm3 : public TForm
{
public:
    TForm3();
    ~TForm3() override;

    TImage I1;
    TPopupMenu PopupMenu1;
    TMenuItem& Hamiltonovskcesta1;
    TMenuItem& Spotidlkuspoje1;
    TMenuItem& Nulujispoje1;

    // What the picture shows, told to a screen reader as the image's description.
    MapContents Contents;

    // Drag state of a link being drawn.
    TPenMode SavedPenMode = pmCopy;
    bool Dragging = false;
    int DragCity = -1;
    int StartX = 0;
    int StartY = 0;
    int EndX = 0;
    int EndY = 0;

    void FormCreate();
    int CityAt(int x, int y);
    void I1MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void I1MouseMove(TShiftState shift, int x, int y);
    void I1MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    void I1DblClick();
    void Hamiltonovskcesta1Click();
    void Spotidlkuspoje1Click();
    void Nulujispoje1Click();

    int ManualLinksSum() const;
};

extern TForm3* Form3;
