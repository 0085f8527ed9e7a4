/*
 * Turns a MapNote into one line of text and back. WriteMapNote joins the parts with semicolons;
 * ReadMapNote cuts the line at them, splits each part into words and lets readPart fill in the
 * note. One part that readPart does not recognise rejects the whole comment, so a new kind of part
 * must be added on both sides. What the text leaves out keeps the default of MapNote, except the
 * legs, which then count as not shown.
 */
#include "map/map_note.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

constexpr std::string_view programName = "Trasimo";

// Without a precision, to_chars gives the shortest text that reads back as the same double,
// whatever the locale: 8.5 becomes "8.5" and 10.0 becomes "10". That text fits easily in 32
// characters.
std::string number(double value)
{
    std::array<char, 32> buf;
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), value).ptr;
    return std::string(buf.data(), end);
}

// The words are views into the text, which must outlive them. Runs of blanks count as one
// separator, and a blank text gives an empty list.
std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> found;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
            ++pos;
        const std::size_t start = pos;
        while (pos < text.size() && text[pos] != ' ' && text[pos] != '\t')
            ++pos;
        if (pos > start)
            found.push_back(text.substr(start, pos - start));
    }
    return found;
}

// A finite number as the note writes it; nothing else.
std::optional<double> real(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the check of the end refuses
    // "8.5x"; it also accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A negative number is refused, so a note cannot spell out the -1 that stands for "every" in the
// counts of MapNote.
std::optional<int> whole(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// One part of the note, between semicolons; false when it cannot be read.
bool readPart(const std::vector<std::string_view>& part, MapNote& note)
{
    // An empty part changes nothing, so a semicolon at the end of the note does no harm.
    if (part.empty())
        return true;
    const std::string_view what = part[0];
    if (what == "pixely" && part.size() == 1) {
        note.placement = MapPlacement();
        return true;
    }
    if (what == "meritko" && part.size() == 8 && part[2] == "od" && part[5] == "na") {
        const auto factor = real(part[1]);
        const auto fileLeft = real(part[3]);
        const auto fileTop = real(part[4]);
        const auto mapLeft = real(part[6]);
        const auto mapTop = real(part[7]);
        // A factor beyond these would squeeze every city onto one pixel or none onto the map.
        if (!factor || !fileLeft || !fileTop || !mapLeft || !mapTop || *factor < 1e-12 ||
            *factor > 1e12)
            return false;
        note.placement = {*factor, *fileLeft, *fileTop, *mapLeft, *mapTop};
        return true;
    }
    if (what == "kresba" && part.size() == 3 && part[1] == "okruh") {
        const auto count = whole(part[2]);
        note.tour = true;
        // An unreadable count stores 0 here, but the false returned next makes ReadMapNote drop
        // the whole note.
        note.tourCities = count.value_or(0);
        return count.has_value();
    }
    if (what == "kresba" && part.size() == 2) {
        // Both flags are assigned, not just raised: tour starts out true in a MapNote, and "mesta"
        // has to turn it off.
        note.tour = part[1] == "okruh";
        note.allLinks = part[1] == "vse";
        return note.tour || note.allLinks || part[1] == "mesta";
    }
    if (what == "spoje" && part.size() == 2) {
        const auto count = whole(part[1]);
        if (!count)
            return false;
        note.drawnLinks = *count;
        return true;
    }
    if (what == "useky" && part.size() <= 2) {
        // "useky" alone yields a filled optional holding -1, which passes as success; "useky x"
        // yields an empty one and fails.
        const auto count = part.size() == 2 ? whole(part[1]) : std::optional<int>(-1);
        note.legs = true;
        note.legCities = count.value_or(0);
        return count.has_value();
    }
    return false;
}

} // namespace

std::string WriteMapNote(const MapNote& note)
{
    std::string text(programName);
    text += ": ";
    const MapPlacement& p = note.placement;
    if (p.IsPixels())
        text += "pixely";
    else
        text += "meritko " + number(p.factor) + " od " + number(p.fileLeft) + " " +
                number(p.fileTop) + " na " + number(p.mapLeft) + " " + number(p.mapTop);
    // allLinks comes first: with both flags set only "vse" is written, and the round trip's count
    // is left out as well.
    text += note.allLinks ? "; kresba vse" : note.tour ? "; kresba okruh" : "; kresba mesta";
    if (note.tour && !note.allLinks && note.tourCities >= 0)
        text.append(" ").append(std::to_string(note.tourCities));
    if (note.drawnLinks >= 0)
        text += "; spoje " + std::to_string(note.drawnLinks);
    if (note.legs)
        text += "; useky";
    if (note.legs && note.legCities >= 0)
        text.append(" ").append(std::to_string(note.legCities));
    return text;
}

bool IsMapNote(std::string_view comment)
{
    // The character after the name must be a colon, so a comment beginning with a longer word that
    // merely starts the same is not taken for a note.
    return comment == programName ||
           (comment.starts_with(programName) && comment.substr(programName.size(), 1) == ":");
}

std::optional<MapNote> ReadMapNote(std::string_view comment)
{
    if (!IsMapNote(comment))
        return std::nullopt;
    MapNote note;
    if (comment == programName)
        return note;
    // A note written by this version says whether the legs were shown.
    note.legs = false;
    std::string_view rest = comment.substr(programName.size() + 1);
    while (true) {
        // At the last part find returns npos, and substr then takes all that remains, so that part
        // is read before the loop ends.
        const std::size_t end = rest.find(';');
        if (!readPart(words(rest.substr(0, end)), note))
            return std::nullopt;
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return note;
}
