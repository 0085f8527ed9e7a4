#pragma once

// How far a city reaches from its centre on the map, in picture pixels. Its circle is drawn in
// the box from the centre less this to the centre plus this (the right and bottom edges left
// out, as for every box the canvas draws in), and a point at most this far from the centre
// along both axes hits it.
constexpr int CityRadius = 5;
