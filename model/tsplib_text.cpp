/*
 * Cuts a file's bytes into lines, and lines into keywords, fields and numbers, and makes text from
 * a file fit to appear in messages. TsplibLines hands out one line per call; the other functions
 * keep no state and work on the text they are given. Lines, fields and keyword values are views
 * into the caller's bytes, which must outlive them. The number readers report a status and write
 * their result only on success.
 */
#include "model/tsplib_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace {

bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isControl(unsigned char ch)
{
    return (ch < 0x20 && ch != '\t') || ch == 0x7f;
}

bool isKeywordChar(char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
           ch == '_';
}

// The length of the well-formed UTF-8 sequence at the start of text, 0 when there is none:
// no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t utf8Length(std::string_view text)
{
    // Reads byte 0 unchecked, so text must not be empty; both callers loop only while bytes
    // remain.
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    if (first < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (first >= 0xc2 && first <= 0xdf) {
        length = 2;
    } else if (first >= 0xe0 && first <= 0xef) {
        length = 3;
        // The second byte carries the narrower limits: after E0 a byte below A0 would be overlong,
        // after ED one above 9F a surrogate. F0 and F4 below work alike, F4 8F being the last pair
        // up to U+10FFFF.
        low = first == 0xe0 ? 0xa0 : 0x80;
        high = first == 0xed ? 0x9f : 0xbf;
    } else if (first >= 0xf0 && first <= 0xf4) {
        length = 4;
        low = first == 0xf0 ? 0x90 : 0x80;
        high = first == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    // The size test has to stay first, since it keeps byte(1) inside a sequence cut off by the end
    // of the text.
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xbf)
            return 0;
    return length;
}

// A single "+" before a digit or a decimal point, which the standard conversions do not take.
std::string_view withoutPlus(std::string_view text)
{
    // "+5" becomes "5", but "+-5" keeps its plus and is then refused as no number.
    if (text.size() >= 2 && text[0] == '+' &&
        ((text[1] >= '0' && text[1] <= '9') || text[1] == '.'))
        text.remove_prefix(1);
    return text;
}

} // namespace

TsplibLines::TsplibLines(std::string_view file) : rest_(file)
{
    if (rest_.starts_with("\xEF\xBB\xBF"))
        rest_.remove_prefix(3);
}

bool TsplibLines::Next(int& number, std::string_view& text)
{
    // A line end closing the file adds no empty line after it, while "a\n\nb" gives three lines,
    // the second empty.
    if (rest_.empty())
        return false;
    // A line ends at LF, CR LF or a CR alone, as files from old Macintosh programs have it.
    const std::size_t end = rest_.find_first_of("\r\n");
    const std::string_view line = rest_.substr(0, end);
    std::size_t taken = end == std::string_view::npos ? rest_.size() : end + 1;
    // Takes CR LF as one line end; counted as two, it would add an empty line and put every later
    // line number off. At a CR that ends the file the substr is empty, not out of range.
    if (end != std::string_view::npos && rest_[end] == '\r' && rest_.substr(end + 1, 1) == "\n")
        ++taken;
    rest_.remove_prefix(taken);
    number = ++number_;
    text = line;
    return true;
}

std::optional<std::string> LineFault(std::string_view text)
{
    // Comes before the COMMENT exception, so the length limit holds for comments too.
    if (text.size() > MaxLineLength)
        return "Řádek je delší než " + std::to_string(MaxLineLength) +
               " bajtů; tak dlouhý řádek žádný soubor TSPLIB nemá.";
    const auto comment = ParseKeywordLine(text);
    if (comment && comment->keyword == "COMMENT")
        return std::nullopt;
    for (const char ch : text) {
        if (isControl(static_cast<unsigned char>(ch))) {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(ch));
            return std::string("Řádek obsahuje znak, který v textu nebývá (bajt ") + code + ").";
        }
    }
    return std::nullopt;
}

std::vector<std::string_view> Fields(std::string_view text, std::size_t limit)
{
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    // With a limit of 3, "1 2 3 4 5" gives four fields and the scan stops there, enough for the
    // caller to see there are too many.
    while (fields.size() <= limit) {
        while (pos < text.size() && isBlank(text[pos]))
            ++pos;
        if (pos >= text.size())
            break;
        const std::size_t start = pos;
        while (pos < text.size() && !isBlank(text[pos]))
            ++pos;
        fields.push_back(text.substr(start, pos - start));
    }
    return fields;
}

std::optional<KeywordLine> ParseKeywordLine(std::string_view text)
{
    text = trimmed(text);
    std::size_t end = 0;
    // Stops at the first other character: "name : x" yields NAME and "x", while "EDGE-WEIGHT : x"
    // stops at the hyphen and is refused below because no colon follows.
    while (end < text.size() && isKeywordChar(text[end]))
        ++end;
    if (end == 0)
        return std::nullopt;
    KeywordLine line;
    for (std::size_t i = 0; i < end; ++i)
        line.keyword +=
            static_cast<char>(text[i] >= 'a' && text[i] <= 'z' ? text[i] - 32 : text[i]);
    std::string_view rest = trimmed(text.substr(end));
    // Only the first colon separates, so later ones stay in the value. A bare "EOF" passes with an
    // empty value.
    if (rest.starts_with(':'))
        rest = trimmed(rest.substr(1));
    else if (!rest.empty())
        return std::nullopt; // "KEYWORD value" without a colon, or a keyword with other characters
    line.value = rest;
    return line;
}

bool IsDataLine(std::string_view text)
{
    text = trimmed(text);
    return !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '-' ||
                             text[0] == '+' || text[0] == '.');
}

NumberStatus ReadWholeNumber(std::string_view text, std::int64_t& value)
{
    text = withoutPlus(text);
    // from_chars is content with a leading part, so `end` must reach the end of the text: "12x"
    // stops at the x and is no number, while twenty nines are consumed whole and reported as out
    // of range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range && end == text.data() + text.size())
        return NumberStatus::OutOfRange;
    if (error != std::errc() || end != text.data() + text.size())
        return NumberStatus::NotANumber;
    return NumberStatus::Ok;
}

NumberStatus ReadRealNumber(std::string_view text, double& value)
{
    text = withoutPlus(text);
    double read = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), read, std::chars_format::general);
    if (end != text.data() + text.size() ||
        (error != std::errc() && error != std::errc::result_out_of_range))
        return NumberStatus::NotANumber;
    // from_chars gives the same error for both extremes and leaves `read` alone, so the exponent's
    // sign decides: "1e-400" becomes 0, "1e400" is out of range.
    if (error == std::errc::result_out_of_range) {
        // Too small to tell from 0 is 0; too large is out of range.
        const std::size_t exponent = text.find_first_of("eE");
        if (exponent == std::string_view::npos || text.substr(exponent + 1, 1) != "-")
            return NumberStatus::OutOfRange;
        read = 0;
    }
    // from_chars accepts "inf" and "nan" as numbers; this is where they are turned away.
    if (!std::isfinite(read))
        return NumberStatus::NotFinite;
    value = read;
    return NumberStatus::Ok;
}

std::string Quoted(std::string_view text, std::size_t limit)
{
    std::string shown;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t length = utf8Length(text.substr(pos));
        const bool readable = length > 0 && !isControl(static_cast<unsigned char>(text[pos]));
        // An unreadable byte is passed over alone, so the reading picks up again at the next
        // well-formed character.
        const std::size_t taken = readable ? length : 1;
        // Tested before appending, so a character is never split: with 39 bytes shown and a limit
        // of 40, a two-byte character is replaced by the ellipsis. The ellipsis and the quotes do
        // not count towards the limit.
        if (shown.size() + taken > limit) {
            shown += "…";
            break;
        }
        if (readable)
            shown.append(text.substr(pos, length));
        else
            shown += '?';
        pos += taken;
    }
    return "„" + shown + "“";
}

// Empty text counts as readable; the writer's nameLine relies on this to end its loop that drops
// bytes until the name is readable.
bool IsReadableName(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t length = utf8Length(text.substr(pos));
        if (length == 0 || isControl(static_cast<unsigned char>(text[pos])))
            return false;
        pos += length;
    }
    return true;
}

std::string FileErrorText(std::string_view fileName, const TsplibError& error)
{
    std::string text = "Soubor " + Quoted(fileName, 200) + " nelze otevřít: ";
    if (error.line > 0)
        text += "řádek " + std::to_string(error.line) + ": ";
    return text + error.message;
}
