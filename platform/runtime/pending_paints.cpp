/*
 * Keeps plain, unowned pointers to the registered views and asks them in order of registration; a
 * view must be removed before it is destroyed.
 */
#include "platform/runtime/pending_paints.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<PendingPaint*>& views()
{
    static std::vector<PendingPaint*> registered;
    return registered;
}

} // namespace

void AddPendingPaint(PendingPaint* view)
{
    views().push_back(view);
}

void RemovePendingPaint(PendingPaint* view)
{
    std::erase(views(), view);
}

void RequestPendingPaints()
{
    for (PendingPaint* view : views())
        view->RequestChanges();
}
