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
    // Hints show over every window of the program, active or not: while a search keeps the
    // map in front, the user still works in the main window.
    setAttribute(Qt::WA_AlwaysShowToolTips);
}

QRect FormWindow::outerGeometry() const
{
    return frameGeometry();
}

QRect FormWindow::askedOuterGeometry() const
{
    return framed_ || !wantedOuter_.isValid() ? frameGeometry() : wantedOuter_;
}

void FormWindow::setOuterGeometry(const QRect& outer)
{
    if (!framed_)
        wantedOuter_ = outer;
    const QRect now = frameGeometry();
    if (outer.topLeft() != now.topLeft())
        move(outer.topLeft());
    const QSize client = outer.size() - (now.size() - size());
    if (client != size())
        resize(client);
}

bool FormWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        fitToFrame();
        break;
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        if (Application)
            Application->stackingChanged();
        break;
    default:
        break;
    }
    return handled;
}

// The frame arrives after the window is first shown, reported with a move or resize of the
// client area. The outer geometry asked for until then was taken as the client's; now it is
// made the frame's, once: after that only the program's own settings and the user move it.
void FormWindow::fitToFrame()
{
    if (framed_ || !isVisible() || frameGeometry() == geometry())
        return;
    framed_ = true;
    if (wantedOuter_.isValid())
        setOuterGeometry(wantedOuter_);
    wantedOuter_ = QRect();
    if (form_.OnFrameKnown)
        Dispatch(form_.OnFrameKnown);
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

// A visible window is only raised, never activated: a search shows the map in every step
// and the keyboard focus must stay in the window the user works in. The raise is a round trip
// to the window manager, so it is left out while the window is known to be in front already.
void TForm::Show()
{
    if (!window_->isVisible()) {
        window_->show();
        window_->fitToFrame();
        raise();
        window_->activateWindow();
    } else if (window_->isMinimized()) {
        window_->showNormal();
        raise();
    } else if (!Application || !Application->inFront(*this)) {
        raise();
    }
    if (Application)
        Application->broughtToFront(*this);
}

void TForm::raise()
{
    // Headless platforms have no stacking order and warn at every raise.
    static const bool canRaise = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (canRaise)
        window_->raise();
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
    return window_->outerGeometry().x();
}

int TForm::Top() const
{
    return window_->outerGeometry().y();
}

int TForm::Width() const
{
    return window_->outerGeometry().width();
}

int TForm::Height() const
{
    return window_->outerGeometry().height();
}

void TForm::SetLeft(int left)
{
    QRect outer = window_->askedOuterGeometry();
    outer.moveLeft(left);
    window_->setOuterGeometry(outer);
}

void TForm::SetTop(int top)
{
    QRect outer = window_->askedOuterGeometry();
    outer.moveTop(top);
    window_->setOuterGeometry(outer);
}

void TForm::SetWidth(int width)
{
    QRect outer = window_->askedOuterGeometry();
    outer.setWidth(width);
    window_->setOuterGeometry(outer);
}

void TForm::SetHeight(int height)
{
    QRect outer = window_->askedOuterGeometry();
    outer.setHeight(height);
    window_->setOuterGeometry(outer);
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
