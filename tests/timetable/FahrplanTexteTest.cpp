// The timetable's text helpers: line keys, stop names, time values, typography, fare-area codes,
// transport-mode codes, timetable periods, stopping-point letters, route texts and key scrambling.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/DatumZeit.h"
#include "foundation/text/TextVerschleierung.h"
#include "foundation/zeit/Fahrplanperiode.h"
#include "timetable/grund/HaltepunktBuchstabe.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/Typografie.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/grund/Verlaufstext.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/TarifgebietCodes.h"
#include "timetable/tarif/Preisstufen.h"

namespace {

// --- Line keys -----------------------------------------------------------------------------------------

struct LinienFall {
    std::string Linie;
    std::string OhneRichtung;
    std::string Richtung;
    std::string Gegenrichtung;
};

// Only a trailing capital H or R is cut off, while a trailing small h or r still counts as the
// direction, reported as the capital letter. The opposite direction swaps H and R and keeps the
// letter's case. A key without a direction letter, such as "12", "12X" or "", is its own opposite.
// Example: "RH" keeps "R" as its base and has the opposite "RR".
TEST(FahrplanTexteLinien, RichtungsbuchstabeAmEnde) {
    const std::vector<LinienFall> faelle = {
        {"12H", "12", "H", "12R"},  {"12R", "12", "R", "12H"},
        {"12h", "12h", "H", "12r"},  // a small letter is a direction, but is not cut off
        {"12r", "12r", "R", "12h"}, {"12", "12", "", "12"},
        {"H", "", "H", "R"},        {"RH", "R", "H", "RR"},
        {"12X", "12X", "", "12X"},  {"", "", "", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Linie);
        EXPECT_EQ(LinieOhneRichtung(f.Linie), f.OhneRichtung);
        EXPECT_EQ(LinienRichtung(f.Linie), f.Richtung);
        // LinieHatRichtung must agree with a non-empty direction, so "12h" has a direction even
        // though LinieOhneRichtung leaves it whole.
        EXPECT_EQ(LinieHatRichtung(f.Linie), !f.Richtung.empty());
        EXPECT_EQ(LinieGegenrichtung(f.Linie), f.Gegenrichtung);
        // Swapping twice must give back the input for every case, which holds only because case is
        // kept and keys without a letter stay unchanged.
        EXPECT_EQ(LinieGegenrichtung(LinieGegenrichtung(f.Linie)), f.Linie);
    }
}

// --- Stop names ----------------------------------------------------------------------------------------

struct NamensFall {
    // The raw name, the mode passed to HaltestellenNameBereinigen and the expected cleaned name.
    std::string Name;
    int Modus;
    std::string Ergebnis;
};

// Mode 1 strips one leading marker out of ! * @ ^ |. Mode 2 strips a case-insensitive "Bf. " only
// from names longer than four characters, or otherwise a chain of capital-letter-plus-hyphen
// prefixes like "U-" or "U-S-". Modes 0 and 3 change nothing. "Bf. U-Nord" shows that once the
// station prefix is cut, the letter prefix stays.
TEST(FahrplanTexteHaltestellen, NameBereinigen) {
    const std::vector<NamensFall> faelle = {
        {"!Nord", 1, "Nord"},
        {"*Nord", 1, "Nord"},
        {"@Nord", 1, "Nord"},
        {"^Nord", 1, "Nord"},
        {"|Nord", 1, "Nord"},
        {"!!Nord", 1, "!Nord"},
        {"?Nord", 1, "?Nord"},
        {"Nord!", 1, "Nord!"},
        {"!", 1, ""},
        {"", 1, ""},
        {"bf. Nordstadt", 2, "Nordstadt"},
        {"BF. Nordstadt", 2, "Nordstadt"},
        {"Bf. x", 2, "x"},  // five characters: longer than four
        {"Bf.", 2, "Bf."},
        {"Bf. ", 2, "Bf. "},  // exactly four characters
        {"Bf.Nord", 2, "Bf.Nord"},
        {"U-S-Nordstadt", 2, "Nordstadt"},
        {"U-Nord", 2, "Nord"},
        {"u-Nord", 2, "u-Nord"},  // small first letter
        {"Ä-Nord", 2, "Ä-Nord"},  // only A to Z
        {"U-", 2, ""},
        {"U-S-", 2, ""},
        {"U", 2, "U"},
        {"Bf. U-Nord", 2, "U-Nord"},  // the rail-station prefix alone
        {"UU-Nord", 2, "UU-Nord"},
        {"", 2, ""},
        {"!U-Nord", 0, "!U-Nord"},
        {"!U-Nord", 3, "!U-Nord"},
    };
    for (const auto& f : faelle) {
        // The trace joins name and mode, so a failing case shows both inputs.
        SCOPED_TRACE(f.Name + " / " + std::to_string(f.Modus));
        EXPECT_EQ(HaltestellenNameBereinigen(f.Name, f.Modus), f.Ergebnis);
    }
}

// The kind follows the first character: '@' gives 1, '!', '?' and the empty name give 2, '^' gives
// 3 and '*' gives 4. Everything else gives 0, including '|', although mode 1 above strips it.
TEST(FahrplanTexteHaltestellen, NamenArtNachErstemZeichen) {
    EXPECT_EQ(HaltestellenNamenArt(""), 2);
    EXPECT_EQ(HaltestellenNamenArt("!Nord"), 2);
    EXPECT_EQ(HaltestellenNamenArt("?Nord"), 2);
    EXPECT_EQ(HaltestellenNamenArt("*Nord"), 4);
    EXPECT_EQ(HaltestellenNamenArt("@Nord"), 1);
    EXPECT_EQ(HaltestellenNamenArt("^Nord"), 3);
    EXPECT_EQ(HaltestellenNamenArt("|Nord"), 0);
    EXPECT_EQ(HaltestellenNamenArt("Nord!"), 0);
}

// --- Time values ---------------------------------------------------------------------------------------

TEST(FahrplanTexteZeitwerte, BereicheUndMarken) {
    // Plain time values run from 0 to 3199. 3200 and the destination marker 3201 fall outside, so
    // the marker is never taken for a time.
    EXPECT_FALSE(IstZeitwert(-1));
    EXPECT_TRUE(IstZeitwert(0));
    EXPECT_TRUE(IstZeitwert(3199));
    EXPECT_FALSE(IstZeitwert(3200));
    EXPECT_FALSE(IstZeitwert(ZielanzeigeMarke));
    EXPECT_EQ(ZielanzeigeMarke, 3201);

    // The "alight only" band is a time value plus 10000, i.e. 10000 to 13199. A plain time like
    // 1230 is not in it.
    EXPECT_FALSE(IstNurAusstiegZeit(9999));
    EXPECT_TRUE(IstNurAusstiegZeit(10000));
    EXPECT_TRUE(IstNurAusstiegZeit(13199));
    EXPECT_FALSE(IstNurAusstiegZeit(13200));
    EXPECT_FALSE(IstNurAusstiegZeit(1230));

    // The "board only" band is the same range shifted by 20000.
    EXPECT_FALSE(IstNurEinstiegZeit(19999));
    EXPECT_TRUE(IstNurEinstiegZeit(20000));
    EXPECT_TRUE(IstNurEinstiegZeit(23199));
    EXPECT_FALSE(IstNurEinstiegZeit(23200));

    // The third band is shifted by 30000 and has the same upper limit.
    EXPECT_FALSE(Ist30000erZeit(29999));
    EXPECT_TRUE(Ist30000erZeit(30000));
    EXPECT_TRUE(Ist30000erZeit(33199));
    EXPECT_FALSE(Ist30000erZeit(33200));

    // Minute values run from 0 to 1919, a different range from the time values above.
    EXPECT_FALSE(IstMinutenwert(-1));
    EXPECT_TRUE(IstMinutenwert(0));
    EXPECT_TRUE(IstMinutenwert(1919));
    EXPECT_FALSE(IstMinutenwert(1920));
}

// The 10000, 20000 or 30000 offset is removed only when what remains is a valid time. 11230 gives
// 1230, but 33200 and 13201 stay, because 3200 and 3201 are not times. 43000 stays as well, since
// no 40000 band exists. Plain values and -1 pass unchanged.
TEST(FahrplanTexteZeitwerte, ZeitOhneHaltMarke) {
    const std::vector<std::pair<int, int>> faelle = {
        {11230, 1230}, {23199, 3199}, {33200, 33200}, {30005, 5},   {10000, 0},     {1230, 1230},
        {-1, -1},      {3201, 3201},  {13201, 13201}, {9999, 9999}, {43000, 43000},
    };
    for (const auto& [wert, ergebnis] : faelle) {
        SCOPED_TRACE(wert);
        EXPECT_EQ(ZeitOhneHaltMarke(wert), ergebnis);
    }
}

// Sets the clock of the modal seam for one test and restores it afterwards.
class GestellteUhr {
public:
    // UhrSetzen installs a clock that always returns the given moment and hands back the clock
    // that was active before, which is kept in Alt.
    explicit GestellteUhr(TDateTime zeit) : Alt(UhrSetzen([zeit] { return zeit; })) {}
    // Putting the saved clock back when the object leaves scope keeps the fixed time from leaking
    // into the next loop pass or test.
    ~GestellteUhr() { UhrSetzen(Alt); }
    // Copying is forbidden so that only one object restores the saved clock.
    GestellteUhr(const GestellteUhr&) = delete;
    GestellteUhr& operator=(const GestellteUhr&) = delete;

private:
    // The clock function that was active before construction.
    TUhrFunktion Alt;
};

// The result is hours times 100 plus minutes, and seconds are ignored. With true, hours 0 to 2 get
// 24 added, so 1:05 gives 2505 and 0:00 gives 2400. From 3:00 on both forms agree, e.g. 300.
TEST(FahrplanTexteZeitwerte, AktuelleUhrzeitMitStundenNachMitternacht) {
    struct Fall {
        int Stunde, Minute;
        int Normal, NachMitternacht;
    };
    const std::vector<Fall> faelle = {
        {1, 5, 105, 2505}, {0, 0, 0, 2400}, {2, 59, 259, 2659}, {3, 0, 300, 300}, {23, 59, 2359, 2359},
    };
    const TDateTime tag = DatumKodieren(2024, 3, 15);
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.Stunde) + ":" + std::to_string(f.Minute));
        // A new clock per pass, set to the fixed date plus the case's time with 30 seconds, which
        // the results must ignore.
        GestellteUhr uhr(tag + ZeitKodieren(f.Stunde, f.Minute, 30));
        EXPECT_EQ(AktuelleUhrzeit(false), f.Normal);
        EXPECT_EQ(AktuelleUhrzeit(true), f.NachMitternacht);
    }
}

// Each day gets three codes for the previous day, the day itself and the next day. In this table
// Monday to Friday are 1, Saturday 2 and Sunday 3. So Monday's previous day is 3 and Friday's next
// day is 2.
TEST(FahrplanTexteZeitwerte, WochentagsVTageEinerWoche) {
    // 1 January 2024 was a Monday.
    const std::vector<TWochentagsVTage> erwartet = {
        {3, 1, 1},  // Monday
        {1, 1, 1},  // Tuesday
        {1, 1, 1},  // Wednesday
        {1, 1, 1},  // Thursday
        {1, 1, 2},  // Friday
        {1, 2, 3},  // Saturday
        {2, 3, 1},  // Sunday
    };
    const TDateTime montag = DatumKodieren(2024, 1, 1);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // Adds i whole days to the Monday plus three quarters of a day, so an evening time is
        // checked against the same weekday.
        const TWochentagsVTage v = WochentagsVTage(montag + i + 0.75);  // the time of day plays no part
        EXPECT_EQ(v.Vortag, erwartet[static_cast<std::size_t>(i)].Vortag);
        EXPECT_EQ(v.Tag, erwartet[static_cast<std::size_t>(i)].Tag);
        EXPECT_EQ(v.Folgetag, erwartet[static_cast<std::size_t>(i)].Folgetag);
    }
}

// --- Typography ----------------------------------------------------------------------------------------

TEST(FahrplanTexteTypografie, KommaLeerzeichenEinfuegen) {
    // A space goes in after a comma when the next character is a letter (umlauts included),
    // another comma or '('. No space goes in before a digit, an existing space or no-break space,
    // or at the end. ",," becomes ", ," because the second comma is itself followed by nothing.
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"Mo,Di, Mi,5", "Mo, Di, Mi,5"},
        {"a,", "a,"},
        {",a", ", a"},
        {",,", ", ,"},
        {"a,\xA0"
         "b",
         "a,\xA0"
         "b"},  // no-break space
        {"a,(b)", "a, (b)"},
        {"a,ä", "a, ä"},
        {"", ""},
        {"ohne Komma", "ohne Komma"},
    };
    for (const auto& [text, ergebnis] : faelle) {
        SCOPED_TRACE(text);
        EXPECT_EQ(KommaLeerzeichenEinfuegen(text), ergebnis);
    }
}

TEST(FahrplanTexteTypografie, GedankenstricheSetzen) {
    // The source must hold the dash as the single byte 0x96, so the expected strings below compare
    // byte for byte with the function's output.
    EXPECT_EQ(std::string("–"), std::string("\x96"));  // the en dash of Windows-1252
    // A hyphen with a character on both sides becomes a dash when one side is a space and the
    // other a space or parenthesis, as in "(- Sa)" and "Sa -)". A capitalised day range such as
    // "Mo-Fr" also gets a dash, but only when no letter (umlauts and ß included) or digit touches
    // it. "a -b" and "(-)" keep their hyphen.
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"Linie 5 - Mo-Fr (- Sa)", "Linie 5 – Mo–Fr (– Sa)"},
        {"XMo-Fr", "XMo-Fr"},
        {"Mo-FrX", "Mo-FrX"},
        {"1Mo-Fr", "1Mo-Fr"},
        {"Mo-Fr9", "Mo-Fr9"},
        {"äMo-Fr", "äMo-Fr"},
        {"Mo-Frß", "Mo-Frß"},
        {"ÜMo-Fr", "ÜMo-Fr"},
        {"Mo-Fr", "Mo–Fr"},
        {"(Mo-Fr)", "(Mo–Fr)"},
        {"Mo-Fr, Mo-Fr", "Mo–Fr, Mo–Fr"},
        {"mo-fr", "mo-fr"},
        {"Sa -)", "Sa –)"},
        {"a -b", "a -b"},
        {"a- b", "a- b"},
        {"(-)", "(-)"},
        {"- a", "- a"},  // no character before the hyphen
        {"a -", "a -"},  // none after it
        {"a - - b", "a – – b"},
        {"", ""},
    };
    for (const auto& [text, ergebnis] : faelle) {
        SCOPED_TRACE(text);
        EXPECT_EQ(GedankenstricheSetzen(text), ergebnis);
    }
}

// --- Fare-area codes -----------------------------------------------------------------------------------

TEST(FahrplanTexteTarif, TarifbereichTextUndNummer) {
    const std::vector<std::pair<int, std::string>> faelle = {
        {-1, ""},      {0, "???"},   {1, "R01"},   {7, "R07"},   {10, "R10"},  {99, "R99"},  {100, "IS"},
        {101, "City"}, {102, "SV"},  {103, "CB"},  {104, "???"}, {199, "???"}, {200, "SVU"}, {201, "SVE"},
        {209, "SVZ"},  {217, "SVH"}, {218, "SVN"}, {219, "???"}, {-2, "???"},
    };
    for (const auto& [nummer, text] : faelle) {
        SCOPED_TRACE(nummer);
        EXPECT_EQ(TarifbereichText(nummer), text);
    }
    // The reverse lookup is exact and case-sensitive. "R7" fails because the text form always has
    // two digits.
    EXPECT_EQ(TarifbereichNummer("SVN"), 218);
    EXPECT_EQ(TarifbereichNummer("R07"), 7);
    EXPECT_EQ(TarifbereichNummer("City"), 101);
    EXPECT_EQ(TarifbereichNummer("city"), -1);
    EXPECT_EQ(TarifbereichNummer("R7"), -1);
    EXPECT_EQ(TarifbereichNummer(""), -1);
    EXPECT_EQ(TarifbereichNummer("???"), -1);  // the text of unknown numbers names no area
    // Every number with a known text must map back to itself, which also proves that no two
    // numbers share a text.
    for (int nummer = 1; nummer <= 218; ++nummer) {
        const std::string text = TarifbereichText(nummer);
        if (text != "???") {
            EXPECT_EQ(TarifbereichNummer(text), nummer) << text;
        }
    }
}

TEST(FahrplanTexteTarif, ZonenUndRinge) {
    // -1 gives empty text and 0 gives "000". Other zones are written without padding.
    EXPECT_EQ(TarifzoneText(-1), "");
    EXPECT_EQ(TarifzoneText(0), "000");
    EXPECT_EQ(TarifzoneText(5), "5");
    EXPECT_EQ(TarifzoneText(850), "850");

    // Accepted input is one to four digits, i.e. 0 to 9999. Five digits, a sign, a letter or empty
    // text give -1.
    EXPECT_EQ(TarifzoneNummer("850"), 850);
    EXPECT_EQ(TarifzoneNummer("000"), 0);
    EXPECT_EQ(TarifzoneNummer("0"), 0);
    EXPECT_EQ(TarifzoneNummer("9999"), 9999);
    EXPECT_EQ(TarifzoneNummer("10000"), -1);
    EXPECT_EQ(TarifzoneNummer("-1"), -1);
    EXPECT_EQ(TarifzoneNummer("85a"), -1);
    EXPECT_EQ(TarifzoneNummer(""), -1);

    // Rings 1 to 8 are the letters A to H. Any other ring gives "X", except -1, which gives empty
    // text.
    EXPECT_EQ(TarifringText(-1), "");
    EXPECT_EQ(TarifringText(1), "A");
    EXPECT_EQ(TarifringText(8), "H");
    EXPECT_EQ(TarifringText(0), "X");
    EXPECT_EQ(TarifringText(9), "X");

    // With 8 as the second argument, ring 1 covers zones 0 to 299, ring 2 covers 300 to 599, and
    // from 600 each ring spans one hundred zones, except ring 5, which spans 800 to 999. For
    // example, 850 lies in ring 5. Zones from 1300 on, and -1, give -1.
    const std::vector<std::pair<int, int>> ringe = {
        {-1, -1},  {0, 1},    {299, 1},  {300, 2},  {599, 2},   {600, 3},   {699, 3},
        {700, 4},  {799, 4},  {800, 5},  {850, 5},  {999, 5},   {1000, 6},  {1099, 6},
        {1100, 7}, {1199, 7}, {1200, 8}, {1299, 8}, {1300, -1}, {9999, -1},
    };
    for (const auto& [zone, ring] : ringe) {
        SCOPED_TRACE(zone);
        EXPECT_EQ(TarifringVonZone(zone, 8), ring);
        // With 9 as the second argument, every zone gives -1, even 0.
        EXPECT_EQ(TarifringVonZone(zone, 9), -1);
    }
}

// The letters of a district code lower-cased, umlauts included.
std::string Kleinbuchstaben(const std::string& text) {
    // Lower-cases A to Z and the three capital umlauts, so the district lookup can be checked with
    // small letters.
    std::string ergebnis = text;
    for (char& c : ergebnis) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        else if (c == 'Ä')
            c = 'ä';
        else if (c == 'Ö')
            c = 'ö';
        else if (c == 'Ü')
            c = 'ü';
    }
    return ergebnis;
}

// The letters a district code may use: capitals A to Z and the three capital umlauts.
bool IstKreisBuchstabe(char c) {
    return (c >= 'A' && c <= 'Z') || c == 'Ä' || c == 'Ö' || c == 'Ü';
}

// Districts 1 to 20 each need a unique code of two or three such letters, a known name and a
// lookup that works in both cases. Outside that range, 0 and 21 give "XX" and the unknown name,
// while -1 gives empty text.
TEST(FahrplanTexteTarif, KreiseDesTarifgebiets) {
    std::set<std::string> kuerzel;
    bool mitUmlaut = false;
    for (int kreis = 1; kreis <= 20; ++kreis) {
        const std::string k = KreisKuerzel(kreis);
        SCOPED_TRACE(k);
        EXPECT_GE(k.size(), 2u);
        EXPECT_LE(k.size(), 3u);
        for (char c : k) EXPECT_TRUE(IstKreisBuchstabe(c));
        // At least one code must hold an umlaut, otherwise the small-letter lookup never exercises
        // the umlaut mapping.
        mitUmlaut = mitUmlaut || k.find_first_of("ÄÖÜ") != std::string::npos;
        EXPECT_NE(k, "XX");
        EXPECT_TRUE(kuerzel.insert(k).second) << "doppelt";
        EXPECT_FALSE(KreisName(kreis).empty());
        EXPECT_NE(KreisName(kreis), "Unbekannter Landkreis");
        EXPECT_EQ(KreisNummer(k), kreis);
        EXPECT_EQ(KreisNummer(Kleinbuchstaben(k)), kreis);
    }
    EXPECT_TRUE(mitUmlaut) << "the upper-casing of umlauts is not exercised";

    EXPECT_EQ(KreisKuerzel(-1), "");
    EXPECT_EQ(KreisKuerzel(0), "XX");
    EXPECT_EQ(KreisKuerzel(21), "XX");
    EXPECT_EQ(KreisName(-1), "");
    EXPECT_EQ(KreisName(0), "Unbekannter Landkreis");
    EXPECT_EQ(KreisName(21), "Unbekannter Landkreis");
    // "XX" maps to 21 in either case, even though KreisKuerzel(0) gives "XX" too, so only 21
    // round-trips.
    EXPECT_EQ(KreisNummer("XX"), 21);
    EXPECT_EQ(KreisNummer("xx"), 21);
    EXPECT_EQ(KreisNummer(""), -1);
    EXPECT_EQ(KreisNummer("ZZZZ"), -1);
}

// With 8 the core area is zones 0 to 599. With 9 the set differs: 509 and 518 drop out, 508 and
// 599 stay, and 607 is added while 606 is not. Any other second argument, such as 1, gives false.
TEST(FahrplanTexteTarif, KernbereichUndSondertarif) {
    EXPECT_TRUE(IstZoneImKernbereich(0, 8));
    EXPECT_TRUE(IstZoneImKernbereich(509, 8));
    EXPECT_TRUE(IstZoneImKernbereich(599, 8));
    EXPECT_FALSE(IstZoneImKernbereich(600, 8));
    EXPECT_FALSE(IstZoneImKernbereich(607, 8));
    EXPECT_FALSE(IstZoneImKernbereich(-1, 8));
    EXPECT_TRUE(IstZoneImKernbereich(0, 9));
    EXPECT_TRUE(IstZoneImKernbereich(599, 9));
    EXPECT_FALSE(IstZoneImKernbereich(509, 9));
    EXPECT_FALSE(IstZoneImKernbereich(518, 9));
    EXPECT_TRUE(IstZoneImKernbereich(508, 9));
    EXPECT_TRUE(IstZoneImKernbereich(607, 9));
    EXPECT_FALSE(IstZoneImKernbereich(606, 9));
    EXPECT_FALSE(IstZoneImKernbereich(100, 1));

    // The result for the same zone depends on the third argument: 838 and 918 pass with 13 but not
    // with 14. With 9 as the second argument, 1259 fails where it passed with 8.
    EXPECT_TRUE(IstSonderTarifzone(838, 8, 13));
    EXPECT_FALSE(IstSonderTarifzone(838, 8, 14));
    EXPECT_TRUE(IstSonderTarifzone(918, 8, 13));
    EXPECT_FALSE(IstSonderTarifzone(918, 8, 14));
    EXPECT_TRUE(IstSonderTarifzone(1259, 8, 20));
    EXPECT_TRUE(IstSonderTarifzone(1107, 8, 0));
    EXPECT_FALSE(IstSonderTarifzone(1106, 8, 0));
    EXPECT_FALSE(IstSonderTarifzone(1259, 9, 20));

    std::set<int> sonderkreise;
    // The range runs from -1 to 22 so that values on both sides of the district numbers are
    // covered. With 8 exactly nine districts are special, and with 9 none are.
    for (int kreis = -1; kreis <= 22; ++kreis) {
        if (IstSonderTarifkreis(kreis, 8)) sonderkreise.insert(kreis);
        EXPECT_FALSE(IstSonderTarifkreis(kreis, 9));
    }
    EXPECT_EQ(sonderkreise, (std::set<int>{2, 4, 5, 6, 7, 8, 9, 15, 17}));
}

TEST(FahrplanTexteTarif, ZahlgrenzenUndZahlen) {
    const std::vector<std::pair<int, std::string>> faelle = {
        {-1, ""},   {0, " |"},  {1, "01"},   {7, "07"},  {10, "10"},
        {98, "98"}, {99, "Zg"}, {100, "??"}, {-2, "??"},
    };
    for (const auto& [nummer, text] : faelle) {
        SCOPED_TRACE(nummer);
        EXPECT_EQ(ZahlgrenzeText(nummer), text);
    }
    EXPECT_EQ(ZahlOderLeer(-1), "");
    EXPECT_EQ(ZahlOderLeer(0), "0");
    EXPECT_EQ(ZahlOderLeer(12), "12");
    EXPECT_EQ(ZahlOderLeer(-5), "-5");
}

// The level text for codes 0 to 16 under argument 4. Adding 128 changes nothing because only the
// low seven bits are read. Under 5, codes 8 and 9 give "20" and "10", where 4 gives "10" for both.
TEST(FahrplanTexteTarif, Preisstufen) {
    const std::vector<std::string> stufen = {"",   "3",  "7",  "8",  "2", "2", "4",  "5", "10",
                                             "10", "13", "14", "15", "1", "9", "16", ""};
    for (int code = 0; code <= 16; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(PreisstufeText(code, 4), stufen[static_cast<std::size_t>(code)]);
        EXPECT_EQ(PreisstufeText(code + 128, 4), stufen[static_cast<std::size_t>(code)]);  // low seven bits
    }
    EXPECT_EQ(PreisstufeText(8, 5), "20");
    EXPECT_EQ(PreisstufeText(9, 5), "10");

    // The surcharge text per code, with no second argument.
    const std::vector<std::string> zuschlag = {"",    "",    "",    "",    "Z13", "Z13", "Z13", "Z13", "Z13",
                                               "Z13", "Z13", "Z15", "Z15", "",    "",    "Z15", ""};
    for (int code = 0; code <= 16; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(PreisstufeZuschlagText(code), zuschlag[static_cast<std::size_t>(code)]);
    }
    // The text is "A15" both with and without an argument.
    EXPECT_EQ(A15Text(), "A15");
    EXPECT_EQ(A15Text(7), "A15");
}

// Periods 15 and 16 agree except for codes 13 to 17, which move from 14–18 to 24–28. Code 18 gives
// 0 in both. The +128 check confirms that the high bit is ignored here too.
TEST(FahrplanTexteTarif, SchluesselVersaetze) {
    // Index = code 0..18; the fare period 15 keeps the old keys, 16 takes the new ones for 13 to 17.
    const std::vector<int> bis15 = {0, 1, 2, 3, 10, 4, 11, 5, 12, 6, 13, 7, 23, 14, 15, 16, 17, 18, 0};
    const std::vector<int> ab16 = {0, 1, 2, 3, 10, 4, 11, 5, 12, 6, 13, 7, 23, 24, 25, 26, 27, 28, 0};
    for (int code = 0; code <= 18; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(ZeitkartenTarifSchluessel(code, 15), bis15[static_cast<std::size_t>(code)]);
        EXPECT_EQ(ZeitkartenTarifSchluessel(code, 16), ab16[static_cast<std::size_t>(code)]);
        EXPECT_EQ(ZeitkartenTarifSchluessel(code + 128, 15), bis15[static_cast<std::size_t>(code)]);
    }
    // Only codes 5 and 6 differ between the two periods, moving from 15 and 18 to 25 and 28.
    const std::vector<int> schueler15 = {0, 10, 1, 10, 2, 15, 18, 0};
    const std::vector<int> schueler16 = {0, 10, 1, 10, 2, 25, 28, 0};
    for (int code = 0; code <= 7; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(SchuelerkartenTarifSchluessel(code, 15), schueler15[static_cast<std::size_t>(code)]);
        EXPECT_EQ(SchuelerkartenTarifSchluessel(code, 16), schueler16[static_cast<std::size_t>(code)]);
    }
    // One to three rings give class 98 and four or five give 99. Zero, six and -1 give 0.
    const std::vector<int> klassen = {0, 98, 98, 98, 99, 99, 0};
    for (int ringe = 0; ringe <= 6; ++ringe)
        EXPECT_EQ(RingAnzahlKlasse(ringe), klassen[static_cast<std::size_t>(ringe)]);
    EXPECT_EQ(RingAnzahlKlasse(-1), 0);
}

// --- Transport modes -----------------------------------------------------------------------------------

TEST(FahrplanTexteVerkehrsmittel, KuerzelUndNummern) {
    // Index 0 is an unused slot so that numbers 1 to 14 index the table directly, and each code
    // must map back to its number. An out-of-range number gives "B", the code of 11. Empty text
    // gives 0, while unknown or small-letter text such as "b" or "nbus" gives 11.
    const std::vector<std::string> kuerzel = {"",        "U", "S",    "A", "R",    "T",    "MBus", "SBus",
                                              "ASchiff", "H", "XBus", "B", "NBus", "UBus", "F"};
    for (int nummer = 1; nummer <= 14; ++nummer) {
        SCOPED_TRACE(nummer);
        EXPECT_EQ(VerkehrsmittelKuerzel(nummer), kuerzel[static_cast<std::size_t>(nummer)]);
        EXPECT_EQ(VerkehrsmittelNummer(kuerzel[static_cast<std::size_t>(nummer)]), nummer);
    }
    EXPECT_EQ(VerkehrsmittelKuerzel(0), "B");
    EXPECT_EQ(VerkehrsmittelKuerzel(15), "B");
    EXPECT_EQ(VerkehrsmittelKuerzel(-1), "B");
    EXPECT_EQ(VerkehrsmittelNummer(""), 0);
    EXPECT_EQ(VerkehrsmittelNummer("b"), 11);
    EXPECT_EQ(VerkehrsmittelNummer("nbus"), 11);
    EXPECT_EQ(VerkehrsmittelNummer("Bus"), 11);
}

// --- Timetable periods ---------------------------------------------------------------------------------

struct PeriodenFall {
    // The period key, the expected year (0 when rejected) and the expected kind ('X' when
    // rejected).
    std::string Schluessel;
    int Jahr;
    char Art;
};

// "YYYY" has kind '0' and "YYYY/n" has kind '1' or '2'. "2024/3" keeps its year but gets 'X'. A
// capital J, S or W, a space and four digits name that kind. Only W also takes two two-digit
// years, where 40–99 map to 19xx and 00–39 to 20xx. In the cases here that form passes at seven
// characters and fails at four and eight.
TEST(FahrplanTextePeriode, JahrUndArt) {
    const std::vector<PeriodenFall> faelle = {
        {"2024", 2024, '0'},    {"2024/1", 2024, '1'},  {"2024/2", 2024, '2'},  {"2024/3", 2024, 'X'},
        {"2024/", 0, 'X'},      {"2024-1", 0, 'X'},     {"2024/12", 0, 'X'},    {"202", 0, 'X'},
        {"20245", 0, 'X'},      {"20a4", 0, 'X'},       {"0224", 0, 'X'},       {"J 2024", 2024, 'J'},
        {"S 2024", 2024, 'S'},  {"W 2024", 2024, 'W'},  {"J2024 ", 0, 'X'},     {"J 202", 0, 'X'},
        {"J 20245", 0, 'X'},    {"J 20x4", 0, 'X'},     {"S 23/24", 0, 'X'},    {"W 98/99", 1998, 'W'},
        {"W 23/24", 2023, 'W'}, {"W 40/41", 1940, 'W'}, {"W 39/40", 2039, 'W'}, {"W 00/01", 2000, 'W'},
        {"W 23xyz", 2023, 'W'},  // the rest of the key is not looked at
        {"W xy/24", 0, 'X'},    {"W 23", 0, 'X'},       {"W 23/245", 0, 'X'},   {"W2023/24", 0, 'X'},
        {"w 2024", 0, 'X'},     {"X 2024", 0, 'X'},     {"", 0, 'X'},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Schluessel);
        // Both lookups reject the same keys, except "2024/3", which keeps its year.
        EXPECT_EQ(FahrplanperiodeJahr(f.Schluessel), f.Jahr);
        EXPECT_EQ(FahrplanperiodeArt(f.Schluessel), f.Art);
    }
}

// '0' and 'J' share a name, and any unknown kind such as '3' gets the generic name.
TEST(FahrplanTextePeriode, Namen) {
    EXPECT_EQ(FahrplanperiodeName('0'), "Jahresfahrplan");
    EXPECT_EQ(FahrplanperiodeName('J'), "Jahresfahrplan");
    EXPECT_EQ(FahrplanperiodeName('1'), "Winter/Frühjahr");
    EXPECT_EQ(FahrplanperiodeName('2'), "Sommer/Herbst");
    EXPECT_EQ(FahrplanperiodeName('S'), "Sommerfahrplan");
    EXPECT_EQ(FahrplanperiodeName('W'), "Winterfahrplan");
    EXPECT_EQ(FahrplanperiodeName('X'), "Fahrplan");
    EXPECT_EQ(FahrplanperiodeName('3'), "Fahrplan");
}

// --- Stopping-point letters ----------------------------------------------------------------------------

TEST(FahrplanTexteHaltepunkt, BitsUndBuchstaben) {
    // Small letters a to o become the numbers 1 to 15 in bits 9 to 12, and capitals also set bit
    // 13. 0 and '-' give no bits.
    EXPECT_EQ(HaltepunktBuchstabeBits(0), 0);
    EXPECT_EQ(HaltepunktBuchstabeBits('-'), 0);
    EXPECT_EQ(HaltepunktBuchstabeBits('a'), 1 << 9);
    EXPECT_EQ(HaltepunktBuchstabeBits('o'), 15 << 9);
    EXPECT_EQ(HaltepunktBuchstabeBits('A'), (1 << 9) | (1 << 13));
    EXPECT_EQ(HaltepunktBuchstabeBits('O'), (15 << 9) | (1 << 13));

    EXPECT_EQ(HaltepunktBuchstabe(0), 0);
    EXPECT_EQ(HaltepunktBuchstabe(1 << 13), 0);  // capital bit without a letter number
    // 0xC1FF sets every bit outside 9 to 13, which decoding must ignore. Adding 3 in the letter
    // field gives 'c'.
    EXPECT_EQ(HaltepunktBuchstabe(0xC1FF), 0);   // all other bits set
    EXPECT_EQ(HaltepunktBuchstabe(0xC1FF | (3 << 9)), 'c');
    // Round trip for all 30 letters, small and capital.
    for (char c = 'a'; c <= 'o'; ++c) {
        EXPECT_EQ(HaltepunktBuchstabe(HaltepunktBuchstabeBits(c)), c);
        const char gross = static_cast<char>(c - 'a' + 'A');
        EXPECT_EQ(HaltepunktBuchstabe(HaltepunktBuchstabeBits(gross)), gross);
    }
}

// Weiter steps through a to o, then A to O, then back to no letter: 31 states in one cycle.
TEST(FahrplanTexteHaltepunkt, ZyklusVorwaertsUndZurueck) {
    std::vector<char> zyklus;
    for (char c = 'a'; c <= 'o'; ++c) zyklus.push_back(c);
    for (char c = 'A'; c <= 'O'; ++c) zyklus.push_back(c);
    zyklus.push_back(0);

    const std::uint16_t andereBits = 0xC1FF;  // every bit outside 9 to 13
    std::uint16_t wort = andereBits;
    for (char erwartet : zyklus) {
        wort = HaltepunktBuchstabeWeiter(wort);
        EXPECT_EQ(HaltepunktBuchstabe(wort), erwartet);
        // Only the bits under HaltepunktMaske may change at each step.
        EXPECT_EQ(wort & ~HaltepunktMaske, andereBits);
    }
    // After all 31 steps the word is back where it started.
    EXPECT_EQ(wort, andereBits);
    // Starting one place from the end skips the no-letter state already reached, so the walk back
    // ends at 'a'.
    for (auto it = zyklus.rbegin() + 1; it != zyklus.rend(); ++it) {
        wort = HaltepunktBuchstabeZurueck(wort);
        EXPECT_EQ(HaltepunktBuchstabe(wort), *it);
        EXPECT_EQ(wort & ~HaltepunktMaske, andereBits);
    }
    EXPECT_EQ(HaltepunktBuchstabe(wort), 'a');
    // Stepping back from 'a' gives no letter, which closes the cycle the other way.
    EXPECT_EQ(HaltepunktBuchstabeZurueck(wort), andereBits);
    // A capital bit without a letter number counts as no letter.
    EXPECT_EQ(HaltepunktBuchstabe(HaltepunktBuchstabeWeiter(1 << 13)), 'a');
    // Zurueck from the lone capital bit lands on 'O', just as it does from no letter.
    EXPECT_EQ(HaltepunktBuchstabe(HaltepunktBuchstabeZurueck(1 << 13)), 'O');
}

// --- Route texts ---------------------------------------------------------------------------------------

TEST(FahrplanTexteVerlauf, KurzverlaufAusVerlauf) {
    // The names marked by '@' run up to a backslash or the end of the text. The first two are
    // joined by " - " and any later ones are dropped. A text with neither marker comes back
    // unchanged, while "Nord\Süd" gives empty text.
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"x @Nord\\ y @Süd\\ z", "Nord - Süd"},
        {"x @Nord\\ y", "Nord"},
        {"@Nord\\@Süd\\@West\\", "Nord - Süd"},
        {"@Nord", "Nord"},  // the last name needs no closing backslash
        {"@Nord\\ y @Süd", "Nord - Süd"},
        {"@Nord\\ @\\", "Nord"},  // an empty second name adds nothing
        {"Nord - Süd", "Nord - Süd"},
        {"Nord\\Süd", ""},  // no marked name at all
        {"", ""},
    };
    for (const auto& [verlauf, ergebnis] : faelle) {
        SCOPED_TRACE(verlauf);
        EXPECT_EQ(KurzverlaufAusVerlauf(verlauf), ergebnis);
    }
}

// --- Stored key form -----------------------------------------------------------------------------------

TEST(FahrplanTexteVerschleierung, UmkehrungUndVerschiebung) {
    // An offset that is a multiple of 256 would leave every byte unchanged.
    EXPECT_NE(TextVerschleierungsVersatz % 256, 0);
    // The bytes come out in reverse order, each shifted by TextVerschleierungsVersatz, so the
    // first output byte comes from 'c'.
    const std::string verschleiert = TextVerschleiern("abc");
    ASSERT_EQ(verschleiert.size(), 3u);
    EXPECT_EQ(static_cast<unsigned char>(verschleiert[0]), 'c' + TextVerschleierungsVersatz);
    EXPECT_EQ(static_cast<unsigned char>(verschleiert[2]), 'a' + TextVerschleierungsVersatz);
    // The shift wraps modulo 256, as shown with byte 0xFF.
    EXPECT_EQ(static_cast<unsigned char>(TextVerschleiern("\xFF")[0]),
              (255 + TextVerschleierungsVersatz) % 256);
    EXPECT_EQ(TextVerschleiern(""), "");
    EXPECT_EQ(TextEntschleiern(""), "");
}

TEST(FahrplanTexteVerschleierung, RundreiseAllerZeichen) {
    std::string alle;
    for (int b = 0; b < 256; ++b) alle.push_back(static_cast<char>(b));
    // Over all 256 byte values the two functions must undo each other in both orders.
    EXPECT_NE(TextVerschleiern(alle), alle);
    EXPECT_EQ(TextEntschleiern(TextVerschleiern(alle)), alle);
    EXPECT_EQ(TextVerschleiern(TextEntschleiern(alle)), alle);
    // A key with bytes above 127 must survive the round trip too.
    const std::string schluessel = "Sch\xFCssel-123 \xFF";
    EXPECT_EQ(TextEntschleiern(TextVerschleiern(schluessel)), schluessel);
    // Printable texts never turn into a NUL byte, which a stored string would lose.
    std::string druckbar;
    // The printable range, space up to '~'.
    for (int b = 32; b <= 126; ++b) druckbar.push_back(static_cast<char>(b));
    EXPECT_EQ(TextVerschleiern(druckbar).find('\0'), std::string::npos);
}

}  // namespace
