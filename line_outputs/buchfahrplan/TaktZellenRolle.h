#pragma once
// What to draw in one cell of an interval column, for the print and the exports: the word "alle" ('A'), the
// interval text ('T'), the word "Min" ('M'), "Min" with a closing line below ('N'), the interval text with a
// closing line below ('U'), above ('O') or both ('B'), only a horizontal line ('W'), or nothing (' ').
// Only the printed rows count (selection index 0 = row 1); the label stands in the middle of the block of
// rows that carry the cell's code. A cell without an interval code gets ' '.
#include "line_outputs/buchfahrplan/Buchfahrplan.h"

char TaktZellenRolle(const TBuchfahrplan& buch, int spalte, int zeile, const TBuchplanZeilenMarken& auswahl);
