// The fare texts, tariff zones and rings of the route column (TKolonne::TarifangabenErmitteln).
#include <memory>

#include "fares/TarifPunkte.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/system/BeimVerlassen.h"
#include "stop_timetables/modell/Kolonne.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/tarif/Fahrpreise.h"

namespace {

constexpr std::int32_t kTarifTagesart = 8;

void WerteSetzen(std::array<std::int32_t, 4>& ziel, std::int32_t& anzahl, const TTarifWerte& quelle) {
    ziel = quelle.Werte;
    anzahl = quelle.Anzahl;
}

// The tariff points of way k from the timetable's stop to row i: the rows where the way stops.
TIntegerList WegBisZeile(const TKolonne& kolonne, int i, int k, std::int32_t hst) {
    TIntegerList weg{hst};
    for (int r = 0; r <= i; ++r) {
        const std::int32_t wert = kolonne.Items(r)->Linienweg[k];
        if (wert != 0 && wert != LinienwegDurchfahrt && wert != LinienwegTarifgrenze)
            weg.Add(kolonne.Items(r)->HStNummer);
    }
    return weg;
}

// The first way's fare text stands; a different one on a further way makes it "*".
void PreisangabeSetzen(TKolonnenzeile& z, const std::string& text, TKolonnenTarifErgebnis& ergebnis) {
    if (z.Preisangabe.empty()) {
        z.Preisangabe = text;
    } else if (z.Preisangabe != text) {
        z.Preisangabe = "*";
        ergebnis.Preisstufenunterschiede = true;
    }
}

// Inserts before row i one fare-boundary row per boundary point, a copy of row i's ways (the ways that
// stop there marked as boundary) with the point's zones and rings; the row's new place.
int TarifgrenzenEinfuegen(TKolonne& kolonne, int i, const TTarifPunkte& punkte, const TIntegerList& grenzen,
                          std::int32_t zahlgrenze) {
    for (int g = 0; g < grenzen.Count(); ++g) {
        const TKolonnenzeile& zeile = *kolonne.Items(i);
        auto grenze = std::make_unique<TKolonnenzeile>();
        grenze->HStNummer = zahlgrenze;
        for (int w = 1; w <= MaxLinienwege; ++w)
            grenze->Linienweg[w] = zeile.Bedient(w) ? LinienwegTarifgrenze : zeile.Linienweg[w];
        grenze->LuckeVor = zeile.LuckeVor;
        grenze->LuckeNach = zeile.LuckeNach;
        grenze->Preisangabe = zeile.Preisangabe;
        const TTarifPunkt& p = *punkte.Items(grenzen[g]);
        WerteSetzen(grenze->Tarifzonen, grenze->TarifzonenAnzahl, p.Tarifzonen);
        WerteSetzen(grenze->Tarifringe, grenze->TarifringeAnzahl, p.Tarifringe);
        if (i > 0) TKolonne::ZeileAusrichten(*grenze, *kolonne.Items(i - 1));
        kolonne.Insert(i, std::move(grenze));
        ++i;
    }
    return i;
}

// Zones and rings of row i from the first way's points: the timetable's own from the first point, the
// row's from the last, with the fare boundaries crossed just before the row (after the fare-boundary
// stop) as rows of their own; the row's new place.
int ZonenDerZeileSetzen(TKolonne& kolonne, int i, const TTarifPunkte& punkte, std::int32_t zahlgrenze,
                        TKolonnenTarifErgebnis& ergebnis) {
    ergebnis.Tarifzonen = punkte.Items(0)->Tarifzonen.Werte;
    ergebnis.Tarifringe = punkte.Items(0)->Tarifringe.Werte;
    const int letzter = punkte.Count() - 1;
    TIntegerList grenzen;
    if (punkte.Count() >= 2 && punkte.Items(letzter - 1)->Nummer == zahlgrenze &&
        punkte.TarifgrenzpunkteVor(letzter, grenzen))
        i = TarifgrenzenEinfuegen(kolonne, i, punkte, grenzen, zahlgrenze);
    TKolonnenzeile& z = *kolonne.Items(i);
    WerteSetzen(z.Tarifzonen, z.TarifzonenAnzahl, punkte.Items(letzter)->Tarifzonen);
    WerteSetzen(z.Tarifringe, z.TarifringeAnzahl, punkte.Items(letzter)->Tarifringe);
    if (i > 0) TKolonne::ZeileAusrichten(z, *kolonne.Items(i - 1));
    return i;
}

}  // namespace

void TKolonne::TarifangabenErmitteln(const TLinienPlan& tarifplan, const TKolonnenTarifDaten& daten,
                                     TKolonnenTarifErgebnis& ergebnis) {
    const bool zonen = daten.Tarifzonen && daten.Layout != 5 && daten.Layout != 6;
    for (int i = 0; i < Count(); ++i) {
        {
            TKolonnenzeile& z = *Items(i);
            z.Preisangabe.clear();
            z.Tarifzonen.fill(-1);
            z.Tarifringe.fill(-1);
            z.TarifzonenAnzahl = z.TarifringeAnzahl = 0;
        }
        bool ersterWeg = true;
        for (int k = 1; k <= MaxLinienwege; ++k) {
            if (!Items(i)->Bedient(k)) continue;
            TTarifPunkte punkte;
            punkte.AusTarifplanErmitteln(tarifplan, WegBisZeile(*this, i, k, daten.HSt), false, nullptr);
            punkte.LinieHinzufugen(daten.LinieMitRichtung, daten.AnzeigeLinie, daten.VMittel, 0, 0, nullptr);
            if (daten.Preisstufen && daten.PreisText)
                PreisangabeSetzen(*Items(i), daten.PreisText(punkte), ergebnis);
            if (!ersterWeg) continue;
            ersterWeg = false;
            if (zonen && !punkte.IsEmpty())
                i = ZonenDerZeileSetzen(*this, i, punkte, daten.Zahlgrenze, ergebnis);
        }
    }
    TarifzonenAusdunnen(ergebnis.Tarifzonen, ergebnis.Tarifringe);
}

void TKolonne::TarifangabenErmitteln(TGesamtfahrplan& gesamtfahrplan, const std::string& linie,
                                     const TKolonnenTarifDaten& daten, TKolonnenTarifErgebnis& ergebnis) {
    if (!Fahrpreise || Fahrpreise->IsEmpty()) return;
    const std::shared_ptr<TLinienPlan> plan = gesamtfahrplan.LinienPlanHolenOderAnlegen(
        linie, kTarifTagesart, TarifzonenErganzungen, BesondereLinien);
    if (!plan) return;
    gesamtfahrplan.LinienPlanSperren(plan.get());
    TBeimVerlassen freigeben([&] { gesamtfahrplan.LinienPlanFreigeben(plan.get()); });
    TarifangabenErmitteln(*plan, daten, ergebnis);
}
