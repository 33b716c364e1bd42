/*
 * Reads the F lines of the tariff information file into entries that each hold a line, two stops
 * and the tariff points placed between them, and looks entries up by line and stop pair.
 * LoadFromFile must run before the lookups. The lookups strip the direction letter from the line
 * they are asked for, since the file stores lines without it, and they accept the two stops in
 * either order.
 */
#include "timetable/tarif/TarifInfoTarifzonenErganzungen.h"

#include <memory>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/Fehler.h"
#include "foundation/text/Zahltexte.h"
#include "timetable/grund/LinienName.h"
#include "timetable/tarif/TarifInfo.h"

namespace {

// Turns an item into a stop number and throws EConvertError otherwise, so that LoadFromFile can
// report the line and skip it.
std::int32_t Haltestelle(const std::string& text) {
    int zahl = 0;
    if (!GanzeZahlLesen(text, zahl)) throw EConvertError("'" + text + "' ist kein gültiger Integerwert");
    return zahl;
}

}  // namespace

void TTarifzonenErganzungen::LoadFromFile(const std::string& dateiName) {
    Clear();
    TTarifInfoDatei datei(dateiName);
    for (int i = 0; i < datei.Count(); ++i) {
        const std::string& zeile = datei.Zeile(i);
        // More than 9 characters leave rest non-empty once the tag and separator are cut, so
        // rest.back() below is always valid.
        if (zeile.size() <= 9 || zeile.front() != 'F') continue;
        std::string rest = zeile.substr(2);
        if (rest.back() == ';') rest.pop_back();
        TMyStringList teile;
        teile.SetCommaText(rest);
        // Items 0 to 2 are the line and the two stops, so a line without at least one tariff point
        // is dropped without a report.
        if (teile.Count() < 4) continue;
        auto eintrag = std::make_unique<TTarifzonenErganzung>();
        eintrag->Linie = teile[0];
        try {
            eintrag->HStA = Haltestelle(teile[1]);
            eintrag->HStB = Haltestelle(teile[2]);
        } catch (const EConvertError& e) {
            datei.FehlerMelden(i, e.Message);
            continue;
        }
        for (int t = 3; t < teile.Count(); ++t) {
            auto punkt = std::make_unique<TTarifPunkt>();
            punkt->SetText(teile[t]);
            eintrag->Tarifpunkte.Add(std::move(punkt));
        }
        Add(std::move(eintrag));
    }
    datei.FehlerAusloesen();
}

int TTarifzonenErganzungen::IndexOfErganzung(const std::string& linie, std::int32_t hstA,
                                             std::int32_t hstB) const {
    const std::string ohneRichtung = LinieOhneRichtung(linie);
    for (int i = 0; i < Count(); ++i) {
        const TTarifzonenErganzung* e = Items(i);
        // Either order of the stops matches: an entry stored for stops 100 and 200 is also found
        // for a request of 200, 100.
        if (e && e->Linie == ohneRichtung &&
            ((e->HStA == hstA && e->HStB == hstB) || (e->HStA == hstB && e->HStB == hstA)))
            return i;
    }
    return -1;
}

TTarifzonenErganzung* TTarifzonenErganzungen::FindErganzung(const std::string& linie, std::int32_t hstA,
                                                            std::int32_t hstB) const {
    const int i = IndexOfErganzung(linie, hstA, hstB);
    return i >= 0 ? Items(i) : nullptr;
}

bool TTarifzonenErganzungen::HatLinie(const std::string& linie) const {
    const std::string ohneRichtung = LinieOhneRichtung(linie);
    for (int i = 0; i < Count(); ++i)
        if (Items(i) && Items(i)->Linie == ohneRichtung) return true;
    return false;
}
