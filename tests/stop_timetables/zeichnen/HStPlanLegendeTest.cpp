// The legend of a drawn stop timetable on a recording canvas: the blocks of formats 0 to 4 in their order
// and nothing for an empty legend, the heading and the flowing block of formats 5 to 7 with its separators,
// the letter explanation, the footnotes left out, and the QR code with the text it leaves on the timetable.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"
#include "tests/common/AufzeichnenderCanvas.h"
#include "tests/common/ModalAntworter.h"
#include "tests/stop_timetables/FussnotenTestHilfe.h"
#include "tests/stop_timetables/HStPlanZeichenTestHilfe.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

class HStPlanLegendeTest : public HStPlanZeichenTest {
protected:
    HStPlanLegendeTest() {
        for (int i = 0; i <= 42; ++i)
            HaltestelleAnlegen(i, i == 0 ? "!" : "Nordstadt, Halt " + std::to_string(i));
        plan.HStNummer = 42;
        plan.Gultigkeit = "2026";
        plan.HatEigeneLinie = true;
        plan.Einstellungen.HinweisTextDrucken = false;
        plan.Einstellungen.Farben.Hervorhebungen = true;
        Fussnote(7, "fährt nur an Schultagen");
        Fussnote(8, "fährt nicht am 24.12.");
    }
    static void Fussnote(int nummer, const std::string& text) {
        FussnoteAnlegen(*Fussnoten, nummer).TEXT = text;
    }

    // The geometry of the layout, then the legend alone.
    std::unique_ptr<THStPlanZeichnung> Legende(std::int32_t layout) {
        auto z = Zeichnung(layout);
        z->FormatSetzen(layout, plan.NachtBus, false, 1.0, 1.0);
        enh.SetTextAlign(TA_BASELINE);
        enh.Brush().Style = bsClear;  // as the drawing leaves it for the areas
        enh.SetPenWidth(-2);
        AufzeichnungLeeren();
        z->LegendeZeichnen();
        return z;
    }

    // Where the first text containing teil begins in the joined texts; npos when not drawn.
    std::size_t Stelle(const std::string& teil) const { return geraet.AlleTexte().find(teil); }
    // The texts joined without separators, as a reader meets the wrapped lines.
    std::string Fliesstext() const {
        std::string t = geraet.AlleTexte();
        t.erase(std::remove(t.begin(), t.end(), '|'), t.end());
        return t;
    }
    // Horizontal separator lines (thin filled bars) from x1 to x2 cm.
    int Trennlinien(const THStPlanZeichnung& z, double x1, double x2) const {
        return static_cast<int>(
            std::count_if(geraet.Flaechen.begin(), geraet.Flaechen.end(), [&](const QRectF& f) {
                return f.height() <= 12 && std::abs(f.left() - z.XPosition(x1)) <= 8 &&
                       std::abs(f.right() - z.XPosition(x2)) <= 8;
            }));
    }
};

TEST_F(HStPlanLegendeTest, LeereLegendeZeichnetNichtsAusserDerUeberschrift) {
    struct Fall {
        std::int32_t layout;
        std::string texte;
    };
    const std::vector<Fall> faelle = {
        {0, ""},
        {1, "Angaben ohne Gewähr|"},
        {2, ""},
        {3, ""},
        {4, ""},
        {5, "Zeichenerklärung und Hinweise|"},
        {6, "Zeichenerklärung und Hinweise|"},
    };
    for (const Fall& f : faelle) {
        Legende(f.layout);
        std::string texte = geraet.AlleTexte();
        if (f.layout == 1) texte = texte.substr(texte.find("Angaben"));  // after the date stamp
        EXPECT_EQ(texte, f.texte) << f.layout;
        if (f.layout != 5 && f.layout != 6) {
            EXPECT_TRUE(geraet.Linien.empty()) << f.layout;
            EXPECT_TRUE(geraet.Flaechen.empty()) << f.layout;
        }
    }
}

TEST_F(HStPlanLegendeTest, BloeckeDerFormate0Bis4InIhrerReihenfolge) {
    plan.HStFlags = 2;  // request stop
    plan.KHinweise.Add("Kopfhinweis");
    plan.KHinweise.Add("Zweiter Hinweis");
    plan.KHinweisImKopf = 1;  // the first one is in the head
    plan.Fussnoten.Add(7);
    plan.FussnotenBuchstaben.Add(0);
    plan.FHinweise.Add("Fusshinweis");
    plan.HaltepunktText = "Steig";
    plan.Preisstufenunterschiede = true;
    plan.HatBedarfshaltestelle = true;
    plan.Einstellungen.HinweisTextDrucken = true;
    plan.Einstellungen.HinweisText = "Gute Fahrt";
    for (std::int32_t layout : {0, 1, 2, 3, 4}) {
        auto z = Legende(layout);
        const std::vector<std::string> reihe = {
            "Bedarfshaltestelle",     "Zweiter Hinweis",        "Schultagen",          "Fusshinweis",
            "Steig: Abfahrtsbereich", "Fahrpreis abhängig vom", "Hält nur bei Bedarf", "Gute Fahrt"};
        std::size_t vorher = 0;
        for (const std::string& teil : reihe) {
            const std::size_t s = Stelle(teil);
            ASSERT_NE(s, std::string::npos) << layout << " " << teil << " in " << geraet.AlleTexte();
            EXPECT_GE(s, vorher) << layout << " " << teil;
            vorher = s;
        }
        EXPECT_EQ(Stelle("Kopfhinweis"), std::string::npos) << layout;
        EXPECT_NE(Fliesstext().find("herannahenden Bus rechtzeitig"), std::string::npos) << layout;
        // The footnote block is bold and begins with its mark.
        const auto fussnote = std::find_if(geraet.Texte.begin(), geraet.Texte.end(), [](const auto& t) {
            return t.Text.find("Schultagen") != std::string::npos;
        });
        ASSERT_NE(fussnote, geraet.Texte.end());
        EXPECT_TRUE(fussnote->Fett);
        // Seven blocks, each followed by a separator line; the hint text is framed (its top and bottom line
        // span the same width).
        EXPECT_EQ(Trennlinien(*z, 0, z->Legende.Breite - 0.2), 7 + 2) << layout;
        // Every block lies inside the legend area.
        for (const auto& t : geraet.Texte) {
            EXPECT_GE(t.Position.y(), z->YPosition(z->Legende.Oben)) << layout << t.Text;
            EXPECT_LE(t.Position.y(), z->YPosition(z->Legende.Unten())) << layout << t.Text;
        }
    }
}

TEST_F(HStPlanLegendeTest, BuchstabenlisteVerliertZuBreiteLeerzeichen) {
    struct Fall {
        char letzter;
        std::string liste;
    };
    const std::vector<Fall> faelle = {
        {'D', " A B C"},
        {'A' + 30, "ABCDEFGHJKLMNPQRSTUVWXYZabcdef"},  // I and O are left out of the printed letters
    };
    for (std::int32_t layout : {0, 1, 4}) {
        for (const Fall& f : faelle) {
            plan.LetzterBuchstabe = f.letzter;
            Legende(layout);
            ASSERT_EQ(geraet.TexteMit(f.liste).size(), 1u) << layout << " " << geraet.AlleTexte();
            EXPECT_TRUE(geraet.TexteMit(f.liste)[0].Kursiv);
            const std::string vorn = layout == 1 ? "Linienweg und Endhaltestelle bitte der"
                                                 : "Bus fährt nur bis zur Halte-|stelle mit dem Buchstaben|";
            EXPECT_EQ(Stelle(vorn), 0u) << layout;
        }
    }
}

TEST_F(HStPlanLegendeTest, FussnoteInOhneFussnotenFehltInDerLegende) {
    plan.Fussnoten.Add(7);
    plan.Fussnoten.Add(8);
    plan.FussnotenBuchstaben.Add(0);
    plan.FussnotenBuchstaben.Add(0);
    plan.Einstellungen.OhneFussnoten.Add(7);
    for (std::int32_t layout : {0, 4, 5, 6, 7}) {
        Legende(layout);
        EXPECT_EQ(Stelle("Schultagen"), std::string::npos) << layout;
        EXPECT_NE(Stelle("24.12."), std::string::npos) << layout;
    }
}

TEST_F(HStPlanLegendeTest, FliessenderBlockMitTrennernUndBuchstabenNachFuenfLeerzeichen) {
    plan.Einstellungen.HinweisTextDrucken = true;
    plan.Einstellungen.HinweisText = "Gute Fahrt";
    plan.LetzterBuchstabe = 'C';
    plan.KHinweise.Add("Erster");
    plan.KHinweise.Add("Zweiter");
    plan.Preisstufenunterschiede = true;
    plan.FHinweise.Add("Letzte Zeile");
    Legende(6);
    const std::string alle = geraet.AlleTexte();
    EXPECT_EQ(Stelle("Zeichenerklärung und Hinweise|"), 0u);
    // The bold hint, five blanks, the bold italic letters, then the explanation of format 6.
    const auto hinweis = geraet.TexteMit("Gute Fahrt");
    ASSERT_EQ(hinweis.size(), 1u) << alle;
    EXPECT_TRUE(hinweis[0].Fett);
    EXPECT_NE(alle.find("Gute Fahrt|     |A B |"), std::string::npos) << alle;
    const auto buchstaben = geraet.TexteMit("A B ");
    ASSERT_EQ(buchstaben.size(), 1u);
    EXPECT_TRUE(buchstaben[0].Fett && buchstaben[0].Kursiv);
    EXPECT_NE(
        alle.find("Fahrt endet an Haltestelle mit diesem Buchstaben – siehe Linienwege und Haltestellen"),
        std::string::npos);
    // The parts of the second line are joined by no-break spaces, a middle dot and two blanks; no
    // separator at its end; the F hint on a line of its own.
    EXPECT_NE(alle.find("Erster\xA0\xA0\xB7  Zweiter\xA0\xA0\xB7  "), std::string::npos) << alle;
    EXPECT_EQ(alle.find("Linienweg\xA0\xA0\xB7"), std::string::npos) << alle;
    const auto letzte = geraet.TexteMit("Letzte Zeile");
    const auto zweite = std::find_if(geraet.Texte.begin(), geraet.Texte.end(), [](const auto& t) {
        return t.Text.find("Erster") != std::string::npos;
    });
    ASSERT_EQ(letzte.size(), 1u);
    ASSERT_NE(zweite, geraet.Texte.end());
    EXPECT_GT(letzte[0].Position.y(), zweite->Position.y());
    EXPECT_GT(zweite->Position.y(), hinweis[0].Position.y());

    // Format 7: its own heading and the vehicle word in the explanation.
    Legende(7);
    EXPECT_NE(Stelle("Zeichenerklärung und Hinweise:"), std::string::npos);
    EXPECT_NE(Stelle("Bus fährt nur bis zur Haltestelle mit diesem Buchstaben"), std::string::npos);
    // Format 5 names no letters.
    Legende(5);
    EXPECT_EQ(Stelle("A B "), std::string::npos);
}

TEST_F(HStPlanLegendeTest, QRCodeRechtsZentriertUndSeinTextAmFahrplan) {
    plan.Einstellungen.QRCodeDrucken = true;
    plan.Einstellungen.QRCodeText = "https://fahrplan.example/hst/$HST";
    struct Fall {
        std::int32_t layout;
        bool oben;  // format 7: at the top of the legend
    };
    for (const Fall& f : std::vector<Fall>{{5, false}, {6, false}, {7, true}}) {
        plan.GedruckterQRCodeText.clear();
        auto z = Legende(f.layout);
        EXPECT_EQ(plan.GedruckterQRCodeText, "https://fahrplan.example/hst/42") << f.layout;
        const TRechteck& r = z->Legende;
        ASSERT_GT(r.Hoehe, 2.9) << f.layout;
        // The dark modules: the square of 2.5 cm less the quiet zone at the right edge.
        QRectF module;
        for (const QRectF& q : geraet.Flaechen)
            if (q.left() >= z->XPosition(r.Rechts() - 2.6)) module = module.united(q);
        const double q = 2.5 / 37 * 2;
        const double y0 = f.layout == 7 ? r.Oben + 0.45 : r.Oben + 0.4;
        const double o = f.oben ? 0 : (r.Hoehe - 0.4 - 2.5) / 2;
        EXPECT_NEAR(module.left(), z->XPosition(r.Rechts() - 2.5 + 2 * q), 3) << f.layout;
        EXPECT_NEAR(module.top(), z->YPosition(y0 + o + q), 3) << f.layout;
        EXPECT_NEAR(module.width(), z->CmZuX(2.5 - 2 * q), 3) << f.layout;
        EXPECT_NEAR(module.height(), module.width(), 3) << f.layout;
    }

    // Without a QR code no text stays on the timetable.
    plan.Einstellungen.QRCodeDrucken = false;
    plan.GedruckterQRCodeText.clear();
    Legende(6);
    EXPECT_EQ(plan.GedruckterQRCodeText, "");
}

TEST_F(HStPlanLegendeTest, ZuLangerQRTextWirdGemeldetUndNichtGespeichert) {
    plan.Einstellungen.QRCodeDrucken = true;
    plan.Einstellungen.QRCodeText = "https://fahrplan.example/" + std::string(4000, 'x');
    std::vector<std::string> meldungen;
    ModalAntworter antworter([&meldungen](TModalAnfrage& a) {
        meldungen.push_back(a.Text);
        return static_cast<int>(mrOk);
    });
    plan.GedruckterQRCodeText = "vorher";
    Legende(6);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].rfind("Fehler beim Erstellen oder Drucken des QR-Codes:\r\r", 0), 0u)
        << meldungen[0];
    EXPECT_EQ(plan.GedruckterQRCodeText, "vorher");
    EXPECT_EQ(Stelle("Zeichenerklärung und Hinweise|"), 0u);  // the legend goes on
}

TEST_F(HStPlanLegendeTest, LinienherkunftUndMarkierungen) {
    plan.HatEigeneLinie = false;
    plan.AttrLinien.Hinzufugen("N1", 0);
    plan.Einstellungen.LinieMitFALinien = false;
    Legende(6);
    EXPECT_NE(Stelle("Fahrten stammen aus dem Fahrplan der Linie 510"), std::string::npos);

    plan.AttrLinien.Hinzufugen("N2", 0);
    plan.AttrLinien.Hinzufugen("N3", 0);
    Legende(6);
    EXPECT_NE(Stelle("Enthält nur Fahrten der Linien |N1|, |N2| und |N3|"), std::string::npos)
        << geraet.AlleTexte();

    plan.Einstellungen.NurLinie = "510";
    plan.ExtLinie = "X10";
    Legende(6);
    EXPECT_NE(Stelle("Fahrten stammen aus dem Fahrplan der Linie X10 (intern 510)"), std::string::npos)
        << geraet.AlleTexte();
}

TEST_F(HStPlanLegendeTest, LinienherkunftJeEigenerLinieUndMarkierung) {
    struct Fall {
        bool eigeneLinie;
        bool markierungen;  // LinieMitFALinien
        std::vector<std::string> attrLinien;
        std::string herkunft;  // "" when the legend names no origin
    };
    const std::vector<Fall> faelle = {
        {true, false, {"N1"}, "Enthält auch Fahrten der Linie |N1|"},
        {true, false, {"N1", "N2"}, "Enthält auch Fahrten der Linien |N1| und |N2|"},
        {true, true, {"N1"}, ""},
        {false, true, {}, ""},
        {false, true, {"N1"}, "Fahrten stammen aus dem Fahrplan der Linie 510"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.attrLinien) + (f.eigeneLinie ? " eigene" : "") +
                     (f.markierungen ? " markiert" : ""));
        plan.HatEigeneLinie = f.eigeneLinie;
        plan.Einstellungen.LinieMitFALinien = f.markierungen;
        plan.AttrLinien.Clear();
        for (const std::string& l : f.attrLinien) plan.AttrLinien.Hinzufugen(l, 0);
        Legende(6);
        if (f.herkunft.empty()) {
            EXPECT_EQ(Stelle("Enthält"), std::string::npos) << geraet.AlleTexte();
            EXPECT_EQ(Stelle("Fahrten stammen"), std::string::npos) << geraet.AlleTexte();
        } else {
            EXPECT_NE(Stelle(f.herkunft), std::string::npos) << geraet.AlleTexte();
        }
    }
}

TEST_F(HStPlanLegendeTest, WeitereHaltestellenStehenImErstenAbsatz) {
    plan.Einstellungen.WeitereHStAlsFussnote = true;
    plan.WeitereHaltestellen.Add(5);
    Legende(6);
    EXPECT_NE(Stelle("Weitere Haltestelle: "), std::string::npos) << geraet.AlleTexte();
    EXPECT_NE(Stelle("Halt 5"), std::string::npos) << geraet.AlleTexte();

    plan.WeitereHaltestellen.Add(6);
    Legende(6);
    EXPECT_NE(Stelle("Weitere Haltestellen: "), std::string::npos) << geraet.AlleTexte();
    EXPECT_LT(Stelle("Halt 5"), Stelle("Halt 6")) << geraet.AlleTexte();

    plan.Einstellungen.WeitereHStAlsFussnote = false;
    Legende(6);
    EXPECT_EQ(Stelle("Weitere Haltestelle"), std::string::npos) << geraet.AlleTexte();
}

TEST_F(HStPlanLegendeTest, NachtverkehrshinweisImFormat6) {
    plan.NachtBus = true;
    auto z = Legende(6);
    const std::string alle = geraet.AlleTexte();
    const auto fett = std::find_if(geraet.Texte.begin(), geraet.Texte.end(), [](const auto& t) {
        return t.Text.find("durchgehender") != std::string::npos;
    });
    ASSERT_NE(fett, geraet.Texte.end()) << alle;
    EXPECT_TRUE(fett->Fett);
    EXPECT_GE(fett->Position.y(), z->YPosition(z->Tabelle3.Oben + 4));
    EXPECT_GE(fett->Position.x(), z->XPosition(z->Tabelle3.Links + 0.5));
    plan.NachtBus = false;
    Legende(6);
    EXPECT_EQ(Stelle("durchgehender"), std::string::npos);
}

}  // namespace
