#include "model/city_id.h"

int CityIdForName(std::string_view name)
{
    // Longer names would number cities far beyond any the program holds.
    constexpr std::size_t longest = 100;
    if (name.empty() || name.size() > longest || name[0] < 'A' || name[0] > 'Z')
        return 0;
    for (const char ch : name)
        if (ch != name[0])
            return 0;
    return static_cast<int>(name.size() - 1) * 26 + (name[0] - 'A') + 1;
}
