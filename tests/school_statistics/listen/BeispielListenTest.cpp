// The sample's school-transport lists: read with the list classes, every group member valid against the
// sample's stops and WISSEN.STR, one school inactive, pupils with their own times.
#include <gtest/gtest.h>

#include "school_statistics/listen/BPVGruppen.h"
#include "school_statistics/listen/BPVSchulen.h"
#include "school_statistics/listen/BPVSchuler.h"
#include "settings/ablage/Programmstart.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Strassen.h"

namespace {

// Loads the sample's school-transport lists through the list classes with the sample's global
// objects in place and every modal box answered with Ignore. Of the four schools exactly one is
// inactive, and each has a start time and a walk time to its first stop. Each school is found in
// WISSEN.STR by its name, with a record number equal to its position plus one and at least one
// stop, and its first stop's ASS number and name lead to the same stop number. Every pupil's
// school is in the school list, and some pupils carry their own times. The groups load against the
// stops without any question and show their display texts.
TEST(BeispielListen, SchulenSchuelerUndGruppen) {
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
    ModalAntworter antworter(mrIgnore);
    const std::string ordner = ProgrammVerzeichnis + "Schülerstatistik\\";

    TBPVSchulen schulen;
    schulen.LoadFromFileRetry(ordner + "Schulen.csv");
    ASSERT_EQ(schulen.Count(), 4);
    int inaktiv = 0;
    for (int i = 0; i < schulen.Count(); ++i) {
        const TBPVSchule& s = *schulen.Items(i);
        if (!s.Aktiv) ++inaktiv;
        EXPECT_GT(s.Schulanfang1, 0) << s.Schulname;
        EXPECT_GT(s.HstGehmin[0], 0) << s.Schulname;
        // The school's entry in WISSEN.STR has its name and record number.
        TStrInfo info(Haltestellen);
        info.FindInSTR(s.Schulname, 7);
        EXPECT_EQ(info.Satznummer, i + 1) << s.Schulname;
        EXPECT_GT(info.Haltestellen.Count(), 0) << s.Schulname;
        EXPECT_EQ(Haltestellen->NummerVonHStID(std::to_string(s.HstASS[0])),
                  Haltestellen->NummerVonName(s.HstName[0]));
    }
    EXPECT_EQ(inaktiv, 1);

    TBPVSchulerTab schuler;
    schuler.LoadFromFileRetry(ordner + "Schüler.csv");
    ASSERT_GT(schuler.Count(), 4);
    int eigeneZeiten = 0;
    for (int i = 0; i < schuler.Count(); ++i) {
        const TBPVSchulerRec& s = *schuler.Items(i);
        if (s.Anfang > 0 || s.Ende > 0) ++eigeneZeiten;
        EXPECT_NE(schulen.SchuleVonName(s.Schule), nullptr) << s.Schuelername;
    }
    EXPECT_GT(eigeneZeiten, 0);

    TBPVGruppen gruppen;
    gruppen.LadenAusDatei(ordner + "Gruppen.csv", Haltestellen);
    EXPECT_TRUE(antworter.Anfragen.empty());
    ASSERT_EQ(gruppen.Count(), 3);
    EXPECT_EQ(GruppenAnzeigeText(*gruppen.Items(0)), "Rabenwald Innenstadt (3 Haltestellen)");
    EXPECT_EQ(GruppenAnzeigeText(*gruppen.Items(1)), "Schulen Rabenwald (2 Schulen)");
    EXPECT_EQ(GruppenAnzeigeText(*gruppen.Items(2)), "Kühlenbrück (2 Hst., 1 Sch.)");
}

}  // namespace
