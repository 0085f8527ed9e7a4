#pragma once

// Internal to the platform layer: views that work out what to repaint only when asked.

// A picture realises its deferred drawing and a grid works out which cells changed only when
// asked, and a repaint has to be asked of the toolkit before it paints: where it is about to
// paint (before the event pump and the event loop go on, when a handler ends, before a modal
// box or menu runs its own loop) every such view is asked. A view that changes is also asked
// from the event queue, for changes made anywhere else.
class PendingPaint
{
public:
    virtual ~PendingPaint() = default;
    // Asks the toolkit to repaint what changed since the view last asked.
    virtual void RequestChanges() = 0;
};

void AddPendingPaint(PendingPaint* view);
void RemovePendingPaint(PendingPaint* view);
void RequestPendingPaints();
