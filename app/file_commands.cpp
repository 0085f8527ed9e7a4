/*
 * Moves instances, round trips and map pictures between files and the main window's tables. The
 * ways in (dialog, recent files, drop, command line) meet in openNow, which reads the file, tells
 * a round trip from an instance by its suffix and makes the change inside Form1's Undoable. Both
 * text saves go through saveText. The two directions share opened_, what is kept of the instance's
 * file, and proposedStem_, the name offered next; a save renews them only after the file is
 * written.
 */
#include "app/file_commands.h"
#include "search/form7.h"

#include "app/form1.h"
#include "app/instance_files.h"
#include "app/recent_files.h"
#include "map/form3.h"
#include "model/tsplib_reader.h"
#include "model/tsplib_text.h"
#include "model/tsplib_writer.h"
#include "platform/runtime/application.h"
#include "platform/runtime/file_io.h"
#include "platform/windows/file_dialog.h"
#include "platform/windows/file_drop.h"
#include "platform/windows/message.h"
#include "platform/windows/shortcut.h"

#include <variant>

namespace {

const FileFilter instances{"Instance TSPLIB", "*.tsp"};
const FileFilter tours{"Okružní cesty TSPLIB", "*.tour"};
const FileFilter pictures{"Obrázky PNG", "*.png"};
const FileFilter allFiles{"Všechny soubory", "*"};

void showOpenFault(const std::string& path, const TsplibError& error)
{
    ShowMessage(FileErrorText(FileName(path), error), MessageKind::Error);
}

void showSaveFault(const std::string& path, const std::string& reason)
{
    ShowMessage("Soubor „" + FileName(path) + "“ nelze uložit: " + reason, MessageKind::Error);
}

} // namespace

// The callbacks hold this object's address, so it has to outlive the menu items' use and must not
// move; copying is deleted in the class.
FileCommands::FileCommands(TMenuItem& menu)
{
    menu.Add("Otevřít…", [this] { Open(); }).SetShortCut("Ctrl+O");
    menu.Add("Uložit…", [this] { Save(); }).SetShortCut("Ctrl+S");
    menu.Add("Uložit okružní cestu…", [this] { SaveTour(); });
    menu.Add("Uložit obrázek mapy…", [this] { SaveMapPicture(); });
    recent_ =
        std::make_unique<RecentFiles>(menu, [this](const std::string& path) { OpenFile(path); });
    copyKeys_ = std::make_unique<TShortCut>(*Form3, "Ctrl+C", [this] { CopyMapPicture(); });
    SetFileDropHandler([this](const std::string& path) { OpenFile(path); });
}

FileCommands::~FileCommands()
{
    // The drop handler is registered outside this object and would otherwise go on calling it
    // after its end.
    SetFileDropHandler(nullptr);
}

void FileCommands::Open()
{
    // A brute-force run goes on while the dialog is open; it stops first.
    Form1->StopRequested = true;
    Application->RunAfterHandlers([this] {
        // The program may have ended between the command and this deferred call; no dialog is
        // opened then.
        if (Application->Terminated())
            return;
        const std::optional<std::string> path = ChooseFileToOpen(
            "Otevřít",
            {{"Instance a okružní cesty TSPLIB", "*.tsp *.tour"}, instances, tours, allFiles});
        if (path)
            openNow(*path);
    });
}

void FileCommands::OpenFile(const std::string& path)
{
    Form1->StopRequested = true;
    // The path is copied into the callback, because the caller's string may be gone by the time it
    // runs.
    Application->RunAfterHandlers([this, path] { openNow(path); });
}

void FileCommands::openNow(const std::string& path)
{
    // The program ended meanwhile: nobody is left to see the file.
    if (Application->Terminated())
        return;
    // One byte more than the limit is asked for, so that a file of exactly MaxFileSize bytes can
    // be told from a longer one.
    const FileBytes file = ReadFileStart(path, MaxFileSize + 1);
    if (!file.error.empty())
        return showOpenFault(path, {0, file.error});
    // A round trip read only orders the cities shown, as a search does: the same file gives
    // it again.
    if (FileSuffix(path) == "tour")
        return Form1->Undoable([&] { openTour(path, file.bytes); }, Change::Result);
    // Parsed before anything is changed or asked: a faulty file leaves the tables, the opened file
    // and the recent files as they were.
    const std::variant<TsplibInstance, TsplibError> read = ReadTsp(file.bytes);
    if (const auto* error = std::get_if<TsplibError>(&read))
        return showOpenFault(path, *error);
    // Asked only about a file that can take the instance's place.
    if (!Form1->MayLeaveInstance())
        return;
    // The command borrows the path and the parsed instance by reference, so it has to run before
    // openNow returns.
    Form1->Undoable(
        [&] {
            const InstancePlacement placement = openInstance(path, std::get<TsplibInstance>(read));
            recent_->Add(path);
            if (placement.scaled)
                ShowMessage(ScalingNotice(placement.factor), MessageKind::Warning);
        },
        Change::NewInstance);
}

void FileCommands::LoadRecovered(const TsplibInstance& instance)
{
    // How its units were scaled was said when its file was opened.
    Form1->Undoable([&] { openInstance({}, instance); }, Change::Recovered);
}

// Shared by opening and recovery. The tables are filled first, because the placement that
// LoadInstance returns is kept with the file for later saves.
InstancePlacement FileCommands::openInstance(const std::string& path,
                                             const TsplibInstance& instance)
{
    const InstancePlacement placement = LoadInstance(instance);
    opened_ = KeptFromFile(path, instance, placement.placement);
    Form1->CitiesChanged = true;
    // The instance's own NAME goes before the file's name. With neither, as for recovered work
    // without a name, the earlier proposal stays.
    if (!instance.name.empty() || !path.empty())
        proposedStem_ = instance.name.empty() ? FileStem(path) : instance.name;
    // The proposal becomes part of a file name, so path separators and the colon are replaced: a
    // NAME "a/b:c" is proposed as "a_b_c".
    for (char& ch : proposedStem_)
        if (ch == '/' || ch == '\\' || ch == ':')
            ch = '_';
    return placement;
}

// Changes only the order of the cities, so opened_ stays and a later save still knows the
// instance's file. A fault in reading or applying returns before the tour is marked as a change or
// listed as recent.
void FileCommands::openTour(const std::string& path, const std::string& bytes)
{
    const std::variant<TsplibTour, TsplibError> read = ReadTour(bytes, Form1->_PocMest.Position());
    if (const auto* error = std::get_if<TsplibError>(&read))
        return showOpenFault(path, *error);
    const std::variant<int, TsplibError> applied = ApplyTour(std::get<TsplibTour>(read));
    if (const auto* error = std::get_if<TsplibError>(&applied))
        return showOpenFault(path, *error);
    Form1->CitiesChanged = true;
    recent_->Add(path);
    // The window behind Form7 need not exist when a tour is opened.
    if (Form7)
        Form7->NoteCurrent(TForm7::OpenedRow);
    ShowMessage("Okružní cesta ze souboru „" + FileName(path) + "“ měří " +
                std::to_string(std::get<int>(applied)) + " pixelů mapy.");
}

bool FileCommands::Save()
{
    return saveText("Uložit instanci", "tsp", instances.name, false);
}

void FileCommands::SaveTour()
{
    saveText("Uložit okružní cestu", "tour", tours.name, true);
}

void FileCommands::ForgetOpenedFile()
{
    opened_.reset();
}

// Saves what the tables show when the command is chosen, during a brute-force run too.
bool FileCommands::saveText(const std::string& title, const std::string& suffix,
                            const std::string& filterName, bool tour)
{
    // A copy: whatever happens while the dialog is open, the save is of what was shown.
    const std::optional<OpenedFile> kept = opened_;
    // Points into the local copy, not into opened_, which another command may replace while the
    // dialog is open and which is assigned anew below.
    const OpenedFile* opened = kept ? &*kept : nullptr;
    const std::variant<TsplibInstance, TsplibError> current = CurrentInstance(opened);
    if (const auto* error = std::get_if<TsplibError>(&current)) {
        ShowMessage(error->message, MessageKind::Warning);
        return false;
    }
    const std::optional<std::string> path = ChooseFileToSave(
        title, proposedStem_ + "." + suffix, suffix, {{filterName, "*." + suffix}, allFiles});
    if (!path)
        return false;
    const TsplibInstance& instance = std::get<TsplibInstance>(current);
    // Compared with the proposal, not with the NAME: an instance "a/b" proposed as "a_b" and saved
    // as a_b.tsp keeps NAME "a/b", while saved as trip.tsp it is named "trip".
    const std::string stem = FileStem(*path);
    // The instance keeps its NAME under the name proposed for it; another name chosen names it.
    const std::string name =
        opened && !opened->instance.name.empty() && stem == proposedStem_ ? instance.name : stem;
    // Asked only when an instance is written over the very file it came from; under another path
    // the old file keeps its extra content. An answer other than the first button gives up the
    // save.
    if (!tour && opened && *path == opened->path && !opened->instance.unkept.empty()) {
        std::string lost;
        for (const std::string& what : opened->instance.unkept)
            lost += (lost.empty() ? "" : ", ") + what;
        if (AskQuestion("Soubor „" + FileName(*path) + "“ obsahuje i to, co program neukládá (" +
                            lost + "). Uložením se to ze souboru ztratí. Uložit přesto?",
                        {"Uložit", "Neukládat"}, 1) != 0)
            return false;
    }
    const std::string text = tour ? WriteTour(instance, name) : WriteTsp(instance, name);
    // An empty string means success. On a fault nothing kept here changes, so the work still
    // counts as unsaved.
    if (const std::string fault = SaveFileWhole(*path, text); !fault.empty()) {
        showSaveFault(*path, fault);
        return false;
    }
    proposedStem_ = stem;
    recent_->Add(*path);
    // A tour file holds only the order of the cities, so it neither becomes the opened file nor
    // marks the instance as saved.
    if (tour)
        return true;
    // The file now holds the instance shown, whole: it is the one a later save keeps.
    const MapPlacement placement = opened ? opened->placement : MapPlacement();
    // The name just written goes into the kept copy, so the next save under the same stem finds it
    // again. The placement is carried over from the earlier file, or is the default one for an
    // instance without a file.
    TsplibInstance saved = instance;
    saved.name = name;
    opened_ = KeptFromFile(*path, saved, placement);
    Form1->InstanceSaved();
    return true;
}

void FileCommands::SaveMapPicture()
{
    if (Form3->Contents.cities == 0)
        return ShowMessage("Není co uložit: mapa je prázdná.");
    const std::optional<std::string> path = ChooseFileToSave(
        "Uložit obrázek mapy", proposedStem_ + ".png", "png", {pictures, allFiles});
    if (!path)
        return;
    // The picture is taken after the dialog closes, so it shows the map as it is then, unlike
    // saveText, which fixes its content beforehand.
    if (const std::string fault = SaveFileWhole(*path, Form3->I1.PngBytes()); !fault.empty())
        showSaveFault(*path, fault);
}

void FileCommands::CopyMapPicture()
{
    Form3->I1.CopyToClipboard();
}

void OpenFromCommandLine(FileCommands& commands, const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return;
    // A lone "-" passes isOption in app/command_line.cpp but is refused here, as is an empty
    // argument.
    if (arguments.size() > 1 || arguments[0].empty() || arguments[0][0] == '-') {
        std::string given;
        for (const std::string& argument : arguments)
            given += (given.empty() ? "" : " ") + argument;
        // The joined text is copied into the callback, which runs after this function has
        // returned.
        Application->RunAfterHandlers([given] {
            ShowMessage("Program otevře jeden soubor, zadaný jako jediný argument: trasimo "
                        "SOUBOR.tsp. Zadáno bylo: " +
                            Quoted(given, 200),
                        MessageKind::Warning);
        });
        return;
    }
    commands.OpenFile(arguments[0]);
}
