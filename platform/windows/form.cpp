#include "platform/windows/form.h"

#include "platform/runtime/application.h"
#include "platform/runtime/dispatch.h"
#include "platform/runtime/qt_text.h"
#include "platform/runtime/window_activation.h"
#include "platform/windows/file_drop_target.h"
#include "platform/windows/form_window.h"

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
    // Neither the window manager nor the toolkit activates a window as it appears: Show asks
    // for the activation of the last one shown.
    setAttribute(Qt::WA_ShowWithoutActivating);
    AcceptFileDrops(*this);
}

QRect FormWindow::outerGeometry() const
{
    return frameGeometry();
}

QRect FormWindow::askedOuterGeometry() const
{
    QRect outer = frameGeometry();
    if (wantedPosition_)
        outer.moveTopLeft(*wantedPosition_);
    if (wantedSize_)
        outer.setSize(*wantedSize_);
    return outer;
}

QSize FormWindow::clientSizeFor(const QSize& outer) const
{
    return outer - (frameGeometry().size() - size());
}

void FormWindow::setOuterPosition(const QPoint& topLeft)
{
    if (!framed_)
        wantedPosition_ = topLeft;
    // Also where nothing changes: a position the program set is one the window manager keeps.
    move(topLeft);
}

void FormWindow::setOuterSize(const QSize& size)
{
    if (!framed_)
        wantedSize_ = size;
    resize(clientSizeFor(size));
}

void FormWindow::setClientSize(const QSize& size)
{
    wantedSize_.reset();
    resize(size);
}

bool FormWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        if (event->spontaneous())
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

// The frame arrives after the window is first shown, reported with a move of the client area.
// The outer geometry asked for until then was taken as the client's; now it is made the
// frame's, once: after that only the program's own settings and the user change it.
void FormWindow::fitToFrame()
{
    if (framed_ || !isVisible() || frameGeometry() == geometry())
        return;
    framed_ = true;
    if (wantedPosition_ && *wantedPosition_ != frameGeometry().topLeft())
        move(*wantedPosition_);
    if (wantedSize_)
        resize(clientSizeFor(*wantedSize_));
    wantedPosition_.reset();
    wantedSize_.reset();
    if (form_.OnFrameKnown)
        Dispatch(form_.OnFrameKnown);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The main window's close is the quit request; any other window is only hidden.
    if (Application && Application->MainForm() == &form_) {
        // A query that failed keeps the window open: it may have been about unsaved work.
        bool keepOpen = false;
        if (form_.OnCloseQuery && !Application->Terminated()) {
            keepOpen = true;
            Dispatch([this, &keepOpen] { keepOpen = !form_.OnCloseQuery(); });
        }
        if (keepOpen) {
            event->ignore();
            return;
        }
        Application->Terminate();
    }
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
        Application->formCreated(*this, [this] { Show(); });
}

TForm::~TForm()
{
    if (Application)
        Application->formDestroyed(*this);
}

// A visible window is only raised, never activated: a search shows the map in every step
// and the keyboard focus must stay in the window the user works in. The raise is a round trip
// to the window manager, so it is left out while the window is known to be in front already.
// A hidden window appears without taking the activation, which goes to the last window shown,
// as the handler that showed it returns (window_activation.h): each window is activated once.
void TForm::Show()
{
    if (!window_->isVisible()) {
        window_->show();
        window_->fitToFrame();
        raise();
        ActivateWhenHandlerYields(*window_);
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

void TForm::SetCaption(std::string_view caption)
{
    window_->setWindowTitle(toQString(caption));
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
    window_->setOuterPosition({left, window_->askedOuterGeometry().top()});
}

void TForm::SetTop(int top)
{
    window_->setOuterPosition({window_->askedOuterGeometry().left(), top});
}

void TForm::SetWidth(int width)
{
    window_->setOuterSize({width, window_->askedOuterGeometry().height()});
}

void TForm::SetHeight(int height)
{
    window_->setOuterSize({window_->askedOuterGeometry().width(), height});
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

void TForm::SetClientSize(int width, int height)
{
    window_->setClientSize({width, height + menuBarHeight(*window_)});
}

void TForm::SetFixedClientSize(int width, int height)
{
    window_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint);
    window_->setFixedSize(width, height + menuBarHeight(*window_));
}

// Only what changed since the last paint is painted, at once: the rest of the window already
// shows what painting it again would show, and a search repaints the main window at every step.
void TForm::Repaint()
{
    QCoreApplication::sendPostedEvents(window_.get(), QEvent::UpdateRequest);
}
