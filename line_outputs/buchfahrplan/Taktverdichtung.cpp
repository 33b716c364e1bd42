#include "line_outputs/buchfahrplan/Taktverdichtung.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/Uhrzeit.h"
#include "line_outputs/buchfahrplan/Buchfahrplan.h"
#include "line_outputs/buchfahrplan/TaktCodes.h"
#include "timetable/grund/Zeitwerte.h"

namespace {

constexpr int kTaktMaxMuster = 50;
constexpr std::int16_t kTaktKeinHalt = -1000;
constexpr int kTaktLaengsterTakt = 120;

// One kind of trip: its relative minutes per row and what must agree for two trips to be one kind.
struct TFahrtMuster {
    std::array<std::int16_t, TBuchfahrplan::MaxZeilen + 1> Minuten{};  // index = row; kTaktKeinHalt = no time
    int Fussnote = 0;                                                  // marker of footnote 1, 0 = none
    std::uint8_t FahrtByte = 0;
    TFahrtattribut Attribut;
    bool Bedarf = false;  // an on-demand range (alighting only) covers a row the trip serves
};

// Which of the named patterns have a time in a row.
struct TBedienung {
    bool X = false, Y = false, Z = false;
};

class TTaktverdichter {
public:
    explicit TTaktverdichter(TBuchfahrplan& buch) : B(buch) {}

    void Ausfuehren() {
        if (!MusterBilden()) return;
        int d = 1;
        while (d + 3 <= B.SpaltenAnzahl) {
            int weiter = 0;
            for (auto form : {&TTaktverdichter::Form1, &TTaktverdichter::Form2, &TTaktverdichter::Form3,
                              &TTaktverdichter::Form4, &TTaktverdichter::Form5, &TTaktverdichter::Form6,
                              &TTaktverdichter::Form7, &TTaktverdichter::Form8, &TTaktverdichter::Form9,
                              &TTaktverdichter::Form10}) {
                weiter = (this->*form)(d);
                if (weiter) break;
            }
            d = weiter ? weiter : d + 1;
        }
    }

private:
    TBuchfahrplan& B;
    std::vector<TFahrtMuster> FMuster;  // pattern n at index n - 1
    std::vector<int> FP, FS;            // per column (index = column): pattern number, start minutes

    // ---- patterns ----

    bool MusterBilden() {
        // The work data holds a line timetable's limits; a larger table stays as it is.
        if (B.SpaltenAnzahl > TBuchfahrplan::MaxSpalten || B.ZeilenAnzahl > TBuchfahrplan::MaxZeilen)
            return false;
        FP.assign(TBuchfahrplan::MaxSpalten + 2, 0);
        FS.assign(TBuchfahrplan::MaxSpalten + 2, 0);
        for (int c = 1; c <= B.SpaltenAnzahl; ++c) {
            TFahrtMuster m;
            int start = 0;
            bool erste = true;
            for (int z = 1; z <= B.ZeilenAnzahl; ++z) {
                const int wert = B.GetZeit(c, z);
                if (wert == TBuchfahrplan::KeineZeit) {
                    m.Minuten[static_cast<std::size_t>(z)] = kTaktKeinHalt;
                    continue;
                }
                if (erste && wert != ZielanzeigeMarke) {
                    start = HHMMZuMinuten(wert);
                    erste = false;
                }
                if (B.BedarfHalte.IstBedarfHalt(+1, c, z)) m.Bedarf = true;
            }
            for (int z = 1; z <= B.ZeilenAnzahl; ++z) {
                const int wert = B.GetZeit(c, z);
                if (wert == TBuchfahrplan::KeineZeit) continue;
                m.Minuten[static_cast<std::size_t>(z)] =
                    static_cast<std::int16_t>(wert == ZielanzeigeMarke ? wert : HHMMZuMinuten(wert) - start);
            }
            const int fussnote = B.GetSpaltenFussnote(c);
            m.Fussnote = fussnote > 0 ? B.Fussnoten.IndexOf(fussnote) + 1 : 0;
            m.FahrtByte = B.GetSpaltenFlags(c);
            m.Attribut = B.GetFahrtAttribut(c);
            int nr = 0;
            for (std::size_t i = 0; i < FMuster.size() && !nr; ++i)
                if (Gleich(FMuster[i], m)) nr = static_cast<int>(i) + 1;
            if (!nr) {
                if (static_cast<int>(FMuster.size()) >= kTaktMaxMuster) return false;
                FMuster.push_back(m);
                nr = static_cast<int>(FMuster.size());
            }
            FP[static_cast<std::size_t>(c)] = nr;
            FS[static_cast<std::size_t>(c)] = start;
        }
        return true;
    }

    // Footnote marker, flag byte, transport mode, line, footnote FA; the trip number when asked; neither
    // with the on-demand flag.
    static bool AttributeGleich(const TFahrtMuster& a, const TFahrtMuster& b, bool zug) {
        return a.Fussnote == b.Fussnote && a.FahrtByte == b.FahrtByte &&
               a.Attribut.VMittel == b.Attribut.VMittel && a.Attribut.Linie == b.Attribut.Linie &&
               a.Attribut.FussnoteFA == b.Attribut.FussnoteFA && (!zug || a.Attribut.Zug == b.Attribut.Zug) &&
               !a.Bedarf && !b.Bedarf;
    }

    // Rail modes keep trains with other numbers apart; for buses the number does not matter.
    bool Gleich(const TFahrtMuster& a, const TFahrtMuster& b) const {
        const bool zug = B.VMittel == 2 || B.VMittel == 3 || B.VMittel == 4;
        if (!AttributeGleich(a, b, zug)) return false;
        for (int z = 1; z <= B.ZeilenAnzahl; ++z)
            if (a.Minuten[static_cast<std::size_t>(z)] != b.Minuten[static_cast<std::size_t>(z)])
                return false;
        return true;
    }

    const TFahrtMuster* Muster(int nr) const {
        return nr >= 1 && nr <= static_cast<int>(FMuster.size()) ? &FMuster[static_cast<std::size_t>(nr - 1)]
                                                                 : nullptr;
    }
    bool Bedient(int nr, int z) const {
        const TFahrtMuster* m = Muster(nr);
        return m && m->Minuten[static_cast<std::size_t>(z)] != kTaktKeinHalt;
    }

    // Pattern and start minutes of a column; 0 outside the table.
    int P(int c) const { return c >= 1 && c <= B.SpaltenAnzahl ? FP[static_cast<std::size_t>(c)] : 0; }
    int S(int c) const { return c >= 1 && c <= B.SpaltenAnzahl ? FS[static_cast<std::size_t>(c)] : 0; }
    // The actual minutes of the column at the row.
    int M(int c, int z) const {
        const TFahrtMuster* m = Muster(P(c));
        return S(c) + (m ? m->Minuten[static_cast<std::size_t>(z)] : 0);
    }

    // Y is a sub-trip of X: the join row (Y's first served row), 0 when not.
    int Teilfahrt(int x, int y) const {
        const TFahrtMuster* mx = Muster(x);
        const TFahrtMuster* my = Muster(y);
        if (!mx || !my || !AttributeGleich(*mx, *my, true)) return 0;
        int r = 0;
        for (int z = 1; z <= B.ZeilenAnzahl; ++z) {
            if (!Bedient(y, z)) continue;
            if (!Bedient(x, z)) return 0;
            if (!r) r = z;
        }
        if (!r) return 0;
        const int versatz = mx->Minuten[static_cast<std::size_t>(r)];
        for (int z = 1; z <= B.ZeilenAnzahl; ++z)
            if (Bedient(y, z) && my->Minuten[static_cast<std::size_t>(z)] + versatz !=
                                     mx->Minuten[static_cast<std::size_t>(z)])
                return 0;
        return r;
    }

    // The common interval of the columns at the rows they all serve: the first such row (0 when there is
    // none or the differences disagree) and the difference found there.
    struct TGemeinsam {
        int Zeile = 0;
        int Takt = 0;
    };
    TGemeinsam GemeinsamerTakt(std::initializer_list<int> spalten) const {
        TGemeinsam g;
        const std::vector<int> s(spalten);
        bool erste = true;
        bool einig = true;
        for (int z = 1; z <= B.ZeilenAnzahl; ++z) {
            bool alle = true;
            for (int c : s) alle = alle && Bedient(P(c), z);
            if (!alle) continue;
            for (std::size_t i = 1; i < s.size(); ++i) {
                const int diff = M(s[i], z) - M(s[i - 1], z);
                if (erste) {
                    g.Zeile = z;
                    g.Takt = diff;
                    erste = false;
                } else if (diff != g.Takt) {
                    einig = false;
                }
            }
        }
        if (!einig) g.Zeile = 0;
        return g;
    }

    // ---- the run ----

    // S(a) - S(b) = wert; a condition that names a column before the run's start d is skipped.
    bool Abstand(int d, int a, int b, int wert) const { return b < d || S(a) - S(b) == wert; }

    // The last column of the run: periods ending at d + periode, d + 2·periode, ... while the condition
    // holds; d when the first fails.
    static int Laufende(int d, int periode, const std::function<bool(int)>& bedingung) {
        int letzte = d;
        for (int k = d + periode; k <= TBuchfahrplan::MaxSpalten + 1 && bedingung(k); k += periode)
            letzte = k;
        return letzte;
    }

    // Replaces the columns between the kept ones by one interval column and fills it with the code the
    // function gives per row (-1: none). kopf columns stay at each end. Returns the new position of the
    // run's last column.
    int Anwenden(int d, int letzte, int kopf, const std::function<int(const TBedienung&)>& code, int x, int y,
                 int z) {
        std::vector<int> codes(static_cast<std::size_t>(B.ZeilenAnzahl) + 1, TBuchfahrplan::KeineZeit);
        for (int r = 1; r <= B.ZeilenAnzahl; ++r)
            codes[static_cast<std::size_t>(r)] = code({Bedient(x, r), Bedient(y, r), Bedient(z, r)});
        const int einfuegen = d + kopf;
        for (int n = letzte - kopf - einfuegen + 1; n > 0; --n) SpalteLoeschen(einfuegen);
        SpalteEinfuegen(einfuegen);
        const std::size_t i = static_cast<std::size_t>(einfuegen);
        B.SpaltenFussnoten[i] = B.SpaltenFussnoten[i + 1];
        B.SpaltenFlags[i] = B.SpaltenFlags[i + 1];
        B.SetFahrtAttribut(einfuegen, B.GetFahrtAttribut(einfuegen + 1));
        for (int r = 1; r <= B.ZeilenAnzahl; ++r) B.SetZeit(einfuegen, r, codes[static_cast<std::size_t>(r)]);
        return einfuegen + kopf;
    }

    void SpalteKopieren(int ziel, int quelle) {
        for (int r = 1; r <= B.ZeilenAnzahl; ++r) B.SetZeit(ziel, r, B.GetZeit(quelle, r));
        B.SetFahrtAttribut(ziel, B.GetFahrtAttribut(quelle));
        const auto z = static_cast<std::size_t>(ziel), q = static_cast<std::size_t>(quelle);
        B.SpaltenFussnoten[z] = B.SpaltenFussnoten[q];
        B.SpaltenFlags[z] = B.SpaltenFlags[q];
        FP[z] = FP[q];
        FS[z] = FS[q];
    }

    void SpalteLeeren(int c) {
        for (int r = 1; r <= B.ZeilenAnzahl; ++r) B.SetZeit(c, r, TBuchfahrplan::KeineZeit);
        B.SetFahrtAttribut(c, TFahrtattribut{});
        const auto i = static_cast<std::size_t>(c);
        B.SpaltenFussnoten[i] = 0;
        B.SpaltenFlags[i] = 0;
        FP[i] = 0;
        FS[i] = 0;
    }

    void SpalteLoeschen(int c) {
        const int n = B.SpaltenAnzahl;
        for (int j = c; j < n; ++j) SpalteKopieren(j, j + 1);
        SpalteLeeren(n);
        B.SetSpaltenAnzahl(n - 1);
        B.BedarfHalte.FahrtEntfernt(c);
    }

    void SpalteEinfuegen(int c) {
        B.SetSpaltenAnzahl(B.SpaltenAnzahl + 1);
        for (int j = B.SpaltenAnzahl; j > c; --j) SpalteKopieren(j, j - 1);
        SpalteLeeren(c);
        B.BedarfHalte.FahrtEingefugt(c);
    }

    static bool TaktOk(int t) { return t >= 1 && t <= kTaktLaengsterTakt; }
    static int Code(int t) { return TaktCode(t, 0, 0); }

    // ---- the shapes; each returns the new position of the run's last column, 0 when it does not apply ----

    // 1: constant interval.
    int Form1(int d) {
        const int x = P(d);
        if (!x || P(d + 1) != x) return 0;
        const int t = S(d + 1) - S(d);
        int letzte = d + 1;
        for (int k = d + 2; P(k) == x && S(k) - S(k - 1) == t; ++k) letzte = k;
        if (!TaktOk(t) || letzte < d + 3) return 0;
        return Anwenden(
            d, letzte, 1, [&](const TBedienung& b) { return b.X ? Code(t) : -1; }, x, 0, 0);
    }

    // 2: three repeating differences of one route.
    int Form2(int d) {
        const int x = P(d);
        if (!x || P(d + 1) != x || P(d + 2) != x || P(d + 3) != x) return 0;
        const int a[3] = {S(d + 3) - S(d + 2), S(d + 1) - S(d), S(d + 2) - S(d + 1)};  // by (k - d) mod 3
        int letzte = d + 3;
        for (int k = d + 4; P(k) == x && S(k) - S(k - 1) == a[(k - d) % 3]; ++k) letzte = k;
        const int tx = a[1], ty = a[2], tz = a[0];
        auto ziffer = [](int t) { return t >= 1 && t <= 9; };
        if (!ziffer(tx) || !ziffer(ty) || !ziffer(tz) || (tx == ty && ty == tz) || letzte < d + 4) return 0;
        const int code = TaktCode(tx, ty, tz);
        return Anwenden(
            d, letzte, 1, [&](const TBedienung& b) { return b.X ? code : -1; }, x, 0, 0);
    }

    // 3: two alternating kinds, the second a sub-trip of the first (or the same route).
    int Form3(int d) {
        const int x = P(d), y = P(d + 1);
        const int r = Teilfahrt(x, y);
        if (!r || P(d + 2) != x || P(d + 3) != y) return 0;
        const int a = S(d + 1) - M(d, r), b = M(d + 2, r) - S(d + 1);
        const int letzte = Laufende(d, 2, [&](int k) {
            return P(k) == x && P(k - 1) == y && Abstand(d, k, k - 2, a + b) &&
                   Abstand(d, k - 1, k - 3, a + b);
        });
        const bool ok =
            a >= 1 && b >= 1 && ((a == b && a <= kTaktLaengsterTakt) || (a != b && a <= 10 && b <= 10));
        if (!ok || letzte < d + 4) return 0;
        return Anwenden(
            d, letzte, 1,
            [&](const TBedienung& s) {
                if (s.X && s.Y) return a == b ? Code(a) : static_cast<int>(TaktCode(a, b, 0));
                if (s.X) return a == b ? Code(2 * a) : Code(a + b);
                return -1;
            },
            x, y, 0);
    }

    // 4: one full trip, two short ones.
    int Form4(int d) {
        const int x = P(d), y = P(d + 1);
        const int r = Teilfahrt(x, y);
        if (!r || P(d + 2) != y || P(d + 3) != x) return 0;
        const int t = S(d + 1) - M(d, r);
        const int letzte = Laufende(d, 3, [&](int k) {
            return P(k) == x && P(k - 1) == y && P(k - 2) == y && Abstand(d, k, k - 3, 3 * t) &&
                   Abstand(d, k - 1, k - 2, t) && Abstand(d, k - 1, k - 4, 3 * t) &&
                   Abstand(d, k - 2, k - 5, 3 * t);
        });
        if (!TaktOk(t) || letzte < d + 3) return 0;
        const bool offen = letzte == d + 3;
        return Anwenden(
            d, letzte, 1,
            [&](const TBedienung& s) {
                if (s.X && s.Y) return Code(t);
                if (s.X) return offen ? TaktOffenesEnde : Code(3 * t);
                return -1;
            },
            x, y, 0);
    }

    // 5: one full trip, three short ones.
    int Form5(int d) {
        const int x = P(d), y = P(d + 1);
        const int r = Teilfahrt(x, y);
        if (!r || P(d + 2) != y || P(d + 3) != y || P(d + 4) != x) return 0;
        const int t = S(d + 1) - M(d, r);
        // Every short position of a period is checked (a trip of another kind there would vanish in the
        // interval column).
        const int letzte = Laufende(d, 4, [&](int k) {
            bool ok = P(k) == x && P(k - 1) == y && P(k - 2) == y && P(k - 3) == y &&
                      Abstand(d, k, k - 4, 4 * t) && Abstand(d, k - 1, k - 2, t) &&
                      Abstand(d, k - 2, k - 3, t);
            for (int j = 1; j <= 3 && ok; ++j) ok = Abstand(d, k - j, k - 4 - j, 4 * t);
            return ok;
        });
        if (!TaktOk(t) || letzte < d + 4) return 0;
        const bool offen = letzte == d + 4;
        return Anwenden(
            d, letzte, 1,
            [&](const TBedienung& s) {
                if (s.X && s.Y) return Code(t);
                if (s.X) return offen ? TaktOffenesEnde : Code(4 * t);
                return -1;
            },
            x, y, 0);
    }

    bool AttributeGleich(int a, int b) const {
        const TFahrtMuster* ma = Muster(a);
        const TFahrtMuster* mb = Muster(b);
        return ma && mb && AttributeGleich(*ma, *mb, true);
    }

    // S(k - j) - S(k - p - j) = p·t for j = 0..3: the period p repeats at t per trip.
    bool PeriodeAbstaende(int d, int k, int p, int t) const {
        for (int j = 0; j <= 3; ++j)
            if (!Abstand(d, k - j, k - p - j, p * t)) return false;
        return true;
    }

    // 6: two unrelated variants alternating.
    int Form6(int d) {
        const int x = P(d), y = P(d + 1);
        if (!x || !y || P(d + 2) != x || P(d + 3) != y || !AttributeGleich(x, y) || Teilfahrt(x, y) ||
            Teilfahrt(y, x))
            return 0;
        const TGemeinsam g = GemeinsamerTakt({d, d + 1});
        if (!g.Zeile) return 0;
        const int t = g.Takt;
        const int letzte = Laufende(d, 2, [&](int k) {
            return P(k) == x && P(k - 1) == y && Abstand(d, k, k - 2, 2 * t) &&
                   Abstand(d, k - 1, k - 3, 2 * t);
        });
        if (!TaktOk(t) || letzte < d + 6) return 0;
        return Anwenden(
            d, letzte, 2,
            [&](const TBedienung& s) {
                if (s.X && s.Y) return Code(t);
                if (s.X || s.Y) return Code(2 * t);
                return -1;
            },
            x, y, 0);
    }

    // 7: full, short, middle, short (X Z Y Z).
    int Form7(int d) {
        const int x = P(d), y = P(d + 2), z = P(d + 1);
        if (!x || P(d + 4) != x || !y || y == x || P(d + 6) != y || !z || P(d + 3) != z || P(d + 5) != z ||
            P(d + 7) != z || !Teilfahrt(x, y) || !Teilfahrt(y, z))
            return 0;
        const int t = GemeinsamerTakt({d, d + 1}).Takt;
        const int letzte = Laufende(d, 4, [&](int k) {
            return P(k) == x && P(k - 1) == z && P(k - 2) == y && P(k - 3) == z &&
                   PeriodeAbstaende(d, k, 4, t);
        });
        if (!TaktOk(t) || letzte < d + 4) return 0;
        return Anwenden(
            d, letzte, 1,
            [&](const TBedienung& s) {
                // s.Y is the middle kind Y, s.Z the short kind Z.
                if (s.X && s.Y && s.Z) return Code(t);
                if ((s.X && s.Y && !s.Z) || (s.Z && !s.X && !s.Y)) return Code(2 * t);
                if ((s.X && !s.Y && !s.Z) || (s.Y && !s.X && !s.Z)) return Code(4 * t);
                return -1;
            },
            x, y, z);
    }

    // 8 and 9: six-trip cycles X Y Z Y Z Y (8) and X Y Y Z Y Y (9). muster holds the cycle's kinds, xzFaktor
    // the multiple of the interval at which the trips serving X and Z (not Y) run.
    int SechserZyklus(int d, const char* muster, int xzFaktor) {
        int zStelle = 1;
        while (muster[zStelle] != 'Z') ++zStelle;
        const int x = P(d), y = P(d + 1), z = P(d + zStelle);
        const auto art = [&](int j) { return muster[j] == 'X' ? x : muster[j] == 'Y' ? y : z; };
        // The cycle's five kinds before the X at column k.
        const auto zyklusVor = [&](int k) {
            for (int j = 1; j < 6; ++j)
                if (P(k - 6 + j) != art(j)) return false;
            return true;
        };
        if (!x || !y || !z || x == y || x == z || y == z || P(d + 6) != x || !zyklusVor(d + 6) ||
            !Teilfahrt(z, y) || !Teilfahrt(x, z))
            return 0;
        const int t = GemeinsamerTakt({d, d + 1}).Takt;
        const int letzte =
            Laufende(d, 6, [&](int k) { return P(k) == x && zyklusVor(k) && PeriodeAbstaende(d, k, 6, t); });
        if (!TaktOk(t) || letzte < d + 6) return 0;
        const bool offen = letzte == d + 6;
        return Anwenden(
            d, letzte, 1,
            [&](const TBedienung& s) {
                if (s.X && s.Y && s.Z) return Code(t);
                if (s.X && s.Z && !s.Y) return Code(xzFaktor * t);
                if (s.X && !s.Y && !s.Z) return offen ? TaktOffenesEnde : Code(6 * t);
                return -1;
            },
            x, y, z);
    }
    int Form8(int d) { return SechserZyklus(d, "XYZYZY", 2); }
    int Form9(int d) { return SechserZyklus(d, "XYYZYY", 3); }

    // 10: three unrelated variants X Y Z Y.
    int Form10(int d) {
        const int x = P(d), y = P(d + 1), z = P(d + 2);
        if (!x || !y || !z || x == y || x == z || y == z || P(d + 4) != x || P(d + 3) != y || P(d + 5) != y ||
            P(d + 7) != y || P(d + 6) != z || !AttributeGleich(x, y) || !AttributeGleich(x, z) ||
            !AttributeGleich(y, z))
            return 0;
        const TGemeinsam g = GemeinsamerTakt({d, d + 1, d + 2});
        if (!g.Zeile) return 0;
        const int t = g.Takt;
        const int letzte = Laufende(d, 4, [&](int k) {
            return P(k) == x && P(k - 1) == y && P(k - 2) == z && P(k - 3) == y &&
                   PeriodeAbstaende(d, k, 4, t);
        });
        if (!TaktOk(t) || letzte < d + 8) return 0;
        return Anwenden(
            d, letzte, 3,
            [&](const TBedienung& s) {
                if (s.X && s.Y && s.Z) return Code(t);
                if ((s.Y && !s.X && !s.Z) || (s.X && s.Z && !s.Y)) return Code(2 * t);
                if ((s.X && !s.Y && !s.Z) || (s.Z && !s.X && !s.Y)) return Code(4 * t);
                return -1;
            },
            x, y, z);
    }
};

}  // namespace

void Taktverdichtung(TBuchfahrplan& buch) {
    TTaktverdichter(buch).Ausfuehren();
    EreignissePumpen();
}
