#pragma once

// Internal to the platform layer: the toolkit window behind a TForm.

#include <QMainWindow>

class TForm;

class FormWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit FormWindow(TForm& form);

    // The client area: controls of the form are placed on it in client coordinates.
    QWidget* client() const { return client_; }
    TForm& form() const { return form_; }

    // The frame's rectangle on the screen. Until a window manager has framed the window (and
    // always without one) the frame is the client area itself.
    QRect outerGeometry() const;
    // The outer geometry the program has asked for: until the frame is known, what it last
    // set, else what the window system reports.
    QRect askedOuterGeometry() const;
    // Places the window so that its frame covers `outer`. A window manager frames a window
    // only some time after it is first shown; what was asked until then is applied again,
    // once, when the frame becomes known.
    void setOuterGeometry(const QRect& outer);
    // Fits the outer geometry asked for to the frame, once, as soon as the frame is known.
    // Checked at every move and resize, and right after the window is shown: some platforms
    // know the frame at once and report no move or resize then.
    void fitToFrame();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TForm& form_;
    QWidget* client_;
    // What the program asked for before the frame was known; invalid when it asked nothing.
    QRect wantedOuter_;
    bool framed_ = false;
};
