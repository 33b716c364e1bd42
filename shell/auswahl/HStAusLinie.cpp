#include "shell/auswahl/HStAusLinie.h"

#include <memory>

#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

int THStAusLinieZeilen::IndexOfAnzeigeHSt(std::int32_t hst, int start) const {
    for (int i = std::max(0, start); i < Count(); ++i)
        if (Items(i)->AnzeigeHSt == hst) return i;
    return -1;
}

TLinienSchluessel LinienSchluesselWaehlen(const std::string& t,
                                          const std::function<bool(const std::string&)>& vorhanden) {
    if (LinieHatRichtung(t)) {
        const std::string gegen = LinieGegenrichtung(t);
        if (vorhanden(t)) return {t, vorhanden(gegen)};
        if (vorhanden(gegen)) return {gegen, false};
        return {t, false};
    }
    if (vorhanden(t)) return {t, false};
    if (vorhanden(t + "H")) return {t + "H", vorhanden(t + "R")};
    if (vorhanden(t + "R")) return {t + "R", false};
    return {t, false};
}

bool LinienSchluesselVorhanden(const TGesamtfahrplan& gesamtfahrplan, const std::string& schluessel) {
    for (int vtag = 1; vtag <= 3; ++vtag)
        if (gesamtfahrplan.LinienPlanVorhanden(schluessel, vtag)) return true;
    return false;
}

void THStAusLinie::ZeilenAufbauen(const std::string& text) {
    const TLinienSchluessel wahl = LinienSchluesselWaehlen(text, [this](const std::string& s) {
        return FGesamtfahrplan && LinienSchluesselVorhanden(*FGesamtfahrplan, s);
    });
    Schluessel = wahl.Schluessel;
    RichtungMoeglich = wahl.RichtungMoeglich;
    Zeilen.Clear();
    const std::string ohneRichtung = LinieOhneRichtung(Schluessel);
    TitelName = ohneRichtung;
    VMittel = 0;
    if (FGesamtfahrplan) {
        // The read bracket releases each plan and closes the store again when it was closed before.
        TGesamtfahrplanLeseKlammer klammer(*FGesamtfahrplan);
        for (int vtag = 1; vtag <= 3; ++vtag) {
            const TLinienPlan* plan = klammer.Holen(Schluessel, vtag);
            if (!plan) continue;
            if (VMittel == 0) {
                TitelName = plan->ExtLinie;
                VMittel = plan->VMittel;
            }
            PlanZeilenMischen(*plan, vtag);
        }
    }
    for (int i = 0; i < Zeilen.Count(); ++i) WeitereLinienEintragen(*Zeilen.Items(i), ohneRichtung);
}

// The real stops of the plan of the day type merged into the rows in their order: a stop already listed
// (at or after the last one merged) is marked served that day, any other is inserted there.
void THStAusLinie::PlanZeilenMischen(const TLinienPlan& plan, int vtag) {
    int p = 0;
    const int anzahl = plan.GetHStAnz();
    for (int r = 1; r <= anzahl; ++r) {
        const std::int32_t such = plan.HStNummer[static_cast<std::size_t>(r)];
        // A run of rows of one stop counts once, by its last row.
        if (r < anzahl && plan.HStNummer[static_cast<std::size_t>(r + 1)] == such) continue;
        if (FHaltestellen && !FHaltestellen->IstEchteHaltestelle(such)) continue;
        const std::int32_t anzeige = plan.ZugeordneteHStNummer[static_cast<std::size_t>(r)];
        const int j = Zeilen.IndexOfAnzeigeHSt(anzeige, p);
        if (j >= 0) {
            Zeilen.Items(j)->Bedient[static_cast<std::size_t>(vtag - 1)] = true;
            p = j + 1;
        } else {
            auto zeile = std::make_unique<THStAusLinieZeile>();
            zeile->SuchHSt = such;
            zeile->AnzeigeHSt = anzeige;
            zeile->Bedient[static_cast<std::size_t>(vtag - 1)] = true;
            Zeilen.Insert(p, std::move(zeile));
            ++p;
        }
    }
}

// The stop table's other lines at the row's stop; a day type counts as served only when the table's lines
// serve the stop that day too (a stop the table lacks is served on none).
void THStAusLinie::WeitereLinienEintragen(THStAusLinieZeile& zeile, const std::string& ohneRichtung) const {
    const THStTabEintrag* eintrag = FTabelle ? FTabelle->FindEintrag(zeile.SuchHSt) : nullptr;
    if (!eintrag) {
        zeile.Bedient = {};
        return;
    }
    std::array<bool, 3> tagesart{};
    for (int k = 0; k < eintrag->Linien.Count(); ++k) {
        const THStTabBedLinie& linie = *eintrag->Linien.Items(k);
        if (linie.Linie != ohneRichtung) zeile.WeitereLinien += ExterneLiniennummer(linie.Linie) + " ";
        for (int v = 1; v <= 3; ++v)
            if (linie.BedientAnTagesart(v)) tagesart[static_cast<std::size_t>(v - 1)] = true;
    }
    for (std::size_t v = 0; v < 3; ++v) zeile.Bedient[v] = zeile.Bedient[v] && tagesart[v];
}

std::array<std::string, 5> THStAusLinie::GridZeile(int index) const {
    if (Zeilen.Count() == 0) return {"", "", "", "Keine Haltestellen vorhanden", ""};
    const THStAusLinieZeile& zeile = *Zeilen.Items(index);
    std::array<std::string, 5> zellen;
    for (std::size_t v = 0; v < 3; ++v) zellen[v] = zeile.Bedient[v] ? " o" : "";
    zellen[3] = FHaltestellen ? FHaltestellen->GetKurzname(VMittel, zeile.AnzeigeHSt)
                              : std::to_string(zeile.AnzeigeHSt);
    zellen[4] = zeile.WeitereLinien;
    return zellen;
}

int THStAusLinie::ZeileDerHaltestelle(std::int32_t hst) const {
    if (Zeilen.Count() == 0) return -1;
    const int i = Zeilen.IndexOfAnzeigeHSt(hst, 0);
    return i >= 0 ? i : 0;
}
