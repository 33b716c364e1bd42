// A leg's tariff points from the tariff plan of its line, and the inserted points worth showing.
//
// A tariff plan is a line timetable of traffic-day type 8 or 9 whose columns form blocks, one block per
// tariff route of the line (16 columns for type 8, 10 for type 9). The first column of a block orders the
// rows of its route (rows without a time-like value are not part of it), the second holds the fare-stage
// markers, the others the tariff areas, zones, rings and districts of each row.
#include <algorithm>
#include <cstddef>
#include <memory>

#include "fares/TarifPunkte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// The data kinds of a block's columns (TLinienPlan::SpalteFurDatenart).
constexpr int kDatenartLauf = 1;
constexpr int kDatenartZahlgrenze = 2;
struct TGruppenArten {
    int Erste;
    int Anzahl;
};
// Type 8: areas 1 and 2, zones 1 to 4, rings 1 to 4, districts 1 to 4.
constexpr TGruppenArten kBereiche8{3, 2};
// Type 9: areas 1 to 4 and zones 1 to 4, no rings and no districts.
constexpr TGruppenArten kBereiche9{3, 4};
constexpr TGruppenArten kZonen{7, 4};
constexpr TGruppenArten kRinge{11, 4};
constexpr TGruppenArten kKreise{15, 4};

// The cell of the block's column of that data kind in the row; -1 when the column lies beyond the plan.
int Zelle(const TLinienPlan& plan, int block, int datenart, int zeile) {
    const int spalte = plan.SpalteFurDatenart(block, datenart);
    if (spalte < 1 || spalte > plan.GetFahrtenAnzahl()) return -1;
    return plan.GetZeit(spalte, zeile);
}

void GruppeLesen(const TLinienPlan& plan, int block, int zeile, TGruppenArten arten, TTarifWerte& gruppe) {
    for (int art = arten.Erste; art < arten.Erste + arten.Anzahl; ++art) {
        const int wert = Zelle(plan, block, art, zeile);
        if (wert != -1) gruppe.Anhaengen(wert);
    }
}

// The bold flag of a plan row, as the points carry it in Reserve.
constexpr std::int32_t kFett = 1;

// The first block whose tariff route covers the sequence, 0 when none does.
int TarifblockSuchen(const TLinienPlan& plan, const TIntegerList& haltestellen, bool kurzen,
                     TIntegerList& uebersprungen, TStopfolgeTreffer& treffer) {
    for (int b = 1;; ++b) {
        const int spalte = plan.SpalteFurDatenart(b, kDatenartLauf);
        if (spalte < 1 || spalte > plan.GetFahrtenAnzahl()) return 0;
        if (plan.StopfolgeSuchen(spalte, haltestellen, kurzen, &uebersprungen, treffer)) return b;
    }
}

int ZeileAn(const THStZeilen& route, int position) {
    return route.Zeilen[static_cast<std::size_t>(position - 1)];
}

// The part routes of the whole tariff route of the block.
THStTeilstrecken TeilstreckenDerRoute(const TLinienPlan& plan, int block, const THStZeilen& route) {
    THStTeilstrecken strecke;
    for (int p = 1; p <= route.Anzahl; ++p) {
        const int zeile = ZeileAn(route, p);
        strecke.Haltestellen.Add(plan.HStNummer[static_cast<std::size_t>(zeile)]);
        strecke.Nummern.Hinzufugen(Zelle(plan, block, kDatenartZahlgrenze, zeile));
    }
    strecke.Nummern.Vervollstaendigen();
    return strecke;
}

// The point of a plan row with its part routes; a stop the sequence skipped stands as the fare-stage pseudo
// stop.
std::unique_ptr<TTarifPunkt> PunktDerZeile(const TLinienPlan& plan, int block, int zeile, bool uebersprungen,
                                           TTeilstreckenPaar paar) {
    auto punkt = std::make_unique<TTarifPunkt>();
    if (uebersprungen) {
        punkt->Nummer = ErsteZahlgrenzeHSt;
        punkt->AnzeigeNummer = ErsteZahlgrenzeHSt;
    } else {
        punkt->Nummer = plan.HStNummer[static_cast<std::size_t>(zeile)];
        punkt->AnzeigeNummer = plan.ZugeordneteHStNummer[static_cast<std::size_t>(zeile)];
        punkt->Reserve = plan.IstFett(zeile) ? kFett : 0;
    }
    punkt->Zahlgrenze = Zelle(plan, block, kDatenartZahlgrenze, zeile);
    punkt->Teilstrecke1 = paar.A;
    punkt->Teilstrecke2 = paar.B;
    const bool typ8 = plan.VTag == 8;
    GruppeLesen(plan, block, zeile, typ8 ? kBereiche8 : kBereiche9, punkt->Tarifbereiche);
    GruppeLesen(plan, block, zeile, kZonen, punkt->Tarifzonen);
    if (typ8) {
        GruppeLesen(plan, block, zeile, kRinge, punkt->Tarifringe);
        GruppeLesen(plan, block, zeile, kKreise, punkt->Kreise);
    }
    return punkt;
}

// At the ends of the leg a part route that only the rest of the tariff route travels is dropped (-1: none).
void RandteilstreckenEntfernen(TTarifPunkte& punkte, std::int32_t amAnfang, std::int32_t amEnde) {
    if (amAnfang != -1)
        for (int i = 0; i < punkte.Count() && punkte.Items(i)->Teilstrecke2 == amAnfang; ++i)
            punkte.Items(i)->Teilstrecke2 = -1;
    if (amEnde != -1)
        for (int i = punkte.Count() - 1; i >= 0 && punkte.Items(i)->Teilstrecke1 == amEnde; --i) {
            punkte.Items(i)->Teilstrecke1 = punkte.Items(i)->Teilstrecke2;
            punkte.Items(i)->Teilstrecke2 = -1;
        }
}

}  // namespace

bool TTarifPunkte::AusTarifplanErmitteln(const TLinienPlan& plan, const TIntegerList& haltestellen,
                                         bool kurzen, THStTeilstrecken* teilstrecken) {
    Clear();
    if (plan.GetFahrtenAnzahl() < 1) return false;

    TStopfolgeTreffer treffer;
    TIntegerList uebersprungen;
    const int block = TarifblockSuchen(plan, haltestellen, kurzen, uebersprungen, treffer);
    if (block == 0) return false;

    Tarifart = plan.VTag;
    Fahrplanperiode = plan.Geltungszeit;
    const THStTeilstrecken strecke = TeilstreckenDerRoute(plan, block, treffer.Route);

    const int s = treffer.ErstePos;
    const int e = treffer.LetztePos;
    for (int p = s; p <= e; ++p)
        Add(PunktDerZeile(plan, block, ZeileAn(treffer.Route, p), uebersprungen.Contains(p),
                          strecke.Nummern.Get(p - 1)));

    const TTeilstreckenPaar anfang = strecke.Nummern.Get(s - 1);
    const TTeilstreckenPaar ende = strecke.Nummern.Get(e - 1);
    RandteilstreckenEntfernen(*this, anfang.B == -1 || anfang.B == ende.B ? -1 : anfang.B,
                              ende.B == -1 || ende.A == anfang.A ? -1 : ende.A);

    if (teilstrecken) teilstrecken->Assign(strecke);
    return true;
}

bool TTarifPunkte::TarifgrenzpunkteVor(int a, TIntegerList& liste) const {
    liste.Clear();
    if (a <= 0 || a >= Count()) return false;
    int n = a - 1;
    while (n > 0 && Items(n)->Nummer == ErsteZahlgrenzeHSt) --n;
    for (int i = n; i <= a; ++i) liste.Add(i);

    auto zonen = [this](int i) -> const auto& {
        return Items(i)->Tarifzonen.Werte;
    };
    // Every zone of point von is among the zones of point in.
    auto alleIn = [&](int von, int in) {
        const auto& werte = zonen(in);
        for (const std::int32_t z : zonen(von))
            if (z != -1 && std::find(werte.begin(), werte.end(), z) == werte.end()) return false;
        return true;
    };
    int k = 1;
    while (k <= liste.Count() - 2) {
        const int d = liste[k];
        const int f = liste[k - 1];
        const int e = liste[k + 1];
        if ((zonen(d) == zonen(f) && d > 1) || zonen(d) == zonen(e) ||
            (d > 1 && alleIn(f, d) && alleIn(e, d)))
            liste.Delete(k);
        else
            ++k;
    }
    if (liste.Count() > 0) liste.Delete(0);
    if (liste.Count() > 0) liste.Delete(liste.Count() - 1);
    return liste.Count() > 0;
}
