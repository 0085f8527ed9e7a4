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
    void Show();
    void Close();
    bool Visible() const;
    std::string Caption() const;

    // Outer geometry of the frame, as the windowing system reports it.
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

    // A window of one fixed client size: single border, no maximise button.
    void SetFixedClientSize(int width, int height);

    // Repaints the whole window at once.
    void Repaint();

    // Fired whenever the window's size changes, also when it is first shown.
    std::function<void()> OnResize;

    FormWindow& window() const { return *window_; }

private:
    void keepRequestedOuterSize();

    std::unique_ptr<FormWindow> window_;
    // The outer size asked for before the frame was known; applied once it is.
    int requestedWidth_ = -1;
    int requestedHeight_ = -1;
};
