// The quick-dial bar: buttons and menu items from the list of up to 22 lines.
#include <gtest/gtest.h>

#include "foundation/listen/MyStringList.h"
#include "timetable_window/fenster/KurzwahlLeiste.h"

namespace {

// Builds anzahl line names "100H", "101H" and so on, from which the expected button texts follow.
TMyStringList KurzwahlListe(int anzahl) {
    TMyStringList linien;
    for (int i = 0; i < anzahl; ++i) linien.Add(std::to_string(100 + i) + "H");
    return linien;
}

}  // namespace

TEST(KurzwahlLeiste, PunkteNachDerLetztenLinie) {
    // 21 lines give 22 buttons: 21 for the lines and one ". . ." button after the last, whose hint
    // offers to extend the list.
    const std::vector<TKurzwahlKnopf> k21 = KurzwahlKnoepfe(KurzwahlListe(21));
    ASSERT_EQ(k21.size(), 22u);
    EXPECT_EQ(k21[20].Text, "120");
    EXPECT_EQ(k21[21].Text, ". . .");
    EXPECT_EQ(k21[21].Hinweis, "Erweitert die Liste der Kurzwahllinien");
    EXPECT_TRUE(k21[21].Sichtbar);
    // With 22 lines every button is taken by a line, so no ". . ." button appears.
    const std::vector<TKurzwahlKnopf> k22 = KurzwahlKnoepfe(KurzwahlListe(22));
    for (const TKurzwahlKnopf& k : k22) EXPECT_NE(k.Text, ". . .");
    EXPECT_EQ(k22[21].Text, "121");
    // With no lines the ". . ." button comes first, and later buttons are hidden with empty text.
    const std::vector<TKurzwahlKnopf> k0 = KurzwahlKnoepfe(KurzwahlListe(0));
    EXPECT_EQ(k0[0].Text, ". . .");
    EXPECT_FALSE(k0[1].Sichtbar);
    EXPECT_EQ(k0[1].Text, "");
}

TEST(KurzwahlLeiste, KnopfOhneRichtungsbuchstabe) {
    TMyStringList linien;
    linien.Add("5H");
    linien.Add("510");
    const std::vector<TKurzwahlKnopf> k = KurzwahlKnoepfe(linien);
    // The button drops the trailing direction letter ("5H" becomes "5"). The hint has the 1-based
    // number and the full name, then after "|" the longer text. "510" has no such letter and stays
    // as it is.
    EXPECT_EQ(k[0].Text, "5");
    EXPECT_EQ(k[0].Hinweis, "1: 5H|Öffnet den Fahrplan der Linie 5H");
    // KurzwahlLinie returns the full name for a valid index and "" for an index past the end or
    // below zero.
    EXPECT_EQ(KurzwahlLinie(linien, 0), "5H");
    EXPECT_EQ(k[1].Text, "510");
    EXPECT_EQ(KurzwahlLinie(linien, 2), "");
    EXPECT_EQ(KurzwahlLinie(linien, -1), "");
}

TEST(KurzwahlLeiste, MenuEintraege) {
    // Three lines still give ten menu entries. "&" marks the shortcut digit, and in entry 10 it
    // sits before the "0". Entries past the list are inactive and their hint names the number.
    const std::vector<TKurzwahlMenuEintrag> e = KurzwahlMenuEintraege(KurzwahlListe(3));
    ASSERT_EQ(e.size(), 10u);
    EXPECT_EQ(e[0].Text, "&1: 100H");
    EXPECT_EQ(e[0].Hinweis, "Öffnet den Fahrplan der Linie 100H");
    EXPECT_TRUE(e[0].Aktiv);
    EXPECT_EQ(e[3].Text, "&4: ");
    EXPECT_EQ(e[3].Hinweis, "Öffnet den Fahrplan der Kurzwahllinie Nummer 4");
    EXPECT_FALSE(e[3].Aktiv);
    EXPECT_EQ(e[9].Text, "1&0: ");
    EXPECT_EQ(KurzwahlMenuEintraege(KurzwahlListe(10))[9].Text, "1&0: 109H");
}
