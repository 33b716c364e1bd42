// Editing operations of TLinienPlan: rows, trips, single cells, time shifts, automatic fillings,
// duplicates and sorting. All of them work on the explicit model.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "foundation/system/Runden.h"
#include "foundation/zeit/Uhrzeit.h"
#include "timetable/fussnoten/FahrplanAnmerkungen.h"
#include "timetable/grund/HaltepunktBuchstabe.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// Reduces a difference to -1, 0 or 1; the long long parameter also takes the differences of sums
// and rounded means passed by ZeitRueckfall.
int Vorzeichen(long long wert) {
    return wert > 0 ? 1 : (wert < 0 ? -1 : 0);
}

}  // namespace

// ---- rows ----

void TLinienPlan::ZeileKopieren(int ziel, int quelle) {
    // Zeiten takes a 0-based trip and a 0-based row, while HStNummer and ZugeordneteHStNummer are
    // indexed by the 1-based row itself; the flags and the attribute go through their 1-based
    // setters.
    for (int f = 0; f < FFahrtenAnzahl; ++f) Zeiten.SetWert(f, ziel - 1, Zeiten.GetWert(f, quelle - 1));
    HStNummer[static_cast<std::size_t>(ziel)] = HStNummer[static_cast<std::size_t>(quelle)];
    ZugeordneteHStNummer[static_cast<std::size_t>(ziel)] = ZugeordneteHStNummer[static_cast<std::size_t>(quelle)];
    SetHStFlags(ziel, GetHStFlags(quelle));
    HStAttribute.SetAttribut(ziel, HStAttribute.GetAttribut(quelle));
}

void TLinienPlan::ZeileLeeren(int hst) {
    // -1 marks an empty cell everywhere in this file; the row's stop numbers, flags and attribute
    // go to 0.
    for (int f = 0; f < FFahrtenAnzahl; ++f) Zeiten.SetWert(f, hst - 1, -1);
    HStNummer[static_cast<std::size_t>(hst)] = 0;
    ZugeordneteHStNummer[static_cast<std::size_t>(hst)] = 0;
    SetHStFlags(hst, 0);
    HStAttribute.SetAttribut(hst, 0);
}

void TLinienPlan::HStEinfugen(int p) {
    // Every editing operation here switches to the explicit times model first, even when its
    // arguments are then rejected.
    SetZeitenModell(1);
    // In an empty plan p is not checked, and row 1 is always created.
    if (FHStAnz == 0) {
        SetHStAnz(1);
        ZeileLeeren(1);
        BedarfHalte.HStEingefugt(1);
        Anmerkungen->HStEingefugt(1);
        return;
    }
    // p may be FHStAnz+1 to append a row; nothing happens at MaxHSt rows.
    if (p < 1 || p > FHStAnz + 1 || FHStAnz >= MaxHSt) return;
    SetHStAnz(FHStAnz + 1);
    // The count grows first and rows are copied from the bottom up, so none is overwritten before
    // it moved; e.g. 3 rows, p = 2: row 4 gets row 3, row 3 gets row 2, then row 2 is cleared.
    for (int r = FHStAnz; r > p; --r) ZeileKopieren(r, r - 1);
    ZeileLeeren(p);
    BedarfHalte.HStEingefugt(p);
    Anmerkungen->HStEingefugt(p);
}

void TLinienPlan::HStLoschen(int p) {
    SetZeitenModell(1);
    if (p < 1 || p > FHStAnz) return;
    // Rows below p move up one by one; BedarfHalte and Anmerkungen are told while the count still
    // includes the removed row, then the duplicated last row is cleared and dropped.
    for (int r = p; r < FHStAnz; ++r) ZeileKopieren(r, r + 1);
    BedarfHalte.HStEntfernt(p);
    Anmerkungen->HStEntfernt(p);
    ZeileLeeren(FHStAnz);
    SetHStAnz(FHStAnz - 1);
}

void TLinienPlan::HStTauschen(int a, int b) {
    SetZeitenModell(1);
    if (a < 1 || a > FHStAnz || b < 1 || b > FHStAnz || a == b) return;
    const auto ia = static_cast<std::size_t>(a);
    const auto ib = static_cast<std::size_t>(b);
    std::swap(HStNummer[ia], HStNummer[ib]);
    std::swap(ZugeordneteHStNummer[ia], ZugeordneteHStNummer[ib]);
    const std::uint16_t flagsA = GetHStFlags(a);
    SetHStFlags(a, GetHStFlags(b));
    SetHStFlags(b, flagsA);
    const std::int32_t attributA = HStAttribute.GetAttribut(a);
    HStAttribute.SetAttribut(a, HStAttribute.GetAttribut(b));
    HStAttribute.SetAttribut(b, attributA);
    for (int f = 0; f < FFahrtenAnzahl; ++f) {
        const std::int16_t zelle = Zeiten.GetWert(f, a - 1);
        Zeiten.SetWert(f, a - 1, Zeiten.GetWert(f, b - 1));
        Zeiten.SetWert(f, b - 1, zelle);
    }
    // The cached stop lookups of both rows are reset because their stop numbers were exchanged.
    HaltestelleCacheSetzen(a, nullptr);
    HaltestelleCacheSetzen(b, nullptr);
    ZweitHaltestelleCacheSetzen(a, nullptr);
    ZweitHaltestelleCacheSetzen(b, nullptr);
    BedarfHalte.HStGetauscht(a, b);
    Anmerkungen->HStGetauscht(a, b);
}

// ---- trips ----

void TLinienPlan::FahrtKopieren(int ziel, int quelle) {
    // Items gives the whole time column of a 0-based trip; Fussnote1 and FahrtByte are indexed by
    // the 1-based trip.
    const auto zielSpalte = Zeiten.Items(ziel - 1);
    const auto quellSpalte = Zeiten.Items(quelle - 1);
    std::copy(quellSpalte.begin(), quellSpalte.end(), zielSpalte.begin());
    Fussnote1[static_cast<std::size_t>(ziel)] = Fussnote1[static_cast<std::size_t>(quelle)];
    FahrtByte[static_cast<std::size_t>(ziel)] = FahrtByte[static_cast<std::size_t>(quelle)];
    Fahrtattribute.SetAttribut(ziel, Fahrtattribute.GetAttribut(quelle));
}

void TLinienPlan::FahrtLeeren(int fahrt) {
    const auto spalte = Zeiten.Items(fahrt - 1);
    std::fill(spalte.begin(), spalte.end(), std::int16_t(-1));
    Fussnote1[static_cast<std::size_t>(fahrt)] = 0;
    FahrtByte[static_cast<std::size_t>(fahrt)] = 0;
    Fahrtattribute.SetAttribut(fahrt, TFahrtattribut{});
}

void TLinienPlan::FahrtEinfugen(int p) {
    SetZeitenModell(1);
    // The first trip of an empty plan is made without checking p and without telling BedarfHalte
    // and Anmerkungen.
    if (FFahrtenAnzahl == 0) {
        SetFahrtenAnzahl(1);
        FahrtLeeren(1);
        return;
    }
    if (p < 1 || p > FFahrtenAnzahl + 1 || FFahrtenAnzahl >= MaxFahrten) return;
    SetFahrtenAnzahl(FFahrtenAnzahl + 1);
    // Same order as HStEinfugen: count first, then trips copied from the end towards p, then p
    // cleared.
    for (int f = FFahrtenAnzahl; f > p; --f) FahrtKopieren(f, f - 1);
    FahrtLeeren(p);
    BedarfHalte.FahrtEingefugt(p);
    Anmerkungen->FahrtEingefugt(p);
}

void TLinienPlan::FahrtLoschen(int p) {
    SetZeitenModell(1);
    if (p < 1 || p > FFahrtenAnzahl) return;
    for (int f = p; f < FFahrtenAnzahl; ++f) FahrtKopieren(f, f + 1);
    BedarfHalte.FahrtEntfernt(p);
    Anmerkungen->FahrtEntfernt(p);
    FahrtLeeren(FFahrtenAnzahl);
    SetFahrtenAnzahl(FFahrtenAnzahl - 1);
}

void TLinienPlan::FahrtenTauschen(int a, int b) {
    SetZeitenModell(1);
    if (a < 1 || a > FFahrtenAnzahl || b < 1 || b > FFahrtenAnzahl || a == b) return;
    // Zeiten.Exchange takes 0-based trips, Fahrtattribute.Exchange 1-based ones.
    Zeiten.Exchange(a - 1, b - 1);
    std::swap(Fussnote1[static_cast<std::size_t>(a)], Fussnote1[static_cast<std::size_t>(b)]);
    std::swap(FahrtByte[static_cast<std::size_t>(a)], FahrtByte[static_cast<std::size_t>(b)]);
    Fahrtattribute.Exchange(a, b);
    BedarfHalte.FahrtenTauschen(a, b);
    Anmerkungen->FahrtenTauschen(a, b);
}

// ---- single cells ----

void TLinienPlan::ZelleVertikalEinfugen(int fahrt, int hst) {
    SetZeitenModell(1);
    if (fahrt < 1 || fahrt > FFahrtenAnzahl || hst < 1 || hst > FHStAnz) return;
    // Only this trip's column shifts down from hst; if its last cell is empty that empty cell is
    // dropped, otherwise an empty row is appended first and the loop then runs over the new count.
    if (GetZeit(fahrt, FHStAnz) != -1) {
        // The last cell needs a new row; at the row limit nothing moves rather than losing it.
        if (FHStAnz >= MaxHSt) return;
        HStEinfugen(FHStAnz + 1);
    }
    for (int r = FHStAnz; r > hst; --r) SetZeit(fahrt, r, GetZeit(fahrt, r - 1));
    SetZeit(fahrt, hst, -1);
}

void TLinienPlan::ZelleVertikalLoschen(int fahrt, int hst) {
    SetZeitenModell(1);
    if (fahrt < 1 || fahrt > FFahrtenAnzahl || hst < 1 || hst > FHStAnz) return;
    // The cell at hst is lost and the trip's last cell becomes empty.
    for (int r = hst; r < FHStAnz; ++r) SetZeit(fahrt, r, GetZeit(fahrt, r + 1));
    SetZeit(fahrt, FHStAnz, -1);
}

void TLinienPlan::ZelleHorizontalEinfugen(int fahrt, int hst) {
    SetZeitenModell(1);
    if (fahrt < 1 || fahrt > FFahrtenAnzahl || hst < 1 || hst > FHStAnz) return;
    // Same as the vertical case along row hst: trips after fahrt shift one to the right, appending
    // an empty trip when the last trip's cell is filled.
    if (GetZeit(FFahrtenAnzahl, hst) != -1) {
        // The last trip's cell needs a new trip; at the trip limit nothing moves rather than losing it.
        if (FFahrtenAnzahl >= MaxFahrten) return;
        FahrtEinfugen(FFahrtenAnzahl + 1);
    }
    for (int f = FFahrtenAnzahl; f > fahrt; --f) SetZeit(f, hst, GetZeit(f - 1, hst));
    SetZeit(fahrt, hst, -1);
}

void TLinienPlan::ZelleHorizontalLoschen(int fahrt, int hst) {
    SetZeitenModell(1);
    if (fahrt < 1 || fahrt > FFahrtenAnzahl || hst < 1 || hst > FHStAnz) return;
    for (int f = fahrt; f < FFahrtenAnzahl; ++f) SetZeit(f, hst, GetZeit(f + 1, hst));
    SetZeit(FFahrtenAnzahl, hst, -1);
}

// ---- times ----

void TLinienPlan::ZeitenVerschieben(int fahrt, int ersteHSt, int betrag) {
    if (fahrt < 1 || fahrt > FFahrtenAnzahl) return;
    // For VTag 8 or 9 betrag is added as a plain number; otherwise HHMMSumme adds it and the
    // result is held in -1..3159.
    const bool datenplan = VTag == 8 || VTag == 9;
    // A start row below 1 is treated as 1; cells that are not time values and connection rows stay
    // unchanged.
    for (int r = std::max(ersteHSt, 1); r <= FHStAnz; ++r) {
        const int wert = GetZeit(fahrt, r);
        if (!IstZeitwert(wert) || IstAnschlusszeile(r)) continue;
        if (datenplan) SetZeit(fahrt, r, wert + betrag);
        else SetZeit(fahrt, r, std::clamp(HHMMSumme(wert, betrag), -1, 3159));
    }
}

bool TLinienPlan::ZeitenZumZwilling(int fahrt, bool aufwaerts) {
    SetZeitenModell(1);
    if (fahrt < 1 || fahrt > FFahrtenAnzahl) return false;
    // Bits that do not tell two rows of one stop apart: bold, not sorted, both intermediate-destination
    // marks; moving down also the barrier-free bit.
    std::uint16_t ignoriert = HStFett | HStNichtSortiert | HStZwischenzielFahrt | HStZwischenzielLinie;
    if (!aufwaerts) ignoriert |= HStBarrierefrei;
    const auto maske = static_cast<std::uint16_t>(~ignoriert);
    // Two rows are twins when both stop numbers match and their flags agree outside the ignored
    // bits.
    auto zwilling = [&](int i, int j) {
        return HStNummer[static_cast<std::size_t>(i)] == HStNummer[static_cast<std::size_t>(j)] &&
               ZugeordneteHStNummer[static_cast<std::size_t>(i)] == ZugeordneteHStNummer[static_cast<std::size_t>(j)] &&
               (GetHStFlags(i) & maske) == (GetHStFlags(j) & maske);
    };
    bool bewegt = false;
    auto verschieben = [&](int i, int j) {
        if (GetZeit(fahrt, j) != -1) return;
        SetZeit(fahrt, j, GetZeit(fahrt, i));
        SetZeit(fahrt, i, -1);
        bewegt = true;
    };
    if (aufwaerts) {
        // Each filled cell scans towards the top and stops at the first row that is filled or a
        // twin; it moves only if that row is an empty twin, so it passes empty non-twin rows but
        // never a filled row. E.g. row 1 stop X empty, row 2 stop Y empty, row 3 stop X filled:
        // the time goes to row 1.
        for (int i = 2; i <= FHStAnz; ++i) {
            if (GetZeit(fahrt, i) == -1) continue;
            for (int j = i - 1; j >= 1; --j) {
                if (GetZeit(fahrt, j) != -1 || zwilling(i, j)) {
                    verschieben(i, j);
                    break;
                }
            }
        }
    } else {
        // Moving down mirrors this, scanning rows from the bottom so a moved time is not visited
        // again.
        for (int i = FHStAnz - 1; i >= 1; --i) {
            if (GetZeit(fahrt, i) == -1) continue;
            for (int j = i + 1; j <= FHStAnz; ++j) {
                if (GetZeit(fahrt, j) != -1 || zwilling(i, j)) {
                    verschieben(i, j);
                    break;
                }
            }
        }
    }
    return bewegt;
}

bool TLinienPlan::ZeitenAnheben(int fahrt) {
    return ZeitenZumZwilling(fahrt, true);
}

bool TLinienPlan::ZeitenAbsenken(int fahrt) {
    return ZeitenZumZwilling(fahrt, false);
}

void TLinienPlan::HStBuchstabeWechseln(int hst, bool vorwaerts) {
    SetZeitenModell(1);
    if (hst < 1 || hst > FHStAnz) return;
    const std::uint16_t wort = GetHStFlags(hst);
    SetHStFlags(hst, vorwaerts ? HaltepunktBuchstabeWeiter(wort) : HaltepunktBuchstabeZurueck(wort));
}

// ---- automatic fillings ----

void TLinienPlan::FettMarkierungVorgeben() {
    SetZeitenModell(1);
    // Nothing is marked for VTag 8 or 9, nor when any row is already bold, so existing marks are
    // never extended.
    if (VTag == 8 || VTag == 9) return;
    for (int r = 1; r <= FHStAnz; ++r)
        if (IstFett(r)) return;
    // Marks each trip's start and destination row, then every pair of adjacent rows with the same
    // assigned stop number.
    for (int f = 1; f <= FFahrtenAnzahl; ++f) {
        const int start = StartHStPos(f, true);
        const int ziel = ZielHStPos(f, true);
        if (start > 0) SetFett(start, true);
        if (ziel > 0) SetFett(ziel, true);
    }
    for (int r = 1; r < FHStAnz; ++r) {
        if (ZugeordneteHStNummer[static_cast<std::size_t>(r)] == ZugeordneteHStNummer[static_cast<std::size_t>(r + 1)]) {
            SetFett(r, true);
            SetFett(r + 1, true);
        }
    }
}

void TLinienPlan::UZZeitenBerechnen() {
    SetZeitenModell(1);
    auto gewoehnlich = [&](int r) {
        const THaltestelle* haltestelle = GetHaltestelle(r);
        return haltestelle && haltestelle->GetNamensTyp() == 0;
    };
    // Only inner rows of connection kind 1 or 2 are filled: kind 1 takes the nearest ordinary row
    // (stop found, name type 0) above and the row just below, kind 2 the row just above and the
    // nearest ordinary row below, searched only before the last row.
    for (int r = 2; r <= FHStAnz - 1; ++r) {
        const int art = GetAnschlusszeilenArt(r);
        if (art != 1 && art != 2) continue;
        int oben = 0;
        int unten = FHStAnz;  // no row found
        if (art == 1) {
            for (int u = r - 1; u >= 1 && oben == 0; --u)
                if (gewoehnlich(u)) oben = u;
            unten = r + 1;
        } else {
            oben = r - 1;
            for (int l = r + 1; l < FHStAnz; ++l)
                if (gewoehnlich(l)) {
                    unten = l;
                    break;
                }
        }
        // No row found, or a lower row that is the last one, skips the connection row; e.g. kind 1
        // at row FHStAnz-1 never gets a value.
        if (oben < 1 || unten >= FHStAnz) continue;
        for (int f = 1; f <= FFahrtenAnzahl; ++f) {
            // Only empty cells are filled, and only when the trip has times in both rows; the
            // value is HHMMDifferenz of the lower and the upper time.
            if (GetZeit(f, r) != -1) continue;
            const int wertOben = GetZeit(f, oben);
            const int wertUnten = GetZeit(f, unten);
            if (wertOben != -1 && wertUnten != -1) SetZeit(f, r, HHMMDifferenz(wertUnten, wertOben));
        }
    }
}

void TLinienPlan::NachtBusFahrtenHinzufugen() {
    const int n = FFahrtenAnzahl;
    SetFahrtenAnzahl(2 * n);  // raises beyond 750 trips before anything changes
    SetZeitenModell(1);
    // Trip n+i becomes a copy of trip i, e.g. 3 trips give trips 4 to 6; every cell that is
    // neither empty nor ZielanzeigeMarke is moved 2400 further with HHMMSumme.
    for (int i = 1; i <= n; ++i) {
        FahrtKopieren(n + i, i);
        for (int r = 1; r <= FHStAnz; ++r) {
            const int wert = GetZeit(i, r);
            if (wert != -1 && wert != ZielanzeigeMarke) SetZeit(n + i, r, HHMMSumme(wert, 2400));
        }
    }
}

void TLinienPlan::ZeitenZuBedarfHalte() {
    SetZeitenModell(1);
    // BedarfHalte is rebuilt from the times: marked cells get an entry for their single row and
    // lose the marker value.
    BedarfHalte.Clear();
    for (int f = 1; f <= FFahrtenAnzahl; ++f) {
        for (int r = 1; r <= FHStAnz; ++r) {
            const int wert = GetZeit(f, r);
            // Cells of the only-exit or 30000 kind become kind 1 entries, both with
            // NurAusstiegMarke subtracted; the second pass turns only-entry cells into kind -1
            // entries, so each trip's kind 1 entries come before its kind -1 entries.
            if (IstNurAusstiegZeit(wert) || Ist30000erZeit(wert)) {
                BedarfHalte.EintragHinzufugen(1, f, r, r);
                SetZeit(f, r, wert - NurAusstiegMarke);
            }
        }
        for (int r = 1; r <= FHStAnz; ++r) {
            const int wert = GetZeit(f, r);
            if (IstNurEinstiegZeit(wert)) {
                BedarfHalte.EintragHinzufugen(-1, f, r, r);
                SetZeit(f, r, wert - NurEinstiegMarke);
            }
        }
    }
}

// ---- duplicates ----

bool TLinienPlan::FahrtenGleich(int a, int b) const {
    // Trips match when their time columns, Fussnote1, FahrtByte and attribute records are equal.
    const auto spalteA = Zeiten.Items(a - 1);
    const auto spalteB = Zeiten.Items(b - 1);
    if (!std::equal(spalteA.begin(), spalteA.end(), spalteB.begin(), spalteB.end())) return false;
    if (GetFussnote1(a) != GetFussnote1(b) || FahrtByte[static_cast<std::size_t>(a)] != FahrtByte[static_cast<std::size_t>(b)])
        return false;
    if (!(Fahrtattribute.GetAttribut(a) == Fahrtattribute.GetAttribut(b))) return false;
    // Each BedarfHalte entry of a needs an entry of b with the same first and last row; entries of
    // b are not checked against a.
    for (const TBedarfHalt& e : BedarfHalte.Eintraege()) {
        if (e.Fahrt != a) continue;
        const bool gegenstueck = std::any_of(BedarfHalte.Eintraege().begin(), BedarfHalte.Eintraege().end(),
                                             [&](const TBedarfHalt& g) {
                                                 return g.Fahrt == b && g.Erste == e.Erste && g.Letzte == e.Letzte;
                                             });
        if (!gegenstueck) return false;
    }
    return true;
}

int TLinienPlan::DoppelteFahrtenEntfernen(std::vector<int>* geloescht) {
    SetZeitenModell(1);
    int anzahl = 0;
    // j runs from the last trip down, so deleting j only shifts trips already compared with i;
    // e.g. trips 1, 2 and 3 all equal: 3 then 2 are deleted and geloescht holds 3, 2, the
    // positions at deletion time.
    for (int i = 1; i < FFahrtenAnzahl; ++i) {
        for (int j = FFahrtenAnzahl; j > i; --j) {
            if (FahrtenGleich(i, j)) {
                FahrtLoschen(j);
                if (geloescht) geloescht->push_back(j);
                ++anzahl;
            }
        }
    }
    return anzahl;
}

// ---- sorting ----

int TLinienPlan::Zeitrelation(int a, int b) const {
    // Compares two trips on the rows where both have a minute value: all later gives 1, all
    // earlier -1, no difference or no shared row 0.
    int frueher = 0;  // rows where a is earlier (B)
    int spaeter = 0;  // rows where a is later (A)
    bool erste = true;
    int differenz = 0;
    for (int r = 1; r <= FHStAnz; ++r) {
        const int zeitA = GetZeitMin(a, r);
        const int zeitB = GetZeitMin(b, r);
        if (zeitA == -1 || zeitB == -1) continue;
        if (erste) {
            differenz = zeitA - zeitB;
            erste = false;
        }
        if (zeitA < zeitB) ++frueher;
        else if (zeitA > zeitB) ++spaeter;
    }
    if (spaeter == 0 && frueher == 0) return 0;
    if (frueher == 0) return 1;
    if (spaeter == 0) return -1;
    // With both kinds the majority decides and a tie goes by the first shared row; e.g.
    // differences a minus b of +2, -1, -3 give -1, while +2, -1 give 1.
    const int s = Vorzeichen(spaeter - frueher);
    return s != 0 ? s : Vorzeichen(differenz);
}

// Fallback for trips Zeitrelation cannot order: if one trip's minute values all lie in rows above
// the other's, its last time is compared with the other's first; otherwise the rounded means
// decide, a trip without values counting 0.
int TLinienPlan::ZeitRueckfall(int a, int b) const {
    struct TSpanne {
        int ErsteZeile = 0, LetzteZeile = 0, ErsteZeit = 0, LetzteZeit = 0;
        long long Summe = 0;
        int Anzahl = 0;
    };
    auto spanne = [&](int fahrt) {
        TSpanne s;
        for (int r = 1; r <= FHStAnz; ++r) {
            const int zeit = GetZeitMin(fahrt, r);
            if (!IstMinutenwert(zeit)) continue;
            if (s.Anzahl == 0) {
                s.ErsteZeile = r;
                s.ErsteZeit = zeit;
            }
            s.LetzteZeile = r;
            s.LetzteZeit = zeit;
            s.Summe += zeit;
            ++s.Anzahl;
        }
        return s;
    };
    const TSpanne sa = spanne(a);
    const TSpanne sb = spanne(b);
    if (sa.Anzahl > 0 && sb.Anzahl > 0) {
        // E.g. a uses rows 1 to 3 ending at 500, b rows 5 to 7 starting at 480: a's last row is
        // above b's first, 500 - 480 gives 1, so a sorts after b.
        if (sa.LetzteZeile < sb.ErsteZeile) return Vorzeichen(sa.LetzteZeit - sb.ErsteZeit);
        if (sb.LetzteZeile < sa.ErsteZeile) return -Vorzeichen(sb.LetzteZeit - sa.ErsteZeit);
    }
    const long long mittelA = sa.Anzahl > 0 ? Runden(static_cast<double>(sa.Summe) / sa.Anzahl) : 0;
    const long long mittelB = sb.Anzahl > 0 ? Runden(static_cast<double>(sb.Summe) / sb.Anzahl) : 0;
    return Vorzeichen(mittelA - mittelB);
}

int TLinienPlan::Routenvergleich(int a, int b) const {
    // The route is the list of assigned stop numbers of rows where the trip has a time value; the
    // shorter route sorts first, then the first differing number decides.
    auto route = [&](int fahrt) {
        std::vector<int> nummern;
        for (int r = 1; r <= FHStAnz; ++r)
            if (IstZeitwert(GetZeit(fahrt, r))) nummern.push_back(ZugeordneteHStNummer[static_cast<std::size_t>(r)]);
        return nummern;
    };
    const std::vector<int> ra = route(a);
    const std::vector<int> rb = route(b);
    if (ra.size() != rb.size()) return static_cast<int>(ra.size()) - static_cast<int>(rb.size());
    for (std::size_t i = 0; i < ra.size(); ++i)
        if (ra[i] != rb[i]) return ra[i] - rb[i];
    return 0;
}

int TLinienPlan::SortierVergleich(int art, int a, int b) const {
    // A positive result puts a after b; art 1 sorts by Fussnote1, 2 by route, 3 by the line text,
    // 4 by FussnoteFA, each followed by the time relation and for 2 and 3 by both footnotes; other
    // arts give 0.
    const int fussnote = GetFussnote1(a) - GetFussnote1(b);
    const int fa = GetFussnoteFA(a) - GetFussnoteFA(b);
    int ergebnis = 0;
    switch (art) {
        case 1:
            ergebnis = fussnote;
            if (ergebnis == 0) ergebnis = Zeitrelation(a, b);
            break;
        case 2:
            ergebnis = Routenvergleich(a, b);
            if (ergebnis == 0) ergebnis = Zeitrelation(a, b);
            if (ergebnis == 0) ergebnis = fussnote;
            if (ergebnis == 0) ergebnis = fa;
            break;
        case 3:
            ergebnis = Fahrtattribute.GetAttribut(a).Linie.compare(Fahrtattribute.GetAttribut(b).Linie);
            if (ergebnis == 0) ergebnis = Zeitrelation(a, b);
            if (ergebnis == 0) ergebnis = fussnote;
            if (ergebnis == 0) ergebnis = fa;
            break;
        case 4:
            ergebnis = fa;
            if (ergebnis == 0) ergebnis = Zeitrelation(a, b);
            break;
        default:
            break;
    }
    return ergebnis;
}

void TLinienPlan::FahrtenSortieren(int art, std::vector<int>* reihenfolge) {
    if (reihenfolge) {
        // Slot f of reihenfolge ends with the old position of the trip now at f; slot 0 stays 0,
        // and it is filled even when fewer than two trips return early.
        reihenfolge->assign(static_cast<std::size_t>(FFahrtenAnzahl) + 1, 0);
        for (int f = 1; f <= FFahrtenAnzahl; ++f) (*reihenfolge)[static_cast<std::size_t>(f)] = f;
    }
    auto tauschen = [&](int a, int b) {
        // Every swap goes through FahrtenTauschen, so the attribute lists, BedarfHalte and
        // Anmerkungen follow the trips.
        FahrtenTauschen(a, b);
        if (reihenfolge)
            std::swap((*reihenfolge)[static_cast<std::size_t>(a)], (*reihenfolge)[static_cast<std::size_t>(b)]);
    };
    if (FFahrtenAnzahl < 2) return;
    SetZeitenModell(1);
    if (art == 0) {
        // Stable bubble sort by a key compare of neighbours.
        auto bubble = [&](auto vergleich) {
            for (bool getauscht = true; getauscht;) {
                getauscht = false;
                for (int k = 1; k < FFahrtenAnzahl; ++k) {
                    if (vergleich(k, k + 1) > 0) {
                        tauschen(k, k + 1);
                        getauscht = true;
                    }
                }
            }
        };
        // These passes only swap strictly greater neighbours, so after them FussnoteFA is the main
        // key and Fussnote1 orders trips with equal FussnoteFA.
        bubble([&](int a, int b) { return GetFussnote1(a) - GetFussnote1(b); });
        bubble([&](int a, int b) { return GetFussnoteFA(a) - GetFussnoteFA(b); });
        // Each pair adds its relation to a and subtracts it from b, so a trip later than the
        // others scores high; e.g. of three trips, one later than both others scores +2 and moves
        // to the end.
        std::vector<long long> punkte(static_cast<std::size_t>(FFahrtenAnzahl) + 1, 0);
        for (int a = 1; a < FFahrtenAnzahl; ++a) {
            for (int b = a + 1; b <= FFahrtenAnzahl; ++b) {
                int relation = Zeitrelation(a, b);
                if (relation == 0) relation = ZeitRueckfall(a, b);
                punkte[static_cast<std::size_t>(a)] += relation;
                punkte[static_cast<std::size_t>(b)] -= relation;
            }
        }
        // Scores are computed once and swapped with their trips; equal scores keep the footnote
        // order.
        for (bool getauscht = true; getauscht;) {
            getauscht = false;
            for (int k = 1; k < FFahrtenAnzahl; ++k) {
                auto& links = punkte[static_cast<std::size_t>(k)];
                auto& rechts = punkte[static_cast<std::size_t>(k + 1)];
                if (links > rechts) {
                    tauschen(k, k + 1);
                    std::swap(links, rechts);
                    getauscht = true;
                }
            }
        }
        return;
    }
    if (art < 1 || art > 4) return;
    // For art 1 to 4 each position c is compared with every later trip, starting from the end, and
    // swapped whenever its current trip compares greater.
    for (int c = 1; c < FFahrtenAnzahl; ++c)
        for (int i = FFahrtenAnzahl; i > c; --i)
            if (SortierVergleich(art, c, i) > 0) tauschen(c, i);
}
