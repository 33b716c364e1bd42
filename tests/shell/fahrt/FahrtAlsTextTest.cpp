// The clipboard text of the shown journey: one fixed-width line per detail row after the first, for a
// table of small journeys over the stops of the shell's test system.
#include <gtest/gtest.h>

#include <functional>

#include "planner/grund/PlanerUmgebung.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/fahrt/FahrtAlsText.h"
#include "shell/fahrt/FahrtDetailzeilen.h"
#include "tests/shell/FahrtenFixture.h"
#include "tests/shell/ShellTestSystem.h"
#include "timetable/haltestellen/Ort.h"

namespace {

std::string Blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// A name column: the name right-aligned in 30 characters.
std::string Spalte(const std::string& name) {
    return Blanks(30 - static_cast<int>(name.size())) + name;
}

struct TTextFall {
    const char* Name;
    std::function<std::unique_ptr<TFahrt>()> Fahrt;
    TFahrtTextOptionen Optionen;
    std::vector<std::string> Zeilen;
};

std::ostream& operator<<(std::ostream& os, const TTextFall& f) {
    return os << f.Name;
}

// Travels on 14.3.2026, a Monday-to-Friday type in the fixture's names.
std::unique_ptr<TFahrt> Datiert(std::unique_ptr<TFahrt> f) {
    TFahrtDaten& d = f->FahrtDaten;
    d.VDatum = 46095;
    d.FDatum = 46096;
    d.VTagV = d.VTag = d.FTag = 1;
    d.GZeit = "2026";
    return f;
}

// Stops 1 "Bf. Altona", 2 "Markt", 4 "Marktplatz", 5 "Altmarkt" (ShellTestSystem).
std::unique_ptr<TFahrt> ZweiLinien() {
    return Datiert(FixtureFahrt({{"5H", 1, 4, 750, 810}, {"12R", 4, 2, 815, 845}}));
}

std::unique_ptr<TFahrt> StrasseAlsStart() {
    auto f = Datiert(FixtureFahrt({{"Fuß", 1, 4, 745, 755}, {"5H", 4, 2, 800, 820}}));
    f->Start = std::make_unique<TOrt>();
    f->Start->Kategorie = 2;
    f->Start->SetName("Hauptstraße der Gemeinde Altenkirchen Nr.");  // 41 characters
    return f;
}

std::unique_ptr<TFahrt> NullMinutenFussweg() {
    return Datiert(FixtureFahrt({{"7H", 1, 4, 800, 815}, {"Fuß", 4, 5, 815, 815}, {"12R", 5, 2, 820, 850}}));
}

std::unique_ptr<TFahrt> MitWlanUndTarif() {
    auto f = Datiert(FixtureFahrt({{"5H", 1, 2, 805, 840}}));
    f->TeilFahrten.GetItem(0)->TFLB = TTeilFahrt::LBWLAN;
    f->Tarifdaten.EinzelTarifDaten.PreisEUR = 2.4;
    f->Tarifdaten.EinzelTarifDaten.Tasten = "12";
    f->Tarifdaten.EinzelTarifDaten.QDPreisstufen = "Preisstufe 1";
    return f;
}

// 5 from Bf. Altona over Marktplatz, the via stop, to Markt on one trip, leaving Marktplatz at 8:10 (or
// at 8:12 after a wait).
std::unique_ptr<TFahrt> UeberMarktplatz(int weiterAb) {
    auto f = Datiert(FixtureFahrt({{"5H", 1, 4, 750, 810}, {"5H", 4, 2, weiterAb, 845}}));
    f->UberHSt = 4;
    for (int i = 0; i < 2; ++i)
        f->TeilFahrten.GetItem(i)->TFEndstation = f->TeilFahrten.GetItem(i)->TFWEndstation = 2;
    return f;
}

const std::string Gueltig = "Gültig am 14.3.2026 (Montag - Freitag)";
const std::string Zweilinien1 = "ab   " + Spalte("Bf. Altona") + "   7.50 Uhr     5 Marktplatz";
const std::string Zweilinien2 = "an   " + Spalte("Marktplatz") + "   8.10 Uhr";
const std::string Zweilinien3 = "ab   " + Spalte("Marktplatz") + "   8.15 Uhr    12 Markt";
const std::string Zweilinien4 = "an   " + Spalte("Markt") + "   8.45 Uhr";

class FahrtAlsTextTest : public ::testing::TestWithParam<TTextFall> {
protected:
    FahrtAlsTextTest() {
        umgebung.Haltestellen = &system.haltestellen;
        umgebung.Erweitert = &erweitert;
        erweitert.VTageNamen = {"--", "Montag - Freitag", "Samstag", "Sonntag", "", "", ""};
        erweitert.VTageAbk = {"--", "Mo-Fr", "Sa", "So", "", "", ""};
    }

    ShellTestSystem system;
    TErweiterteEinstellungen erweitert;
    TPlanerUmgebung umgebung;
};

}  // namespace

TEST_P(FahrtAlsTextTest, ZeilenWieDieDetailliste) {
    const TTextFall& fall = GetParam();
    const auto fahrt = fall.Fahrt();
    const TDetailDaten daten = DetailDatenAusFahrt(*fahrt);
    TDetailOptionen o;
    o.Fahrradhinweise = fall.Optionen.Fahrradhinweise;
    o.Abfahrtsbereiche = fall.Optionen.Abfahrtsbereiche;
    o.Gleise = fall.Optionen.Gleise;
    const std::vector<std::string> codes = DetailzeilenCodes(daten, o);
    const std::vector<std::string> text = FahrtAlsText(daten, *fahrt, codes, fall.Optionen, umgebung);
    // One line per row after the 1-pixel first row, in the same order.
    ASSERT_EQ(text.size() + 1, codes.size());
    ASSERT_EQ(text.size(), fall.Zeilen.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        EXPECT_EQ(text[i], fall.Zeilen[i])
            << "row " << codes[i + 1] << "\n[" << text[i] << "]\n[" << fall.Zeilen[i] << "]";
}

INSTANTIATE_TEST_SUITE_P(
    Fahrten, FahrtAlsTextTest,
    ::testing::Values(
        TTextFall{
            "ZweiLinien",
            ZweiLinien,
            {},
            {Zweilinien1, Zweilinien2, "     5 min", Zweilinien3, Zweilinien4, "Fahrzeit: 55 min", Gueltig}},
        // Staying seated through the via stop: one ride, the via stop a row like an intermediate stop.
        TTextFall{"UeberHaltestelle",
                  [] { return UeberMarktplatz(810); },
                  {},
                  {"ab   " + Spalte("Bf. Altona") + "   7.50 Uhr     5 Markt ü. Marktplatz",
                   "|    " + Spalte("Marktplatz") + "   8.10 Uhr", "an   " + Spalte("Markt") + "   8.45 Uhr",
                   "Fahrzeit: 55 min", Gueltig}},
        // The bus waits at the via stop: its arrival and departure, no transfer, the line not again.
        TTextFall{
            "UeberHaltestelleMitAufenthalt",
            [] { return UeberMarktplatz(812); },
            {},
            {"ab   " + Spalte("Bf. Altona") + "   7.50 Uhr     5 Markt ü. Marktplatz",
             "an   " + Spalte("Marktplatz") + "   8.10 Uhr", "ab   " + Spalte("Marktplatz") + "   8.12 Uhr",
             "an   " + Spalte("Markt") + "   8.45 Uhr", "Fahrzeit: 55 min", Gueltig}},
        // A start street of 41 characters: its first 30, which fill the column.
        TTextFall{"StrasseAlsStart",
                  StrasseAlsStart,
                  {},
                  {"ab   Hauptstraße der Gemeinde Alten" + std::string("   7.45 Uhr       Fußweg (10 min)"),
                   "an   " + Spalte("Marktplatz") + "   7.55 Uhr", "     5 min",
                   "ab   " + Spalte("Marktplatz") + "   8.00 Uhr     5 Markt",
                   "an   " + Spalte("Markt") + "   8.20 Uhr", "Fahrzeit: 35 min", Gueltig}},
        // A footpath of no minutes: no time, ten blanks on its departure line, nine on its arrival line; no
        // transfer time before it.
        TTextFall{"NullMinutenFussweg",
                  NullMinutenFussweg,
                  {},
                  {"ab   " + Spalte("Bf. Altona") + "   8.00 Uhr     7 Marktplatz",
                   "an   " + Spalte("Marktplatz") + "   8.15 Uhr", "",
                   "ab   " + Spalte("Marktplatz") + "  " + Blanks(10) + "      Fußweg",
                   "an   " + Spalte("Altmarkt") + "  " + Blanks(9), "     5 min",
                   "ab   " + Spalte("Altmarkt") + "   8.20 Uhr    12 Markt",
                   "an   " + Spalte("Markt") + "   8.50 Uhr", "Fahrzeit: 50 min", Gueltig}},
        // "&Tarif" unticked: the fare row is an empty line; the WLAN note row is always one.
        TTextFall{"OhneTarif",
                  MitWlanUndTarif,
                  {},
                  {"ab   " + Spalte("Bf. Altona") + "   8.05 Uhr     5 Markt WLAN",
                   "an   " + Spalte("Markt") + "   8.40 Uhr", "Fahrzeit: 35 min", Gueltig, "", ""}},
        TTextFall{"MitTarif",
                  MitWlanUndTarif,
                  {true, false, false, false},
                  {"ab   " + Spalte("Bf. Altona") + "   8.05 Uhr     5 Markt WLAN",
                   "an   " + Spalte("Markt") + "   8.40 Uhr", "Fahrzeit: 35 min", Gueltig, "",
                   "Einzelkarte: 2,40 EUR, Kürzel 12, Preisstufe 1"}}),
    [](const ::testing::TestParamInfo<TTextFall>& info) { return std::string(info.param.Name); });

TEST(FahrtAlsTextZusammenTest, JedeZeileMitCrLf) {
    EXPECT_EQ(FahrtTextZusammenfuegen({"ab", "", "an"}), "ab\r\n\r\nan\r\n");
    EXPECT_EQ(FahrtTextZusammenfuegen({}), "");
}

// A night bus before noon after a night of another day type: the two abbreviations joined by "|".
TEST(FahrtAlsTextNachtTest, GueltigkeitDerNachtOhneLeerzeichen) {
    ShellTestSystem system;
    TErweiterteEinstellungen erweitert;
    erweitert.VTageNamen = {"--", "Montag - Freitag", "Samstag", "Sonntag", "", "", ""};
    erweitert.VTageAbk = {"--", "Mo-Fr", "Sa", "So", "", "", ""};
    TPlanerUmgebung umgebung;
    umgebung.Haltestellen = &system.haltestellen;
    umgebung.Erweitert = &erweitert;
    auto f = Datiert(FixtureFahrt({{"N1H", 1, 2, 110, 140}}));
    f->TeilFahrten.GetItem(0)->TFLinie_VMittel = 12;
    f->FahrtDaten.VTagV = 3;
    const TDetailDaten daten = DetailDatenAusFahrt(*f);
    const std::vector<std::string> codes = DetailzeilenCodes(daten, {});
    const std::vector<std::string> text = FahrtAlsText(daten, *f, codes, {}, umgebung);
    ASSERT_EQ(codes.back(), "G");
    EXPECT_EQ(text.back(), "Gültig am 14.3.2026 (So|Mo-Fr)");
}
