#pragma once

// The drawing state of a picture: the pen that draws lines and outlines, and the brush that
// fills.

#include <cstdint>

enum TPenMode : std::uint8_t
{
    pmCopy,
    pmNot
};
enum TPenStyle : std::uint8_t
{
    psSolid,
    psDot,
    // Dashes of six pixels and gaps of three, the gaps left as they were: a line drawn over
    // another keeps that one visible between its dashes.
    psDash
};
// 0x00RRGGBB
enum TColor : std::uint32_t
{
    clBlack = 0x000000,
    clWhite = 0xFFFFFF,
    // The optimal round trip's legs on the map.
    clOptimum = 0x1F5FBF
};

// Lines are always one pixel wide: the program never asks for another width, so Width is
// kept as state only.
struct TPen
{
    TPenMode Mode = pmCopy;
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
};

struct TBrush
{
    TColor Color = clWhite;
};
