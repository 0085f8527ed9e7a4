/*
 * Builds the map window and routes its mouse and menu events to the form's handlers. Double-clicks
 * and "Nuluji spoje" go through the main window's undo when that window exists, while press, move
 * and release call their handlers directly. The constructor publishes the window in a global
 * pointer, which the destructor takes back.
 */
#include "map/form3.h"

#include "app/form1.h"

TForm3* Form3 = nullptr;

namespace {

// What the user changes on the map can be undone, once the main window keeps the changes.
void undoable(const std::function<void()>& command)
{
    if (Form1)
        Form1->Undoable(command);
    else
        command();
}

} // namespace

TForm3::TForm3()
    : TForm("Mapa"), I1(*this, 0, 0, 641, 497),
      Hamiltonovskcesta1(
          PopupMenu1.Add("Hamiltonovská cesta?", [this] { Hamiltonovskcesta1Click(); })),
      Spotidlkuspoje1(PopupMenu1.Add("Spočti délku spoje", [this] { Spotidlkuspoje1Click(); })),
      Nulujispoje1(
          PopupMenu1.Add("Nuluji spoje", [this] { undoable([this] { Nulujispoje1Click(); }); }))
{
    Form3 = this;
    SetFixedClientSize(641, 498);
    I1.SetHint("Dvojklik - město\nKlik a tažení myši - spoj\nPravé tlačítko myši - Menu");
    I1.SetPopupMenu(&PopupMenu1);
    I1.SetAccessibleName("Mapa");
    I1.OnDescribe = [this] { return Contents.Describe(); };
    I1.OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) {
        I1MouseDown(b, s, x, y);
    };
    I1.OnMouseMove = [this](TShiftState s, int x, int y) { I1MouseMove(s, x, y); };
    I1.OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { I1MouseUp(b, s, x, y); };
    I1.OnDblClick = [this] { undoable([this] { I1DblClick(); }); };
    FormCreate();
}

TForm3::~TForm3()
{
    // A later window may have taken the pointer over, and it must then stay set.
    if (Form3 == this)
        Form3 = nullptr;
}

void TForm3::FormCreate()
{
    Dragging = false;
    // No city: table rows that can be hit start at 1.
    DragCity = -1;
}
