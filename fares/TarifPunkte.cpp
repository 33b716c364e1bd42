// The tariff-point list of a route: its segments, the fare stages and part routes of its points, the point
// and route queries and the column alignment.
#include "fares/TarifPunkte.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "fares/TarifzonenKombination.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/TarifgebietCodes.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/tarif/TarifInfoBesondereLinien.h"

namespace {

// Zones, areas and rings of the zone and ring tariff are those of the tariff data of kind 8.
constexpr int kTarifart8 = 8;
// Area 100: the inner city part area, in which changing is free.
constexpr std::int32_t kTeilbereichInnenstadt = 100;
// Fare-stage numbers 1 to 98; 99 is a fare stage without number.
constexpr std::int32_t kZahlgrenzeOhneNummer = 99;

// Rail lines whose numbers look like those of buses (904 among them, like its neighbours).
constexpr std::array<std::string_view, 10> kSchienenlinien = {"901", "902", "903", "904", "911",
                                                              "912", "913", "915", "921", "922"};

// Only the first Anzahl slots are checked, capped at MaxAnzahl, so values in later slots are
// ignored.
bool InErstenSlots(const TTarifWerte& gruppe, std::int32_t wert) {
    for (int s = 0; s < gruppe.Anzahl && s < TTarifWerte::MaxAnzahl; ++s)
        if (gruppe.Werte[static_cast<std::size_t>(s)] == wert) return true;
    return false;
}

}  // namespace

// A line counts as rail when its transport code lies between vmUBahn and vmRBahn or is a footpath.
// Otherwise its number without direction is looked up in the fixed list, so "904" counts as rail
// whatever its code.
bool IstSchienenlinie(const std::string& linie) {
    const int vm = LinienVerkehrsmittel(linie);
    if ((vm >= vmUBahn && vm <= vmRBahn) || vm == vmFussweg) return true;
    const std::string ohne = LinieOhneRichtung(linie);
    return std::find(kSchienenlinien.begin(), kSchienenlinien.end(), ohne) != kSchienenlinien.end();
}

// ---- segments ----

void TTarifPunktLinie::Assign(const TTarifPunktLinie& quelle) {
    Linie = quelle.Linie;
    AnzeigeLinie = quelle.AnzeigeLinie;
    Verkehrsmittel = quelle.Verkehrsmittel;
    FahrtNummer = quelle.FahrtNummer;
    ErsterPunkt = quelle.ErsterPunkt;
    Teilstrecken.Assign(quelle.Teilstrecken);
}

void TTarifPunktLinien::Assign(const TTarifPunktLinien& quelle) {
    // Without this guard, Clear would empty the source before anything is copied. Each segment is
    // copied into a new object, so the two lists share no items.
    if (&quelle == this) return;
    Clear();
    for (int i = 0; i < quelle.Count(); ++i) {
        auto linie = std::make_unique<TTarifPunktLinie>();
        linie->Assign(*quelle.Items(i));
        Add(std::move(linie));
    }
}

bool TTarifPunktLinien::HatVerkehrsmittel(int verkehrsmittel) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Verkehrsmittel == verkehrsmittel) return true;
    return false;
}

// ---- the list ----

TTarifPunkte::TTarifPunkte() {
    KopfLeeren();
}

// Points, segments and header fields are all reset, so a reused list carries no old times, period
// or owner window.
void TTarifPunkte::Clear() {
    TMyList<TTarifPunkt>::Clear();
    Linien.Clear();
    KopfLeeren();
}

void TTarifPunkte::Assign(const TTarifPunkte& quelle) {
    // Uses the same self-assignment guard as for segments. Points are copied into new objects, and
    // the header fields are copied directly.
    if (&quelle == this) return;
    Clear();
    for (int i = 0; i < quelle.Count(); ++i) {
        auto punkt = std::make_unique<TTarifPunkt>();
        punkt->Assign(*quelle.Items(i));
        Add(std::move(punkt));
    }
    Linien.Assign(quelle.Linien);
    Tarifart = quelle.Tarifart;
    Abfahrtszeit = quelle.Abfahrtszeit;
    Ankunftszeit = quelle.Ankunftszeit;
    Verkehrstagart = quelle.Verkehrstagart;
    Fahrplanperiode = quelle.Fahrplanperiode;
    Besitzerfenster = quelle.Besitzerfenster;
}

void TTarifPunkte::KopfLeeren() {
    Tarifart = 0;
    // With both times at -1, BeruehrtSperrzeiten and BeruehrtTagessperrzeit return false, because
    // an arrival of -1 is at or before 600.
    Abfahrtszeit = -1;
    Ankunftszeit = -1;
    Verkehrstagart = 0;
    Fahrplanperiode.clear();
    Besitzerfenster = nullptr;
}

// The point queries find a segment by its ErsterPunkt and the start of the next segment, so
// segments are expected to be added in route order with rising first points. An empty display name
// falls back to the line without direction.
void TTarifPunkte::LinieHinzufugen(const std::string& linie, const std::string& anzeigeLinie,
                                   std::uint8_t verkehrsmittel, std::int32_t fahrtNummer,
                                   std::int32_t ersterPunkt, const THStTeilstrecken* teilstrecken) {
    auto segment = std::make_unique<TTarifPunktLinie>();
    segment->Linie = linie;
    segment->AnzeigeLinie = anzeigeLinie.empty() ? LinieOhneRichtung(linie) : anzeigeLinie;
    segment->Verkehrsmittel = verkehrsmittel;
    segment->FahrtNummer = fahrtNummer;
    segment->ErsterPunkt = ersterPunkt;
    if (teilstrecken) segment->Teilstrecken.Assign(*teilstrecken);
    Linien.Add(std::move(segment));
}

// Returns the last segment that starts at or before point i. Segments starting at 0, 3 and 7 give
// segment 1 for point 5. Returns nullptr when every segment starts after i.
const TTarifPunktLinie* TTarifPunkte::LinieVonPunkt(int i) const {
    for (int k = Linien.Count() - 1; k >= 0; --k)
        if (Linien.Items(k)->ErsterPunkt <= i) return Linien.Items(k);
    return nullptr;
}

std::string TTarifPunkte::LinieAnPunkt(int i) const {
    const TTarifPunktLinie* s = LinieVonPunkt(i);
    return s ? s->Linie : std::string();
}

std::string TTarifPunkte::AnzeigeLinieAnPunkt(int i) const {
    const TTarifPunktLinie* s = LinieVonPunkt(i);
    return s ? s->AnzeigeLinie : std::string();
}

std::uint8_t TTarifPunkte::VerkehrsmittelAnPunkt(int i) const {
    const TTarifPunktLinie* s = LinieVonPunkt(i);
    return s ? s->Verkehrsmittel : std::uint8_t{0};
}

// True when any segment starts at point i, so point 0 counts when the first segment starts there.
bool TTarifPunkte::IstLinienanfang(int i) const {
    for (int k = 0; k < Linien.Count(); ++k)
        if (Linien.Items(k)->ErsterPunkt == i) return true;
    return false;
}

// The last point always ends a segment. Any other point ends one when a later segment starts right
// after it, and segment 0 is skipped because nothing ends before it.
bool TTarifPunkte::IstLinienende(int i) const {
    if (i == Count() - 1) return true;
    for (int k = 1; k < Linien.Count(); ++k)
        if (Linien.Items(k)->ErsterPunkt == i + 1) return true;
    return false;
}

// Segments starting at 0, 3 and 7 in a list of 10 points give segment 1 ending at 6 and segment 2
// ending at 9.
int TTarifPunkte::LetzterPunktVonLinie(int k) const {
    return k + 1 < Linien.Count() ? Linien.Items(k + 1)->ErsterPunkt - 1 : Count() - 1;
}

// ---- fare stages and part routes ----

void TTarifPunkte::SetZahlgrenze(int i, std::int32_t wert) {
    // Indices outside the list are ignored.
    if (i >= 0 && i < Count()) Items(i)->Zahlgrenze = wert;
}

// Returns the lowest number from 1 to 98 that no point uses. Points holding 1, 2 and 4 give 3, and
// when all 98 are in use the loop stops at 99.
std::int32_t TTarifPunkte::NeueZahlgrenzenNummer() const {
    std::int32_t n = 1;
    for (; n < kZahlgrenzeOhneNummer; ++n) {
        bool belegt = false;
        for (int i = 0; i < Count() && !belegt; ++i) belegt = Items(i)->Zahlgrenze == n;
        if (!belegt) break;
    }
    return n;
}

// A part route is continuous when either part route of point i equals the first part route of the
// point before, with -1 never matching. Point 0 and indices out of range give false.
bool TTarifPunkte::TeilstreckeDurchgehend(int i) const {
    if (i <= 0 || i >= Count()) return false;
    const TTarifPunkt& p = *Items(i);
    const std::int32_t vorher = Items(i - 1)->Teilstrecke1;
    return (p.Teilstrecke1 != -1 && p.Teilstrecke1 == vorher) ||
           (p.Teilstrecke2 != -1 && p.Teilstrecke2 == vorher);
}

// Both out-pointers are cleared first and set only when a change is found, and either may be null.
// A change is a segment starting at i that differs from the previous one in line or trip number,
// or whose part route breaks there.
bool TTarifPunkte::LinienwechselAn(int i, const TTarifPunktLinie** vorher,
                                   const TTarifPunktLinie** nachher) const {
    if (vorher) *vorher = nullptr;
    if (nachher) *nachher = nullptr;
    for (int k = 1; k < Linien.Count(); ++k) {
        const TTarifPunktLinie* p = Linien.Items(k - 1);
        const TTarifPunktLinie* n = Linien.Items(k);
        if (n->ErsterPunkt != i) continue;
        if (p->Linie != n->Linie || p->FahrtNummer != n->FahrtNummer || !TeilstreckeDurchgehend(i)) {
            if (vorher) *vorher = p;
            if (nachher) *nachher = n;
            return true;
        }
    }
    return false;
}

// Footpath segments at the start and end are trimmed before neighbours are compared, so walking to
// the first vehicle or from the last one is no change. A footpath between vehicles is compared
// like any other segment.
bool TTarifPunkte::HatUmstieg() const {
    int erste = 0;
    int letzte = Linien.Count() - 1;
    while (erste <= letzte && Linien.Items(erste)->Verkehrsmittel == vmFussweg) ++erste;
    while (letzte >= erste && Linien.Items(letzte)->Verkehrsmittel == vmFussweg) --letzte;
    for (int k = erste + 1; k <= letzte; ++k) {
        const TTarifPunktLinie* p = Linien.Items(k - 1);
        const TTarifPunktLinie* n = Linien.Items(k);
        if (p->Linie != n->Linie || p->FahrtNummer != n->FahrtNummer ||
            !TeilstreckeDurchgehend(n->ErsterPunkt))
            return true;
    }
    return false;
}

// A line change counts as a tariff change unless both lines are rail or point i lies in the
// inner-city area. With gleicheLinie set, the same line continuing on a continuous part route is
// excluded too.
bool TTarifPunkte::IstTarifUmstieg(int i, bool gleicheLinie) const {
    const TTarifPunktLinie* p = nullptr;
    const TTarifPunktLinie* n = nullptr;
    if (!LinienwechselAn(i, &p, &n)) return false;
    if (IstSchienenlinie(p->Linie) && IstSchienenlinie(n->Linie)) return false;
    if (LiegtImTeilbereichInnenstadt(i)) return false;
    if (gleicheLinie && p->Linie == n->Linie && TeilstreckeDurchgehend(i)) return false;
    return true;
}

// ---- point and route queries ----

bool TTarifPunkte::LiegtImTarifbereich(int i, std::int32_t bereich) const {
    return i >= 0 && i < Count() && InErstenSlots(Items(i)->Tarifbereiche, bereich);
}

bool TTarifPunkte::LiegtImTeilbereichInnenstadt(int i) const {
    return LiegtImTarifbereich(i, kTeilbereichInnenstadt);
}

// One zone within the first Anzahl slots that lies in the core area under tariff kind 8 is enough.
bool TTarifPunkte::LiegtImKernbereich(int i) const {
    if (i < 0 || i >= Count()) return false;
    const TTarifWerte& zonen = Items(i)->Tarifzonen;
    for (int s = 0; s < zonen.Anzahl && s < TTarifWerte::MaxAnzahl; ++s)
        if (IstZoneImKernbereich(zonen.Werte[static_cast<std::size_t>(s)], kTarifart8)) return true;
    return false;
}

bool TTarifPunkte::HatSchnellbus() const {
    for (int k = 0; k < Linien.Count(); ++k)
        if (IstSchnellbusLinie(Linien.Items(k)->Linie)) return true;
    return false;
}

bool TTarifPunkte::HatA15Linie() const {
    for (int k = 0; k < Linien.Count(); ++k)
        if (IstA15ZuschlagLinie(Linien.Items(k)->Linie)) return true;
    return false;
}

// Every slot of Werte is scanned regardless of Anzahl, with -1 skipped. Lines that allow only time
// passes count only when BesondereLinien is set.
bool TTarifPunkte::HatSonderTarif() const {
    const int periode = AktuelleTarifPeriode();
    for (int i = 0; i < Count(); ++i)
        for (const std::int32_t zone : Items(i)->Tarifzonen.Werte)
            if (zone != -1 && IstSonderTarifzone(zone, Tarifart, periode)) return true;
    if (BesondereLinien)
        for (int k = 0; k < Linien.Count(); ++k)
            if (BesondereLinien->IstNurZeitkartenLinie(Linien.Items(k)->Linie)) return true;
    return false;
}

// Boundary points are the route start, each later segment's first point and the route end. An
// inner point of a segment that repeats the stop number of a boundary point makes a round trip
// when that point is not a near neighbour: more than 2 ahead (more than 1 in the last segment), or
// 2 or more behind. In one segment of 10 points, point 5 sharing point 0's number gives 5 - 0 >=
// 2, so the result is true.
bool TTarifPunkte::EnthaeltRundfahrt() const {
    if (Count() == 0) return false;
    TIntegerList grenzen;
    grenzen.Add(0);
    for (int k = 1; k < Linien.Count(); ++k) grenzen.Add(Linien.Items(k)->ErsterPunkt);
    grenzen.Add(Count() - 1);
    for (int k = 0; k < Linien.Count(); ++k) {
        const bool letzte = k == Linien.Count() - 1;
        const int bis = letzte ? Count() - 2 : Linien.Items(k + 1)->ErsterPunkt - 2;
        for (int j = Linien.Items(k)->ErsterPunkt + 1; j <= bis; ++j) {
            if (j < 0 || j >= Count()) continue;
            for (int g = 0; g < grenzen.Count(); ++g) {
                const int b = grenzen[g];
                if (b < 0 || b >= Count() || Items(j)->Nummer != Items(b)->Nummer) continue;
                if ((!letzte && b - j > 2) || (letzte && b - j > 1) || j - b >= 2) return true;
            }
        }
    }
    return false;
}

bool TTarifPunkte::BeruehrtSperrzeiten() const {
    // There is no conflict when the trip lies between 900 and 1600, arrives at or before 600, or
    // lies between 1800 and 3000. Otherwise the result is true unless Verkehrstagart is 2 or 3, so
    // a departure at 700 with arrival at 830 on day kind 1 gives true.
    if (Abfahrtszeit >= 900 && Ankunftszeit <= 1600) return false;
    if (Ankunftszeit <= 600) return false;
    if (Abfahrtszeit >= 1800 && Ankunftszeit <= 3000) return false;
    return Verkehrstagart != 2 && Verkehrstagart != 3;
}

bool TTarifPunkte::BeruehrtTagessperrzeit() const {
    // Works like BeruehrtSperrzeiten but without the 900..1600 exception, so a trip from 1000 to
    // 1200 on day kind 1 is true here and false there.
    if (Ankunftszeit <= 600) return false;
    if (Abfahrtszeit >= 1800 && Ankunftszeit <= 3000) return false;
    return Verkehrstagart != 2 && Verkehrstagart != 3;
}

// ---- column alignment ----

void TTarifPunkte::SpaltenAusrichten() {
    // Each point is aligned against the previous point, which is already aligned, so the pass must
    // run from front to back. Zones, rings and Kreise are each aligned on their own.
    for (int i = 1; i < Count(); ++i) {
        const TTarifPunkt& vorher = *Items(i - 1);
        TTarifPunkt& punkt = *Items(i);
        GruppeAusrichten(punkt.Tarifzonen, vorher.Tarifzonen);
        GruppeAusrichten(punkt.Tarifringe, vorher.Tarifringe);
        GruppeAusrichten(punkt.Kreise, vorher.Kreise);
    }
}

// Keeps the first order in SlotOrdnungen under which no non-empty value lands in a different slot
// from where the previous point holds it, and falls back to the last order if none fits. Anzahl
// then becomes one past the last non-empty slot, and it stays unchanged when all slots are -1.
void TTarifPunkte::GruppeAusrichten(TWerteGruppe& gruppe, const TWerteGruppe& vorher) {
    const auto alt = gruppe.Werte;
    const TSlotOrdnung* gewaehlt = &SlotOrdnungen.back();
    for (const TSlotOrdnung& ordnung : SlotOrdnungen) {
        bool passt = true;
        for (std::size_t slot = 0; slot < 4 && passt; ++slot) {
            const std::int32_t wert = alt[ordnung[slot]];
            if (wert == -1) continue;
            for (std::size_t v = 0; v < 4 && passt; ++v)
                if (vorher.Werte[v] == wert && v != slot) passt = false;
        }
        if (passt) {
            gewaehlt = &ordnung;
            break;
        }
    }
    for (std::size_t slot = 0; slot < 4; ++slot) gruppe.Werte[slot] = alt[(*gewaehlt)[slot]];
    for (int slot = 3; slot >= 0; --slot)
        if (gruppe.Werte[static_cast<std::size_t>(slot)] != -1) {
            gruppe.Anzahl = slot + 1;
            break;
        }
}

// Returns nullptr when the list is empty.
TTarifPunkte* TTarifPunkteListe::Last() const {
    return Count() > 0 ? Items(Count() - 1) : nullptr;
}
