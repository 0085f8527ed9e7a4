/*
 * Puts the map's state into one Czech phrase: the city count first, then the kinds of lines shown,
 * joined by commas.
 */
#include "map/map_contents.h"

#include <string_view>

namespace {

// The Czech forms of a counted noun: for 1, for 2 to 4, and for 0 and from 5 on.
std::string counted(int count, std::string_view one, std::string_view few, std::string_view many)
{
    const std::string_view noun = count == 1 ? one : (count >= 2 && count <= 4 ? few : many);
    return std::to_string(count) + ' ' + std::string(noun);
}

} // namespace

std::string MapContents::Describe() const
{
    std::string text = cities == 0 ? "žádné město" : counted(cities, "město", "města", "měst");
    std::string lines;
    const auto add = [&lines](std::string_view what) {
        if (!lines.empty())
            lines += ", ";
        lines += what;
    };
    if (tour)
        add("okružní cesta");
    if (allLinks)
        add("všechna spojení");
    if (!drawnLinks.empty())
        add(counted(static_cast<int>(drawnLinks.size()), "ručně zadaný spoj", "ručně zadané spoje",
                    "ručně zadaných spojů"));
    // After "v" the noun is in the locative, whose plural is the same for 2 and for 5, so
    // "spojích" is passed twice.
    if (optimum)
        add(optimumDiffers == 0 ? std::string("optimum, stejné jako okružní cesta")
                                : "optimum, okružní cesta se od něj liší v " +
                                      counted(optimumDiffers, "spoji", "spojích", "spojích"));
    if (lines.empty())
        return text + ", bez spojů";
    // 3 cities with a tour and 2 drawn links give "3 města a okružní cesta, 2 ručně zadané spoje".
    return text + " a " + lines;
}
