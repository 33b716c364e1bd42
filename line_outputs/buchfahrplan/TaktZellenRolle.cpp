#include "line_outputs/buchfahrplan/TaktZellenRolle.h"

#include <utility>
#include <vector>

#include "line_outputs/buchfahrplan/TaktCodes.h"

namespace {

bool IstIntervallCode(int wert) {
    return wert < -100;
}

// The cells of one interval column at the printed rows, 1-based; -1 outside.
class TTaktSpalte {
public:
    TTaktSpalte(const TBuchfahrplan& buch, int spalte, const TBuchplanZeilenMarken& auswahl) : B(buch) {
        for (int z = 1; z <= buch.ZeilenAnzahl && z <= TBuchfahrplan::MaxZeilen; ++z)
            if (auswahl[static_cast<std::size_t>(z - 1)]) {
                Zeilen.push_back(z);
                Werte.push_back(buch.GetZeit(spalte, z));
            }
    }
    int N() const { return static_cast<int>(Zeilen.size()); }
    int V(int i) const {
        return i >= 1 && i <= N() ? Werte[static_cast<std::size_t>(i - 1)] : TBuchfahrplan::KeineZeit;
    }
    // The printed position of a row, 0 when it is not printed.
    int Position(int zeile) const {
        for (int i = 1; i <= N(); ++i)
            if (Zeilen[static_cast<std::size_t>(i - 1)] == zeile) return i;
        return 0;
    }
    // Same stop and same stopping point.
    bool Paar(int i, int k) const {
        if (i < 1 || k < 1 || i > N() || k > N()) return false;
        const int a = Zeilen[static_cast<std::size_t>(i - 1)], b = Zeilen[static_cast<std::size_t>(k - 1)];
        return B.GetHStNummer(a) == B.GetHStNummer(b) && B.GetHaltepunkt(a) == B.GetHaltepunkt(b);
    }

private:
    const TBuchfahrplan& B;
    std::vector<int> Zeilen;
    std::vector<int> Werte;
};

}  // namespace

char TaktZellenRolle(const TBuchfahrplan& buch, int spalte, int zeile, const TBuchplanZeilenMarken& auswahl) {
    const TTaktSpalte t(buch, spalte, auswahl);
    const int n = t.N();
    const int f = t.Position(zeile);
    if (!f) return ' ';
    auto V = [&](int i) { return t.V(i); };
    const int v = V(f);
    if (!IstIntervallCode(v)) return ' ';
    int e = n;
    while (e > 1 && V(e) == TBuchfahrplan::KeineZeit) --e;
    int s = 1;
    while (s < n && V(s) == TBuchfahrplan::KeineZeit) ++s;
    // The row ends the block after f: empty, or a code of a longer interval.
    auto grenze = [&](int i) {
        return V(i) == TBuchfahrplan::KeineZeit ||
               (IstIntervallCode(V(i)) && TaktMittel(v) < TaktMittel(V(i)));
    };

    char c = ' ';
    if (f < e && !t.Paar(f, f + 1) && grenze(f + 1)) {
        if (f == 1)
            c = 'U';
        else if (f > 2 && v == V(f - 1) && v != V(f - 2))
            c = 'N';
        else if (f > 2 && v != V(f - 1))
            c = 'U';
        else
            c = t.Paar(f - 1, f) ? 'U' : 'W';
    }
    char u = ' ';
    if (f > s && !t.Paar(f - 1, f) && grenze(f - 1)) {
        if (f == n)
            u = 'O';
        else if (f < n - 1 && (v != V(f + 1) || v != V(f + 2)))
            u = 'O';
        else if (f < n && t.Paar(f, f + 1))
            u = 'O';
        else
            u = 'W';
    }
    if (c == 'U' && u == 'O') return 'B';
    if (c != ' ') return c;
    if (u != ' ') return u;

    // The label in the middle of the block of rows with the code v around f.
    auto unterbrochen = [&](int von, int bis) {
        if (von > bis) std::swap(von, bis);
        for (int i = von + 1; i < bis; ++i)
            if (V(i) == TBuchfahrplan::KeineZeit || (IstIntervallCode(V(i)) && V(i) != v)) return true;
        return false;
    };
    int a = 0;
    for (int i = 1; i <= e && !a; ++i)
        if (V(i) == v && !unterbrochen(i, f)) a = i;
    if (!a) return ' ';
    int top = f;
    while (top > 1 && top > a && V(top - 1) != TBuchfahrplan::KeineZeit &&
           !(t.Paar(top - 1, top) && V(top) >= V(top - 1)))
        --top;
    if (top < a) top = a;
    if (top > s && !t.Paar(top - 1, top) && grenze(top - 1) && top < n && (top >= n - 1 || V(top + 2) == v))
        ++top;
    int b = 0;
    for (int i = e; i >= s && !b; --i)
        if (V(i) == v && !unterbrochen(f, i)) b = i;
    if (!b) return ' ';
    int bottom = f;
    while (bottom < n && bottom < b && V(bottom + 1) != TBuchfahrplan::KeineZeit &&
           !(t.Paar(bottom, bottom + 1) && V(bottom) <= V(bottom + 1)))
        ++bottom;
    if (bottom > b) bottom = b;
    if (bottom < e && !t.Paar(bottom, bottom + 1) && grenze(bottom + 1) && bottom > 1 &&
        (bottom <= 2 || V(bottom - 2) == v))
        --bottom;
    if (v == TaktOffenesEnde) return ' ';
    const int m = (top + bottom) / 2;
    if (top < m && m < bottom) {
        if (f == m - 1) return 'A';
        if (f == m) return 'T';
        if (f == m + 1) return 'M';
    } else if (m == top && top < bottom) {
        if (f == m) return 'T';
        if (f == m + 1) return 'M';
    } else if (top < m && m == bottom) {
        if (f == m - 1) return 'T';
        if (f == m) return 'M';
    } else if (top == m && m == bottom && f == m) {
        return 'T';
    }
    return ' ';
}
