// The season-ticket advice of a journey on small fare tables: the zones and validity areas with their
// headings, the example ticket per base key (the first code that has a row, the period rules, the blocked
// time of part-time tickets, the SchnellBus supplement by ring count), the pupils' tickets with the
// districts of a district ticket, and the three clipboard texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fares/TarifzonenKombination.h"
#include "fares/Zeitkartenauskunft.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/fares/TicketFahrpreise.h"
#include "timetable/GlobaleObjekte.h"

namespace {

// Each test runs between GlobaleObjekteAnlegen and GlobaleObjekteFreigeben, so the global settings
// written by Ausfuellen exist for exactly one test.
class ZeitkartenauskunftTest : public ::testing::Test {
protected:
    ZeitkartenauskunftTest() { GlobaleObjekteAnlegen(); }
    ~ZeitkartenauskunftTest() override { GlobaleObjekteFreigeben(); }

    // Adds one zone combination in the given zone order. The next test keeps both orders of the
    // same four zones as separate combinations.
    void Kombination(std::initializer_list<std::int32_t> zonen) {
        kombinationen.HinzufugenEindeutig(std::make_unique<TTarifzonenKombination>(zonen));
    }
    // The advice for the combinations in the period, with the table's rows of that period.
    void Ausfuellen(int periode, const std::vector<TTicketPreis>& zeilen, bool schnellbus = false,
                    bool sperrzeit = false) {
        // The same period goes to the global setting, to the table rows and to Ausfuellen, so all
        // three agree.
        GrundEinstellungen->TarifPeriode = periode;
        tabelle.Zeilen(periode, zeilen);
        TZeitkartenEingabe zeit;
        zeit.Kombinationen = &kombinationen;
        zeit.Zuschlagpflichtig = schnellbus;
        zeit.InTeilzeitSperrzeit = sperrzeit;
        auskunft.Ausfuellen(zeit, schuler, tabelle.Laden(), periode);
    }
    // Ticket names in the order Ausfuellen produced them, for comparing the choice and order of
    // tickets at once.
    std::vector<std::string> Namen() const {
        std::vector<std::string> namen;
        for (const TZeitkartenZeile& z : auskunft.Fahrkarten) namen.push_back(z.Name);
        return namen;
    }

    TTarifzonenKombinationen kombinationen;
    TSchuelerkartenEingabe schuler;
    TicketFahrpreise tabelle;
    TZeitkartenauskunft auskunft;
};

}  // namespace

// With one combination the headings are singular, "den folgenden ... Geltungsbereich". Prices are
// written with a decimal comma and two places (15.0 becomes "15,00 EUR"). The ticket text ends
// with the abbreviation legend, and the zone line shows the ring count and ring letter: " 605 (1
// Ring: C)".
TEST_F(ZeitkartenauskunftTest, EineKombinationSingularUndTexte) {
    Kombination({605});
    Ausfuellen(13, {{"701", 15.0, "Wochenkarte 1 Zone"}, {"101", 50.5, "Monatskarte 1 Zone"}});
    EXPECT_EQ(auskunft.Tarifzonen, std::vector<std::string>{" 605 (1 Ring: C)"});
    EXPECT_EQ(auskunft.Geltungsbereiche, std::vector<std::string>{"Tarifzone 605"});
    EXPECT_EQ(auskunft.ZuschlagSpalte, 98);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Wochenkarte 1 Zone", "Monatskarte 1 Zone"}));
    EXPECT_EQ(auskunft.GeltungsbereichText(),
              "Für die angezeigte Verbindung benötigen Sie eine Zeitkarte, die den folgenden\r\n"
              "örtlichen Geltungsbereich einschließt:\r\n"
              "\r\n"
              "Tarifzone 605\r\n");
    EXPECT_EQ(auskunft.FahrkartenText(),
              "Folgende Fahrkarten wären zum Beispiel für diese Verbindung geeignet:\r\n"
              "\r\n"
              "Wochenkarte 1 Zone: 15,00 EUR\r\n"
              "Monatskarte 1 Zone: 50,50 EUR\r\n"
              "\r\n"
              "Tz = Tarifzone\r\n"
              "AB = Varnholm AB\r\n");
    EXPECT_EQ(auskunft.TarifzonenText(),
              "Die Verbindung führt durch folgende Tarifzonen:\r\n"
              "\r\n"
              "\r\n"
              " 605 (1 Ring: C)\r\n");
}

// The first two combinations hold the same zones in another order, and both are listed as zone
// lines. Their common validity area "Varnholm AB" is listed only once. Three combinations switch
// both texts to the plural wording.
TEST_F(ZeitkartenauskunftTest, MehrereKombinationenPluralJederBereichEinmal) {
    Kombination({105, 205, 305, 405});
    Kombination({205, 105, 305, 405});
    Kombination({605});
    Ausfuellen(13, {});
    EXPECT_EQ(auskunft.Tarifzonen,
              (std::vector<std::string>{" 105 205 305 405 (2 Ringe: A B)", " 205 105 305 405 (2 Ringe: A B)",
                                        " 605 (1 Ring: C)"}));
    EXPECT_EQ(auskunft.Geltungsbereiche, (std::vector<std::string>{"Varnholm AB", "Tarifzone 605"}));
    EXPECT_EQ(auskunft.GeltungsbereichText(),
              "Für die angezeigte Verbindung benötigen Sie eine Zeitkarte, die einen der folgenden\r\n"
              "örtlichen Geltungsbereiche einschließt:\r\n"
              "\r\n"
              "Varnholm AB\r\n"
              "Tarifzone 605\r\n");
    EXPECT_EQ(auskunft.TarifzonenText(),
              "Die Verbindung führt durch folgende Tarifzonen. Auf einigen Abschnitten kann\r\n"
              "zwischen zwei Zonen gewählt werden, so dass es mehrere Möglichkeiten gibt:\r\n"
              "\r\n"
              " 105 205 305 405 (2 Ringe: A B)\r\n"
              " 205 105 305 405 (2 Ringe: A B)\r\n"
              " 605 (1 Ring: C)\r\n");
}

// Without any ticket the copy holds no ticket lines (no ": " + " EUR" rows).
TEST_F(ZeitkartenauskunftTest, OhneFahrkarteKeineLeerzeilen) {
    // The row "999" matches no code of the combination, so the list stays empty. The text still
    // keeps its heading, the blank lines and the legend.
    Kombination({605});
    Ausfuellen(13, {{"999", 1.0, "passt zu keinem Code"}});
    EXPECT_TRUE(auskunft.Fahrkarten.empty());
    EXPECT_EQ(auskunft.FahrkartenText(),
              "Folgende Fahrkarten wären zum Beispiel für diese Verbindung geeignet:\r\n"
              "\r\n"
              "\r\n"
              "Tz = Tarifzone\r\n"
              "AB = Varnholm AB\r\n");
}

// The input's Kombinationen is left unset here. Even with a matching row "101" in the table, no
// tickets, zones or areas are produced.
TEST_F(ZeitkartenauskunftTest, OhneZeitkartendatenLeer) {
    TZeitkartenEingabe zeit;
    tabelle.Zeilen(13, {{"101", 50.0, "Monatskarte"}});
    auskunft.Ausfuellen(zeit, schuler, tabelle.Laden(), 13);
    EXPECT_TRUE(auskunft.Fahrkarten.empty());
    EXPECT_TRUE(auskunft.Tarifzonen.empty());
    EXPECT_TRUE(auskunft.Geltungsbereiche.empty());
}

namespace {

// One base-key rule: the combination's zones, the period, the flags, the table and the names expected.
struct TBasisFall {
    // The case name, which also becomes the test name through the generator below.
    const char* Name;
    std::vector<std::int32_t> Zonen;
    int Periode;
    bool SchnellBus;
    bool Sperrzeit;
    std::vector<TTicketPreis> Zeilen;
    std::vector<std::string> Erwartet;
    // The prices expected. Left empty, prices are not compared.
    std::vector<double> Preise;
    // Whether the blocked-time message about part-time tickets is expected.
    bool SperrzeitText;
};

class ZeitkartenBasisTest : public ZeitkartenauskunftTest,
                            public ::testing::WithParamInterface<TBasisFall> {};

// Children's tickets appear up to period 6 and drop out from period 7, while the plain monthly
// ticket stays in both periods.
const std::vector<TTicketPreis> kKinder{
    {"101", 50.0, "Monatskarte"}, {"901", 20.0, "Kindermonatskarte"}, {"1901", 18.0, "Kinderabo"}};
// Zone 105 is covered by codes 2, 3, 4, 5, ...; code 4 gives key offset 10, code 5 offset 4.
const std::vector<TTicketPreis> kAzubi{{"410", 40.0, "Azubikarte Varnholm AB"},
                                       {"404", 44.0, "Azubikarte 4 Zonen"},
                                       {"1410", 36.0, "Azubiabo Varnholm AB"},
                                       {"1404", 39.0, "Azubiabo 4 Zonen"}};
// Inside the blocked time the part-time rows 601 and 1601 vanish and the senior ticket 801 stays.
// Outside it all four appear.
const std::vector<TTicketPreis> kTeilzeit{{"101", 50.0, "Monatskarte"},
                                          {"601", 35.0, "Teilzeitkarte"},
                                          {"1601", 30.0, "Teilzeitabo"},
                                          {"801", 25.0, "Seniorenkarte"}};
// Rings: code 12 (1 to 3 rings) key 123, code 13 (4 rings, period up to 15) key 114.
const std::vector<TTicketPreis> kRinge{{"123", 80.0, "Monatskarte 3 Ringe"},
                                       {"114", 95.0, "Monatskarte 4 Ringe"},
                                       {"198", 9.0, "SchnellBus 1-3 Ringe"},
                                       {"199", 12.0, "SchnellBus ab 4 Ringe"}};

}  // namespace

TEST_P(ZeitkartenBasisTest, ErsteFahrkarteJeBasis) {
    const TBasisFall& f = GetParam();
    // Builds the combination zone by zone with Add, so each case can give any zone list.
    auto k = std::make_unique<TTarifzonenKombination>();
    for (const std::int32_t z : f.Zonen) k->Add(z);
    kombinationen.HinzufugenEindeutig(std::move(k));
    Ausfuellen(f.Periode, f.Zeilen, f.SchnellBus, f.Sperrzeit);
    EXPECT_EQ(Namen(), f.Erwartet);
    std::vector<double> preise;
    for (const TZeitkartenZeile& z : auskunft.Fahrkarten) preise.push_back(z.Preis);
    // Cases with an empty Preise list check only names and the blocked-time text.
    if (!f.Preise.empty()) {
        EXPECT_EQ(preise, f.Preise);
    }
    EXPECT_EQ(auskunft.TeilzeitSperrzeit,
              f.SperrzeitText ? "Teilzeit-Karten nicht möglich wegen Sperrzeit." : std::string());
}

// In period 0 code 5 is tried before code 4, so the "4 Zonen" rows win. In period 1 the order
// flips and the "Varnholm AB" rows win. Only the first code with a matching row gives tickets, so
// the other pair never appears together with it.
INSTANTIATE_TEST_SUITE_P(
    Regeln, ZeitkartenBasisTest,
    ::testing::Values(
        TBasisFall{"KinderBisPeriode6",
                   {605},
                   6,
                   false,
                   false,
                   kKinder,
                   {"Monatskarte", "Kindermonatskarte", "Kinderabo"},
                   {},
                   false},
        TBasisFall{"KeineKinderInPeriode7", {605}, 7, false, false, kKinder, {"Monatskarte"}, {}, false},
        TBasisFall{"Periode0Code5VorCode4",
                   {105},
                   0,
                   false,
                   false,
                   kAzubi,
                   {"Azubikarte 4 Zonen", "Azubiabo 4 Zonen"},
                   {},
                   false},
        TBasisFall{"Periode1Code4VorCode5",
                   {105},
                   1,
                   false,
                   false,
                   kAzubi,
                   {"Azubikarte Varnholm AB", "Azubiabo Varnholm AB"},
                   {},
                   false},
        TBasisFall{"TeilzeitOhneSperrzeit",
                   {605},
                   13,
                   false,
                   false,
                   kTeilzeit,
                   {"Monatskarte", "Teilzeitkarte", "Teilzeitabo", "Seniorenkarte"},
                   {},
                   false},
        TBasisFall{"TeilzeitInSperrzeit",
                   {605},
                   13,
                   false,
                   true,
                   kTeilzeit,
                   {"Monatskarte", "Seniorenkarte"},
                   {},
                   true},
        TBasisFall{"SchnellBusDreiRinge",
                   {105, 305, 605},
                   13,
                   true,
                   false,
                   kRinge,
                   {"Monatskarte 3 Ringe (inkl. SchnellBus 1-3 Ringe)"},
                   {89.0},
                   false},
        TBasisFall{"SchnellBusVierRinge",
                   {105, 305, 605, 701},
                   13,
                   true,
                   false,
                   kRinge,
                   {"Monatskarte 4 Ringe (inkl. SchnellBus ab 4 Ringe)"},
                   {107.0},
                   false},
        TBasisFall{"OhneSchnellBusKeinZuschlag",
                   {105, 305, 605},
                   13,
                   false,
                   false,
                   kRinge,
                   {"Monatskarte 3 Ringe"},
                   {80.0},
                   false}),
    [](const ::testing::TestParamInfo<TBasisFall>& info) { return std::string(info.param.Name); });

namespace {

// One pupils' case: the pupils' ticket code, the district numbers, whether the district is
// released, and the district text expected.
struct TSchuelerFall {
    const char* Name;
    int Code;
    std::vector<int> Kreise;
    bool Freigegeben;
    std::string KreisText;
};

class SchuelerkartenTest : public ZeitkartenauskunftTest,
                           public ::testing::WithParamInterface<TSchuelerFall> {};

}  // namespace

TEST_P(SchuelerkartenTest, SchuelerkartenUndKreise) {
    const TSchuelerFall& f = GetParam();
    Kombination({605});
    // Marks pupils' data as present and liable to the supplement, so the first pupils' ticket
    // carries "(inkl. SchnellBus)" and the subscription does not.
    schuler.Vorhanden = true;
    schuler.SchuelerkartenCode = f.Code;
    for (int k : f.Kreise) schuler.Kreise.Add(k);
    schuler.Zuschlagpflichtig = true;
    // Code 3 (district ticket) gives the key offset 10, code 2 the offset 1.
    Ausfuellen(13, {{"210", 30.0, "Schülerkarte Kreis"},
                    {"1310", 25.0, "Schülerabo Kreis"},
                    {"201", 28.0, "Schülerkarte 1 Zone"},
                    {"198", 5.0, "SchnellBus"}});
    // Code 3 yields the district ticket and its subscription. Code 2 yields only the one-zone
    // ticket.
    if (f.Code == 3)
        EXPECT_EQ(Namen(),
                  (std::vector<std::string>{"Schülerkarte Kreis (inkl. SchnellBus)", "Schülerabo Kreis"}));
    else
        EXPECT_EQ(Namen(), (std::vector<std::string>{"Schülerkarte 1 Zone (inkl. SchnellBus)"}));
    EXPECT_EQ(auskunft.KreisFreigegeben, f.Freigegeben);
    // Districts 2 and 5 are joined with "oder". With code 2 the district is not released and the
    // text stays empty.
    EXPECT_EQ(auskunft.KreisText, f.KreisText);
    const std::string text = auskunft.TarifzonenText();
    const std::string kreisZeile = "\r\n\r\nKreis für Schüler-Kreiskarte: " + f.KreisText + "\r\n";
    // The district line must end the zone text exactly when the district is released. The size
    // check comes first so compare never starts before the text's beginning.
    EXPECT_EQ(text.size() >= kreisZeile.size() &&
                  text.compare(text.size() - kreisZeile.size(), kreisZeile.size(), kreisZeile) == 0,
              f.Freigegeben)
        << text;
}

INSTANTIATE_TEST_SUITE_P(
    Codes, SchuelerkartenTest,
    ::testing::Values(
        TSchuelerFall{"Kreiskarte", 3, {2, 5}, true, "Landkreis Altwald oder Landkreis Eschental"},
        TSchuelerFall{"Zonenkarte", 2, {2}, false, ""}),
    [](const ::testing::TestParamInfo<TSchuelerFall>& info) { return std::string(info.param.Name); });
