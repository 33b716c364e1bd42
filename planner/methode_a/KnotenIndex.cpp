/*
 * Builds, writes and reads the node index, and the shared count-plus-values file format of both
 * node files. Aufbauen derives the index from the stop list and saves it, Laden reads it back, and
 * Position maps a stop number to its 1-based node number by linear search.
 */
#include "planner/methode_a/KnotenIndex.h"

#include <algorithm>

#include "foundation/listen/LinienList.h"
#include "foundation/system/BinaerWerte.h"
#include "foundation/system/Dateien.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"

int TKnotenIndex::Aufbauen(const THaltestellen& haltestellen, const std::string& dateiName) {
    Nummern.clear();
    for (int i = 0; i < haltestellen.Count(); ++i) {
        const THaltestelle* h = haltestellen.Items(i);
        // Only stops with at least one line become nodes; their numbers are stored as int16.
        if (h && h->Linien && h->Linien->Count() > 0) Nummern.push_back(static_cast<std::int16_t>(h->Nummer));
    }
    return Speichern(dateiName) == 0 ? 0 : 2;
}

std::string KnotenDateiBytes(std::int32_t anzahl, const std::vector<std::int16_t>& werte) {
    std::string bytes;
    bytes.reserve(2 + 2 * werte.size());
    LeInt16Anhaengen(bytes, anzahl);
    for (std::int16_t w : werte) LeInt16Anhaengen(bytes, w);
    return bytes;
}

int KnotenDateiSchreiben(const std::string& dateiName, std::int32_t anzahl, const std::vector<std::int16_t>& werte,
                         std::string& fehler) {
    // A write exception becomes the return code 1, and its message is kept for the caller.
    try {
        GanzeDateiSchreiben(dateiName, KnotenDateiBytes(anzahl, werte));
        return 0;
    } catch (const EQdException& e) {
        fehler = e.Message;
        return 1;
    }
}

std::string TKnotenIndex::Bytes() const { return KnotenDateiBytes(static_cast<std::int32_t>(Nummern.size()), Nummern); }

int TKnotenIndex::Speichern(const std::string& dateiName) const {
    return KnotenDateiSchreiben(dateiName, static_cast<std::int32_t>(Nummern.size()), Nummern, Fehler);
}

int TKnotenIndex::Laden(const std::string& dateiName) {
    // The index is emptied first, so every failed load leaves it empty.
    Nummern.clear();
    std::string bytes;
    try {
        bytes = GanzeDateiLesen(dateiName);
    } catch (const EQdException& e) {
        Fehler = e.Message;
        return 1;
    }
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const int n = bytes.size() >= 2 ? LeInt16(p) : -1;
    // The size must be exactly 2 + 2·n; for example, n = 4 needs 10 bytes.
    if (n < 0 || bytes.size() != 2 + 2 * static_cast<std::size_t>(n)) {
        Fehler = "Die Knotendatei \"" + dateiName + "\" ist beschädigt.";
        return 1;
    }
    Nummern.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) Nummern[static_cast<std::size_t>(i)] = LeInt16(p + 2 + 2 * i);
    return 0;
}

int TKnotenIndex::Position(std::int32_t hst) const {
    const auto it = std::find(Nummern.begin(), Nummern.end(), static_cast<std::int16_t>(hst));
    // The search compares the int16 cast, so the check against the full number rejects a stop
    // whose truncated number merely matches; for example, 65537 casts to 1. With duplicates, the
    // first position is returned.
    if (it == Nummern.end() || *it != hst) return -1;
    return static_cast<int>(it - Nummern.begin()) + 1;
}
