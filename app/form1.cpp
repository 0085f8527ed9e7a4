#include "app/form1.h"

#include "app/file_commands.h"
#include "app/instance_snapshot.h"
#include "map/form3.h"
#include "model/form2.h"
#include "model/form4.h"
#include "model/form6.h"
#include "platform/random/random.h"
#include "platform/windows/undo_history.h"
#include "search/remembered_pace.h"

TForm1* Form1 = nullptr;

TForm1::TForm1()
    : TForm("Trasimo"), _PocMestText(*this, 16, 24, 121, 21, "Počet měst:"),
      _PocMest(*this, _PocMestText, 0, 100, 6), Button1(*this, 160, 0, 105, 25, "Generuj náhodné"),
      Button3(*this, 160, 32, 105, 25, "Nastav ručně"), _min(*this, 17, 53, "0000"),
      _MinR(*this, 60, 53, "0000"), _MinRuc(*this, 108, 53, "0000"), MainMenu1(*this),
      Soubor1(MainMenu1.AddMenu("&Soubor")), Okna1(MainMenu1.AddMenu("&Okna")),
      Souadnicemst1(Okna1.Add("Tabulka souřadnice měst", [this] { Souadnicemst1Click(); })),
      Vzdlenostimst1(
          Okna1.Add("Tabulka vzdálenosti měst - pro náhodné", [this] { Vzdlenostimst1Click(); })),
      Mapamst1(Okna1.Add("Obrázek mapy měst", [this] { Mapamst1Click(); })),
      abulkavzdlenostimstprorunzadn1(Okna1.Add("Tabulka vzdálenosti měst - pro ruční zadání",
                                               [this] { abulkavzdlenostimstprorunzadn1Click(); })),
      KOnec1(Okna1.Add("Konec", [this] { KOnec1Click(); })), Data1(MainMenu1.AddMenu("&Mapa")),
      Msta1(Data1.Add("Města", [this] { Msta1Click(); })),
      Spoje2(Data1.Add("Spoje", [this] { Spoje2Click(); })),
      Spoje1(Data1.Add("Spoje všechny", [this] { Spoje1Click(); })),
      e1(MainMenu1.AddMenu("Ř&eš optimální")),
      eenheuristick1(
          e1.Add("Řešení heuristické",
                 [this] { Undoable([this] { eenheuristick1Click(); }, Change::Result); })),
      eenbrutlnsilou1(
          e1.Add("Řešení brutální silou",
                 [this] { Undoable([this] { eenbrutlnsilou1Click(); }, Change::Result); })),
      Plntempo1((e1.AddSeparator(), e1.Add("Plné tempo", [this] { ChoosePace(Pace::Full); }))),
      Pomaltempo1(e1.Add("Pomalé tempo", [this] { ChoosePace(Pace::Slow); })),
      Pokrocch1(e1.Add("Po krocích", [this] { ChoosePace(Pace::Stepped); })),
      Dalkrok1((e1.AddSeparator(), e1.Add("Další krok", [this] { Dalkrok1Click(); }))),
      Zastavit1(e1.Add("Zastavit", [this] { Zastavit1Click(); })),
      // Titled "?": a longer title would not leave the menu bar on one line.
      Npovda1(MainMenu1.AddMenu("&?")),
      Npovda2(Npovda1.Add("Nápověda", [this] { Npovda2Click(); })),
      Oprogramu1(Npovda1.Add("O programu", [this] { Oprogramu1Click(); }))
{
    Form1 = this;
    SetWidth(276);
    SetHeight(123);
    _min.SetHint("Nalezený minimální součet spojů - heuristicky; dvojklik zastaví výpočet "
                 "brutální silou");
    _MinR.SetHint("Nalezený minimální součet spojů - brutální silou");
    _MinRuc.SetHint("Součet spojů - ručně");
    _PocMest.SetArrowNames("Zvýšit počet měst", "Snížit počet měst");
    // Each puts another instance in place of the one shown: its unsaved work is asked about.
    Button1.OnClick = [this] {
        if (MayLeaveInstance())
            Undoable([this] { Button1Click(); }, Change::NewInstance);
    };
    Button3.OnClick = [this] {
        if (MayLeaveInstance())
            Undoable([this] { Button3Click(); }, Change::NewInstance);
    };
    OnCloseQuery = [this] { return MayLeaveInstance(); };
    _min.OnDblClick = [this] { _minDblClick(); };
    for (TMenuItem* pace : {&Plntempo1, &Pomaltempo1, &Pokrocch1})
        pace->SetRadioGroup(1);
    ChoosePace(RememberedPace());
    Dalkrok1.SetShortCut("Ctrl+N");
    // Only while a search waits for its next step is there a step to ask for.
    Dalkrok1.SetEnabled(false);
    Npovda2.SetShortCut("F1");
    KOnec1.SetShortCut("Ctrl+Q");
    // Only while a brute-force run goes on is there anything to stop.
    Zastavit1.SetEnabled(false);
    ListenToProgramKeys();
    // A window manager frames the main window only after start-up, and may not grant the
    // outer size asked for: the windows placed from it are placed again from what it got.
    OnFrameKnown = [this] { PlaceBesideMainWindow(); };
    FormCreate();
}

TForm1::~TForm1()
{
    Form1 = nullptr;
}

void TForm1::FormCreate()
{
    Randomize();
    form2_ = std::make_unique<TForm2>();
    form3_ = std::make_unique<TForm3>();
    form6_ = std::make_unique<TForm6>();
    Files = std::make_unique<FileCommands>(Soubor1);
    AddUndoCommands();
    AddOptimumCommands();
    SetTop(0);
    SetLeft(0);
    PlaceBesideMainWindow();
    Souadnicemst1Click();
}

// The city table directly below the main window and as wide, the map directly to its right,
// all by the outer positions and sizes the windowing system reports.
void TForm1::PlaceBesideMainWindow()
{
    Form2->SetLeft(0);
    Form2->SetTop(Top() + Height());
    Form3->SetTop(0);
    Form3->SetLeft(Left() + Width());
    Form2->SetWidth(Width());
}

void TForm1::Souadnicemst1Click()
{
    Form2->Show();
}

void TForm1::Vzdlenostimst1Click()
{
    Form4->Show();
}

// Shows the map as last drawn; nothing is redrawn.
void TForm1::Mapamst1Click()
{
    Form3->Show();
    // Shown by the user, the map takes the keys: its menu opens from the keyboard.
    Form3->I1.SetFocus();
}

void TForm1::abulkavzdlenostimstprorunzadn1Click()
{
    Form6->Show();
}

void TForm1::KOnec1Click()
{
    Close();
}
