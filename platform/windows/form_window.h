#pragma once

// Internal to the platform layer: the toolkit window behind a TForm.

#include <QMainWindow>

#include <optional>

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
    // The outer geometry the program has asked for: until the frame is known, what it set,
    // else what the window system reports.
    QRect askedOuterGeometry() const;
    // Put the frame's top-left corner there, or make the frame that large. A window manager
    // frames a window only some time after it is first shown; what was asked until then is
    // asked again, once, when the frame becomes known.
    void setOuterPosition(const QPoint& topLeft);
    void setOuterSize(const QSize& size);
    // The client area that large, now and once the frame is known.
    void setClientSize(const QSize& size);
    // Fits the outer geometry asked for to the frame, once, as soon as the frame is known.
    // Checked at every move and resize the window system reports, and right after the window
    // is shown: some platforms know the frame at once and report nothing then.
    void fitToFrame();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize clientSizeFor(const QSize& outer) const;

    TForm& form_;
    QWidget* client_;
    // What the program asked for before the frame was known.
    std::optional<QPoint> wantedPosition_;
    std::optional<QSize> wantedSize_;
    bool framed_ = false;
};
