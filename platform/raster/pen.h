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
    psDot
};
// 0x00RRGGBB
enum TColor : std::uint32_t
{
    clBlack = 0x000000,
    clWhite = 0xFFFFFF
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
