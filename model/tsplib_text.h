#pragma once

#include "model/tsplib_data.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pieces both readers of the field's format are made of: lines, keywords and numbers.

// A file's lines one after the other, numbered from 1. A UTF-8 byte-order mark at the start is
// skipped; lines end at LF, CR LF or a lone CR, which the text given leaves out.
class TsplibLines
{
public:
    explicit TsplibLines(std::string_view file);
    // The next line, or false at the end of the file.
    bool Next(int& number, std::string_view& text);
    // The number of the last line given, 0 before the first.
    int LastNumber() const { return number_; }

private:
    std::string_view rest_;
    int number_ = 0;
};

// A fault of the line's form: longer than MaxLineLength, or a byte that no text of the
// format holds (a control character other than the tab, or DEL). The text of a COMMENT is
// not looked at: comments are never shown.
std::optional<std::string> LineFault(std::string_view text);

// The first blank-separated fields of a line, at most `limit` + 1 of them, so that a caller
// knows when there are more than it takes.
std::vector<std::string_view> Fields(std::string_view text, std::size_t limit);

// A line of the form `KEYWORD`, `KEYWORD : value`, `KEYWORD: value` or `KEYWORD:value`.
// Keywords are letters, digits and underscores, compared without regard to case.
struct KeywordLine
{
    std::string keyword; // in capitals
    std::string_view value;
};
std::optional<KeywordLine> ParseKeywordLine(std::string_view text);

// A data line starts with a digit, a sign or a decimal point; a keyword line never does.
bool IsDataLine(std::string_view text);

// Whole numbers and real numbers as the format writes them: decimal only, an optional sign
// (also "+"), real numbers with a fraction and an exponent if they like ("565.0", "1.7e+02",
// "5.", ".5"); no hexadecimal, no "nan" or "inf", no trailing characters. Independent of the
// locale.
enum class NumberStatus
{
    Ok,
    NotANumber,
    NotFinite,
    OutOfRange,
};
NumberStatus ReadWholeNumber(std::string_view text, std::int64_t& value);
NumberStatus ReadRealNumber(std::string_view text, double& value);

// Text from a file as a message may quote it, in Czech quotes: readable UTF-8 at most `limit`
// bytes long, cut with "…" when longer, every unreadable byte shown as "?".
std::string Quoted(std::string_view text, std::size_t limit = 40);

// The text is UTF-8 without control characters, fit to show as a name.
bool IsReadableName(std::string_view text);

// "Soubor „name“ nelze otevřít: řádek 7: …": the message the program shows for a file it
// could not read.
std::string FileErrorText(std::string_view fileName, const TsplibError& error);
