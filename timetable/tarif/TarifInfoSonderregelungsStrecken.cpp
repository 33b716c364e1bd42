/*
 * Loads the stop sequences of one tag from the tariff information file and tests a stop list
 * against them. The derived class's constructor fixes the tag letter, LoadFromFile fills the list,
 * and both tests only read it, passing over null entries.
 */
#include "timetable/tarif/TarifInfoSonderregelungsStrecken.h"

#include <algorithm>
#include <memory>

#include "foundation/system/Fehler.h"
#include "timetable/tarif/TarifInfo.h"

void TSonderregelungsStrecken::LoadFromFile(const std::string& dateiName) {
    Clear();
    TTarifInfoDatei datei(dateiName);
    for (int i = 0; i < datei.Count(); ++i) {
        const std::string& zeile = datei.Zeile(i);
        // substr(2) drops the tag and its separator, so "N:12,15" yields the comma text "12,15".
        if (zeile.size() <= 2 || zeile.front() != FKennung) continue;
        auto strecke = std::make_unique<TIntegerList>();
        try {
            strecke->SetCommaText(std::string_view(zeile).substr(2));
        } catch (const EConvertError& e) {
            datei.FehlerMelden(i, e.Message);
            continue;
        }
        Add(std::move(strecke));
    }
    datei.FehlerAusloesen();
}

bool TNahbereichsSonderregelungsStrecken::IstNahbereichsStrecke(const TIntegerList& haltestellen) const {
    if (haltestellen.IsEmpty()) return false;
    for (int i = 0; i < Count(); ++i) {
        const TIntegerList* strecke = Items(i);
        // The count check keeps std::equal inside the sequence: against 4,7,9 the stops 4,7 match,
        // but 7,9 do not (they are not at the start) and 4,7,9,11 do not.
        if (strecke && strecke->Count() >= haltestellen.Count() &&
            std::equal(haltestellen.begin(), haltestellen.end(), strecke->begin()))
            return true;
    }
    return false;
}

bool TTeilstreckenSonderregelungsStrecken::IstTeilstrecke(const TIntegerList& haltestellen) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i) && Items(i)->ContainsRun(haltestellen)) return true;
    return false;
}
