#pragma once

#include <algorithm>
#include <string>
#include <vector>

// The closed round trip through the cities in the order named, written the same whatever city
// it starts from and whichever way it goes round: from the least name on, towards the lesser
// of that name's two neighbours.
inline std::vector<std::string> roundTripKey(std::vector<std::string> names)
{
    if (names.empty())
        return names;
    std::rotate(names.begin(), std::min_element(names.begin(), names.end()), names.end());
    std::vector<std::string> reversed(names.rbegin(), names.rend());
    std::rotate(reversed.begin(), reversed.end() - 1, reversed.end());
    return std::min(names, reversed);
}
