// "Uložit…" and "Otevřít…" with files of the sequence's own, and "Zpět" and "Znovu": each
// compared with what the program showed when the file was saved or the change was made.

#include "app/file_commands.h"
#include "app/form1.h"
#include "map/form3.h"
#include "model/form2.h"
#include "model/form6.h"
#include "sequence.h"
#include "support/app_fixture.h"

#include <QFileInfo>

namespace {

// Name, X and Y of the first `count` rows of the city table.
std::vector<std::string> citiesOfCount(int count)
{
    std::vector<std::string> cities;
    const CellTable& sg = Form2->SG;
    for (int r = 1; r <= count; ++r)
        cities.push_back(sg.Cell(0, r) + " " + sg.Cell(1, r) + " " + sg.Cell(2, r));
    return cities;
}

// Whether every leg shown in the first `count` rows is the distance to the next city of the
// count. A file keeps whether legs were shown, not their values: they are worked out anew.
bool legsFresh(int count)
{
    const CellTable& sg = Form2->SG;
    for (int r = 1; r <= count; ++r) {
        const int next = r == count ? 1 : r + 1;
        if (!sg.Cell(3, r).empty() &&
            sg.CellInt(3, r) != distance(cityX(r), cityY(r), cityX(next), cityY(next)))
            return false;
    }
    return true;
}

// Whether the legs are shown for every city of the count or for none. (Legs shown for some
// only, as a city placed after a search leaves them, come back from a file worked out as a
// round trip through those cities alone.)
bool legsOfAllOrNone(int count)
{
    int shown = 0;
    for (int r = 1; r <= count; ++r)
        shown += Form2->SG.Cell(3, r).empty() ? 0 : 1;
    return shown == 0 || shown == count;
}

// The links named as linksByName() names them, without their lengths.
std::vector<std::string> linkedPairs(std::vector<std::string> links)
{
    for (std::string& link : links)
        link.erase(link.find(' '));
    return links;
}

// Whether every link of the link table is as long as its two cities are apart.
bool linksFresh()
{
    const CellTable& links = Form6->SG;
    for (int r = 1; r < links.RowCount(); ++r)
        for (int c = 1; c < links.ColCount(); ++c)
            if (c != r && !links.Cell(c, r).empty() &&
                links.CellInt(c, r) != distance(cityX(r), cityY(r), cityX(c), cityY(c)))
                return false;
    return true;
}

// The city table without its legs.
Snapshot withoutLegs(Snapshot table)
{
    for (std::size_t i = 3; i < table.cells.size(); i += static_cast<std::size_t>(table.cols))
        table.cells[i].clear();
    return table;
}

} // namespace

bool Sequence::keptForUndo(Action action)
{
    switch (action) {
    case Action::Generate:
    case Action::SetByHand:
    case Action::Heuristic:
    case Action::BruteForce:
    case Action::MapClick:
    case Action::MapDrag:
    case Action::MapDoubleClick:
    case Action::Open:
        return true;
    default:
        return false;
    }
}

void Sequence::recordAround(const std::function<void()>& run, bool bandOnMap)
{
    Moment before = momentNow(expected_);
    // The program takes its snapshot once the band is off the picture: the picture before
    // cannot be read here.
    if (bandOnMap)
        before.map.reset();
    run();
    if (expected_.quit || verdict_.failed())
        return;
    Moment after = momentNow(expected_);
    if (!difference(before, after).empty())
        history_.recorded(std::move(before), std::move(after));
}

void Sequence::save()
{
    if (expected_.quit)
        return;
    const std::string path = files_.filePath(QString("ulozeno%1.tsp").arg(++saves_)).toStdString();
    note("menu Soubor > \"Uložit…\" as " +
         QFileInfo(QString::fromStdString(path)).fileName().toStdString());
    const Moment before = momentNow(expected_);
    SavedFile file;
    file.path = path;
    const int n = Form1->_PocMest.Position();
    // A count above the cities of the table saves cells the table no longer shows: what such
    // a file holds is not told by the tables.
    file.known = n <= Form2->SG.RowCount() - 1;
    file.cities = citiesOfCount(std::min(n, Form2->SG.RowCount() - 1));
    file.whole = n == Form2->SG.RowCount() - 1;
    file.cityTable = snapshot(Form2->SG);
    file.legsFresh = legsFresh(static_cast<int>(file.cities.size())) &&
                     legsOfAllOrNone(static_cast<int>(file.cities.size()));
    file.links = linksByName();
    const std::size_t messages = app_->messages.size();
    dialogAnswer_ = path;
    Form1->Soubor1.Items(1).Click();
    dialogAnswer_.reset();
    const Moment after = momentNow(expected_);
    const std::string changed = difference(before, after, false);
    check(changed.empty(), "saving changed " + changed);
    if (app_->messages.size() > messages) {
        // Nothing to save, or cities a file cannot name: said, and no file written.
        expected_.messageShown();
        check(!QFileInfo::exists(QString::fromStdString(path)),
              "a save that said why it could not save wrote the file");
        return;
    }
    check(QFileInfo::exists(QString::fromStdString(path)), "a save wrote no file and said nothing");
    check(after.openedFile == path, "the file saved is not the one a save writes back");
    saved_.push_back(std::move(file));
}

void Sequence::open()
{
    if (expected_.quit)
        return;
    const SavedFile* file =
        !saved_.empty() && chance(0.9)
            ? &saved_[static_cast<std::size_t>(uniform(0, static_cast<int>(saved_.size()) - 1))]
            : nullptr;
    note("menu Soubor > \"Otevřít…\" " +
         (file ? QFileInfo(QString::fromStdString(file->path)).fileName().toStdString()
               : std::string("(cancelled)")));
    ++opens_;
    const Moment before = momentNow(expected_);
    dialogAnswer_ = file ? std::optional<std::string>(file->path) : std::nullopt;
    Form1->Soubor1.Items(0).Click();
    dialogAnswer_.reset();
    if (!file) {
        const std::string changed = difference(before, momentNow(expected_));
        check(changed.empty(), "a cancelled \"Otevřít…\" changed " + changed);
        return;
    }
    // The cities of the file come back as they were saved, and, for an instance saved whole,
    // the city table and the links. (The drawing and the picture are compared in the suite of
    // saved files: here the map may show what no drawing of the program makes, such as every
    // link but those of a city added since, or cities the count has left since.)
    const int n = Form1->_PocMest.Position();
    check(!file->known || n == static_cast<int>(file->cities.size()),
          "the file opened brought back " + std::to_string(n) + " cities, " +
              std::to_string(file->cities.size()) + " were saved");
    check(!file->known || citiesOfCount(std::min(n, Form2->SG.RowCount() - 1)) == file->cities,
          "the file opened brought back other cities than were saved");
    if (file->whole && !verdict_.failed()) {
        // Legs the count's change left stale when the file was saved come back worked out.
        const Snapshot now =
            file->legsFresh ? snapshot(Form2->SG) : withoutLegs(snapshot(Form2->SG));
        std::string rows;
        const Snapshot saved = file->legsFresh ? file->cityTable : withoutLegs(file->cityTable);
        for (std::size_t i = 0; i < now.cells.size() || i < saved.cells.size(); ++i) {
            const std::string a = i < saved.cells.size() ? saved.cells[i] : "-";
            const std::string b = i < now.cells.size() ? now.cells[i] : "-";
            if (a != b)
                rows += " [" + std::to_string(i) + "] " + a + " / " + b;
        }
        check(now == saved,
              "the city table of the file opened is not the one saved (saved / opened):" + rows);
        // A file keeps which cities are linked; the lengths are worked out again from the
        // cities, while the link table keeps a length recorded for a city since moved or
        // replaced until "Nuluji spoje".
        check(linkedPairs(linksByName()) == linkedPairs(file->links),
              "the links of the file opened are not those saved");
        check(linksFresh(), "a link of the file opened is not as long as its cities are apart");
    }
    const std::optional<OpenedFile>& opened = Form1->Files->Opened();
    check(opened && opened->path == file->path, "the file opened is not the one a save writes");
    // The model takes the instance of the file: its count, a distance table built for it and
    // the links it holds.
    expected_.n = n;
    expected_.rebuilt = true;
    expected_.linksEmptied();
    const CellTable& lt = Form6->SG;
    for (int r = 1; r < lt.RowCount(); ++r)
        for (int c = r + 1; c < lt.ColCount(); ++c)
            if (!lt.Cell(c, r).empty())
                expected_.linkDrawn(lt.Cell(0, r), lt.Cell(c, 0), lt.CellInt(c, r));
}

void Sequence::undoOrRedo(bool redo)
{
    const char* caption = redo ? "Znovu" : "Zpět";
    TMenuItem& item = redo ? *Form1->Znovu1 : *Form1->Zpet1;
    // Through the menu: which window has the keys when they come is up to the windowing
    // system, and the count's field takes them as its own (the keys are tried in test_undo).
    note(std::string("menu Soubor > \"") + caption + "\"");
    const Moment before = momentNow(expected_);
    const bool can = place_.depth == 0 && (redo ? history_.canRedo() : history_.canUndo());
    check(item.Enabled() == can, std::string("\"") + caption + "\" is " +
                                     (item.Enabled() ? "available" : "unavailable") +
                                     (place_.depth > 0 ? " during a run" : ""));
    item.Click();
    if (!can) {
        const std::string changed = difference(before, momentNow(expected_));
        check(changed.empty(),
              std::string("\"") + caption + "\" with nothing to do changed " + changed);
        return;
    }
    ++(redo ? redos_ : undos_);
    const Moment& back = redo ? history_.redo() : history_.undo();
    const std::string differs = difference(back, momentNow(expected_));
    check(differs.empty(),
          std::string("after \"") + caption + "\" " + differs +
              (redo ? " is not as the change left it" : " is not as before the change taken back"));
    // The model goes back with the tables; the boxes shown, the set-up buttons and the quit
    // request stay.
    Expected model = back.model;
    model.firstPressed = expected_.firstPressed;
    model.messages = expected_.messages;
    model.quit = expected_.quit;
    expected_ = model;
}
