#pragma once

// Internal to the platform layer: the toolkit widget behind a TImage.

#include "platform/image.h"

#include <QImage>
#include <QWidget>

#include <memory>

// Shows the picture of a TImage and turns the toolkit's mouse events into the image's.
class ImageWidget : public QWidget
{
    Q_OBJECT
public:
    ImageWidget(TImage& image, QWidget* parent);

    // From now on the widget shows the canvas's pixels, without a copy of them.
    void ShowPicture(TCanvas& canvas);
    void SetPopupMenu(TPopupMenu* menu) { popup_ = menu; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void changed(const QRect& rect);
    void pressed(const QMouseEvent& event, TShiftState extra);

    TImage& image_;
    const TCanvas* canvas_ = nullptr;
    QImage picture_; // the canvas's pixels
    // What has been asked to be repainted since the last paint: a change inside it needs no
    // new request, so a redraw of hundreds of operations asks the toolkit only a few times.
    QRect requested_;
    TPopupMenu* popup_ = nullptr;
};

struct TImage::Impl
{
    std::unique_ptr<TCanvas> canvas;
    // Declared after the canvas so that it goes first: it reads the canvas's pixels.
    std::unique_ptr<ImageWidget> widget;
};
