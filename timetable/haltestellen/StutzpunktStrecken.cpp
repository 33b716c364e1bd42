/*
 * Reads routes from a binary file, each a comma-framed text of line keys plus a point sequence.
 * PunkteZwischen matches a line against those keys and copies the stretch of points between two
 * points.
 */
#include "timetable/haltestellen/StutzpunktStrecken.h"

#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/HaltestellenBinaerDatei.h"
#include "timetable/linien/LinienVerkehrsmittel.h"

void TStutzpunktStrecken::LoadFromFile(const std::string& pfad) {
    Clear();
    THStBinaerDatei datei(pfad);
    while (!datei.AmEnde()) {
        auto strecke = std::make_unique<TStutzpunktStrecke>();
        const std::size_t laenge = datei.Byte();
        // The framing lets a key be searched as ",key,", so ",12," never matches inside ",112,".
        strecke->Linien = "," + datei.Zeichen(laenge) + ",";
        const std::int32_t anzahl = datei.Int32();
        if (anzahl < 0) datei.Beschaedigt("negative Punktanzahl " + std::to_string(anzahl));
        // The count is checked against the bytes left before capacity is reserved. A damaged count
        // cannot make the list reserve more than the file could fill.
        if (static_cast<std::size_t>(anzahl) > datei.Rest() / 4)
            datei.Beschaedigt(std::to_string(anzahl) + " Punkte angegeben, Platz für " +
                              std::to_string(datei.Rest() / 4));
        strecke->Punkte.SetCapacity(anzahl);
        for (std::int32_t i = 0; i < anzahl; ++i) strecke->Punkte.Add(datei.Int32());
        Add(std::move(strecke));
    }
}

void TStutzpunktStrecken::PunkteZwischen(const std::string& linie, int a, TIntegerList& punkte, int b) const {
    punkte.Clear();
    const std::string linienMuster = "," + LinieOhneRichtung(linie) + ",";
    const std::string modusMuster = "," + VerkehrsmittelMuster(LinienVerkehrsmittel(linie)) + ",";
    for (const TStutzpunktStrecke* strecke : *this) {
        if (!strecke) continue;
        if (strecke->Linien.find(linienMuster) == std::string::npos &&
            strecke->Linien.find(modusMuster) == std::string::npos)
            continue;
        const int posA = strecke->Punkte.IndexOf(a);
        const int posB = strecke->Punkte.IndexOf(b);
        if (posA < 0 || posB < 0) continue;
        // Equal or neighbouring positions hold no points in between, so such a route is passed
        // over and the search continues.
        if (posA - posB <= 1 && posB - posA <= 1) continue;
        const int schritt = posA <= posB ? 1 : -1;
        for (int i = posA;; i += schritt) {
            punkte.Add(strecke->Punkte[i]);
            if (i == posB) break;
        }
        return;
    }
}
