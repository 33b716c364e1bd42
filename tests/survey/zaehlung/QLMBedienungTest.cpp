// Services of a passenger count: their columns, sort orders and the stop-line list.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "survey/zaehlung/QLMBedienung.h"
#include "tests/common/TempOrdner.h"

namespace {

// Asks the service for the named columns and returns the written values in the same order; an
// unknown name gives an empty value, as UNBEKANNT below shows.
std::vector<std::string> Spalten(const TQLMBedienung& b, const std::vector<std::string>& namen) {
    TMyStringList kopf, werte;
    for (const auto& n : namen) kopf.Add(n);
    b.WriteFields(werte, kopf);
    std::vector<std::string> r;
    for (int i = 0; i < werte.Count(); ++i) r.push_back(werte[i]);
    return r;
}

// One case: its name, the times set on the service as HHMM numbers with -1 for none, and the three
// expected texts.
struct TBedienungZeitFall {
    const char* Name;
    int An, Ab;
    std::vector<std::string> Erwartet;  // ANKUNFT, ABFAHRT, SORT_ZEIT
};

class QLMBedienungZeitTest : public ::testing::TestWithParam<TBedienungZeitFall> {};

TEST_P(QLMBedienungZeitTest, ZeitSpalten) {
    TQLMBedienung b;
    b.Ankunft = GetParam().An;
    b.Abfahrt = GetParam().Ab;
    EXPECT_EQ(Spalten(b, {"ANKUNFT", "ABFAHRT", "SORT_ZEIT"}), GetParam().Erwartet);
}

// SORT_ZEIT takes the arrival when there is one and the departure otherwise; hours above 23 stay
// as they are, so 2401 gives 24:01, while in the last case 3201 yields an empty departure.
INSTANTIATE_TEST_SUITE_P(Faelle, QLMBedienungZeitTest,
                         ::testing::Values(TBedienungZeitFall{"NurAbfahrt", -1, 712, {"", "07:12", "07:12"}},
                                           TBedienungZeitFall{"UeberMitternacht", 2359, 2401, {"23:59", "24:01", "23:59"}},
                                           TBedienungZeitFall{"Keine", -1, -1, {"", "", ""}},
                                           TBedienungZeitFall{"Spaet", 2510, 3201, {"25:10", "", "25:10"}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(QLMBedienung, MerkmaleKoordinatenUndRueckweg) {
    TQLMBedienung b;
    b.ZaehlID = 4;
    b.HStID = 17;
    b.HStName = "Markt; Nord";
    b.LinienRein = true;
    b.Schule = true;
    b.LinienHSt.Add("5");
    b.LinienHSt.Add("N 5");
    // Schule and LinienRein show as S and L; coordinates and ANRUF that were never set stay empty;
    // a line name holding a space is quoted.
    EXPECT_EQ(Spalten(b, {"ZAEHL_ID", "HST_ID", "SCHULE", "LINIENREIN", "ANRUF", "LAT_HST", "LON_HST", "LAT_MAST",
                          "LON_MAST", "LINIEN_HST", "ERHEBER", "UNBEKANNT"}),
              (std::vector<std::string>{"4", "17", "S", "L", "", "", "", "", "", "5 \"N 5\"", "", ""}));
    b.LatHSt = 52.1234567;
    // Decimal comma and six places: 52.1234567 becomes 52,123457.
    EXPECT_EQ(Spalten(b, {"LAT_HST"}), (std::vector<std::string>{"52,123457"}));

    TQLMBedienungsliste liste;
    auto r = std::make_unique<TQLMBedienung>(0, &liste);
    r->Assign(b);
    liste.Add(std::move(r));
    std::stringstream s;
    liste.SaveToStream(&s);
    const std::string text = s.str();
    TMyStringList kopf;
    // The header is the text up to the first CR; its 36 names are the list's columns.
    kopf.SetSemicolonText(text.substr(0, text.find('\r')));
    EXPECT_EQ(kopf.Count(), 36);
    // A name holding a semicolon is quoted so it stays one field.
    EXPECT_NE(text.find("\"Markt; Nord\""), std::string::npos) << text;
    TQLMBedienungsliste zurueck;
    // s has only been written so far, so reading starts at its beginning.
    zurueck.LoadFromStream(&s);
    ASSERT_EQ(zurueck.Count(), 1);
    EXPECT_EQ(zurueck.GetBedienung(0)->ZaehlID, 4);
    EXPECT_EQ(zurueck.GetBedienung(0)->HStID, 17);
    EXPECT_EQ(zurueck.GetBedienung(0)->HStName, "");  // only the two numbers come back
}

TEST(QLMBedienungsliste, SortierenUndHaltestellenLinien) {
    TQLMBedienungsliste liste;
    const auto neu = [&](int id, int hst, const std::string& linie) {
        auto b = std::make_unique<TQLMBedienung>(0, &liste);
        b->ZaehlID = id;
        b->HStID = hst;
        b->Linie = linie;
        b->HStName = "Halt " + std::to_string(hst);
        liste.Add(std::move(b));
    };
    neu(1, 2, "9");
    neu(2, 1, "5");
    neu(3, 2, "10");
    neu(4, 2, "9");
    const auto ids = [&] {
        std::string s;
        for (int i = 0; i < liste.Count(); ++i) s += std::to_string(liste.GetBedienung(i)->ZaehlID);
        return s;
    };
    // Mode 2 orders by stop, then by line as text, then by count id: stop 1 (id 2), then stop 2
    // with "10" (id 3) before "9" (ids 1 and 4).
    liste.Sortieren(2);
    EXPECT_EQ(ids(), "2314");  // "10" before "9"
    // A negative mode reverses the same order.
    liste.Sortieren(-2);
    EXPECT_EQ(ids(), "4132");
    // Mode 0 keeps the current order and stores 0 as the sort mode.
    liste.Sortieren(0);
    EXPECT_EQ(ids(), "4132");
    EXPECT_EQ(liste.SortModus, 0);
    // Mode 1 orders by count id.
    liste.Sortieren(1);
    EXPECT_EQ(ids(), "1234");

    liste.GetBedienung(0)->LatHSt = 52.5;
    liste.GetBedienung(0)->LonHSt = 9.25;
    liste.GetBedienung(1)->HStName = "Am \"Tor\"";
    TempOrdner tmp;
    // One row per record in list order, with equal stop and line pairs kept apart; coordinates get
    // a decimal comma and five places and stay empty when unset, and a quoted name doubles its
    // inner quotes.
    liste.HaltestellenLinienSpeichern(tmp.Text() + "HStLin.csv");
    EXPECT_EQ(tmp.Lesen("HStLin.csv"),
              "HST_ID;HST_NAME;LINIE;LAT;LON\r\n"
              "2;Halt 2;9;52,50000;9,25000\r\n"
              "1;\"Am \"\"Tor\"\"\";5;;\r\n"
              "2;Halt 2;10;;\r\n"
              "2;Halt 2;9;;\r\n");
}

}  // namespace
