// The help of the "?" buttons beside line-list fields: the patterns the lists accept, the boarding hints
// with the exit pattern as well.
#include <gtest/gtest.h>

#include "tests/common/ModalAntworter.h"
#include "timetable_window/ui/listen/ListenEditorDatensatzDialog.h"

TEST(ListenEditorLinienmusterHilfe, TextJeDialog) {
    const std::string muster =
        "Liniennummer (interne) mit oder ohne H/R oder\r\rU* = alle U-Bahnen\rS* = alle S-Bahnen\r"
        "A* = alle A-Bahnen\rR* = alle R-Bahnen\rT* = alle Straßenbahnen\r"
        "H* = alle Hafen- und Zireviridivie\rM* = alle Fußwege\rB* = alle Busse und sonstigen Verkehrsmittel";
    const struct {
        bool MitAusgang;
        std::string Text;
    } faelle[] = {{false, muster}, {true, muster + "\r-* = Ausgang (einziger)"}};
    for (const auto& fall : faelle) {
        ModalAntworter antworten;
        LinienmusterHilfeZeigen(fall.MitAusgang);
        ASSERT_EQ(antworten.Anfragen.size(), 1u);
        const TModalAnfrage& a = antworten.Anfragen.front();
        EXPECT_EQ(a.Art, TModalArt::Meldung);
        EXPECT_EQ(a.Text, fall.Text) << fall.MitAusgang;
        EXPECT_EQ(a.MeldungsArt, mdInformation);
        EXPECT_EQ(a.Knoepfe, Knopf(mbOK));
    }
}
