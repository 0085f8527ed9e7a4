#include "app/form1.h"
#include "app/instance_snapshot.h"
#include "platform/windows/undo_history.h"

namespace {

// Changes kept to be undone; the oldest go first. Each keeps the tables it changed.
constexpr int UndoLimit = 50;

} // namespace

void TForm1::AddUndoCommands()
{
    snapshots_ = std::make_unique<InstanceSnapshots>();
    history_ = std::make_unique<TUndoHistory>(UndoLimit);
    history_->OnChange = [this] { ShowWhatCanBeUndone(); };
    Soubor1.AddSeparator();
    Zpet1 = &Soubor1.Add("Zpět", [this] { Zpet1Click(); });
    Zpet1->SetShortCut("Ctrl+Z");
    Znovu1 = &Soubor1.Add("Znovu", [this] { Znovu1Click(); });
    Znovu1->SetShortCut("Ctrl+Shift+Z");
    Znovu1->AddShortCut("Ctrl+Y");
    ShowWhatCanBeUndone();
}

void TForm1::ShowWhatCanBeUndone()
{
    Zpet1->SetEnabled(commandDepth_ == 0 && history_->CanUndo());
    Znovu1->SetEnabled(commandDepth_ == 0 && history_->CanRedo());
}

void TForm1::Undoable(const std::function<void()>& command, Change change)
{
    // A command given inside another (during a search's run) changes the work as it says; the
    // outermost's record holds what all of them made of it.
    if (commandDepth_ > 0 || !history_) {
        document_.Apply(change);
        command();
        return;
    }
    InstanceSnapshot before = snapshots_->Take();
    const DocumentState::Revision revisionBefore = document_.Current();
    document_.Apply(change);
    ++commandDepth_;
    ShowWhatCanBeUndone();
    struct Leave
    {
        TForm1& form;
        // Whether the title and the recovery file must follow: not after a command that
        // changed nothing, such as a click on the map, which would write the same file again.
        bool changed = true;
        ~Leave()
        {
            --form.commandDepth_;
            form.ShowWhatCanBeUndone();
            if (changed)
                form.DocumentChanged();
        }
    } leave{*this};
    command();
    InstanceSnapshot after = snapshots_->Take();
    // A command that changed nothing (a search among too few cities, a file refused) leaves
    // nothing to undo, and the work as it was.
    if (after == before) {
        document_.Return(revisionBefore);
        leave.changed = false;
        return;
    }
    const DocumentState::Revision revisionAfter = document_.Current();
    history_->Record(
        [this, before, revisionBefore] {
            snapshots_->Restore(before);
            document_.Return(revisionBefore);
            DocumentChanged();
        },
        [this, after, revisionAfter] {
            snapshots_->Restore(after);
            document_.Return(revisionAfter);
            DocumentChanged();
        });
}

void TForm1::Zpet1Click()
{
    if (commandDepth_ == 0)
        history_->Undo();
}

void TForm1::Znovu1Click()
{
    if (commandDepth_ == 0)
        history_->Redo();
}
