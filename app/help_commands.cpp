#include "app/form1.h"
#include "platform/windows/message.h"
#include "platform/windows/reading_window.h"

namespace {

const char* const kHelp = R"(# Trasimo

Trasimo hledá krátkou okružní cestu: projde všemi městy na mapě a vrátí se do prvního
(problém obchodního cestujícího).

## Okna

- **Trasimo** (hlavní okno): počet měst; *Generuj náhodné* rozmístí města náhodně, *Nastav
  ručně* začne prázdnou mapu, do které města a spoje zadáte myší. Tři čísla pod počtem jsou
  délka okružní cesty nalezená heuristicky, nalezená brutální silou a součet ručních spojů.
- **Souřadnice**: města v pořadí okružní cesty, jejich souřadnice X a Y a vzdálenost
  k dalšímu městu.
- **Mapa**: města a spoje mezi nimi; během hledání brutální silou ukazuje její titulek, kolik
  pořadí je prošlých ze všech a kolik času zbývá.
- **Vzdálenosti měst**: vzdálenost mezi každými dvěma městy.
- **Ruční spoje**: délky spojů nakreslených myší.

Okna, která zavřete, vrátí nabídka *Okna*.

## Myš na mapě

- Dvojklik přidá město.
- Tažení od města k městu nakreslí spoj.
- Pravé tlačítko otevře nabídku: *Hamiltonovská cesta?* řekne, zda spoje tvoří jednu
  okružní cestu všemi městy, *Spočti délku spoje* sečte ruční spoje, *Nuluji spoje* je smaže.

## Klávesy

- **F1** tato nápověda; **Alt** s podtrženým písmenem otevře nabídku.
- **Ctrl+O** otevřít soubor, **Ctrl+S** uložit, **Ctrl+Q** konec.
- **Esc** zastaví hledání brutální silou (také *Zastavit* nebo dvojklik na první číslo
  v hlavním okně).
- **Mezerník**, **Enter** nebo **Ctrl+N**: další krok, když hledání po krocích čeká.
- V tabulkách: šipky, s klávesou **Shift** výběr; **Ctrl+A** vybere celou tabulku, **Ctrl+C**
  zkopíruje výběr i se jmény měst a záhlavím sloupců (pro tabulkový kalkulátor).
- **Ctrl+C** v mapě zkopíruje obrázek mapy.

## Tempa hledání

V nabídce *Řeš optimální*: *Plné tempo* ukazuje pořadí tak rychle, jak to jde, *Pomalé tempo*
každé asi třetinu sekundy, *Po krocích* čeká na *Další krok*. Brutální síla zkouší při N
městech N·(N−1)² pořadí, při 100 městech skoro milion; hledání, které by pomalu nebo po krocích
trvalo přes hodinu, se nejdřív zeptá. Když skončí nebo je zastaveno, oznámí délku nejkratší
nalezené cesty.

## Soubory

Nabídka *Soubor* otevře instanci (.tsp) nebo okružní cestu (.tour) ve formátu TSPLIB a uloží
je, nebo uloží obrázek mapy (PNG). Soubor lze také přetáhnout na okno programu nebo zadat při
spuštění: `trasimo SOUBOR.tsp`.
)";

} // namespace

void TForm1::Npovda2Click()
{
    ShowReadingWindow("Trasimo – nápověda", kHelp);
}

void TForm1::Oprogramu1Click()
{
    ShowMessage("Trasimo " TRASIMO_VERSION "\n"
                "Pokusy s problémem obchodního cestujícího.\n\n"
                "Licence: " TRASIMO_LICENCE "\n"
                "Nápovědu otevře klávesa F1.");
}
