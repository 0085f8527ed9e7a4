#include "model/tsplib_writer.h"

#include "model/tsplib_text.h"

#include <array>
#include <charconv>

namespace {

// The name on one line of readable text, short enough for any reader's line; no line at all
// when nothing of it is left.
std::string nameLine(std::string_view name)
{
    std::string kept;
    for (const char ch : name)
        if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7f && (ch != ' ' || !kept.empty()))
            kept += ch;
    // A name cut inside a character would no longer be readable text.
    constexpr std::size_t longest = 200;
    while (kept.size() > longest || !IsReadableName(kept))
        kept.pop_back();
    while (!kept.empty() && kept.back() == ' ')
        kept.pop_back();
    return kept.empty() ? std::string() : "NAME : " + kept + "\n";
}

// The shortest text that reads back as the same number: "565" for a whole one.
std::string number(double value)
{
    std::array<char, 32> buf;
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return std::string(buf.data(), result.ptr);
}

std::string dimensionLine(const TsplibInstance& instance)
{
    return "DIMENSION : " + std::to_string(instance.cities.size()) + "\n";
}

// A value on one line: whatever would end the line early becomes a blank.
std::string oneLine(std::string_view value)
{
    std::string line(value);
    for (char& ch : line)
        if (ch == '\n' || ch == '\r')
            ch = ' ';
    return line;
}

} // namespace

std::string WriteTsp(const TsplibInstance& instance, std::string_view name)
{
    std::string text = nameLine(name);
    for (const std::string& comment : instance.comments)
        text += "COMMENT : " + oneLine(comment) + "\n";
    text += "TYPE : TSP\n";
    text += dimensionLine(instance);
    text += "EDGE_WEIGHT_TYPE : EUC_2D\n";
    if (!instance.nodeCoordType.empty())
        text += "NODE_COORD_TYPE : " + oneLine(instance.nodeCoordType) + "\n";
    if (!instance.displayDataType.empty())
        text += "DISPLAY_DATA_TYPE : " + oneLine(instance.displayDataType) + "\n";
    text += "NODE_COORD_SECTION\n";
    for (const TsplibCity& city : instance.cities)
        text += std::to_string(city.id) + " " + number(city.x) + " " + number(city.y) + "\n";
    if (!instance.fixedEdges.empty()) {
        text += "FIXED_EDGES_SECTION\n";
        for (const auto& [a, b] : instance.fixedEdges)
            text += std::to_string(a) + " " + std::to_string(b) + "\n";
        text += "-1\n";
    }
    text += "EOF\n";
    return text;
}

std::string WriteTour(const TsplibInstance& instance, std::string_view name)
{
    std::string text = nameLine(name);
    text += "COMMENT : Trasimo\n";
    text += "TYPE : TOUR\n";
    text += dimensionLine(instance);
    text += "TOUR_SECTION\n";
    for (const TsplibCity& city : instance.cities)
        text += std::to_string(city.id) + "\n";
    text += "-1\nEOF\n";
    return text;
}
