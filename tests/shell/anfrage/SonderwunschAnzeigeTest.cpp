// The special-wishes summary of the request panel: which rows appear, in which order, how they wrap and
// where they are cut, with a text width of 6 pixels per character (7 in bold).
#include <gtest/gtest.h>

#include <memory>

#include "foundation/text/Namenstabellen.h"
#include "planner/anfrage/Sonderwunsche.h"
#include "shell/anfrage/SonderwunschAnzeige.h"
#include "timetable/tarif/TarifInfoSonderlinien.h"
#include "timetable/umsteigen/UmstZeitErhohungen.h"

namespace {

// Builds the layout environment used by every test: text width is 6 pixels per character, 7 in
// bold, so "Ohne " measures 30; rows are 17 pixels apart and stop numbers are named "Halt n".
TSonderwunschUmfeld Umfeld(int breite = 300, int hoehe = 200) {
    TSonderwunschUmfeld u;
    u.Breite = [](const std::string& t, bool fett) { return static_cast<int>(t.size()) * (fett ? 7 : 6); };
    u.PanelBreite = breite;
    u.PanelHoehe = hoehe;
    u.Zeilenhoehe = 17;
    u.HaltestellenName = [](int hst) { return "Halt " + std::to_string(hst); };
    return u;
}

// Keeps only the label texts, in order, so a whole layout can be compared as one vector.
std::vector<std::string> Texte(const std::vector<TSonderwunschLabel>& labels) {
    std::vector<std::string> t;
    for (const auto& l : labels) t.push_back(l.Text);
    return t;
}

using Texts = std::vector<std::string>;

}  // namespace

// Default wishes deviate from nothing, so the first row shows only "Keine" at Y 3; passing false
// instead yields just the bold line-preset hint.
TEST(SonderwunschAnzeige, OhneAbweichungKeineUndMitAktiverLinienvorgabeNurDerHinweis) {
    TSonderwunsche w;
    const auto keine = SonderwunschZeilen(w, true, Umfeld());
    ASSERT_EQ(Texte(keine), Texts{"Keine"});
    EXPECT_EQ(keine[0].Y, 3);
    const auto lv = SonderwunschZeilen(w, false, Umfeld());
    ASSERT_EQ(Texte(lv), Texts{"Linienvorgabe ist aktiv!"});
    EXPECT_TRUE(lv[0].Fett);
}

// With four modes excluded and a 2000-pixel panel, the full names follow "Ohne ", each bold,
// coloured and further right than the one before; with all seven excluded the short names are
// used, giving 8 labels.
TEST(SonderwunschAnzeige, VierModiLangSiebenModiKurz) {
    TSonderwunsche w;
    for (int m : {1, 2, 3, 4}) w.MitVMittel[static_cast<std::size_t>(m)] = false;
    const auto vier = SonderwunschZeilen(w, true, Umfeld(2000));
    Texts erwartet{"Ohne "};
    for (int m : {1, 2, 3, 4}) erwartet.emplace_back(VerkehrsmittelNamen[static_cast<std::size_t>(m)]);
    EXPECT_EQ(Texte(vier), erwartet);
    for (std::size_t i = 1; i < vier.size(); ++i) {
        EXPECT_TRUE(vier[i].Fett && vier[i].Farbig);
        EXPECT_GT(vier[i].X, vier[i - 1].X);
    }
    for (int m : {5, 6, 7}) w.MitVMittel[static_cast<std::size_t>(m)] = false;
    const auto sieben = SonderwunschZeilen(w, true, Umfeld(2000));
    ASSERT_EQ(sieben.size(), 8u);
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(sieben[static_cast<std::size_t>(i)].Text, VerkehrsmittelKurznamen[static_cast<std::size_t>(i)]);
}

TEST(SonderwunschAnzeige, ModusZeileBrichtAmPanelrandUmUndBeginntUnterDemErstenModus) {
    TSonderwunsche w;
    for (int m : {1, 2}) w.MitVMittel[static_cast<std::size_t>(m)] = false;
    // "Ohne " 30 + 2; "U-Bahn" 42: ends at 74; "S-Bahn" would end at 118.
    const auto labels = SonderwunschZeilen(w, true, Umfeld(100));
    // The wrapped "S-Bahn" starts again at X 32, under "U-Bahn", not at the panel's left edge.
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[1].X, 32);
    EXPECT_EQ(labels[1].Y, 3);
    EXPECT_EQ(labels[2].X, 32);
    EXPECT_EQ(labels[2].Y, 3 + 17);
}

// Two special lines exist and "N2" is also blocked, so only "N1" is listed as allowed.
TEST(SonderwunschAnzeige, GesperrteLinienUndErlaubteSonderlinienMitAbschneiden) {
    TSonderlinien sonder;
    for (const char* l : {"N1", "N2"}) {
        auto s = std::make_unique<TSonderlinie>();
        s->Linie = l;
        sonder.Add(std::move(s));
    }
    TSonderwunsche w(&sonder);
    w.SperrLinien.Clear();
    for (const char* l : {"5", "12", "345", "N2"}) w.SperrLinien.Add(l);
    const auto labels = SonderwunschZeilen(w, true, Umfeld());
    EXPECT_EQ(Texte(labels), (Texts{"Ohne ", "5", "12", "345", "Mit     ", "N1"}));
    // The "Mit" row sits one row height (17) below the blocked-lines row.
    EXPECT_EQ(labels[4].Y, labels[0].Y + 17);
    // Narrow: "Ohne " 32, "5" ends at 39, "12" + "..." would pass 65 -> "..." in its place; the last
    // label "N1" needs no room for "..." (50 + 14 <= 65).
    const auto eng = SonderwunschZeilen(w, true, Umfeld(65));
    EXPECT_EQ(Texte(eng), (Texts{"Ohne ", "5", "...", "Mit     ", "N1"}));
}

// Each further wish adds its own row in a fixed order; a transfer factor of 1.5 is shown as 150%,
// and each transfer-time increase adds a name label and a value label.
TEST(SonderwunschAnzeige, WeitereZeilenInDerReihenfolge) {
    TSonderwunsche w;
    w.MitAnrufAngeboten = false;
    w.NichtUmsteigenHSt.Add(7);
    w.NichtUmsteigenHSt.Add(8);
    w.UmstZeitFaktor = 1.5;
    w.NurUSARAmAnfang = w.KeinUmstiegInEigeneRuckrichtungBusSchiff = true;
    w.KeinUmstiegInnerhalbBusSchiff = w.KeineASternRuckwartssuche = true;
    TUmstZeitErhohungen erh;
    erh.ErhohungHinzufugen(1, "A", TUmstZeitErhohung::KeinUmstieg);
    erh.ErhohungHinzufugen(2, "B", 0);
    erh.ErhohungHinzufugen(3, "C", -2);
    erh.ErhohungHinzufugen(4, "D", 5);
    TSonderwunschUmfeld u = Umfeld(400, 1000);
    u.UmstZeitErhohungen = &erh;
    const auto labels = SonderwunschZeilen(w, true, u);
    EXPECT_EQ(Texte(labels),
              (Texts{"Ohne Anruf-Fahrten", "Nicht über Halt 7, Halt 8", "Umsteigezeit: 150%",
                     "Erste Linie nur U-, S-, A- oder R-Bahn", "Kein Umstieg in andere Ri. derselben Linie",
                     "Kein Umstieg innerhalb Bus/Schiff", "Keine A*-Rückwärtssuche", "A: ", "0 min", "B: ",
                     "normal", "C: ", "-2 min", "D: ", "+5 min"}));
    // The colour values are in blue-green-red byte order, so 0x000080 is maroon and 0x800000 navy;
    // "no transfer" shows as "0 min" and a zero increase as "normal".
    EXPECT_EQ(labels[8].Textfarbe, 0x000080);   // maroon
    EXPECT_EQ(labels[10].Textfarbe, 0x800000);  // navy
    EXPECT_EQ(labels[12].Textfarbe, 0x00A5FF);  // orange
    EXPECT_EQ(labels[14].Textfarbe, 0x008000);  // green
    // The value shares its name's row and starts right after it: "A: " is 3 × 6 = 18 pixels.
    EXPECT_EQ(labels[8].Y, labels[7].Y);
    EXPECT_EQ(labels[8].X, 18);
}

TEST(SonderwunschAnzeige, NichtUeberKuerztUndSpaetereZeilenNurInnerhalbDesPanels) {
    TSonderwunsche w;
    for (int h = 1; h <= 5; ++h) w.NichtUmsteigenHSt.Add(h);
    // At width 150 not all five stops fit, so the row ends with ", ..." after the first stop.
    const auto kurz = SonderwunschZeilen(w, true, Umfeld(150));
    ASSERT_EQ(kurz.size(), 1u);
    EXPECT_EQ(kurz[0].Text, "Nicht über Halt 1, ...");
    // Only the first row fits into a panel 10 pixels high.
    w.MitAnrufAngeboten = false;
    w.UmstZeitFaktor = 0.8;
    // In a panel 10 pixels high only the row at Y 3 fits; the next row would start at Y 20, so
    // later wishes are dropped, and with the line preset active the hint takes that one row.
    EXPECT_EQ(Texte(SonderwunschZeilen(w, false, Umfeld(300, 10))), Texts{"Linienvorgabe ist aktiv!"});
    EXPECT_EQ(Texte(SonderwunschZeilen(w, true, Umfeld(300, 10))), Texts{"Ohne Anruf-Fahrten"});
}
