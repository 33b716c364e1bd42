// The items of the footnote chooser and the item preselected for a number.
#include <gtest/gtest.h>

#include <memory>

#include "timetable/fussnoten/Fussnoten.h"
#include "timetable_window/editor/FussnoteAusListeEintraege.h"

namespace {

void Fussnote(TFussnoten& tabelle, int fn, const char* text) {
    auto f = std::make_unique<TFussnote>(0, &tabelle);
    f->FN = fn;
    f->TEXT = text;
    tabelle.Add(std::unique_ptr<TQDSRec>(std::move(f)));
}

// The expected list starts with the entry for number 0 and then keeps the order in which the
// records were added (12, 3, 7), not sorted by number. Each text is "number: text", so the empty
// text of footnote 7 still leaves "7: ".
TEST(FussnoteAusListe, KeineFussnoteDannDieTabelleInIhrerReihenfolge) {
    TFussnoten tabelle;
    Fussnote(tabelle, 12, "verkehrt nur an Schultagen");
    Fussnote(tabelle, 3, "@1.-5.6.2026");
    Fussnote(tabelle, 7, "");
    tabelle.IndexNeuAufbauen();
    const std::vector<TNummerEintrag> erwartet = {{0, "0: <keine Fußnote>"},
                                                  {12, "12: verkehrt nur an Schultagen"},
                                                  {3, "3: @1.-5.6.2026"},
                                                  {7, "7: "}};
    const auto eintraege = FussnoteAusListeEintraege(&tabelle);
    EXPECT_EQ(eintraege, erwartet);
    // The preselection is an index into the list, not a footnote number. Number 3 is the third
    // entry, so it gives index 2.
    EXPECT_EQ(FussnoteAusListeVorauswahl(eintraege, 0), 0);
    EXPECT_EQ(FussnoteAusListeVorauswahl(eintraege, 3), 2);
    EXPECT_EQ(FussnoteAusListeVorauswahl(eintraege, 7), 3);
    // A number the table lacks selects nothing.
    EXPECT_EQ(FussnoteAusListeVorauswahl(eintraege, 99), -1);
    EXPECT_EQ(FussnoteAusListeVorauswahl(eintraege, -1), -1);
}

TEST(FussnoteAusListe, OhneTabelleNurKeineFussnote) {
    // Without a table the list holds only the entry for number 0, so any other number, here 5,
    // finds nothing.
    const auto eintraege = FussnoteAusListeEintraege(nullptr);
    ASSERT_EQ(eintraege.size(), 1u);
    EXPECT_EQ(eintraege[0].Text, "0: <keine Fußnote>");
    EXPECT_EQ(FussnoteAusListeVorauswahl(eintraege, 5), -1);
}

}  // namespace
