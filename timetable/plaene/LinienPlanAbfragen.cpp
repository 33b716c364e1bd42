// Read-only queries of TLinienPlan: start and end of trips, the rows a trip serves in time order, times at
// a stop, footnote sections and periods, and the blocks of the data plans (VTag 8 and 9).
// The journey planner calls the row and time queries in its inner loops: none of them allocates.
#include <algorithm>

#include "foundation/listen/IntegerList.h"
#include "foundation/zeit/Uhrzeit.h"
#include "timetable/fussnoten/FahrplanAnmerkungen.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/TarifgebietCodes.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// VMittel value of a footpath plan. For such plans NachsteAbfahrt and VorigeAnkunft answer from
// the given time alone, without looking at trips, and FahrtZielHStNummer gives 0 when no row holds
// the destination marker.
constexpr int Fussweg = 14;

// Kinds of the columns of a VTag 8 block, in column order.
constexpr std::array<int, 16> Datenarten8 = {1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

// A stop sequence (Folge from Anfang to before Ende) matched along the route of a data-plan block.
struct TStopfolgeAbgleich {
    // The matcher only borrows these references, so the route, the row number array and the
    // sequence must outlive it. StopfolgeSuchen builds it and uses it within one call.
    const THStZeilen& Route;
    const std::array<std::int16_t, TLinienPlan::MaxHSt + 1>& Nummern;  // stop number of each row
    const TIntegerList& Folge;
    // Anfang and Ende are a half-open, 0-based index range into Folge: Folge[Anfang] up to
    // Folge[Ende - 1]. The range can be narrower than the whole list when StopfolgeSuchen trims
    // it.
    int Anfang;
    int Ende;

    // The stop at a route position (1-based).
    std::int32_t StopAn(int pos) const {
        // Maps a route position to its row, then to that row's stop number. pos must lie in
        // 1..Route.Anzahl.
        return Nummern[static_cast<std::size_t>(Route.Zeilen[static_cast<std::size_t>(pos - 1)])];
    }

    // The sequence matches from route position k on: it begins there, and walking on, each next stop of
    // the sequence is found in turn; the first fare-stage stop is passed freely, any other stop passed over
    // goes into liste and allows the match only with gaps (mitLuecken). letzte: the last position walked.
    bool PasstAb(int k, bool mitLuecken, TIntegerList* liste, int& letzte) const {
        // The first stop of the sequence must sit exactly at position k; a later occurrence does
        // not count.
        if (StopAn(k) != Folge[Anfang]) return false;
        int naechster = Anfang;
        int andere = 0;
        // The first pass always advances naechster, because position k was just checked against
        // Folge[Anfang]. The walk stops at the route's end or once every stop of the sequence has
        // been found.
        for (int p = k; p <= Route.Anzahl && naechster < Ende; ++p) {
            const std::int32_t stop = StopAn(p);
            // On success the loop ends right after the last stop of the sequence matches. So
            // letzte is the position of that final stop, not the route's end.
            letzte = p;
            if (stop == Folge[naechster]) {
                ++naechster;
            } else if (stop != ErsteZahlgrenzeHSt) {
                // Example: sequence A, C on route A, B, C. B counts as one other stop, so the
                // match holds only when mitLuecken is set.
                ++andere;
                if (liste) liste->Add(p);
            }
        }
        return naechster == Ende && (mitLuecken || andere == 0);
    }
};

}  // namespace

// False when there is no stop list (GetHaltestelle then gives nullptr) or when the stop object
// reports itself as not a real stop.
bool TLinienPlan::IstEchteHStZeile(int hst) const {
    const THaltestelle* haltestelle = GetHaltestelle(hst);
    return haltestelle && haltestelle->IstEchteHaltestelle();
}

// ---- rows of a trip ----

int TLinienPlan::StartHStPos(int fahrt, bool skip) const {
    int beste = 0;
    int besteZeit = 0;
    // Scans from the bottom up and keeps the smallest time. An equal time replaces the current
    // best, so among rows with the same earliest time the topmost wins: rows 2 and 5 both at 0810
    // give row 2. Returns 0 when no row qualifies.
    for (int r = FHStAnz; r >= 1; --r) {
        const int zeit = GetZeit(fahrt, r);
        if (!IstZeitwert(zeit) || (beste != 0 && zeit > besteZeit)) continue;
        if (skip && IstDoppelterRingabschnitt(r)) continue;
        if (!IstEchteHStZeile(r)) continue;
        beste = r;
        besteZeit = zeit;
    }
    return beste;
}

int TLinienPlan::ZielHStPosition(int fahrt, bool skip, bool aushang) const {
    int beste = 0;
    int besteZeit = 0;
    // Mirror of StartHStPos: scans from the top down and keeps the largest time, so among equal
    // latest times the bottommost row wins.
    for (int r = 1; r <= FHStAnz; ++r) {
        const int zeit = GetZeit(fahrt, r);
        if (!IstZeitwert(zeit) || (beste != 0 && zeit < besteZeit)) continue;
        if (skip && IstDoppelterRingabschnitt(r)) continue;
        // For stop timetables, rows deactivated for that use, or rows where alighting is not
        // possible, cannot be the trip's end.
        if (aushang && (IstFurAushangDeaktiviert(r) || !IstAussteigenMoglich(r))) continue;
        if (!IstEchteHStZeile(r)) continue;
        beste = r;
        besteZeit = zeit;
    }
    return beste;
}

std::int32_t TLinienPlan::FahrtZielHStNummer(int fahrt, bool skip) const {
    // Scans from the bottom up, so the lowest row with the destination marker decides. That row's
    // HStNummer is returned, not its ZugeordneteHStNummer.
    for (int r = FHStAnz; r >= 1; --r)
        if (GetZeit(fahrt, r) == ZielanzeigeMarke) return HStNummer[static_cast<std::size_t>(r)];
    if (VMittel == Fussweg) return 0;
    // When the trip has no end row, ZielHStPos gives 0 and entry 0 of the array is returned.
    return ZugeordneteHStNummer[static_cast<std::size_t>(ZielHStPos(fahrt, skip))];
}

int TLinienPlan::FahrtHStFolge(int fahrt, bool skip, THStZeilen& folge) const {
    folge.Anzahl = 0;
    const int start = StartHStPos(fahrt, skip);
    const int ziel = ZielHStPos(fahrt, skip);
    // Covers the empty trip (both positions 0) and a trip served at a single row; both yield an
    // empty sequence.
    if (start == ziel) return 0;
    // Caps the sequence at the array's 150 entries.
    auto anhaengen = [&](int zeile) {
        if (folge.Anzahl < MaxHSt) folge.Zeilen[static_cast<std::size_t>(folge.Anzahl++)] = zeile;
    };
    const int zeitStart = GetZeit(fahrt, start);
    const int zeitZiel = GetZeit(fahrt, ziel);
    // The start can lie below the end when the trip runs upward through the table, so the
    // in-between range is taken from min to max.
    const int oben = std::min(start, ziel);
    const int unten = std::max(start, ziel);
    anhaengen(start);
    for (int r = oben + 1; r < unten; ++r)
        if (GetZeit(fahrt, r) == zeitStart) anhaengen(r);
    // With equal start and end times, the rows at that time were already appended after the start.
    // Skipping the middle and end-time loops avoids adding them twice.
    if (zeitStart != zeitZiel) {
        // The rows of the whole plan holding a time strictly between, by time and then by row: the times
        // counted minute by minute from the start's time on are the hhmm values with minutes below 60.
        const int mitteAnfang = folge.Anzahl;
        for (int r = 1; r <= FHStAnz; ++r) {
            const int zeit = GetZeit(fahrt, r);
            // Cells whose last two digits are 60 or more are not clock times and are left out.
            if (!IstZeitwert(zeit) || zeit % 100 >= 60) continue;
            if (HHMMZuMinuten(zeit) <= HHMMZuMinuten(zeitStart) || HHMMZuMinuten(zeit) >= HHMMZuMinuten(zeitZiel))
                continue;
            if (folge.Anzahl >= MaxHSt) break;
            // Insert after every row of the same or an earlier time (rows arrive in row order).
            int pos = folge.Anzahl;
            // Insertion sort that shifts only strictly later times, so equal times keep row order.
            // Example: rows 3 (0812), 7 (0810) and 9 (0812) end up as 7, 3, 9.
            while (pos > mitteAnfang && GetZeit(fahrt, folge.Zeilen[static_cast<std::size_t>(pos - 1)]) > zeit) {
                folge.Zeilen[static_cast<std::size_t>(pos)] = folge.Zeilen[static_cast<std::size_t>(pos - 1)];
                --pos;
            }
            folge.Zeilen[static_cast<std::size_t>(pos)] = r;
            ++folge.Anzahl;
        }
        // Rows between start and end that share the end time come just before the end row.
        for (int r = oben + 1; r < unten; ++r)
            if (GetZeit(fahrt, r) == zeitZiel) anhaengen(r);
    }
    anhaengen(ziel);
    return folge.Anzahl;
}

void TLinienPlan::FahrtHStFolgeListe(int fahrt, bool skip, TIntegerList& liste) const {
    THStZeilen folge;
    FahrtHStFolge(fahrt, skip, folge);
    liste.Clear();
    for (int i = 0; i < folge.Anzahl; ++i) liste.Add(folge.Zeilen[static_cast<std::size_t>(i)]);
}

int TLinienPlan::FahrtHStNummern(int fahrt, bool skip, THStZeilen& nummern) const {
    THStZeilen folge;
    FahrtHStFolge(fahrt, skip, folge);
    nummern.Anzahl = 0;
    for (int i = 0; i < folge.Anzahl; ++i) {
        const int zeile = folge.Zeilen[static_cast<std::size_t>(i)];
        // Of two consecutive rows at the same stopping point (arrival and departure), only the
        // later one contributes a number.
        if (i + 1 < folge.Anzahl && IstGleicherHaltepunkt(zeile, folge.Zeilen[static_cast<std::size_t>(i + 1)]))
            continue;
        // No bound check is needed here: there are never more numbers than rows in folge, which is
        // capped at 150.
        nummern.Zeilen[static_cast<std::size_t>(nummern.Anzahl++)] = ZugeordneteHStNummer[static_cast<std::size_t>(zeile)];
    }
    return nummern.Anzahl;
}

void TLinienPlan::FahrtHStNummernListe(int fahrt, bool skip, TIntegerList& liste) const {
    THStZeilen nummern;
    FahrtHStNummern(fahrt, skip, nummern);
    liste.Clear();
    for (int i = 0; i < nummern.Anzahl; ++i) liste.Add(nummern.Zeilen[static_cast<std::size_t>(i)]);
}

bool TLinienPlan::FahrtPassiertOhneHalt(int fahrt, int hst) const {
    if (fahrt < 1 || fahrt > FFahrtenAnzahl || hst < 1 || hst > FHStAnz) return false;
    // Only a cell that is exactly empty (-1) can be a pass without a stop.
    if (GetZeit(fahrt, hst) != -1) return false;
    int zeitOben = -1;
    // Finds the nearest row above that is a real stop with a time.
    for (int r = hst - 1; r >= 1 && zeitOben == -1; --r)
        if (IstZeitwert(GetZeit(fahrt, r)) && IstEchteHStZeile(r)) zeitOben = GetZeit(fahrt, r);
    if (zeitOben == -1) return false;
    for (int r = hst + 1; r <= FHStAnz; ++r)
        if (IstZeitwert(GetZeit(fahrt, r)) && IstEchteHStZeile(r)) return GetZeit(fahrt, r) >= zeitOben;
    return false;
}

bool TLinienPlan::HStInFahrtAbschnitt(int fahrt, int hst, std::int32_t vonHSt, std::int32_t bisHSt) const {
    auto passt = [&](int r, std::int32_t nummer) {
        if (GetZeit(fahrt, r) == -1) return false;
        // A number of 0 accepts any real stop row with a non-empty cell.
        return nummer == 0 ? IstEchteHStZeile(r) : HStNummer[static_cast<std::size_t>(r)] == nummer;
    };
    int letzte = 0;
    for (int r = FHStAnz; r >= 1 && letzte == 0; --r)
        if (passt(r, bisHSt)) letzte = r;
    int erste = 0;
    for (int r = 1; r <= FHStAnz && erste == 0; ++r)
        if (passt(r, vonHSt)) erste = r;
    // When either end of the section is not served, the section places no restriction and the
    // answer is true.
    if (erste == 0 || letzte == 0) return true;
    const int wert = GetZeit(fahrt, hst);
    // For an unserved row only its position between the two end rows counts.
    if (wert == -1) return erste <= hst && hst <= letzte;
    int t1 = GetZeit(fahrt, erste);
    int t2 = GetZeit(fahrt, letzte);
    // The two ends are swapped so that t1 is the earlier time. This lets the section run either
    // way through the table.
    if (t2 < t1) {
        std::swap(t1, t2);
        std::swap(erste, letzte);
    }
    // Both bounds are inclusive, and ties are decided by row. Example: erste row 2 at 0800, letzte
    // row 6 at 0820. Row 4 at 0810 gives true; row 8 at 0820 gives false, because it lies below
    // row 6.
    return (t1 < wert || (wert == t1 && hst >= erste)) && (wert < t2 || (wert == t2 && letzte >= hst));
}

void TLinienPlan::ZwischenzieleZwischen(int fahrt, int vonZeile, int bisZeile, TIntegerList& liste) const {
    liste.Clear();
    if (vonZeile < 1 || vonZeile > FHStAnz || bisZeile < 1 || bisZeile > FHStAnz) return;
    const int t1 = GetZeit(fahrt, vonZeile);
    const int t2 = GetZeit(fahrt, bisZeile);
    if (!IstZeitwert(t1) || !IstZeitwert(t2)) return;
    for (int r = 1; r <= FHStAnz; ++r) {
        if (!IstZwischenzielFahrt(r)) continue;
        const int t = GetZeit(fahrt, r);
        if (!IstZeitwert(t)) continue;
        // Strictly between the two rows: a row with time t1 counts only below vonZeile, and one
        // with t2 only above bisZeile. The two given rows themselves are never listed.
        if ((t1 < t || (t == t1 && r > vonZeile)) && (t < t2 || (t == t2 && r < bisZeile)))
            liste.Add(ZugeordneteHStNummer[static_cast<std::size_t>(r)]);
    }
}

bool TLinienPlan::FahrtMitZeitenSuchen(int fahrt, std::int32_t hstA, int zeitA, std::int32_t hstB, int zeitB,
                                       std::int32_t ziel, int& zeileA, int& zeileB) const {
    zeileA = 0;
    zeileB = 0;
    // Raw cell values are compared, so a boarding or alighting flag in the cell must match as
    // well. Row A is the lowest match and row B the topmost.
    for (int r = FHStAnz; r >= 1 && zeileA == 0; --r)
        if (HStNummer[static_cast<std::size_t>(r)] == hstA && GetZeit(fahrt, r) == zeitA) zeileA = r;
    for (int r = 1; r <= FHStAnz && zeileB == 0; ++r)
        if (HStNummer[static_cast<std::size_t>(r)] == hstB && GetZeit(fahrt, r) == zeitB) zeileB = r;
    // Both rows must be found, and the trip's destination must equal ziel.
    return zeileA != 0 && zeileB != 0 && ziel == FahrtZielHStNummer(fahrt, false);
}

// ---- rows and times of a stop ----

bool TLinienPlan::EinstiegMoglich(int hst) const {
    if (hst < 1 || hst > FHStAnz) return false;
    // Boarding is offered only in plans of traffic-day types 1 to 6. Data plans (8, 9) and the
    // empty type 0 are excluded.
    return IstEchteHStZeile(hst) && IstEinsteigenMoglich(hst) && VTag >= 1 && VTag <= 6;
}

int TLinienPlan::HStZeilen(std::int32_t hstNummer, int modus, THStZeilen& zeilen) const {
    zeilen.Anzahl = 0;
    for (int r = 1; r <= FHStAnz; ++r) {
        // Matches on HStNummer, not on ZugeordneteHStNummer.
        if (HStNummer[static_cast<std::size_t>(r)] != hstNummer) continue;
        const bool moeglich = modus == 1   ? IstEinsteigenMoglich(r)
                              : modus == 0 ? IstAussteigenMoglich(r)
                                           : IstEinsteigenMoglich(r) || IstAussteigenMoglich(r);
        if (moeglich) zeilen.Zeilen[static_cast<std::size_t>(zeilen.Anzahl++)] = r;
    }
    return zeilen.Anzahl;
}

int TLinienPlan::NachsteAbfahrt(int zeit, std::int32_t hstNummer) const {
    // A footpath can be started at any time, so the answer is HHMMSumme(zeit, 1).
    if (VMittel == Fussweg) return HHMMSumme(zeit, 1);
    THStZeilen zeilen;
    if (HStZeilen(hstNummer, 1, zeilen) == 0) return -1;
    int beste = -1;
    for (int f = 1; f <= FFahrtenAnzahl; ++f) {
        int ziel = -1;  // the trip's last row, looked up only when a candidate needs it
        for (int i = 0; i < zeilen.Anzahl; ++i) {
            const int r = zeilen.Zeilen[static_cast<std::size_t>(i)];
            const int t = GetZeit(f, r);
            // Keeps the earliest time strictly after zeit. Example: zeit 0800 with trips at 0805
            // and 0803 gives 0803.
            if (!IstZeitwert(t) || t <= zeit || (beste != -1 && t >= beste)) continue;
            // The end row is looked up at most once per trip, and only when a candidate time
            // appears, since ZielHStPos scans the whole trip.
            if (ziel == -1) ziel = ZielHStPos(f, false);
            // A trip's end row offers no departure.
            if (r == ziel) continue;
            beste = t;
        }
    }
    return beste;
}

int TLinienPlan::VorigeAnkunft(int zeit, std::int32_t hstNummer) const {
    // The clamp keeps the footpath answer from going below 0.
    if (VMittel == Fussweg) return std::max(0, HHMMDifferenz(zeit, 1));
    THStZeilen zeilen;
    if (HStZeilen(hstNummer, 0, zeilen) == 0) return -1;
    int beste = -1;
    for (int f = 1; f <= FFahrtenAnzahl; ++f) {
        int start = -1;
        for (int i = 0; i < zeilen.Anzahl; ++i) {
            const int r = zeilen.Zeilen[static_cast<std::size_t>(i)];
            const int t = GetZeit(f, r);
            if (!IstZeitwert(t) || t >= zeit || (beste != -1 && t <= beste)) continue;
            // Mirror of NachsteAbfahrt: a trip's start row offers no arrival.
            if (start == -1) start = StartHStPos(f, false);
            if (r == start) continue;
            beste = t;
        }
    }
    return beste;
}

// ---- footnotes ----

bool TLinienPlan::FussnoteTrifftZu(int fahrt, int hst, const TFussnote& fussnote) const {
    // The footnote applies everywhere when it has no to-stop, or when ST1 or ST2 is set while its
    // matching BH number is 0.
    if ((fussnote.BH1 == 0 && fussnote.BH2 == 0) || (!fussnote.ST1.IsEmpty() && fussnote.BH1 == 0) ||
        (!fussnote.ST2.IsEmpty() && fussnote.BH2 == 0))
        return true;
    // Any row from hst on with a non-empty cell, including marker cells, can match. The nummer !=
    // 0 check keeps rows with number 0 from matching a BH that is 0.
    for (int r = std::max(hst, 1); r <= FHStAnz; ++r) {
        const std::int32_t nummer = HStNummer[static_cast<std::size_t>(r)];
        if (GetZeit(fahrt, r) != -1 && nummer != 0 && (nummer == fussnote.BH1 || nummer == fussnote.BH2))
            return true;
    }
    return false;
}

bool TLinienPlan::FussnoteVonTrifftZu(int fahrt, int hst, const TFussnote& fussnote) const {
    if ((fussnote.VH1 == 0 && fussnote.VH2 == 0) || (!fussnote.ST1.IsEmpty() && fussnote.VH1 == 0) ||
        (!fussnote.ST2.IsEmpty() && fussnote.VH2 == 0))
        return true;
    // Mirror for the from-stops: rows 1 up to hst.
    for (int r = 1; r <= std::min(hst, FHStAnz); ++r) {
        const std::int32_t nummer = HStNummer[static_cast<std::size_t>(r)];
        if (GetZeit(fahrt, r) != -1 && nummer != 0 && (nummer == fussnote.VH1 || nummer == fussnote.VH2))
            return true;
    }
    return false;
}

bool TLinienPlan::PeriodenDerFussnoten(const TFussnoten* fussnoten, TIntegerList* liste, bool nurAktive) const {
    auto periode = [&](int fussnote) {
        // A footnote of 0, or no table, gives period 0. Otherwise the record comes from
        // FussnoteOderStandard, whose result is used directly.
        return fussnote != 0 && fussnoten ? fussnoten->FussnoteOderStandard(fussnote)->PER : 0;
    };
    if (!liste) {
        // Without a list, nurAktive is not applied, and the first nonzero period ends the search.
        for (int f = 1; f <= FFahrtenAnzahl; ++f)
            if (periode(GetFussnote1(f)) != 0 || periode(GetFussnoteFA(f)) != 0) return true;
        return false;
    }
    liste->Clear();
    for (int f = 1; f <= FFahrtenAnzahl; ++f) {
        if (nurAktive && (!IstFahrtAktiv(f) || !IstFahrtFurAushangAktiv(f))) continue;
        liste->AddUnique(periode(GetFussnote1(f)));
        liste->AddUnique(periode(GetFussnoteFA(f)));
    }
    // When only period 0 occurs, the list is emptied, so the result means that no trip has a
    // period.
    if (liste->Count() == 1 && liste->First() == 0) liste->Clear();
    liste->Sort();
    // Moves 0 behind the other periods. Example: {3, 0, 1} sorts to {0, 1, 3} and ends as {1, 3,
    // 0}.
    if (liste->Count() > 1 && liste->First() == 0) {
        liste->Delete(0);
        liste->Add(0);
    }
    return !liste->IsEmpty();
}

void TLinienPlan::AnmerkungenUbernehmen(const TFahrplanAnmerkungen* tabelle) {
    Anmerkungen->Clear();
    if (!tabelle) return;
    const bool zusatztyp = VTag == 4 || VTag == 5 || VTag == 6;
    for (int i = 0; i < tabelle->Count(); ++i) {
        const TFahrplanAnmerkung* anmerkung = tabelle->GetAnmerkung(i);
        // Linie must match exactly, direction letter included.
        if (!anmerkung || anmerkung->Linie != Linie) continue;
        // A remark with VTAG 0 applies to every plan except those of types 4 to 6.
        if (anmerkung->VTAG != VTag && !(anmerkung->VTAG == 0 && !zusatztyp)) continue;
        // The copy is made with the source's NeuesExemplar, then filled by Assign. The unique_ptr
        // hands it over to the plan's list.
        std::unique_ptr<TQDSRec> kopie = anmerkung->NeuesExemplar(anmerkung->Tag, Anmerkungen.get());
        kopie->Assign(*anmerkung);
        Anmerkungen->Add(std::move(kopie));
    }
}

// ---- data plans ----

int TLinienPlan::Blockbreite() const {
    if (VTag == 8) return 16;
    if (VTag == 9) return 10;
    // 0 marks a plan that is not a data plan; every data-plan query then answers 0 or empty.
    return 0;
}

int TLinienPlan::SpaltenDatenart(int fahrt) const {
    const int breite = Blockbreite();
    if (breite == 0 || fahrt < 1) return 0;
    // Example: in VTag 8, column 21 gives (21 - 1) % 16 = 4, and entry 4 of Datenarten8 is kind 7.
    // In VTag 9, column 13 gives 2, which is kind 3.
    const int spalteImBlock = (fahrt - 1) % breite;
    return VTag == 8 ? Datenarten8[static_cast<std::size_t>(spalteImBlock)] : spalteImBlock + 1;
}

int TLinienPlan::SpalteFurDatenart(int block, int datenart) const {
    const int breite = Blockbreite();
    if (breite == 0 || block < 1) return 0;
    int spalteImBlock = 0;
    if (VTag == 8) {
        const auto* stelle = std::find(Datenarten8.begin(), Datenarten8.end(), datenart);
        if (stelle == Datenarten8.end()) return 0;
        // Inverse of SpaltenDatenart. Example: VTag 8, block 2, kind 7 is found at index 4, giving
        // in-block column 5 and column 16 + 5 = 21.
        spalteImBlock = static_cast<int>(stelle - Datenarten8.begin()) + 1;
    } else {
        if (datenart < 1 || datenart > breite) return 0;
        spalteImBlock = datenart;
    }
    return (block - 1) * breite + spalteImBlock;
}

bool TLinienPlan::ZeileImKernbereich(int hst) const {
    for (int f = 1; f <= FFahrtenAnzahl; ++f) {
        const int art = SpaltenDatenart(f);
        // Only columns of kinds 7 to 10 are checked, the same kinds ZonenAnZeile reads.
        if (art < 7 || art > 10) continue;
        const int zone = GetZeit(f, hst);
        if (zone != -1 && IstZoneImKernbereich(zone, VTag)) return true;
    }
    return false;
}

bool TLinienPlan::IstZeilenstop(std::int32_t nummer) const {
    for (int r = 1; r <= FHStAnz; ++r)
        if (ZugeordneteHStNummer[static_cast<std::size_t>(r)] == nummer) return true;
    return false;
}

// Appends without resetting Anzahl, so the caller must pass an empty route. Ties keep row order,
// and at most FHStAnz rows are added.
void TLinienPlan::RouteNachLaufnummer(int spalte, THStZeilen& route) const {
    for (int r = 1; r <= FHStAnz; ++r) {
        const int wert = GetZeit(spalte, r);
        if (!IstZeitwert(wert)) continue;
        int pos = route.Anzahl;
        while (pos > 0 && GetZeit(spalte, route.Zeilen[static_cast<std::size_t>(pos - 1)]) > wert) {
            route.Zeilen[static_cast<std::size_t>(pos)] = route.Zeilen[static_cast<std::size_t>(pos - 1)];
            --pos;
        }
        route.Zeilen[static_cast<std::size_t>(pos)] = r;
        ++route.Anzahl;
    }
}

bool TLinienPlan::StopfolgeSuchen(int spalte, const TIntegerList& folge, bool kurzen, TIntegerList* liste,
                                  TStopfolgeTreffer& treffer) const {
    treffer = TStopfolgeTreffer{};
    if (liste) liste->Clear();
    // An empty plan column, or a sequence longer than a plan can hold, never matches.
    if (spalte < 1 || spalte > FFahrtenAnzahl || folge.Count() > MaxHSt) return false;
    int anfang = 0;
    int ende = folge.Count();
    if (kurzen) {
        while (anfang < ende && !IstZeilenstop(folge[anfang])) ++anfang;
        while (ende > anfang && !IstZeilenstop(folge[ende - 1])) --ende;
    }
    if (anfang >= ende) return false;

    // The block's route: rows with a running number, by that number, ties in row order.
    RouteNachLaufnummer(spalte, treffer.Route);
    if (treffer.Route.Anzahl == 0) return false;
    const TStopfolgeAbgleich abgleich{treffer.Route, ZugeordneteHStNummer, folge, anfang, ende};
    // The smallest running number of the route decides: at 1000 or more, stops passed over are
    // allowed.
    const bool mitLuecken = GetZeit(spalte, treffer.Route.Zeilen[0]) >= 1000;
    // Start positions are tried from the back, so the latest start that matches is the one
    // reported.
    for (int k = std::min(FHStAnz - 1, treffer.Route.Anzahl); k >= 1; --k) {
        // The list is cleared before each attempt, so it keeps only the passed-over positions of
        // the attempt that succeeds.
        if (liste) liste->Clear();
        int letzte = k;
        if (abgleich.PasstAb(k, mitLuecken, liste, letzte)) {
            treffer.ErstePos = k;
            treffer.LetztePos = letzte;
            return true;
        }
    }
    if (liste) liste->Clear();
    return false;
}

int TLinienPlan::BlockFurStopfolge(const TIntegerList& folge, TStopfolgeTreffer& treffer) const {
    const int breite = Blockbreite();
    if (breite == 0) return 0;
    // Tries the first column of each block: 1, 17, 33 in VTag 8, and 1, 11, 21 in VTag 9.
    for (int spalte = 1; spalte <= FFahrtenAnzahl; spalte += breite)
        if (StopfolgeSuchen(spalte, folge, false, nullptr, treffer)) return spalte;
    // Resets the result, since the last failed search left its route in treffer.
    treffer = TStopfolgeTreffer{};
    return 0;
}

TTarifWerte TLinienPlan::WerteAnZeile(int blockspalte, int hst, int ersteArt) const {
    TTarifWerte werte;
    const int breite = Blockbreite();
    if (breite == 0 || blockspalte < 1) return werte;
    // Example: in VTag 8, column 21 lies in block (20 / 16) + 1 = 2.
    const int block = (blockspalte - 1) / breite + 1;
    // Reads four consecutive kinds: 7 to 10 for zones and 11 to 14 for rings. In VTag 9, kinds
    // above 10 have no column, so the ring values stay empty there.
    for (int art = ersteArt; art < ersteArt + 4; ++art) {
        const int spalte = SpalteFurDatenart(block, art);
        if (spalte < 1 || spalte > FFahrtenAnzahl) continue;
        const int wert = GetZeit(spalte, hst);
        // Missing columns and empty (-1) cells add nothing, so the result can hold fewer than four
        // values.
        if (wert != -1) werte.Anhaengen(wert);
    }
    return werte;
}

TTarifWerte TLinienPlan::ZonenAnZeile(int blockspalte, int hst) const {
    return WerteAnZeile(blockspalte, hst, 7);
}

TTarifWerte TLinienPlan::RingeAnZeile(int blockspalte, int hst) const {
    return WerteAnZeile(blockspalte, hst, 11);
}

TTarifWerte TLinienPlan::ZonenAmEnde(const TIntegerList& folge) const {
    TStopfolgeTreffer treffer;
    const int spalte = BlockFurStopfolge(folge, treffer);
    if (spalte == 0) return {};
    // Reads the row of the last matched stop in the first matching block. LetztePos is at least 1
    // whenever a block was found.
    return ZonenAnZeile(spalte, treffer.Route.Zeilen[static_cast<std::size_t>(treffer.LetztePos - 1)]);
}

TTarifWerte TLinienPlan::RingeAmEnde(const TIntegerList& folge) const {
    TStopfolgeTreffer treffer;
    const int spalte = BlockFurStopfolge(folge, treffer);
    if (spalte == 0) return {};
    // Same as ZonenAmEnde, but for the ring columns.
    return RingeAnZeile(spalte, treffer.Route.Zeilen[static_cast<std::size_t>(treffer.LetztePos - 1)]);
}
