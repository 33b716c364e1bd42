/*
 * Defines the record and table type for the area-label file. The field table ties each column name
 * to a member for reading and writing. The screen fields BildX, BildY and Schrifthoehe are not
 * columns and only start at their defaults.
 */
#include "line_outputs/linienskizze/SkizzenBeschriftungen.h"

// Column names must match the file header exactly; a column missing here is not read into its
// member.
const std::array<TQDSFeld<TBeschriftung>, 7> TBeschriftung::Felder = {{
    {"XKOOR", &TBeschriftung::XKOOR},
    {"YKOOR", &TBeschriftung::YKOOR},
    {"SIZEM", &TBeschriftung::SIZEM},
    {"MINSIZEPT", &TBeschriftung::MINSIZEPT},
    {"MAXSIZEPT", &TBeschriftung::MAXSIZEPT},
    {"FARBE", &TBeschriftung::FARBE},
    {"TEXT", &TBeschriftung::TEXT},
}};

TBeschriftung::TBeschriftung(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    Clear();
}

void TBeschriftung::Clear() {
    // A coordinate of -1 marks a label with no anchor yet, which is the same value the members
    // start with.
    XKOOR = -1;
    YKOOR = -1;
    SIZEM = 1;
    MINSIZEPT = 18;
    MAXSIZEPT = 140;
    FARBE = 7;
    TEXT.clear();
    BildX = -1;
    BildY = -1;
    Schrifthoehe = 16;
}

// The header fixes the column order used when the table is written out; each row is created as a
// TBeschriftung.
TBeschriftungen::TBeschriftungen() : TQDSTabelle(0, &QDSRecErzeugen<TBeschriftung>) {
    Header.SetSemicolonText("XKOOR;YKOOR;SIZEM;MINSIZEPT;MAXSIZEPT;FARBE;TEXT");
}
