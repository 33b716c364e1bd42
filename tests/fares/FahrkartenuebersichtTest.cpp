// The ticket overview on small fare tables: which category nodes a fare period has, in which categories a
// level stands, the flat list, a table of another tariff system and the empty table's caption.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fares/Fahrkartenuebersicht.h"
#include "tests/fares/TicketFahrpreise.h"
#include "timetable/grund/QDSRecordTypen.h"

namespace {

// Every node text as a path ("Monatstickets/Für jedermann/Teilzeit").
void Pfade(const std::vector<TFahrkartenKategorie>& knoten, const std::string& vor,
           std::vector<std::string>& pfade) {
    // Walks the tree depth first and pushes each node's path before its subcategories. For
    // example, "Monatstickets" with child "Für jedermann" and grandchild "Teilzeit" gives
    // "Monatstickets", "Monatstickets/Für jedermann", "Monatstickets/Für jedermann/Teilzeit".
    for (const TFahrkartenKategorie& k : knoten) {
        pfade.push_back(vor + k.Text);
        Pfade(k.Unterkategorien, vor + k.Text + "/", pfade);
    }
}

// The paths of the categories that hold the level.
void Fundorte(const std::vector<TFahrkartenKategorie>& knoten, const std::string& vor,
              const std::string& stufe, std::vector<std::string>& orte) {
    // Adds one path for each ticket of the level held directly by a category, in the tree's
    // pre-order. A level that stands in a parent and in its child yields both paths.
    for (const TFahrkartenKategorie& k : knoten) {
        for (const TQDSFahrpreis* z : k.Fahrkarten)
            if (z->QDSTUFE == stufe) orte.push_back(vor + k.Text);
        Fundorte(k.Unterkategorien, vor + k.Text + "/", stufe, orte);
    }
}

// One row per fare level: level, price, name. Every test writes this same set under the period it
// checks. It includes a "Stand" row and a zero-priced "0" row, which the list test shows are kept
// out of the flat list.
std::vector<TTicketPreis> Alle() {
    return {{"Stand", 0, "Preisstand 1.1.2020"},
            {"10", 2.5, "Einzelticket"},
            {"K10", 1.2, "Kind"},
            {"B10", 1.0, "Upgrade B10"},
            {"B", 0.5, "Bahnsteigkarte"},
            {"F", 3.5, "Fahrradticket"},
            {"G10", 7.0, "Tagesticket"},
            {"D10", 12.0, "3-Tage"},
            {"HE3", 20.0, "Card 3 Tage"},
            {"701", 15.0, "Wochenticket"},
            {"101", 50.0, "Monat Vollzeit"},
            {"601", 35.0, "Monat Teilzeit"},
            {"401", 30.0, "Monat Azubi"},
            {"201", 28.0, "Monat Schüler"},
            {"901", 20.0, "Monat Kind"},
            {"501", 33.0, "Monat Senior"},
            {"1101", 45.0, "Abo Vollzeit"},
            {"1601", 31.0, "Abo Teilzeit"},
            {"1401", 27.0, "Abo Azubi"},
            {"1201", 25.0, "Abo Schüler"},
            {"1901", 18.0, "Abo Kind"},
            {"1501", 29.0, "Abo Senior"},
            {"2001", 40.0, "Großkunde"},
            {"E10", 8.0, "Ergänzung"},
            {"Z13", 1.2, "Zuschlag"},
            {"0", 0.0, "ohne Preis"}};
}

// Vorhanden holds paths that must be in the period's tree and Fehlend holds paths that must not
// be. Paths named in neither list are not checked.
struct TKnotenFall {
    int Periode;
    std::vector<std::string> Vorhanden;
    std::vector<std::string> Fehlend;
};

class FahrkartenKategorienTest : public ::testing::TestWithParam<TKnotenFall> {};

}  // namespace

// Only membership is checked here, so neither the order of the nodes nor any extra nodes fail the
// case.
TEST_P(FahrkartenKategorienTest, KnotenDerPeriode) {
    const TKnotenFall& f = GetParam();
    TicketFahrpreise tabelle;
    tabelle.Zeilen(f.Periode, Alle());
    std::vector<std::string> pfade;
    Pfade(FahrkartenKategorien(tabelle.Laden(), f.Periode), "", pfade);
    for (const std::string& p : f.Vorhanden)
        EXPECT_NE(std::find(pfade.begin(), pfade.end(), p), pfade.end()) << p;
    for (const std::string& p : f.Fehlend)
        EXPECT_EQ(std::find(pfade.begin(), pfade.end(), p), pfade.end()) << p;
}

// Periods 6, 7 and 18 show that the same rows give different trees. Drei-Tage and children's nodes
// appear in period 6 but not in period 7, and several Teilzeit, senior and 1st-class nodes are
// missing in period 18.
INSTANTIATE_TEST_SUITE_P(
    Perioden, FahrkartenKategorienTest,
    ::testing::Values(
        TKnotenFall{6,
                    {"Drei-Tage-Tickets", "Monatstickets/Für Kinder", "Abonnements/Für Kinder",
                     "Monatstickets/Für jedermann/Teilzeit", "Upgrades 1 . Klasse"},
                    {}},
        TKnotenFall{
            7,
            {"Einzeltickets", "Tagestickets", "Wochentickets", "Monatstickets/Für jedermann/Vollzeit",
             "Monatstickets/Für jedermann/Teilzeit", "Monatstickets/Für Studenten und Auszubildende",
             "Monatstickets/Für Schüler", "Monatstickets/Für Senioren", "Abonnements/Für jedermann/Teilzeit",
             "Großkundenabonnement", "Upgrades 1 . Klasse", "Upgrades Geltungsbereich", "Sonstige Tickets"},
            {"Drei-Tage-Tickets", "Monatstickets/Für Kinder", "Abonnements/Für Kinder"}},
        TKnotenFall{
            18,
            {"Einzeltickets", "Monatstickets/Für jedermann/Vollzeit", "Monatstickets/Für Schüler",
             "Abonnements/Für jedermann/Vollzeit", "Abonnements/Für Schüler", "Upgrades Geltungsbereich",
             "Sonstige Tickets"},
            {"Monatstickets/Für jedermann/Teilzeit", "Abonnements/Für jedermann/Teilzeit",
             "Monatstickets/Für Studenten und Auszubildende", "Abonnements/Für Studenten und Auszubildende",
             "Monatstickets/Für Senioren", "Abonnements/Für Senioren", "Upgrades 1 . Klasse",
             "Drei-Tage-Tickets", "Monatstickets/Für Kinder"}}),
    [](const ::testing::TestParamInfo<TKnotenFall>& info) {
        // Case names come from the period alone, so each period may appear in only one case.
        return "Periode" + std::to_string(info.param.Periode);
    });

namespace {

// Orte is the exact expected result of Fundorte: order and repeats count. An empty list means the
// level stands in no category.
struct TStufenFall {
    const char* Stufe;
    int Periode;
    std::vector<std::string> Orte;
};

class FahrkartenStufenTest : public ::testing::TestWithParam<TStufenFall> {};

}  // namespace

TEST_P(FahrkartenStufenTest, KategorienDerStufe) {
    const TStufenFall& f = GetParam();
    TicketFahrpreise tabelle;
    tabelle.Zeilen(f.Periode, Alle());
    std::vector<std::string> orte;
    // The tree is built from the loaded table for the case's period, and the level's places are
    // gathered from the root with an empty prefix.
    Fundorte(FahrkartenKategorien(tabelle.Laden(), f.Periode), "", f.Stufe, orte);
    EXPECT_EQ(orte, f.Orte);
}

INSTANTIATE_TEST_SUITE_P(
    Stufen, FahrkartenStufenTest,
    ::testing::Values(TStufenFall{"F", 13, {"Tagestickets", "Sonstige Tickets"}},
                      TStufenFall{"B10", 13, {"Einzeltickets", "Upgrades 1 . Klasse"}},
                      TStufenFall{"B10", 18, {"Einzeltickets"}}, TStufenFall{"B", 13, {"Sonstige Tickets"}},
                      TStufenFall{"10", 13, {"Einzeltickets"}},
                      TStufenFall{"HE3", 6, {"Drei-Tage-Tickets", "Sonstige Tickets"}},
                      TStufenFall{"Z13", 13, {"Einzeltickets", "Upgrades 1 . Klasse"}},
                      TStufenFall{"601", 13, {"Monatstickets/Für jedermann/Teilzeit"}},
                      TStufenFall{"1201", 13, {"Abonnements/Für Schüler"}},
                      TStufenFall{"2001", 13, {"Großkundenabonnement"}},
                      TStufenFall{"E10", 13, {"Einzeltickets", "Upgrades Geltungsbereich"}},
                      TStufenFall{"Stand", 13, {}}),
    [](const ::testing::TestParamInfo<TStufenFall>& info) {
        // Gives names such as "B10_P13". Each pair of level and period must be unique, and a level
        // may hold only letters and digits to be a valid GoogleTest name.
        return std::string(info.param.Stufe) + "_P" + std::to_string(info.param.Periode);
    });

TEST(FahrkartenuebersichtTest, ListeNurMitPreisOhneStand) {
    TicketFahrpreise tabelle;
    // Period 13 mixes the "Stand" row, two priced rows and the zero-priced "0" row. Period 14 has
    // a row that must not leak into period 13's list.
    tabelle.Zeilen(
        13,
        {{"Stand", 0, "Preisstand"}, {"10", 2.5, "Einzel"}, {"0", 0.0, "ohne Preis"}, {"F", 3.5, "Fahrrad"}});
    tabelle.Zeilen(14, {{"10", 2.7, "Einzel neu"}});
    std::vector<std::string> namen;
    for (const TQDSFahrpreis* z : FahrkartenListe(tabelle.Laden(), 13)) namen.push_back(z->NAME);
    // Only the priced rows of period 13 remain, in the order they were written.
    EXPECT_EQ(namen, (std::vector<std::string>{"Einzel", "Fahrrad"}));
    // The expected title combines the tariff system with the name of the "Stand" row.
    EXPECT_EQ(FahrkartenlistenTitel(tabelle.preise, 13), "Ticketübersicht RUR - Preisstand");
}

TEST(FahrkartenuebersichtTest, AnderesTarifsystemListeOhneBaum) {
    TicketFahrpreise tabelle;
    tabelle.Zeilen(13, {{"10", 2.5, "Einzel"}, {"F", 3.5, "Fahrrad"}});
    // Changes the tariff system of every written row to "RVB". The file is then saved and read
    // straight into preise again, so the check reads the changed rows.
    for (int i = 0; i < tabelle.schreiben.Count(); ++i) tabelle.schreiben.Items(i)->TARIFSYS = "RVB";
    tabelle.schreiben.SaveToFile(tabelle.ordner.Text() + TFahrpreise::DateiName);
    tabelle.preise.LoadFromFile(tabelle.ordner.Text() + TFahrpreise::DateiName, "");
    EXPECT_TRUE(FahrkartenKategorien(tabelle.preise, 13).empty());
    EXPECT_EQ(FahrkartenListe(tabelle.preise, 13).size(), 2u);
    EXPECT_EQ(FahrkartenlistenTitel(tabelle.preise, 13), "Ticketübersicht RVB - ???");
}

TEST(FahrkartenuebersichtTest, LeereTabelle) {
    // A default-constructed table with no rows gives no tree and no list, and its title is a fixed
    // caption with no tariff system part.
    const TFahrpreise leer;
    EXPECT_TRUE(FahrkartenKategorien(leer, 13).empty());
    EXPECT_TRUE(FahrkartenListe(leer, 13).empty());
    EXPECT_EQ(FahrkartenlistenTitel(leer, 13), "Fahrkartenübersicht");
}
