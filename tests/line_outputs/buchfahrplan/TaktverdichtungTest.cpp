// Interval condensation on hand-built tables: one table of runs with the columns they end as, the codes and
// their texts, and the cell roles of an interval column.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/zeit/Uhrzeit.h"
#include "line_outputs/buchfahrplan/Buchfahrplan.h"
#include "line_outputs/buchfahrplan/TaktCodes.h"
#include "line_outputs/buchfahrplan/TaktZellenRolle.h"
#include "line_outputs/buchfahrplan/Taktverdichtung.h"

namespace {

// A trip: its start in minutes, its minutes after the start per row (-1: not served), a train number, and
// an on-demand range (alighting only) over its served rows.
struct TTaktTestFahrt {
    int Start;
    std::vector<int> Route;
    std::string Zug;
    bool Bedarf = false;
};

std::unique_ptr<TBuchfahrplan> TestBuch(const std::vector<TTaktTestFahrt>& fahrten, int vmittel = 11) {
    auto b = std::make_unique<TBuchfahrplan>();
    b->VMittel = static_cast<std::uint8_t>(vmittel);
    const int zeilen = fahrten.empty() ? 0 : static_cast<int>(fahrten.front().Route.size());
    b->SetZeilenAnzahl(zeilen);
    b->SetSpaltenAnzahl(static_cast<int>(fahrten.size()));
    for (int z = 1; z <= zeilen; ++z)
        b->HStNummern[static_cast<std::size_t>(z)] = static_cast<std::int16_t>(z);
    for (int c = 1; c <= b->SpaltenAnzahl; ++c) {
        const TTaktTestFahrt& f = fahrten[static_cast<std::size_t>(c - 1)];
        for (int z = 1; z <= zeilen; ++z) {
            const int m = f.Route[static_cast<std::size_t>(z - 1)];
            if (m >= 0) b->SetZeit(c, z, MinutenZuHHMM(f.Start + m));
        }
        TFahrtattribut a;
        a.Zug = f.Zug;
        b->SetFahrtAttribut(c, a);
        if (f.Bedarf) b->BedarfHalte.EintragHinzufugen(+1, c, 1, zeilen);
    }
    return b;
}

// Each column: its first time "h.mm", or an interval column's codes per row "[-110 -110 -1]".
std::string VerdichteteSpalten(const TBuchfahrplan& b) {
    std::string s;
    for (int c = 1; c <= b.SpaltenAnzahl; ++c) {
        if (!s.empty()) s += " | ";
        if (b.HatTaktZelle(c)) {
            s += "[";
            for (int z = 1; z <= b.ZeilenAnzahl; ++z)
                s += (z > 1 ? " " : "") + std::to_string(b.GetZeit(c, z));
            s += "]";
            continue;
        }
        for (int z = 1; z <= b.ZeilenAnzahl; ++z)
            if (b.GetZeit(c, z) >= 0) {
                s += HHMMZuPunktText(b.GetZeit(c, z));
                break;
            }
    }
    return s;
}

// Trips of one route every abstand minutes from 6.00.
std::vector<TTaktTestFahrt> TaktFahrten(int anzahl, int abstand, std::vector<int> route = {0, 5, 9}) {
    std::vector<TTaktTestFahrt> f;
    for (int i = 0; i < anzahl; ++i) f.push_back({360 + i * abstand, route, ""});
    return f;
}

// Trips from 6.00 on at the given differences, kind by kind.
std::vector<TTaktTestFahrt> FahrtFolge(const std::vector<std::vector<int>>& arten,
                                       const std::vector<int>& art, const std::vector<int>& abstaende) {
    std::vector<TTaktTestFahrt> f;
    int t = 360;
    for (std::size_t i = 0; i < art.size(); ++i) {
        f.push_back({t, arten[static_cast<std::size_t>(art[i])], ""});
        t += abstaende[i % abstaende.size()];
    }
    return f;
}

struct TVerdichtungsFall {
    const char* Name;
    std::vector<TTaktTestFahrt> Fahrten;
    std::string Erwartet;
    int VMittel = 11;
};

class TaktverdichtungTest : public ::testing::TestWithParam<TVerdichtungsFall> {};

TEST_P(TaktverdichtungTest, Spalten) {
    const TVerdichtungsFall& fall = GetParam();
    auto b = TestBuch(fall.Fahrten, fall.VMittel);
    Taktverdichtung(*b);
    EXPECT_EQ(VerdichteteSpalten(*b), fall.Erwartet);
    // Every column keeps a full set of cells and an attribute record.
    EXPECT_EQ(b->Zeiten.Count(), b->SpaltenAnzahl);
    EXPECT_EQ(b->FahrtAttribute.Count(), b->SpaltenAnzahl);
}

const std::vector<int> kTaktVoll = {0, 5, 9};   // X: three rows
const std::vector<int> kTaktKurz = {0, 5, -1};  // a sub-trip of X: the first two rows

std::vector<TTaktTestFahrt> MitBedarf(std::vector<TTaktTestFahrt> f, std::size_t i) {
    f[i].Bedarf = true;
    return f;
}

std::vector<TTaktTestFahrt> MitZuegen(std::vector<TTaktTestFahrt> f) {
    for (std::size_t i = 0; i < f.size(); ++i) f[i].Zug = "RB " + std::to_string(100 + i);
    return f;
}

// 51 kinds of trips: a regular run of four, then 50 trips with running times of their own.
std::vector<TTaktTestFahrt> VieleArten(int eigene) {
    std::vector<TTaktTestFahrt> f = TaktFahrten(4, 10);
    for (int i = 0; i < eigene; ++i) f.push_back({600 + 10 * i, {0, 1 + i, 60}, ""});
    return f;
}

std::string VieleArtenErwartet(bool verdichtet, int eigene) {
    std::string s = verdichtet ? "6.00 | [-110 -110 -110] | 6.30" : "6.00 | 6.10 | 6.20 | 6.30";
    for (int i = 0; i < eigene; ++i) s += " | " + HHMMZuPunktText(MinutenZuHHMM(600 + 10 * i));
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Formen, TaktverdichtungTest,
    ::testing::Values(
        TVerdichtungsFall{"Alle10Min", TaktFahrten(7, 10), "6.00 | [-110 -110 -110] | 7.00"},
        TVerdichtungsFall{"DreiFahrtenNie", TaktFahrten(3, 10), "6.00 | 6.10 | 6.20"},
        TVerdichtungsFall{"Takt120", TaktFahrten(4, 120), "6.00 | [-220 -220 -220] | 12.00"},
        TVerdichtungsFall{"Takt121Nie", TaktFahrten(4, 121), "6.00 | 8.01 | 10.02 | 12.03"},
        TVerdichtungsFall{"DreiAbstaende785", FahrtFolge({kTaktVoll}, {0, 0, 0, 0, 0}, {7, 8, 5}),
                          "6.00 | [-20587 -20587 -20587] | 6.27"},
        TVerdichtungsFall{"DreiAbstaende1055Nicht",
                          FahrtFolge({kTaktVoll}, {0, 0, 0, 0, 0, 0, 0}, {10, 5, 5}),
                          "6.00 | 6.10 | 6.15 | 6.20 | 6.30 | 6.35 | 6.40"},
        TVerdichtungsFall{"Wechsel4und6", FahrtFolge({kTaktVoll}, {0, 0, 0, 0, 0}, {4, 6}),
                          "6.00 | [-10604 -10604 -10604] | 6.20"},
        TVerdichtungsFall{"VollUndKurzAlle15", FahrtFolge({kTaktVoll, kTaktKurz}, {0, 1, 0, 1, 0}, {15}),
                          "6.00 | [-115 -115 -130] | 7.00"},
        TVerdichtungsFall{"EinePeriodeXYYX", FahrtFolge({kTaktVoll, kTaktKurz}, {0, 1, 1, 0}, {10}),
                          "6.00 | [-110 -110 -30000] | 6.30"},
        TVerdichtungsFall{"VollUndZweiKurzZweiPerioden",
                          FahrtFolge({kTaktVoll, kTaktKurz}, {0, 1, 1, 0, 1, 1, 0}, {10}),
                          "6.00 | [-110 -110 -130] | 7.00"},
        TVerdichtungsFall{"VollUndDreiKurz",
                          FahrtFolge({kTaktVoll, kTaktKurz}, {0, 1, 1, 1, 0, 1, 1, 1, 0}, {5}),
                          "6.00 | [-105 -105 -120] | 6.40"},
        TVerdichtungsFall{"BedarfsfahrtNie", MitBedarf(TaktFahrten(8, 10), 4),
                          "6.00 | [-110 -110 -110] | 6.30 | 6.40 | 6.50 | 7.00 | 7.10"},
        TVerdichtungsFall{"BahnZugnummernGetrennt", MitZuegen(TaktFahrten(5, 10)),
                          "6.00 | 6.10 | 6.20 | 6.30 | 6.40", 3},
        TVerdichtungsFall{"BusZugnummernEgal", MitZuegen(TaktFahrten(5, 10)),
                          "6.00 | [-110 -110 -110] | 6.40", 11},
        TVerdichtungsFall{"FuenfzigArten", VieleArten(49), VieleArtenErwartet(true, 49)},
        TVerdichtungsFall{"EinundfuenfzigArten", VieleArten(50), VieleArtenErwartet(false, 50)},
        // 6: two branches X (rows 1-3) and Y (rows 1, 2, 4), alternating every 10 minutes.
        TVerdichtungsFall{"Form6ZweiAeste",
                          FahrtFolge({{0, 5, 9, -1}, {0, 5, -1, 12}}, {0, 1, 0, 1, 0, 1, 0}, {10}),
                          "6.00 | 6.10 | [-110 -110 -120 -120] | 6.50 | 7.00"},
        // 7: X Z Y Z, X serving rows 1-4, Y rows 1-3, Z rows 1-2.
        TVerdichtungsFall{
            "Form7VollKurzMittelKurz",
            FahrtFolge({{0, 5, 9, 12}, {0, 5, 9, -1}, {0, 5, -1, -1}}, {0, 2, 1, 2, 0, 2, 1, 2, 0}, {10}),
            "6.00 | [-110 -110 -120 -140] | 7.20"},
        // 8: X Y Z Y Z Y X, one period: rows only X serves get the open end.
        TVerdichtungsFall{
            "Form8", FahrtFolge({{0, 5, 9, 12}, {0, 5, -1, -1}, {0, 5, 9, -1}}, {0, 1, 2, 1, 2, 1, 0}, {10}),
            "6.00 | [-110 -110 -120 -30000] | 7.00"},
        // 9: X Y Y Z Y Y, two periods.
        TVerdichtungsFall{"Form9",
                          FahrtFolge({{0, 5, 9, 12}, {0, 5, -1, -1}, {0, 5, 9, -1}},
                                     {0, 1, 1, 2, 1, 1, 0, 1, 1, 2, 1, 1, 0}, {10}),
                          "6.00 | [-110 -110 -130 -160] | 8.00"},
        // 10: three branches X Y Z Y; X alone at row 3, Z alone at row 4.
        TVerdichtungsFall{
            "Form10DreiAeste",
            FahrtFolge({{0, 5, 9, -1}, {0, 5, -1, -1}, {0, 5, -1, 12}}, {0, 1, 2, 1, 0, 1, 2, 1, 0}, {10}),
            "6.00 | 6.10 | 6.20 | [-110 -110 -140 -140] | 7.00 | 7.10 | 7.20"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Taktverdichtung, IntervallspalteNimmtDieDatenDerFolgendenSpalteUndVerschiebtBedarfsbereiche) {
    std::vector<TTaktTestFahrt> f = TaktFahrten(5, 10);
    f.push_back({420, {0, 5, 9}, ""});
    auto b = TestBuch(f);
    b->SpaltenFussnoten[5] = 3;
    b->SpaltenFussnoten[6] = 4;
    b->FussnoteAufnehmen(3);
    b->FussnoteAufnehmen(4);
    b->SpaltenFlags[5] = 128;
    b->BedarfHalte.EintragHinzufugen(-1, 6, 2, 3);
    TFahrtattribut a;
    a.Kurs = "K5";
    b->SetFahrtAttribut(5, a);
    // Trips 1-4 share their kind; trip 5 (footnote 3) and 6 (footnote 4) stand apart.
    Taktverdichtung(*b);
    EXPECT_EQ(VerdichteteSpalten(*b), "6.00 | [-110 -110 -110] | 6.30 | 6.40 | 7.00");
    EXPECT_EQ(b->GetSpaltenFussnote(2), 0);
    EXPECT_EQ(b->GetSpaltenFussnote(4), 3);
    EXPECT_EQ(b->GetSpaltenFlags(4), 128);
    EXPECT_EQ(b->GetFahrtAttribut(4).Kurs, "K5");
    EXPECT_EQ(b->GetSpaltenFussnote(5), 4);
    EXPECT_EQ(b->GetSpaltenFussnote(6), 0);
    // Trip 6's boarding-only range followed it from column 6 to column 5.
    EXPECT_TRUE(b->BedarfHalte.IstBedarfHalt(-1, 5, 2));
    EXPECT_EQ(b->BedarfHalte.Count(), 1);
}

TEST(Taktverdichtung, IntervallspalteErbtVonDerSpalteDanach) {
    auto b = TestBuch(TaktFahrten(4, 10));
    for (int c = 1; c <= 4; ++c) b->SpaltenFlags[static_cast<std::size_t>(c)] = 128;
    Taktverdichtung(*b);
    ASSERT_EQ(b->SpaltenAnzahl, 3);
    EXPECT_EQ(b->GetSpaltenFlags(2), 128);
}

TEST(TaktCodes, CodesTexteUndMittel) {
    EXPECT_EQ(TaktCode(10, 0, 0), -110);
    EXPECT_EQ(TaktCode(4, 6, 0), -10604);
    EXPECT_EQ(TaktCode(7, 8, 5), -20587);
    EXPECT_EQ(TaktText(-110), "10");
    EXPECT_EQ(TaktText(-10604), "4/6");
    EXPECT_EQ(TaktText(-20587), "7/8/5");
    EXPECT_EQ(TaktMittel(-110), 10);
    EXPECT_EQ(TaktMittel(-10604), 5);
    EXPECT_EQ(TaktMittel(-20587), 6);
    EXPECT_EQ(TaktMittel(TaktOffenesEnde), 30000);
    int x = 1, y = 1, z = 1;
    TaktCodeZerlegen(-1, x, y, z);
    EXPECT_EQ(x + y + z, 0);
    // Decoding inverts coding over the whole ranges of the three packings.
    for (const auto& [a, b, c] : std::vector<std::array<int, 3>>{{1, 0, 0},
                                                                 {120, 0, 0},
                                                                 {720, 0, 0},
                                                                 {9899, 0, 0},
                                                                 {0, 1, 0},
                                                                 {99, 99, 0},
                                                                 {10, 20, 0},
                                                                 {0, 1, 1},
                                                                 {9, 9, 9},
                                                                 {7, 8, 5},
                                                                 {1, 2, 99}}) {
        TaktCodeZerlegen(TaktCode(a, b, c), x, y, z);
        EXPECT_EQ((std::array<int, 3>{x, y, z}), (std::array<int, 3>{a, b, c})) << a << "/" << b << "/" << c;
    }
}

// ---- cell roles ----

// One interval column over the rows' cells; every row printed. The rows' stop numbers are 1, 2, 3, ...
// unless given.
std::string ZellenRollen(const std::vector<int>& zellen, const std::vector<int>& haltestellen = {}) {
    TBuchfahrplan b;
    b.SetZeilenAnzahl(static_cast<int>(zellen.size()));
    b.SetSpaltenAnzahl(1);
    for (int z = 1; z <= b.ZeilenAnzahl; ++z) {
        const auto i = static_cast<std::size_t>(z - 1);
        b.SetZeit(1, z, zellen[i]);
        b.HStNummern[static_cast<std::size_t>(z)] =
            static_cast<std::int16_t>(haltestellen.empty() ? z : haltestellen[i]);
    }
    TBuchplanZeilenMarken alle{};
    alle.fill(true);
    std::string s;
    for (int z = 1; z <= b.ZeilenAnzahl; ++z) s += TaktZellenRolle(b, 1, z, alle);
    return s;
}

TEST(TaktZellenRolle, LetterJeZeile) {
    const int t = -110, w = -130;
    // Nine rows of one code: "alle", the number, "Min" in rows 4 to 6.
    EXPECT_EQ(ZellenRollen({t, t, t, t, t, t, t, t, t}), "   ATM   ");
    // Five rows between empty cells, served rows beyond: lines first and last, the label between. The
    // single rows of another code beyond close below (first row) and above (last row); empty cells get
    // nothing.
    EXPECT_EQ(ZellenRollen({w, -1, t, t, t, t, t, -1, w}), "U WATMW O");
    // One row from row 3, two above the last: the number with lines above and below.
    EXPECT_EQ(ZellenRollen({w, -1, t, -1, w}), "U B O");
    // Two rows: the number with a line above, "Min" with a line below.
    EXPECT_EQ(ZellenRollen({w, -1, t, t, -1, w}), "U ON O");
    // The open end never shows a label.
    EXPECT_EQ(ZellenRollen({TaktOffenesEnde, TaktOffenesEnde, TaktOffenesEnde}), "   ");
}

// Two printed rows of one stop (its arrival and its departure row) are a pair: a block does not close
// between them, and a block that ends at one of them closes with the interval text instead of a bare line.
TEST(TaktZellenRolle, ZeilenEinerHaltestelle) {
    const int t = -110, w = -130;
    struct Fall {
        const char* Was;
        std::vector<int> Zellen, Haltestellen;
        const char* Rollen;
    };
    const Fall faelle[] = {
        // Row 2 closes the block above the empty row: with rows 1 and 2 one stop it shows the number with
        // the line ('U'), else the line alone ('W').
        {"Paar am Ende", {t, t, -1, w}, {1, 1, 2, 3}, "TU O"},
        {"kein Paar am Ende", {t, t, -1, w}, {1, 2, 3, 4}, "TW O"},
        // The block of rows 3 to 7 starts with a pair: row 3 closes above with the number ('O') and the
        // label stands in the rows below it.
        {"Paar am Anfang", {w, -1, t, t, t, t, t, -1, w}, {1, 2, 3, 3, 4, 5, 6, 7, 8}, "U OATMW O"},
        {"kein Paar am Anfang", {w, -1, t, t, t, t, t, -1, w}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, "U WATMW O"},
        // The other code in the first and the last row, each paired with the row next to it: no line
        // between the two rows of one stop.
        {"Paare am Rand", {w, t, t, t, t, t, t, t, w}, {1, 1, 2, 3, 4, 5, 6, 7, 7}, "T  ATM  T"},
        {"keine Paare am Rand", {w, t, t, t, t, t, t, t, w}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, "TW ATM WT"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Was);
        EXPECT_EQ(ZellenRollen(f.Zellen, f.Haltestellen), f.Rollen);
    }
}

TEST(TaktZellenRolle, NurGedruckteZeilenZaehlen) {
    TBuchfahrplan b;
    b.SetZeilenAnzahl(11);
    b.SetSpaltenAnzahl(1);
    for (int z = 1; z <= 11; ++z) {
        b.SetZeit(1, z, -110);
        b.HStNummern[static_cast<std::size_t>(z)] = static_cast<std::int16_t>(z);
    }
    TBuchplanZeilenMarken auswahl{};
    auswahl.fill(true);
    auswahl[1] = false;  // row 2 not printed: rows 5, 6, 7 are the middle of the nine printed rows
    auswahl[9] = false;  // row 10 neither
    std::string s;
    for (int z = 1; z <= 11; ++z) s += TaktZellenRolle(b, 1, z, auswahl);
    EXPECT_EQ(s, "    ATM    ");
}

// ---- the model's own queries ----

TEST(TBuchfahrplan, GroessenUndZellen) {
    TBuchfahrplan b;
    b.SetZeilenAnzahl(3);
    b.SetSpaltenAnzahl(2);
    EXPECT_EQ(b.GetZeit(2, 3), -1);
    b.SetZeit(2, 3, 2405);
    b.SetZeit(1, 1, -110);
    EXPECT_TRUE(b.HatTaktZelle(1));
    EXPECT_FALSE(b.HatTaktZelle(2));
    b.SetSpaltenAnzahl(-4);
    EXPECT_EQ(b.SpaltenAnzahl, 0);
    b.SetSpaltenAnzahl(2);
    EXPECT_EQ(b.GetZeit(2, 3), -1);
    b.SetZeit(2, 3, 2405);
    b.SetZeilenAnzahl(5);
    EXPECT_EQ(b.GetZeit(2, 3), 2405);
    EXPECT_EQ(b.GetZeit(2, 5), -1);
    EXPECT_EQ(b.ZeilenArten.Count(), 5);
    EXPECT_EQ(b.Haltepunkte.Count(), 5);
    EXPECT_EQ(b.HStFlags.Count(), 5);
    EXPECT_EQ(b.HStAttribute.Count(), 5);
    EXPECT_EQ(b.Zeiten.Items(1).size(), 5u);
    b.SetZeilenAnzahl(-1);
    EXPECT_EQ(b.ZeilenAnzahl, 0);
    EXPECT_EQ(b.Zeiten.Count(), 2);
}

TEST(TBuchfahrplan, ZeileOhneZeiten) {
    TBuchfahrplan b;
    b.SetZeilenAnzahl(1);
    b.SetSpaltenAnzahl(4);
    b.SetZeit(1, 1, -110);
    b.SetZeit(3, 1, 0);
    EXPECT_TRUE(b.ZeileOhneZeiten(1, 1, 2));   // an interval code and -1
    EXPECT_FALSE(b.ZeileOhneZeiten(1, 1, 3));  // 0.00 is a time
    EXPECT_TRUE(b.ZeileOhneZeiten(1, 3, 2));   // empty range
    b.SetZeit(4, 1, TBuchfahrplan::FussnotenMarkeZelle);
    EXPECT_FALSE(b.ZeileOhneZeiten(1, 4, 4));
}

}  // namespace
