#pragma once

#include "model/tsplib_text.h"

#include <optional>
#include <string>
#include <vector>

// The header keywords both kinds of file share: NAME, COMMENT, TYPE and DIMENSION.

enum class TsplibKind
{
    Instance, // TYPE : TSP
    Tour,     // TYPE : TOUR
};

struct TsplibHeader
{
    std::string name;
    int dimension = 0; // 0 until DIMENSION is read
    int dimensionLine = 0;
    std::vector<std::string> seen; // the keywords met, each allowed once
    std::vector<std::string> comments;
    bool nameUnreadable = false; // a NAME was given that is no readable text
};

// Takes the keyword when it is one of the shared ones and gives true; a fault of its value,
// or the keyword given twice, comes back in `fault`.
bool ReadSharedKeyword(TsplibHeader& header, const KeywordLine& line, int number, TsplibKind kind,
                       std::optional<std::string>& fault);

// A fault when the keyword was met before; records it otherwise.
std::optional<std::string> MetOnce(TsplibHeader& header, const std::string& keyword);

// The fault of a line that is neither a keyword nor data in its place. On the file's first
// line it says the file is not in the format at all.
std::string NotAKeywordFault(bool firstLine);

// The fault of a line met outside every section when it is not a keyword line: numbers out of
// place, or text that is no keyword.
std::optional<std::string> OutsideSectionFault(std::string_view text, bool firstLine);

// "Neznámé klíčové slovo …" for a keyword this kind of file does not have.
std::string UnknownKeywordFault(const std::string& keyword, TsplibKind kind);
