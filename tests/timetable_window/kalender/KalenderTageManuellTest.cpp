// Calendar days as text: the day lists a planner types (single days, ranges, open ranges, German phrases),
// the questions about parts that do not parse or days beyond their month, the short text form of a set of
// dates, and setting one special day of the calendar from the result.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/zeit/DatumZeit.h"
#include "tests/common/ModalAntworter.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable_window/kalender/KalenderTageManuell.h"

namespace {

// Returns the days read into the data, in the order Werte gives them.
std::vector<TDateTime> ManuellTageVon(const TKalenderTageManuellDaten& d) {
    return d.Tage.Werte();
}

// Lists every day from von to bis, both ends included, stepping one day at a time.
std::vector<TDateTime> ManuellBereich(TDateTime von, TDateTime bis) {
    std::vector<TDateTime> tage;
    for (TDateTime t = von; t <= bis; t += 1) tage.push_back(t);
    return tage;
}

// Calendar bounds for open ranges: "ab" runs to LetzterTag and "bis" starts at ErsterTag. Days
// given outright, such as the May 2024 days below, are read even outside these bounds.
TKalenderTageManuellDaten ManuellDaten() {
    TKalenderTageManuellDaten d;
    d.ErsterTag = DatumKodieren(2024, 12, 28);
    d.LetzterTag = DatumKodieren(2025, 12, 31);
    return d;
}

TEST(KalenderTageManuell, EinzeltageUndBereicheErgebenDieselbenTage) {
    // The responder answers Cancel to any question and records it. The empty record at the end
    // shows that none of the five spellings raised a question.
    ModalAntworter keineFrage(mrCancel);
    const std::vector<TDateTime> mai = ManuellBereich(DatumKodieren(2024, 5, 1), DatumKodieren(2024, 5, 3));
    for (const char* text : {"1.,2.,3.5.2024", "1.-3.5.2024", "vom 1. bis 3.5.2024", "1.5.24-3.5.24",
                             "1. Mai bis 3. Mai 2024"}) {
        TKalenderTageManuellDaten d = ManuellDaten();
        EXPECT_TRUE(KalenderTageAusText(text, d)) << text;
        EXPECT_EQ(ManuellTageVon(d), mai) << text;
    }
    EXPECT_TRUE(keineFrage.Anfragen.empty());
}

TEST(KalenderTageManuell, OffeneBereicheReichenBisZumRandDesKalenders) {
    ModalAntworter keineFrage(mrCancel);
    TKalenderTageManuellDaten ab = ManuellDaten();
    ASSERT_TRUE(KalenderTageAusText("ab 1.7.2025", ab));
    EXPECT_EQ(ManuellTageVon(ab), ManuellBereich(DatumKodieren(2025, 7, 1), DatumKodieren(2025, 12, 31)));
    TKalenderTageManuellDaten bis = ManuellDaten();
    ASSERT_TRUE(KalenderTageAusText("bis 5.1.2025", bis));
    EXPECT_EQ(ManuellTageVon(bis), ManuellBereich(DatumKodieren(2024, 12, 28), DatumKodieren(2025, 1, 5)));
    EXPECT_TRUE(keineFrage.Anfragen.empty());
}

// The day already in the list is gone after the failed read, so a failure leaves Tage empty, not
// as it was before.
TEST(KalenderTageManuell, LetzterAusdruckOhneMonatUndJahrIstEinFehler) {
    ModalAntworter antworter(mrOk);
    TKalenderTageManuellDaten d = ManuellDaten();
    d.Tage.Add(1);
    EXPECT_FALSE(KalenderTageAusText("5.6", d));
    EXPECT_EQ(d.Tage.Count(), 0);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Der letzte Ausdruck muss einen Monat und ein Jahr enthalten.");
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
}

TEST(KalenderTageManuell, KeineTageImText) {
    ModalAntworter antworter(mrOk);
    TKalenderTageManuellDaten d = ManuellDaten();
    // Text with only blanks reads no day, returns false and shows an error message.
    EXPECT_FALSE(KalenderTageAusText("  ", d));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Es wurden keine gültigen Tage in dem eingegebenen Text erkannt.");
}

TEST(KalenderTageManuell, TagJenseitsDesMonatsFragtUndWirdBeiJaAusgelassen) {
    for (int antwort : {mrYes, mrNo}) {
        ModalAntworter antworter(antwort);
        TKalenderTageManuellDaten d = ManuellDaten();
        // "31." takes June 2024 from the last expression, which gives the day 31.6.2024 that does
        // not exist. Yes skips that day and goes on reading; No stops with false and an empty
        // list.
        const bool gefunden = KalenderTageAusText("31.,1.6.2024", d);
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text,
                  "Fehler in Datumsangabe '31.6.2024':\r\rTagesanzahl im Monat überschritten.\r\r"
                  "Auswertung fortsetzen?");
        EXPECT_EQ(antworter.Anfragen[0].Knoepfe, Knopf(mbJa) | Knopf(mbNein));
        if (antwort == mrYes) {
            EXPECT_TRUE(gefunden);
            EXPECT_EQ(ManuellTageVon(d), std::vector<TDateTime>{DatumKodieren(2024, 6, 1)});
        } else {
            EXPECT_FALSE(gefunden);
            EXPECT_EQ(d.Tage.Count(), 0);
        }
    }
}

TEST(KalenderTageManuell, UnlesbarerTeilFragtNachDemFortsetzen) {
    for (int antwort : {mrYes, mrNo}) {
        ModalAntworter antworter(antwort);
        TKalenderTageManuellDaten d = ManuellDaten();
        // "x" cannot be read. Yes goes on and keeps 2.5.2024; No returns false with no days.
        const bool gefunden = KalenderTageAusText("x,2.5.2024", d);
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text.rfind("Fehler beim Dekodieren des Ausdrucks 'x':\r\r", 0), 0u)
            << antworter.Anfragen[0].Text;
        EXPECT_NE(antworter.Anfragen[0].Text.find("\r\rAuswertung fortsetzen?"), std::string::npos);
        EXPECT_EQ(gefunden, antwort == mrYes);
        EXPECT_EQ(d.Tage.Count(), antwort == mrYes ? 1 : 0);
    }
}

TEST(KalenderTageManuell, TageAlsKurzerText) {
    TDoubleList tage;
    for (int t : {8, 1, 2, 3, 4, 5}) tage.Add(DatumKodieren(2026, 3, t));
    // Days are sorted, so the unsorted input gives the same text. Consecutive days form a range,
    // and month and year are written once at the end of a run within one month.
    EXPECT_EQ(KalenderTageAlsText(tage), "1.-5.,8.3.2026");
    TDoubleList zwei;
    zwei.Add(DatumKodieren(2025, 12, 31));
    zwei.Add(DatumKodieren(2026, 1, 1));
    // When the year changes, each day is written with its full date.
    EXPECT_EQ(KalenderTageAlsText(zwei), "31.12.2025,1.1.2026");
    TDoubleList monate;
    // The loop picks April for day 30 and May for day 31. In the same year each day keeps its
    // month, and the year appears only at the end.
    for (int t : {30, 31}) monate.Add(DatumKodieren(2026, 4 + (t == 31 ? 1 : 0), t));
    monate.Add(DatumKodieren(2026, 6, 1));
    EXPECT_EQ(KalenderTageAlsText(monate), "30.4.,31.5.,1.6.2026");
    EXPECT_EQ(KalenderTageAlsText(TDoubleList()), "");
}

TEST(KalenderTageManuell, TextUndZurueckErgibtDieselbenTage) {
    ModalAntworter keineFrage(mrCancel);
    TDoubleList tage;
    for (int t : {1, 2, 3, 4, 5, 8, 9, 20}) tage.Add(DatumKodieren(2026, 3, t));
    tage.Add(DatumKodieren(2026, 4, 2));
    TKalenderTageManuellDaten d = ManuellDaten();
    // Ranges, single days and a change of month all survive writing and reading back.
    ASSERT_TRUE(KalenderTageAusText(KalenderTageAlsText(tage), d));
    EXPECT_EQ(d.Tage.Werte(), tage.Werte());
}

// A calendar running beyond 2100: a range to its end is written open ("1.1.2100-"), which the reader
// takes back to the same days; a range to an earlier day and a range inside the years keep their ends.
TEST(KalenderTageManuell, OffenesEndeNach2100WirdWiederGelesen) {
    ModalAntworter keineFrage(mrCancel);
    TKalenderTageManuellDaten d = ManuellDaten();
    d.ErsterTag = DatumKodieren(2099, 12, 1);
    d.LetzterTag = DatumKodieren(2115, 6, 11);
    TDoubleList tage;
    tage.Add(DatumKodieren(2099, 12, 24));
    for (TDateTime t = DatumKodieren(2100, 1, 1); t <= d.LetzterTag; t += 1) tage.Add(t);
    // This form gets the calendar's bounds. With them, the days from 1.1.2100 to the last calendar
    // day become the open range "1.1.2100-".
    const std::string text = KalenderTageAlsText(tage, d.ErsterTag, d.LetzterTag);
    EXPECT_EQ(text, "24.12.2099,1.1.2100-");
    ASSERT_TRUE(KalenderTageAusText(text, d));
    EXPECT_TRUE(keineFrage.Anfragen.empty());
    EXPECT_EQ(d.Tage.Werte(), tage.Werte());
    // Without the calendar's end the text stays closed; inside 1900 to 2100 nothing changes.
    TDoubleList mai;
    for (int t = 1; t <= 10; ++t) mai.Add(DatumKodieren(2026, 5, t));
    // The range ends exactly at the given calendar end, but within 1900 to 2100 it is written
    // closed.
    EXPECT_EQ(KalenderTageAlsText(mai, DatumKodieren(2026, 1, 1), DatumKodieren(2026, 5, 10)),
              "1.-10.5.2026");
}

// Days after 2100 that no open range to the calendar's end covers cannot be written so that a day list
// reads them back: the writer refuses them with a German message naming the first such day, instead of a
// text the reader rejects.
TEST(KalenderTageManuell, TageNach2100OhneOffenesEndeWerdenAbgewiesen) {
    struct Fall {
        const char* Name;
        std::vector<TDateTime> Tage;
        // Tag is the date text that the expected message must contain.
        const char* Tag;  // the day the message names
    };
    const TDateTime ende = DatumKodieren(2115, 6, 11);
    std::vector<TDateTime> bisZumEnde;
    for (TDateTime t = DatumKodieren(2101, 6, 1); t <= ende; t += 1) bisZumEnde.push_back(t);
    // A day or range wholly after 2100 is named by its first day. The range crossing into 2101 is
    // named by its end, 2.1.2101. Even an open range to the calendar's end is refused when it
    // starts after 2100.
    const std::vector<Fall> faelle = {
        {"Einzeltag", {DatumKodieren(2026, 5, 1), DatumKodieren(2105, 3, 5)}, "5.3.2105"},
        {"Bereich", ManuellBereich(DatumKodieren(2101, 1, 1), DatumKodieren(2101, 1, 3)), "1.1.2101"},
        {"BereichBisVor2100Ende", ManuellBereich(DatumKodieren(2100, 12, 30), DatumKodieren(2101, 1, 2)),
         "2.1.2101"},
        {"OffenesEndeAbBeginnNach2100", bisZumEnde, "1.6.2101"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        TDoubleList tage;
        for (TDateTime t : fall.Tage) tage.Add(t);
        // A write that succeeds counts as a failure and reports the text. Only ERangeError is
        // caught, and its message must match exactly.
        try {
            const std::string text = KalenderTageAlsText(tage, DatumKodieren(2026, 1, 1), ende);
            ADD_FAILURE() << "written as " << text;
        } catch (const ERangeError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Die Tage lassen sich nicht als Text schreiben: Der ") + fall.Tag +
                          " liegt außerhalb der Jahre 1900 bis 2100, die eine Tagesliste nennen kann.\r\r"
                          "Diese Tage können nur im Kalender selbst gesetzt werden.");
        }
    }
}

// A calendar from 1 to 10 May 2024 with two special days.
void ManuellKalender(TKalenderTagesListe& k) {
    // Days 1 to 10 May 2024, each with VTag 1 and special day 2 set to 0.
    for (int t = 1; t <= 10; ++t) {
        auto z = std::make_unique<TKalenderzeilendaten>();
        z->Datum = DatumKodieren(2024, 5, t);
        z->VTag = z->VTagV = 1;
        z->Sondertage.SetWert(2, 0);
        k.Add(std::move(z));
    }
}

TEST(KalenderTageManuell, RotOhneBeibehaltenMachtAlleAnderenTageGruen) {
    TKalenderTagesListe k;
    ManuellKalender(k);
    k.Items(9)->Sondertage.SetWert(2, 1);
    TKalenderTageManuellDaten d;
    // With no table, Bezeichnung reports that no special days exist. The bounds come from the
    // calendar's first and last day. Tage holds only the day whose special day 2 is 1, here 10
    // May, and Modus comes out as 1.
    KalenderTageManuellVorbereiten(k, nullptr, 2, d);
    EXPECT_EQ(d.Bezeichnung, "<Keine Sondertage verfügbar>");
    EXPECT_EQ(d.ErsterTag, DatumKodieren(2024, 5, 1));
    EXPECT_EQ(d.LetzterTag, DatumKodieren(2024, 5, 10));
    EXPECT_EQ(ManuellTageVon(d), std::vector<TDateTime>{DatumKodieren(2024, 5, 10)});
    EXPECT_EQ(d.Modus, 1);

    d.Tage.Clear();
    d.Tage.Add(DatumKodieren(2024, 5, 2));
    d.Tage.Add(DatumKodieren(2024, 5, 3));
    d.Modus = 2;
    d.VorhandeneBehalten = false;
    // In Modus 2 without keeping, the listed days 2 and 3 May get 2 and every other day gets 1,
    // even 10 May, which already had 1.
    KalenderTageManuellAnwenden(k, d);
    for (int i = 0; i < k.Count(); ++i)
        EXPECT_EQ(k.Items(i)->Sondertage.SondertagWert(2), i == 1 || i == 2 ? 2 : 1) << i;
}

TEST(KalenderTageManuell, GruenMitBeibehaltenLaesstAndereTage) {
    TKalenderTagesListe k;
    ManuellKalender(k);
    k.Items(5)->Sondertage.SetWert(2, 2);
    TKalenderTageManuellDaten d;
    d.Sondertag = 2;
    d.Tage.Add(DatumKodieren(2024, 5, 1));
    d.Modus = 1;
    d.VorhandeneBehalten = true;
    // In Modus 1 with keeping, 1 May gets 1, while day 5 keeps its 2 and day 6 keeps its 0.
    KalenderTageManuellAnwenden(k, d);
    EXPECT_EQ(k.Items(0)->Sondertage.SondertagWert(2), 1);
    EXPECT_EQ(k.Items(5)->Sondertage.SondertagWert(2), 2);
    EXPECT_EQ(k.Items(6)->Sondertage.SondertagWert(2), 0);
}

}  // namespace
