// The texts of the splash window.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "settings/ablage/Versionsdaten.h"
#include "shell/start/StartUpTexte.h"
#include "tests/shell/BeispielSystem.h"
#include "timetable/kalender/QuoradaKalender.h"

namespace {

TEST(StartUpTexte, OhneKalenderUndOhneIndex) {
    TVersionsdaten v;
    v.AusgabeInhaltlich = "Rabenwalder Land";
    v.Geltungszeit = "2026";
    v.Revision = "2026.001";
    const TStartUpTexte t = StartUpTexteErmitteln(v, nullptr, "GIBTESNICHT\\");
    EXPECT_EQ(t.Ausgabe, "Ausgabe Rabenwalder Land");
    EXPECT_EQ(t.Version, "Version 5.4s  (DL)");
    EXPECT_EQ(t.Periode, "2026");
    EXPECT_EQ(t.Stand, "??? (Rev. 2026.001)");
}

// The sample system is copied into a temporary folder, and its version file and calendar are read
// from that copy.
TEST(StartUpTexte, PeriodeAusDemKalenderDesBeispiels) {
    QTemporaryDir ordner;
    const std::string system = BeispielKopieren(std::filesystem::path(ordner.path().toStdString()));
    TVersionsdaten v;
    v.LoadFromFile(system + "Version.txt");
    TQuoradaKalender kalender;
    kalender.DateinameSetzen(system + "DATA\\KALENDER.TXT");
    const TStartUpTexte t = StartUpTexteErmitteln(v, &kalender, "PLAENE\\");
    const std::string jahr = v.Geltungszeit;
    // The calendar turns the year of Geltungszeit into a range from 1 January to 31 December, with
    // the year repeated in parentheses.
    EXPECT_EQ(t.Periode, "1.1." + jahr + " - 31.12." + jahr + "  (" + jahr + ")");
    // An unreadable calendar: the label with the calendar error.
    TQuoradaKalender kaputt;
    // With a calendar file name that cannot be read, the period falls back to Geltungszeit.
    kaputt.DateinameSetzen(system + "DATA\\FEHLT.TXT");
    EXPECT_EQ(StartUpTexteErmitteln(v, &kaputt, "PLAENE\\").Periode, jahr + " (Kalenderfehler!)");
}

}  // namespace
