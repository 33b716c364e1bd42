// The regional departure list (format 5) on a recording canvas: the overflow bar after the visible lines,
// the pitch of the letter columns, the stripes with and without a 0-o'clock hint, the pre-printed form,
// and one line's hour, minute, footnote marks and letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "stop_timetables/modell/HStPlanTexte.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"
#include "tests/common/AufzeichnenderCanvas.h"
#include "tests/common/ModalAntworter.h"
#include "tests/stop_timetables/HStPlanZeichenTestHilfe.h"
#include "timetable/GlobaleObjekte.h"

namespace {

const std::string UeberlaufText = " Es folgen weitere Abfahrten, die nicht mehr dargestellt werden können! ";

class HStPlanRegionalListeTest : public HStPlanZeichenTest {
protected:
    HStPlanRegionalListeTest() {
        VTageNamenSetzen();
        plan.IhrBusAbfahrten.ErsteStunde = 3;
        plan.Einstellungen.Mit0UhrBeginnen = false;
        plan.Einstellungen.Farben.Hervorhebungen = true;
        plan.Einstellungen.Farben.RundeEcken = false;
    }

    TIhrBusAbfahrt& Abfahrt(int vtag, int hhmm, std::initializer_list<std::int32_t> buchstaben = {65}) {
        auto a = std::make_unique<TIhrBusAbfahrt>();
        a->VTag = vtag;
        a->Zeit = hhmm;
        a->Kennbuchstaben.AddValues(buchstaben);
        TIhrBusAbfahrt& r = *a;
        plan.IhrBusAbfahrten.Add(std::move(a));
        return r;
    }

    // The regional page drawn afresh.
    std::unique_ptr<THStPlanZeichnung> Zeichnen() {
        AufzeichnungLeeren();
        return Seite(5);
    }

    // The baseline of line n (1-based) of the Monday-Friday block.
    static double ZeileY(const THStPlanZeichnung& z, int n) {
        return z.Tabelle1.Oben + 0.45 + z.UhrMinutenHoehe + n * z.Zeilenhoehe;
    }

    // Filled areas exactly spanning the list's width.
    std::vector<QRectF> ListenFlachen(const THStPlanZeichnung& z) const {
        std::vector<QRectF> f;
        for (const QRectF& r : geraet.Flaechen)
            if (std::abs(r.right() - z.XPosition(z.Tabelle1.Rechts())) <= 1 &&
                std::abs(r.left() - z.XPosition(z.Tabelle1.Links)) <= 1)
                f.push_back(r);
        return f;
    }
};

TEST_F(HStPlanRegionalListeTest, UeberlaufbalkenNachDenSichtbarenZeilen) {
    // Limits 32, 19 and 16 lines: one departure more ends the block with the bar on the last line; the
    // departure after that is not drawn at all.
    struct Fall {
        int vtag;
        int grenze;
    };
    for (const Fall& f : std::vector<Fall>{{1, 32}, {2, 19}, {3, 16}}) {
        plan.IhrBusAbfahrten.Clear();
        for (int i = 0; i < f.grenze + 2; ++i) Abfahrt(f.vtag, 500 + (i / 60) * 100 + i % 60);
        auto z = Zeichnen();
        const auto balken = geraet.TexteMit(UeberlaufText);
        ASSERT_EQ(balken.size(), 1u) << f.vtag;
        EXPECT_TRUE(balken[0].Fett);
        // the hours of the lines drawn: the limit; the bar's text sits on the last of them
        int zeilen = 0;
        double letzteY = 0;
        for (const auto& t : geraet.Texte)
            if ((t.Text == "5" || t.Text == "6") && t.Position.x() > z->XPosition(z->Tabelle1.Links)) {
                ++zeilen;
                letzteY = std::max(letzteY, t.Position.y());
            }
        EXPECT_EQ(zeilen, f.grenze) << f.vtag;
        EXPECT_EQ(balken[0].Position.y(), letzteY) << f.vtag;
        // a black bar covering that line
        bool bedeckt = false;
        for (const QRectF& r : ListenFlachen(*z))
            if (r.top() < letzteY && r.bottom() > letzteY) bedeckt = true;
        EXPECT_TRUE(bedeckt) << f.vtag;
    }
    // Exactly the limit: no bar.
    plan.IhrBusAbfahrten.Clear();
    for (int i = 0; i < 32; ++i) Abfahrt(1, 600 + i);
    Zeichnen();
    EXPECT_TRUE(geraet.TexteMit(UeberlaufText).empty());
}

TEST_F(HStPlanRegionalListeTest, DreiunddreissigAbfahrtenMontagBisFreitag) {
    for (int i = 0; i < 33; ++i) Abfahrt(1, 600 + i);
    auto z = Zeichnen();
    const auto balken = geraet.TexteMit(UeberlaufText);
    ASSERT_EQ(balken.size(), 1u);
    EXPECT_EQ(balken[0].Position.y(), z->YPosition(ZeileY(*z, 32)));
    EXPECT_EQ(balken[0].Position.x(), z->XPosition(z->Tabelle1.Links + 0.1));
    // the 31st line stays visible above the bar
    const auto ml = geraet.TexteMit("30");
    ASSERT_EQ(ml.size(), 1u);
    EXPECT_EQ(ml[0].Position.y(), z->YPosition(ZeileY(*z, 31)));
    for (const QRectF& r : ListenFlachen(*z))
        if (r.top() < z->YPosition(ZeileY(*z, 32)) && r.bottom() > z->YPosition(ZeileY(*z, 32))) {
            EXPECT_GT(r.top(), z->YPosition(ZeileY(*z, 31)));
        }
}

TEST_F(HStPlanRegionalListeTest, BuchstabenspaltenAbstand) {
    // Up to 22 columns 0.4 cm apart; beyond, they share the list's width less 2.35 cm.
    for (int spalten : {2, 22, 23, 46}) {
        plan.IhrBusAbfahrten.Clear();
        Abfahrt(1, 700, {65, 66});
        Abfahrt(1, 800, {65, static_cast<std::int32_t>(64 + spalten)});
        auto z = Zeichnen();
        const double abstand = spalten > 22 ? (z->Tabelle1.Breite - 2.35) / spalten : 0.4;
        enh.SetFont(plan.Einstellungen.Schriften.SchmaleSchriftart, 0, 10);
        const auto mitte = [&](const std::string& b) {
            const auto t = geraet.TexteMit(b);
            EXPECT_FALSE(t.empty()) << b;
            if (t.empty()) return 0.0;
            enh.SetFont(plan.Einstellungen.Schriften.SchmaleSchriftart, t[0].Fett ? fsBold : 0, 10);
            return t[0].Position.x() + enh.TextWidth(b) / 2.0;
        };
        const double a = mitte("A");
        EXPECT_NEAR(a, z->XPosition(z->Tabelle1.Links + 0.1 + 2.35), 2) << spalten;
        EXPECT_NEAR(mitte("B") - a, z->CmZuX(abstand), 2) << spalten;
        const std::string letzter(1, AnzeigeBuchstabe(static_cast<char>(64 + spalten)));
        if (spalten > 2) {
            EXPECT_NEAR(mitte(letzter) - a, z->CmZuX(abstand * (spalten - 1)), 2) << spalten;
        }
    }
}

TEST_F(HStPlanRegionalListeTest, StreifenMitUndOhneHinweis) {
    Abfahrt(1, 600);
    const auto streifenOben = [this](const THStPlanZeichnung& z) {
        std::vector<double> oben;
        const double y = z.Tabelle1.Oben + 0.45 + z.UhrMinutenHoehe;
        for (const QRectF& r : ListenFlachen(z))
            if (r.top() >= z.YPosition(y) && r.bottom() <= z.YPosition(y + 32 * z.Zeilenhoehe))
                oben.push_back(r.top());
        std::sort(oben.begin(), oben.end());
        return oben;
    };
    // Without a hint the odd lines: the second line is the first striped one.
    auto z = Zeichnen();
    const double y = z->Tabelle1.Oben + 0.45 + z->UhrMinutenHoehe;
    auto oben = streifenOben(*z);
    ASSERT_EQ(oben.size(), 15u);
    EXPECT_EQ(oben[0], z->YPosition(y + 0.02 + z->Zeilenhoehe) + 1);

    // With a hint the even lines, from the first; the hint follows the departures.
    plan.Einstellungen.Mit0UhrBeginnen = true;
    auto h = std::make_unique<TWeiter0UhrHinweis>();
    h->VTag = 1;
    h->Stunde = 23;
    h->Text = "weiter am Folgetag";
    plan.Weiter0UhrHinweise.Add(std::move(h));
    z = Zeichnen();
    oben = streifenOben(*z);
    ASSERT_EQ(oben.size(), 16u);
    EXPECT_EQ(oben[0], z->YPosition(y + 0.02) + 1);
    const auto hinweis = geraet.TexteMit("weiter am Folgetag");
    ASSERT_EQ(hinweis.size(), 1u);
    EXPECT_TRUE(hinweis[0].Kursiv);
    EXPECT_EQ(hinweis[0].Position.y(), z->YPosition(ZeileY(*z, 2) - 0.05));
}

TEST_F(HStPlanRegionalListeTest, AufVordruckOhneUberschriftenUndStreifen) {
    Abfahrt(1, 617);
    Abfahrt(2, 700);
    auto z = Zeichnen();
    EXPECT_EQ(geraet.TexteMit("Abfahrten Montag - Freitag").size(), 1u) << geraet.AlleTexte();
    EXPECT_EQ(geraet.TexteMit("Abfahrten Samstag").size(), 1u);
    EXPECT_FALSE(ListenFlachen(*z).empty());

    plan.Einstellungen.AufVordruck = true;
    z = Zeichnen();
    EXPECT_TRUE(geraet.TexteMit("Abfahrten Montag - Freitag").empty());
    EXPECT_TRUE(ListenFlachen(*z).empty());
    EXPECT_EQ(geraet.TexteMit("Uhrzeit").size(), 1u);
    EXPECT_EQ(geraet.TexteMit("Hinweise").size(), 1u);
    EXPECT_EQ(geraet.TexteMit("Hält an allen Haltestellen mit den aufgeführten Buchstaben").size(), 1u);
    EXPECT_EQ(geraet.TexteMit("17").size(), 1u);
}

TEST_F(HStPlanRegionalListeTest, EineZeileMitStundeMinuteFussnotenUndZiel) {
    plan.Fussnoten.Add(4);
    plan.FussnotenBuchstaben.Add(0);
    plan.AttrLinien.Hinzufugen("", 0);
    plan.AttrLinien.Hinzufugen("N1", 12);
    TIhrBusAbfahrt& a = Abfahrt(1, 2507, {65, 67, 68});  // after midnight: shown as 1.07
    a.Fussnote = 4;
    a.PlanFussnote = 9;  // not in the list
    a.AttrLinie = "N1";
    a.AttrVMittel = 12;
    std::vector<std::string> meldungen;
    ModalAntworter antworter([&meldungen](TModalAnfrage& m) {
        meldungen.push_back(m.Text);
        return static_cast<int>(mrOk);
    });
    auto z = Zeichnen();
    EXPECT_EQ(geraet.TexteMit("1").size(), 1u) << geraet.AlleTexte();
    EXPECT_EQ(geraet.TexteMit("07" + TFahrtAttrLinien::Markierung(1)).size(), 1u) << geraet.AlleTexte();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "Interner Fehler: Eine verwendete Fußnote ist nicht sichtbar.");
    const auto frage = geraet.TexteMit("?");
    ASSERT_EQ(frage.size(), 1u);
    // the first footnote slot is centred 1.3 cm right of the line
    enh.SetFont(plan.Einstellungen.Schriften.SchmaleSchriftart, 0, 10);
    EXPECT_NEAR(frage[0].Position.x() + enh.TextWidth("?") / 2.0, z->XPosition(z->Tabelle1.Links + 0.1 + 1.3),
                2);
    // letters A, C, D; none for B; none bold without a route column
    EXPECT_EQ(geraet.TexteMit("A").size(), 1u);
    EXPECT_TRUE(geraet.TexteMit("B").empty());
    EXPECT_EQ(geraet.TexteMit("D").size(), 1u);
}

TEST_F(HStPlanRegionalListeTest, ZielbuchstabeFett) {
    // The route column's last row among a trip's letters is its destination: that letter is bold.
    for (std::int32_t code : {65, 67, 68}) {
        auto z = std::make_unique<TKolonnenzeile>();
        z->HStNummer = code;
        z->Linienweg[1] = code;
        plan.Kolonne.Add(std::move(z));
    }
    Abfahrt(1, 700, {65, 67});
    Abfahrt(1, 800, {65, 67, 68});
    const auto z = Zeichnen();
    // Only the list's letters: the route band beside it shows the route column's code letters too.
    auto imListe = [&z](std::vector<TAufgezeichneterText> texte) {
        const double links = z->XPosition(z->Tabelle1.Links);
        const double rechts = z->XPosition(z->Tabelle1.Links + z->Tabelle1.Breite);
        std::erase_if(texte, [&](const TAufgezeichneterText& t) {
            return t.Position.x() < links || t.Position.x() > rechts;
        });
        return texte;
    };
    const auto a = imListe(geraet.TexteMit("A"));
    const auto c = imListe(geraet.TexteMit("C"));
    const auto d = imListe(geraet.TexteMit("D"));
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(c.size(), 2u);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_FALSE(a[0].Fett);
    EXPECT_FALSE(a[1].Fett);
    EXPECT_TRUE(c[0].Fett);   // 7.00 ends at C
    EXPECT_FALSE(c[1].Fett);  // 8.00 goes on to D
    EXPECT_TRUE(d[0].Fett);
}

}  // namespace
