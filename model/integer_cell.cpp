#include "model/integer_cell.h"

#include <charconv>
#include <cstdint>

namespace {

int digitValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return 99;
}

// Walks the text with the spaces taken out, without copying it.
class Reader
{
public:
    explicit Reader(std::string_view text) : text_(text) { skipSpaces(); }
    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return text_[pos_]; }
    void next()
    {
        ++pos_;
        skipSpaces();
    }

private:
    void skipSpaces()
    {
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
    }
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

int IntCellRead(std::string_view text)
{
    // Coordinates, distances and legs are a few decimal digits and nothing else: the searches
    // read thousands of them per step.
    if (!text.empty() && text.size() <= 9) {
        std::uint32_t value = 0;
        std::size_t i = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            value = value * 10 + static_cast<std::uint32_t>(text[i] - '0');
        if (i == text.size())
            return static_cast<int>(value);
    }
    Reader in(text);
    bool negative = false;
    if (!in.atEnd() && (in.peek() == '-' || in.peek() == '+')) {
        negative = in.peek() == '-';
        in.next();
    }
    int base = 10;
    if (!in.atEnd() && (in.peek() == '$' || in.peek() == 'x' || in.peek() == 'X')) {
        base = 16;
        in.next();
    } else if (!in.atEnd() && in.peek() == '0') {
        in.next();
        if (!in.atEnd() && (in.peek() == 'x' || in.peek() == 'X')) {
            base = 16;
            in.next();
        }
    }
    // Unsigned arithmetic: out-of-range texts never occur in the tables, and wrapping
    // keeps them from being undefined behaviour.
    std::uint32_t value = 0;
    while (!in.atEnd()) {
        const int digit = digitValue(in.peek());
        if (digit >= base)
            return static_cast<int>(value); // stopped early: the sign is dropped
        value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
        in.next();
    }
    return static_cast<int>(negative ? 0u - value : value);
}

std::string_view IntCellText(int value, std::span<char, 12> buf)
{
    // Distances and coordinates are small and positive; they take the short way.
    if (value >= 0 && value < 1000) {
        std::size_t length = 0;
        if (value >= 100)
            buf[length++] = static_cast<char>('0' + value / 100);
        if (value >= 10)
            buf[length++] = static_cast<char>('0' + value / 10 % 10);
        buf[length++] = static_cast<char>('0' + value % 10);
        return {buf.data(), length};
    }
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return {buf.data(), static_cast<std::size_t>(result.ptr - buf.data())};
}
