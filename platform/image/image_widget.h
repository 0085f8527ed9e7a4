#pragma once

// Internal to the platform layer: the toolkit widget behind a TImage.

#include "platform/image/image.h"
#include "platform/runtime/assistive_notices.h"
#include "platform/runtime/pending_paints.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

// Shows the picture of a TImage and turns the toolkit's mouse events into the image's.
class ImageWidget : public QWidget, public PendingPaint, public AssistiveNotices
{
    Q_OBJECT
public:
    ImageWidget(TImage& image, QWidget* parent);
    ~ImageWidget() override;

    // From now on the widget shows the canvas's pixels, without a copy of them.
    void ShowPicture(TCanvas& canvas);
    // Asks the toolkit to paint what changed in the picture since it was last asked.
    void RequestChanges() override;
    // Paints at once what changed, or the whole picture when nothing did.
    void RepaintNow();
    // Tells assistive technology that the description changed since it was last told.
    void TellChanges() override;
    void SetPopupMenu(TPopupMenu* menu) { popup_ = menu; }
    const TImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRegion takeChanges();
    void pressed(const QMouseEvent& event, TShiftState extra);
    // Notes for assistive technology, when one listens, that the description may have
    // changed; called where the image repaints. It is made and compared only when told.
    void noteDescription();

    TImage& image_;
    TCanvas* canvas_ = nullptr;
    QImage picture_; // the canvas's pixels
    // What has been asked to be painted and not been painted yet.
    QRegion requested_;
    bool requestQueued_ = false;
    TPopupMenu* popup_ = nullptr;
    // Where the pointer last was over the image, if it has been: the menu opened from the
    // keyboard opens there, else at the image's centre.
    std::optional<QPoint> lastPointer_;
    // The description assistive technology was last told of.
    std::string announcedDescription_;
};

// For tests and benchmarks: the widget that shows an image's picture and takes its mouse
// events.
ImageWidget& ImageWidgetOf(const TImage& image);

struct TImage::Impl
{
    std::unique_ptr<TCanvas> canvas;
    // Declared after the canvas so that it goes first: it reads the canvas's pixels.
    std::unique_ptr<ImageWidget> widget;
};
