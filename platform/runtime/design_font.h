#pragma once

// Internal to the platform layer.

#include <QFont>

// The program's font, for which its windows and the map's texts are laid out: 8-point
// "MS Sans Serif", 11 pixels high. Where that family is missing, a sans-serif with every Czech
// glyph stands in for it at the same pixel height, wherever the family is asked for.
QFont DesignFont();
