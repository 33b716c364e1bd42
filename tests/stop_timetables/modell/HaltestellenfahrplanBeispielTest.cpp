// The stop timetable of the sample system's train R7 at Rabenwald Hbf, built from the sample's store with
// its calendar, footnotes and fare data.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "settings/programm/GrundEinstellungen.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/kalender/QuoradaKalender.h"

namespace {

// The fare texts and stops of the column's rows, fare-boundary rows as "|".
std::vector<std::string> KolonnenText(const THaltestellenfahrplan& h) {
    std::vector<std::string> ergebnis;
    for (const TKolonnenzeile* z : h.Kolonne)
        ergebnis.push_back(z->Linienweg[1] == LinienwegTarifgrenze
                               ? std::string("|")
                               : Haltestellen->GetKurzname(h.VMittel, z->HStNummer) + " " + z->Preisangabe);
    return ergebnis;
}

TEST(HaltestellenfahrplanBeispiel, R7AbRabenwaldHbf) {
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
    ASSERT_TRUE(GrundEinstellungen);
    GrundEinstellungen->TarifPeriode = 21;
    THStPlanDaten daten;
    daten.Layout = 0;
    THaltestellenfahrplan h;
    ASSERT_EQ(h.Aufbauen(daten, "R7H", *QuoradaKalender, 1, 1), 0);

    EXPECT_EQ(h.ExtLinie, "R7");
    EXPECT_EQ(h.HStNummer, Haltestellen->NummerVonNameOhneSteuerzeichen("Rabenwald Hbf"));
    EXPECT_TRUE(h.PlanGeladen[1] && h.PlanGeladen[2] && h.PlanGeladen[3]);
    // Hourly from 5.04 on Monday to Friday; the late trip at 24.04 goes on the next morning.
    EXPECT_EQ(h.Tabellen.Tabelle(1)->Zeile(5).Count(), 1);
    EXPECT_EQ(h.Tabellen.Tabelle(1)->Zeile(5).Items(0)->Minute, 4);
    EXPECT_GT(h.Tabellen.Tabelle(2)->Zeile(0).Count(), 0);
    EXPECT_FALSE(h.Weiter0UhrHinweise.HinweisText(1).empty());
    // The boarding stop's zone, fare texts per stop.
    EXPECT_NE(h.Tarifzonen[0], -1);
    EXPECT_GT(h.TarifzonenAnzahl, 0);
    const std::vector<std::string> kolonne = KolonnenText(h);
    EXPECT_NE(std::find(kolonne.begin(), kolonne.end(), "Ostermünde Bahnhof 13"), kolonne.end())
        << testing::PrintToString(kolonne);
    EXPECT_EQ(h.Ziele.Count(), 1);
    EXPECT_EQ(h.Kennung().rfind("HSTP00R7", 0), 0u);

    // The city format without zones (layout 6).
    daten.Layout = 6;
    ASSERT_EQ(h.Aufbauen(daten, "R7H", *QuoradaKalender, 1, 1), 0);
    EXPECT_EQ(h.Tarifzonen[0], -1);
    EXPECT_EQ(h.TarifzonenAnzahl, 0);
}

// The route text of the sample's line timetables reads as one part per stop, the termini emphasised: the
// head of a stop timetable prints them bold and the other stops between them.
TEST(HaltestellenfahrplanBeispiel, VerlaufInTeilenMitHervorgehobenenEndpunkten) {
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
    THStPlanDaten daten;
    daten.Layout = 0;
    THaltestellenfahrplan h;
    ASSERT_EQ(h.Aufbauen(daten, "R7H", *QuoradaKalender, 1, 1), 0);

    const TVerlaufTeile& v = h.Verlauf;
    ASSERT_GT(v.Count(), 2) << v.AlsText(9, false);
    EXPECT_EQ(v.Items(0)->Text, "Rabenwald Hbf");
    EXPECT_TRUE(v.Items(0)->Hervorgehoben);
    EXPECT_TRUE(v.Items(v.Count() - 1)->Hervorgehoben);
    for (int i = 0; i < v.Count(); ++i) {
        EXPECT_EQ(v.Items(i)->Text.find('@'), std::string::npos) << v.Items(i)->Text;
        EXPECT_EQ(v.Items(i)->Text.find(" - "), std::string::npos) << v.Items(i)->Text;
        if (i > 0 && i + 1 < v.Count()) {
            EXPECT_FALSE(v.Items(i)->Hervorgehoben) << v.Items(i)->Text;
        }
    }
}

}  // namespace
