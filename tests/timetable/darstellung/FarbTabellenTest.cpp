// The colour tables: the user's FARBUSR.TXT over the system's FARBSYS.TXT, RGB or CMYK by output kind and
// colour system, and bad lines reported after the read.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "foundation/druck/Farben.h"
#include "foundation/system/Fehler.h"
#include "tests/common/TempOrdner.h"
#include "timetable/darstellung/FarbTabellen.h"

namespace {

// Both files share this header, and each test's data lines follow it.
const char* Kopf = "FARBE;NAME;R;G;B;C;M;Y;K;FPBFSTR;DOSCOL\r\n";

class FarbTabellenTest : public ::testing::Test {
protected:
    // The user file is written only when user text is given, but its path is always passed to the
    // load, so a test without it loads from a missing user file.
    void Laden(const std::string& system, const std::string& benutzer = {}) {
        ordner.Schreiben("FARBSYS.TXT", Kopf + system);
        if (!benutzer.empty()) ordner.Schreiben("FARBUSR.TXT", Kopf + benutzer);
        tabellen.LoadFromFiles(SystemPfad(), ordner.Text() + "FARBUSR.TXT");
    }
    std::string SystemPfad() const { return ordner.Text() + "FARBSYS.TXT"; }

    TempOrdner ordner;
    TFarbTabellen tabellen;
};

// User record 1 replaces system record 1 completely, colour and name alike; an unknown id gives
// clNone from Farbe and the caller's default from FarbeOderStandard.
TEST_F(FarbTabellenTest, BenutzerfarbeUeberschreibtSystemfarbe) {
    Laden("1;Rot;255;0;0;;;;;rot;\r\n2;Grün;0;255;0;;;;;;\r\n", "1;Eigenes Rot;128;0;0;;;;;;\r\n");
    EXPECT_EQ(tabellen.Farbe(1, 0), PaletteRGB(128, 0, 0));
    EXPECT_EQ(tabellen.Farbe(2, 0), PaletteRGB(0, 255, 0));
    EXPECT_EQ(tabellen.FindFarbe(1)->NAME, "Eigenes Rot");
    EXPECT_EQ(tabellen.FindFarbe(3), nullptr);
    EXPECT_EQ(tabellen.Farbe(3, 0), clNone);
    EXPECT_EQ(tabellen.FarbeOderStandard(3, 0, PaletteRGB(1, 2, 3)), PaletteRGB(1, 2, 3));
    // The user's record has no FPBFSTR: the default text, not the system record's.
    EXPECT_EQ(tabellen.FarbText(1, "std"), "std");
    EXPECT_EQ(tabellen.FarbText(3, "std"), "std");
}

// Without a user file, no user colours load and the system text applies; a missing system file
// throws EInOutError.
TEST_F(FarbTabellenTest, FehlendeBenutzertabelleIstKeinFehler) {
    Laden("1;Rot;255;0;0;;;;;rot;\r\n");
    EXPECT_EQ(tabellen.BenutzerFarben.Count(), 0);
    EXPECT_EQ(tabellen.FarbText(1, "std"), "rot");
    TFarbTabellen ohne;
    EXPECT_THROW(ohne.LoadFromFiles(ordner.Text() + "FEHLT.TXT", ordner.Text() + "FARBUSR.TXT"), EInOutError);
}

struct TFarbwahlFall {
    const char* Name;
    int Ausgabeart;
    int Farbsystem;
    // True when the expected colour is the record's CMYK value rather than its RGB value.
    bool Cmyk;  // the CMYK colour is taken
};

void PrintTo(const TFarbwahlFall& fall, std::ostream* os) {
    *os << fall.Name;
}

class FarbwahlTest : public FarbTabellenTest, public ::testing::WithParamInterface<TFarbwahlFall> {};

// The record carries both RGB and CMYK. By the cases below, CMYK is taken for output kind 2, and
// for kind 0 with colour system 1; RGB is taken in every other listed case.
TEST_P(FarbwahlTest, RGBOderCMYKZuerst) {
    Laden("1;Beides;255;0;0;0;100;100;0;;\r\n");
    const TFarbwahlFall& fall = GetParam();
    const TFarbe erwartet = fall.Cmyk ? CMYKZuFarbe(0, 100, 100, 0) : PaletteRGB(255, 0, 0);
    // The argument order is id, colour system, then output kind.
    EXPECT_EQ(tabellen.Farbe(1, fall.Farbsystem, fall.Ausgabeart), erwartet);
}

INSTANTIATE_TEST_SUITE_P(Alle, FarbwahlTest,
                         ::testing::Values(TFarbwahlFall{"Ausgabe1System1", 1, 1, false},
                                           TFarbwahlFall{"Ausgabe2System0", 2, 0, true},
                                           TFarbwahlFall{"Ausgabe0System1", 0, 1, true},
                                           TFarbwahlFall{"Ausgabe0System0", 0, 0, false},
                                           TFarbwahlFall{"Ausgabe3System2", 3, 2, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// With output kind 1 the RGB is normally chosen, but RGB -1 or a component of 256 counts as
// undefined, so the CMYK value is used instead.
TEST_F(FarbTabellenTest, UndefiniertesRGBNimmtCMYK) {
    Laden("1;NurCMYK;-1;-1;-1;10;20;30;40;;\r\n2;Zu hell;256;0;0;0;0;0;50;;\r\n");
    EXPECT_EQ(tabellen.Farbe(1, 0, 1), CMYKZuFarbe(10, 20, 30, 40));
    EXPECT_EQ(tabellen.Farbe(2, 0, 1), CMYKZuFarbe(0, 0, 0, 50));
}

TEST_F(FarbTabellenTest, FehlerhafteZeilenBeiderDateienInEinerMeldung) {
    std::string system = Kopf;
    system +=
        "1;Rot;255;0;0;;;;;;\r\nx;Kaputt;1;2;3;;;;;;\r\n% Kommentar\r\n3;Blau;0;0;2x5;;;;;;\r\n"
        "4;Gelb;255;255;0;;;;;;\r\n";
    std::string benutzer = Kopf;
    benutzer += "\r\n5;Grau;;;;0;0;0;50;;\r\n;Ohne Nummer;1;1;1;;;;;;\r\n";
    ordner.Schreiben("FARBSYS.TXT", system);
    ordner.Schreiben("FARBUSR.TXT", benutzer);
    try {
        // The load reads both files completely and then throws one error, naming the system file,
        // whose reason lists the bad lines of both.
        tabellen.LoadFromFiles(SystemPfad(), ordner.Text() + "FARBUSR.TXT");
        FAIL() << "keine Meldung";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.DateiName, SystemPfad());
        EXPECT_NE(e.Grund.find("Zeile 3: FARBE 'x' ist keine ganze Zahl"), std::string::npos) << e.Grund;
        EXPECT_NE(e.Grund.find("Zeile 5: B '2x5' ist keine ganze Zahl"), std::string::npos) << e.Grund;
        EXPECT_NE(e.Grund.find("FARBUSR.TXT"), std::string::npos) << e.Grund;
        EXPECT_NE(e.Grund.find("Zeile 4: FARBE '' ist keine ganze Zahl"), std::string::npos) << e.Grund;
    }
    // The good lines of both files are in force.
    EXPECT_EQ(tabellen.SystemFarben.Count(), 2);
    EXPECT_EQ(tabellen.Farbe(4, 0), PaletteRGB(255, 255, 0));
    EXPECT_EQ(tabellen.Farbe(5, 0), CMYKZuFarbe(0, 0, 0, 50));
}

}  // namespace
