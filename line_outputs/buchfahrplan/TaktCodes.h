#pragma once
// The interval codes of a book-form line timetable's interval columns: a negative int16 cell that packs one,
// two or three interval lengths in minutes, or the open-end mark (a row served only once in the condensed
// range, where no interval applies).
//   -(100 + x)                     one interval x (x from 1, below 9900)
//   -(10000 + x + 100*y)           two intervals x and y (x 0..99, y above 0)
//   -(20000 + x + 10*y + 100*z)    three intervals x, y and z (x, y 0..9, z above 0)
//   -30000                         open end
#include <cstdint>
#include <string>

constexpr int TaktOffenesEnde = -30000;

// The code of the intervals: y <= 0 one interval, else z <= 0 two, else three.
std::int16_t TaktCode(int x, int y, int z);
// The intervals of a code; all 0 for a value that is no interval code.
void TaktCodeZerlegen(int code, int& x, int& y, int& z);
// "x", "x/y" or "x/y/z".
std::string TaktText(int code);
// The mean interval, to compare intervals (larger: fewer trips); 30000 for the open end.
int TaktMittel(int code);
