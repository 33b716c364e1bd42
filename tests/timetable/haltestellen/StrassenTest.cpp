// Street and facility files: the 154-byte record, reading records of a file, the district file, and
// places read from an entry (TStrInfo).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/text/Codepage.h"
#include "tests/common/TempOrdner.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/haltestellen/Strassen.h"

namespace {

// Little-endian bytes of an int32, e.g. 258 gives 0x02 0x01 0x00 0x00.
std::string StrassenInt32Bytes(std::int32_t wert) {
    std::string b;
    for (int i = 0; i < 4; ++i) b += static_cast<char>((static_cast<std::uint32_t>(wert) >> (8 * i)) & 0xFF);
    return b;
}

// An entry with every field set (texts in the DOS code page, as stored).
TStrDatensatz Beispielsatz() {
    TStrDatensatz s;
    s.Name = AnsiZuOem("Gärtnerstraße");
    s.Anschrift = AnsiZuOem("Gärtnerstraße 1-20");
    s.PLZ = "12345";
    // Only the first district index is set; zeros stand for no district.
    s.Stadtteile = {3, 0, 0, 0};
    s.Polizei = AnsiZuOem("PK Ö");
    s.X = 3512345;
    s.Y = -2;
    s.Haltestellen[0] = {1, 4};
    s.Haltestellen[1] = {3, 2};
    s.Haltestellen[2] = {0, 9};
    // Slot 2 has stop number 0 and slot 5 has -1 minutes; both are edge cases checked in the byte
    // layout and in LoadFromSTR.
    s.Haltestellen[5] = {2, -1};
    return s;
}

// One serving line of the stop table with the given hour masks of the traffic-day types 1, 2, 3.
std::unique_ptr<THStTabBedLinie> BedLinie(std::int32_t hst, const std::string& linie,
                                          const TStundenMasken& stunden) {
    auto l = std::make_unique<THStTabBedLinie>();
    l->HStNummer = hst;
    l->Linie = linie;
    l->Stunden = stunden;
    return l;
}

// The street folder in a temporary timetable system, with a stop list 1 Markt, 2 Hafen, 3 "!Gesperrt",
// a stop table and STTEILE.TXT.
class StrassenTest : public ::testing::Test {
protected:
    StrassenTest() {
        ordner.Schreiben("HALT_1", "1;;Markt\r\n2;;Hafen\r\n3;;!Gesperrt\r\n");
        hst.LoadFromFile(ordner.Text() + "HALT_?");
        ordner.Schreiben("STRASSEN/STTEILE.TXT", "Altstadt\r\nNeustadt\r\nSüdufer\r\n");

        // Markt: line 5 serves Monday to Friday at 7:00, line 7 on Sundays at 30:00, line 9 on no day.
        // Hafen: line F on Saturdays at 0:00. Stop 3 has lines too, but is no real stop.
        auto markt = std::make_unique<THStTabEintrag>();
        markt->HStNummer = 1;
        // Each line gets three hour masks, one per traffic-day type 1, 2, 3, and these decide the
        // day marks a place shows for the stop.
        markt->Linien.Add(BedLinie(1, "5", {{{0x80, 0, 0, 0}, {}, {}}}));
        markt->Linien.Add(BedLinie(1, "7", {{{}, {}, {0, 0, 0, 0x40}}}));
        markt->Linien.Add(BedLinie(1, "9", {}));
        tabelle.Add(std::move(markt));
        auto hafen = std::make_unique<THStTabEintrag>();
        hafen->HStNummer = 2;
        hafen->Linien.Add(BedLinie(2, "F", {{{}, {1, 0, 0, 0}, {}}}));
        tabelle.Add(std::move(hafen));
        auto gesperrt = std::make_unique<THStTabEintrag>();
        gesperrt->HStNummer = 3;
        gesperrt->Linien.Add(BedLinie(3, "5", {}));
        tabelle.Add(std::move(gesperrt));
        // The index is built after all entries are added, before FindEintrag and LoadFromSTR look
        // stops up.
        tabelle.IndexAufbauen();

        // StrassenUmgebung is global; the destructor puts the saved value back so changes to
        // Ordner, HaltestellenTabelle or VTageAbk do not leak into other tests.
        vorher = StrassenUmgebung;
        StrassenUmgebung.Ordner = ordner.Text() + "STRASSEN\\";
        StrassenUmgebung.HaltestellenTabelle = &tabelle;
    }
    ~StrassenTest() override { StrassenUmgebung = vorher; }

    std::string Datei(const std::string& stamm) const {
        return ordner.Text() + "STRASSEN\\" + stamm + ".STR";
    }

    TempOrdner ordner;
    THaltestellen hst;
    THaltestellenTabelle tabelle;
    TStrassenUmgebung vorher;
};

// ---- The record --------------------------------------------------------------------------------------

TEST(StrDatensatz, FelderStehenAnIhrenStellen) {
    const std::string b = StrDatensatzKodieren(Beispielsatz());
    // Record layout by offset: name 0 (length byte + 40), address 41 (1 + 40), postcode 82 (1 +
    // 5), four int32 district indexes 88, police 104 (1 + 5), X 110, Y 114, and six stop slots
    // from 118, each an int32 number plus 2-byte minutes.
    ASSERT_EQ(b.size(), 154u);
    const std::string name = AnsiZuOem("Gärtnerstraße");
    EXPECT_EQ(b.substr(0, 1 + name.size()), static_cast<char>(name.size()) + name);
    EXPECT_EQ(b.substr(1 + name.size(), 40 - name.size()), std::string(40 - name.size(), '\0'));
    EXPECT_EQ(static_cast<unsigned char>(b[41]), AnsiZuOem("Gärtnerstraße 1-20").size());
    EXPECT_EQ(b.substr(82, 6),
              "\x05"
              "12345");
    EXPECT_EQ(b.substr(88, 16), StrassenInt32Bytes(3) + std::string(12, '\0'));
    EXPECT_EQ(b.substr(104, 6), "\x04" + AnsiZuOem("PK Ö") + std::string(1, '\0'));
    EXPECT_EQ(b.substr(110, 4), StrassenInt32Bytes(3512345));
    EXPECT_EQ(b.substr(114, 4), StrassenInt32Bytes(-2));
    // Slot 0: number 1 and minutes 4 as a little-endian 16-bit value.
    EXPECT_EQ(b.substr(118, 6), StrassenInt32Bytes(1) + "\x04" + std::string(1, '\0'));
    EXPECT_EQ(b.substr(130, 6), StrassenInt32Bytes(0) + "\x09" + std::string(1, '\0'));
    // Slot 5 at 118 + 5 * 6 = 148; -1 minutes is stored as 0xFF 0xFF.
    EXPECT_EQ(b.substr(148, 6), StrassenInt32Bytes(2) + "\xFF\xFF");

    // The file header is a 154-byte block too: the format text as a length byte plus text,
    // zero-padded.
    const std::string kopf = StrKopfKodieren("QDSTR01");
    EXPECT_EQ(kopf,
              "\x07"
              "QDSTR01" +
                  std::string(146, '\0'));
}

TEST(StrDatensatz, RundreiseUndZuLangeTexteWerdenGekuerzt) {
    const TStrDatensatz s = Beispielsatz();
    const TStrDatensatz z = StrDatensatzDekodieren(StrDatensatzKodieren(s), "x.STR", 1);
    EXPECT_EQ(z.Name, s.Name);
    EXPECT_EQ(z.Anschrift, s.Anschrift);
    EXPECT_EQ(z.PLZ, s.PLZ);
    EXPECT_EQ(z.Stadtteile, s.Stadtteile);
    EXPECT_EQ(z.Polizei, s.Polizei);
    EXPECT_EQ(z.X, s.X);
    EXPECT_EQ(z.Y, s.Y);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(z.Haltestellen[i].Nummer, s.Haltestellen[i].Nummer);
        EXPECT_EQ(z.Haltestellen[i].Minuten, s.Haltestellen[i].Minuten);
    }

    TStrDatensatz lang;
    lang.Name = std::string(45, 'n');
    lang.PLZ = "1234567";
    const TStrDatensatz k = StrDatensatzDekodieren(StrDatensatzKodieren(lang), "x.STR", 1);
    // Encoding cuts the 45-character name to 40 and the 7-character postcode to 5.
    EXPECT_EQ(k.Name, std::string(40, 'n'));
    EXPECT_EQ(k.PLZ, "12345");
}

TEST(StrDatensatz, UngueltigeLaengenNennenDieDatei) {
    const std::string gut = StrDatensatzKodieren(Beispielsatz());
    for (const std::size_t offset : {std::size_t{0}, std::size_t{41}, std::size_t{82}, std::size_t{104}}) {
        std::string b = gut;
        // Name and address fields take at most 40 characters, postcode and police at most 5, so 41
        // and 6 are each one past the limit.
        b[offset] = static_cast<char>(offset < 82 ? 41 : 6);
        try {
            (void)StrDatensatzDekodieren(b, "C:\\Q\\STRASSEN.STR", 3);
            ADD_FAILURE() << "Offset " << offset;
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.DateiName, "C:\\Q\\STRASSEN.STR");
            // The message must carry the record number passed in, here 3.
            EXPECT_NE(e.Grund.find("Datensatz 3"), std::string::npos) << e.Grund;
        }
    }
    // One byte short of a record is an error too.
    EXPECT_THROW((void)StrDatensatzDekodieren(gut.substr(0, 153), "x.STR", 1), EInOutError);
}

TEST_F(StrassenTest, DateiLesenPrueftVollstaendigeDatensaetze) {
    StrDateiSchreiben(Datei("BAEDER"), "FMT", {Beispielsatz(), Beispielsatz()});
    // Cut the last record short.
    const std::string inhalt = ordner.Lesen("STRASSEN/BAEDER.STR");
    // The header block plus two records: 3 * 154 bytes.
    ASSERT_EQ(inhalt.size(), 3u * 154u);
    ordner.Schreiben("STRASSEN/BAEDER.STR", inhalt.substr(0, inhalt.size() - 10));

    TStrDatei datei(Datei("BAEDER"));
    // Cutting 10 bytes still leaves the partial second record counted; the error comes only when
    // it is read.
    EXPECT_EQ(datei.Anzahl(), 2);
    EXPECT_EQ(datei.FormatText(), "FMT");
    EXPECT_EQ(datei.Lesen(1).X, 3512345);
    try {
        (void)datei.Lesen(2);
        ADD_FAILURE() << "verkürzter Datensatz gelesen";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.DateiName, Datei("BAEDER"));
        EXPECT_NE(e.Grund.find("unvollständig"), std::string::npos) << e.Grund;
    }
    // Records are numbered from 1; 3 is past the end and -1 is below the range, and both throw.
    EXPECT_THROW((void)datei.Lesen(3), EInOutError);
    EXPECT_THROW((void)datei.Lesen(-1), EInOutError);
    // A missing file already fails in the constructor.
    EXPECT_THROW(TStrDatei(Datei("FEHLT")), EInOutError);
}

// ---- Routines ----------------------------------------------------------------------------------------

TEST(StrDateiStamm, StammJeKategorie) {
    // Only categories 2 to 9 have a file stem; 2 and 3 share STRASSEN, the rest get an empty stem.
    const std::vector<std::pair<int, std::string>> faelle = {
        {-1, ""},      {0, ""},        {1, ""},       {2, "STRASSEN"}, {3, "STRASSEN"}, {4, "KRANKENH"},
        {5, "BAEDER"}, {6, "THEATER"}, {7, "WISSEN"}, {8, "EIGENE"},   {9, "ORTE"},     {10, ""}};
    for (const auto& [kategorie, stamm] : faelle) EXPECT_EQ(StrDateiStamm(kategorie), stamm) << kategorie;
}

TEST_F(StrassenTest, StadtteilNameNachZeilennummer) {
    // Districts are numbered by 1-based line in STTEILE.TXT; 0 and numbers past the last line give
    // "[ungültig]".
    EXPECT_EQ(StadtteilName(1), "Altstadt");
    EXPECT_EQ(StadtteilName(3), "Südufer");
    EXPECT_EQ(StadtteilName(4), "[ungültig]");
    EXPECT_EQ(StadtteilName(0), "[ungültig]");
    StrassenUmgebung.Ordner = ordner.Text() + "FEHLT\\";
    // Without the file the name is empty rather than the marker.
    EXPECT_EQ(StadtteilName(1), "");
}

// ---- TStrInfo ----------------------------------------------------------------------------------------

TEST_F(StrassenTest, LoadFromSTRLiestEintragMitUmgebung) {
    TStrDatensatz zweiter = Beispielsatz();
    zweiter.Name = "Kurz";
    StrDateiSchreiben(Datei("STRASSEN"), "FMT", {Beispielsatz(), zweiter});

    TStrInfo ort(&hst);
    // Category 3 reads STRASSEN.STR; texts are turned back from the DOS code page and Nummer stays
    // 0.
    ort.LoadFromSTR(1, 3);
    EXPECT_EQ(ort.Satznummer, 1);
    EXPECT_EQ(ort.Kategorie, 3);
    EXPECT_EQ(ort.Nummer, 0);
    EXPECT_EQ(ort.GetName(), "Gärtnerstraße");
    EXPECT_EQ(ort.Anschrift, "Gärtnerstraße 1-20");
    EXPECT_EQ(ort.Polizei, "PK Ö");
    // The postcode and each set district are followed by two spaces: "12345" and district 3,
    // "Südufer".
    EXPECT_EQ(ort.PLZOrt, "12345  Südufer  ");
    EXPECT_EQ(ort.GetX(), 3512345);
    EXPECT_EQ(ort.GetY(), -2);

    // Slot 1 names "!Gesperrt" and slot 2 is empty: both are skipped.
    ASSERT_EQ(ort.Haltestellen.Count(), 2);
    const TOrtsHaltestelle* markt = ort.Haltestellen.Items(0);
    EXPECT_EQ(markt->Nummer, 1);
    EXPECT_EQ(markt->Fussweg, 4);
    EXPECT_EQ(markt->Linien.GetSpaceText(), "5 7 9");
    EXPECT_EQ(markt->Kennzeichen, "Mo-Fr So ");
    const TOrtsHaltestelle* hafen = ort.Haltestellen.Items(1);
    EXPECT_EQ(hafen->Nummer, 2);
    EXPECT_EQ(hafen->Fussweg, -1);
    EXPECT_EQ(hafen->Kennzeichen, "Sa ");

    ort.LoadFromSTR(2, 2);
    EXPECT_EQ(ort.GetName(), "Kurz");
}

TEST_F(StrassenTest, PLZOrtOhnePostleitzahlUndKennzeichenGekuerzt) {
    TStrDatensatz s = Beispielsatz();
    s.PLZ.clear();
    s.Stadtteile = {1, 0, 2, 0};
    StrDateiSchreiben(Datei("EIGENE"), "FMT", {s});
    StrassenUmgebung.VTageAbk = {"Werktags", "Sonnabends", "Sonntags"};
    TStrInfo ort(&hst);
    ort.LoadFromSTR(1, 8);
    // Without a postcode only the districts appear, skipping the zero entries: 1 Altstadt, 2
    // Neustadt.
    EXPECT_EQ(ort.PLZOrt, "Altstadt  Neustadt  ");
    ASSERT_GE(ort.Haltestellen.Count(), 1);
    // VTageAbk replaces the day abbreviations used in Kennzeichen.
    EXPECT_EQ(ort.Haltestellen.Items(0)->Kennzeichen, "Werktags Sonntags ");
    tabelle.FindEintrag(1)->Linien.Items(2)->Stunden[1] = {0, 2, 0, 0};
    ort.LoadFromSTR(1, 8);
    EXPECT_EQ(ort.Haltestellen.Items(0)->Kennzeichen,
              std::string("Werktags Sonnabends Sonntags ").substr(0, 20));
}

TEST_F(StrassenTest, OhneDateiOderDatensatzBleibtDerOrtLeer) {
    StrDateiSchreiben(Datei("THEATER"), "FMT", {Beispielsatz()});
    std::string inhalt = ordner.Lesen("STRASSEN/THEATER.STR");
    // Record 1 follows the 154-byte header and is cut 54 bytes short.
    ordner.Schreiben("STRASSEN/ORTE.STR", inhalt.substr(0, 154 + 100));  // record 1 cut short
    std::string kaputt = inhalt;
    // Byte 154 is record 1's name length byte; 200 exceeds the 40-character field.
    kaputt[154] = static_cast<char>(200);  // name length beyond its field
    ordner.Schreiben("STRASSEN/WISSEN.STR", kaputt);

    struct Fall {
        std::int32_t satz;
        std::int32_t kategorie;
    };
    // Cases in order: missing KRANKENH, ORTE cut short, WISSEN with a bad length, THEATER without
    // record 2, a negative record, and categories 1 and 0, which have no file stem.
    const Fall faelle[] = {{1, 4}, {1, 9}, {1, 7}, {2, 6}, {-1, 6}, {1, 1}, {1, 0}};
    for (const Fall& f : faelle) {
        TStrInfo ort(&hst);
        // Preset values show that each failure clears the place, not just leaves it unchanged.
        ort.SetName("vorher");
        ort.Polizei = "P";
        ort.LoadFromSTR(f.satz, f.kategorie);
        EXPECT_EQ(ort.Kategorie, 0) << f.satz << "/" << f.kategorie;
        EXPECT_EQ(ort.GetName(), "");
        EXPECT_EQ(ort.Polizei, "");
        EXPECT_EQ(ort.Haltestellen.Count(), 0);
    }
}

TEST_F(StrassenTest, FindInSTRSuchtNachDemNamen) {
    TStrDatensatz zweiter = Beispielsatz();
    zweiter.Name = "Rathaus";
    zweiter.X = 42;
    StrDateiSchreiben(Datei("KRANKENH"), "FMT", {Beispielsatz(), zweiter});
    TStrInfo ort(&hst);
    ort.FindInSTR("Rathaus", 4);
    // Searching by name loads the match, so Satznummer and X come from the second record.
    EXPECT_EQ(ort.Satznummer, 2);
    EXPECT_EQ(ort.GetX(), 42);
    // A name with umlauts as the place holds it (Windows code page) and as the file stores it.
    ort.FindInSTR("Gärtnerstraße", 4);
    EXPECT_EQ(ort.Satznummer, 1);
    // The name matches whether given in the Windows or the DOS code page.
    ort.FindInSTR(AnsiZuOem("Gärtnerstraße"), 4);
    EXPECT_EQ(ort.Satznummer, 1);

    ort.FindInSTR("Unbekannt", 4);
    // When no record matches, the place is left cleared with category 0 and record 0.
    EXPECT_EQ(ort.Kategorie, 0);
    EXPECT_EQ(ort.Satznummer, 0);
    ort.FindInSTR("Rathaus", 5);  // no file
    EXPECT_EQ(ort.Kategorie, 0);
}

TEST_F(StrassenTest, AssignUndClearMitAdressdetails) {
    StrDateiSchreiben(Datei("STRASSEN"), "FMT", {Beispielsatz()});
    TStrInfo quelle(&hst);
    quelle.LoadFromSTR(1, 2);
    TStrInfo kopie(&hst);
    kopie.Assign(&quelle);
    EXPECT_EQ(kopie.Polizei, "PK Ö");
    EXPECT_EQ(kopie.PLZOrt, quelle.PLZOrt);
    // Assign between two TStrInfo also copies police and postcode-district texts.
    EXPECT_TRUE(kopie.IstGleich(&quelle, true));

    TOrt einfach(&hst);
    einfach.Assign(&quelle);
    EXPECT_EQ(einfach.GetName(), "Gärtnerstraße");
    // Assigning from a plain TOrt clears those address details while keeping the name.
    kopie.Assign(&einfach);
    EXPECT_EQ(kopie.Polizei, "");
    EXPECT_EQ(kopie.PLZOrt, "");
    EXPECT_EQ(kopie.GetName(), "Gärtnerstraße");
    kopie.Clear();
    EXPECT_EQ(kopie.GetName(), "");
}

}  // namespace
