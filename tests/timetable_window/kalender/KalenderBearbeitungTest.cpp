// The calendar editor without its window: the questions about special days missing from the calendar,
// the cells and their colours, the column store, shifting and setting columns, the labels and the
// day-type pattern.
#include <gtest/gtest.h>

#include "foundation/zeit/DatumZeit.h"
#include "tests/common/ModalAntworter.h"
#include "timetable/kalender/Sondertage.h"
#include "timetable_window/kalender/KalenderBearbeitung.h"

namespace {

// Days from 2.3.2026 (a Monday) on, each with the given number of special days, all green.
void BearbTageAnlegen(TKalenderBearbeitung& k, int tage, int sondertage,
                      const std::string& geltung = "2026") {
    // Day i is 2.3.2026 plus i. TDateTime counts one per day, so seven days run from Monday to
    // Sunday.
    for (int i = 0; i < tage; ++i) {
        auto z = std::make_unique<TKalenderzeilendaten>();
        z->Datum = DatumKodieren(2026, 3, 2) + i;
        const int w = Wochentag(z->Datum);
        // Wochentag 0 gets VTag 3 and Wochentag 6 gets VTag 2, every other day gets 1. The grid
        // shows 1 as "Mo-Fr", and the week pattern reads these digits.
        z->VTag = z->VTagV = w == 0 ? 3 : w == 6 ? 2 : 1;
        z->Geltung = geltung;
        // Special days 1 to sondertage each get value 1, which the grid shows on green.
        for (int n = 1; n <= sondertage; ++n) z->Sondertage.SetWert(n, 1);
        k.Tage.Add(std::move(z));
    }
}

// Adds special days 1 to anzahl, named "Tag 1", "Tag 2" and so on. release() hands ownership of
// each record to the table as a TQDSRec.
void BearbSondertageAnlegen(TSondertage& tabelle, int anzahl) {
    for (int n = 1; n <= anzahl; ++n) {
        auto s = std::make_unique<TSondertag>(0, &tabelle);
        s->STAG = n;
        s->NAME = "Tag " + std::to_string(n);
        tabelle.Add(std::unique_ptr<TQDSRec>(s.release()));
    }
}

// The table has 11 special days and the days have 10, so one singular question is asked. Answering
// No keeps 10 columns: 5 fixed + 10 = 15. Rows are 2 header rows + 3 days = 5.
TEST(KalenderBearbeitung, EinSondertagMehrInDerTabelleFragtImSingular) {
    TSondertage tabelle;
    BearbSondertageAnlegen(tabelle, 11);
    TKalenderBearbeitung k;
    BearbTageAnlegen(k, 3, 10);
    k.Sondertage = &tabelle;
    ModalAntworter antworter(mrNo);
    k.GitterFuellen();
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(
        antworter.Anfragen[0].Text,
        "Es gibt einen Sondertage mehr in der Sondertageliste als Einträge im Kalender. Soll der fehlende "
        "Sondertag 11 als neue Spalte im Kalender hinzugefügt werden?");
    EXPECT_EQ(antworter.Anfragen[0].Knoepfe, Knopf(mbJa) | Knopf(mbNein));
    EXPECT_EQ(k.SondertagAnzahl, 10);
    EXPECT_EQ(k.SpaltenAnzahl(), 15);
    EXPECT_EQ(k.ZeilenAnzahl(), 5);
}

// 13 in the table against 10 in the days gives a plural question naming 11 to 13. Answering Yes
// adds the columns, and special day n sits in column 4 + n.
TEST(KalenderBearbeitung, MehrereSondertageMehrFragenImPluralUndJaFuegtSpaltenAn) {
    TSondertage tabelle;
    BearbSondertageAnlegen(tabelle, 13);
    TKalenderBearbeitung k;
    BearbTageAnlegen(k, 3, 10);
    k.Sondertage = &tabelle;
    ModalAntworter antworter(mrYes);
    k.GitterFuellen();
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(
        antworter.Anfragen[0].Text,
        "Es gibt 3 Sondertage mehr in der Sondertageliste als Einträge im Kalender. Sollen die fehlenden "
        "Sondertage 11 bis 13 als neue Spalten im Kalender hinzugefügt werden?");
    EXPECT_EQ(k.SondertagAnzahl, 13);
    // Days get value 0 in the added columns, shown as "/" on yellow. Header row 1 shows "M" and
    // row 0 shows the number.
    EXPECT_EQ(k.Zelle(4 + 13, 2).Text, "/");
    EXPECT_EQ(k.Zelle(4 + 13, 2).Grund, KalenderFarben::Gelb);
    EXPECT_EQ(k.Zelle(4 + 13, 1).Text, "M");
    EXPECT_EQ(k.Zelle(4 + 13, 0).Text, "13");
}

// Day i is in grid row i + 2, and special day n is in column 4 + n.
TEST(KalenderBearbeitung, ZellenUndFarben) {
    TKalenderBearbeitung k;
    BearbTageAnlegen(k, 7, 3, "2025");
    k.Tage.Items(1)->Sondertage.SetWert(2, 2);
    k.Tage.Items(1)->Sondertage.SetWert(3, 0);
    k.Tage.Items(2)->Sondertage.SetWert(1, 5);
    k.Tage.Items(3)->Geltung = "2024";
    k.Tage.Items(4)->Geltung = "AB";
    k.GitterFuellen();
    EXPECT_EQ(k.Zelle(0, 1).Text, "Fahrplan");
    EXPECT_EQ(k.Zelle(4, 1).Text, "VTag");
    EXPECT_TRUE(k.Zelle(2, 0).Fest);
    // The font colour of column 0 follows Geltung: the odd year 2025 and the even year 2024
    // differ, and "AB" gets no colour.
    EXPECT_EQ(k.Zelle(0, 2).Schrift, KalenderFarben::Ungerade);
    EXPECT_EQ(k.Zelle(0, 5).Schrift, KalenderFarben::Gerade);
    EXPECT_EQ(k.Zelle(0, 6).Schrift, clNone);
    EXPECT_EQ(k.Zelle(1, 2).Text, "Mo");
    EXPECT_EQ(k.Zelle(2, 2).Text, "02.03.2026");
    EXPECT_EQ(k.Zelle(4, 2).Text, "Mo-Fr");
    // Row 7 is day 5, Saturday 7.3.2026, and row 8 is day 6, Sunday 8.3.2026. They take the
    // colours of VTag 2 and 3.
    EXPECT_EQ(k.Zelle(4, 7).Schrift, KalenderFarben::Blau);     // Saturday
    EXPECT_EQ(k.Zelle(4, 8).Schrift, KalenderFarben::TextRot);  // Sunday
    const struct {
        int Spalte, Zeile;
        const char* Text;
        TFarbe Grund;
    } zellen[] = {{5, 2, "A", KalenderFarben::Gruen},
                  {6, 3, "-", KalenderFarben::Rot},
                  {7, 3, "/", KalenderFarben::Gelb},
                  {5, 4, "?", KalenderFarben::Aqua},
                  {6, 2, "B", KalenderFarben::Gruen}};
    for (const auto& z : zellen) {
        EXPECT_EQ(k.Zelle(z.Spalte, z.Zeile).Text, z.Text) << z.Spalte << "/" << z.Zeile;
        EXPECT_EQ(k.Zelle(z.Spalte, z.Zeile).Grund, z.Grund) << z.Spalte << "/" << z.Zeile;
    }
    // A column beyond the days' values: "?" on fuchsia until the grid is filled again.
    k.Tage.Items(0)->Sondertage.SondertagWertAnhaengen(1);
    EXPECT_EQ(k.Zelle(8, 3).Text, "?");
    EXPECT_EQ(k.Zelle(8, 3).Grund, KalenderFarben::Fuchsia);
    k.GitterFuellen();
    EXPECT_EQ(k.Zelle(8, 3).Grund, KalenderFarben::Gelb);
}

// SpalteEinfuegen is only enabled after SpalteKopieren. Adding a day after the copy makes the
// counts differ, so the OK answer to the overwrite question leads to an error message and false.
TEST(KalenderBearbeitung, SpalteEinfuegenNachHinzugefuegtenTagenMeldetDieAnzahl) {
    TKalenderBearbeitung k;
    BearbTageAnlegen(k, 5, 2);
    k.GitterFuellen();
    EXPECT_FALSE(k.Aktiviert(TKalenderBefehl::SpalteEinfuegen));
    k.SpalteKopieren();
    EXPECT_TRUE(k.Aktiviert(TKalenderBefehl::SpalteEinfuegen));
    BearbTageAnlegen(k, 1, 2);
    ModalAntworter antworter(mrOk);
    k.Gehe(6, 2);
    EXPECT_FALSE(k.SpalteEinfuegen());
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    EXPECT_EQ(antworter.Anfragen[0].Text,
              "Die ausgewählte Spalte wird mit den Werten aus der Zwischenablage überschrieben.");
    EXPECT_EQ(antworter.Anfragen[0].Knoepfe, Knopf(mbOK) | Knopf(mbAbbrechen));
    EXPECT_EQ(antworter.Anfragen[1].Text,
              "Die ausgewählte Spalte und die Spalte in der Zwischenablage enthalten eine unterschiedliche "
              "Anzahl Tage.");
    EXPECT_EQ(antworter.Anfragen[1].MeldungsArt, mdFehler);
}

// The copy is taken from the column current before Gehe, special day 1, where day 2 holds 2.
// Pasting it over special day 2 gives day 2 the value 2 there.
TEST(KalenderBearbeitung, SpalteKopierenUndEinfuegen) {
    TKalenderBearbeitung k;
    BearbTageAnlegen(k, 4, 2);
    k.Tage.Items(2)->Sondertage.SetWert(1, 2);
    k.GitterFuellen();
    k.SpalteKopieren();
    k.Gehe(6, 2);
    {
        // This responder lives only inside the braces. Cancel at the overwrite question leaves the
        // column as it was.
        ModalAntworter abbrechen(mrCancel);
        EXPECT_FALSE(k.SpalteEinfuegen());
        EXPECT_EQ(k.Wert(2, 2), 1);
    }
    ModalAntworter ok(mrOk);
    EXPECT_TRUE(k.SpalteEinfuegen());
    EXPECT_EQ(k.Wert(2, 2), 2);
    EXPECT_EQ(k.Wert(1, 2), 1);
}

TEST(KalenderBearbeitung, SpalteVerschiebenUndSetzen) {
    TKalenderBearbeitung k;
    BearbTageAnlegen(k, 5, 2);
    k.GitterFuellen();
    ModalAntworter antworter(mrOk);
    // Shifting down puts a yellow 0 at day 0 and keeps the 1s on days 1 to 4. Shifting up gives
    // day 0 its 1 back and leaves the last day at 0.
    EXPECT_TRUE(k.SpalteNachUnten());
    EXPECT_EQ(
        antworter.Anfragen.back().Text,
        "Alle Angaben in der ausgewählten Spalte werden um einen Tag #BBBnach unten#bbb verschoben. Oben "
        "wird ein undefiniertes (gelbes) Feld eingefügt.");
    EXPECT_EQ(k.Zelle(5, 2).Grund, KalenderFarben::Gelb);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(k.Wert(i, 1), 1) << i;
    EXPECT_TRUE(k.SpalteNachOben());
    EXPECT_EQ(k.Wert(0, 1), 1);
    EXPECT_EQ(k.Wert(4, 1), 0);

    k.Gehe(6, 2);
    // BisHierSetzen sets every day from the first day up to the current row's day, here day 0.
    // AbHierSetzen at row 5 sets day 3 and every later day.
    k.BisHierSetzen(2);
    EXPECT_EQ(k.Wert(0, 2), 2);
    EXPECT_EQ(k.Wert(1, 2), 1);
    k.Gehe(6, 5);
    k.AbHierSetzen(0);
    EXPECT_EQ(k.Wert(2, 2), 1);
    EXPECT_EQ(k.Wert(3, 2), 0);
    EXPECT_EQ(k.Wert(4, 2), 0);
    // Invertieren swaps 1 and 2 in the column and leaves 0 as it is.
    k.Invertieren();
    EXPECT_EQ(k.Wert(0, 2), 1);
    EXPECT_EQ(k.Wert(1, 2), 2);
    EXPECT_EQ(k.Wert(3, 2), 0);
    k.GanzeSpalteSetzen(2);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(k.Wert(i, 2), 2);

    // The selection spans columns 5 and 6 (special days 1 and 2) and rows 3 and 4 (days 1 and 2).
    // AuswahlSetzen(0) clears only those cells; days 0 and 3 keep 1 and 2.
    k.Gehe(5, 3);
    k.AuswahlRechts = 6;
    k.AuswahlUnten = 4;
    EXPECT_TRUE(k.Aktiviert(TKalenderBefehl::AuswahlGelb));
    k.AuswahlSetzen(0);
    EXPECT_EQ(k.Wert(1, 1), 0);
    EXPECT_EQ(k.Wert(2, 2), 0);
    EXPECT_EQ(k.Wert(3, 2), 2);
    EXPECT_EQ(k.Wert(0, 1), 1);
}

TEST(KalenderBearbeitung, SondertagHinzufuegenGibtJedemTagEinenWert) {
    TKalenderBearbeitung k;
    BearbTageAnlegen(k, 3, 2);
    k.GitterFuellen();
    // The new special day 3 appears in column 7 with "/" for every day, here day 2 in row 4.
    k.SondertagHinzufuegen();
    EXPECT_EQ(k.SondertagAnzahl, 3);
    EXPECT_EQ(k.Zelle(7, 4).Text, "/");
}

TEST(KalenderBearbeitung, Beschriftungen) {
    TSondertage tabelle;
    BearbSondertageAnlegen(tabelle, 1);
    TKalenderBearbeitung k;
    BearbTageAnlegen(k, 2, 2);
    k.Tage.Items(0)->Tagesname = "Feiertag";
    k.Sondertage = &tabelle;
    k.GitterFuellen();
    // The first cell selected is special day 1, which the table names "Tag 1". The date label puts
    // the day's Tagesname in parentheses.
    EXPECT_EQ(k.SondertagNameText(), "Sondertag 1:");
    EXPECT_EQ(k.SondertagText(), "Tag 1");
    EXPECT_EQ(k.DatumText(), "Mo., 2. März 2026 (Feiertag)");
    k.Gehe(6, 3);
    // Special day 2 is missing from the table, and the label says so instead of giving a name.
    EXPECT_EQ(k.SondertagText(), "<Sondertag 2 ist nicht in Sondertageliste vorhanden>");
    EXPECT_EQ(k.DatumText(), "Di., 3. März 2026");
    // Column 2 is not a special-day column, so both special-day labels become generic or empty.
    // Row 5 would be day 3, but only two days exist, so the 4th day is reported as missing.
    k.Gehe(2, 5);
    EXPECT_EQ(k.SondertagNameText(), "Sondertag:");
    EXPECT_EQ(k.SondertagText(), "");
    EXPECT_EQ(k.DatumText(), "<Der 4. Tag ist nicht im Kalender enthalten>");
    k.Sondertage = nullptr;
    EXPECT_EQ(k.SondertagText(), "<Keine Sondertage verfügbar>");
}

TEST(KalenderBearbeitung, MusterbitfeldEinerWoche) {
    TKalenderBearbeitung k;
    BearbTageAnlegen(k, 3, 1, "2025");
    BearbTageAnlegen(k, 7, 1, "2026");  // Monday 2.3. to Sunday 8.3.2026 again
    // One digit per weekday from Monday to Sunday, taken from the VTag values of the 2026 days. A
    // Geltung with no days gives "".
    EXPECT_EQ(k.Musterbitfeld("2026"), "1111123");
    EXPECT_EQ(k.Musterbitfeld("2027"), "");
}

}  // namespace
