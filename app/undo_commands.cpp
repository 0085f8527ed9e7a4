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

void TForm1::Undoable(const std::function<void()>& command)
{
    if (commandDepth_ > 0 || !history_) {
        command();
        return;
    }
    InstanceSnapshot before = snapshots_->Take();
    ++commandDepth_;
    ShowWhatCanBeUndone();
    struct Leave
    {
        TForm1& form;
        ~Leave()
        {
            --form.commandDepth_;
            form.ShowWhatCanBeUndone();
        }
    } leave{*this};
    command();
    InstanceSnapshot after = snapshots_->Take();
    // A command that changed nothing (a search among too few cities, a file refused) leaves
    // nothing to undo.
    if (after == before)
        return;
    history_->Record([this, before] { snapshots_->Restore(before); },
                     [this, after] { snapshots_->Restore(after); });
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
