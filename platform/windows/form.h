#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class FormWindow;

// A top-level window. The first one created becomes the application's main window;
// closing that one is the quit request, closing any other only hides it.
class TForm
{
public:
    explicit TForm(std::string_view caption);
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // Makes the window visible and brings it to the front, also when it already is visible.
    // Only a hidden window is activated, and only the last one a handler shows, once the
    // handler yields; a visible one leaves the keyboard focus where it is.
    void Show();
    void Close();
    bool Visible() const;
    std::string Caption() const;
    void SetCaption(std::string_view caption);

    // Outer geometry of the frame, as the windowing system reports it. A window manager
    // frames a window some time after it is first shown; until then the frame is taken to be
    // the client area, and what was set is fitted to the frame once it is known.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    int ClientWidth() const;
    int ClientHeight() const;
    // The client area that large, whatever frame the window gets; the user may still resize it.
    void SetClientSize(int width, int height);

    // A window of one fixed client size: single border, no maximise button.
    void SetFixedClientSize(int width, int height);

    // Repaints the window at once: afterwards it shows everything it holds.
    void Repaint();

    // Fired whenever the window's size changes, also when it is first shown.
    std::function<void()> OnResize;
    // Asked before the main window closes, by its close box or by Close(), unless the program
    // is ending already: false keeps it open, and the program goes on.
    std::function<bool()> OnCloseQuery;
    // Fired once, when a window manager has framed the window and its outer geometry has
    // been fitted to the frame. Never fired where windows get no frame.
    std::function<void()> OnFrameKnown;

    FormWindow& window() const { return *window_; }

private:
    void raise();

    std::unique_ptr<FormWindow> window_;
};
