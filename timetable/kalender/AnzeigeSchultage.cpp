/*
 * Table of display school days whose records are created as TQDSAnzeigeSchultag. Load reads the
 * given file, and Items returns the records as that type.
 */
#include "timetable/kalender/AnzeigeSchultage.h"

TAnzeigeSchultage::TAnzeigeSchultage(std::int32_t tag)
    : TQDSAnzeigeSchultage(tag, &QDSRecErzeugen<TQDSAnzeigeSchultag>) {}

void TAnzeigeSchultage::Load(const std::string& dateiName) {
    LoadFromFile(dateiName);
}

TQDSAnzeigeSchultag* TAnzeigeSchultage::Items(int index) const {
    return dynamic_cast<TQDSAnzeigeSchultag*>(TQDSTabelle::Items(index));
}
