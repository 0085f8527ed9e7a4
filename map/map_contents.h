#pragma once

#include <string>

// What the map picture shows, as the drawing operations leave it: how many cities are drawn
// and which lines between them. Kept as counts and flags, which a search step sets many times
// for next to nothing; the words are made only when someone asks for them.
struct MapContents
{
    int cities = 0;
    bool tour = false;
    bool allLinks = false;
    int manualLinks = 0;

    // The map cleared: nothing on it.
    void Clear() { *this = MapContents(); }
    // In Czech, as the map's description for a screen reader, e.g. "6 měst a okružní cesta".
    std::string Describe() const;
};
