#include "platform/windows/undo_history.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace {

// A change already made when it is recorded: the stack's first call to redo() finds it done.
class RecordedChange : public QUndoCommand
{
public:
    RecordedChange(std::function<void()> undo, std::function<void()> redo)
        : undo_(std::move(undo)), redo_(std::move(redo))
    {}
    void undo() override { undo_(); }
    void redo() override
    {
        if (done_) {
            done_ = false;
            return;
        }
        redo_();
    }

private:
    std::function<void()> undo_;
    std::function<void()> redo_;
    bool done_ = true;
};

} // namespace

struct TUndoHistory::Impl
{
    QUndoStack stack;
};

TUndoHistory::TUndoHistory(int limit) : impl_(std::make_unique<Impl>())
{
    impl_->stack.setUndoLimit(limit);
    QObject::connect(&impl_->stack, &QUndoStack::indexChanged, [this] {
        if (OnChange)
            OnChange();
    });
}

TUndoHistory::~TUndoHistory()
{
    // The stack tells that it empties as it goes; nobody is left to hear it.
    OnChange = nullptr;
}

void TUndoHistory::Record(std::function<void()> undo, std::function<void()> redo)
{
    impl_->stack.push(new RecordedChange(std::move(undo), std::move(redo)));
}

void TUndoHistory::Undo()
{
    impl_->stack.undo();
}

void TUndoHistory::Redo()
{
    impl_->stack.redo();
}

bool TUndoHistory::CanUndo() const
{
    return impl_->stack.canUndo();
}

bool TUndoHistory::CanRedo() const
{
    return impl_->stack.canRedo();
}
