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

// One cell of an interval column: f its printed row, v its code, e the last and s the first printed row of
// the column that holds anything.
class TTaktZelle {
public:
    TTaktZelle(const TTaktSpalte& spalte, int zeile)
        : T(spalte), n(spalte.N()), f(zeile), v(spalte.V(zeile)) {
        e = n;
        while (e > 1 && V(e) == TBuchfahrplan::KeineZeit) --e;
        s = 1;
        while (s < n && V(s) == TBuchfahrplan::KeineZeit) ++s;
    }

    // The letter of a cell that closes a block: 'B' for lines below and above, else the lower or the upper
    // letter; ' ' for a cell that closes nothing.
    char Abschluss() const {
        const char c = UntererBuchstabe(), u = ObererBuchstabe();
        if (c == 'U' && u == 'O') return 'B';
        return c != ' ' ? c : u;
    }

    // The label of a cell inside its block; ' ' when the block has no row of the code above or below the
    // cell without an interruption, and always for the open end.
    char Beschriftung() const {
        const int oben = BlockOben(), unten = BlockUnten();
        if (!oben || !unten || v == TaktOffenesEnde) return ' ';
        return MitteBuchstabe(oben, unten);
    }

private:
    int V(int i) const { return T.V(i); }

    // Row i ends the block next to f: it is empty, or it holds the code of a longer interval.
    bool Grenze(int i) const {
        return V(i) == TBuchfahrplan::KeineZeit ||
               (IstIntervallCode(V(i)) && TaktMittel(v) < TaktMittel(V(i)));
    }

    // The lower letter: none unless f lies above the last row, f and the row below are no same-stop pair and
    // the row below ends the block. Then 'U' in the first row; 'N' ("Min" with the line) when the row above
    // holds v and the one above that does not; 'U' when the row above (from row 3) holds another code; else
    // (row 2, or v in both rows above) 'U' when the row above is the same stop, else 'W' (the line alone).
    char UntererBuchstabe() const {
        if (f >= e || T.Paar(f, f + 1) || !Grenze(f + 1)) return ' ';
        if (f == 1) return 'U';
        if (f > 2 && v == V(f - 1) && v != V(f - 2)) return 'N';
        if (f > 2 && v != V(f - 1)) return 'U';
        return T.Paar(f - 1, f) ? 'U' : 'W';
    }

    // The upper letter: none unless f lies below the first row, the row above and f are no same-stop pair
    // and the row above ends the block. Then 'O' in the last row, when one of the next two rows holds
    // another code, or when f and the row below are the same stop; else 'W' (the line alone).
    char ObererBuchstabe() const {
        if (f <= s || T.Paar(f - 1, f) || !Grenze(f - 1)) return ' ';
        if (f == n) return 'O';
        if (f < n - 1 && (v != V(f + 1) || v != V(f + 2))) return 'O';
        if (f < n && T.Paar(f, f + 1)) return 'O';
        return 'W';
    }

    // Whether a row strictly between the two is empty or holds another interval code; other cells (footnote
    // marks) do not interrupt a block.
    bool Unterbrochen(int von, int bis) const {
        if (von > bis) std::swap(von, bis);
        for (int i = von + 1; i < bis; ++i)
            if (V(i) == TBuchfahrplan::KeineZeit || (IstIntervallCode(V(i)) && V(i) != v)) return true;
        return false;
    }

    // The top of the block: from f upwards while the row above holds anything, no higher than the first row
    // of the code reached from f without an interruption, and stopping at a same-stop pair whose lower cell
    // is not below the upper one. A top that closes a block above moves one row down when the row two below
    // holds v (or the block reaches the last rows). 0 when no row of the code lies above f.
    int BlockOben() const {
        int a = 0;
        for (int i = 1; i <= e && !a; ++i)
            if (V(i) == v && !Unterbrochen(i, f)) a = i;
        if (!a) return 0;
        int oben = f;
        while (oben > 1 && oben > a && V(oben - 1) != TBuchfahrplan::KeineZeit &&
               !(T.Paar(oben - 1, oben) && V(oben) >= V(oben - 1)))
            --oben;
        if (oben < a) oben = a;
        if (oben > s && !T.Paar(oben - 1, oben) && Grenze(oben - 1) && oben < n &&
            (oben >= n - 1 || V(oben + 2) == v))
            ++oben;
        return oben;
    }

    // The bottom of the block, the same downwards: no lower than the last row of the code reached from f
    // without an interruption, stopping at a same-stop pair whose lower cell is not below the upper one, and
    // one row up from a bottom that closes the block when the row two above holds v (or the block starts in
    // the first rows). 0 when no row of the code lies below f.
    int BlockUnten() const {
        int b = 0;
        for (int i = e; i >= s && !b; --i)
            if (V(i) == v && !Unterbrochen(f, i)) b = i;
        if (!b) return 0;
        int unten = f;
        while (unten < n && unten < b && V(unten + 1) != TBuchfahrplan::KeineZeit &&
               !(T.Paar(unten, unten + 1) && V(unten) <= V(unten + 1)))
            ++unten;
        if (unten > b) unten = b;
        if (unten < e && !T.Paar(unten, unten + 1) && Grenze(unten + 1) && unten > 1 &&
            (unten <= 2 || V(unten - 2) == v))
            --unten;
        return unten;
    }

    // The label in the middle m = (top + bottom) / 2 of the block: "alle", the interval and "Min" in the rows
    // m - 1, m, m + 1 when the block has room above and below m; the interval and "Min" in m and m + 1 when m
    // is the top, in m - 1 and m when m is the bottom; the interval alone in a block of one row.
    char MitteBuchstabe(int oben, int unten) const {
        const int m = (oben + unten) / 2;
        if (oben < m && m < unten) {
            if (f == m - 1) return 'A';
            if (f == m) return 'T';
            if (f == m + 1) return 'M';
        } else if (m == oben && oben < unten) {
            if (f == m) return 'T';
            if (f == m + 1) return 'M';
        } else if (oben < m && m == unten) {
            if (f == m - 1) return 'T';
            if (f == m) return 'M';
        } else if (oben == m && m == unten && f == m) {
            return 'T';
        }
        return ' ';
    }

    const TTaktSpalte& T;
    int n, f, v, e = 0, s = 0;
};

}  // namespace

char TaktZellenRolle(const TBuchfahrplan& buch, int spalte, int zeile, const TBuchplanZeilenMarken& auswahl) {
    const TTaktSpalte t(buch, spalte, auswahl);
    const int f = t.Position(zeile);
    if (!f || !IstIntervallCode(t.V(f))) return ' ';
    const TTaktZelle zelle(t, f);
    const char abschluss = zelle.Abschluss();
    return abschluss != ' ' ? abschluss : zelle.Beschriftung();
}
