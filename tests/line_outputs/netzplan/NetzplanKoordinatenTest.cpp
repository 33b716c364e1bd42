// The hot spots of a network plan: the coordinate file written and read back, hit tests, and the viewer's
// zoom, size and print arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Runden.h"
#include "foundation/text/Codepage.h"
#include "foundation/zeit/DatumZeit.h"
#include "line_outputs/netzplan/NetzplanAnsicht.h"
#include "line_outputs/netzplan/NetzplanKoordinaten.h"
#include "settings/ablage/Programmstart.h"
#include "tests/common/TempOrdner.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// Swaps in a clock that always returns the given time for as long as the object lives; the
// function UhrSetzen hands back is kept and passed to UhrSetzen again on destruction. Copying is
// deleted so that only one object ever hands the kept function back.
class GestellteUhr {
public:
    explicit GestellteUhr(double zeit) : Alt(UhrSetzen([zeit] { return zeit; })) {}
    ~GestellteUhr() { UhrSetzen(Alt); }
    GestellteUhr(const GestellteUhr&) = delete;
    GestellteUhr& operator=(const GestellteUhr&) = delete;

private:
    TUhrFunktion Alt;
};

// Builds a stop list for the tests: thirteen lines written as HALT_1 in a temporary folder, then
// loaded through the pattern HALT_?.
struct HstListe {
    HstListe() {
        // Stop numbers run through the file's lines.
        std::string inhalt;
        for (int nr = 1; nr <= 11; ++nr) inhalt += std::to_string(nr) + ";;Halt " + std::to_string(nr) + "\r\n";
        // Stop 13's raw name carries a comma without a space; the item's Name later reads
        // "Rabenwald, Markt", while the saved text keeps the name as written in the file.
        inhalt += AnsiZuOem("12;;Heidekrug") + "\r\n" + AnsiZuOem("13;;Rabenwald,Markt") + "\r\n";
        tmp.Schreiben("HALT_1", inhalt);
        hst.LoadFromFile(tmp.Text() + "HALT_?");
    }
    TempOrdner tmp;
    THaltestellen hst;
};

TEST(NetzplanKoordinaten, DateiWirdGeschriebenUndGleichGelesen) {
    HstListe liste;
    // The day value plus (9 * 60 + 5) / 1440 = 545 / 1440 of a day, so the header of the saved
    // text reads 9.05.
    GestellteUhr uhr(DatumKodieren(2026, 12, 10) + (9 * 60 + 5) / 1440.0);
    TNetzplanKoordinaten k(&liste.hst);
    k.Neu(12, 345, 67);
    k.Neu(13, 5, 12345);
    EXPECT_EQ(k.Items(1)->Name, "Rabenwald, Markt");
    // Each entry is written with the number, X and Y right-aligned in four places, then "   % "
    // and the name from the stop file. A value wider than four places, such as 12345, is written
    // in full without padding.
    const std::string text = k.SaveToText();
    EXPECT_EQ(text,
              "% Erstellt von Quorada 5.4s am 10. Dezember 2026 um 9.05 Uhr\r\n"
              "%\r\n"
              "  12; 345;  67   % Heidekrug\r\n"
              "  13;   5;12345   % Rabenwald,Markt\r\n");
    TempOrdner ordner;
    k.SaveToFile(ordner.Text() + "koor.txt");
    TNetzplanKoordinaten gelesen(&liste.hst);
    // The file is written as koor.txt and read back as KOOR.TXT, so the load must find it despite
    // the different case.
    gelesen.LoadFromFile(ordner.Text() + "KOOR.TXT");
    ASSERT_EQ(gelesen.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(gelesen.Items(i)->HStNr, k.Items(i)->HStNr);
        EXPECT_EQ(gelesen.Items(i)->X, k.Items(i)->X);
        EXPECT_EQ(gelesen.Items(i)->Y, k.Items(i)->Y);
        EXPECT_EQ(gelesen.Items(i)->Name, k.Items(i)->Name);
    }
}


TEST(NetzplanKoordinaten, ZeilenMitWenigerAlsDreiTeilenZaehlenNicht) {
    TNetzplanKoordinaten k;
    // The two % lines, the two-part line " 1; 2" and the empty line are all skipped. In " 7 ; 10 ;
    // 20 ; mehr % 3;4;5" the spaces around the numbers are accepted, the fourth part and
    // everything after % are ignored, and Name stays empty.
    k.LoadFromText("% Kopf\r\n%\r\n 1; 2\r\n\r\n 7 ; 10 ; 20 ; mehr % 3;4;5\r\n");
    ASSERT_EQ(k.Count(), 1);
    EXPECT_EQ(k.Items(0)->HStNr, 7);
    EXPECT_EQ(k.Items(0)->X, 10);
    EXPECT_EQ(k.Items(0)->Y, 20);
    EXPECT_EQ(k.Items(0)->Name, "");
}

TEST(NetzplanKoordinaten, FehlerBeimLaden) {
    TempOrdner ordner;
    TNetzplanKoordinaten k;
    k.Neu(1, 1, 1);
    EXPECT_THROW(k.LoadFromFile(ordner.Text() + "fehlt.txt"), EInOutError);
    ordner.Schreiben("kaputt.txt", "  1;  2;  3\r\n  4; x5;  6\r\n");
    // "x5" cannot be read as a number. Both the missing file and the broken one throw before the
    // hot spot added earlier is replaced.
    EXPECT_THROW(k.LoadFromFile(ordner.Text() + "kaputt.txt"), EConvertError);
    // The old hot spots stay when the file cannot be read.
    EXPECT_EQ(k.Count(), 1);
}

TEST(NetzplanKoordinaten, FindAtNimmtDenErstenInnerhalbDesRadius) {
    TNetzplanKoordinaten k;
    k.Neu(1, 100, 100);
    k.Neu(2, 103, 100);
    k.Neu(3, 200, 100);
    // FindAt returns the first hot spot in list order whose distance is strictly below the radius.
    // At (102, 100) the first is 2 away.
    EXPECT_EQ(k.FindAt(102, 100, 6)->HStNr, 1);
    EXPECT_EQ(k.FindAt(106, 100, 6)->HStNr, 2);   // 6 from the first: not below the radius
    EXPECT_EQ(k.FindAt(107, 101, 6)->HStNr, 2);   // 7.07 from the first, 4.12 from the second
    EXPECT_EQ(k.FindAt(100, 106, 6), nullptr);
    EXPECT_EQ(k.FindAt(150, 100, 47), nullptr);   // 50, 47 and 50 away
    // Only the second hot spot is 47 away, and 47 < 48.
    EXPECT_EQ(k.FindAt(150, 100, 48)->HStNr, 2);
    EXPECT_EQ(k.FindHSt(3)->X, 200);
    EXPECT_EQ(k.FindHSt(4), nullptr);
}

// Each step multiplies the zoom by √2, capped at 3: 1 → 1.41 → 2 → 2.83 → 3 → 3. Six steps down
// would reach 0.125, but the zoom stops at 0.25 after four.
TEST(NetzplanAnsicht, ZoomStufenUndGrenzen) {
    double z = 1.0;
    const double erwartet[] = {std::sqrt(2.0), 2.0, 2 * std::sqrt(2.0), 3.0, 3.0};
    for (double e : erwartet) {
        z = NetzplanZoomPlus(z);
        EXPECT_NEAR(z, e, 1e-9);
    }
    z = 1.0;
    for (int i = 0; i < 6; ++i) z = NetzplanZoomMinus(z);
    EXPECT_DOUBLE_EQ(z, 0.25);
    // A wheel turn of 120 changes the zoom by 2^0.25 in either direction, with the same limits:
    // 2.9 · 1.19 = 3.45 is cut to 3, and 0.26 / 1.19 = 0.22 is raised to 0.25.
    EXPECT_NEAR(NetzplanZoomRad(1.0, 120), std::pow(2.0, 0.25), 1e-12);
    EXPECT_NEAR(NetzplanZoomRad(1.0, -120), std::pow(2.0, -0.25), 1e-12);
    EXPECT_DOUBLE_EQ(NetzplanZoomRad(2.9, 120), 3.0);
    EXPECT_DOUBLE_EQ(NetzplanZoomRad(0.26, -120), 0.25);
}

TEST(NetzplanAnsicht, RundenTrefferradiusUndBildkoordinaten) {
    // RundenInt rounds halves to the even neighbour: 2.5 → 2, 3.5 → 4.
    EXPECT_EQ(RundenInt(2.5), 2);
    EXPECT_EQ(RundenInt(3.5), 4);
    EXPECT_EQ(RundenInt(2.4999), 2);
    // The hit radius is 6 divided by the zoom, then rounded: 6/3 = 2, 6/0.25 = 24, 6/√2 = 4.24 →
    // 4.
    EXPECT_EQ(NetzplanTrefferradius(1.0), 6);
    EXPECT_EQ(NetzplanTrefferradius(3.0), 2);
    EXPECT_EQ(NetzplanTrefferradius(0.25), 24);
    EXPECT_EQ(NetzplanTrefferradius(std::sqrt(2.0)), 4);  // 4.24
    EXPECT_EQ(NetzplanBildKoordinate(300, 2.0), 150);
    EXPECT_EQ(NetzplanBildKoordinate(5, 2.0), 2);  // 2.5 to the even one
}

TEST(NetzplanAnsicht, FensterNieGroesserAlsBildOderNeunzigProzent) {
    // Zoomed in: the picture at zoom 1 limits.
    auto g = NetzplanClientGroesse(400, 300, 2.0, 1920, 1080, 30);
    // At zoom 2 the picture would be 800 × 600, but its size at zoom 1 (400 × 300) limits the
    // window. Width adds 4, height adds 4 plus the last argument of 30.
    EXPECT_EQ(g.Breite, 404);
    EXPECT_EQ(g.Hoehe, 334);
    // Zoomed out: the smaller picture limits.
    g = NetzplanClientGroesse(400, 300, 0.5, 1920, 1080, 30);
    // At zoom 0.5 the picture is 200 × 150, giving 200 + 4 and 150 + 34.
    EXPECT_EQ(g.Breite, 204);
    EXPECT_EQ(g.Hoehe, 184);
    // A large picture: 90 % of the screen.
    g = NetzplanClientGroesse(4000, 3000, 1.0, 1000, 800, 30);
    // Ninety percent of the screen is 900 × 720; the same 4 and 34 are added on top.
    EXPECT_EQ(g.Breite, 904);
    EXPECT_EQ(g.Hoehe, 720 + 34);
}

TEST(NetzplanAnsicht, DruckRechteckZentriert) {
    const auto r = NetzplanDruckRechteck(3000, 2000, 400, 300, 600, 600);
    // A tenth of the 2000 page height stays free at the top and the bottom, leaving a height of
    // 1600.
    EXPECT_EQ(r.Top, 200);
    EXPECT_EQ(r.Bottom, 1800);
    EXPECT_EQ(r.Right - r.Left, 2133);  // 1600 * 4 / 3 = 2133.3
    EXPECT_EQ(r.Left, (3000 - 2133) / 2);
    const auto anders = NetzplanDruckRechteck(3000, 2000, 400, 300, 600, 300);
    // The last two arguments scale the width by their ratio: 600/300 doubles 2133 to 4266.
    EXPECT_EQ(anders.Right - anders.Left, 4266);
}

TEST(NetzplanAnsicht, DateinamenNurUnterhalbDesDatenordners) {
    const std::string alt = ProgrammVerzeichnis;
    // The global directory is replaced for the joined paths and restored at the end, so later
    // tests see the old value.
    ProgrammVerzeichnis = "C:\\QD\\";
    EXPECT_EQ(InfoGrafikDateiPfad("DATA\\", "NETZPLAN.PNG"), "C:\\QD\\DATA\\NETZPLAN.PNG");
    EXPECT_EQ(InfoGrafikDateiPfad("DATA\\", "PLAENE\\RING.JPG"), "C:\\QD\\DATA\\PLAENE\\RING.JPG");
    // A name that climbs out with "..", starts at a root with / or \, or carries a drive letter
    // yields an empty path.
    for (const char* name : {"..\\GEHEIM.PNG", "\\etc\\bild.png", "/etc/bild.png", "C:\\BILD.PNG", "A\\..\\..\\B.PNG"})
        EXPECT_EQ(InfoGrafikDateiPfad("DATA\\", name), "") << name;
    ProgrammVerzeichnis = alt;
}

}  // namespace
