// The rules of the day entry: the day kinds of a date from the calendar or from the weekday, the warning
// for a missing calendar line, the general day's following night, the look of the month calendar's
// cells and its week steps at the month's edge.
#include <gtest/gtest.h>

#include "foundation/zeit/Datum.h"
#include "shell/anfrage/TagEingabe.h"
#include "tests/shell/TagEingabeKalender.h"

namespace {

TDateTime D(int jahr, int monat, int tag) { return DatumKodieren(jahr, monat, tag); }

TEST(TagKalenderWerteTest, MitKalenderzeile) {
    TagEingabeKalender k;
    // Easter Monday: night before a Sunday night, the day a holiday, the following night a working night.
    const TTagKalenderWerte w = TagKalenderWerteLesen(&k.kalender, D(2026, 4, 6), "VERS");
    EXPECT_TRUE(w.Eingetragen);
    EXPECT_EQ(w.VTagV, 3);
    EXPECT_EQ(w.VTag, 3);
    EXPECT_EQ(w.FTag, 3);  // 7.4. follows the holiday night
    EXPECT_EQ(w.Geltung, "2026");
    EXPECT_EQ(w.Tag.SondertagWert(1), TSondertagesatz::kGiltNicht);
    EXPECT_EQ(w.Folgetag.SondertagWert(1), TSondertagesatz::kGiltNicht);
    const TTagKalenderWerte schule = TagKalenderWerteLesen(&k.kalender, D(2026, 4, 13), "VERS");
    EXPECT_EQ(schule.Tag.SondertagWert(1), TSondertagesatz::kGilt);
}

TEST(TagKalenderWerteTest, OhneKalenderzeileNachWochentag) {
    TagEingabeKalender k;
    struct Fall {
        TDateTime datum;
        int vorNacht, tag, folgeNacht;
    };
    // The weekday table: previous night / day / following night.
    for (const Fall& f : {Fall{D(2026, 6, 6), 1, 2, 3}, Fall{D(2026, 6, 7), 2, 3, 1}, Fall{D(2026, 6, 8), 3, 1, 1},
                          Fall{D(2026, 6, 10), 1, 1, 1}, Fall{D(2026, 6, 12), 1, 1, 2}}) {
        const TTagKalenderWerte w = TagKalenderWerteLesen(&k.kalender, f.datum, "2026-Sommer");
        EXPECT_FALSE(w.Eingetragen) << KurzDatumText(f.datum);
        EXPECT_EQ(w.VTagV, f.vorNacht) << KurzDatumText(f.datum);
        EXPECT_EQ(w.VTag, f.tag) << KurzDatumText(f.datum);
        EXPECT_EQ(w.FTag, f.folgeNacht) << KurzDatumText(f.datum);
        EXPECT_EQ(w.Geltung, "2026-So");  // cut to seven characters
    }
    // The last line has no following day in the file: no entry either.
    EXPECT_FALSE(TagKalenderWerteLesen(&k.kalender, D(2026, 4, 30), "").Eingetragen);
    EXPECT_FALSE(TagKalenderWerteLesen(nullptr, D(2026, 4, 13), "").Eingetragen);
}

TEST(TagEingabeTexteTest, KalenderEintragFehlt) {
    EXPECT_EQ(KalenderEintragFehltText(D(2026, 6, 9), {"Mo-Fr", "Sa", "So"}),
              "Für den #BBB9.6.2026#bbb wurde kein Eintrag im Kalender mit weiteren Angaben zu diesem Tag "
              "gefunden. Informationen über Feiertage, Schulferien usw. sind daher nicht bekannt.\rSie können "
              "stattdessen einen allgemeinen Verkehrstag (Mo-Fr, Sa oder So) wählen.");
    EXPECT_EQ(MonatJahrText(2026, 3), "März 2026");
    EXPECT_EQ(MonatJahrText(2027, 12), "Dezember 2027");
}

TEST(TagEingabeRegelnTest, FolgenachtDesAllgemeinenTages) {
    EXPECT_EQ(FolgenachtIndex(0), 0);  // Monday-Friday -> Monday-Friday
    EXPECT_EQ(FolgenachtIndex(1), 2);  // Saturday -> Sunday
    EXPECT_EQ(FolgenachtIndex(2), 0);  // Sunday -> Monday-Friday
}

class KalenderZelleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A holiday of kind 3 on Friday 3.4., of kind 2 on Thursday 30.4., of kind 2 on Sunday 5.4.
        for (auto [datum, vtag] : {std::pair{D(2026, 4, 3), 3}, std::pair{D(2026, 4, 30), 2},
                                   std::pair{D(2026, 4, 5), 2}}) {
            auto f = std::make_unique<TPublicHoliday>();
            f->Datum = datum;
            f->VTag = vtag;
            feiertage.Add(std::move(f));
        }
        auto a = std::make_unique<TGZeitAbschnitt>();
        a->Von = D(2026, 3, 10);
        a->Bis = D(2026, 4, 15);
        abschnitte.Add(std::move(a));
    }
    TKalenderZelle Zelle(int monat, TDateTime datum) {
        return KalenderZelleBestimmen(2026, monat, datum, feiertage, abschnitte);
    }
    TPublicHolidays feiertage;
    TGZeitAbschnitte abschnitte;
};

TEST_F(KalenderZelleTest, FarbenUndSchattierung) {
    using H = TKalenderHintergrund;
    using S = TKalenderSchrift;
    EXPECT_EQ(Zelle(4, D(2026, 4, 1)), (TKalenderZelle{true, H::Fenster, S::Normal}));
    EXPECT_EQ(Zelle(4, D(2026, 4, 3)), (TKalenderZelle{true, H::Fenster, S::Rot}));    // holiday kind 3
    EXPECT_EQ(Zelle(4, D(2026, 4, 4)), (TKalenderZelle{true, H::Fenster, S::Blau}));   // Saturday
    EXPECT_EQ(Zelle(4, D(2026, 4, 5)), (TKalenderZelle{true, H::Fenster, S::Rot}));    // Sunday beats kind 2
    EXPECT_EQ(Zelle(4, D(2026, 4, 30)), (TKalenderZelle{true, H::Schattiert, S::Blau}));  // kind 2, outside
    EXPECT_EQ(Zelle(4, D(2026, 4, 15)), (TKalenderZelle{true, H::Fenster, S::Normal}));   // last day inside
    EXPECT_EQ(Zelle(4, D(2026, 4, 16)), (TKalenderZelle{true, H::Schattiert, S::Normal}));
    EXPECT_EQ(Zelle(3, D(2026, 3, 9)), (TKalenderZelle{true, H::Schattiert, S::Normal}));
    EXPECT_EQ(Zelle(3, D(2026, 3, 10)), (TKalenderZelle{true, H::Fenster, S::Normal}));
}

TEST_F(KalenderZelleTest, ZellenAusserhalbDesMonats) {
    using H = TKalenderHintergrund;
    // March: the 1st lies outside the periods, the 31st inside.
    EXPECT_EQ(Zelle(3, D(2026, 2, 28)).Hintergrund, H::Schattiert);
    EXPECT_FALSE(Zelle(3, D(2026, 2, 28)).ImMonat);
    EXPECT_EQ(Zelle(3, D(2026, 4, 2)).Hintergrund, H::Fenster);
    // April: the 1st inside, the 30th outside: the cells after it are silver.
    EXPECT_EQ(Zelle(4, D(2026, 3, 31)).Hintergrund, H::Fenster);
    EXPECT_EQ(Zelle(4, D(2026, 5, 1)).Hintergrund, H::Silber);
    EXPECT_EQ(Zelle(4, D(2026, 5, 1)).Schrift, TKalenderSchrift::Normal);
}

TEST(KalenderTastenTest, WochenschrittAmMonatsrand) {
    struct Fall {
        TDateTime datum;
        bool hoch;
        bool wechselt;
        TDateTime ziel;
    };
    for (const Fall& f : {Fall{D(2026, 3, 3), true, true, D(2026, 2, 24)},
                          Fall{D(2026, 4, 30), false, true, D(2026, 5, 7)},
                          Fall{D(2026, 3, 7), true, true, D(2026, 2, 28)},
                          Fall{D(2026, 3, 8), true, false, 0},
                          Fall{D(2026, 4, 23), false, false, 0},
                          Fall{D(2026, 4, 24), false, true, D(2026, 5, 1)},
                          Fall{D(2026, 1, 2), true, true, D(2025, 12, 26)}}) {
        TDateTime neu = 0;
        EXPECT_EQ(KalenderTasteWechseltMonat(f.datum, f.hoch, neu), f.wechselt) << KurzDatumText(f.datum);
        EXPECT_EQ(neu, f.ziel) << KurzDatumText(f.datum);
    }
}

}  // namespace
