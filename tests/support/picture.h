#pragma once

#include <cstdint>
#include <vector>

class TCanvas;

// A picture's pixels row by row, each 0x00RRGGBB as the canvas reads it, so that two pictures
// compare whole.
using Picture = std::vector<std::uint32_t>;

Picture pictureOf(const TCanvas& canvas);

// The map's picture; asking for it creates it, white, when the map has none yet.
Picture mapPicture();

bool allWhite(const Picture& picture);
