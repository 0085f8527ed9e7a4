/*
 * Parses a TSPLIB instance file into cities and fixed edges, or into one fault with its line
 * number. line() picks the handler by part_: keyword() in the header, coordinates() and
 * fixedEdge() inside the sections; a closing -1, or the next keyword after complete coordinates,
 * hands part_ back to the header. A handler returns a fault's text, or nullopt to go on. DIMENSION
 * must come before either section, since it bounds the city numbers. endOfFile() then looks for
 * what is missing, and text after EOF is noted without being refused.
 */
#include "model/tsplib_header.h"
#include "model/tsplib_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

namespace {

// Two cities or more all at one point have no shape to draw.
bool atOnePoint(const std::vector<TsplibCity>& cities)
{
    // A single city is accepted. The early return also keeps an empty list from having its end
    // iterators dereferenced below.
    if (cities.size() < 2)
        return false;
    const auto [left, right] = std::minmax_element(
        cities.begin(), cities.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    const auto [top, bottom] = std::minmax_element(
        cities.begin(), cities.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
    // Both extents must be too small: cities on a horizontal line have no height but still a
    // width, and they pass.
    return right->x - left->x < MinExtent && bottom->y - top->y < MinExtent;
}

// Reads an instance line by line; the first fault stops it.
class TspReader
{
public:
    explicit TspReader(std::string_view file) : lines_(file) {}
    std::variant<TsplibInstance, TsplibError> Read();

private:
    enum class Part
    {
        Header,
        Coordinates,
        FixedEdges,
        End,
    };

    std::optional<std::string> line(std::string_view text);
    std::optional<std::string> keyword(std::string_view text);
    std::optional<std::string> sectionStart(const KeywordLine& line);
    std::optional<std::string> coordinates(std::string_view text);
    std::optional<std::string> fixedEdge(std::string_view text);
    std::optional<std::string> cityId(std::string_view field, int& id) const;
    std::optional<TsplibError> endOfFile();

    TsplibLines lines_;
    int number_ = 0;
    bool anyLine_ = false;
    Part part_ = Part::Header;
    // 0 until NODE_COORD_SECTION is met, then its line, where a fault of the cities as a whole is
    // reported.
    int coordinatesLine_ = 0;
    TsplibHeader header_;
    bool euclidean_ = false;
    std::vector<bool> idSeen_;
    // The smaller number stands first in each pair, so that an edge is recognised in either
    // direction.
    std::set<std::pair<int, int>> edgesSeen_;
    TsplibInstance instance_;
};

std::variant<TsplibInstance, TsplibError> TspReader::Read()
{
    std::string_view text;
    while (part_ != Part::End && lines_.Next(number_, text)) {
        if (auto fault = line(text))
            return TsplibError{number_, std::move(*fault)};
    }
    // Needed after EOF too: a file can end properly and still lack a section.
    if (auto fault = endOfFile())
        return std::move(*fault);
    instance_.name = header_.name;
    instance_.comments = std::move(header_.comments);
    // Noted, not refused: the instance is returned all the same.
    if (header_.nameUnreadable)
        instance_.unkept.push_back("NAME, který není čitelný text");
    // What follows EOF is no part of the instance; a save would leave it out. The file is
    // bounded, so looking through the rest costs little.
    while (lines_.Next(number_, text)) {
        // Blank lines after EOF do not matter, and the first other line settles the question. When
        // the file had no EOF, no lines are left and this loop does nothing.
        if (!Fields(text, 0).empty()) {
            instance_.unkept.push_back("text za EOF");
            break;
        }
    }
    return std::move(instance_);
}

std::optional<std::string> TspReader::line(std::string_view text)
{
    if (auto fault = LineFault(text))
        return fault;
    if (Fields(text, 0).empty())
        return std::nullopt;
    const bool first = !anyLine_;
    anyLine_ = true;
    if (part_ == Part::Coordinates) {
        if (IsDataLine(text))
            return coordinates(text);
        if (static_cast<int>(instance_.cities.size()) < header_.dimension)
            return "Řádků souřadnic je jen " + std::to_string(instance_.cities.size()) +
                   ", DIMENSION je " + std::to_string(header_.dimension) + ".";
        // No return here: the keyword that ended the coordinates is still to be handled below as a
        // header line.
        part_ = Part::Header;
    }
    if (part_ == Part::FixedEdges) {
        if (IsDataLine(text))
            return fixedEdge(text);
        // EOF ends the edges as well as -1 would: the file was not cut off.
        const auto end = ParseKeywordLine(text);
        // The coordinates can be checked against DIMENSION, but the number of edges is announced
        // nowhere. So a keyword other than a bare EOF is taken as a missing -1.
        if (!end || end->keyword != "EOF" || !end->value.empty())
            return std::string("Část FIXED_EDGES_SECTION nekončí řádkem -1.");
        part_ = Part::End;
        return std::nullopt;
    }
    if (auto fault = OutsideSectionFault(text, first))
        return fault;
    return keyword(text);
}

std::optional<std::string> TspReader::keyword(std::string_view text)
{
    // The dereference needs a line that parses; line() gets here only when OutsideSectionFault has
    // found no fault.
    const KeywordLine line = *ParseKeywordLine(text);
    std::optional<std::string> fault;
    // A true result ends the matter for this line, whether fault holds a message or is empty.
    if (ReadSharedKeyword(header_, line, number_, TsplibKind::Instance, fault))
        return fault;
    const std::string& keyword = line.keyword;
    if (keyword == "EOF") {
        part_ = Part::End;
        return std::nullopt;
    }
    if (keyword == "NODE_COORD_SECTION" || keyword == "FIXED_EDGES_SECTION")
        return sectionStart(line);
    if (keyword != "EDGE_WEIGHT_TYPE" && keyword != "NODE_COORD_TYPE" &&
        keyword != "DISPLAY_DATA_TYPE")
        return UnknownKeywordFault(keyword, TsplibKind::Instance);
    if (auto twice = MetOnce(header_, keyword))
        return twice;
    if (line.value.empty())
        return "Klíčové slovo " + keyword + " nemá hodnotu.";
    // Ignores the case of the value. Only the value's letters are raised, so expected must be
    // given in capitals: "euc_2d" becomes "EUC_2D" and matches.
    const auto is = [&line](std::string_view expected) {
        return std::equal(line.value.begin(), line.value.end(), expected.begin(), expected.end(),
                          [](char a, char b) { return (a >= 'a' && a <= 'z' ? a - 32 : a) == b; });
    };
    // The value is stored with its own spelling, not raised to capitals. DISPLAY_DATA_TYPE is
    // taken with no check of what it says; NODE_COORD_TYPE is checked further down.
    if (keyword == "NODE_COORD_TYPE")
        instance_.nodeCoordType = line.value;
    else if (keyword == "DISPLAY_DATA_TYPE")
        instance_.displayDataType = line.value;
    if (keyword == "EDGE_WEIGHT_TYPE") {
        // Staying false also tells endOfFile() that the keyword never came, since a wrong type
        // stops the reading here.
        euclidean_ = is("EUC_2D");
        if (!euclidean_)
            return "EDGE_WEIGHT_TYPE je " + Quoted(line.value) +
                   "; program počítá jen vzdálenosti EUC_2D (zaokrouhlená přímá vzdálenost).";
    }
    if (keyword == "NODE_COORD_TYPE" && !is("TWOD_COORDS"))
        return "NODE_COORD_TYPE je " + Quoted(line.value) +
               "; program čte jen rovinné souřadnice TWOD_COORDS.";
    return std::nullopt;
}

std::optional<std::string> TspReader::sectionStart(const KeywordLine& line)
{
    if (auto twice = MetOnce(header_, line.keyword))
        return twice;
    // A dimension of 0 means that none has been read yet.
    if (header_.dimension == 0)
        return line.keyword + " stojí před DIMENSION; počet měst musí být znám předem.";
    if (!line.value.empty())
        return "Za " + line.keyword + " nemá na řádku nic být.";
    if (line.keyword == "NODE_COORD_SECTION") {
        part_ = Part::Coordinates;
        coordinatesLine_ = number_;
        // City numbers index this directly, hence the extra entry for the unused 0.
        idSeen_.assign(static_cast<std::size_t>(header_.dimension) + 1, false);
    } else {
        part_ = Part::FixedEdges;
    }
    return std::nullopt;
}

// Accepts 1 to DIMENSION only, so a caller may index idSeen_ with the result. id is written only
// on success.
std::optional<std::string> TspReader::cityId(std::string_view field, int& id) const
{
    std::int64_t read = 0;
    if (ReadWholeNumber(field, read) == NumberStatus::NotANumber)
        return "Číslo města " + Quoted(field) + " není celé číslo.";
    if (read < 1 || read > header_.dimension)
        return "Město " + Quoted(field) + " v souboru není: města mají čísla 1 až " +
               std::to_string(header_.dimension) + " (DIMENSION).";
    id = static_cast<int>(read);
    return std::nullopt;
}

std::optional<std::string> TspReader::coordinates(std::string_view text)
{
    const auto fields = Fields(text, 3);
    // With the list full, a lone -1 is the one data line still accepted. A -1 that comes earlier
    // fails the test for three fields below.
    if (static_cast<int>(instance_.cities.size()) == header_.dimension) {
        // Some programs end the coordinates with -1, as the other sections end.
        if (fields.size() == 1 && fields[0] == "-1") {
            part_ = Part::Header;
            return std::nullopt;
        }
        return "Řádků souřadnic je víc než DIMENSION (" + std::to_string(header_.dimension) + ").";
    }
    if (fields.size() != 3)
        return std::string("Řádek souřadnic má mít tři údaje: číslo města, x a y.");
    TsplibCity city;
    if (auto fault = cityId(fields[0], city.id))
        return fault;
    if (idSeen_[static_cast<std::size_t>(city.id)])
        return "Město " + std::to_string(city.id) + " je v souboru podruhé.";
    for (int axis = 0; axis < 2; ++axis) {
        const std::string_view field = fields[1 + axis];
        // A reference into city, so the first turn fills x and the second y.
        double& value = axis == 0 ? city.x : city.y;
        const NumberStatus status = ReadRealNumber(field, value);
        if (status == NumberStatus::NotANumber)
            return "Souřadnice " + Quoted(field) + " není číslo.";
        if (status == NumberStatus::NotFinite)
            return "Souřadnice " + Quoted(field) + " není konečné číslo.";
        // Too large in two ways: the status says the number is out of range, or it was read but
        // lies beyond MaxCoordinate. fabs covers the negative side.
        if (status == NumberStatus::OutOfRange || std::fabs(value) > MaxCoordinate)
            return "Souřadnice " + Quoted(field) +
                   " je na mapu příliš velká: program bere souřadnice do miliardy.";
    }
    // Numbers are distinct and within 1 to DIMENSION, so a full list holds each of them exactly
    // once, in the file's order.
    idSeen_[static_cast<std::size_t>(city.id)] = true;
    instance_.cities.push_back(city);
    return std::nullopt;
}

std::optional<std::string> TspReader::fixedEdge(std::string_view text)
{
    const auto fields = Fields(text, 2);
    // This is the usual end of the section; keywords may follow it, so part_ goes back to the
    // header.
    if (fields.size() == 1 && fields[0] == "-1") {
        part_ = Part::Header;
        return std::nullopt;
    }
    if (fields.size() != 2)
        return std::string("Spoj má být dvojice čísel měst na řádku; část končí řádkem -1.");
    int a = 0;
    int b = 0;
    if (auto fault = cityId(fields[0], a))
        return fault;
    if (auto fault = cityId(fields[1], b))
        return fault;
    if (a == b)
        return "Město " + std::to_string(a) + " je spojené samo se sebou.";
    // The insert reports in second whether the pair was new: after the line "2 5", the line "5 2"
    // gives the same pair (2, 5) and is refused.
    if (!edgesSeen_.insert({std::min(a, b), std::max(a, b)}).second)
        return "Spoj " + std::to_string(a) + "–" + std::to_string(b) + " je v souboru podruhé.";
    // Kept with the ends in the file's order, unlike the sorted pair in edgesSeen_.
    instance_.fixedEdges.emplace_back(a, b);
    return std::nullopt;
}

std::optional<TsplibError> TspReader::endOfFile()
{
    const auto whole = [](std::string message) { return TsplibError{0, std::move(message)}; };
    if (!anyLine_)
        return whole("Soubor je prázdný.");
    // Still being in this part means that the lines ran out, because both -1 and EOF leave it.
    if (part_ == Part::FixedEdges)
        return TsplibError{number_, "Část FIXED_EDGES_SECTION nekončí řádkem -1."};
    if (header_.dimension == 0)
        return whole("V souboru chybí DIMENSION, počet měst.");
    if (!euclidean_)
        return whole("V souboru chybí EDGE_WEIGHT_TYPE; program čte úlohy EUC_2D.");
    if (coordinatesLine_ == 0)
        return whole("V souboru chybí NODE_COORD_SECTION, souřadnice měst.");
    // Only a file that stops inside the coordinates gets here; a keyword that comes too early is
    // caught in line().
    if (static_cast<int>(instance_.cities.size()) < header_.dimension)
        return TsplibError{number_,
                           "Řádků souřadnic je jen " + std::to_string(instance_.cities.size()) +
                               ", DIMENSION je " + std::to_string(header_.dimension) + "."};
    // Comes last because it needs the full list. It points to the section's start, as no single
    // city is at fault.
    if (atOnePoint(instance_.cities))
        return TsplibError{coordinatesLine_, "Všechna města leží v jednom bodě."};
    return std::nullopt;
}

} // namespace

std::variant<TsplibInstance, TsplibError> ReadTsp(std::string_view file)
{
    // Checked before a reader is built, so the size of what gets parsed is bounded, including the
    // look through the text after EOF.
    if (file.size() > MaxFileSize)
        return TsplibError{0, "Soubor je větší než " + std::to_string(MaxFileSize / 1024) +
                                  " KiB; úloha o nejvýše " + std::to_string(MaxCities) +
                                  " městech tolik nepotřebuje."};
    return TspReader(file).Read();
}
