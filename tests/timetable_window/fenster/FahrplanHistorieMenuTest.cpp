// The history menu, the clock of the tool bar and the keys that open the open dialog.
#include <gtest/gtest.h>

#include "foundation/zeit/Datum.h"
#include "settings/ablage/FahrplanHistory.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable_window/fenster/FahrplanHistorieMenu.h"
#include "timetable_window/fenster/FahrplanUhrzeit.h"

namespace {

// The last two arguments of Add are always 1 here, so entries differ only in line and type.
void HistorieDazu(TFahrplanHistory& h, const std::string& linie, int vtag) {
    h.Add(linie, vtag, 1, 1);
}

}  // namespace

// An empty history still yields one entry: a disabled placeholder that takes the name suffix 0.
TEST(FahrplanHistorieMenu, LeerIstEinDeaktivierterEintrag) {
    FahrplanTestSystem system;
    TFahrplanHistory h;
    const std::vector<THistorieMenuEintrag> e = HistorieMenuEintraege(h);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Text, "(Leer)");
    EXPECT_EQ(e[0].Name, "MenuItemFahrplanHistoryRec0");
    EXPECT_EQ(e[0].Hinweis, "Enthält eine Liste der zuletzt geöffneten Fahrpläne");
    EXPECT_FALSE(e[0].Aktiv);
}

// Ten entries are added, the oldest first. The menu lists them newest first. Each Name keeps the
// entry's history position, so the newest is Rec9, and Index 0 is the oldest. The shortcut moves
// to the second digit for the tenth entry ("1&0"). Only the first entry is marked with Ruecktaste.
// Types 1, 2, 3 and 8 show as "Mo-Fr", "Sa", "So" and "T".
TEST(FahrplanHistorieMenu, NeuesterZuerstMitRuecktaste) {
    FahrplanTestSystem system;
    TFahrplanHistory h;
    HistorieDazu(h, "T2R", 8);
    for (int i = 0; i < 8; ++i) HistorieDazu(h, std::to_string(20 + i) + "H", 2);
    HistorieDazu(h, "510H", 1);
    ASSERT_EQ(h.Count(), 10);
    const std::vector<THistorieMenuEintrag> e = HistorieMenuEintraege(h);
    ASSERT_EQ(e.size(), 10u);
    EXPECT_EQ(e[0].Text, "&1: Linie 510 H, Mo-Fr");
    EXPECT_EQ(e[0].Hinweis, "Öffnet den Fahrplan der Linie 510 H (Montag bis Freitag)");
    EXPECT_EQ(e[0].Name, "MenuItemFahrplanHistoryRec9");
    EXPECT_TRUE(e[0].Ruecktaste);
    EXPECT_FALSE(e[1].Ruecktaste);
    EXPECT_EQ(e[1].Text, "&2: Linie 27 H, Sa");
    EXPECT_EQ(e[9].Text, "1&0: Linie T2 R, T");
    EXPECT_EQ(e[9].Hinweis, "Öffnet den Fahrplan der Linie T2 R (Tarifdaten)");
    EXPECT_EQ(e[9].Index, 0);
    // The history keeps ten at most.
    HistorieDazu(h, "5H", 3);
    EXPECT_EQ(h.Count(), 10);
    EXPECT_EQ(HistorieMenuEintraege(h)[0].Text, "&1: Linie 5 H, So");
}

// Before 6:00 the clock also shows the time counted on from the previous day. For example,
// 01:15:30 is followed by 25:15:30. From 6:00 on, only one time is shown.
TEST(FahrplanUhrzeit, BetriebstagVorSechsUhr) {
    const TDateTime tag = DatumKodieren(2026, 3, 11);
    EXPECT_EQ(FahrplanUhrzeitText(tag + (5 * 60 + 9) / 86400.0), "00:05:09  24:05:09");
    EXPECT_EQ(FahrplanUhrzeitText(tag + (3600 + 15 * 60 + 30) / 86400.0), "01:15:30  25:15:30");
    EXPECT_EQ(FahrplanUhrzeitText(tag + (5 * 3600 + 59 * 60 + 59) / 86400.0), "05:59:59  29:59:59");
    EXPECT_EQ(FahrplanUhrzeitText(tag + 6 / 24.0), "06:00:00");
    EXPECT_EQ(FahrplanUhrzeitText(tag + (23 * 3600 + 59 * 60 + 59) / 86400.0), "23:59:59");
}

// Letters, digits and '+' open the dialog, while punctuation, space, '\r', escape and a byte
// outside ASCII do not. The int cast makes a failing character print as a number.
TEST(FahrplanTasten, BuchstabenZiffernUndPlus) {
    for (char c : std::string("mMaZz09+")) EXPECT_TRUE(TasteOeffnetDialog(c)) << c;
    for (char c : std::string(", -.\r\x1b\xe4")) EXPECT_FALSE(TasteOeffnetDialog(c)) << static_cast<int>(c);
}
