// Transfer times (UMSTZEIT.LST): matching of rules by line, line without direction and mode pattern,
// night rules, defaults and footpaths, scaling, the rule key of the search, checked loading, the index
// against a plain walk through the rules; and the in-memory transfer-time increases.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/system/Runden.h"
#include "foundation/text/Codepage.h"
#include "tests/common/TempOrdner.h"
#include "timetable/grund/LinienName.h"
#include "timetable/linien/Linien.h"
#include "timetable/umsteigen/UmstZeitErhohungen.h"
#include "timetable/umsteigen/Umsteigezeiten.h"

namespace {

const std::string kUmstzeitKopf = "AKT;NACHT;HST;MIN;LIN1;LIN2;HSTNAME\r\n";

// A line list with U1 and U3 as U-Bahn lines, F1 as a footpath and 5 as a city bus; set as the global
// line list while the fixture lives.
class UmsteigezeitenTest : public ::testing::Test {
protected:
    UmsteigezeitenTest() {
        ordner.Schreiben("LISTEN/LINIEN.LST", "LINIE;VMITTEL\r\nU1;1\r\nU3;1\r\nF1;14\r\n5;11\r\n");
        linien.Load(ordner.Text() + "LISTEN\\LINIEN.LST");
        vorher = Linienliste;
        Linienliste = &linien;
    }
    ~UmsteigezeitenTest() override { Linienliste = vorher; }

    // Loads the rules from the record lines (Windows texts, stored in the DOS code page).
    void Laden(const std::string& zeilen) {
        ordner.Schreiben("LISTEN/UMSTZEIT.LST", kUmstzeitKopf + AnsiZuOem(zeilen));
        tabelle.LoadFromFile(Pfad());
    }
    std::string Pfad() const { return ordner.Text() + "LISTEN\\UMSTZEIT.LST"; }

    // The minutes of a change at the stop at 12:00 with default 3 and factor 1, with the default flag.
    std::int32_t Minuten(std::int32_t hst, const std::string& an, const std::string& ab,
                         bool* standard = nullptr, int zeit = 1200) const {
        const TUmsteigezeiten::TAntwort a = tabelle.Umsteigezeit(
            {.HSt = hst, .AnkunftLinie = an, .AbfahrtLinie = ab, .Zeit = zeit, .StandardMinuten = 3});
        EXPECT_EQ(a.Minuten, a.SkalierteMinuten);
        if (standard) *standard = a.StandardVerwendet;
        return a.Minuten;
    }

    TempOrdner ordner;
    TLinienliste linien;
    TLinienliste* vorher = nullptr;
    TUmsteigezeiten tabelle;
};

TEST_F(UmsteigezeitenTest, MusterUndLinieOhneRichtungPassenInBeidenRichtungen) {
    Laden("1;0;10;7;U*;5;Markt\r\n");
    bool standard = true;
    EXPECT_EQ(Minuten(10, "U1H", "5R", &standard), 7);
    EXPECT_FALSE(standard);
    EXPECT_EQ(Minuten(10, "5H", "U3R", &standard), 7);
    EXPECT_FALSE(standard);
    // Another stop, or a bus on both sides, falls back to the default.
    EXPECT_EQ(Minuten(11, "U1H", "5R", &standard), 3);
    EXPECT_TRUE(standard);
    EXPECT_EQ(Minuten(10, "5H", "5R", &standard), 3);
    EXPECT_TRUE(standard);
}

TEST_F(UmsteigezeitenTest, ErsteRegelInDateiReihenfolgeGewinnt) {
    Laden(
        "1;0;10;9;B*;U1;\r\n"
        "1;0;10;4;5H;U1H;\r\n");
    // Both rules name 5H -> U1H; the first in the file gives the minutes.
    EXPECT_EQ(Minuten(10, "5H", "U1H"), 9);
    // Line 12 is a bus, named by B*; U1R is named by U1.
    EXPECT_EQ(Minuten(10, "12H", "U1R"), 9);
    // A rule that names the line with its direction letter does not match the other direction.
    Laden("1;0;10;4;5H;U1H;\r\n");
    EXPECT_EQ(Minuten(10, "5R", "U1H"), 3);
}

TEST_F(UmsteigezeitenTest, GegebeneVerkehrsmittelErsetzenDieLinienliste) {
    Laden("1;0;10;6;S*;5;\r\n");
    // X7 is unknown to the line list (a bus); with the given code 2 it is an S-Bahn.
    const std::string x7 = "X7H", bus = "5H";
    TUmsteigezeiten::TAnfrage anfrage{.HSt = 10,
                                      .AnkunftLinie = x7,
                                      .AbfahrtLinie = bus,
                                      .VmAnkunft = 2,
                                      .Zeit = 1200,
                                      .StandardMinuten = 3};
    EXPECT_EQ(tabelle.Umsteigezeit(anfrage).Minuten, 6);
    anfrage.VmAnkunft = 0;
    EXPECT_EQ(tabelle.Umsteigezeit(anfrage).Minuten, 3);
}

TEST_F(UmsteigezeitenTest, NachtregelGiltNurNachts) {
    Laden("1;1;10;12;U1;5;\r\n");
    struct Fall {
        int zeit;
        bool gilt;
    };
    const Fall faelle[] = {{0, true},     {459, true},   {2400, true}, {2859, true},
                           {2359, false}, {2900, false}, {500, false}, {1200, false}};
    for (const Fall& f : faelle) {
        bool standard = false;
        EXPECT_EQ(Minuten(10, "U1H", "5H", &standard, f.zeit), f.gilt ? 12 : 3) << "Zeit " << f.zeit;
        EXPECT_EQ(standard, !f.gilt) << "Zeit " << f.zeit;
    }
    EXPECT_TRUE(TUmsteigezeit::IstNachtzeit(0));
    EXPECT_FALSE(TUmsteigezeit::IstNachtzeit(-1));
}

TEST_F(UmsteigezeitenTest, InaktiveRegelPasstNie) {
    Laden("0;0;10;12;U1;5;\r\n");
    bool standard = false;
    EXPECT_EQ(Minuten(10, "U1H", "5H", &standard), 3);
    EXPECT_TRUE(standard);
    // A text that is no integer keeps AKT at its default (active).
    Laden("x;0;10;12;U1;5;\r\n");
    EXPECT_EQ(Minuten(10, "U1H", "5H"), 12);
}

TEST_F(UmsteigezeitenTest, FusswegOhneRegelKostetNichts) {
    Laden("1;0;10;12;U1;5;\r\n");
    bool standard = false;
    // F1 is a footpath in the line list (Minuten checks the scaled minutes too).
    EXPECT_EQ(Minuten(10, "F1H", "5H", &standard), 0);
    EXPECT_TRUE(standard);
    // A line given with the footpath code 14 (pattern M*), on either side.
    const std::string bus = "5H", fussweg = "F998";
    const TUmsteigezeiten::TAnfrage zumFussweg{.HSt = 10,
                                               .AnkunftLinie = bus,
                                               .AbfahrtLinie = fussweg,
                                               .VmAbfahrt = 14,
                                               .Zeit = 1200,
                                               .StandardMinuten = 3};
    TUmsteigezeiten::TAntwort a = tabelle.Umsteigezeit(zumFussweg);
    EXPECT_EQ(a.Minuten, 0);
    EXPECT_TRUE(a.StandardVerwendet);
    // A rule for the footpath pattern gives its minutes.
    Laden("1;0;10;2;M*;5;\r\n");
    a = tabelle.Umsteigezeit(zumFussweg);
    EXPECT_EQ(a.Minuten, 2);
    EXPECT_FALSE(a.StandardVerwendet);
}

TEST_F(UmsteigezeitenTest, FaktorRundetHalbeZurGeradenZahl) {
    Laden("1;0;10;5;U1;5;\r\n1;0;10;7;U3;5;\r\n");
    struct Fall {
        const char* linie;
        double faktor;
        std::int32_t erwartet;
    };
    const Fall faelle[] = {
        {"U1H", 1.5, 8}, {"U1H", 0.5, 2}, {"U3H", 0.5, 4}, {"U1H", 1.0, 5}, {"U1H", 0.0, 0}};
    for (const Fall& f : faelle) {
        const TUmsteigezeiten::TAntwort a = tabelle.Umsteigezeit({.HSt = 10,
                                                                  .AnkunftLinie = f.linie,
                                                                  .AbfahrtLinie = "5H",
                                                                  .Zeit = 1200,
                                                                  .StandardMinuten = 3,
                                                                  .Faktor = f.faktor});
        EXPECT_EQ(a.Minuten, f.erwartet) << f.linie << " x " << f.faktor;
        EXPECT_EQ(a.SkalierteMinuten, f.erwartet);
    }
}

TEST_F(UmsteigezeitenTest, BasisWirdAddiertUndMinus999HeisstKeinUmstieg) {
    Laden("1;0;10;5;U1;5;\r\n");
    const std::string ubahn = "U1H", bus = "5H";
    TUmsteigezeiten::TAnfrage anfrage{.HSt = 10,
                                      .AnkunftLinie = ubahn,
                                      .AbfahrtLinie = bus,
                                      .Zeit = 1200,
                                      .Basis = 4,
                                      .StandardMinuten = 3,
                                      .Faktor = 1.5};
    TUmsteigezeiten::TAntwort a = tabelle.Umsteigezeit(anfrage);
    EXPECT_EQ(a.Minuten, 12);
    EXPECT_EQ(a.SkalierteMinuten, 8);
    anfrage.Basis = -999;
    a = tabelle.Umsteigezeit(anfrage);
    EXPECT_EQ(a.Minuten, 0);
    EXPECT_EQ(a.SkalierteMinuten, 8);
}

TEST_F(UmsteigezeitenTest, RegelKennungNenntDenEintragDerAbfahrendenLinie) {
    Laden(
        "0;1;10;5;U1;5H;\r\n"  // inactive night rule: still counts for the key
        "1;0;11;5;5;U*;\r\n"
        "1;0;12;5;U3R;5;\r\n");
    EXPECT_EQ(tabelle.UmsteigeRegelKennung(10, "U1H", "5H", 0, 0), "5H");
    EXPECT_EQ(tabelle.UmsteigeRegelKennung(11, "5R", "U3H", 0, 0), "U*");
    EXPECT_EQ(tabelle.UmsteigeRegelKennung(12, "U3R", "5H", 0, 0), "5");
    // No rule: a departing footpath gives M*, anything else **.
    EXPECT_EQ(tabelle.UmsteigeRegelKennung(13, "U3R", "5H", 0, 0), "**");
    EXPECT_EQ(tabelle.UmsteigeRegelKennung(13, "U3R", "F1H", 0, 0), "M*");
    EXPECT_EQ(tabelle.UmsteigeRegelKennung(13, "U3R", "X", 0, 14), "M*");
}

TEST_F(UmsteigezeitenTest, FehlerhafteZeileWirdMitNummerGemeldetUndGuteBleibenInKraft) {
    ordner.Schreiben("LISTEN/UMSTZEIT.LST", "% Umsteigezeiten\r\n" + kUmstzeitKopf +
                                                "1;0;10;5;U1;5;\r\n"
                                                "\r\n"
                                                "1;0;1x;5;U3;5;\r\n"
                                                "1;0;11;;U3;5;\r\n"
                                                "1;0;12;6;U3;5;\r\n");
    try {
        tabelle.LoadFromFile(Pfad());
        FAIL() << "keine Meldung";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.DateiName, Pfad());
        EXPECT_EQ(e.Grund, "Zeile 5: HST '1x' ist keine ganze Zahl\rZeile 6: MIN '' ist keine ganze Zahl");
    }
    ASSERT_EQ(tabelle.Count(), 2);
    EXPECT_EQ(Minuten(10, "U1H", "5H"), 5);
    EXPECT_EQ(Minuten(12, "U3H", "5H"), 6);
    EXPECT_EQ(Minuten(11, "U3H", "5H"), 3);
}

TEST_F(UmsteigezeitenTest, SpeichernUndLadenBehaeltAlleFelderImDosZeichensatz) {
    Laden("1;1;10;5;'U1 H' S*;5,7;Bahnhof Süd\r\n");
    ASSERT_EQ(tabelle.Count(), 1);
    const TUmsteigezeit* regel = tabelle.Items(0);
    EXPECT_EQ(regel->LIN1.Count(), 2);
    EXPECT_EQ(regel->LIN1[0], "U1 H");
    EXPECT_EQ(regel->HSTNAME, "Bahnhof Süd");

    tabelle.Save(Pfad());
    const std::string datei = ordner.Lesen("LISTEN/UMSTZEIT.LST");
    EXPECT_EQ(datei.substr(0, kUmstzeitKopf.size()), kUmstzeitKopf);
    EXPECT_NE(datei.find(AnsiZuOem("Bahnhof Süd")), std::string::npos);

    TUmsteigezeiten wieder;
    wieder.Load(Pfad());
    ASSERT_EQ(wieder.Count(), 1);
    EXPECT_TRUE(wieder.Items(0)->Equals(*regel));
    // An index past the end gives the first rule.
    EXPECT_EQ(wieder.Items(5), wieder.Items(0));
}

TEST_F(UmsteigezeitenTest, VergleichMitAndererKlasseIstFehler) {
    TUmsteigezeit regel;
    TUmstZeitErhohung anderer;
    EXPECT_THROW((void)regel.Equals(anderer), EConvertError);
    EXPECT_THROW(regel.Assign(anderer), EConvertError);
}

// The plain walk through all rules in file order, as the rules define it.
std::int32_t MinutenDurchDurchlauf(const TUmsteigezeiten& tabelle, std::int32_t hst, const std::string& an,
                                   const std::string& ab, int zeit, bool& standard) {
    const auto sa = TUmsteigezeiten::LinienSchluessel(an, 0);
    const auto sb = TUmsteigezeiten::LinienSchluessel(ab, 0);
    auto nennt = [](const TMyStringList& l, const TUmsteigezeiten::TLinienSchluessel& s) {
        return l.Contains(s[0]) || l.Contains(s[1]) || l.Contains(s[2]);
    };
    for (int i = 0; i < tabelle.Count(); ++i) {
        const TUmsteigezeit* r = tabelle.Items(i);
        if (!r->AKT || r->HST != hst || (r->NACHT && !TUmsteigezeit::IstNachtzeit(zeit))) continue;
        if ((nennt(r->LIN1, sa) && nennt(r->LIN2, sb)) || (nennt(r->LIN1, sb) && nennt(r->LIN2, sa))) {
            standard = false;
            return r->MIN;
        }
    }
    standard = true;
    return (sa[2] == "M*" || sb[2] == "M*") ? 0 : 3;
}

TEST_F(UmsteigezeitenTest, IndexGibtDieselbenErgebnisseWieDerDurchlauf) {
    std::mt19937 zufall(4711);
    const std::vector<std::string> eintraege = {"U1", "U1H", "U3R", "5",  "5H", "5R", "7",
                                                "7H", "U*",  "B*",  "M*", "F1", "**", "S*"};
    const std::vector<std::string> linien = {"U1H", "U1R", "U3H", "U3R", "5H", "5R", "7H", "7R", "F1H", "X"};
    auto wahl = [&](const auto& v) { return v[zufall() % v.size()]; };
    std::string zeilen;
    for (int i = 0; i < 400; ++i) {
        zeilen += std::to_string(zufall() % 5 != 0) + ";" + std::to_string(zufall() % 4 == 0) + ";" +
                  std::to_string(1 + zufall() % 8) + ";" + std::to_string(zufall() % 10) + ";" +
                  wahl(eintraege) + " " + wahl(eintraege) + ";" + wahl(eintraege) + ";\r\n";
    }
    Laden(zeilen);
    ASSERT_EQ(tabelle.Count(), 400);
    const int zeiten[] = {100, 1200, 2500};
    int regelTreffer = 0;
    for (std::int32_t hst = 0; hst <= 9; ++hst)
        for (const std::string& an : linien)
            for (const std::string& ab : linien)
                for (const int zeit : zeiten) {
                    bool stdIndex = false, stdDurchlauf = false;
                    const std::int32_t erwartet =
                        MinutenDurchDurchlauf(tabelle, hst, an, ab, zeit, stdDurchlauf);
                    EXPECT_EQ(Minuten(hst, an, ab, &stdIndex, zeit), erwartet)
                        << hst << " " << an << " " << ab;
                    EXPECT_EQ(stdIndex, stdDurchlauf);
                    regelTreffer += !stdDurchlauf;
                }
    EXPECT_GT(regelTreffer, 100);  // the table is dense enough to exercise the rule matching

    // A rule changed in place takes effect after IndexVerwerfen.
    TUmsteigezeit* erste = tabelle.Items(0);
    erste->AKT = true;
    erste->NACHT = false;
    erste->HST = 99;
    erste->LIN1.Clear();
    erste->LIN1.Add("7");
    erste->LIN2.Clear();
    erste->LIN2.Add("5");
    erste->MIN = 42;
    tabelle.IndexVerwerfen();
    EXPECT_EQ(Minuten(99, "7H", "5R"), 42);
}

// The rules of one stop from the index: those of the stop only, in table order, with their positions; a
// rule moved to another stop in place is found there after IndexVerwerfen.
TEST_F(UmsteigezeitenTest, RegelnAnHaltestelleAusDemIndex) {
    Laden("1;0;10;7;U*;5;Markt\r\n1;0;11;3;U1;5;Rathaus\r\n0;1;10;2;5;U3;Markt\r\n1;0;10;4;F1;U1;Markt\r\n");
    std::vector<std::pair<int, const TUmsteigezeit*>> regeln;
    tabelle.RegelnAnHSt(10, regeln);
    ASSERT_EQ(regeln.size(), 3u);
    EXPECT_EQ(regeln[0].first, 0);
    EXPECT_EQ(regeln[1].first, 2);
    EXPECT_EQ(regeln[2].first, 3);
    EXPECT_EQ(regeln[1].second, tabelle.Items(2));
    EXPECT_EQ(regeln[2].second->MIN, 4);
    tabelle.RegelnAnHSt(12, regeln);
    EXPECT_TRUE(regeln.empty());

    tabelle.Items(2)->HST = 11;
    tabelle.IndexVerwerfen();
    tabelle.RegelnAnHSt(11, regeln);
    ASSERT_EQ(regeln.size(), 2u);
    EXPECT_EQ(regeln[0].first, 1);
    EXPECT_EQ(regeln[1].first, 2);
    tabelle.RegelnAnHSt(10, regeln);
    EXPECT_EQ(regeln.size(), 2u);
}

// ---- Increases -----------------------------------------------------------------------------------------

TEST(UmstZeitErhohungen, AddierenSperrenUndErsetzen) {
    TUmstZeitErhohungen erh;
    EXPECT_EQ(erh.ErhohungFurHSt(10), 0);
    EXPECT_EQ(erh.IndexOfHSt(10), -1);
    erh.ErhohungHinzufugen(10, "Markt", 3);
    erh.ErhohungHinzufugen(10, "Markt", 2);
    EXPECT_EQ(erh.ErhohungFurHSt(10), 5);
    erh.ErhohungHinzufugen(10, "Markt", -999);
    EXPECT_EQ(erh.ErhohungFurHSt(10), -999);
    erh.ErhohungHinzufugen(10, "Markt", 4);
    EXPECT_EQ(erh.ErhohungFurHSt(10), 4);
    erh.ErhohungHinzufugen(20, "Hafen", 1);
    ASSERT_EQ(erh.Count(), 2);
    EXPECT_EQ(erh.Items(1)->Name, "Hafen");

    erh.ErhohungEntfernen(10);
    EXPECT_EQ(erh.Count(), 1);
    EXPECT_EQ(erh.ErhohungFurHSt(10), 0);
    EXPECT_EQ(erh.IndexOfHSt(20), 0);
    erh.ErhohungEntfernen(10);  // nothing left to remove
    EXPECT_EQ(erh.Count(), 1);
}

}  // namespace
