#pragma once

#include <functional>
#include <memory>

// The changes made to the program's data, each kept as the two actions that take it back and
// make it again, so that the user can step back through them and forward again. Recording a
// change after one was taken back drops the changes that could have been made again.
class TUndoHistory
{
public:
    // At most `limit` changes are kept; the oldest go first.
    explicit TUndoHistory(int limit);
    ~TUndoHistory();
    TUndoHistory(const TUndoHistory&) = delete;
    TUndoHistory& operator=(const TUndoHistory&) = delete;

    // Records a change that has just been made.
    void Record(std::function<void()> undo, std::function<void()> redo);
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    // Called whenever what can be undone or redone may have changed.
    std::function<void()> OnChange;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
