// The fare texts, tariff zones and rings of the route column (TKolonne::TarifangabenErmitteln).
#include <memory>

#include "fares/TarifPunkte.h"
#include "foundation/BeimVerlassen.h"
#include "foundation/IntegerList.h"
#include "stop_timetables/Kolonne.h"
#include "timetable/Fahrpreise.h"
#include "timetable/Gesamtfahrplan.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/LinienPlan.h"

namespace {

// Day-type code with which the second overload fetches or creates the line plan used for the
// tariff lookup.
constexpr std::int32_t kTarifTagesart = 8;

// Copies the four-slot value array together with its used count, so a row's zones or rings and
// their count always come from the same tariff point.
void WerteSetzen(std::array<std::int32_t, 4>& ziel, std::int32_t& anzahl, const TTarifWerte& quelle) {
    ziel = quelle.Werte;
    anzahl = quelle.Anzahl;
}

}  // namespace

void TKolonne::TarifangabenErmitteln(const TLinienPlan& tarifplan, const TKolonnenTarifDaten& daten,
                                     TKolonnenTarifErgebnis& ergebnis) {
    // Each row is first reset, so that rows no route serves, and rows left from an earlier run,
    // show no fare text, -1 zones and rings and a count of 0.
    for (int i = 0; i < Count(); ++i) {
        {
            TKolonnenzeile& z = *Items(i);
            z.Preisangabe.clear();
            z.Tarifzonen.fill(-1);
            z.Tarifringe.fill(-1);
            z.TarifzonenAnzahl = z.TarifringeAnzahl = 0;
        }
        bool ersterWeg = true;
        // Routes are numbered from 1 to MaxLinienwege inclusive; only routes that serve row i
        // contribute.
        for (int k = 1; k <= MaxLinienwege; ++k) {
            if (!Items(i)->Bedient(k)) continue;
            TIntegerList weg{daten.HSt};
            // Collects the stops of rows 0 to i where route k really stops: 0, pass-through and
            // tariff-border entries are skipped, so inserted border rows never enter a later path.
            for (int r = 0; r <= i; ++r) {
                const std::int32_t wert = Items(r)->Linienweg[k];
                if (wert != 0 && wert != LinienwegDurchfahrt && wert != LinienwegTarifgrenze)
                    weg.Add(Items(r)->HStNummer);
            }
            TTarifPunkte punkte;
            punkte.AusTarifplanErmitteln(tarifplan, weg, false, nullptr);
            punkte.LinieHinzufugen(daten.LinieMitRichtung, daten.AnzeigeLinie, daten.VMittel, 0, 0, nullptr);

            // The first served route sets the row's price text; a later route with a different
            // text turns it into "*" and flags the whole column. For example, routes giving "2"
            // and "3" leave "*".
            if (daten.Preisstufen && daten.PreisText) {
                const std::string text = daten.PreisText(punkte);
                TKolonnenzeile& z = *Items(i);
                if (z.Preisangabe.empty()) {
                    z.Preisangabe = text;
                } else if (z.Preisangabe != text) {
                    z.Preisangabe = "*";
                    ergebnis.Preisstufenunterschiede = true;
                }
            }

            // Zones and rings come only from the first route serving the row; later routes only
            // add to the price-text comparison.
            if (!ersterWeg) continue;
            ersterWeg = false;
            if (!daten.Tarifzonen || daten.Layout == 5 || daten.Layout == 6 || punkte.IsEmpty()) continue;
            // Overwritten for every row that gets this far, so the column result holds the first
            // tariff point of the last such row.
            ergebnis.Tarifzonen = punkte.Items(0)->Tarifzonen.Werte;
            ergebnis.Tarifringe = punkte.Items(0)->Tarifringe.Werte;
            const int letzter = punkte.Count() - 1;
            TIntegerList grenzen;
            // Border rows are inserted only when the second-to-last tariff point is the fare
            // border stop daten.Zahlgrenze and TarifgrenzpunkteVor finds border points before the
            // last one.
            if (punkte.Count() >= 2 && punkte.Items(letzter - 1)->Nummer == daten.Zahlgrenze &&
                punkte.TarifgrenzpunkteVor(letzter, grenzen)) {
                for (int g = 0; g < grenzen.Count(); ++g) {
                    const TKolonnenzeile& zeile = *Items(i);
                    auto grenze = std::make_unique<TKolonnenzeile>();
                    grenze->HStNummer = daten.Zahlgrenze;
                    for (int w = 1; w <= MaxLinienwege; ++w)
                        grenze->Linienweg[w] = zeile.Bedient(w) ? LinienwegTarifgrenze : zeile.Linienweg[w];
                    grenze->LuckeVor = zeile.LuckeVor;
                    grenze->LuckeNach = zeile.LuckeNach;
                    grenze->Preisangabe = zeile.Preisangabe;
                    const TTarifPunkt& p = *punkte.Items(grenzen[g]);
                    WerteSetzen(grenze->Tarifzonen, grenze->TarifzonenAnzahl, p.Tarifzonen);
                    WerteSetzen(grenze->Tarifringe, grenze->TarifringeAnzahl, p.Tarifringe);
                    if (i > 0) ZeileAusrichten(*grenze, *Items(i - 1));
                    // Inserting at i pushes the current row down one place; the increment keeps i
                    // on that row for the remaining routes and the final write.
                    Insert(i, std::move(grenze));
                    ++i;
                }
            }
            TKolonnenzeile& z = *Items(i);
            // The row itself gets the zones and rings of the last tariff point, the stop reached
            // at this row.
            WerteSetzen(z.Tarifzonen, z.TarifzonenAnzahl, punkte.Items(letzter)->Tarifzonen);
            WerteSetzen(z.Tarifringe, z.TarifringeAnzahl, punkte.Items(letzter)->Tarifringe);
            if (i > 0) ZeileAusrichten(z, *Items(i - 1));
        }
    }
    TarifzonenAusdunnen(ergebnis.Tarifzonen, ergebnis.Tarifringe);
}

// Does nothing without a non-empty fare table or a line plan; the plan stays locked during the
// lookup, and the guard's unlock call runs whenever the function is left.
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
