#include "app/file_commands.h"
#include "app/form1.h"
#include "app/recovery_file.h"
#include "platform/runtime/file_io.h"
#include "platform/windows/message.h"

namespace {

// The name of the file the instance shown is in; empty for none.
std::string fileShown()
{
    if (!Form1 || !Form1->Files || !Form1->Files->Opened())
        return {};
    return FileName(Form1->Files->Opened()->path);
}

} // namespace

bool TForm1::MayLeaveInstance()
{
    if (!document_.Unsaved())
        return true;
    enum Answer : std::size_t
    {
        Save,
        DoNotSave,
        Cancel
    };
    switch (AskQuestion("Uložit změny v „" + WorkName(fileShown()) +
                            "“? Jinak se neuložené změny ztratí.",
                        {"Uložit", "Neukládat", "Zrušit"}, Cancel)) {
    case Save:
        return Files->Save();
    case DoNotSave:
        // The user lets the work go: it is not offered at the next start either.
        ForgetUnsavedWork();
        return true;
    default:
        return false;
    }
}

void TForm1::InstanceSaved()
{
    document_.Saved();
    DocumentChanged();
}

void TForm1::DocumentChanged()
{
    SetCaption(WindowTitle(document_, fileShown()));
    if (!Files)
        return;
    if (document_.Unsaved())
        KeepUnsavedWork(*Files);
    else
        ForgetUnsavedWork();
}
