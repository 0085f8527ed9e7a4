/*
 * Keeps one copy of the unsaved instance on disk and offers it back at a later start. Writing goes
 * from the instance shown, through the TSP writer, to the recovery path; reading takes the same
 * path back through the TSP reader into FileCommands. Faults travel as strings, where an empty one
 * means success. The file's presence is the sole sign that there is work to offer.
 */
#include "app/recovery_file.h"

#include "app/file_commands.h"
#include "app/instance_files.h"
#include "model/tsplib_reader.h"
#include "model/tsplib_text.h"
#include "model/tsplib_writer.h"
#include "platform/runtime/app_data.h"
#include "platform/runtime/application.h"
#include "platform/runtime/file_io.h"
#include "platform/windows/message.h"

#include <variant>

namespace {

// Said once: a change made while the file cannot be written would only repeat it.
void tellWriteFault(const std::string& path, const std::string& fault)
{
    static bool told = false;
    if (told)
        return;
    // Set before the message, so a further fault arriving while it is shown stays silent.
    told = true;
    ShowMessage("Neuloženou práci nelze průběžně zálohovat do souboru „" + path + "“: " + fault +
                    " Kdyby program spadl, přišla by neuložená práce vniveč; uložte ji sami.",
                MessageKind::Warning);
}

} // namespace

std::string RecoveryFilePath()
{
    const std::string folder = AppDataFolder();
    // Without a folder the path stays empty; joining would give "/neulozena_prace.tsp", a file in
    // the root.
    return folder.empty() ? std::string() : folder + "/neulozena_prace.tsp";
}

void KeepUnsavedWork(const FileCommands& files)
{
    const std::optional<OpenedFile>& opened = files.Opened();
    const std::variant<TsplibInstance, TsplibError> current =
        CurrentInstance(opened ? &*opened : nullptr);
    if (!std::holds_alternative<TsplibInstance>(current))
        return;
    const std::string path = RecoveryFilePath();
    std::string fault = MakeAppDataFolder();
    // Runs only once the folder is there, so the fault told is that of the first step to fail.
    if (fault.empty())
        fault =
            SaveFileWhole(path, WriteTsp(std::get<TsplibInstance>(current), files.ProposedName()));
    if (!fault.empty())
        tellWriteFault(path, fault);
}

void ForgetUnsavedWork()
{
    const std::string path = RecoveryFilePath();
    if (!path.empty())
        RemoveFile(path);
}

void OfferRecoveredWork(FileCommands& files)
{
    // The lambda runs after this function has returned, so files must outlive it.
    Application->RunAfterHandlers([&files] {
        const std::string path = RecoveryFilePath();
        if (Application->Terminated() || path.empty() || !PathExists(path))
            return;
        enum Answer : std::size_t
        {
            // The values index the button list below: 0 is "Obnovit", 1 is "Zahodit". Reorder both
            // together.
            Recover,
            Discard
        };
        // Closing the question loses nothing: the work comes back, still unsaved, and can be
        // let go from there.
        if (AskQuestion("Program minule neskončil řádně a zůstala po něm neuložená práce. "
                        "Obnovit neuloženou práci?",
                        {"Obnovit", "Zahodit"}, Recover) == Discard)
            return ForgetUnsavedWork();
        // One byte past the limit tells an oversized file from one of exactly MaxFileSize.
        const FileBytes file = ReadFileStart(path, MaxFileSize + 1);
        // A read fault takes the form of a parse error, so one branch below reports both.
        std::variant<TsplibInstance, TsplibError> read = TsplibError{0, file.error};
        if (file.error.empty())
            read = ReadTsp(file.bytes);
        if (const auto* error = std::get_if<TsplibError>(&read)) {
            // Removed before the message, whose text depends on the result.
            const std::string fault = RemoveFile(path);
            return ShowMessage("Neuloženou práci nelze obnovit. " + FileErrorText(path, *error) +
                                   (fault.empty() ? " Soubor obnovy byl odstraněn."
                                                  : " Soubor obnovy nelze odstranit: " + fault),
                               MessageKind::Error);
        }
        files.LoadRecovered(std::get<TsplibInstance>(read));
    });
}
