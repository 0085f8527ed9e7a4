#pragma once

#include "platform/raster/canvas.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class ImageWidget;
class TForm;
class TPopupMenu;

enum TMouseButton
{
    mbLeft,
    mbRight,
    mbMiddle
};

// Modifier keys and mouse buttons held at the event, as bits. At a press the pressed button
// is among them, at a release the released one no longer is; ssDouble marks the press that
// completes a double-click.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1u << 0;
constexpr TShiftState ssAlt = 1u << 1;
constexpr TShiftState ssCtrl = 1u << 2;
constexpr TShiftState ssLeft = 1u << 3;
constexpr TShiftState ssRight = 1u << 4;
constexpr TShiftState ssMiddle = 1u << 5;
constexpr TShiftState ssDouble = 1u << 6;

// An image control holding a retained picture, created white on first use of its canvas;
// until then the control shows the window's background. The window repaints the changed
// part of the picture at its next paint; Refresh repaints at once. Picture pixels are
// screen pixels: no scaling.
//
// Mouse events reach the handlers in this order, whatever the toolkit does underneath:
// a double-click (left button) is press, release, OnDblClick then OnMouseDown for the
// second press, release; a right click is press, release, and only then the popup menu,
// opened at the pointer, returning once it is closed. Coordinates are picture pixels;
// while a button is held the image keeps the mouse, so a release outside still arrives,
// with coordinates outside the picture. Moves arrive with or without a button held. Other
// buttons than the three named are not reported.
class TImage
{
public:
    TImage(TForm& owner, int left, int top, int width, int height);
    ~TImage();
    TImage(const TImage&) = delete;
    TImage& operator=(const TImage&) = delete;

    TCanvas& Canvas();
    bool HasPicture() const;
    int Width() const;
    int Height() const;
    void Refresh();
    // The picture, created white when there is none yet: as a PNG file's bytes, and onto the
    // clipboard. Both hold exactly its pixels.
    std::string PngBytes();
    void CopyToClipboard();

    // Shown while the pointer rests on the image; lines are separated by '\n'.
    void SetHint(std::string_view hint);
    std::string Hint() const;
    void SetPopupMenu(TPopupMenu* menu);
    // Gives the image the keyboard focus and its window the activation, once the handler
    // yields (as for a window shown: the last one asked for takes it).
    void SetFocus();
    // What assistive technology reads for the image: a name, and a description asked of
    // OnDescribe only when one is wanted, so that drawing never keeps one up to date.
    void SetAccessibleName(std::string_view name);
    std::function<std::string()> OnDescribe;

    std::function<void(TMouseButton, TShiftState, int x, int y)> OnMouseDown;
    std::function<void(TShiftState, int x, int y)> OnMouseMove;
    std::function<void(TMouseButton, TShiftState, int x, int y)> OnMouseUp;
    std::function<void()> OnDblClick;

private:
    friend ImageWidget& ImageWidgetOf(const TImage& image);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
