/*
 * Builds one booklet table from the line plans and then thins it. Aufbauen reads the trip types of
 * traffic-day types 1 to 3 and merges their stops into the row list with TypenEinfuegen. It then
 * sorts the types and turns each one into a column with one cell per row. Afterwards,
 * arrival/departure row pairs are settled, surplus rows are dropped and columns with equal running
 * times are merged, in that order. Zeilen, ZeilenHaltepunkte, ZeilenFett and every column stay
 * parallel, holding one entry per row.
 */
#include "line_outputs/fahrzeitheft/FahrzeitheftTabelle.h"

#include <algorithm>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/zeit/Uhrzeit.h"
#include "line_outputs/fahrzeitheft/FahrtTyp.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/LinienName.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

TFahrzeitheftTabelle::TFahrzeitheftTabelle() = default;
TFahrzeitheftTabelle::~TFahrzeitheftTabelle() = default;

void TFahrzeitheftTabelle::Leeren() {
    LinieMitRichtung.clear();
    Linie.clear();
    ExterneLinie.clear();
    Verkehrsmittel = 0;
    GZeit.clear();
    Verlauf.Clear();
    Zeilen.Clear();
    ZeilenHaltepunkte.Clear();
    ZeilenFett.Clear();
    Spalten.Clear();
}

bool TFahrzeitheftTabelle::IstLeer() const {
    return Zeilen.IsEmpty() || Spalten.IsEmpty();
}

int TFahrzeitheftTabelle::Zufall(std::uint32_t& seed, int n) {
    seed = seed * 134775813u + 1u;
    if (n <= 0) return 0;
    // The upper half of seed * n lies in 0..n-1. From seed 100, the seed becomes 592679413, and
    // with n = 4 the result is 592679413 * 4 >> 32 = 0. The seed advances even when n <= 0.
    return static_cast<int>((static_cast<std::uint64_t>(seed) * static_cast<std::uint64_t>(n)) >> 32);
}

void TFahrzeitheftTabelle::Aufbauen(const std::string& linie) {
    Leeren();
    if (linie.empty() || !::Gesamtfahrplan) return;
    TFahrtTypen typen;
    bool kopf = false;
    {
        // The plans are read only inside this bracket; after it, only the copied types, rows and
        // heading fields are used.
        TGesamtfahrplanLeseKlammer klammer(*::Gesamtfahrplan);
        for (int vtag = 1; vtag <= 3; ++vtag) {
            const TLinienPlan* plan = klammer.Holen(linie, vtag);
            if (!plan) continue;
            // The heading fields and the starting rows come from the first plan found among
            // traffic-day types 1 to 3.
            if (!kopf) {
                kopf = true;
                LinieMitRichtung = plan->Linie.empty() ? linie : plan->Linie;
                Linie = LinieOhneRichtung(LinieMitRichtung);
                ExterneLinie = plan->ExtLinie;
                Verkehrsmittel = plan->VMittel;
                GZeit = plan->Geltungszeit;
                Verlauf.AusTextLesen(plan->Verlauf);
                // A row no trip can stop at (the destination display below the last stop) would stand as
                // an empty " an" row under the destination.
                for (int z = 1; z <= plan->GetHStAnz(); ++z) {
                    if (!FahrzeitheftZeileEcht(*plan, z)) continue;
                    Zeilen.Add(plan->ZugeordneteHStNummer[static_cast<std::size_t>(z)]);
                    ZeilenHaltepunkte.Add(static_cast<unsigned char>(plan->GetHaltepunkt(z)));
                    ZeilenFett.Add(plan->IstFett(z) ? 1 : 0);
                }
            }
            for (int f = 1; f <= plan->GetFahrtenAnzahl(); ++f) {
                // Types from all three plans go into one list, so a pattern running on several
                // traffic-day types yields a single column.
                if (!plan->IstFahrtAktiv(f) || plan->IstASTFahrt(f)) continue;
                auto typ = std::make_unique<TFahrtTyp>();
                typ->AusFahrt(*plan, f);
                if (typ->Count() > 0) typen.Hinzufuegen(std::move(typ));
            }
        }
    }
    if (typen.Count() == 0) return;
    // Rows are completed first, so that each type's stops can be found in order in Zeilen when the
    // columns are built.
    TypenEinfuegen(typen);
    typen.Sort(FahrtTypVergleich);
    for (int t = 0; t < typen.Count(); ++t) {
        const TFahrtTyp& typ = *typen.Items(t);
        auto spalte = std::make_unique<TIntegerList>();
        int p = 0;
        // Each stop of the type is matched to the next row with the same stop and stopping point;
        // every other row gets KeineZeit.
        for (int z = 0; z < Zeilen.Count(); ++z) {
            if (p < typ.Count() && Zeilen[z] == typ.Haltestellen[p] && ZeilenHaltepunkte[z] == typ.Haltepunkte[p]) {
                spalte->Add(typ.Zeiten[p]);
                ++p;
            } else {
                spalte->Add(KeineZeit);
            }
        }
        Spalten.Add(std::move(spalte));
    }
    // Thinning compares which cells of neighbouring rows are filled, so the double rows must be
    // settled before it.
    DoppelzeilenAbgleichen();
    ZeilenAusduennen();
    SpaltenZusammenfassen();
}

void TFahrzeitheftTabelle::TypenEinfuegen(const TFahrtTypen& typen) {
    const std::string meldung = "Nicht behebbare Verschränkung in Linie " + LinieMitRichtung + ".";
    for (int t = 0; t < typen.Count(); ++t) {
        const TFahrtTyp& typ = *typen.Items(t);
        // A type that is already embedded needs nothing. When the rows are instead embedded in the
        // type, the type's stops, stopping points and bold marks replace them wholesale.
        if (typ.Haltestellen.IsSubsequenceOf(Zeilen)) continue;
        if (Zeilen.IsSubsequenceOf(typ.Haltestellen)) {
            Zeilen.Assign(typ.Haltestellen);
            ZeilenHaltepunkte.Assign(typ.Haltepunkte);
            ZeilenFett.Assign(typ.Fett);
        } else {
            // This is a greedy left-to-right match: each stop of the type takes the first row
            // after the previous match with the same stop number, and -1 marks a stop that must be
            // inserted.
            std::vector<int> treffer(static_cast<std::size_t>(typ.Count()), -1);
            int p = -1;
            for (int i = 0; i < typ.Count(); ++i) {
                const int z = Zeilen.IndexOfFrom(typ.Haltestellen[i], p + 1);
                if (z >= 0) {
                    treffer[static_cast<std::size_t>(i)] = z;
                    p = z;
                }
            }
            // Walking backwards, each unmatched stop is inserted before the next matched row (q,
            // or the end), so inserts never shift the indices of earlier matches. Example: with
            // rows A B C and type A X Y B, Y goes in at 1, then X at 1, giving A X Y B C.
            int q = Zeilen.Count();
            for (int i = typ.Count() - 1; i >= 0; --i) {
                const int z = treffer[static_cast<std::size_t>(i)];
                if (z >= 0) {
                    q = z;
                    continue;
                }
                Zeilen.Insert(q, typ.Haltestellen[i]);
                ZeilenHaltepunkte.Insert(q, typ.Haltepunkte[i]);
                ZeilenFett.Insert(q, typ.Fett[i]);
            }
        }
        // The check is repeated after merging. A type that is still not embedded raises an error
        // dialog naming the line, and the build carries on.
        if (!typ.Haltestellen.IsSubsequenceOf(Zeilen)) MyMessageDlg(meldung, mdFehler, Knopf(mbOK), 0);
    }
}

bool TFahrzeitheftTabelle::IstDoppelzeile(int i) const {
    return i >= 0 && i + 1 < Zeilen.Count() && Zeilen[i] == Zeilen[i + 1] &&
           ZeilenHaltepunkte[i] == ZeilenHaltepunkte[i + 1];
}

bool TFahrzeitheftTabelle::HatFruehereZeit(int spalte, int zeile, int zeit, int partner) const {
    const TIntegerList& s = *Spalten.Items(spalte);
    for (int z = 0; z < s.Count(); ++z) {
        if (z == zeile || z == partner || s[z] == KeineZeit) continue;
        // Ties in time are ordered by row, so an equal time in a row above counts as earlier.
        if (s[z] < zeit || (s[z] == zeit && z < zeile)) return true;
    }
    return false;
}

bool TFahrzeitheftTabelle::HatSpaetereZeit(int spalte, int zeile, int zeit, int partner) const {
    const TIntegerList& s = *Spalten.Items(spalte);
    for (int z = 0; z < s.Count(); ++z) {
        if (z == zeile || z == partner || s[z] == KeineZeit) continue;
        if (s[z] > zeit || (s[z] == zeit && z > zeile)) return true;
    }
    return false;
}

void TFahrzeitheftTabelle::DoppelzeilenAbgleichen() {
    for (int i = 0; i + 1 < Zeilen.Count(); ++i) {
        if (!IstDoppelzeile(i)) continue;
        for (int j = 0; j < Spalten.Count(); ++j) {
            TIntegerList& s = *Spalten.Items(j);
            const bool an = s[i] != KeineZeit;
            const bool ab = s[i + 1] != KeineZeit;
            if (an == ab) continue;
            // The two rows of the stop are compared with the rest of the column only.
            const int t = an ? s[i] : s[i + 1];
            const bool frueher = HatFruehereZeit(j, i, t, i + 1);
            const bool spaeter = HatSpaetereZeit(j, i, t, i + 1);
            // Only columns where exactly one of the two rows is filled change. With the time in
            // the departure row, an earlier time elsewhere means the trip arrives, so the arrival
            // row gets the time too. If there is no later time, the departure row is cleared.
            if (ab) {
                if (frueher) s.Put(i, t);
                if (!spaeter) s.Put(i + 1, KeineZeit);
            } else {
                // With the time in the arrival row, a later time, or no earlier one, puts it in
                // the departure row. With no earlier time, it also leaves the arrival row. Thus a
                // trip's first time stands in the departure row, its last in the arrival row, and
                // a passing time in both.
                if (spaeter || !frueher) s.Put(i + 1, t);
                if (!frueher) s.Put(i, KeineZeit);
            }
        }
    }
}

void TFahrzeitheftTabelle::ZeileLoeschen(int zeile) {
    Zeilen.Delete(zeile);
    ZeilenHaltepunkte.Delete(zeile);
    ZeilenFett.Delete(zeile);
    for (int j = 0; j < Spalten.Count(); ++j) Spalten.Items(j)->Delete(zeile);
}

void TFahrzeitheftTabelle::ZeilenAusduennen(int grenze) {
    // The second pass runs only when the first left too many rows, and it also admits bold rows.
    for (int durchgang = 1; durchgang <= 2 && Zeilen.Count() > grenze; ++durchgang) {
        const int n = Zeilen.Count();
        TIntegerList kandidaten;
        // Candidates are inner rows outside any double row whose filled/empty pattern equals both
        // neighbours' in every column, so no column starts, ends or changes at a dropped row.
        for (int i = 1; i + 1 < n; ++i) {
            if (durchgang == 1 && ZeilenFett[i] != 0) continue;
            if (IstDoppelzeile(i - 1) || IstDoppelzeile(i)) continue;
            bool gleich = true;
            for (int j = 0; j < Spalten.Count() && gleich; ++j) {
                const TIntegerList& s = *Spalten.Items(j);
                const bool mitte = s[i] != KeineZeit;
                gleich = (s[i - 1] != KeineZeit) == mitte && (s[i + 1] != KeineZeit) == mitte;
            }
            if (gleich) kandidaten.Add(i);
        }
        // The seed is reset in each pass, so the same table always loses the same rows. Random
        // candidates are spared until only the excess is left: with n = 34 and grenze 30, 4 rows
        // are deleted, or fewer if fewer qualify.
        std::uint32_t seed = 100;
        while (kandidaten.Count() > n - grenze) kandidaten.Delete(Zufall(seed, kandidaten.Count()));
        // Deleting from the highest index keeps the lower candidate indices valid; the list stays
        // ascending because picks are only ever removed.
        for (int k = kandidaten.Count() - 1; k >= 0; --k) ZeileLoeschen(kandidaten[k]);
    }
}

bool TFahrzeitheftTabelle::GleicheForm(int a, int b) const {
    const TIntegerList& sa = *Spalten.Items(a);
    const TIntegerList& sb = *Spalten.Items(b);
    for (int z = 0; z < sa.Count(); ++z)
        if ((sa[z] != KeineZeit) != (sb[z] != KeineZeit)) return false;
    return true;
}

int TFahrzeitheftTabelle::ErsteZeit(int spalte) const {
    for (int t : *Spalten.Items(spalte))
        if (t != KeineZeit) return t;
    return KeineZeit;
}

bool TFahrzeitheftTabelle::GleicheFahrzeiten(int a, int b) const {
    if (!GleicheForm(a, b)) return false;
    const TIntegerList& sa = *Spalten.Items(a);
    const TIntegerList& sb = *Spalten.Items(b);
    const int ea = ErsteZeit(a);
    const int eb = ErsteZeit(b);
    for (int z = 0; z < sa.Count(); ++z)
        if (sa[z] != KeineZeit && HHMMDifferenz(sa[z], ea) != HHMMDifferenz(sb[z], eb)) return false;
    return true;
}

void TFahrzeitheftTabelle::SpaltenZusammenfassen(int grenze) {
    for (int c = Spalten.Count() - 1; c >= 1 && Spalten.Count() > grenze; --c) {
        for (int n = c - 1; n >= 0; --n) {
            // Working from the last column backwards, a column goes when an earlier one has the
            // same running times and a first minute with the same last digit, such as 05 and 35.
            // Deleting at c leaves the lower indices unchanged.
            if (GleicheFahrzeiten(c, n) && ErsteZeit(c) % 10 == ErsteZeit(n) % 10) {
                Spalten.FreeAndDelete(c);
                break;
            }
        }
    }
    // If there are still too many columns, one goes whenever it matches its left neighbour's
    // running times, whatever its minutes. Both passes stop as soon as the limit is met.
    for (int c = Spalten.Count() - 1; c >= 1 && Spalten.Count() > grenze; --c)
        if (GleicheFahrzeiten(c, c - 1)) Spalten.FreeAndDelete(c);
}

TIntegerList TFahrzeitheftTabelle::SpaltenNummern() const {
    TIntegerList nummern;
    for (int j = 0; j < Spalten.Count(); ++j) {
        // Example: with shapes A, A, A, B, where the second column has the same running times as
        // the first but the third does not, the numbers are 1, 1, 2, 1.
        if (j == 0 || !GleicheForm(j, j - 1))
            nummern.Add(1);
        else if (GleicheFahrzeiten(j, j - 1))
            nummern.Add(nummern.Last());
        else
            nummern.Add(nummern.Last() + 1);
    }
    return nummern;
}

bool TFahrzeitheftTabelle::ZwischenZeiten(int spalte, int zeile) const {
    const TIntegerList& s = *Spalten.Items(spalte);
    if (s[zeile] != KeineZeit) return false;
    bool davor = false, danach = false;
    for (int z = 0; z < zeile && !davor; ++z) davor = s[z] != KeineZeit;
    for (int z = zeile + 1; z < s.Count() && !danach; ++z) danach = s[z] != KeineZeit;
    return davor && danach;
}
