// What the record dialogs compute: the time arrows, the school's and the pupil's checks and take-over, the
// group row's category list.
#include <gtest/gtest.h>

#include "school_statistics/editoren/BPVDatensatzEingabe.h"
#include "school_statistics/listen/BPVSchulen.h"
#include "school_statistics/listen/BPVSchuler.h"
#include "tests/common/ModalAntworter.h"

namespace {

// One case of the time arrow. Text is the box's content and Richtung is -1 for the down arrow or
// +1 for up. Ergebnis is the text the arrow must produce, and Name becomes the generated test's
// suffix.
struct PfeilFall {
    const char* Name;
    std::string Text;
    int Richtung;
    std::string Ergebnis;
};

class BPVZeitPfeilTest : public ::testing::TestWithParam<PfeilFall> {};

// The cases show five-minute steps. 0.15 down gives 0.10, and 8.00 down crosses the hour to 7.55.
// Going down stops at 0.00, and going up is capped at 32.00. An unreadable or empty box gives
// 10.05 up and 9.55 down, which fits a start of 10.00.
TEST_P(BPVZeitPfeilTest, Ergebnis) {
    EXPECT_EQ(BPVZeitPfeil(GetParam().Text, GetParam().Richtung), GetParam().Ergebnis);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BPVZeitPfeilTest,
                         ::testing::Values(PfeilFall{"AbAufNull", "0.10", -1, "0.00"},
                                           PfeilFall{"AbUnterZehn", "0.05", -1, "0.00"},
                                           PfeilFall{"AbFuenf", "0.15", -1, "0.10"},
                                           PfeilFall{"AbUeberStunde", "8.00", -1, "7.55"},
                                           PfeilFall{"AufBis32", "31.58", 1, "32.00"},
                                           PfeilFall{"Bleibt32", "32.00", 1, "32.00"},
                                           PfeilFall{"AufStunde", "7.55", 1, "8.00"},
                                           PfeilFall{"Unlesbar", "abc", 1, "10.05"},
                                           PfeilFall{"Leer", "", -1, "9.55"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The base input that each refusal case spoils in one box. It is built from a school whose name is
// set, so the name check passes.
TBPVSchuleEingabe Gueltig() {
    TBPVSchule s;
    s.Schulname = "Gymnasium";
    return BPVSchuleEingabeAnzeigen(s);
}

// Showing: ASS number 0 becomes an empty box, 17 becomes "17", 1300 becomes "13.00", and an unset
// begin stays empty. Take-over: name and place are trimmed, "7.45" becomes 745 and an emptied end
// becomes -1. Stop 3's fields are copied, and stop 2's ASS 17 is kept.
TEST(BPVSchuleEingabe, AnzeigenUndUebernehmen) {
    TBPVSchule s;
    s.Schulname = "Alt";
    s.HstASS[0] = 0;
    s.HstASS[1] = 17;
    s.Schulende1 = 1300;
    const TBPVSchuleEingabe a = BPVSchuleEingabeAnzeigen(s);
    EXPECT_EQ(a.HstASS[0], "");
    EXPECT_EQ(a.HstASS[1], "17");
    EXPECT_EQ(a.Ende1, "13.00");
    EXPECT_EQ(a.Anfang1, "");

    TBPVSchuleEingabe e = a;
    e.Name = "  Neues Gymnasium ";
    e.Ort = " Rabenwald";
    e.Anfang1 = "7.45";
    e.Ende1 = "";
    e.HstName[2] = "Markt";
    e.HstASS[2] = "99";
    e.Gehmin[2] = 4;
    // Boxes are answered with mrOk and recorded in Anfragen, so an empty list shows the take-over
    // raised no message.
    ModalAntworter antworter(mrOk);
    ASSERT_TRUE(BPVSchuleEingabeUebernehmen(e, s));
    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_EQ(s.Schulname, "Neues Gymnasium");
    EXPECT_EQ(s.Schulort, "Rabenwald");
    EXPECT_EQ(s.Schulanfang1, 745);
    EXPECT_EQ(s.Schulende1, -1);
    EXPECT_EQ(s.HstName[2], "Markt");
    EXPECT_EQ(s.HstASS[2], 99);
    EXPECT_EQ(s.HstGehmin[2], 4);
    EXPECT_EQ(s.HstASS[1], 17);
}

// Aendern spoils one box of the valid input. TextTeil is a piece the single refusal message must
// contain.
struct AblehnungsFall {
    const char* Name;
    void (*Aendern)(TBPVSchuleEingabe&);
    const char* TextTeil;
};

class BPVSchuleAblehnungTest : public ::testing::TestWithParam<AblehnungsFall> {};

// Every refusal shows its message and leaves the school as it was.
TEST_P(BPVSchuleAblehnungTest, SchuleBleibt) {
    TBPVSchule s;
    s.Schulname = "Vorher";
    TBPVSchule vorher;
    // The copy is taken before the attempt so that Equals can show no field was partly
    // overwritten.
    vorher.Assign(s);
    TBPVSchuleEingabe e = Gueltig();
    GetParam().Aendern(e);
    ModalAntworter antworter(mrOk);
    EXPECT_FALSE(BPVSchuleEingabeUebernehmen(e, s));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_NE(antworter.Anfragen[0].Text.find(GetParam().TextTeil), std::string::npos) << antworter.Anfragen[0].Text;
    EXPECT_TRUE(s.Equals(vorher));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, BPVSchuleAblehnungTest,
    ::testing::Values(
        AblehnungsFall{"LeererName", [](TBPVSchuleEingabe& e) { e.Name = "   "; }, "Die Schule muss einen Namen haben."},
        AblehnungsFall{"Schulbeginn", [](TBPVSchuleEingabe& e) { e.Anfang1 = "abc"; }, "Schulbeginn"},
        AblehnungsFall{"Schulende3", [](TBPVSchuleEingabe& e) { e.Ende3 = "x"; }, "Schulende 3"},
        AblehnungsFall{"ASS1", [](TBPVSchuleEingabe& e) { e.HstASS[0] = "1a"; }, "ASS-Nr. 1"},
        // Numbers 4 to 6 are checked too, so that no record is taken over half-converted.
        AblehnungsFall{"ASS6", [](TBPVSchuleEingabe& e) { e.HstASS[5] = "zwei"; }, "ASS-Nr. 6"}),
    [](const auto& info) { return std::string(info.param.Name); });

// For a pupil, ASS 0 shows as an empty box and 1230 as "12.30". "12x" is refused with a message
// naming the ASS stop number, and nothing is taken over. After the fix, the name is kept
// untrimmed, unlike the school's name. "7.05" becomes 705 and an empty end becomes -1.
TEST(BPVSchulerEingabe, PruefenUndUebernehmen) {
    TBPVSchulerRec s;
    s.StartASSNr = 0;
    s.Ende = 1230;
    TBPVSchulerEingabe e = BPVSchulerEingabeAnzeigen(s);
    EXPECT_EQ(e.ASS, "");
    EXPECT_EQ(e.Ende, "12.30");
    e.Name = " Anna ";
    e.ASS = "12x";
    {
        // Scoped so that this answerer is gone before the next one is created.
        ModalAntworter antworter(mrOk);
        EXPECT_FALSE(BPVSchulerEingabeUebernehmen(e, s));
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_NE(antworter.Anfragen[0].Text.find("ASS-Haltestellennummer"), std::string::npos);
        EXPECT_EQ(s.Schuelername, "");
    }
    e.ASS = "12";
    e.Ende = "";
    e.Anfang = "7.05";
    ModalAntworter antworter(mrOk);
    ASSERT_TRUE(BPVSchulerEingabeUebernehmen(e, s));
    EXPECT_EQ(s.Schuelername, " Anna ");
    EXPECT_EQ(s.StartASSNr, 12);
    EXPECT_EQ(s.Ende, -1);
    EXPECT_EQ(s.Anfang, 705);
}

// 0 and 7 show as the code plus a label. Code 1 sits at position 1, and code 3 is not listed, so
// it gives -1. Position -1 (no choice) maps to code 0 and position 2 maps to 7.
TEST(BPVMitgliedKategorie, Liste) {
    EXPECT_EQ(BPVMitgliedKategorieText(0), "0 - <keine>");
    EXPECT_EQ(BPVMitgliedKategorieText(7), "7 - Schule");
    EXPECT_EQ(BPVMitgliedKategoriePosition(1), 1);
    EXPECT_EQ(BPVMitgliedKategoriePosition(3), -1);
    EXPECT_EQ(BPVMitgliedKategorieVonPosition(-1), 0);
    EXPECT_EQ(BPVMitgliedKategorieVonPosition(2), 7);
}

}  // namespace
