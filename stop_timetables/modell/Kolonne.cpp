/*
 * Builds and shapes the route column of a stop timetable. Each TKolonnenzeile row is a stop, with
 * per-way entries saying whether that way serves it, passes it, or ends there with a trip-type
 * letter. LinienwegeAufbauen lays the trip types onto ways, and TarifzonenAusdunnen thins the zone
 * and ring entries. Kurzen drops low-priority rows until a maximum fits and marks the gaps. The
 * queries read the finished column, and the Kennung strings of rows and column form a fingerprint.
 */
#include "stop_timetables/modell/Kolonne.h"

#include <algorithm>
#include <cmath>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/LinienList.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/text/TextHelfer.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/TarifgebietCodes.h"
#include "timetable/umsteigen/Umsteigeknoten.h"

// ---- TKolonnenzeile ----

TKolonnenzeile::TKolonnenzeile() {
    // -1 marks an empty zone or ring slot throughout the file.
    Tarifzonen.fill(-1);
    Tarifringe.fill(-1);
}

std::string TKolonnenzeile::Kennung(const THaltestellen* haltestellen) const {
    std::string k = "KZLW";
    // Only ways with a nonzero entry add their value, and later their running minutes, so absent
    // ways leave no trace.
    for (int w = 1; w <= MaxLinienwege; ++w)
        if (Linienweg[w] != 0) k += ZweiStellig(Linienweg[w]);
    // The stop is named by its ID when it has one, else as the first fare limit, else by its
    // number.
    const std::string id = haltestellen ? haltestellen->GetHStID(HStNummer) : std::string();
    if (!id.empty())
        k += "MP" + id;
    else if (haltestellen && HStNummer == haltestellen->ErsteZahlgrenze())
        k += "TRFGRZ";
    else
        k += "H" + std::to_string(HStNummer);
    k += "FZ";
    for (int w = 1; w <= MaxLinienwege; ++w)
        if (Linienweg[w] != 0) k += ZweiStellig(Fahrzeit[w]);
    k += "PB" + Preisangabe + "TZ";
    for (std::int32_t z : Tarifzonen)
        if (z != -1) k += TarifzoneText(z);
    k += "RG";
    for (std::int32_t r : Tarifringe)
        if (r != -1) k += TarifringText(r);
    return k;
}

// ---- TFahrtTyp ----

bool TFahrtTyp::IstPrafixVon(const TFahrtTyp& andere) const {
    // True when this type's stops, attributes included, are the first stops of the other type. An
    // empty type is a prefix of every type.
    if (Halte.size() > andere.Halte.size()) return false;
    for (std::size_t i = 0; i < Halte.size(); ++i)
        if (Halte[i].HSt != andere.Halte[i].HSt || Halte[i].Attribut != andere.Halte[i].Attribut)
            return false;
    return true;
}

// ---- TKolonne ----

void TKolonne::Clear() {
    TMyList<TKolonnenzeile>::Clear();
    Gekurzt = false;
}

void TKolonne::Assign(const TKolonne* andere) {
    Clear();
    if (!andere) return;
    // Each row is copied into a new row, so the two columns hold separate rows.
    for (const TKolonnenzeile* z : *andere) Add(std::make_unique<TKolonnenzeile>(*z));
}

std::string TKolonne::Kennung(const THaltestellen* haltestellen) const {
    std::string k = "KOL";
    for (const TKolonnenzeile* z : *this) k += z->Kennung(haltestellen);
    return k;
}

namespace {

int LinienwegeGrenze(int layout) {
    switch (layout) {
        case 1:
        case 7:
            return 8;
        case 5:
            return 30;
        default:
            return 10;
    }
}

void Bedienen(TKolonnenzeile& z, int weg, const TFahrtTypHalt& h) {
    z.Linienweg[weg] = LinienwegBedient;
    z.Fahrzeit[weg] = h.MaxFahrzeit;
    // The row keeps the widest range of running minutes over all the ways serving it.
    z.MaxFahrzeit = std::max(z.MaxFahrzeit, h.MaxFahrzeit);
    z.MinFahrzeit = std::min(z.MinFahrzeit, h.MinFahrzeit);
}

// One warning per build when the column has more ways than the layout shows (not in statistics runs).
void ZuvieleWegeWarnen(TLinienwegeWarnung& warnung) {
    if (warnung.Gezeigt || warnung.Statistik) return;
    warnung.Gezeigt = true;
    MyMessageDlg("Linie " + warnung.Linie + " " + warnung.Richtung + " ab " + warnung.Haltestelle + ":\r\r" +
                     "Diese Linie besitzt #BBBzuviele unterschiedliche Linienwege#bbb für eine korrekte "
                     "Darstellung des Haltestellenfahrplans. Im Linienverlauf werden deshalb einige "
                     "Linienwege und Buchstaben nicht aufgeführt.\r\r" +
                     "#BBBTipp#bbb: Probieren Sie es mit der Variante \"Regionalfahrplan\", die speziell "
                     "für solche Fälle entwickelt wurde.",
                 mdWarnung, Knopf(mbOK), 0);
}

// Places a stop of way weg at or after row p: the row p itself when it is the stop, else the next row
// that is (the ways pass the rows between), else a new row before row p that the ways running there
// pass. The row after the placed one.
int HaltEinordnen(TKolonne& kolonne, int p, int weg, const TFahrtTypHalt& h) {
    auto passt = [&h](const TKolonnenzeile* z) {
        return z->HStNummer == h.HSt && z->HStAttribut == h.Attribut;
    };
    int r = p;
    while (r < kolonne.Count() && !passt(kolonne.Items(r))) ++r;
    if (r < kolonne.Count()) {
        // The rows between p and the found row are passed by this way, with zero minutes.
        for (int i = p; i < r; ++i) {
            kolonne.Items(i)->Linienweg[weg] = LinienwegDurchfahrt;
            kolonne.Items(i)->Fahrzeit[weg] = 0;
        }
        Bedienen(*kolonne.Items(r), weg, h);
        return r + 1;
    }
    auto neu = std::make_unique<TKolonnenzeile>();
    neu->HStNummer = h.HSt;
    neu->HStFlags = h.Flags;
    neu->HStAttribut = h.Attribut;
    neu->Linienweg[weg] = LinienwegBedient;
    neu->Fahrzeit[weg] = h.MaxFahrzeit;
    neu->MaxFahrzeit = h.MaxFahrzeit;
    neu->MinFahrzeit = h.MinFahrzeit;
    // Ways that run in row p also get a passing entry in the new row, so their line stays unbroken
    // through it. At the column end there is no such row to copy from.
    if (p < kolonne.Count()) {
        const TKolonnenzeile& danach = *kolonne.Items(p);
        for (int k = 1; k <= MaxLinienwege; ++k)
            if (k != weg && danach.Linienweg[k] != 0) {
                neu->Linienweg[k] = LinienwegDurchfahrt;
                neu->Fahrzeit[k] = 0;
            }
    }
    kolonne.Insert(p, std::move(neu));
    return p + 1;
}

}  // namespace

int TKolonne::LinienwegeAufbauen(const std::vector<TFahrtTyp>& typen, TLinienwegeWarnung& warnung) {
    // The column is rebuilt from nothing.
    Clear();
    std::vector<bool> verbraucht(typen.size(), false);
    int weg = 0;
    // The type's letter on the way at its last stop (the n-th row the way runs in without passing).
    auto buchstabeSetzen = [&](std::size_t t, int u) {
        std::size_t n = typen[t].Halte.size();
        for (TKolonnenzeile* z : *this) {
            // Only served rows are counted, meaning nonzero entries that are not passing, letters
            // included. So a type with three stops gets its letter on the way's third served row.
            if (z->Linienweg[u] == 0 || z->Linienweg[u] == LinienwegDurchfahrt) continue;
            if (--n == 0) {
                z->Linienweg[u] = static_cast<unsigned char>(typen[t].Buchstabe);
                z->Endpunkt = true;
                break;
            }
        }
        verbraucht[t] = true;
    };
    // Types are taken from last to first. Each type that has not yet ended on a way opens a new
    // way.
    for (std::size_t t = typen.size(); t-- > 0;) {
        if (verbraucht[t] || typen[t].Halte.empty()) continue;
        ++weg;
        // More ways than a row can hold stops the build with ZuvieleLinienwege. The rows built so
        // far stay in the column.
        if (weg > MaxLinienwege) return ZuvieleLinienwege;
        // Above the layout's limit the build only warns, once per warning object, and goes on.
        if (weg > LinienwegeGrenze(warnung.Layout)) ZuvieleWegeWarnen(warnung);
        int p = 0;
        for (const TFahrtTypHalt& h : typen[t].Halte) p = HaltEinordnen(*this, p, weg, h);
        buchstabeSetzen(t, weg);
        // Shorter types that follow the same stops end on this way.
        for (std::size_t e = t; e-- > 0;)
            if (!verbraucht[e] && typen[e].IstPrafixVon(typen[t])) buchstabeSetzen(e, weg);
    }
    return 0;
}

bool TKolonne::HatBedarfshaltestelle() const {
    return std::any_of(begin(), end(), [](const TKolonnenzeile* z) { return (z->HStFlags & 2) != 0; });
}

// ---- zones and rings ----

void TKolonne::ZeileAusrichten(TKolonnenzeile& zeile, const TKolonnenzeile& vorganger) {
    // Moves each zone the previous row holds in slot j into slot j of this row, so equal zones
    // line up.
    for (int j = 0; j < 4; ++j) {
        const std::int32_t zone = vorganger.Tarifzonen[static_cast<std::size_t>(j)];
        if (zone == -1) continue;
        for (int i = 0; i < 4; ++i)
            if (i != j && zeile.Tarifzonen[static_cast<std::size_t>(i)] == zone) {
                std::swap(zeile.Tarifzonen[static_cast<std::size_t>(i)],
                          zeile.Tarifzonen[static_cast<std::size_t>(j)]);
                break;
            }
    }
    zeile.TarifzonenAnzahl = 4;
    auto ersteZwei = [](const std::array<std::int32_t, 4>& ringe) {
        std::vector<std::int32_t> r;
        for (std::int32_t x : ringe)
            if (x != -1 && r.size() < 2) r.push_back(x);
        return r;
    };
    std::vector<std::int32_t> eigene = ersteZwei(zeile.Tarifringe);
    const std::vector<std::int32_t> vorher = ersteZwei(vorganger.Tarifringe);
    // Only the first two rings are kept. When they are the previous row's two in reverse order
    // they are swapped, so a previous 4, 5 and an own 5, 4 give 4, 5.
    if (eigene.size() == 2 && vorher.size() == 2 && eigene[0] == vorher[1] && eigene[1] == vorher[0])
        std::swap(eigene[0], eigene[1]);
    zeile.Tarifringe.fill(-1);
    for (std::size_t i = 0; i < eigene.size(); ++i) zeile.Tarifringe[i] = eigene[i];
    zeile.TarifringeAnzahl = 2;
}

namespace {

// Marks, per row, the entries to drop: those beyond what a row shares with the row before, for as long as
// the following rows share it too.
std::vector<std::array<bool, 4>> AusdunnMarken(const std::vector<TKolonnenzeile*>& zeilen,
                                               std::array<std::int32_t, 4> TKolonnenzeile::*feld) {
    std::vector<std::array<bool, 4>> marken(zeilen.size(), std::array<bool, 4>{});
    auto enthalt = [](const std::array<std::int32_t, 4>& werte, std::int32_t x) {
        return std::find(werte.begin(), werte.end(), x) != werte.end();
    };
    // Example: zones row0 {1}, row1 {1, 2}, row2 {1, 3}. Row 1 shares 1 with row 0, so the 2 in
    // row 1 and the 3 in row 2 are marked. Marks are computed on unchanged values and applied by
    // the caller.
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        std::vector<std::int32_t> gemeinsam;
        for (std::int32_t x : zeilen[i - 1]->*feld)
            if (x != -1 && enthalt(zeilen[i]->*feld, x)) gemeinsam.push_back(x);
        if (gemeinsam.empty()) continue;
        // The run ends at the first row that has lost one of the shared values.
        for (std::size_t j = i; j < zeilen.size(); ++j) {
            const auto& werte = zeilen[j]->*feld;
            if (!std::all_of(gemeinsam.begin(), gemeinsam.end(),
                             [&](std::int32_t x) { return enthalt(werte, x); }))
                break;
            for (std::size_t k = 0; k < 4; ++k)
                if (werte[k] != -1 &&
                    std::find(gemeinsam.begin(), gemeinsam.end(), werte[k]) == gemeinsam.end())
                    marken[j][k] = true;
        }
    }
    return marken;
}

}  // namespace

void TKolonne::TarifzonenAusdunnen(const std::array<std::int32_t, 4>& eigeneZonen,
                                   const std::array<std::int32_t, 4>& eigeneRinge) {
    // The stop's own zones and rings become a leading row, so the first column row is thinned
    // against them. That row is a local and never enters the column.
    TKolonnenzeile eigene;
    eigene.Tarifzonen = eigeneZonen;
    eigene.Tarifringe = eigeneRinge;
    std::vector<TKolonnenzeile*> zeilen{&eigene};
    for (TKolonnenzeile* z : *this) zeilen.push_back(z);
    const auto zonenMarken = AusdunnMarken(zeilen, &TKolonnenzeile::Tarifzonen);
    const auto ringMarken = AusdunnMarken(zeilen, &TKolonnenzeile::Tarifringe);
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        for (std::size_t k = 0; k < 4; ++k) {
            if (zonenMarken[i][k]) zeilen[i]->Tarifzonen[k] = -1;
            if (ringMarken[i][k]) zeilen[i]->Tarifringe[k] = -1;
        }
    // Alignment runs after the thinning, each row against the already aligned row before it.
    for (std::size_t i = 1; i < zeilen.size(); ++i) ZeileAusrichten(*zeilen[i], *zeilen[i - 1]);
}

// ---- shortening ----

namespace {

// Every zone of a is one of b's.
bool ZonenEnthalten(const TKolonnenzeile& a, const TKolonnenzeile& b) {
    for (std::int32_t z : a.Tarifzonen)
        if (z != -1 && std::find(b.Tarifzonen.begin(), b.Tarifzonen.end(), z) == b.Tarifzonen.end())
            return false;
    return true;
}

// The rows pass on the same ways (format 5: run the same first way).
bool WegeGleich(const TKolonnenzeile& a, const TKolonnenzeile& b, int layout) {
    // In format 5, way 1 holds the code letters, so rows compare by code.
    if (layout == 5) return a.Linienweg[1] == b.Linienweg[1];
    for (int k = 1; k <= MaxLinienwege; ++k)
        if ((a.Linienweg[k] == LinienwegDurchfahrt) != (b.Linienweg[k] == LinienwegDurchfahrt)) return false;
    return true;
}

// The priority of each row: its place (early rows higher, every second one more), ends of ways, zones
// or ways that differ from a neighbour's, and what the caller adds.
std::vector<int> KurzungsPrioritaten(const TKolonne& kolonne, int layout,
                                     const std::function<int(std::int32_t hst)>& zusatz) {
    const int n = kolonne.Count();
    std::vector<int> prioritat;
    for (int i = 0; i < n; ++i) {
        const TKolonnenzeile& z = *kolonne.Items(i);
        // Example with n = 10: row 0 gets 30, plus 1 for its even place, so 31, while row 9 gets
        // 3. An end of a way adds 1000, so ends are removed last.
        int p = static_cast<int>(std::nearbyint(30.0 * (n - i) / n));
        if (i % 2 == 0) p += 1;
        if (z.Endpunkt) p += 1000;
        bool zonenGleich = true, wegeWieNachbarn = true;
        // Only existing neighbours count, so the first and last rows are compared with one
        // neighbour only.
        for (int j : {i - 1, i + 1}) {
            if (j < 0 || j >= n) continue;
            zonenGleich = zonenGleich && ZonenEnthalten(z, *kolonne.Items(j));
            wegeWieNachbarn = wegeWieNachbarn && WegeGleich(z, *kolonne.Items(j), layout);
        }
        if (!zonenGleich) p += 150;
        if (!wegeWieNachbarn) p += 80;
        if (zusatz) p += zusatz(z.HStNummer);
        prioritat.push_back(p);
    }
    return prioritat;
}

// Before row x is removed: each way that runs in it gets a gap after the row before and before the row
// after, and the rows it passes next to x are marked as in the gap too.
void LuckenMarkieren(TKolonne& kolonne, int x) {
    const int letzte = kolonne.Count() - 1;
    for (int k = 1; k <= MaxLinienwege; ++k) {
        // For every way not passing x, the row before x gets a gap after it. Walking back across
        // rows that way passes, each row gets a gap before and its predecessor a gap after.
        // Forward it works the same, mirrored, stopping before the last row.
        if (kolonne.Items(x)->Linienweg[k] == LinienwegDurchfahrt) continue;
        if (x > 0) {
            kolonne.Items(x - 1)->LuckeNach[k] = 1;
            for (int j = x - 1; j >= 0 && kolonne.Items(j)->Linienweg[k] == LinienwegDurchfahrt; --j) {
                kolonne.Items(j)->LuckeVor[k] = 1;
                if (j > 0) kolonne.Items(j - 1)->LuckeNach[k] = 1;
            }
        }
        if (x < letzte) {
            kolonne.Items(x + 1)->LuckeVor[k] = 1;
            for (int j = x + 1; j < letzte && kolonne.Items(j)->Linienweg[k] == LinienwegDurchfahrt; ++j) {
                kolonne.Items(j)->LuckeNach[k] = 1;
                kolonne.Items(j + 1)->LuckeVor[k] = 1;
            }
        }
    }
}

}  // namespace

void TKolonne::Kurzen(int max, int layout, TIntegerList& entfernt,
                      const std::function<int(std::int32_t hst)>& zusatz) {
    entfernt.Clear();
    // A column within max is left unchanged, and entfernt stays empty.
    if (Count() <= max) return;
    std::vector<std::int32_t> reihenfolge;  // the stops in column order before shortening
    for (const TKolonnenzeile* z : *this) reihenfolge.push_back(z->HStNummer);
    std::vector<int> prioritat = KurzungsPrioritaten(*this, layout, zusatz);

    std::vector<std::int32_t> notiert;
    while (Count() > max) {
        // The lowest priority goes first, and on a tie the earliest row. prioritat is erased in
        // step so its indices stay aligned with the rows.
        const int x =
            static_cast<int>(std::min_element(prioritat.begin(), prioritat.end()) - prioritat.begin());
        LuckenMarkieren(*this, x);
        notiert.push_back(Items(x)->HStNummer);
        FreeAndDelete(x);
        prioritat.erase(prioritat.begin() + x);
        Gekurzt = true;
    }
    // Reports each stop that lost a row and has no row left, since a stop may appear in several
    // rows. Each is reported once, in the column's original order.
    for (std::int32_t hst : reihenfolge) {
        if (std::find(notiert.begin(), notiert.end(), hst) == notiert.end() || entfernt.Contains(hst))
            continue;
        if (std::none_of(begin(), end(), [hst](const TKolonnenzeile* z) { return z->HStNummer == hst; }))
            entfernt.Add(hst);
    }
}

int TKolonne::AnzahlLinienwege() const {
    // Reads only the first row and returns the highest way number with an entry there.
    if (IsEmpty()) return 0;
    for (int k = MaxLinienwege; k >= 1; --k)
        if (Items(0)->Linienweg[k] != 0) return k;
    return 0;
}

std::pair<double, double> TKolonne::SpaltenBreiten(int layout, int fahrzeitDarstellung) const {
    double a = 10, b = 6, c = 0.1, d = 2.3;
    switch (layout) {
        case 1:
            a = 8;
            d = 5.8;
            if (fahrzeitDarstellung == 2)
                c = 1.4;
            else if (fahrzeitDarstellung == 1)
                c = 5.8;
            break;
        case 6:
            c = 1.3;
            d = 1.65;
            break;
        case 7:
            a = 8;
            b = 5;
            d = 5;
            break;
        default:
            b = 8;
            if (fahrzeitDarstellung == 2)
                c = 1.4;
            else if (fahrzeitDarstellung == 1)
                c = 3.5;
            break;
    }
    const int e = AnzahlLinienwege();
    // Columns widen as ways go past b, capped at a ways. Example: the default layout with 12 ways
    // gives f = (10 - 8) / 8 + 1 = 1.25, so the second width is 2.3 × 1.25 = 2.875. The first
    // width is scaled only for display mode 1.
    const double f = e > b ? (std::min<double>(e, a) - b) / b + 1 : 1;
    return {fahrzeitDarstellung == 1 ? f * c : c, f * d};
}

// ---- queries ----

bool TKolonne::BuchstabeFolgt(std::int32_t buchstabe, int zeile) const {
    if (zeile < 0 || zeile >= Count()) return false;
    for (int k = 1; k <= MaxLinienwege; ++k) {
        // For each way that serves the row, looks from this row to the end for the letter on that
        // way.
        if (!Items(zeile)->Bedient(k)) continue;
        for (int r = zeile; r < Count(); ++r)
            if (Items(r)->Linienweg[k] == buchstabe) return true;
    }
    return false;
}

std::int32_t TKolonne::LetzteKennung(const TIntegerList& liste) const {
    // Scans from the column end and returns the way-1 code of the last row whose code is in the
    // list, or 0 when there is none.
    for (int r = Count() - 1; r >= 0; --r)
        if (liste.Contains(Items(r)->Linienweg[1])) return Items(r)->Linienweg[1];
    return 0;
}

bool TKolonne::KennungLetztmals(int zeile) const {
    // True when no later row repeats this row's way-1 entry.
    for (int r = zeile + 1; r < Count(); ++r)
        if (Items(r)->Linienweg[1] == Items(zeile)->Linienweg[1]) return false;
    return true;
}

bool TKolonne::KennungKehrtWieder(int zeile) const {
    // Needs at least two rows after zeile. True when the code breaks off right after the row and
    // appears again further on.
    if (zeile < 0 || zeile >= Count() - 2) return false;
    const std::int32_t wert = Items(zeile)->Linienweg[1];
    if (Items(zeile + 1)->Linienweg[1] == wert) return false;
    for (int r = zeile + 2; r < Count(); ++r)
        if (Items(r)->Linienweg[1] == wert) return true;
    return false;
}

bool TKolonne::HStFolgtNochmals(int zeile) const {
    for (int r = zeile + 1; r < Count(); ++r)
        if (Items(r)->HStNummer == Items(zeile)->HStNummer) return true;
    return false;
}

bool TKolonne::HStKamSchon(int zeile) const {
    for (int r = 0; r < zeile; ++r)
        if (Items(r)->HStNummer == Items(zeile)->HStNummer) return true;
    return false;
}

// ---- the stop's own priority ----

int KolonnenHaltestellenPrioritat(const THaltestellen& haltestellen, const TUmsteigeknoten* knoten,
                                  std::int32_t hst) {
    int p = 0;
    std::int32_t haupt = hst;
    // A stop belonging to a transfer node counts the lines of the node's main stop UHST.
    if (knoten) {
        for (int i = 0; i < knoten->Count(); ++i) {
            const TUmsteigeknotenRec* k = knoten->Items(i);
            if (k && (k->UHST == hst || k->ZHST.Contains(hst))) {
                haupt = k->UHST;
                break;
            }
        }
    }
    if (const THaltestelle* h = haltestellen.GetHaltestelle(haupt); h && h->Linien)
        p += 10 * ((h->Linien->Count() + 4) / 5);
    if (const THaltestelle* h = haltestellen.GetHaltestelle(hst)) {
        if (h->HatFlagW()) p += 50;
        // Adds 20 when GetKurzname gives different texts for 11 and for 1.
        if (haltestellen.GetKurzname(11, hst) != haltestellen.GetKurzname(1, hst)) p += 20;
    }
    return p;
}
