#pragma once

#include "platform/canvas.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TForm;
class TPopupMenu;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
// Modifier keys and buttons held, as bits.
using TShiftState = unsigned;

// An image control holding a retained picture, created white on first use of its canvas.
// The window repaints the changed part of the picture at its next paint; Refresh repaints
// at once.
//
// Mouse events reach the handlers in this order, whatever the toolkit does underneath:
// a double-click is press, release, OnDblClick then OnMouseDown for the second press,
// release; a right click is press, release, and only then the popup menu. Coordinates are
// picture pixels; while a button is held the image keeps the mouse, so a release outside
// still arrives.
class TImage
{
public:
    TImage(TForm& owner, int left, int top, int width, int height);
    ~TImage();

    TCanvas& Canvas();
    bool HasPicture() const;
    int Width() const;
    int Height() const;
    void Refresh();

    void SetHint(std::string_view hint);
    std::string Hint() const;
    void SetPopupMenu(TPopupMenu* menu);

    std::function<void(TMouseButton, TShiftState, int x, int y)> OnMouseDown;
    std::function<void(TShiftState, int x, int y)> OnMouseMove;
    std::function<void(TMouseButton, TShiftState, int x, int y)> OnMouseUp;
    std::function<void()> OnDblClick;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};
