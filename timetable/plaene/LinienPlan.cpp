/*
 * Holds one line's timetable as a grid of trips (columns) by stop rows (both counted from 1), plus
 * header texts, per-row stop numbers and flags, per-trip footnotes, bytes and attributes. Times
 * live in one of two models picked by FZeitenModell: model 1 keeps an explicit HHMM cell per trip
 * and row in Zeiten, while model 0 keeps shared offset columns in Profile and, per trip, a 1-based
 * profile index and a start in ProfilFahrten. SetZeitenModell converts between them, and the count
 * setters resize whichever store is active. Stop lookups go through Haltestellen and two lazily
 * filled caches, and the boarding and alighting queries walk neighbouring rows while skipping
 * connection rows.
 */
#include "timetable/plaene/LinienPlan.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "foundation/system/Fehler.h"
#include "timetable/fussnoten/FahrplanAnmerkungen.h"
#include "timetable/grund/HaltepunktBuchstabe.h"
#include "timetable/grund/Verlaufstext.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// VTag 0 and the data plans keep the values themselves in their profiles, without a start time.
bool OhneStartzeit(int vTag) {
    // For these plans, conversions keep stored cell values unchanged instead of turning them into
    // offsets from a trip start.
    return vTag == 0 || vTag == 8 || vTag == 9;
}

// A name may begin with one of these characters; GetAnschlusszeilenArt strips it before matching.
bool IstSteuerzeichen(char c) {
    return c == '!' || c == '*' || c == '@' || c == '^' || c == '|';
}

// A cell of the explicit model as a profile cell: the empty cell becomes ProfilLeer; without start time
// and for the destination marker the value stays, else the minutes from the start.
int ProfilWert(int wert, int start, bool ohneStart) {
    // Example: with start 510, a cell whose HHMMZuMinuten value is 525 becomes 15, and an empty
    // cell becomes ProfilLeer.
    if (wert == -1) return TLinienPlan::ProfilLeer;
    if (ohneStart || wert == ZielanzeigeMarke) return wert;
    return HHMMZuMinuten(wert) - start;
}

bool IstZeit(std::int16_t wert) {
    return wert != -1 && wert != ZielanzeigeMarke;
}

// An offset from the start looks like the empty mark or the destination marker, or leaves the cell range
// (a trip whose rows are not in time order, or which begins with a marker).
bool OffsetMehrdeutig(std::span<const std::int16_t> zellen, int start) {
    for (const std::int16_t wert : zellen) {
        if (!IstZeit(wert)) continue;
        const int p = HHMMZuMinuten(wert) - start;
        // Example: a first row of 2000 (1200 minutes) and a later row of 0320 (200) gives -1000,
        // the empty mark from the comment in SetHStAnz, so that offset cannot be stored.
        if (p == TLinienPlan::ProfilLeer || p == ZielanzeigeMarke || p < -32768 || p > 32767) return true;
    }
    return false;
}

// The start of a trip of the explicit model in the profile model: its first stored value in row order;
// where an offset from it would be ambiguous, the trip's earliest time, which gives offsets of 0 and more
// only.
int ProfilStart(std::span<const std::int16_t> zellen, bool ohneStart) {
    int start = 0;
    // The first non-empty cell may be the destination marker, which is then also converted as if
    // it were a time.
    const auto erste = std::find_if(zellen.begin(), zellen.end(), [](std::int16_t w) { return w != -1; });
    if (erste != zellen.end()) start = HHMMZuMinuten(*erste);
    if (ohneStart || !OffsetMehrdeutig(zellen, start)) return start;
    int kleinste = start;
    bool gefunden = false;
    // Only real times count here, so the marker and empty cells cannot become the start.
    for (const std::int16_t wert : zellen) {
        if (!IstZeit(wert)) continue;
        const int m = HHMMZuMinuten(wert);
        if (!gefunden || m < kleinste) kleinste = m;
        gefunden = true;
    }
    return kleinste;
}

}  // namespace

TLinienPlan::TLinienPlan(THaltestellen* haltestellen)
    : Anmerkungen(std::make_unique<TFahrplanAnmerkungen>()), Haltestellen(haltestellen) {
    // Set before Clear so that Clear's SetFahrtenAnzahl(0) and SetHStAnz(0) size the explicit
    // Zeiten grid; a fresh plan therefore starts in model 1.
    FZeitenModell = 1;
    Clear();
}

TLinienPlan::~TLinienPlan() = default;

// FZeitenModell is left as it is, so a cleared plan stays in its current model with zero trips and
// rows.
void TLinienPlan::Clear() {
    Linie.clear();
    ExtLinie.clear();
    VMittel = 0;
    VTag = 0;
    Geltungszeit.clear();
    LinFussnote = 0;
    Farbe1 = 8;
    Farbe2 = 15;
    Form = 0;
    Symbol = -1;
    Verlauf.clear();
    KurzVerlauf.clear();
    AliasLinien.clear();
    // The count setters go first so the active time store and the per-trip and per-row attributes
    // are emptied through the same path as a resize.
    SetFahrtenAnzahl(0);
    SetHStAnz(0);
    Fussnote1.fill(0);
    FahrtByte.fill(0);
    HStNummer.fill(0);
    ZugeordneteHStNummer.fill(0);
    Profile.Clear();
    ProfilFahrten.Clear();
    Fahrtattribute.Clear();
    HStAttribute.Clear();
    Zeiten.Clear();
    HStFlags.Clear();
    BedarfHalte.Clear();
    SpezDaten.Clear();
    Anmerkungen->Clear();
    HStCache.clear();
    ZugeordneteHStCache.clear();
}

void TLinienPlan::Assign(const TLinienPlan& quelle) {
    if (&quelle == this) return;
    // Clear also empties both stop caches; they are not copied and refill on the next lookup,
    // while Haltestellen itself is shared with the source.
    Clear();
    Haltestellen = quelle.Haltestellen;
    Linie = quelle.Linie;
    ExtLinie = quelle.ExtLinie;
    VMittel = quelle.VMittel;
    VTag = quelle.VTag;
    Geltungszeit = quelle.Geltungszeit;
    LinFussnote = quelle.LinFussnote;
    Farbe1 = quelle.Farbe1;
    Farbe2 = quelle.Farbe2;
    Form = quelle.Form;
    Symbol = quelle.Symbol;
    Verlauf = quelle.Verlauf;
    KurzVerlauf = quelle.KurzVerlauf;
    AliasLinien = quelle.AliasLinien;
    Fussnote1 = quelle.Fussnote1;
    FahrtByte = quelle.FahrtByte;
    HStNummer = quelle.HStNummer;
    ZugeordneteHStNummer = quelle.ZugeordneteHStNummer;
    FZeitenModell = quelle.FZeitenModell;
    // Counts and model are copied directly rather than through the setters, because the matrices
    // assigned below already carry the source's dimensions.
    FFahrtenAnzahl = quelle.FFahrtenAnzahl;
    FHStAnz = quelle.FHStAnz;
    Profile.Assign(quelle.Profile);
    ProfilFahrten.Assign(quelle.ProfilFahrten);
    Zeiten.Assign(quelle.Zeiten);
    Fahrtattribute.Assign(quelle.Fahrtattribute);
    HStAttribute.Assign(quelle.HStAttribute);
    HStFlags.Assign(quelle.HStFlags);
    BedarfHalte.Assign(quelle.BedarfHalte);
    Anmerkungen->Assign(quelle.Anmerkungen.get());
}

// ---- counts and time model ----

void TLinienPlan::SetFahrtenAnzahl(int n) {
    // Values above the limit throw, while negative values are clamped to zero below.
    if (n > MaxFahrten)
        throw ERangeError("AFahrtenAnzahl > " + std::to_string(MaxFahrten) + " in TLinienplan.SetFahrtenAnzahl.");
    n = std::max(n, 0);
    if (FZeitenModell == 0) ProfilFahrten.SetAnzahl(n);
    else if (FZeitenModell == 1) Zeiten.SetDimension(n, FHStAnz);
    Fahrtattribute.SetAnzahl(n);
    FFahrtenAnzahl = n;
}

void TLinienPlan::SetHStAnz(int n) {
    if (n > MaxHSt) throw ERangeError("AHStAnz > " + std::to_string(MaxHSt) + " in TLinienplan.SetHStAnz.");
    n = std::max(n, 0);
    if (FZeitenModell == 0) {
        // A profile cell of -1 is an offset of one minute: new rows of a profile must be empty (-1000).
        const int alt = Profile.Zeilen();
        Profile.SetDimension(Profile.Count(), n);
        for (int p = 0; p < Profile.Count(); ++p)
            for (int h = alt; h < n; ++h) Profile.SetWert(p, h, ProfilLeer);
    } else if (FZeitenModell == 1) Zeiten.SetDimension(FFahrtenAnzahl, n);
    HStFlags.SetAnzahl(n);
    HStAttribute.SetAnzahl(n);
    FHStAnz = n;
}

void TLinienPlan::SetZeitenModell(int modell) {
    const bool ohneStart = OhneStartzeit(VTag);
    // Any other model number, or the model already in use, leaves the plan untouched.
    if (modell == 1 && FZeitenModell == 0)
        ProfileZuZeiten(ohneStart);
    else if (modell == 0 && FZeitenModell == 1)
        ZeitenZuProfilen(ohneStart);
}

void TLinienPlan::ProfileZuZeiten(bool ohneStart) {
    Zeiten.Clear();
    Zeiten.SetDimension(FFahrtenAnzahl, FHStAnz);
    // Trips without a ProfilFahrten entry keep the cells that SetDimension gives them.
    for (int f = 0; f < FFahrtenAnzahl && f < ProfilFahrten.Count(); ++f) {
        const TProfilFahrt& fahrt = ProfilFahrten.Items(f);
        // Profil is 1-based, matching the index + 1 stored in ZeitenZuProfilen.
        const auto profil = Profile.Items(fahrt.Profil - 1);
        auto spalte = Zeiten.Items(f);
        const std::size_t n = std::min(profil.size(), spalte.size());
        for (std::size_t h = 0; h < n; ++h) {
            const int p = profil[h];
            if (p == ProfilLeer) spalte[h] = -1;
            else if (ohneStart || p == ZielanzeigeMarke) spalte[h] = static_cast<std::int16_t>(p);
            else spalte[h] = static_cast<std::int16_t>(MinutenZuHHMM(fahrt.Start + p));
        }
    }
    // The model is switched before the profile data is dropped, so later resizes use Zeiten.
    FZeitenModell = 1;
    ProfilFahrten.Clear();
    Profile.Clear();
}

void TLinienPlan::ZeitenZuProfilen(bool ohneStart) {
    Profile.Clear();
    Profile.SetDimension(0, FHStAnz);
    ProfilFahrten.SetAnzahl(FFahrtenAnzahl);
    std::vector<std::int16_t> spalte(static_cast<std::size_t>(FHStAnz));
    for (int f = 0; f < FFahrtenAnzahl; ++f) {
        const std::span<const std::int16_t> zellen = Zeiten.Items(f);
        const int start = ProfilStart(zellen, ohneStart);
        for (int h = 0; h < FHStAnz; ++h)
            spalte[static_cast<std::size_t>(h)] =
                static_cast<std::int16_t>(ProfilWert(zellen[static_cast<std::size_t>(h)], start, ohneStart));
        // Identical offset columns are stored once: trips at 08:00 and 09:00 with the same running
        // times share one profile and differ only in Start.
        int index = Profile.IndexOfSpalte(spalte);
        if (index < 0) index = Profile.Add(spalte);
        TProfilFahrt& fahrt = ProfilFahrten.Items(f);
        fahrt.Profil = static_cast<std::int16_t>(index + 1);
        fahrt.Start = static_cast<std::int16_t>(start);
    }
    FZeitenModell = 0;
    Zeiten.Clear();
}

// ---- times ----

void TLinienPlan::SetZeit(int fahrt, int hst, int wert) {
    // Model 0 rejects writes with an exception, while out-of-range trips or rows and unknown
    // models are ignored silently.
    if (FZeitenModell == 0)
        throw EConvertError("Im Profile-Modell kann einer Zeit kein Wert zugewiesen werden (TLinienPlan.SetZeit(" +
                            std::to_string(wert) + ")).");
    if (FZeitenModell != 1 || fahrt < 1 || fahrt > FFahrtenAnzahl || hst < 1 || hst > FHStAnz) return;
    Zeiten.SetWert(fahrt - 1, hst - 1, static_cast<std::int16_t>(wert));
}

bool TLinienPlan::IstFahrtLeer(int fahrt) const {
    // A trip counts as empty when every row reads -1, including when there are no rows at all.
    for (int h = 1; h <= FHStAnz; ++h)
        if (GetZeit(fahrt, h) != -1) return false;
    return true;
}

// ---- row flags and row data ----

void TLinienPlan::SetHStFlag(int hst, std::uint16_t maske, bool an) {
    // Read-modify-write of the whole flag word, so bits outside the mask keep their values.
    const std::uint16_t wort = GetHStFlags(hst);
    SetHStFlags(hst, static_cast<std::uint16_t>(an ? (wort | maske) : (wort & ~maske)));
}

char TLinienPlan::GetHaltepunkt(int hst) const {
    return HaltepunktBuchstabe(GetHStFlags(hst));
}

THaltepunktEintrag TLinienPlan::GetHaltepunktEintrag(int hst) const {
    // Out-of-range rows all give the same default entry, so two such rows compare as the same stop
    // point.
    if (hst < 1 || hst > MaxHSt) return {};
    return {ZugeordneteHStNummer[static_cast<std::size_t>(hst)], GetHaltepunkt(hst)};
}

bool TLinienPlan::IstGleicherHaltepunkt(int hstA, int hstB) const {
    return GetHaltepunktEintrag(hstA) == GetHaltepunktEintrag(hstB);
}

int TLinienPlan::GetAnschlusszeilenArt(int hst) const {
    if (!IstAnschlusszeile(hst)) return 0;
    const THaltestelle* haltestelle = GetHaltestelle(hst);
    if (!haltestelle) return 0;
    std::string_view name = haltestelle->Name;
    // Only one leading control character is removed, e.g. "*-UZoben" gives 1, while "**-UZoben"
    // gives 0.
    if (!name.empty() && IstSteuerzeichen(name.front())) name.remove_prefix(1);
    if (name == "-UZoben") return 1;
    if (name == "-UZunten") return 2;
    if (name == "-") return 3;
    return 0;
}

THaltestelle* TLinienPlan::HaltestelleAusCache(std::vector<THaltestelle*>& cache, int hst,
                                               std::int32_t nummer) const {
    // The caches are indexed from 0 (hst - 1), while HStNummer and ZugeordneteHStNummer are
    // indexed directly by hst.
    if (!Haltestellen || hst < 1 || hst > MaxHSt) return nullptr;
    const auto index = static_cast<std::size_t>(hst - 1);
    // A cached entry is used only while its Nummer still matches, so changing a row's stop number
    // makes the next lookup fetch again.
    if (index < cache.size() && cache[index] && cache[index]->Nummer == nummer) return cache[index];
    THaltestelle* haltestelle = Haltestellen->GetHaltestelle(nummer);
    // An unknown number falls back to the collection's first stop; only an empty collection gives
    // nullptr.
    if (!haltestelle && Haltestellen->Count() > 0) haltestelle = Haltestellen->Items(0);
    if (index >= cache.size()) cache.resize(index + 1, nullptr);
    cache[index] = haltestelle;
    return haltestelle;
}

THaltestelle* TLinienPlan::GetHaltestelle(int hst) const {
    if (hst < 1 || hst > MaxHSt) return nullptr;
    return HaltestelleAusCache(HStCache, hst, HStNummer[static_cast<std::size_t>(hst)]);
}

THaltestelle* TLinienPlan::GetAnzeigeHaltestelle(int hst) const {
    if (hst < 1 || hst > MaxHSt) return nullptr;
    return HaltestelleAusCache(ZugeordneteHStCache, hst, ZugeordneteHStNummer[static_cast<std::size_t>(hst)]);
}

// The entry is used by later lookups only while its Nummer equals the row's HStNummer; otherwise
// HaltestelleAusCache replaces it.
void TLinienPlan::HaltestelleCacheSetzen(int hst, THaltestelle* objekt) const {
    if (hst < 1 || hst > MaxHSt) return;
    const auto index = static_cast<std::size_t>(hst - 1);
    if (index >= HStCache.size()) HStCache.resize(index + 1, nullptr);
    HStCache[index] = objekt;
}

void TLinienPlan::ZweitHaltestelleCacheSetzen(int hst, THaltestelle* objekt) const {
    if (hst < 1 || hst > MaxHSt) return;
    const auto index = static_cast<std::size_t>(hst - 1);
    if (index >= ZugeordneteHStCache.size()) ZugeordneteHStCache.resize(index + 1, nullptr);
    ZugeordneteHStCache[index] = objekt;
}

bool TLinienPlan::IstEinsteigenMoglich(int hst) const {
    if (hst < 1 || hst > FHStAnz) return false;
    // Connection rows are skipped to find the next real row; the last real row never allows
    // boarding.
    int naechste = hst + 1;
    while (naechste <= FHStAnz && IstAnschlusszeile(naechste)) ++naechste;
    if (naechste > FHStAnz) return false;
    // Example: rows 3 and 4 are the same stop point (arrival then departure), so row 3 is the
    // arrival row and gives false here, while row 4 may allow boarding.
    return !IstGleicherHaltepunkt(hst, naechste) && !IstNurAussteigen(hst);
}

bool TLinienPlan::IstAussteigenMoglich(int hst) const {
    if (hst < 1 || hst > FHStAnz) return false;
    int vorige = hst - 1;
    while (vorige >= 1 && IstAnschlusszeile(vorige)) --vorige;
    if (vorige < 1) return false;
    // Mirrors IstEinsteigenMoglich: the first real row never allows alighting, nor does the
    // departure row of a same-point pair.
    return !IstGleicherHaltepunkt(hst, vorige) && !IstNurEinsteigen(hst);
}

bool TLinienPlan::IstAnkunftsZeile(int hst) const {
    if (hst < 1 || hst > FHStAnz) return false;
    int naechste = hst + 1;
    while (naechste <= FHStAnz && IstAnschlusszeile(naechste)) ++naechste;
    // The last real row counts as an arrival row, even when it has no partner row.
    return naechste > FHStAnz || IstGleicherHaltepunkt(hst, naechste);
}

bool TLinienPlan::IstAbfahrtsZeile(int hst) const {
    if (hst < 1 || hst > FHStAnz) return false;
    int vorige = hst - 1;
    while (vorige >= 1 && IstAnschlusszeile(vorige)) --vorige;
    // The first real row counts as a departure row; with a same-point previous row this marks the
    // second row of an arrival and departure pair.
    return vorige < 1 || IstGleicherHaltepunkt(hst, vorige);
}

bool TLinienPlan::EinOderAusstiegErlaubt(int hst, bool einstieg) const {
    // Only the opposite-direction restriction flag is checked here, with no look at neighbouring
    // rows.
    return einstieg ? !IstNurAussteigen(hst) : !IstNurEinsteigen(hst);
}

// ---- trip data ----

void TLinienPlan::SetFahrtBit(int fahrt, std::uint8_t bit, bool an) {
    // FahrtByte and Fussnote1 are indexed directly by trip number and bounded by MaxFahrten, not
    // by the current trip count, so values may be set for trips beyond FFahrtenAnzahl.
    if (fahrt < 1 || fahrt > MaxFahrten) return;
    std::uint8_t& wert = FahrtByte[static_cast<std::size_t>(fahrt)];
    wert = static_cast<std::uint8_t>(an ? (wert | bit) : (wert & ~bit));
}

void TLinienPlan::SetFussnote1(int fahrt, int nr) {
    if (fahrt < 1 || fahrt > MaxFahrten) return;
    Fussnote1[static_cast<std::size_t>(fahrt)] = static_cast<std::int16_t>(nr);
}

void TLinienPlan::SetFussnoteFA(int fahrt, int nr) {
    // Fahrtattribute is sized to FFahrtenAnzahl, so this setter only accepts current trips.
    if (fahrt < 1 || fahrt > FFahrtenAnzahl) return;
    TFahrtattribut record = Fahrtattribute.GetAttribut(fahrt);
    record.FussnoteFA = static_cast<std::int16_t>(nr);
    Fahrtattribute.SetAttribut(fahrt, record);
}

int TLinienPlan::GetFussnote(int fahrt) const {
    const int erste = GetFussnote1(fahrt);
    // A non-zero Fussnote1 takes precedence; 0 falls through to the attribute footnote.
    return erste != 0 ? erste : GetFussnoteFA(fahrt);
}

bool TLinienPlan::HatVMittel() const {
    // Each Hat query stops at the first trip whose attribute is set and gives false when there are
    // no trips.
    for (int f = 1; f <= Fahrtattribute.Count(); ++f)
        if (Fahrtattribute.GetAttribut(f).VMittel != 0) return true;
    return false;
}

bool TLinienPlan::HatLinie() const {
    for (int f = 1; f <= Fahrtattribute.Count(); ++f)
        if (!Fahrtattribute.GetAttribut(f).Linie.empty()) return true;
    return false;
}

bool TLinienPlan::HatZug() const {
    for (int f = 1; f <= Fahrtattribute.Count(); ++f)
        if (!Fahrtattribute.GetAttribut(f).Zug.empty()) return true;
    return false;
}

bool TLinienPlan::HatKurs() const {
    for (int f = 1; f <= Fahrtattribute.Count(); ++f)
        if (!Fahrtattribute.GetAttribut(f).Kurs.empty()) return true;
    return false;
}

bool TLinienPlan::HatKapazitat() const {
    for (int f = 1; f <= Fahrtattribute.Count(); ++f)
        if (Fahrtattribute.GetAttribut(f).Kapazitat > 0) return true;
    return false;
}

// ---- header texts ----

std::string TLinienPlan::GetLinieVTag() const {
    // Example: Linie "12" with VTag 3 gives "12-3"; VTag 0 or an empty line gives an empty string.
    if (Linie.empty() || VTag == 0) return {};
    return Linie + "-" + std::to_string(VTag);
}

std::string TLinienPlan::GetKurzVerlauf() const {
    // A stored short route text wins; otherwise it is derived from Verlauf on each call and not
    // stored.
    return KurzVerlauf.empty() ? KurzverlaufAusVerlauf(Verlauf) : KurzVerlauf;
}
