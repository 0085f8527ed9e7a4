/*
 * Wraps a QTimer whose timeouts run the stored handler through Dispatch, which keeps its
 * exceptions out of the event loop.
 */
#include "platform/runtime/timer.h"

#include "platform/runtime/dispatch.h"

#include <QTimer>

struct TTimer::Impl
{
    QTimer timer;
    std::function<void()> onTimer;
};

TTimer::TTimer() : impl_(std::make_unique<Impl>())
{
    // Captures the Impl, which owns the QTimer, so the connection ends together with it.
    QObject::connect(&impl_->timer, &QTimer::timeout, [impl = impl_.get()] {
        // A copy: the handler may start the timer anew with another one.
        const std::function<void()> handler = impl->onTimer;
        if (handler)
            Dispatch(handler);
    });
}

TTimer::~TTimer() = default;

void TTimer::Start(std::chrono::milliseconds interval, std::function<void()> onTimer)
{
    impl_->onTimer = std::move(onTimer);
    impl_->timer.start(interval);
}

void TTimer::Stop()
{
    impl_->timer.stop();
    // Also releases whatever the handler had captured.
    impl_->onTimer = nullptr;
}

bool TTimer::Active() const
{
    return impl_->timer.isActive();
}
