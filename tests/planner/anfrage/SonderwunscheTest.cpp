// Special wishes: defaults, the stored settings, the line test.
#include <gtest/gtest.h>

#include "planner/anfrage/Sonderwunsche.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "timetable/tarif/TarifInfoSonderlinien.h"

namespace {

// Adds two special lines, 6001 and F1, to the given list.
void SonderlinienFuellen(TSonderlinien& s) {
    for (const char* l : {"6001", "F1"}) {
        auto e = std::make_unique<TSonderlinie>();
        e->Linie = l;
        s.Add(std::move(e));
    }
}

}  // namespace

TEST(Sonderwunsche, NeueSperrenJedeSonderlinie) {
    TSonderlinien sonder;
    SonderlinienFuellen(sonder);
    // Built with a special-line list, the wishes start with every line from it blocked.
    TSonderwunsche w(&sonder);
    EXPECT_EQ(w.SperrLinien.CommaText(), "6001,F1");
    EXPECT_FALSE(w.LinieErlaubt("6001", 11));
    EXPECT_TRUE(w.LinieErlaubt("5", 11));
    w.MitVMittel[11] = false;
    EXPECT_FALSE(w.LinieErlaubt("5", 11)) << "mode off";
    EXPECT_FALSE(w.LinieErlaubt("5", 15));
    EXPECT_EQ(w.GetUmstZeitProzent(), 100);
    EXPECT_EQ(w.SicherheitProzent, 50);
    EXPECT_EQ(w.MaxAuslassen, 3);
    // The percentage is stored as a factor, so 150 % gives 1.5.
    w.SetUmstZeitProzent(150);
    EXPECT_DOUBLE_EQ(w.UmstZeitFaktor, 1.5);
    TSonderwunsche kopie(nullptr);
    kopie.Assign(w);
    EXPECT_EQ(kopie.GetUmstZeitProzent(), 150);
    kopie.Clear();
    EXPECT_EQ(kopie.SperrLinien.CommaText(), "6001,F1") << "the copy knows the special lines";
}

TEST(Sonderwunsche, AusEinstellungenLaden) {
    TDesktopEinstellungen e;
    // fill(1) turns every mode on, and then mode 4 is switched off.
    e.MitVMittel.fill(1);
    e.MitVMittel[4] = 0;
    e.SperrLinien.SetCommaText("7");
    e.MitAnrufAngeboten = false;
    e.UmstZeitProzent = 40;
    e.SicherheitProzent = 80;
    e.NichtUmsteigenHSt.Add(12);
    e.KeineASternRuckwartssuche = true;
    // AusEinstellungenLaden copies the modes, blocked lines, call offers, transfer-time and safety
    // percentages, the no-transfer stops and the KeineASternRuckwartssuche switch.
    TSonderwunsche w;
    // Set to 7 first, so the 3 afterwards shows that loading resets it.
    w.MaxAuslassen = 7;
    w.AusEinstellungenLaden(e);
    EXPECT_FALSE(w.MitVMittel[4]);
    EXPECT_TRUE(w.MitVMittel[5]);
    EXPECT_EQ(w.SperrLinien.CommaText(), "7");
    EXPECT_FALSE(w.MitAnrufAngeboten);
    EXPECT_EQ(w.GetUmstZeitProzent(), 40);
    EXPECT_EQ(w.SicherheitProzent, 80);
    EXPECT_TRUE(w.UmsteigenAus(12));
    EXPECT_TRUE(w.KeineASternRuckwartssuche);
    EXPECT_EQ(w.MaxAuslassen, 3) << "keeps its default";
}
