// The line chooser without its window: the text of the line edit resolved into a line by external name or
// alias (with a traffic-day type behind a blank), the edit text of a selection, the footnote numbers, and
// the lines whose timetables use given footnotes, a stop row's footnote included.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/listen/IntegerList.h"
#include "shell/auswahl/LinienAuswahl.h"
#include "tests/common/TempOrdner.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/linien/Linien.h"
#include "timetable/plaene/Gesamtfahrplan.h"

namespace {

// Lines: 005 "5" (alias STADTBUS), 006 "6", 12 "S1", S1X "12", X1 "X" and X2 "X" (one external name
// twice), and the inactive line 99.
class LinienAuswahlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Linie("005", "5", {"STADTBUS"});
        Linie("006", "6");
        Linie("12", "S1");
        Linie("S1X", "12");
        Linie("X1", "X");
        Linie("X2", "X");
        Linie("99", "99", {}, false);
        eigene = EigeneLinienliste(liste);
    }
    void Linie(const std::string& intern, const std::string& extern_, std::vector<std::string> alias = {},
               bool aktiv = true) {
        auto rec = std::make_unique<TLinienlisteRec>();
        rec->LINIE = intern;
        rec->EXTLIN = extern_;
        for (const std::string& a : alias) rec->ALIASLIN.Add(a);
        rec->Aktiv = aktiv;
        rec->Nr = liste.Count();  // the file order
        liste.LinieHinzufugen(std::move(rec));
    }
    std::vector<std::string> Namen(const std::vector<TLinienlisteRec*>& linien) const {
        std::vector<std::string> namen;
        for (const TLinienlisteRec* r : linien) namen.push_back(r->LINIE);
        return namen;
    }

    TLinienliste liste;
    std::vector<TLinienlisteRec*> eigene;
};

TEST_F(LinienAuswahlTest, EigeneListeHaeltDieAktivenLinienNachInternemNamen) {
    EXPECT_EQ(Namen(eigene), (std::vector<std::string>{"005", "006", "12", "S1X", "X1", "X2"}));
}

TEST_F(LinienAuswahlTest, TextWirdZurLinieAufgeloest) {
    struct Fall {
        const char* text;
        bool einzeln;
        TLinienTextErgebnis::TArt art;
        const char* linie;
        int vtag;
    };
    const Fall faelle[] = {
        {"stadtbus", true, TLinienTextErgebnis::Angenommen, "005", 0},   // an alias, in small letters
        {"5 2", true, TLinienTextErgebnis::Angenommen, "005", 2},        // the day type behind a blank
        {"  5 2  ", true, TLinienTextErgebnis::Angenommen, "005", 2},    // blanks around are trimmed
        {"5 x", true, TLinienTextErgebnis::Angenommen, "005", 0},        // no number: day type 0
        {"6", true, TLinienTextErgebnis::Angenommen, "006", 0},
        {"+12", true, TLinienTextErgebnis::Angenommen, "12", 0},         // a selected line, not S1X
        {"12", true, TLinienTextErgebnis::Angenommen, "S1X", 0},         // typed: the external name
        {"X", true, TLinienTextErgebnis::Mehrdeutig, "", 0},             // two lines are called X
        {"99", true, TLinienTextErgebnis::Angenommen, "99", 0},          // inactive: taken as typed
        {"005,006", false, TLinienTextErgebnis::Angenommen, "005,006", 0},  // a selection of several
        {"5 2", false, TLinienTextErgebnis::Angenommen, "5 2", 0},       // several: no day type split
        {"   ", true, TLinienTextErgebnis::Leer, "", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string("\"") + f.text + "\"");
        const TLinienTextErgebnis e = LinienTextAufloesen(f.text, f.einzeln, eigene);
        EXPECT_EQ(e.Art, f.art);
        if (f.art != TLinienTextErgebnis::Angenommen) continue;
        EXPECT_EQ(e.Linie, f.linie);
        EXPECT_EQ(e.VTag, f.vtag);
    }
    EXPECT_EQ(Namen(LinienTextAufloesen("x", true, eigene).Kandidaten), (std::vector<std::string>{"X1", "X2"}));
}

TEST_F(LinienAuswahlTest, AuswahlTextUndFilterNachNamen) {
    EXPECT_EQ(AuswahlText({"12"}), "+12");
    EXPECT_EQ(AuswahlText({"005", "006", "12"}), "005,006,12");
    EXPECT_EQ(AuswahlText({}), "");
    EXPECT_EQ(Namen(LinienMitNamen(eigene, "STADTBUS")), std::vector<std::string>{"005"});
    EXPECT_EQ(Namen(LinienAusNamen(eigene, {"S1X", "006", "77"})), (std::vector<std::string>{"006", "S1X"}));
}

TEST_F(LinienAuswahlTest, SortierungNachVorzeichen) {
    const TLinienlisteRec* a = eigene[0];  // 005, first in the file
    const TLinienlisteRec* b = eigene[1];  // 006
    EXPECT_LT(LinienVergleichen(TLinienliste::SortierungStandard, 1, a, b), 0);
    EXPECT_GT(LinienVergleichen(TLinienliste::SortierungStandard, -1, a, b), 0);
}

TEST(LinienFussnotenText, ZahlenDurchKommaOderLeerzeichen) {
    TIntegerList liste;
    ASSERT_TRUE(FussnotenTextLesen("3, 5 7,,9", liste));
    EXPECT_EQ(FussnotenText(liste), "3 5 7 9");
    ASSERT_TRUE(FussnotenTextLesen("", liste));
    EXPECT_EQ(liste.Count(), 0);
    for (const char* falsch : {"3;4", "x", "3 4a", "1.5"}) {
        SCOPED_TRACE(falsch);
        EXPECT_FALSE(FussnotenTextLesen(falsch, liste));
        EXPECT_EQ(liste.Count(), 0);
    }
}

// A store with stored plans (temporary plans are not searched):
//   5H  type 1: footnote 7 only in the attribute of its second stop row
//   6H  type 1: trip footnote 8
//   7H  type 4: stop-row footnote 7 (type 4 is not searched)
//   8H  type 1: line footnote 7, external name "XXX" (passed over)
//   9R  type 2: attribute footnote 7 of its trip
//   10H type 1: nothing; 10H temporary plan of type 2 with line footnote 7 (not searched)
class LinienMitFussnotenTest : public ::testing::Test {
protected:
    void SetUp() override {
        gesamt.Erzeugen(ordner.Text());
        Speichern("5H", 1, [](TLinienPlan& p) { p.HStAttribute.SetAttribut(2, (1 << 16) | 7); });
        Speichern("6H", 1, [](TLinienPlan& p) { p.SetFussnote1(1, 8); });
        Speichern("7H", 4, [](TLinienPlan& p) { p.HStAttribute.SetAttribut(1, 7); });
        Speichern("8H", 1, [](TLinienPlan& p) {
            p.LinFussnote = 7;
            p.ExtLinie = "XXX";
        });
        Speichern("9R", 2, [](TLinienPlan& p) { p.SetFussnoteFA(1, 7); });
        Speichern("10H", 1, [](TLinienPlan&) {});
        auto temp = Plan("10H", 2);
        temp->LinFussnote = 7;
        gesamt.TemporaerenPlanHinzufuegen(std::move(temp), true);
        gesamt.CloseStream();
    }
    std::unique_ptr<TLinienPlan> Plan(const std::string& linie, int vtag) {
        auto plan = std::make_unique<TLinienPlan>(haltestellen.get());
        PlanFuellen(*plan, {{1, {800}}, {2, {805}}, {3, {810}}}, vtag);
        plan->Linie = linie;
        plan->ExtLinie = linie.substr(0, linie.size() - 1);
        plan->VMittel = 11;
        return plan;
    }
    template <class F>
    void Speichern(const std::string& linie, int vtag, F aendern) {
        auto plan = Plan(linie, vtag);
        aendern(*plan);
        ASSERT_TRUE(gesamt.SchreibKlammer([&] { return gesamt.LinienPlanSchreiben(*plan); })) << linie;
    }
    static std::vector<std::string> Suchen(TGesamtfahrplan& g, std::initializer_list<int> nummern) {
        return LinienMitFussnoten(g, TIntegerList(nummern));
    }

    TempOrdner ordner;
    std::unique_ptr<THaltestellen> haltestellen = TestHaltestellen({"Adorf", "Bach", "Cstadt"});
    TGesamtfahrplan gesamt{haltestellen.get()};
};

TEST_F(LinienMitFussnotenTest, FindetDieLinienAuchUeberDieHaltestellenzeile) {
    EXPECT_EQ(Suchen(gesamt, {7}), (std::vector<std::string>{"5", "9"}));
    EXPECT_EQ(Suchen(gesamt, {8}), std::vector<std::string>{"6"});
    EXPECT_EQ(Suchen(gesamt, {8, 7}), (std::vector<std::string>{"5", "6", "9"}));
    EXPECT_TRUE(Suchen(gesamt, {42}).empty());
    // 0 stands for "no footnote" and finds nothing.
    EXPECT_TRUE(Suchen(gesamt, {0}).empty());
    // The store was closed before and is closed again.
    EXPECT_FALSE(gesamt.GetStreamOffen());
}

TEST_F(LinienMitFussnotenTest, EinOffenerSpeicherBleibtOffen) {
    gesamt.OpenStream(GfpModusLesen);
    EXPECT_EQ(Suchen(gesamt, {7}), (std::vector<std::string>{"5", "9"}));
    EXPECT_TRUE(gesamt.GetStreamOffen());
}

}  // namespace
