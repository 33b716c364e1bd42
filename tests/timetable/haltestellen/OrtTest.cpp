// Places: names and coordinates of stop places, comparison, copies and the stream record that journey
// boxes keep.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/text/Codepage.h"
#include "tests/common/TempOrdner.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Ort.h"

namespace {

// A stop list: 1 Markt (long name "Marktplatz"), 2 Hafen, 3 "!Gesperrt".
class OrtTest : public ::testing::Test {
protected:
    OrtTest() {
        // The stop list is written in the DOS code page, as the stop files are stored, and loaded
        // through the pattern HALT_?.
        ordner.Schreiben("HALT_1", AnsiZuOem("1;;Markt;Marktplatz\r\n2;;Hafen\r\n3;;!Gesperrt\r\n"));
        hst.LoadFromFile(ordner.Text() + "HALT_?");
        // Only stop 2 gets coordinates, so the stop-place tests can tell them apart from the zeros
        // an unknown stop yields.
        hst.GetHaltestelle(2)->X = 3500000;
        hst.GetHaltestelle(2)->Y = 5900000;
    }

    // A street place with two nearby stops.
    void StrassenOrt(TOrt& ort) const {
        ort.Kategorie = 2;
        ort.Satznummer = 4;
        ort.SetName("Hauptstraße");
        ort.Anschrift = "Hauptstraße 1-99";
        ort.SetX(3512345);
        ort.SetY(5954321);
        for (const std::int32_t nr : {1, 2}) {
            auto h = std::make_unique<TOrtsHaltestelle>();
            h->Nummer = nr;
            h->Fussweg = nr * 3;
            h->Linien.Add("5");
            h->Kennzeichen = "Mo-Fr Sa ";
            ort.Haltestellen.Add(std::move(h));
        }
    }

    TempOrdner ordner;
    THaltestellen hst;
};

std::string Int32Bytes(std::int32_t wert) {
    std::string b;
    for (int i = 0; i < 4; ++i) b += static_cast<char>((static_cast<std::uint32_t>(wert) >> (8 * i)) & 0xFF);
    return b;
}

TEST_F(OrtTest, HaltestellenOrtNimmtNameUndKoordinatenDerHaltestelle) {
    // A place of category 1 is a stop: name, coordinates and stop come from the stop list by
    // Nummer, and the name set through SetName is ignored.
    TOrt ort(&hst);
    ort.Kategorie = 1;
    ort.Nummer = 2;
    ort.SetName("eigener Name");
    EXPECT_EQ(ort.GetName(), "Hafen");
    EXPECT_EQ(ort.GetX(), 3500000);
    EXPECT_EQ(ort.GetY(), 5900000);
    ASSERT_NE(ort.GetHaltestelle(), nullptr);
    EXPECT_EQ(ort.GetHaltestelle()->Nummer, 2);

    ort.Nummer = 3;
    // The name comes back with its leading "!" unchanged.
    EXPECT_EQ(ort.GetName(), "!Gesperrt");  // with its control character
}

TEST_F(OrtTest, UnbekannteHaltestelleHatErsatznamenUndNullKoordinaten) {
    for (const THaltestellen* liste :
         {static_cast<const THaltestellen*>(&hst), static_cast<const THaltestellen*>(nullptr)}) {
        // The same results are expected whether the list lacks stop 17 or there is no list at all;
        // SetX has no effect on a stop place.
        TOrt ort(liste);
        ort.Kategorie = 1;
        ort.Nummer = 17;
        ort.SetX(5);
        EXPECT_EQ(ort.GetName(), "[Haltestelle 17]");
        EXPECT_EQ(ort.GetX(), 0);
        EXPECT_EQ(ort.GetY(), 0);
        EXPECT_EQ(ort.GetHaltestelle(), nullptr);
    }
}

TEST_F(OrtTest, AndereKategorienNutzenEigeneWerte) {
    TOrt ort(&hst);
    // A fresh place has -1 for both coordinates until they are set.
    EXPECT_EQ(ort.GetX(), -1);
    EXPECT_EQ(ort.GetY(), -1);
    StrassenOrt(ort);
    EXPECT_EQ(ort.GetName(), "Hauptstraße");
    EXPECT_EQ(ort.GetX(), 3512345);
    EXPECT_EQ(ort.GetY(), 5954321);
    // GetHStLangname takes an index into Haltestellen: stop 1 gives its long name, stop 2 has none
    // and gives its short name, an unknown number gives a marker text and an index past the end
    // throws EListError.
    EXPECT_EQ(ort.GetHStLangname(0), "Marktplatz");
    EXPECT_EQ(ort.GetHStLangname(1), "Hafen");
    ort.Haltestellen.Items(1)->Nummer = 99;
    EXPECT_EQ(ort.GetHStLangname(1), "!<ungültige HSt-Nummer: 99>");
    EXPECT_THROW((void)ort.GetHStLangname(2), EListError);
}

TEST_F(OrtTest, NameWirdAufSechzigZeichenGekuerzt) {
    TOrt ort;
    ort.Kategorie = 2;
    // 70 characters are stored as the first 60.
    ort.SetName(std::string(70, 'a'));
    EXPECT_EQ(ort.GetName(), std::string(60, 'a'));
}

TEST_F(OrtTest, IstGleichVergleichtNummernNachArt) {
    TOrt a(&hst), b(&hst);
    StrassenOrt(a);
    StrassenOrt(b);
    // a and b differ only in Nummer (32001 against 0): the loose comparison (false) ignores it for
    // a street place, the strict one (true) does not.
    a.Nummer = 32001;
    EXPECT_TRUE(a.IstGleich(&b, false));
    EXPECT_FALSE(a.IstGleich(&b, true));
    EXPECT_FALSE(a.IstGleich(nullptr, false));

    b.Nummer = 32001;
    // In strict mode the stops' Kennzeichen and the Anschrift also count, each checked alone with
    // everything else equal.
    b.Haltestellen.Items(1)->Kennzeichen = "So ";
    EXPECT_FALSE(a.IstGleich(&b, true));
    b.Haltestellen.Items(1)->Kennzeichen = "Mo-Fr Sa ";
    b.Anschrift = "anders";
    EXPECT_FALSE(a.IstGleich(&b, true));

    TOrt s1(&hst), s2(&hst);
    s1.Kategorie = s2.Kategorie = 1;
    s1.Nummer = 1;
    s2.Nummer = 2;
    // For stop places a different Nummer makes them unequal even in loose mode.
    EXPECT_FALSE(s1.IstGleich(&s2, false));
    EXPECT_FALSE(s1.IstGleich(&s2, true));
    s2.Nummer = 1;
    EXPECT_TRUE(s1.IstGleich(&s2, false));
}

TEST_F(OrtTest, AssignKopiertTiefUndOhneQuelleLeer) {
    TOrt quelle(&hst);
    StrassenOrt(quelle);
    TOrt kopie(&hst);
    kopie.Assign(&quelle);
    EXPECT_TRUE(kopie.IstGleich(&quelle, true));
    // Adding a line to the copy's stop leaves the source's list at one entry, so Assign copies the
    // stops, not just pointers to them.
    kopie.Haltestellen.Items(0)->Linien.Add("7");
    EXPECT_EQ(quelle.Haltestellen.Items(0)->Linien.Count(), 1);
    EXPECT_FALSE(kopie.IstGleich(&quelle, true));

    // Assign with no source resets the place to the state of a fresh one.
    kopie.Assign(nullptr);
    EXPECT_EQ(kopie.Kategorie, 0);
    EXPECT_EQ(kopie.GetX(), -1);
    EXPECT_EQ(kopie.Haltestellen.Count(), 0);
    EXPECT_EQ(kopie.GetName(), "");
}

TEST_F(OrtTest, StreamDatensatzHatFesteBelegungUndNullen) {
    TOrt ort;
    ort.Satznummer = 7;
    ort.Kategorie = 4;
    ort.Nummer = 32002;
    ort.SetName("Klinik");
    auto h = std::make_unique<TOrtsHaltestelle>();
    h->Nummer = 258;
    h->Fussweg = 4;
    h->Kennzeichen = "So ";
    ort.Haltestellen.Add(std::move(h));

    std::ostringstream aus;
    ort.SaveToStream(aus);
    // Record layout: three little-endian int32 (Satznummer, Kategorie, Nummer), the name as a
    // length byte plus 60 bytes zero-padded, the stop count, then per stop Nummer, Fussweg and
    // Kennzeichen as a length byte plus 20 bytes.
    std::string erwartet = Int32Bytes(7) + Int32Bytes(4) + Int32Bytes(32002);
    erwartet += '\x06' + std::string("Klinik") + std::string(54, '\0');
    erwartet +=
        Int32Bytes(1) + Int32Bytes(258) + Int32Bytes(4) + '\x03' + std::string("So ") + std::string(17, '\0');
    EXPECT_EQ(aus.str(), erwartet);
    // 12 header bytes, 61 name bytes, 4 count bytes and 29 bytes for the one stop.
    EXPECT_EQ(aus.str().size(), 12u + 61u + 4u + 29u);
}

TEST_F(OrtTest, StreamRundreiseUndLeererNameMit61Bytes) {
    TOrt quelle(&hst);
    StrassenOrt(quelle);
    quelle.SetName(std::string(70, 'x'));
    std::stringstream strom;
    quelle.SaveToStream(strom);
    // Two stops give 12 + 61 + 4 + 58 = 135 bytes.
    EXPECT_EQ(strom.str().size(), 12u + 61u + 4u + 2u * 29u);

    TOrt ziel(&hst);
    // Preset values show that LoadFromStream clears fields the record does not carry instead of
    // keeping them.
    ziel.Anschrift = "alt";
    ziel.SetX(1);
    ziel.LoadFromStream(strom);
    EXPECT_EQ(ziel.GetName(), std::string(60, 'x'));
    EXPECT_EQ(ziel.Satznummer, 4);
    EXPECT_EQ(ziel.Kategorie, 2);
    // Address, coordinates and line lists are not part of the record.
    EXPECT_EQ(ziel.Anschrift, "");
    EXPECT_EQ(ziel.GetX(), -1);
    ASSERT_EQ(ziel.Haltestellen.Count(), 2);
    EXPECT_EQ(ziel.Haltestellen.Items(1)->Nummer, 2);
    EXPECT_EQ(ziel.Haltestellen.Items(1)->Fussweg, 6);
    EXPECT_EQ(ziel.Haltestellen.Items(1)->Kennzeichen, "Mo-Fr Sa ");
    EXPECT_EQ(ziel.Haltestellen.Items(1)->Linien.Count(), 0);

    TOrt leer;
    std::ostringstream aus;
    leer.SaveToStream(aus);
    // An empty place writes 77 zero bytes: zero header, empty name field and a stop count of zero
    // with no stop records.
    EXPECT_EQ(aus.str(), std::string(12, '\0') + std::string(61, '\0') + std::string(4, '\0'));
}

TEST_F(OrtTest, BeschaedigterStreamNenntDieDatei) {
    TOrt quelle;
    StrassenOrt(quelle);
    std::ostringstream aus;
    quelle.SaveToStream(aus);
    const std::string gut = aus.str();

    struct Fall {
        const char* was;
        std::string bytes;
    };
    std::string langerName = gut;
    // Byte 12 is the name's length byte; 61 is one more than its field holds.
    langerName[12] = static_cast<char>(61);
    // Byte 73 = 12 + 61 starts the stop count.
    std::string negativ = gut.substr(0, 73) + Int32Bytes(-1);
    // A count of 1000000 while only the two real stop records follow.
    std::string zuViele = gut.substr(0, 73) + Int32Bytes(1000000) + gut.substr(77);
    std::string langesKennzeichen = gut;
    // The first stop starts at 77; 8 bytes further, past Nummer and Fussweg, is the Kennzeichen
    // length byte, which allows at most 20.
    langesKennzeichen[77 + 8] = static_cast<char>(21);
    const std::vector<Fall> faelle = {{"abgeschnitten im Kopf", gut.substr(0, 10)},
                                      {"abgeschnitten im Namen", gut.substr(0, 40)},
                                      {"abgeschnitten in Haltestelle", gut.substr(0, gut.size() - 5)},
                                      {"Namenslaenge 61", langerName},
                                      {"negative Anzahl", negativ},
                                      {"Anzahl ueber den Daten", zuViele},
                                      {"Kennzeichenlaenge 21", langesKennzeichen}};
    for (const Fall& f : faelle) {
        std::istringstream ein(f.bytes);
        TOrt ort;
        try {
            // Every damaged stream must raise EInOutError naming the file passed here.
            ort.LoadFromStream(ein, "C:\\Fahrten\\box.frt");
            ADD_FAILURE() << f.was << ": kein Fehler";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.DateiName, "C:\\Fahrten\\box.frt") << f.was;
        }
    }
}

}  // namespace
