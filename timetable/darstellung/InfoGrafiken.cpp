/*
 * Adds typed access to the info-graphics table: Load forwards to LoadFromFile, Items casts each
 * row to TQDSInfoGrafik, and IndexOfFkt scans the rows in order, skipping any row whose cast
 * fails.
 */
#include "timetable/darstellung/InfoGrafiken.h"

TInfoGrafiken::TInfoGrafiken(std::int32_t tag) : TQDSInfoGrafiken(tag, &QDSRecErzeugen<TQDSInfoGrafik>) {}

void TInfoGrafiken::Load(const std::string& dateiName) {
    LoadFromFile(dateiName);
}

TQDSInfoGrafik* TInfoGrafiken::Items(int index) const {
    return dynamic_cast<TQDSInfoGrafik*>(TQDSTabelle::Items(index));
}

int TInfoGrafiken::IndexOfFkt(std::int32_t fkt) const {
    for (int i = 0; i < Count(); ++i) {
        const TQDSInfoGrafik* rec = Items(i);
        if (rec && rec->FKT == fkt) return i;
    }
    return -1;
}
