// The fare level of a single ticket: fourteen rules tried in a fixed order on the route's tariff points; the
// first that applies gives the rule code and the level text with its supplements. Several rules depend on the
// fare period in force (the basic setting TarifPeriode), read at each call.
#include <algorithm>
#include <string>
#include <vector>

#include "fares/TarifPunkte.h"
#include "fares/TarifzonenKombination.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/TarifgebietCodes.h"
#include "timetable/linien/FahrtenTeilstrecken.h"
#include "timetable/tarif/Preisstufen.h"
#include "timetable/tarif/TarifInfoSonderregelungsStrecken.h"

namespace {

constexpr int kRegelTarifart8 = 8;

// Tariff areas of the rules.
constexpr std::int32_t kBereichInnenstadt = 100;
constexpr std::int32_t kBereichCity = 101;
constexpr std::int32_t kBereichStadtverkehr = 102;
constexpr std::int32_t kBereichCityBereich = 103;
constexpr std::int32_t kErsterStadtbereich = 200;
constexpr std::int32_t kLetzterStadtbereich = 218;
// This town area counts for the town-traffic rule from fare period 4 on.
constexpr std::int32_t kSpaeterStadtbereich = 212;
constexpr int kStadtbereichAbPeriode = 4;

// Rule codes.
constexpr int kRegelStadtverkehr = 1;
constexpr int kRegelCity = 2;
constexpr int kRegelCityBereich = 3;
constexpr int kRegelZweiTeilstrecken = 4;
constexpr int kRegelZweiTeilstreckenRinge = 5;
constexpr int kRegelEineZone = 6;
constexpr int kRegelZweiZonen = 7;
constexpr int kRegelKernbereich = 8;
constexpr int kRegelEineTeilstreckeSchnellbus = 13;
constexpr int kRegelEineTeilstrecke = 14;
// RegelTarifringe(2 .. 6) give the codes 9, 10, 11, 12, 15.
constexpr int kRingRegelCodes[] = {9, 10, 11, 12, 15};
// Levels set directly (the others come from PreisstufeText).
constexpr const char* kRingStufen[] = {"10", "13", "14", "15", "16"};

// Fare-period thresholds of the rules.
constexpr int kCityBisPeriode = 1;
constexpr int kEineTeilstreckeAbPeriode = 2;
constexpr int kSchnellbusRegelBisPeriode = 15;
constexpr int kZweiZonenBisPeriode = 20;

constexpr int kKeineZahl = -1;

bool IstZahlgrenzenNummer(std::int32_t marke) {
    return marke >= 1 && marke <= 99;
}

bool IstEinfacheAussenzone(std::int32_t zone) {
    return zone >= 0 && zone <= 9999 && !IstZoneImKernbereich(zone, kRegelTarifart8);
}

bool HatZone(const TTarifPunkt& p, std::int32_t zone) {
    for (const std::int32_t z : p.Tarifzonen.Werte)
        if (z == zone) return true;
    return false;
}

// The level with its supplements: the fast-bus supplement of the rule when the route uses a fast bus, then
// "+A15" when it uses a line of the A15 list.
std::string MitZuschlaegen(const TTarifPunkte& t, std::string stufe, const char* schnellbus) {
    if (schnellbus && t.HatSchnellbus()) stufe += schnellbus;
    if (t.HatA15Linie()) stufe += "+A15";
    return stufe;
}

constexpr const char* kZ13 = "+Z13";
constexpr const char* kZ15 = "+Z15";

}  // namespace

// ---- the decision ----

void TTarifPunkte::PreisstufeErmitteln(int& regel, std::string& stufe) const {
    regel = 0;
    stufe.clear();
    if (HatSonderTarif() || Tarifart != kRegelTarifart8) return;
    auto versuche = [&](int code, std::string text) {
        if (text.empty()) return false;
        regel = code;
        stufe = std::move(text);
        return true;
    };
    if (versuche(kRegelStadtverkehr, RegelStadtverkehr())) return;
    if (versuche(kRegelCityBereich, RegelCityBereich())) return;
    if (versuche(kRegelCity, RegelCity())) return;
    if (Linien.HatVerkehrsmittel(vmSchnellBus) && AktuelleTarifPeriode() <= kSchnellbusRegelBisPeriode &&
        versuche(kRegelEineTeilstreckeSchnellbus, RegelEineTeilstreckeSchnellbus()))
        return;
    if (versuche(kRegelEineTeilstrecke, RegelEineTeilstrecke())) return;
    bool ringeAbDrei = false;
    std::string zwei = RegelZweiTeilstrecken(ringeAbDrei);
    if (versuche(ringeAbDrei ? kRegelZweiTeilstreckenRinge : kRegelZweiTeilstrecken, std::move(zwei))) return;
    if (versuche(kRegelEineZone, RegelEineZone())) return;
    if (versuche(kRegelZweiZonen, RegelZweiZonen())) return;
    if (versuche(kRegelKernbereich, RegelKernbereich())) return;
    for (int n = 2; n <= 6; ++n)
        if (versuche(kRingRegelCodes[n - 2], RegelTarifringe(n))) return;
}

// ---- the rules ----

std::string TTarifPunkte::RegelStadtverkehr() const {
    if (Count() == 0) return {};
    const bool mitSpaeterem = AktuelleTarifPeriode() >= kStadtbereichAbPeriode;
    for (int i = 0; i < Count(); ++i) {
        bool drin = LiegtImTarifbereich(i, kBereichStadtverkehr);
        for (std::int32_t b = kErsterStadtbereich; b <= kLetzterStadtbereich && !drin; ++b)
            if (b != kSpaeterStadtbereich || mitSpaeterem) drin = LiegtImTarifbereich(i, b);
        if (!drin) return {};
    }
    return MitZuschlaegen(*this, PreisstufeText(kRegelStadtverkehr, AktuelleTarifPeriode()), nullptr);
}

std::string TTarifPunkte::RegelCityBereich() const {
    if (Count() == 0) return {};
    for (int i = 0; i < Count(); ++i)
        if (!LiegtImTarifbereich(i, kBereichCityBereich)) return {};
    return MitZuschlaegen(*this, PreisstufeText(kRegelCityBereich, AktuelleTarifPeriode()), nullptr);
}

std::string TTarifPunkte::RegelCity() const {
    if (AktuelleTarifPeriode() > kCityBisPeriode || Count() == 0) return {};
    for (int i = 0; i < Count(); ++i)
        if (!LiegtImTarifbereich(i, kBereichCity)) return {};
    return MitZuschlaegen(*this, PreisstufeText(kRegelCity, AktuelleTarifPeriode()), nullptr);
}

namespace {

// The common test of the two one-part-route rules: all points in area 100, or all in the core area within
// one part route; and without a counted change unless a special-route list decided.
bool EineTeilstrecke(const TTarifPunkte& t) {
    bool alleIS = true;
    bool kern = true;
    for (int i = 0; i < t.Count(); ++i) {
        alleIS = alleIS && t.LiegtImTarifbereich(i, kBereichInnenstadt);
        kern = kern && t.LiegtImKernbereich(i);
    }
    if (!alleIS && !kern) return false;
    bool sonder = false;
    if (!alleIS && t.Teilstreckenanzahl(sonder) != 1) return false;
    return sonder || t.OhneTarifUmstieg();
}

}  // namespace

std::string TTarifPunkte::RegelEineTeilstreckeSchnellbus() const {
    if (Count() == 0 || !EineTeilstrecke(*this)) return {};
    return MitZuschlaegen(*this, "1", nullptr);
}

std::string TTarifPunkte::RegelEineTeilstrecke() const {
    // No test for an empty list here: an empty route gets this level.
    if (AktuelleTarifPeriode() < kEineTeilstreckeAbPeriode || !EineTeilstrecke(*this)) return {};
    return MitZuschlaegen(*this, "9", kZ13);
}

std::string TTarifPunkte::RegelZweiTeilstrecken(bool& ringeAbDrei) const {
    ringeAbDrei = TarifringAnzahl() >= 3;
    if (Count() == 0 || (!LiegtImKernbereich(0) && !LiegtImKernbereich(Count() - 1))) return {};
    bool sonder = false;
    const int n = Teilstreckenanzahl(sonder);
    if (n != 1 && n != 2) return {};
    return MitZuschlaegen(*this, "2", kZ13);
}

std::string TTarifPunkte::RegelEineZone() const {
    if (Count() == 0) return {};
    for (const std::int32_t zone : Items(0)->Tarifzonen.Werte) {
        if (!IstEinfacheAussenzone(zone)) continue;
        bool ueberall = true;
        for (int i = 0; i < Count() && ueberall; ++i) ueberall = HatZone(*Items(i), zone);
        if (ueberall)
            return MitZuschlaegen(*this, PreisstufeText(kRegelEineZone, AktuelleTarifPeriode()), kZ13);
    }
    return {};
}

std::string TTarifPunkte::RegelZweiZonen() const {
    if (AktuelleTarifPeriode() > kZweiZonenBisPeriode || Count() == 0) return {};
    for (const std::int32_t z1 : Items(0)->Tarifzonen.Werte) {
        if (!IstEinfacheAussenzone(z1)) continue;
        int d = 1;
        while (d < Count() && HatZone(*Items(d), z1)) ++d;
        if (d >= Count()) continue;  // every point has z1: the next slot
        for (const std::int32_t z2 : Items(d)->Tarifzonen.Werte) {
            if (!IstEinfacheAussenzone(z2)) continue;
            bool traegt = true;
            for (int f = d; f < Count() && traegt; ++f)
                traegt = (HatZone(*Items(f), z2) && HatZone(*Items(f - 1), z2)) ||
                         (HatZone(*Items(f), z1) && HatZone(*Items(f - 1), z1));
            if (traegt)
                return MitZuschlaegen(*this, PreisstufeText(kRegelZweiZonen, AktuelleTarifPeriode()), kZ13);
        }
    }
    return {};
}

std::string TTarifPunkte::RegelKernbereich() const {
    if (Count() == 0) return {};
    bool sonder = false;
    if (Teilstreckenanzahl(sonder) == kKeineZahl) return {};
    for (int i = 0; i < Count(); ++i)
        if (!LiegtImKernbereich(i)) return {};
    return MitZuschlaegen(*this, PreisstufeText(kRegelKernbereich, AktuelleTarifPeriode()), kZ13);
}

std::string TTarifPunkte::RegelTarifringe(int n) const {
    if (n < 2 || n > 6 || Count() == 0) return {};
    const int ringe = TarifringAnzahl();
    if (ringe < 1 || ringe > n) return {};
    return MitZuschlaegen(*this, kRingStufen[n - 2], n <= 3 ? kZ13 : kZ15);
}

// ---- part routes ----

bool TTarifPunkte::OhneTarifUmstieg() const {
    for (int i = 0; i < Count(); ++i)
        if (IstTarifUmstieg(i, true)) return false;
    return true;
}

namespace {

// The stage the passenger boards at: its marker at i and those of the same stage after it on the leg.
void EinstiegsZahlgrenzeLoeschen(TIntegerList& marken, const std::vector<bool>& umstieg, int i) {
    const std::int32_t m = marken[i];
    marken.Put(i, 0);
    for (int k = i + 1; k < marken.Count() && !umstieg[static_cast<std::size_t>(k)] && marken[k] == m; ++k)
        marken.Put(k, 0);
}

// The stage the passenger alights at: its marker at i and those of the same stage before it on the leg.
void AusstiegsZahlgrenzeLoeschen(TIntegerList& marken, const std::vector<bool>& umstieg, int i) {
    const std::int32_t m = marken[i];
    for (int k = i; k > 0 && marken[k] == m && !umstieg[static_cast<std::size_t>(k)]; --k) marken.Put(k, 0);
}

// Fare stages at which the passenger boards or alights are not crossed: their markers (one a point) are
// cleared, as is the first of two equal markers in a row.
TIntegerList DurchfahreneZahlgrenzen(TIntegerList marken, const std::vector<bool>& umstieg) {
    const int letzter = marken.Count() - 1;
    auto istUmstieg = [&umstieg](int i) { return umstieg[static_cast<std::size_t>(i)]; };
    int seitEinstieg = 0;
    for (int i = 0; i <= letzter; ++i) {
        if (i == 0 || istUmstieg(i)) seitEinstieg = 0;
        if (seitEinstieg == 0 && IstZahlgrenzenNummer(marken[i]))
            EinstiegsZahlgrenzeLoeschen(marken, umstieg, i);
        const bool aussteigen = i == letzter || istUmstieg(i + 1);
        if (aussteigen && IstZahlgrenzenNummer(marken[i]) && !istUmstieg(i))
            AusstiegsZahlgrenzeLoeschen(marken, umstieg, i);
        if (seitEinstieg > 0 && i < letzter && IstZahlgrenzenNummer(marken[i]) && marken[i] == marken[i + 1])
            marken.Put(i, 0);
        ++seitEinstieg;
    }
    return marken;
}

}  // namespace

// Near-area rule: the stops beyond the leading (or before the trailing) run in area 100 begin a near-area
// special route.
bool TTarifPunkte::NahbereichsSonderstrecke() const {
    const int letzter = Count() - 1;
    TIntegerList folge;
    if (LiegtImTeilbereichInnenstadt(0)) {
        int i = 0;
        while (i <= letzter && LiegtImTeilbereichInnenstadt(i)) ++i;
        for (; i <= letzter; ++i) folge.Add(Items(i)->AnzeigeNummer);
    } else if (LiegtImTeilbereichInnenstadt(letzter)) {
        int i = letzter;
        while (i >= 0 && LiegtImTeilbereichInnenstadt(i)) --i;
        for (; i >= 0; --i) folge.Add(Items(i)->AnzeigeNummer);
    }
    return NahbereichsSonderregelungsStrecken &&
           NahbereichsSonderregelungsStrecken->IstNahbereichsStrecke(folge);
}

// Special part routes: the whole stop sequence inside a special route or a trip part route (1), or split
// into two trip part routes (2); -1 when no list decides.
int TTarifPunkte::SonderTeilstrecken() const {
    TIntegerList folge;
    for (int i = 0; i < Count(); ++i) {
        const std::int32_t h = Items(i)->AnzeigeNummer;
        if (folge.IsEmpty() || folge.Last() != h) folge.Add(h);
    }
    std::string extLinien;
    auto inFahrtTeilstrecken = [&extLinien](const TIntegerList& f) {
        return FahrtenTeilstrecken && FahrtenTeilstrecken->TeilstreckeSuchen(f, extLinien);
    };
    if ((TeilstreckenSonderregelungsStrecken && TeilstreckenSonderregelungsStrecken->IstTeilstrecke(folge)) ||
        inFahrtTeilstrecken(folge))
        return 1;
    for (int j = 1; j <= folge.Count() - 2; ++j) {
        TIntegerList vorne, hinten;
        vorne.AssignRange(folge, 0, j);
        hinten.AssignRange(folge, j, folge.Count() - 1);
        if (inFahrtTeilstrecken(vorne) && inFahrtTeilstrecken(hinten)) return 2;
    }
    return kKeineZahl;
}

// One part route, and one more for every fare stage crossed and every counted change that does not stay on
// the same way between stages; -1 at a point without a marker.
int TTarifPunkte::GezaehlteTeilstrecken(const TIntegerList& marken, const std::vector<bool>& umstieg) const {
    int n = 1;
    for (int b = 1; b < Count(); ++b) {
        if (IstZahlgrenzenNummer(marken[b])) {
            ++n;
        } else if (umstieg[static_cast<std::size_t>(b)] &&
                   !(UmstiegAufGleichemWeg(b, &marken) && Items(b)->Zahlgrenze == 0 &&
                     Items(b - 1)->Zahlgrenze == 0)) {
            ++n;
        } else if (marken[b] == -1) {
            return kKeineZahl;
        }
    }
    return n;
}

int TTarifPunkte::Teilstreckenanzahl(bool& sonder) const {
    const bool umstieg = HatUmstieg() && Count() >= 2;
    const bool nahbereich = umstieg && NahbereichsSonderstrecke();
    const int sonderAnzahl = umstieg ? SonderTeilstrecken() : kKeineZahl;
    sonder = sonderAnzahl != kKeineZahl;

    TIntegerList marken;
    std::vector<bool> gezaehlt;
    for (int i = 0; i < Count(); ++i) {
        marken.Add(Items(i)->Zahlgrenze);
        gezaehlt.push_back(IstTarifUmstieg(i, true));
    }
    int n = GezaehlteTeilstrecken(DurchfahreneZahlgrenzen(marken, gezaehlt), gezaehlt);

    if (nahbereich) n = n == kKeineZahl ? 2 : std::min(n, 2);
    if (sonderAnzahl == kKeineZahl || n == kKeineZahl) return n;
    if (n < sonderAnzahl) {
        sonder = false;
        return n;
    }
    return sonderAnzahl;
}

bool TTarifPunkte::UmstiegAufGleichemWeg(int a) const {
    return UmstiegAufGleichemWeg(a, nullptr);
}

bool TTarifPunkte::UmstiegAufGleichemWeg(int a, const TIntegerList* zahlgrenzen) const {
    const TTarifPunktLinie* vorher = nullptr;
    const TTarifPunktLinie* nachher = nullptr;
    if (!LinienwechselAn(a, &vorher, &nachher) || a < 1) return false;
    int naechste = -1;
    for (int k = 0; k < Linien.Count(); ++k)
        if (Linien.Items(k) == nachher) naechste = k;
    const int letzter = LetzterPunktVonLinie(naechste);
    auto marke = [&](int k) { return zahlgrenzen ? (*zahlgrenzen)[k] : Items(k)->Zahlgrenze; };
    const THStTeilstrecken& wegVorher = vorher->Teilstrecken;
    const THStTeilstrecken& wegNachher = nachher->Teilstrecken;

    // Could the passenger have stayed in the previous vehicle up to the next fare stage or the leg's end?
    int r = wegVorher.Position(Items(a - 1)->Nummer, *Items(a - 1));
    if (r >= 0) {
        int k = a;
        while (r < wegVorher.Count() - 1 && k < letzter) {
            ++r;
            ++k;
            if (wegVorher.Haltestellen[r] != Items(k)->Nummer) break;
            if (IstZahlgrenzenNummer(marke(k)) || k == letzter) return true;
        }
    }

    // Could the passenger have boarded the next vehicle at the previous fare stage or the previous leg's
    // start?
    r = wegNachher.Position(Items(a)->Nummer, *Items(a));
    if (r >= 0) {
        int k = a - 1;
        while (r > 0 && k > vorher->ErsterPunkt) {
            --r;
            --k;
            if (wegNachher.Haltestellen[r] != Items(k)->Nummer) break;
            if (IstZahlgrenzenNummer(marke(k)) || k == vorher->ErsterPunkt) return true;
        }
    }
    return false;
}
