#pragma once

#include <string_view>

// A city's number in files of the field's format: its name's place in the order the program
// names cities, A = 1, B = 2, … Z = 26, AA = 27, BB = 28, … ZZ = 52, AAA = 53, …, so that
// the number n names the city CityName(n - 1). 0 for a text the program never names a city.
int CityIdForName(std::string_view name);
