/*
 * Checks the header lines common to both kinds of file and stores their values in one
 * TsplibHeader. A fault comes back as a Czech message and an empty optional means success, so
 * callers must test for a message, not for a value. ReadSharedKeyword leads each shared keyword
 * through the duplicate check, the empty-value check and then the check of its own value. The
 * remaining functions word the faults of lines that fit nowhere.
 */
#include "model/tsplib_header.h"

#include <algorithm>
#include <cstdint>

namespace {

std::optional<std::string> readType(std::string_view value, TsplibKind kind)
{
    std::string type(value);
    std::transform(type.begin(), type.end(), type.begin(), [](char ch) {
        // Shifts ASCII letters only, whatever the locale, so "tsp" passes as TSP.
        return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch;
    });
    if (type == "TSP" && kind == TsplibKind::Instance)
        return std::nullopt;
    if (type == "TOUR" && kind == TsplibKind::Tour)
        return std::nullopt;
    if (type == "TOUR")
        return "Soubor je okružní cesta (TYPE : TOUR), ne úloha.";
    if (type == "TSP")
        return "Soubor je úloha (TYPE : TSP), ne okružní cesta.";
    return "TYPE je " + Quoted(value) +
           "; program otevírá jen úlohy typu TSP a okružní cesty typu TOUR.";
}

// `dimension` is written only on success: "100" is stored, while "0", "101" and a number too big
// for 64 bits all get the range message.
std::optional<std::string> readDimension(std::string_view value, int& dimension)
{
    std::int64_t read = 0;
    const NumberStatus status = ReadWholeNumber(value, read);
    if (status == NumberStatus::NotANumber)
        return "DIMENSION " + Quoted(value) + " není celé číslo.";
    if (status != NumberStatus::Ok || read < 1 || read > MaxCities)
        return "DIMENSION je " + Quoted(value) + "; program pracuje s 1 až " +
               std::to_string(MaxCities) + " městy.";
    dimension = static_cast<int>(read);
    return std::nullopt;
}

} // namespace

std::optional<std::string> MetOnce(TsplibHeader& header, const std::string& keyword)
{
    if (std::find(header.seen.begin(), header.seen.end(), keyword) != header.seen.end())
        return "Klíčové slovo " + keyword + " je v souboru podruhé.";
    header.seen.push_back(keyword);
    return std::nullopt;
}

bool ReadSharedKeyword(TsplibHeader& header, const KeywordLine& line, int number, TsplibKind kind,
                       std::optional<std::string>& fault)
{
    const std::string& keyword = line.keyword;
    if (keyword == "COMMENT") {
        // Taken before MetOnce, which would refuse a second COMMENT.
        header.comments.emplace_back(line.value);
        return true;
    }
    if (keyword != "NAME" && keyword != "TYPE" && keyword != "DIMENSION")
        return false;
    fault = MetOnce(header, keyword);
    if (!fault && line.value.empty())
        fault = "Klíčové slovo " + keyword + " nemá hodnotu.";
    // True with a fault set means the keyword was recognised but refused, so the caller has to
    // look at `fault` as well as the result.
    if (fault)
        return true;
    if (keyword == "NAME") {
        if (IsReadableName(line.value))
            header.name = std::string(line.value);
        else
            header.nameUnreadable = true;
    } else if (keyword == "TYPE") {
        fault = readType(line.value, kind);
    } else {
        fault = readDimension(line.value, header.dimension);
        header.dimensionLine = number;
    }
    return true;
}

std::string NotAKeywordFault(bool firstLine)
{
    if (firstLine)
        return "Soubor není ve formátu TSPLIB: nezačíná klíčovým slovem jako NAME nebo TYPE.";
    return "Řádek nezačíná klíčovým slovem formátu TSPLIB a nepatří k žádné části s daty.";
}

std::optional<std::string> OutsideSectionFault(std::string_view text, bool firstLine)
{
    // Must come before the keyword test: digits are keyword characters, so a lone "12" would parse
    // as a keyword and pass without a fault.
    if (IsDataLine(text))
        return firstLine ? NotAKeywordFault(true)
                         : std::string("Řádek s čísly stojí mimo část s daty.");
    if (!ParseKeywordLine(text))
        return NotAKeywordFault(firstLine);
    return std::nullopt;
}

std::string UnknownKeywordFault(const std::string& keyword, TsplibKind kind)
{
    // Matches capitals only, which is how ParseKeywordLine delivers keywords.
    if (keyword.ends_with("_SECTION"))
        return "Část " + Quoted(keyword) + " program nečte; čte jen " +
               (kind == TsplibKind::Instance ? "NODE_COORD_SECTION a FIXED_EDGES_SECTION."
                                             : "TOUR_SECTION.");
    return "Neznámé klíčové slovo " + Quoted(keyword) + ".";
}
