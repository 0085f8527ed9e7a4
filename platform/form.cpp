#include "platform/form.h"

#include "platform/application.h"
#include "platform/dispatch.h"
#include "platform/form_window.h"
#include "platform/qt_text.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QResizeEvent>

FormWindow::FormWindow(TForm& form) : form_(form), client_(new QWidget(this))
{
    setCentralWidget(client_);
    setAutoFillBackground(true);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The main window's close is the quit request; any other window is only hidden.
    if (Application && Application->MainForm() == &form_)
        Application->Terminate();
    event->accept();
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (form_.OnResize)
        Dispatch(form_.OnResize);
}

namespace {

int menuBarHeight(const QMainWindow& window)
{
    const QWidget* bar = window.menuWidget();
    return bar ? bar->sizeHint().height() : 0;
}

} // namespace

TForm::TForm(std::string_view caption) : window_(std::make_unique<FormWindow>(*this))
{
    window_->setWindowTitle(toQString(caption));
    if (Application)
        Application->formCreated(*this);
}

TForm::~TForm()
{
    if (Application)
        Application->formDestroyed(*this);
}

void TForm::Show()
{
    if (window_->isMinimized())
        window_->showNormal();
    else
        window_->show();
    keepRequestedOuterSize();
    // Headless platforms have no stacking order and warn at every raise; a search shows the
    // map window in every step.
    static const bool canRaise = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (canRaise)
        window_->raise();
    window_->activateWindow();
}

// A hidden window knows no frame, so an outer size set then was taken as the client size.
// Once the window is shown the frame is known and the outer size is made what was asked.
void TForm::keepRequestedOuterSize()
{
    if (requestedWidth_ >= 0)
        SetWidth(requestedWidth_);
    if (requestedHeight_ >= 0)
        SetHeight(requestedHeight_);
    requestedWidth_ = requestedHeight_ = -1;
}

void TForm::Close()
{
    window_->close();
}

bool TForm::Visible() const
{
    return window_->isVisible();
}

std::string TForm::Caption() const
{
    return window_->windowTitle().toStdString();
}

int TForm::Left() const
{
    return window_->frameGeometry().x();
}

int TForm::Top() const
{
    return window_->frameGeometry().y();
}

int TForm::Width() const
{
    return window_->frameGeometry().width();
}

int TForm::Height() const
{
    return window_->frameGeometry().height();
}

void TForm::SetLeft(int left)
{
    window_->move(left, Top());
}

void TForm::SetTop(int top)
{
    window_->move(Left(), top);
}

void TForm::SetWidth(int width)
{
    if (!window_->isVisible())
        requestedWidth_ = width;
    const int frame = Width() - window_->width();
    window_->resize(width - frame, window_->height());
}

void TForm::SetHeight(int height)
{
    if (!window_->isVisible())
        requestedHeight_ = height;
    const int frame = Height() - window_->height();
    window_->resize(window_->width(), height - frame);
}

// Computed from the window rather than read off the client widget, whose geometry is only
// laid out once the window is shown: hidden windows report their client size too.
int TForm::ClientWidth() const
{
    return window_->width();
}

int TForm::ClientHeight() const
{
    return window_->height() - menuBarHeight(*window_);
}

void TForm::SetFixedClientSize(int width, int height)
{
    window_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint);
    window_->setFixedSize(width, height + menuBarHeight(*window_));
}

void TForm::Repaint()
{
    window_->repaint();
}
