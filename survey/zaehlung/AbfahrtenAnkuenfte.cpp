/*
 * Builds a count's departure and arrival list from the store's weekday timetables. Each trip's
 * stop sequence is split into visits, which are runs of consecutive rows at the same stopping
 * point. A visit becomes one service record when it yields an arrival or a departure time. A
 * second pass gives each service the lines seen at its stop. An optional list then keeps one
 * service per stop and line.
 */
#include "survey/zaehlung/AbfahrtenAnkuenfte.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "survey/zaehlung/QLMBedienung.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/Geodaesie.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// Leaves lat and lon untouched when there is no stop or its Gauss-Krüger values are not positive,
// so the record keeps its NaN defaults and writes empty coordinate fields.
void Koordinaten(const THaltestelle* h, double& lat, double& lon) {
    if (h == nullptr || h->X <= 0 || h->Y <= 0) return;
    const TGeoKoordinate g = GaussKruegerNachWGS84(h->X, h->Y);
    lat = g.Breite;
    lon = g.Laenge;
}

std::string Langname(const TLinienPlan& plan, std::int32_t nr) {
    // Empty when the plan has no stop table.
    return plan.Haltestellen != nullptr ? plan.Haltestellen->GetLangname(0, nr) : std::string();
}

// The time of the trip at the row for arrival (ankunft) or departure: -1 when there is none or its
// mark forbids it (a boarding-only time gives no arrival, an alighting-only time no departure).
int Zeit(const TLinienPlan& plan, int fahrt, int zeile, bool ankunft) {
    const int t = plan.GetZeit(fahrt, zeile);
    if (t < 0) return -1;
    if (ankunft && IstNurEinstiegZeit(t)) return -1;
    if (!ankunft && IstNurAusstiegZeit(t)) return -1;
    // The hold marks are stripped before the check; anything that is then no valid time counts as
    // no time.
    const int plain = ZeitOhneHaltMarke(t);
    return IstZeitwert(plain) ? plain : -1;
}

}  // namespace

void AbfahrtenAnkuenfteErmitteln(TGesamtfahrplan& gesamtfahrplan, TQLMBedienungsliste* bedienungen,
                                 TQLMBedienungsliste* haltestellenLinien, const TFussnoten* fussnoten) {
    if (bedienungen == nullptr) return;
    bedienungen->Clear();
    if (fussnoten == nullptr) fussnoten = ::Fussnoten;
    TIntegerList schule, ausgeschlossen;
    if (fussnoten != nullptr) {
        for (int i = 0; i < fussnoten->Count(); ++i) {
            const auto* f = dynamic_cast<const TFussnote*>(fussnoten->Items(i));
            // Footnote number 0 is skipped, so a trip whose footnote fields are 0 is neither a
            // school trip nor left out.
            if (f == nullptr || f->FN == 0) continue;
            if (f->BU == 'S') schule.Add(f->FN);
            if (f->BU == 'F') ausgeschlossen.Add(f->FN);
        }
    }
    std::map<std::int32_t, TMyStringList> linienJeHSt;
    {
        // The block bounds the bracket's lifetime: plans are fetched only through it, and it ends
        // before the records are post-processed.
        TGesamtfahrplanLeseKlammer klammer(gesamtfahrplan);
        for (int i = 0; i < gesamtfahrplan.Index.Count(); ++i) {
            const TGesamtfahrplanIndexEintrag eintrag = gesamtfahrplan.Index.GetEintrag(i);
            if (eintrag.Temporar || eintrag.VTag != 1) continue;
            const TLinienPlan* plan = klammer.Holen(eintrag.Linie, eintrag.VTag);
            if (plan == nullptr || plan->Geltungszeit == "XXX") continue;
            const std::string linie = LinieOhneRichtung(plan->Linie);
            const std::string vu = LinienVerkehrsunternehmenText(plan->Linie);
            for (int fahrt = 1; fahrt <= plan->GetFahrtenAnzahl(); ++fahrt) {
                const int fn1 = plan->GetFussnote1(fahrt);
                const int fna = plan->GetFussnoteFA(fahrt);
                if (!plan->IstFahrtAktiv(fahrt) || ausgeschlossen.Contains(fn1) || ausgeschlossen.Contains(fna))
                    continue;
                THStZeilen folge;
                const int n = plan->FahrtHStFolge(fahrt, false, folge);
                if (n == 0) continue;
                const auto zeileBei = [&](int pos) { return folge.Zeilen[static_cast<std::size_t>(pos)]; };
                // The direction name is the long name of the stop at the last row of the trip's
                // sequence.
                const std::int32_t ziel = plan->HStNummer[static_cast<std::size_t>(zeileBei(n - 1))];
                const TFahrtattribut attribut = plan->GetAttribute(fahrt);
                int pos = 0;
                while (pos < n) {
                    const THaltepunktEintrag punkt = plan->GetHaltepunktEintrag(zeileBei(pos));
                    // Following rows with the same stopping-point entry join the visit; entries A,
                    // A, B give one visit of rows 0 to 1 and one of row 2.
                    int ende = pos;
                    while (ende + 1 < n && plan->GetHaltepunktEintrag(zeileBei(ende + 1)) == punkt) ++ende;
                    // The arrival is read at the visit's first row and the departure at its last.
                    // The trip's first visit gets no arrival and its last no departure. With A, A,
                    // B the first visit only departs, at its second row, and B only arrives.
                    const int anZeile = pos > 0 ? zeileBei(pos) : -1;
                    const int abZeile = ende < n - 1 ? zeileBei(ende) : -1;
                    int an = -1, ab = -1;
                    // Boarding-only rows give no arrival and alighting-only rows no departure; a
                    // request stop in that direction (-1 arrival, 1 departure) gives none either.
                    if (anZeile > 0 && !plan->IstNurEinsteigen(anZeile) &&
                        !plan->BedarfHalte.IstBedarfHalt(-1, fahrt, anZeile))
                        an = Zeit(*plan, fahrt, anZeile, true);
                    if (abZeile > 0 && !plan->IstNurAussteigen(abZeile) &&
                        !plan->BedarfHalte.IstBedarfHalt(1, fahrt, abZeile))
                        ab = Zeit(*plan, fahrt, abZeile, false);
                    // A visit with neither time yields no record.
                    if (an >= 0 || ab >= 0) {
                        const int erste = zeileBei(pos);
                        auto b = std::make_unique<TQLMBedienung>(0, bedienungen);
                        b->HStID = plan->HStNummer[static_cast<std::size_t>(erste)];
                        b->HStName = Langname(*plan, b->HStID);
                        const char mast = plan->GetHaltepunkt(erste);
                        if (mast != 0) b->Mast = std::string(1, mast);
                        b->Linie = linie;
                        b->RichtName = Langname(*plan, ziel);
                        b->FahrtNr = attribut.Zug;
                        b->KursNr = attribut.Kurs;
                        b->Schule = schule.Contains(fn1) || schule.Contains(fna);
                        b->Anruf = plan->IstASTFahrt(fahrt);
                        b->Ankunft = an;
                        b->Abfahrt = ab;
                        b->VU = vu;
                        Koordinaten(plan->GetHaltestelle(erste), b->LatHSt, b->LonHSt);
                        Koordinaten(plan->GetAnzeigeHaltestelle(erste), b->LatMast, b->LonMast);
                        linienJeHSt[b->HStID].AddUnique(linie);
                        // The reference is taken before the move empties b; ZaehlID becomes the
                        // list's count, a running number from 1 in insertion order.
                        TQLMBedienung& ref = *b;
                        bedienungen->Add(std::move(b));
                        ref.ZaehlID = bedienungen->Count();
                    }
                    pos = ende + 1;
                }
            }
        }
    }
    for (int i = 0; i < bedienungen->Count(); ++i) {
        TQLMBedienung* b = bedienungen->GetBedienung(i);
        const auto it = linienJeHSt.find(b->HStID);
        if (it == linienJeHSt.end()) continue;
        b->LinienHSt.Assign(it->second);
        b->LinienRein = it->second.Count() == 1;
    }
    if (haltestellenLinien == nullptr) return;
    haltestellenLinien->Clear();
    std::map<std::pair<std::int32_t, std::string>, bool> gesehen;
    for (int i = 0; i < bedienungen->Count(); ++i) {
        const TQLMBedienung* b = bedienungen->GetBedienung(i);
        // Only the first service of each stop and line is copied; because count ids rise in list
        // order, it is the one with the smallest id.
        if (!gesehen.emplace(std::make_pair(b->HStID, b->Linie), true).second) continue;
        auto kopie = std::make_unique<TQLMBedienung>(0, haltestellenLinien);
        kopie->Assign(*b);
        haltestellenLinien->Add(std::move(kopie));
    }
    haltestellenLinien->Sortieren(2);
}
