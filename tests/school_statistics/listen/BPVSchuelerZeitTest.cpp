// A pupil's own times from the record dialog's text to the list file and back: short times after midnight
// (0:10) keep their value; only 0:00 (and an empty field) means no time.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "school_statistics/editoren/BPVDatensatzEingabe.h"
#include "school_statistics/listen/BPVListenFelder.h"
#include "school_statistics/listen/BPVSchuler.h"
#include "tests/common/ModalAntworter.h"

namespace {

struct TZeitFall {
    const char* Name;
    std::string Eingabe;  // typed into the dialog's end-time box
    int Uebernommen;      // hhmm after OK
    int Gelesen;          // hhmm after writing and reading the list file
};

class BPVSchuelerZeitTest : public ::testing::TestWithParam<TZeitFall> {};

TEST_P(BPVSchuelerZeitTest, EndeUeberDateiUndZurueck) {
    const TZeitFall& f = GetParam();
    ModalAntworter keine(mrOk);
    TBPVSchulerTab liste;
    auto rec = std::make_unique<TBPVSchulerRec>(0, &liste);
    TBPVSchulerEingabe e = BPVSchulerEingabeAnzeigen(*rec);
    e.Name = "Anna";
    e.Ende = f.Eingabe;
    ASSERT_TRUE(BPVSchulerEingabeUebernehmen(e, *rec));
    EXPECT_TRUE(keine.Anfragen.empty());
    EXPECT_EQ(rec->Ende, f.Uebernommen);
    liste.Add(std::move(rec));
    std::stringstream datei;
    liste.SaveToStream(&datei);
    TBPVSchulerTab gelesen;
    gelesen.LoadFromStream(&datei);
    ASSERT_EQ(gelesen.Count(), 1);
    EXPECT_EQ(gelesen.Items(0)->Ende, f.Gelesen) << datei.str();
    EXPECT_EQ(gelesen.Items(0)->Anfang, -1);
    // The dialog shows the stored time again, and taking it over changes nothing.
    const TBPVSchulerEingabe wieder = BPVSchulerEingabeAnzeigen(*gelesen.Items(0));
    TBPVSchulerRec zweites;
    ASSERT_TRUE(BPVSchulerEingabeUebernehmen(wieder, zweites));
    EXPECT_EQ(zweites.Ende, f.Gelesen);
}

INSTANTIATE_TEST_SUITE_P(
    Zeiten, BPVSchuelerZeitTest,
    ::testing::Values(TZeitFall{"NullZehnDoppelpunkt", "0:10", 10, 10}, TZeitFall{"NullZehnPunkt", "0.10", 10, 10},
                      TZeitFall{"NullNullZehn", "00:10", 10, 10}, TZeitFall{"NullFuenf", "0:05", 5, 5},
                      TZeitFall{"NullEins", "0:01", 1, 1}, TZeitFall{"Abends", "23:59", 2359, 2359},
                      TZeitFall{"NachMitternachtGezaehlt", "24:10", 2410, 10},
                      TZeitFall{"Mitternacht", "0:00", 0, -1}, TZeitFall{"Leer", "", -1, -1}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(BPVUhrzeitFeld, DateiTexte) {
    EXPECT_EQ(BPVUhrzeitLesen("00:10:00"), 10);
    EXPECT_EQ(BPVUhrzeitLesen("0:10"), 10);
    EXPECT_EQ(BPVUhrzeitLesen("00:00:59"), -1);
    EXPECT_EQ(BPVUhrzeitLesen("00:01:00"), 1);
    EXPECT_EQ(BPVUhrzeitText(10), "00:10:00");
}

}  // namespace
