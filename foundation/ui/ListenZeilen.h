#pragma once
// Rows of a list box high enough for every letter of the system's texts: the font's line height leaves
// no room for the accents over capitals ("Ö", "Ä", "Ü", "É") in some fonts, so the list would cut them off.
class QFont;
class QListWidget;

// The row height for texts in the font: the line height, widened evenly above and below by what the
// accents over capitals and the descenders reach beyond it, plus a pixel each side.
int ListenZeilenhoehe(const QFont& schrift);
// Gives every row of the list that height (the text stays centred in it).
void ListenZeilenhoeheSetzen(QListWidget* liste);
