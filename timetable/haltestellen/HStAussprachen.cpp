/*
 * Binds the columns TEXT, ERSATZ and PHONEME to the record's string fields through Felder, so the
 * table reads and writes them by header name. Records start cleared, and Items casts the table's
 * records to this record type.
 */
#include "timetable/haltestellen/HStAussprachen.h"

const std::array<TQDSFeld<THStAussprache>, 3> THStAussprache::Felder = {{
    {"TEXT", &THStAussprache::TEXT},
    {"ERSATZ", &THStAussprache::ERSATZ},
    {"PHONEME", &THStAussprache::PHONEME},
}};

THStAussprache::THStAussprache(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    Clear();
}

void THStAussprache::Clear() {
    TEXT.clear();
    ERSATZ.clear();
    PHONEME.clear();
}

THStAussprachen::THStAussprachen(std::int32_t tag) : TQDSTabelle(tag, &QDSRecErzeugen<THStAussprache>) {
    Header.SetSemicolonText("TEXT;ERSATZ;PHONEME");
}

THStAussprache* THStAussprachen::Items(int index) const {
    return dynamic_cast<THStAussprache*>(TQDSTabelle::Items(index));
}
