#pragma once

#include <span>
#include <string_view>

// How every number in the tables travels: as decimal text in a cell.

// Reads a cell's text as a signed 32-bit integer. Spaces are ignored wherever they stand;
// one sign may lead; "$", "x", "X" or "0x" select hexadecimal. Conversion stops at the first
// character that is not a digit, giving the digits before it without their sign.
int IntCellRead(std::string_view text);

// Writes value as plain decimal text into buf (at least 12 chars) and returns the text.
std::string_view IntCellText(int value, std::span<char, 12> buf);
