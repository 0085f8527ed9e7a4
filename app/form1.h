#pragma once

#include "app/document_state.h"
#include "model/cell_table.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"
#include "search/pace.h"

#include <functional>
#include <memory>
#include <string>

class FileCommands;
class InstanceSnapshots;
class TUndoHistory;
class TForm2;
class TForm3;
class TForm6;

// The main window: the count control, the two set-up buttons, the result labels and the
// menu bar. Most of the logic lives here; each subsystem's folder defines its own part of
// this class (city table, distance table, map drawing, tour search).
class TForm1 : public TForm
{
public:
    TForm1();
    ~TForm1() override;

    // Controls, in tab order.
    TLabeledEdit _PocMestText;
    TUpDown _PocMest;
    TButton Button1;
    TButton Button3;
    TLabel _min;
    TLabel _MinR;
    TLabel _MinRuc;

    TMainMenu MainMenu1;
    TMenuItem& Soubor1;
    TMenuItem& Okna1;
    TMenuItem& Souadnicemst1;
    TMenuItem& Vzdlenostimst1;
    TMenuItem& Mapamst1;
    TMenuItem& abulkavzdlenostimstprorunzadn1;
    TMenuItem& KOnec1;
    TMenuItem& Data1;
    TMenuItem& Msta1;
    TMenuItem& Spoje2;
    TMenuItem& Spoje1;
    TMenuItem& e1;
    TMenuItem& eenheuristick1;
    TMenuItem& eenbrutlnsilou1;
    TMenuItem& Plntempo1;
    TMenuItem& Pomaltempo1;
    TMenuItem& Pokrocch1;
    TMenuItem& Dalkrok1;
    TMenuItem& Zastavit1;
    TMenuItem& Npovda1;
    TMenuItem& Npovda2;
    TMenuItem& Oprogramu1;
    // "Zpět" and "Znovu" in "Soubor", added with the file commands.
    TMenuItem* Zpet1 = nullptr;
    TMenuItem* Znovu1 = nullptr;

    // Length of the best round trip recorded; never reset.
    int BestLength = 0;
    // The brute-force search's stop request.
    bool StopRequested = false;
    // How many stop requests were made in the run of the program: a heuristic search hurries
    // to its end after one made while it runs.
    unsigned StopRequests = 0;
    // The pace the searches show their arrangements at; whether a search waits in step mode
    // for the next step, and whether that was asked for.
    Pace SearchPace = Pace::Full;
    bool StepWaiting = false;
    bool StepRequested = false;
    // Set by each command that replaces the cities, adds one or leaves them in an order of
    // its own: a brute-force run it interrupts could no longer come round to the end of its
    // pattern. A run clears it when it starts and ends after a step in which it was set.
    bool CitiesChanged = false;

    // The commands of "Soubor" and the files that come from outside (app/file_commands.h).
    std::unique_ptr<FileCommands> Files;

    // Start-up and window set (app/)
    void FormCreate();
    void Souadnicemst1Click();
    void Vzdlenostimst1Click();
    void Mapamst1Click();
    void abulkavzdlenostimstprorunzadn1Click();
    void KOnec1Click();

    // Help (app/)
    void Npovda2Click();
    void Oprogramu1Click();
    // Undo and redo (app/)
    // Runs a command the user gave and records what it changed of the instance, to be taken
    // back and made again. A command given while another runs (during a search's run) belongs
    // to that one; nothing can be undone or redone until the outermost has ended.
    // What the command does to the user's work (app/document_state.h) decides whether the
    // instance is unsaved afterwards; a command that does not say counts as made by hand.
    void Undoable(const std::function<void()>& command, Change change = Change::Edit);
    void Zpet1Click();
    void Znovu1Click();

    // Unsaved work (app/save_question.cpp)
    // Before the instance shown is left (the program ends, another instance takes its place):
    // when it holds unsaved work, asks whether to save it. True when the command may go on:
    // the work was saved, the user lets it go, or there was none.
    bool MayLeaveInstance();
    // The instance shown was saved whole into a file.
    void InstanceSaved();

    // Set-up commands (app/)
    void Button1Click();
    void Button3Click();

    // City table (model/)
    std::string CityName(int index) const;
    int Distance(int x1, int y1, int x2, int y2) const;
    void PlaceRandomCities();
    void ComputeLegs();
    int TourLength();

    // Distance table (model/)
    void BuildDistanceTable();

    // Map drawing (map/)
    void ClearMap();
    void DrawCity(int r);
    void DrawLinksFrom(int a);
    void DrawAllLinks();
    void DrawTour();
    void Msta1Click();
    void Spoje2Click();
    void Spoje1Click();

    // Tour store and search support (search/)
    void CopyTable(CellTable& destination, const CellTable& source);
    void SwapCities(int first, int second);
    void RecordIfShorter(TLabel& label);
    // Fewer than two cities to search among: fewer than two rows in the city table, or N
    // below two. Either search then leaves every table as it is.
    bool TooFewCitiesToSearch();

    // Heuristic search (search/)
    void eenheuristick1Click();
    void HeuristicSearch();
    void HeuristicPasses();
    void OrderByDistanceFromStart(TLabel& label);
    int NearestToStart(int i);

    // Brute-force search (search/)
    void BruteForceSearch();
    void eenbrutlnsilou1Click();
    void _minDblClick();

    // Pace of the searches (search/)
    void ChoosePace(Pace pace);
    void Dalkrok1Click();
    void Zastavit1Click();
    // Holds the arrangement just shown on screen as the pace asks, the program alive meanwhile;
    // `cut` ends the wait early. False when the program is ending.
    bool WaitAtPace(bool (*cut)());
    // The proven optimum and the comparison of the round trips with it (search/)
    TMenuItem* Presneoptimum1 = nullptr;
    TMenuItem* Pouzijoptimum1 = nullptr;
    TMenuItem* Porovnani1 = nullptr;
    TMenuItem* Spojeoptima1 = nullptr;
    void AddOptimumCommands();
    void Presneoptimum1Click();
    void Pouzijoptimum1Click();
    void Porovnani1Click();
    void Spojeoptima1Click();
    void StopOptimum();
    // "Zastavit" is available while a brute-force run or a proof of the optimum goes on.
    void ShowWhatCanBeStopped();
    // The keys of the program's windows: Escape makes the stop request; Space and Enter ask
    // for the next step while a search waits for it.
    void ListenToProgramKeys();

private:
    void PlaceBesideMainWindow();
    void AddUndoCommands();
    void ShowWhatCanBeUndone();
    // The title shows the work as it is now, and the recovery file holds it when unsaved.
    void DocumentChanged();

    // The windows created in FormCreate, owned by the main window.
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm6> form6_;

    std::unique_ptr<InstanceSnapshots> snapshots_;
    std::unique_ptr<TUndoHistory> history_;
    // How many commands given through Undoable are running, one inside another.
    int commandDepth_ = 0;
    DocumentState document_;
};

extern TForm1* Form1;
