// Showing a trip in the Traveltainer: the date of the run by the seam's clock, the three errors, the
// question for a future date, and the link that carries the key's hash and never the key.
#include <gtest/gtest.h>

#include "foundation/zeit/Datum.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/ShellAntworter.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable_window/ausgaben/TraveltainerAbfrageDaten.h"
#include "timetable_window/ausgaben/TraveltainerAufruf.h"

namespace {

// The tests search every link and message for this text to show that the key itself never leaves
// the call.
constexpr const char* TtSchluessel = "geheim123";

// Day code of 11 March 2026 plus the fraction of the day; 10:00 gives 600 / 1440 ≈ 0.4167.
TDateTime TtZeit(int h, int m) {
    return DatumKodieren(2026, 3, 11) + (h * 60 + m) / 1440.0;
}

class TraveltainerAufrufTest : public ::testing::Test {
protected:
    // Plan "510H" of type 1 with rows 1 and 2; trip 1 runs 2350 and 2355, trip 2 runs 2510 and
    // 2515. Both get train number 4711. In the tests trip 3 has no number, and 0 and 4 count as no
    // selected trip.
    TraveltainerAufrufTest()
        : plan(FahrplanTestSystem::Plan("510H", 1, {{1, {2350, 2510, 900}}, {2, {2355, 2515, 905}}})) {
        TFahrtattribut a;
        a.Zug = "4711";
        plan->SetAttribute(1, a);
        plan->SetAttribute(2, a);
        GrundEinstellungen->TraveltainerMeldung = false;
        // The dialog copies what it was shown into Gefragt, lets Korrektur change it as a user
        // would, and answers with DialogOk as the user's choice.
        dienste.Dialog = [this](TTraveltainerAbfrageDaten& d) {
            Gefragt = d;
            if (Korrektur) Korrektur(d);
            return DialogOk;
        };
    }
    FahrplanTestSystem system;
    std::unique_ptr<TLinienPlan> plan;
    TTraveltainerDienste dienste;
    TTraveltainerAbfrageDaten Gefragt;
    std::function<void(TTraveltainerAbfrageDaten&)> Korrektur;
    bool DialogOk = true;
};

}  // namespace

// Times are HHMM and may pass 24:00 (2510 is 01:10). The expected dates match a rule where a clock
// earlier than the trip time, taken within the day, means the run of the day before. 23:50 at
// 10:00 gives 10 March, and at 23:55 it gives 11 March. 25:10 at 00:30 gives 10 March, and at
// 01:30 it gives 11 March. An equal time (9:00 for 900) counts as today, as does a missing time
// (-1).
TEST(TraveltainerAbfrageDatum, NochNichtGestarteteFahrtIstDieVonGestern) {
    EXPECT_EQ(TraveltainerAbfrageDatum(TtZeit(10, 0), 2350), DatumKodieren(2026, 3, 10));
    EXPECT_EQ(TraveltainerAbfrageDatum(TtZeit(23, 55), 2350), DatumKodieren(2026, 3, 11));
    EXPECT_EQ(TraveltainerAbfrageDatum(TtZeit(0, 30), 2510), DatumKodieren(2026, 3, 10));
    EXPECT_EQ(TraveltainerAbfrageDatum(TtZeit(1, 30), 2510), DatumKodieren(2026, 3, 11));
    EXPECT_EQ(TraveltainerAbfrageDatum(TtZeit(9, 0), 900), DatumKodieren(2026, 3, 11));
    EXPECT_EQ(TraveltainerAbfrageDatum(TtZeit(9, 0), -1), DatumKodieren(2026, 3, 11));
}

// Trip 1 (23:50) asked at 10:00 is the run of 10 March. Plan "510H" shows the line "510", the
// number 4711 and the plan type 1. The link carries that date as d=2026-03-10 and an h= value but
// not the key. No modal message appears on this path.
TEST_F(TraveltainerAufrufTest, DatumNachDerUhrUndLinkMitHash) {
    FahrplanTestSystem::Uhr(TtZeit(10, 0));
    ShellAntworter shell;
    ModalAntworter antworter(mrOk);
    ASSERT_TRUE(TraveltainerFahrtZeigen(*plan, 1, TtSchluessel, dienste));
    EXPECT_EQ(Gefragt.Datum, DatumKodieren(2026, 3, 10));
    EXPECT_EQ(Gefragt.Linie, "510");
    EXPECT_EQ(Gefragt.FahrtNr, "4711");
    EXPECT_EQ(Gefragt.VTag, 1);
    ASSERT_EQ(shell.Anfragen.size(), 1u);
    const std::string& url = shell.Anfragen[0].Datei;
    EXPECT_NE(url.find("d=2026-03-10"), std::string::npos) << url;
    EXPECT_NE(url.find("h="), std::string::npos) << url;
    EXPECT_EQ(url.find(TtSchluessel), std::string::npos) << url;
    EXPECT_TRUE(antworter.Anfragen.empty());
    // 25:10 asked at 00:30: the day before.
    FahrplanTestSystem::Uhr(TtZeit(0, 30));
    ASSERT_TRUE(TraveltainerFahrtZeigen(*plan, 2, TtSchluessel, dienste));
    EXPECT_EQ(Gefragt.Datum, DatumKodieren(2026, 3, 10));
}

// Trips 0 and 4 give the same "no trip" text, trip 3 the missing number, and the empty key a text
// starting with the #BBB…#bbb bold marks. All four are errors (mdFehler), none holds the key and
// no link is opened.
TEST_F(TraveltainerAufrufTest, DreiFehlerUndKeinKeyInDerMeldung) {
    ShellAntworter shell;
    ModalAntworter antworter(mrOk);
    EXPECT_FALSE(TraveltainerFahrtZeigen(*plan, 0, TtSchluessel, dienste));
    EXPECT_FALSE(TraveltainerFahrtZeigen(*plan, 4, TtSchluessel, dienste));
    EXPECT_FALSE(TraveltainerFahrtZeigen(*plan, 3, TtSchluessel, dienste));
    EXPECT_FALSE(TraveltainerFahrtZeigen(*plan, 1, "", dienste));
    ASSERT_EQ(antworter.Anfragen.size(), 4u);
    EXPECT_EQ(antworter.Anfragen[0].Text,
              "Es ist keine Fahrt ausgewählt, die im Traveltainer gezeigt werden könnte.");
    EXPECT_EQ(antworter.Anfragen[1].Text, antworter.Anfragen[0].Text);
    EXPECT_EQ(antworter.Anfragen[2].Text, "Diese Fahrt hat keine Fahrtnummer.");
    EXPECT_EQ(antworter.Anfragen[3].Text.rfind(
                  "Es ist #BBBkein Key#bbb für die MD5-Hash-Berechnung vorhanden. ", 0),
              0u);
    EXPECT_NE(antworter.Anfragen[3].Text.find("\r\rEinen solchen Key besitzen"), std::string::npos);
    for (const TModalAnfrage& a : antworter.Anfragen) {
        EXPECT_EQ(a.MeldungsArt, mdFehler);
        EXPECT_EQ(a.Text.find(TtSchluessel), std::string::npos);
    }
    EXPECT_TRUE(shell.Anfragen.empty());
    // The dialog left without OK opens nothing.
    DialogOk = false;
    // With DialogOk false the dialog's own result blocks the link even though the trip and key are
    // valid.
    EXPECT_FALSE(TraveltainerFahrtZeigen(*plan, 1, TtSchluessel, dienste));
    EXPECT_TRUE(shell.Anfragen.empty());
}

// Korrektur moves the date to 12 March, one day after the clock's 11 March, so the trip lies in
// the future.
TEST_F(TraveltainerAufrufTest, ZukunftFragtNach) {
    FahrplanTestSystem::Uhr(TtZeit(10, 0));
    ShellAntworter shell;
    Korrektur = [](TTraveltainerAbfrageDaten& d) { d.Datum = DatumKodieren(2026, 3, 12); };
    {
        // This block closes its answerer before the next one is set up, so its Anfragen hold only
        // the trip-3 call.
        ModalAntworter nein(mrNo);
        EXPECT_FALSE(TraveltainerFahrtZeigen(*plan, 3, TtSchluessel, dienste));
        // Trip 3 has no number: refused before the dialog and the question.
        ASSERT_EQ(nein.Anfragen.size(), 1u);
        EXPECT_EQ(nein.Anfragen[0].Text, "Diese Fahrt hat keine Fahrtnummer.");
    }
    ModalAntworter nein(mrNo);
    // Answering No to the confirmation (mdBestaetigung) opens nothing.
    EXPECT_FALSE(TraveltainerFahrtZeigen(*plan, 1, TtSchluessel, dienste));
    ASSERT_EQ(nein.Anfragen.size(), 1u);
    EXPECT_EQ(nein.Anfragen[0].Text,
              "Die Fahrt liegt in der Zukunft. Soll der Traveltainer trotzdem gestartet werden?");
    EXPECT_EQ(nein.Anfragen[0].MeldungsArt, mdBestaetigung);
    EXPECT_TRUE(shell.Anfragen.empty());
    ModalAntworter ja(mrYes);
    // With Yes the link carries d=2026-03-12, the date as changed in the dialog rather than the
    // computed one.
    EXPECT_TRUE(TraveltainerFahrtZeigen(*plan, 1, TtSchluessel, dienste));
    ASSERT_EQ(shell.Anfragen.size(), 1u);
    EXPECT_NE(shell.Anfragen[0].Datei.find("d=2026-03-12"), std::string::npos);
}
