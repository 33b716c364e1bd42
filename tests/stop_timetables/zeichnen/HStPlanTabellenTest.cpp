// The departure tables of a drawn stop timetable on a recording canvas: the empty table's notice and
// its row, the fitting of crowded rows (narrow, spread, smaller, notice), the limit of the column
// spreading, the right half of formats 0, 2 and 3, the letters, the attribute-line marker, footnote
// marks and the 0-o'clock hint.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/DatumZeit.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "stop_timetables/modell/HStPlanTexte.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"
#include "tests/common/AufzeichnenderCanvas.h"
#include "tests/common/ModalAntworter.h"
#include "tests/stop_timetables/HStPlanZeichenTestHilfe.h"
#include "timetable/GlobaleObjekte.h"

namespace {

class HStPlanTabellenTest : public HStPlanZeichenTest {
protected:
    HStPlanTabellenTest() {
        VTageNamenSetzen();
        for (int t = 1; t <= 3; ++t) {
            plan.Tabellen.Tabelle(t)->VTagName =
                ErweiterteEinstellungen->VTageNamen[static_cast<std::size_t>(t)];
            plan.Tabellen.Tabelle(t)->ErsteStunde = 3;
        }
        plan.LetzterBuchstabe = 'A';
        plan.Einstellungen.Mit0UhrBeginnen = false;
        plan.Einstellungen.Farben.Hervorhebungen = true;
    }

    TAbfahrtsMinute& Abfahrt(int vtag, int zeile, int minute, char buchstabe = 'A') {
        auto a = std::make_unique<TAbfahrtsMinute>();
        a->Minute = minute;
        a->Buchstabe = buchstabe;
        TAbfahrtsMinute& r = *a;
        plan.Tabellen.Tabelle(vtag)->Zeile(zeile).Add(std::move(a));
        return r;
    }

    // The page drawn afresh.
    std::unique_ptr<THStPlanZeichnung> Zeichnen(std::int32_t layout) {
        AufzeichnungLeeren();
        return Seite(layout);
    }

    // The texts drawn inside the rectangle's x extent, in drawing order.
    std::vector<TAufgezeichneterText> TexteIn(const THStPlanZeichnung& z, const TRechteck& r,
                                              const std::string& text) const {
        std::vector<TAufgezeichneterText> gefunden;
        for (const auto& t : geraet.TexteMit(text))
            if (t.Position.x() >= z.XPosition(r.Links) && t.Position.x() < z.XPosition(r.Rechts()) &&
                t.Position.y() >= z.YPosition(r.Oben) && t.Position.y() <= z.YPosition(r.Unten()))
                gefunden.push_back(t);
        return gefunden;
    }
};

TEST_F(HStPlanTabellenTest, LeereTabelleZeigtKeinBetriebOderKeineAbfahrtenInIhrerZeile) {
    // y of the rows: the table's top, the heading and the column heading (table 1), then row r.
    struct Fall {
        std::int32_t layout;
        bool geladen;
        std::string text;
        double kopf;    // from the table's top to the baseline above the first row
        int zeile;      // the row of the notice
        double xPlus;   // beyond Links + 1.2
        double yMinus;  // format 7 draws 0.05 higher
    };
    const std::vector<Fall> faelle = {
        {0, false, "Kein Betrieb", 0.4 + 0.28, 6, 0, 0}, {0, true, "Keine Abfahrten", 0.4 + 0.28, 6, 0, 0},
        {1, false, "Kein Betrieb", 1.15, 12, 0, 0},      {4, true, "Keine Abfahrten", 1.15, 12, 0, 0},
        {6, false, "Kein Betrieb", 0.4 + 0.35, 2, 0, 0}, {6, true, "Keine Abfahrten", 0.4 + 0.35, 2, 0, 0},
        {7, true, "Keine Abfahrten", 0.7, 2, 1.2, 0.05},
    };
    for (const Fall& f : faelle) {
        plan.PlanGeladen = {false, f.geladen, f.geladen, f.geladen};
        auto z = Zeichnen(f.layout);
        const auto texte = TexteIn(*z, z->Tabelle1, f.text);
        ASSERT_EQ(texte.size(), 1u) << f.layout << " " << f.text << ": " << geraet.AlleTexte();
        EXPECT_EQ(texte[0].Position.x(), z->XPosition(z->Tabelle1.Links + 1.2 + f.xPlus)) << f.layout;
        EXPECT_EQ(texte[0].Position.y(),
                  z->YPosition(z->Tabelle1.Oben + f.kopf + f.zeile * z->Zeilenhoehe - f.yMinus))
            << f.layout;
        // the other day types say the same in their own tables
        EXPECT_EQ(geraet.TexteMit(f.text).size(), 3u) << f.layout;
        EXPECT_TRUE(geraet.TexteMit(f.geladen ? "Kein Betrieb" : "Keine Abfahrten").empty()) << f.layout;
    }
}

TEST_F(HStPlanTabellenTest, UberschriftenJeFormat) {
    plan.PlanGeladen = {false, true, true, true};
    Abfahrt(1, 8, 15);
    struct Fall {
        std::int32_t layout;
        bool nachtBus;
        std::string text;
        bool uhrUndMinuten;
    };
    const std::vector<Fall> faelle = {
        {0, false, "Abfahrtszeiten Montag - Freitag", true},
        {0, true, "Nacht zum Montag - Freitag", true},
        {6, false, "Abfahrtszeiten Samstag", true},
        {1, false, "Montag - Freitag", true},
        {7, false, "Sonn- und Feiertag", false},
    };
    for (const Fall& f : faelle) {
        plan.NachtBus = f.nachtBus;
        plan.Tabellen.Tabelle(1)->ErsteStunde = f.nachtBus ? 24 : 3;
        Zeichnen(f.layout);
        EXPECT_EQ(geraet.TexteMit(f.text).size(), 1u) << f.layout << ": " << geraet.AlleTexte();
        if (f.uhrUndMinuten) {
            EXPECT_FALSE(geraet.TexteMit("Minuten").empty()) << f.layout;
        }
    }
    // Format 6 repeats the column heading over all three tables, format 0 only over the first.
    Zeichnen(6);
    EXPECT_EQ(geraet.TexteMit("Minuten").size(), 3u);
    plan.NachtBus = false;
    Zeichnen(0);
    EXPECT_EQ(geraet.TexteMit("Minuten").size(), 1u);
}

TEST_F(HStPlanTabellenTest, Format6AufVordruckOhneKopfbalkenUndZeilenhintergrund) {
    plan.PlanGeladen = {false, true, true, true};
    Abfahrt(1, 8, 15);
    auto z = Zeichnen(6);
    const auto tabellenFlachen = [&]() {
        int n = 0;
        for (const QRectF& r : geraet.Flaechen)
            if (r.top() >= z->YPosition(z->Tabelle1.Oben) - 1 &&
                r.bottom() <= z->YPosition(z->Tabelle3.Unten()))
                ++n;
        return n;
    };
    EXPECT_EQ(geraet.TexteMit("Abfahrtszeiten Montag - Freitag").size(), 1u);
    EXPECT_GT(tabellenFlachen(), 0);

    plan.Einstellungen.AufVordruck = true;
    z = Zeichnen(6);
    EXPECT_TRUE(geraet.TexteMit("Abfahrtszeiten Montag - Freitag").empty());
    EXPECT_EQ(tabellenFlachen(), 0);
    EXPECT_EQ(geraet.TexteMit("Minuten").size(), 3u);
    EXPECT_EQ(geraet.TexteMit("15").size(), 1u);
}

TEST_F(HStPlanTabellenTest, GedrangteZeileWirdSchmalVerteiltKleinerUndZuletztHinweis) {
    // One hour row with more and more departures in format 1: the row passes through the stages in this
    // order and ends with the notice instead of its minutes.
    plan.PlanGeladen = {false, true, true, true};
    // A standard font and its condensed cut (names the program maps to installed fonts).
    plan.Einstellungen.Schriften.StandardSchriftart = "Verdana";
    plan.Einstellungen.Schriften.SchmaleSchriftart = "Arial Narrow";
    enum Stufe { Normal, Schmal, Verteilt, Kleiner1, Kleiner2, Passtnicht };
    std::vector<int> erreicht(6, 0);
    int letzte = Normal;
    for (int n = 1; n <= 60; ++n) {
        TStundenZeile& zeile = plan.Tabellen.Tabelle(1)->Zeile(8);
        zeile.Clear(8);
        for (int i = 0; i < n; ++i) Abfahrt(1, 8, i % 60);
        Zeichnen(1);
        const int stufe = zeile.Passtnicht ? Passtnicht
                          : zeile.Kleiner2 ? Kleiner2
                          : zeile.Kleiner1 ? Kleiner1
                          : zeile.Verteilt ? Verteilt
                          : zeile.Schmal   ? Schmal
                                           : Normal;
        EXPECT_GE(stufe, letzte) << n;
        letzte = stufe;
        ++erreicht[static_cast<std::size_t>(stufe)];
        const bool hinweis = !geraet.TexteMit("geringe Minutenabstände - Fahrziel beachten").empty();
        EXPECT_EQ(hinweis, stufe == Passtnicht) << n;
        EXPECT_EQ(geraet.TexteMit("00").empty(), stufe == Passtnicht) << n;
    }
    for (int s = Normal; s <= Passtnicht; ++s) EXPECT_GT(erreicht[static_cast<std::size_t>(s)], 0) << s;

    // Format 7 says it shorter.
    Zeichnen(7);
    EXPECT_EQ(geraet.TexteMit("Fahrziel beachten").size(), 1u);
}

TEST_F(HStPlanTabellenTest, ZeilenflagsHangenNichtVomVorigenZeichnenAb) {
    // A row too crowded for format 1 that format 6 still fits: drawn in format 1 in between, format 6
    // fits it as before; the fitting starts afresh on every drawing.
    plan.PlanGeladen = {false, true, true, true};
    // The footer names the print time: the clock stands still, so that the two drawings compared below do
    // not differ by a minute that passed between them.
    struct FesteUhr {
        TUhrFunktion Alt = UhrSetzen([] { return DatumKodieren(2026, 12, 14) + ZeitKodieren(10, 0); });
        ~FesteUhr() { UhrSetzen(std::move(Alt)); }
    } uhr;
    const std::string notiz = "geringe Minutenabstände - Fahrziel beachten";
    TStundenZeile& zeile = plan.Tabellen.Tabelle(1)->Zeile(8);
    int n = 0;
    for (int anzahl = 10; anzahl <= 60 && n == 0; ++anzahl) {
        zeile.Clear(8);
        for (int i = 0; i < anzahl; ++i) Abfahrt(1, 8, i);
        Zeichnen(1);
        const bool zuVoll1 = !geraet.TexteMit(notiz).empty();
        zeile.Clear(8);
        for (int i = 0; i < anzahl; ++i) Abfahrt(1, 8, i);
        Zeichnen(6);
        if (zuVoll1 && geraet.TexteMit(notiz).empty()) n = anzahl;
    }
    ASSERT_GT(n, 0);
    zeile.Clear(8);
    for (int i = 0; i < n; ++i) Abfahrt(1, 8, i);
    Zeichnen(6);
    const std::string erstes = geraet.AlleTexte();
    Zeichnen(1);
    EXPECT_EQ(geraet.TexteMit(notiz).size(), 1u);
    Zeichnen(6);
    EXPECT_TRUE(geraet.TexteMit(notiz).empty()) << n;
    EXPECT_EQ(geraet.AlleTexte(), erstes);
}

TEST_F(HStPlanTabellenTest, SpreizungEndetNach20Runden) {
    // Two departures in a wide row: the second moves right by 20 x 0.01 cm and no further, although
    // the row is far from the right edge.
    plan.PlanGeladen = {false, true, true, true};
    Abfahrt(1, 8, 15);
    Abfahrt(1, 8, 45);
    auto z = Zeichnen(1);
    const auto a = geraet.TexteMit("15");
    const auto b = geraet.TexteMit("45");
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    // The slot width: "00", a quarter blank and a blank in the standard font at 13 pt.
    enh.SetFont(plan.Einstellungen.Schriften.StandardSchriftart, 0, 13);
    const double slot = z->XZuCm(enh.TextWidth("00")) + z->XZuCm(enh.TextWidth(" ")) * 1.25;
    const double abstand = z->XZuCm(static_cast<int>(b[0].Position.x() - a[0].Position.x()));
    EXPECT_NEAR(abstand, slot + 0.2, 0.02);
    EXPECT_EQ(a[0].Position.x(), z->XPosition(z->Tabelle1.Links + 0.1 + z->MinutenX));
}

TEST_F(HStPlanTabellenTest, RechteHalfteSetztDieStundenFortUndNach31Kommt8) {
    plan.PlanGeladen = {false, true, true, true};
    struct Fall {
        bool nachtBus;
        int ersteStunde;
        int links;                // the last row of the left half
        std::vector<int> rechts;  // the first rows of the right half
    };
    // Night bus: 6 rows 24..29 on the left, then 30, 31 and 8 on the right.
    for (const Fall& f : std::vector<Fall>{{false, 3, 14, {15, 16, 17}}, {true, 24, 29, {30, 31, 8}}}) {
        for (int r = 0; r < TAbZeitTabelle::Zeilen; ++r) plan.Tabellen.Tabelle(1)->Zeile(r).Clear(r);
        plan.NachtBus = f.nachtBus;
        plan.Tabellen.Tabelle(1)->ErsteStunde = f.ersteStunde;
        Abfahrt(1, f.links, 11);
        for (std::size_t i = 0; i < f.rechts.size(); ++i) Abfahrt(1, f.rechts[i], 21 + static_cast<int>(i));
        auto z = Zeichnen(0);
        const double mitte = z->Tabelle1.Links + z->Tabelle1.Breite / 2;
        const double y0 = z->Tabelle1.Oben + 0.4 + 0.28;
        const auto l = geraet.TexteMit("11");
        ASSERT_EQ(l.size(), 1u);
        EXPECT_LT(l[0].Position.x(), z->XPosition(mitte));
        for (std::size_t i = 0; i < f.rechts.size(); ++i) {
            const auto r = geraet.TexteMit(std::to_string(21 + i));
            ASSERT_EQ(r.size(), 1u) << i;
            EXPECT_EQ(r[0].Position.x(), z->XPosition(mitte + 0.1 + z->MinutenX)) << f.nachtBus << " " << i;
            EXPECT_EQ(r[0].Position.y(), z->YPosition(y0 + static_cast<double>(i + 1) * z->Zeilenhoehe))
                << f.nachtBus << " " << i;
        }
        const int stunde = plan.Tabellen.Tabelle(1)->Zeile(f.rechts.back()).Stunde;
        EXPECT_FALSE(geraet.TexteMit(std::to_string(stunde)).empty()) << stunde;
    }
}

TEST_F(HStPlanTabellenTest, HochsterBuchstabeWirdNichtGedruckt) {
    plan.PlanGeladen = {false, true, true, true};
    plan.LetzterBuchstabe = 'J';
    Abfahrt(1, 8, 10, 'A');
    Abfahrt(1, 8, 20, 'I');  // printed as J
    Abfahrt(1, 8, 30, 'J');  // the full route: no letter
    for (std::int32_t layout : {0, 1, 4, 6, 7}) {
        Zeichnen(layout);
        const auto a = geraet.TexteMit("A");
        ASSERT_EQ(a.size(), 1u) << layout;
        EXPECT_TRUE(a[0].Kursiv) << layout;
        EXPECT_EQ(a[0].Fett, layout != 0) << layout;
        EXPECT_EQ(geraet.TexteMit("J").size(), 1u) << layout;
        EXPECT_TRUE(geraet.TexteMit("K").empty()) << layout;
        EXPECT_TRUE(geraet.TexteMit("I").empty()) << layout;
    }
}

TEST_F(HStPlanTabellenTest, AttributlinieMarkiertDieMinute) {
    plan.PlanGeladen = {false, true, true, true};
    plan.AttrLinien.Hinzufugen("", 0);
    plan.AttrLinien.Hinzufugen("N1", 12);
    TAbfahrtsMinute& n1 = Abfahrt(1, 8, 15);
    n1.AttrLinie = "N1";
    n1.AttrVMittel = 12;
    Abfahrt(1, 8, 25);
    const std::string marke = TFahrtAttrLinien::Markierung(1);
    struct Fall {
        std::int32_t layout;
        bool mitFALinien;
        std::string erwartet;
    };
    for (const Fall& f : std::vector<Fall>{{6, true, "15" + marke},
                                           {7, true, "15" + marke},
                                           {6, false, "15"},
                                           {0, true, "15"},
                                           {1, true, "15"}}) {
        plan.Einstellungen.LinieMitFALinien = f.mitFALinien;
        Zeichnen(f.layout);
        EXPECT_EQ(geraet.TexteMit(f.erwartet).size(), 1u) << f.layout << ": " << geraet.AlleTexte();
    }
    // A line of its own beside a single attribute line shows the marker, too.
    plan.Einstellungen.LinieMitFALinien = true;
    plan.AttrLinien.Clear();
    plan.AttrLinien.Hinzufugen("N1", 12);
    plan.HatEigeneLinie = true;
    Zeichnen(6);
    EXPECT_EQ(geraet.TexteMit("15" + TFahrtAttrLinien::Markierung(0)).size(), 1u) << geraet.AlleTexte();
    plan.HatEigeneLinie = false;
    Zeichnen(6);
    EXPECT_EQ(geraet.TexteMit("15").size(), 1u);
}

TEST_F(HStPlanTabellenTest, FussnotenmarkeOhneFussnotenUndFehlende) {
    plan.PlanGeladen = {false, true, true, true};
    plan.Fussnoten.Add(7);
    plan.FussnotenBuchstaben.Add(0);
    Abfahrt(1, 8, 15).Fussnote = 7;
    std::vector<std::string> meldungen;
    ModalAntworter antworter([&meldungen](TModalAnfrage& a) {
        meldungen.push_back(a.Text);
        return static_cast<int>(mrOk);
    });
    Zeichnen(1);
    const std::size_t mitMarke = geraet.Texte.size();
    EXPECT_TRUE(meldungen.empty());

    plan.Einstellungen.OhneFussnoten.Add(7);
    Zeichnen(1);
    EXPECT_LT(geraet.Texte.size(), mitMarke);
    EXPECT_TRUE(meldungen.empty());

    // A footnote missing from the timetable's list: one message for the one mark, drawn as "?".
    plan.Einstellungen.OhneFussnoten.Clear();
    plan.Tabellen.Tabelle(1)->Zeile(8).Items(0)->Fussnote = 9;
    Zeichnen(1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "Interner Fehler: Eine verwendete Fußnote ist nicht sichtbar.");
    EXPECT_EQ(geraet.TexteMit("?").size(), 1u);

    // The same for the line footnote in the heading.
    meldungen.clear();
    plan.Tabellen.Tabelle(1)->Zeile(8).Items(0)->Fussnote = 7;
    plan.Tabellen.Tabelle(2)->PlanFussnote = 12;
    Zeichnen(1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "Interner Fehler: Eine verwendete Linienfußnote (12) ist nicht sichtbar.");
}

TEST_F(HStPlanTabellenTest, NiederflurZeichenHinterDerMinute) {
    plan.PlanGeladen = {false, true, true, true};
    TAbfahrtsMinute& a = Abfahrt(1, 8, 15);
    const auto rechtsDerMinute = [this]() {
        const auto minute = geraet.TexteMit("15");
        EXPECT_EQ(minute.size(), 1u);
        std::vector<std::string> texte;
        for (const auto& t : geraet.Texte)
            if (!minute.empty() && t.Position.y() == minute[0].Position.y() &&
                t.Position.x() > minute[0].Position.x())
                texte.push_back(t.Text);
        return texte;
    };
    for (std::int32_t layout : {0, 1, 4, 6, 7}) {
        a.Fahrtflags = 0;
        Zeichnen(layout);
        EXPECT_TRUE(rechtsDerMinute().empty()) << layout;
        a.Fahrtflags = FahrtflagNiederflur;
        Zeichnen(layout);
        EXPECT_FALSE(rechtsDerMinute().empty()) << layout;
    }
}

TEST_F(HStPlanTabellenTest, NullUhrHinweisNachDerLetztenAbfahrt) {
    plan.PlanGeladen = {false, true, true, true};
    plan.Einstellungen.Mit0UhrBeginnen = true;
    for (int t = 1; t <= 3; ++t) plan.Tabellen.Tabelle(t)->ErsteStunde = 0;
    Abfahrt(1, 22, 5);
    auto h = std::make_unique<TWeiter0UhrHinweis>();
    h->VTag = 1;
    h->Stunde = 22;
    h->Text = "weiter am Folgetag";
    plan.Weiter0UhrHinweise.Add(std::move(h));
    for (std::int32_t layout : {1, 6, 7}) {
        auto z = Zeichnen(layout);
        const auto minute = geraet.TexteMit("05");
        const auto hinweis = geraet.TexteMit("weiter am Folgetag");
        ASSERT_EQ(minute.size(), 1u) << layout;
        ASSERT_EQ(hinweis.size(), 1u) << layout;
        EXPECT_TRUE(hinweis[0].Kursiv);
        EXPECT_EQ(hinweis[0].Position.y(), minute[0].Position.y());
        EXPECT_GT(hinweis[0].Position.x(), minute[0].Position.x());
    }
    plan.NachtBus = true;  // never for a night-bus line
    Zeichnen(1);
    EXPECT_TRUE(geraet.TexteMit("weiter am Folgetag").empty());
}

}  // namespace
