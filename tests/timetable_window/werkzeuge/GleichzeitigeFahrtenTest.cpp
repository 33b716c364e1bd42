// The count of simultaneous trips: the intervals of a time range, a trip counted once per interval it
// travels in (not while it stands at a stop, not in the minute of its arrival), the night plans of the
// night type, the lock of a plan released when its count fails, the CSV lines and the chart's axes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/tabellen/CsvDokument.h"
#include "foundation/zeit/DatumZeit.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/module/GleichzeitigeFahrtenEinstellungen.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable_window/werkzeuge/GleichzeitigeFahrten.h"
#include "timetable_window/werkzeuge/GleichzeitigeFahrtenAusdruck.h"
#include "timetable_window/werkzeuge/SaeulenDiagrammSeite.h"

namespace {

// A Monday, so the calendar below gives it day type 1.
const TDateTime GlzMontag = DatumKodieren(2026, 3, 9);

// Times are hours times 100 plus minutes. 2700 is 27:00, which is 3:00 on the next day.
TGleichzeitigeFahrtenEinstellungen GlzEinstellungen(int intervall, int von, int bis) {
    TGleichzeitigeFahrtenEinstellungen e;
    e.VDatum = GlzMontag;
    e.Intervall = intervall;
    e.VonZeit = von;
    e.BisZeit = bis;
    return e;
}

// Joins the cells of one CSV row with ';'.
std::string GlzCsvZeile(const TCSVDocument& csv, int i) {
    const TMyStringList& z = *csv.Rows(i);
    std::string text;
    for (int k = 0; k < z.Count(); ++k) text += (k > 0 ? ";" : "") + z[k];
    return text;
}

class GleichzeitigeFahrtenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Weekdays type 1, Saturday 2, Sunday 3; the night services of every night type 3.
        system.Kalender(DatumKodieren(2026, 3, 1), DatumKodieren(2026, 3, 31), [](TDateTime d) {
            const int w = Wochentag(d);
            return std::pair<int, int>{w == 0 ? 3 : w == 6 ? 2 : 1, 3};
        });
        PlanerUmgebungBinden(umgebung);
    }

    // The count of the interval beginning at the time.
    int Anzahl(const TGleichzeitigeFahrten& f, int von) const {
        // -1 means no interval starts at this time. The EXPECT then fails and -1 is returned.
        const int i = f.IntervallSuchen(von);
        EXPECT_GE(i, 0) << von;
        return i < 0 ? -1 : f.GetItem(i)->Anzahl;
    }

    FahrplanTestSystem system;
    TPlanerUmgebung umgebung;
};

// 24 hours in 10-minute steps gives 144 intervals, each running from its start to start+9. The CSV
// prints 26:50 as 02:50:00, and its header makes 145 rows.
TEST(GleichzeitigeFahrtenIntervalle, VonDreiBisSiebenundzwanzigUhrInZehnMinuten) {
    TGleichzeitigeFahrten f;
    f.IntervalleBilden(GlzEinstellungen(10, 300, 2700));
    ASSERT_EQ(f.Count(), 144);
    EXPECT_EQ(f.GetItem(0)->VonZeit, 300);
    EXPECT_EQ(f.GetItem(0)->BisZeit, 309);
    EXPECT_EQ(f.GetItem(143)->VonZeit, 2650);
    EXPECT_EQ(f.GetItem(143)->BisZeit, 2659);
    const auto csv = f.AlsCSV();
    ASSERT_EQ(csv->Count(), 145);
    EXPECT_EQ(GlzCsvZeile(*csv, 0), "VON;BIS;ANZ");
    EXPECT_EQ(GlzCsvZeile(*csv, 1), "03:00:00;03:09:00;0");
    EXPECT_EQ(GlzCsvZeile(*csv, 144), "02:50:00;02:59:00;0");
}

// Steps of 120 minutes from 3:00 start at 300, 500 and 700. The last starts before 8:00 and runs
// to 859. Equal start and end times give no intervals, and the highest count is then 0.
TEST(GleichzeitigeFahrtenIntervalle, ZweiStundenUndLetztesUeberDasEnde) {
    TGleichzeitigeFahrten f;
    f.IntervalleBilden(GlzEinstellungen(120, 300, 800));
    ASSERT_EQ(f.Count(), 3);
    EXPECT_EQ(f.GetItem(0)->BisZeit, 459);
    EXPECT_EQ(f.GetItem(1)->VonZeit, 500);
    EXPECT_EQ(f.GetItem(1)->BisZeit, 659);
    EXPECT_EQ(f.GetItem(2)->VonZeit, 700);
    EXPECT_EQ(f.GetItem(2)->BisZeit, 859);  // ends after 8:00
    EXPECT_EQ(f.IntervallSuchen(900), -1);

    TGleichzeitigeFahrten leer;
    leer.IntervalleBilden(GlzEinstellungen(10, 800, 800));
    EXPECT_EQ(leer.Count(), 0);
    EXPECT_EQ(leer.HoechsteAnzahl(), 0);
}

// Trip 1 runs in 7:58 to 7:59, 8:00 to 8:05 and then arrives. Trip 2 runs from 8:20 to 8:24, and
// -1 leaves it no time at stop 3.
TEST_F(GleichzeitigeFahrtenTest, FahrtUeberDieVolleStundeZaehltInBeidenIntervallenEinmal) {
    // Trip 1 7:58 -> 8:03 -> 8:06; trip 2 8:20 -> 8:25.
    system.Speichern(FahrplanTestSystem::Plan("1H", 1, {{1, {758, 820}}, {2, {803, 825}}, {3, {806, -1}}}));
    TGleichzeitigeFahrten f;
    f.Zaehlen(umgebung, GlzEinstellungen(10, 700, 900));
    EXPECT_EQ(f.VTag, 1);
    EXPECT_EQ(f.VTagNacht, 3);
    EXPECT_EQ(Anzahl(f, 750), 1);
    EXPECT_EQ(Anzahl(f, 800), 1);  // 8:00 to 8:02 and 8:03 to 8:05: one trip, counted once
    EXPECT_EQ(Anzahl(f, 810), 0);
    EXPECT_EQ(Anzahl(f, 820), 1);
    EXPECT_EQ(Anzahl(f, 740), 0);
    EXPECT_EQ(f.HoechsteAnzahl(), 1);
}

// In 5-minute intervals the trip runs 8:05 to 8:09, stands 8:10 to 8:14, runs 8:15 to 8:19 and
// arrives at 8:20.
TEST_F(GleichzeitigeFahrtenTest, AufenthaltUndAnkunftsminuteZaehlenNicht) {
    // Arrival row 8:10 and departure row 8:15 of one stop.
    system.Speichern(FahrplanTestSystem::Plan("2H", 1, {{1, {805}}, {2, {810}}, {2, {815}}, {3, {820}}}));
    TGleichzeitigeFahrten f;
    f.Zaehlen(umgebung, GlzEinstellungen(5, 800, 830));
    EXPECT_EQ(Anzahl(f, 800), 0);
    EXPECT_EQ(Anzahl(f, 805), 1);
    EXPECT_EQ(Anzahl(f, 810), 0);  // standing at the stop
    EXPECT_EQ(Anzahl(f, 815), 1);
    EXPECT_EQ(Anzahl(f, 820), 0);  // the minute of arrival
}

// Five plans at 9:00. Only 3H (day type 1) and N5H (night type 3, built with the extra argument
// 12) are counted. 4H is excluded by XXX, 6H by its day type, and 7H has night type 3 but lacks
// that argument. The progress text names only the plans searched, and it is closed once.
TEST_F(GleichzeitigeFahrtenTest, NachtplanDerNachtartZaehltAuchMitXXX) {
    auto tag = FahrplanTestSystem::Plan("3H", 1, {{1, {900}}, {2, {905}}});
    auto tagXXX = FahrplanTestSystem::Plan("4H", 1, {{1, {900}}, {2, {905}}});
    tagXXX->Geltungszeit = "XXX";
    auto nacht = FahrplanTestSystem::Plan("N5H", 3, {{1, {900}}, {2, {905}}}, 12);
    nacht->Geltungszeit = "XXX";
    auto andereArt = FahrplanTestSystem::Plan("6H", 2, {{1, {900}}, {2, {905}}});
    auto busDerNachtart = FahrplanTestSystem::Plan("7H", 3, {{1, {900}}, {2, {905}}});
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(std::move(tag));
    plaene.push_back(std::move(tagXXX));
    plaene.push_back(std::move(nacht));
    plaene.push_back(std::move(andereArt));
    plaene.push_back(std::move(busDerNachtart));
    system.Speichern(std::move(plaene));

    TGleichzeitigeFahrten f;
    std::vector<std::string> meldungen;
    int geschlossen = 0;
    TGleichzeitigeFahrtenAnzeige anzeige;
    anzeige.KurzMeldungZeigen = [&](const std::string& t) { meldungen.push_back(t); };
    anzeige.KurzMeldungSchliessen = [&] { ++geschlossen; };
    f.Zaehlen(umgebung, GlzEinstellungen(10, 900, 910), anzeige);
    EXPECT_EQ(Anzahl(f, 900), 2);  // 3H and the night line N5H
    EXPECT_EQ(meldungen,
              (std::vector<std::string>{"Fahrpläne werden durchsucht ... ", "Linie: 3H", "Linie: N5H"}));
    EXPECT_EQ(geschlossen, 1);
}

// The progress callback throws on the first plan. The exception must pass through, the plan's lock
// count must be back at 0, and the progress text is still closed once.
TEST_F(GleichzeitigeFahrtenTest, FehlerBeimZaehlenGibtDieSperreDesPlansFrei) {
    system.Speichern(FahrplanTestSystem::Plan("1H", 1, {{1, {758}}, {2, {803}}}));
    TGleichzeitigeFahrten f;
    int geschlossen = 0;
    TGleichzeitigeFahrtenAnzeige anzeige;
    anzeige.KurzMeldungZeigen = [](const std::string& t) {
        if (t.rfind("Linie: ", 0) == 0) throw std::runtime_error("gestört");
    };
    anzeige.KurzMeldungSchliessen = [&] { ++geschlossen; };
    EXPECT_THROW(f.Zaehlen(umgebung, GlzEinstellungen(10, 700, 900), anzeige), std::runtime_error);
    const auto plan = Gesamtfahrplan->LinienPlanHolen("1H", 1);
    ASSERT_TRUE(plan);
    EXPECT_EQ(Gesamtfahrplan->Cache.Sperre(plan.get()), 0);
    EXPECT_EQ(geschlossen, 1);
}

// A trip from 26:45 to 26:52 counts in 26:40 to 26:49 and in 26:50 to 26:59. The file starts with
// the CRLF-ended header and ends with the last row plus CRLF.
TEST_F(GleichzeitigeFahrtenTest, CSVDateiEndetMitDerLetztenZeile) {
    system.Speichern(FahrplanTestSystem::Plan("1H", 1, {{1, {2645}}, {2, {2652}}}));
    TGleichzeitigeFahrten f;
    f.Zaehlen(umgebung, GlzEinstellungen(10, 300, 2700));
    const std::string datei = system.ordner.Text() + "GlZeitFrt.csv";
    f.AlsCSVSpeichern(datei);
    const std::string inhalt = system.ordner.Lesen("GlZeitFrt.csv");
    EXPECT_EQ(inhalt.substr(0, 13), "VON;BIS;ANZ\r\n");
    EXPECT_NE(inhalt.find("\r\n02:40:00;02:49:00;1\r\n"), std::string::npos);
    const std::string letzte = "\r\n02:50:00;02:59:00;1\r\n";
    EXPECT_EQ(inhalt.substr(inhalt.size() - letzte.size()), letzte);
}

// Upper bound and step from the highest count. For example, 37 gives 40 in steps of 5, 40 gives
// 45, 51 changes to steps of 10 and gives 60, and 101 gives 150 in steps of 50.
TEST(GleichzeitigeFahrtenSkala, ObereGrenzeUndSchritt) {
    const struct {
        int Hoechste, Oben, Schritt;
    } faelle[] = {{0, 5, 1},    {5, 5, 1},      {6, 10, 5},     {37, 40, 5},    {40, 45, 5},    {50, 55, 5},
                  {51, 60, 10}, {100, 110, 10}, {101, 150, 50}, {500, 550, 50}, {501, 600, 100}};
    for (const auto& f : faelle) {
        int oben = 0, schritt = 0;
        SaeulenDiagrammSkala(f.Hoechste, oben, schritt);
        EXPECT_EQ(oben, f.Oben) << f.Hoechste;
        EXPECT_EQ(schritt, f.Schritt) << f.Hoechste;
    }
}

// Label step and tick step from the bar length and the number of hours. For example, length 10
// over 24 hours gives 12 and 6, and zero hours gives 1 and 1.
TEST(GleichzeitigeFahrtenSkala, BeschriftungsUndStrichschritte) {
    const struct {
        int Laenge, Stunden, E, F;
    } faelle[] = {{10, 24, 12, 6}, {10, 12, 6, 3}, {10, 6, 3, 3},   {5, 4, 3, 3},
                  {1, 2, 10, 5},   {10, 0, 1, 1},  {120, 24, 1, 1}, {30, 1, 1, 1}};
    for (const auto& f : faelle) {
        int e = 0, s = 0;
        SaeulenDiagrammZeitschritte(f.Laenge, f.Stunden, e, s);
        EXPECT_EQ(e, f.E) << f.Laenge << " " << f.Stunden;
        EXPECT_EQ(s, f.F) << f.Laenge << " " << f.Stunden;
    }
}

}  // namespace
