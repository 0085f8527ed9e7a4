#pragma once

#include "map/instance_scaling.h"

#include <optional>
#include <string>
#include <string_view>

// The program's own COMMENT line in the instances it saves. The format has a place for the
// cities and for the links (FIXED_EDGES_SECTION), but none for how the map showed them: what
// was drawn and where the file's units lay on the picture. A comment is the one place every
// reader of the format skips without a word (an unknown keyword or section would make the
// strict ones refuse the file), so the program keeps that there, on one line of plain ASCII:
//
//   COMMENT : Trasimo: pixely; kresba okruh; spoje 3; useky
//   COMMENT : Trasimo: meritko 8.5 od 0 0 na 10 25.5; kresba mesta; spoje 0
//
// "pixely": the coordinates are the map's pixels; "meritko F od X Y na MX MY": the file's
// point (X, Y) lies on the map's (MX, MY) and a unit is F pixels. "kresba": what was drawn
// under the links: "mesta" (the cities alone), "okruh" (and the round trip), "okruh K" (the
// round trip through the first K cities, drawn before the others were added on the map),
// "vse" (and every link between two cities). "spoje K": the first K fixed edges were drawn
// as links, each from its first city to its second, as the user dragged it. "useky": the
// city table showed the legs of the round trip; "useky K": of the round trip through the
// first K cities, the others without. A file saved by an earlier version says just "Trasimo":
// pixels, the round trip, every fixed edge drawn and the legs, as such a file was always shown.
struct MapNote
{
    MapPlacement placement; // the default: map pixels
    bool tour = true;
    int tourCities = -1; // -1: every city
    bool allLinks = false;
    int drawnLinks = -1; // -1: every fixed edge
    bool legs = true;
    int legCities = -1; // -1: every city
    bool operator==(const MapNote&) const = default;
};

// The comment's text, without the "COMMENT :" before it.
std::string WriteMapNote(const MapNote& note);

// The note a comment holds, or nothing when it is no note of the program's. A comment that
// starts as the program's note but says something the program cannot read is not taken: the
// file is then shown as any other.
std::optional<MapNote> ReadMapNote(std::string_view comment);

// The comment starts as the program's notes do ("Trasimo" alone or "Trasimo:"): it is replaced
// by a new note when the instance is saved again.
bool IsMapNote(std::string_view comment);
