#include "platform/dispatch.h"

#include "platform/message.h"
#include "platform/pending_paints.h"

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
