/*
 * Supplies the two commands of the help menu: the manual, one constant text shown in a reading
 * window, and a short message with version and licence. Neither touches the instance, so they run
 * outside Undoable.
 */
#include "app/form1.h"
#include "platform/windows/message.h"
#include "platform/windows/reading_window.h"

namespace {

// A raw literal, so line breaks and quotes stand as typed and a comment put inside would be shown
// to the user; a closing parenthesis directly followed by a double quote would end it. The text
// repeats what is set elsewhere: Ctrl+O and Ctrl+S in FileCommands, F1, Ctrl+N and Ctrl+Q in
// TForm1's constructor, and the menu titles there, so a change in those places needs one here. The
// count of arrangements follows its formula: for N = 100 it is 100 · 99 · 99 = 980 100, the
// "almost a million" of the text.
const char* const kHelp = R"(
<h1>Trasimo</h1>
<p>Trasimo hledá krátkou okružní cestu: projde všemi městy na mapě a vrátí se do prvního (problém
obchodního cestujícího).</p>
<h2>Okna</h2>
<ul>
<li><b>Trasimo</b> (hlavní okno): počet měst; <i>Generuj náhodné</i> rozmístí města náhodně,
<i>Nastav ručně</i> začne prázdnou mapu, do které města a spoje zadáte myší. Tři čísla pod počtem
jsou délka okružní cesty nalezená heuristicky, nalezená brutální silou a součet ručních spojů.</li>
<li><b>Souřadnice</b>: města v pořadí okružní cesty, jejich souřadnice X a Y a vzdálenost k dalšímu
městu.</li>
<li><b>Mapa</b>: města a spoje mezi nimi; během hledání brutální silou ukazuje její titulek, kolik
pořadí je prošlých ze všech a kolik času zbývá.</li>
<li><b>Vzdálenosti měst</b>: vzdálenost mezi každými dvěma městy.</li>
<li><b>Ruční spoje</b>: délky spojů nakreslených myší.</li>
</ul>
<p>Okna, která zavřete, vrátí nabídka <i>Okna</i>.</p>
<h2>Myš na mapě</h2>
<ul>
<li>Dvojklik přidá město.</li>
<li>Tažení od města k městu nakreslí spoj.</li>
<li>Pravé tlačítko otevře nabídku: <i>Hamiltonovská cesta?</i> řekne, zda spoje tvoří jednu okružní
cestu všemi městy, <i>Spočti délku spoje</i> sečte ruční spoje, <i>Nuluji spoje</i> je smaže.</li>
</ul>
<h2>Klávesy</h2>
<ul>
<li><b>F1</b> tato nápověda; <b>Alt</b> s podtrženým písmenem otevře nabídku.</li>
<li><b>Ctrl+O</b> otevřít soubor, <b>Ctrl+S</b> uložit, <b>Ctrl+Q</b> konec.</li>
<li><b>Esc</b> zastaví hledání brutální silou (také <i>Zastavit</i> nebo dvojklik na první číslo v
hlavním okně).</li>
<li><b>Mezerník</b>, <b>Enter</b> nebo <b>Ctrl+N</b>: další krok, když hledání po krocích
čeká.</li>
<li>V tabulkách: šipky, s klávesou <b>Shift</b> výběr; <b>Ctrl+A</b> vybere celou tabulku,
<b>Ctrl+C</b> zkopíruje výběr i se jmény měst a záhlavím sloupců (pro tabulkový kalkulátor).</li>
<li><b>Ctrl+C</b> v mapě zkopíruje obrázek mapy.</li>
</ul>
<h2>Tempa hledání</h2>
<p>V nabídce <i>Řeš optimální</i>: <i>Plné tempo</i> ukazuje pořadí tak rychle, jak to jde,
<i>Pomalé tempo</i> každé asi třetinu sekundy, <i>Po krocích</i> čeká na <i>Další krok</i>.
Brutální síla zkouší při N městech N·(N−1)² pořadí, při 100 městech skoro milion; hledání, které by
pomalu nebo po krocích trvalo přes hodinu, se nejdřív zeptá. Když skončí nebo je zastaveno, oznámí
délku nejkratší nalezené cesty.</p>
<h2>Soubory</h2>
<p>Nabídka <i>Soubor</i> otevře instanci (.tsp) nebo okružní cestu (.tour) ve formátu TSPLIB a
uloží je, nebo uloží obrázek mapy (PNG). Soubor lze také přetáhnout na okno programu nebo zadat při
spuštění: <code>trasimo SOUBOR.tsp</code>.</p>
<p>Titulek hlavního okna ukazuje jméno otevřeného souboru (nebo <i>Bez názvu</i>); hvězdička před
ním znamená neuložené změny: ručně umístěná města, nakreslené nebo smazané spoje. Než je program
ukončen nebo nahradí úlohu jinou, zeptá se, zda změny uložit. Neuložená práce se po každé změně
zálohuje; když program spadne, nabídne ji při dalším spuštění obnovit.</p>
<p>Program si do příštího spuštění pamatuje pět naposledy otevřených nebo uložených souborů
(nabídka <i>Soubor</i>), složku, ve které začínají dialogy souborů, a zvolené tempo hledání.</p>
)";

} // namespace

// Reached from the menu or by F1, the shortcut TForm1's constructor gives this item.
void TForm1::Npovda2Click()
{
    ShowReadingWindow("Trasimo – nápověda", kHelp);
}

void TForm1::Oprogramu1Click()
{
    // Version and licence are joined with the neighbouring literals when compiled, so both macros
    // have to be quoted strings; a plain number or word would not build. The F1 named in the last
    // line has to match the shortcut of the help item.
    ShowMessage("Trasimo " TRASIMO_VERSION "\n"
                "Pokusy s problémem obchodního cestujícího.\n\n"
                "Licence: " TRASIMO_LICENCE "\n"
                "Nápovědu otevře klávesa F1.");
}
