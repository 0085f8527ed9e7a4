#include "platform/runtime/dispatch.h"

#include "platform/runtime/pending_paints.h"
#include "platform/windows/message.h"

#include <exception>

void Dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorMessage(error.what());
    } catch (...) {
        ShowErrorMessage("Unknown error");
    }
    // The end of a handler is where the windows show what it drew.
    RequestPendingPaints();
}
