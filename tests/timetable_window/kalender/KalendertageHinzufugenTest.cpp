// New calendar days: the day types of their weekdays, the weekday special days 1 to 8, Christmas Eve and
// New Year's Eve, the rules of a holiday scheme, a scheme that is not found, and days before the first.
#include <gtest/gtest.h>

#include "foundation/system/Pfade.h"
#include "foundation/zeit/DatumZeit.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "timetable/kalender/FeiertagDefs.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable_window/kalender/KalendertageHinzufugen.h"

namespace {

// A calendar of one day with 12 special days, all undefined.
void HinzuEinTag(TKalenderTagesListe& k, TDateTime datum) {
    auto z = std::make_unique<TKalenderzeilendaten>();
    z->Datum = datum;
    // Day type 1 in both VTag and VTagV; the added days do not copy it, as the Saturday below gets
    // 2 and the weekdays get 1 again.
    z->VTag = z->VTagV = 1;
    z->Geltung = "2024";
    z->Sondertage.SetWert(12, 0);
    k.Add(std::move(z));
}

// Concatenates the special days from 1 up to Count()-1 as digits, skipping index 0; with the
// twelve set in HinzuEinTag this yields twelve characters, as in the expected strings below.
std::string HinzuWerte(const TKalenderzeilendaten& z) {
    std::string text;
    for (int n = 1; n < z.Sondertage.Count(); ++n) text += std::to_string(z.Sondertage.SondertagWert(n));
    return text;
}

TEST(KalendertageHinzufugen, SiebenTageNachEinemFreitag) {
    TKalenderTagesListe k;
    HinzuEinTag(k, DatumKodieren(2024, 5, 3));  // a Friday
    TKalendertageHinzufugenDaten d;
    // Preparing fills the dialog data from the calendar; GZeit takes the validity "2024" of the
    // only day.
    KalendertageHinzufugenVorbereiten(k, d);
    EXPECT_EQ(d.GZeit, "2024");
    d.GZeit = "2025";
    d.Anzahl = 7;
    // Without a scheme no holiday rule applies, so every value follows from the weekday and the
    // date alone.
    KalendertageHinzufugen(k, d, nullptr);
    // The seven new days go after the original one, so it stays at index 0 and the dates run on
    // from 4 May.
    ASSERT_EQ(k.Count(), 8);
    // Saturday 4 May gets day type 2 and special day 6, Sunday 5 May type 3 with special days 7
    // and 8, and Monday to Friday type 1 with special days 1 to 5; days 9 and 10 are 2 (not 24 or
    // 31 December), and 11 and 12 stay 0.
    const struct {
        int VTag;
        const char* Werte;
    } erwartet[] = {{2, "222221222200"}, {3, "222222112200"}, {1, "122222222200"}, {1, "212222222200"},
                    {1, "221222222200"}, {1, "222122222200"}, {1, "222212222200"}};
    for (int i = 0; i < 7; ++i) {
        const TKalenderzeilendaten& z = *k.Items(i + 1);
        EXPECT_EQ(z.Datum, DatumKodieren(2024, 5, 4 + i));
        EXPECT_EQ(z.VTag, erwartet[i].VTag) << i;
        EXPECT_EQ(z.VTagV, erwartet[i].VTag) << i;
        EXPECT_EQ(HinzuWerte(z), erwartet[i].Werte) << i;
        EXPECT_EQ(z.Geltung, "2025");
        EXPECT_EQ(z.Tagesname, "");
    }
}

TEST(KalendertageHinzufugen, HeiligabendUndSilvester) {
    TKalenderTagesListe k;
    HinzuEinTag(k, DatumKodieren(2025, 12, 22));
    TKalendertageHinzufugenDaten d;
    d.Anzahl = 10;
    KalendertageHinzufugen(k, d, nullptr);
    // Index 0 is the original 22 December, whose special days are 0, so the loop starts at 1 and
    // covers 23 December 2025 to 1 January 2026.
    for (int i = 1; i < k.Count(); ++i) {
        const TKalenderzeilendaten& z = *k.Items(i);
        int jahr = 0, monat = 0, tag = 0;
        DatumZerlegen(z.Datum, jahr, monat, tag);
        // Special day 9 is 1 only on 24 December and special day 10 only on 31 December; every
        // other added day has 2 in both.
        EXPECT_EQ(z.Sondertage.SondertagWert(9), tag == 24 && monat == 12 ? 1 : 2) << tag;
        EXPECT_EQ(z.Sondertage.SondertagWert(10), tag == 31 && monat == 12 ? 1 : 2) << tag;
    }
}

TEST(KalendertageHinzufugen, RegelDesSchemasMachtDenTagZumFeiertag) {
    TKalenderTagesListe k;
    HinzuEinTag(k, DatumKodieren(2025, 12, 23));
    TFeiertagDefs schema;
    auto regel = std::make_unique<TFeiertagDef>(0, &schema);
    regel->Name = "1. Weihnachtstag";
    regel->DefArt = fdaDatum;
    regel->DTag = 25;
    regel->DMon = 12;
    regel->TgArt = 2;
    regel->TgArtV = 0;
    // The scheme holds its records through the base type, hence the release into a TQDSRec
    // pointer.
    schema.Add(std::unique_ptr<TQDSRec>(regel.release()));
    TKalendertageHinzufugenDaten d;
    d.Anzahl = 3;
    KalendertageHinzufugen(k, d, &schema);
    // Index 2 is 25 December, after the original 23rd and the 24th; the rule turns its day type to
    // 3 and sets special day 8 and the name, while VTagV keeps the Thursday's 1.
    const TKalenderzeilendaten& weihnachten = *k.Items(2);  // Thursday 25.12.2025
    EXPECT_EQ(weihnachten.VTag, 3);
    EXPECT_EQ(weihnachten.VTagV, 1);
    EXPECT_EQ(weihnachten.Sondertage.SondertagWert(8), 1);
    EXPECT_EQ(weihnachten.Tagesname, "1. Weihnachtstag");
    // Friday 26 December has no rule, so it keeps weekday type 1 and special day 8 stays 2.
    EXPECT_EQ(k.Items(3)->VTag, 1);
    EXPECT_EQ(k.Items(3)->Sondertage.SondertagWert(8), 2);
}

TEST(KalendertageHinzufugen, SchemaOhneNamenWirdNichtGefunden) {
    // Each failed lookup shows one error message, answered with OK; the empty name leaves two
    // spaces between the words.
    ModalAntworter antworter(mrOk);
    EXPECT_EQ(FeiertagsschemaLesen(""), nullptr);
    TempOrdner ordner;
    EXPECT_EQ(FeiertagsschemaLesen(ordner.Text() + "fehlt.fts"), nullptr);
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Feiertagsschema  nicht gefunden.");
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    // The missing file is named by its directory in display form, followed by the file name.
    EXPECT_EQ(antworter.Anfragen[1].Text,
              "Feiertagsschema " + PfadFuerAnzeige(ordner.Text()) + "fehlt.fts nicht gefunden.");
}

TEST(KalendertageHinzufugen, LeererKalenderBekommtKeineTage) {
    TKalenderTagesListe k;
    // With no day to continue from, nothing is added even though default data are passed.
    KalendertageHinzufugen(k, TKalendertageHinzufugenDaten(), nullptr);
    EXPECT_EQ(k.Count(), 0);
}

TEST(KalendertageHinzufugen, ObenVorsetzenFuegtDieTageVorDemErstenInDatumsfolgeEin) {
    TKalenderTagesListe k;
    HinzuEinTag(k, DatumKodieren(2024, 1, 3));
    TKalendertageHinzufugenDaten d;
    d.Anzahl = 4;
    // Unten false prepends: the four days before 3 January 2024 are 30 December to 2 January,
    // inserted in ascending order before the original.
    d.Unten = false;
    d.GZeit = "2023";
    KalendertageHinzufugen(k, d, nullptr);
    ASSERT_EQ(k.Count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(k.Items(i)->Datum, DatumKodieren(2023, 12, 30) + i);
    // Only the new days take GZeit; the original day keeps its validity.
    EXPECT_EQ(k.Items(0)->Geltung, "2023");
    EXPECT_EQ(k.Items(4)->Geltung, "2024");
    EXPECT_EQ(k.Items(1)->VTag, 3);  // Sunday 31.12.2023
    // New Year's Eve gets special day 10 here too, and as a Sunday the day type 3.
    EXPECT_EQ(k.Items(1)->Sondertage.SondertagWert(10), 1);
}

}  // namespace
