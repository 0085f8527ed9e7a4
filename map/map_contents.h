#pragma once

#include <string>
#include <utility>
#include <vector>

// What the map picture shows, as the drawing operations leave it: how many cities are drawn
// and which lines between them. Kept as counts and flags, which a search step sets many times
// for next to nothing; the words are made only when someone asks for them.
struct MapContents
{
    int cities = 0;
    bool tour = false;
    int tourCities = 0; // the cities of the round trip last drawn: the first ones of the table
    bool allLinks = false;
    // The links drawn by hand, by the names of their two cities in the order they were drawn
    // (from the city dragged from): a line's end pixel is left out, so which way a link was
    // drawn shows on the picture.
    std::vector<std::pair<std::string, std::string>> drawnLinks;
    // The proven optimum drawn over the round trip, and how many of the round trip's legs are
    // not the optimum's.
    bool optimum = false;
    int optimumDiffers = 0;

    // The map cleared: nothing on it.
    void Clear() { *this = MapContents(); }
    bool operator==(const MapContents&) const = default;
    // In Czech, as the map's description for a screen reader, e.g. "6 měst a okružní cesta".
    std::string Describe() const;
};
