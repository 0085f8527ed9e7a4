/*
 * Parses a TSPLIB tour file into a list of city numbers, or into one fault with its line number.
 * The reader is a small state machine: line() sends each non-blank line to ids() or keyword()
 * according to part_, and those move part_ on through the header, the ids, the lines after the
 * tour and the end. A text returned by a step is a fault and stops the reading; nullopt means go
 * on. What the file lacks is looked for once EOF is read or the lines run out.
 */
#include "model/tsplib_header.h"
#include "model/tsplib_reader.h"

#include <cstdint>

namespace {

// Reads a round trip line by line; the first fault stops it.
class TourReader
{
public:
    TourReader(std::string_view file, int citiesShown) : lines_(file), citiesShown_(citiesShown) {}
    std::variant<TsplibTour, TsplibError> Read();

private:
    enum class Part
    {
        Header,
        Ids,
        AfterTour, // the tour ended by -1; a second -1 may close the list of tours
        End,
    };

    std::optional<std::string> line(std::string_view text);
    std::optional<std::string> keyword(std::string_view text);
    std::optional<std::string> ids(std::string_view text);
    std::optional<std::string> id(std::string_view field);
    std::optional<TsplibError> endOfFile() const;
    std::string shortFault() const;

    TsplibLines lines_;
    // The line last handed out by lines_, used to place faults and stored with each id.
    int number_ = 0;
    bool anyLine_ = false;
    Part part_ = Part::Header;
    bool sectionRead_ = false;
    // Set by the one -1 allowed after the tour has ended; another is refused.
    bool closingRead_ = false;
    bool closedByFirst_ = false; // the first city named again after all the others
    int citiesShown_ = 0;
    // The count was taken from the cities shown, so a DIMENSION that comes later is refused.
    bool countFromShown_ = false;
    TsplibHeader header_;
    // Indexed by city number; entry 0 stays unused.
    std::vector<bool> idSeen_;
    TsplibTour tour_;
};

std::variant<TsplibTour, TsplibError> TourReader::Read()
{
    std::string_view text;
    while (part_ != Part::End && lines_.Next(number_, text)) {
        if (auto fault = line(text))
            return TsplibError{number_, std::move(*fault)};
    }
    // Runs after EOF and after the last line alike, so a complete file without EOF is accepted.
    if (auto fault = endOfFile())
        return std::move(*fault);
    tour_.name = header_.name;
    tour_.dimension = header_.dimension;
    tour_.dimensionLine = header_.dimensionLine;
    return std::move(tour_);
}

std::optional<std::string> TourReader::line(std::string_view text)
{
    if (auto fault = LineFault(text))
        return fault;
    if (Fields(text, 0).empty())
        return std::nullopt;
    // Blank lines have already returned, so they neither count as the first line nor make a file
    // non-empty.
    const bool first = !anyLine_;
    anyLine_ = true;
    if (part_ == Part::Ids) {
        if (IsDataLine(text))
            return ids(text);
        // A complete tour needs no -1 to end it: the keyword after it (EOF) does.
        if (static_cast<int>(tour_.ids.size()) < header_.dimension)
            return std::string("Část TOUR_SECTION nekončí -1.");
        // No return here: the keyword line that ended the ids is still handled below.
        part_ = Part::AfterTour;
    }
    if (part_ == Part::AfterTour && IsDataLine(text)) {
        const auto fields = Fields(text, 1);
        if (fields.size() == 1 && fields[0] == "-1" && !closingRead_) {
            closingRead_ = true;
            return std::nullopt;
        }
        return std::string("V souboru je víc okružních cest; program čte jen jednu.");
    }
    if (auto fault = OutsideSectionFault(text, first))
        return fault;
    return keyword(text);
}

std::optional<std::string> TourReader::keyword(std::string_view text)
{
    // The dereference needs a line that parses; line() calls this only after OutsideSectionFault
    // has found nothing wrong.
    const KeywordLine line = *ParseKeywordLine(text);
    if (line.keyword == "DIMENSION" && countFromShown_)
        return std::string("DIMENSION stojí za TOUR_SECTION; počet měst musí být znám předem.");
    std::optional<std::string> fault;
    // True means the keyword was one that both kinds of file share; fault then holds a message, or
    // stays empty when the value was accepted.
    if (ReadSharedKeyword(header_, line, number_, TsplibKind::Tour, fault))
        return fault;
    if (line.keyword == "EOF") {
        part_ = Part::End;
        return std::nullopt;
    }
    if (line.keyword != "TOUR_SECTION")
        return UnknownKeywordFault(line.keyword, TsplibKind::Tour);
    if (auto twice = MetOnce(header_, line.keyword))
        return twice;
    // Published optimal tours often leave DIMENSION out: the instance they belong to, shown on
    // the map, fixes the count.
    if (header_.dimension == 0 && citiesShown_ >= 1 && citiesShown_ <= MaxCities) {
        header_.dimension = citiesShown_;
        countFromShown_ = true;
    }
    if (header_.dimension == 0)
        return std::string("TOUR_SECTION stojí před DIMENSION; počet měst musí být znám předem.");
    if (!line.value.empty())
        return std::string("Za TOUR_SECTION nemá na řádku nic být.");
    part_ = Part::Ids;
    sectionRead_ = true;
    // One entry more than there are cities, so that a city number is its own index: 5 cities take
    // 6 entries.
    idSeen_.assign(static_cast<std::size_t>(header_.dimension) + 1, false);
    return std::nullopt;
}

std::optional<std::string> TourReader::ids(std::string_view text)
{
    // A line holds a handful of ids at most; more than the tour can have is a fault anyway.
    const auto fields = Fields(text, static_cast<std::size_t>(MaxCities) + 1);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The -1 must be the last field on its line and may come only when all the cities have
        // been named.
        if (fields[i] == "-1") {
            if (i + 1 < fields.size())
                return std::string("Za -1, koncem okružní cesty, nemá na řádku nic být.");
            if (static_cast<int>(tour_.ids.size()) < header_.dimension)
                return shortFault();
            part_ = Part::AfterTour;
            return std::nullopt;
        }
        if (auto fault = id(fields[i]))
            return fault;
    }
    return std::nullopt;
}

std::optional<std::string> TourReader::id(std::string_view field)
{
    std::int64_t read = 0;
    if (ReadWholeNumber(field, read) == NumberStatus::NotANumber)
        return "Číslo města " + Quoted(field) + " není celé číslo.";
    if (read < 1 || read > header_.dimension)
        return "Město " + Quoted(field) + " v okružní cestě být nemůže: města mají čísla 1 až " +
               std::to_string(header_.dimension) + " (DIMENSION).";
    // Nothing is lost in the narrowing: the range check has left 1 to DIMENSION.
    const int city = static_cast<int>(read);
    // Some programs close the tour by naming its first city once more at the end.
    if (!closedByFirst_ && static_cast<int>(tour_.ids.size()) == header_.dimension &&
        city == tour_.ids.front()) {
        // Settled before idSeen_ is asked, which would refuse the repeat. With DIMENSION 3, the
        // ids 1 2 3 1 pass and the last 1 is not stored, while 1 2 3 1 1 fails on the second
        // repeat.
        closedByFirst_ = true;
        return std::nullopt;
    }
    // This also bounds the list: once every number from 1 to DIMENSION has been seen, a further id
    // can only be a repeat, so ids never outgrows DIMENSION.
    if (idSeen_[static_cast<std::size_t>(city)])
        return "Město " + std::to_string(city) + " je v okružní cestě podruhé.";
    idSeen_[static_cast<std::size_t>(city)] = true;
    tour_.ids.push_back(city);
    tour_.idLines.push_back(number_);
    return std::nullopt;
}

std::string TourReader::shortFault() const
{
    return "Okružní cesta má jen " + std::to_string(tour_.ids.size()) + " z " +
           std::to_string(header_.dimension) + " měst (DIMENSION).";
}

std::optional<TsplibError> TourReader::endOfFile() const
{
    if (!anyLine_)
        return TsplibError{0, "Soubor je prázdný."};
    // A tour cut off in the middle cannot be told from a short one; a complete one can.
    if (part_ == Part::Ids && static_cast<int>(tour_.ids.size()) < header_.dimension)
        return TsplibError{number_, "Část TOUR_SECTION nekončí -1."};
    if (header_.dimension == 0)
        return TsplibError{0, "V souboru chybí DIMENSION, počet měst."};
    if (!sectionRead_)
        return TsplibError{0, "V souboru chybí TOUR_SECTION, pořadí měst."};
    return std::nullopt;
}

} // namespace

std::variant<TsplibTour, TsplibError> ReadTour(std::string_view file, int citiesShown)
{
    // Refused before the first line is parsed, so an oversized file costs no reading.
    if (file.size() > MaxFileSize)
        return TsplibError{0, "Soubor je větší než " + std::to_string(MaxFileSize / 1024) +
                                  " KiB; okružní cesta o nejvýše " + std::to_string(MaxCities) +
                                  " městech tolik nepotřebuje."};
    return TourReader(file, citiesShown).Read();
}
