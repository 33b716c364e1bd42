// The journey request and its travel day: the request for now through the clock of the modal seam, the
// calendar and its weekday fallback, the night day type and the table-record columns.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "foundation/system/ModalSeam.h"
#include "foundation/tabellen/QDSTabelle.h"
#include "foundation/zeit/DatumZeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/kalender/QuoradaKalender.h"

namespace {

// Sets the clock of the seam for the life of the object.
class UhrStellen {
public:
    // Installs a clock that always returns the fixed value and keeps the clock UhrSetzen hands
    // back, so the destructor can restore it; putting an UhrStellen inside braces limits the fixed
    // time to the calls within them.
    explicit UhrStellen(double jetzt) { alt_ = UhrSetzen([jetzt] { return jetzt; }); }
    ~UhrStellen() { UhrSetzen(std::move(alt_)); }

private:
    TUhrFunktion alt_;
};

// A calendar of 2.-5.10.2024 (Wednesday to Saturday); 3.10. is a holiday (VTag 3) on which special day 3
// applies, special day 5 is undefined there.
class KalenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The checks below show how a line is read: its first number becomes VTagVornacht and its
        // second VTag for that date, and the field before the semicolon becomes the Geltungszeit,
        // e.g. 3.10. gives 1, 3 and "2024".
        ordner.Schreiben("KALENDER.TXT",
                         " 2.10.2024,1,1,-----,2024; Mittwoch\r\n"
                         " 3.10.2024,1,3,--C-/,2024; Tag der Deutschen Einheit\r\n"
                         " 4.10.2024,3,1,-----,2024; Freitag\r\n"
                         " 5.10.2024,1,2,-----,2024; Samstag\r\n");
        kalender.DateinameSetzen(ordner.Text() + "KALENDER.TXT");
        // The environment holds plain pointers to the fixture's calendar and basic settings, so
        // every request built from it must be gone before the fixture is. VersionsGeltungszeit is
        // the value the weekday fallback copies into Fahrttag.Geltungszeit.
        umgebung.Kalender = &kalender;
        umgebung.VersionsGeltungszeit = "VERS";
        umgebung.Grundeinstellungen = &grund;
    }

    TempOrdner ordner;
    TQuoradaKalender kalender;
    TGrundEinstellungen grund;
    TPlanerUmgebung umgebung;
};

// Encodes a moment as the day number plus the elapsed share of the day, e.g. 1:30 adds 90 / 1440 =
// 0.0625 and 10:00 adds 600 / 1440 ≈ 0.4167.
double Um(int jahr, int monat, int tag, int stunde, int minute) {
    return DatumKodieren(jahr, monat, tag) + (stunde * 60 + minute) / 1440.0;
}

}  // namespace

// At 1:30 on 4.10. the night still belongs to 3.10.: the time is stored as 2530, with the hour
// counted past 24, and the travel day is 3.10. with 4.10. as its next date. At 3:00 the same call
// gives 300 on 4.10.
TEST_F(KalenderFixture, AufJetztSetzenZaehltDieNachtZumVortag) {
    // Answers every dialog with OK and records it, so the empty request list at the end shows that
    // a date with a calendar line raises no warning.
    ModalAntworter antworter(mrOk);
    TFahrtwunsch wunsch(&umgebung);
    {
        UhrStellen uhr(Um(2024, 10, 4, 1, 30));
        wunsch.AufJetztSetzen();
    }
    EXPECT_EQ(wunsch.Zeit1, 2530);
    EXPECT_EQ(wunsch.Zeit2, 2530);
    EXPECT_EQ(wunsch.Fahrttag.Datum, DatumKodieren(2024, 10, 3));
    EXPECT_EQ(wunsch.Fahrttag.FolgeDatum, DatumKodieren(2024, 10, 4));
    // The day types come from two lines: 3.10. supplies VTag 3 and VTagVornacht 1, while
    // VTagFolgenacht 3 is the first number of the 4.10. line.
    EXPECT_EQ(wunsch.Fahrttag.VTag, 3);
    EXPECT_EQ(wunsch.Fahrttag.VTagVornacht, 1);
    EXPECT_EQ(wunsch.Fahrttag.VTagFolgenacht, 3);
    EXPECT_EQ(wunsch.Fahrttag.Sondertage[0].SondertagWert(3), TSondertagesatz::kGilt);
    // False because the calendar has a line for the day; the weekday fallback sets it to true.
    EXPECT_FALSE(wunsch.Fahrttag.NurTagesart);
    EXPECT_TRUE(antworter.Anfragen.empty());

    {
        UhrStellen uhr(Um(2024, 10, 4, 3, 0));
        wunsch.AufJetztSetzen();
    }
    EXPECT_EQ(wunsch.Zeit1, 300);
    EXPECT_EQ(wunsch.Fahrttag.Datum, DatumKodieren(2024, 10, 4));
    // Once the night is over, the 4.10. line applies, and its own type is 1.
    EXPECT_EQ(wunsch.Fahrttag.VTag, 1);
    EXPECT_EQ(wunsch.ZeitArt, TFahrtwunsch::ZeitArtAbfahrt);
}

TEST_F(KalenderFixture, AufJetztSetzenNimmtAnkunftBisAusDenGrundeinstellungen) {
    // With ImmerAufAnkunftBis set, AufJetztSetzen switches to arrival. UberHSt and
    // OhneLinienvorgabe get non-default values first, so the checks show that the call resets them
    // to 0 and true.
    grund.ImmerAufAnkunftBis = true;
    TFahrtwunsch wunsch(&umgebung);
    wunsch.UberHSt = 7;
    wunsch.OhneLinienvorgabe = false;
    UhrStellen uhr(Um(2024, 10, 3, 9, 15));
    wunsch.AufJetztSetzen();
    EXPECT_EQ(wunsch.ZeitArt, TFahrtwunsch::ZeitArtAnkunft);
    EXPECT_EQ(wunsch.UberHSt, 0);
    EXPECT_TRUE(wunsch.OhneLinienvorgabe);
}

// Without a calendar line the request warns once and takes the weekday's day types.
struct WochentagsFall {
    const char* Name;
    int Tag;  // of October 2026 (1.10.2026 is a Thursday)
    int Vornacht, VTag, Folgenacht;
};

// Reuses the 2024 calendar fixture, which has no 2026 lines, so each date goes through the weekday
// fallback.
class WochentagsFallback : public KalenderFixture, public ::testing::WithParamInterface<WochentagsFall> {};

TEST_P(WochentagsFallback, AufJetztSetzenOhneKalenderzeile) {
    const WochentagsFall& fall = GetParam();
    ModalAntworter antworter(mrOk);
    TFahrtwunsch wunsch(&umgebung);
    // At 10:00 the travel day stays on the given date, as the date inside the warning text
    // confirms.
    UhrStellen uhr(Um(2026, 10, fall.Tag, 10, 0));
    wunsch.AufJetztSetzen();
    EXPECT_EQ(wunsch.Fahrttag.VTagVornacht, fall.Vornacht);
    EXPECT_EQ(wunsch.Fahrttag.VTag, fall.VTag);
    EXPECT_EQ(wunsch.Fahrttag.VTagFolgenacht, fall.Folgenacht);
    // Marks a day known only by its day types; in the calendar case it stays false.
    EXPECT_TRUE(wunsch.Fahrttag.NurTagesart);
    EXPECT_EQ(wunsch.Fahrttag.Geltungszeit, "VERS");
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdWarnung);
    // The date sits between the #BBB and #bbb markers, and the two sentences are separated by a
    // lone \r.
    EXPECT_EQ(antworter.Anfragen[0].Text,
              "Für den #BBB" + std::to_string(fall.Tag) +
                  ".10.2026#bbb wurde kein Eintrag im Kalender mit weiteren Angaben zu diesem Tag gefunden.\r"
                  "Für die Eigenschaften dieses Tages werden daher allgemeine Standardwerte angenommen.");
}

// The values follow one rule. A weekday has type 1, Saturday 2 and Sunday 3; the night before
// takes the previous day's type and the night after takes the next day's. So Saturday 3.10. gives
// Friday's 1, its own 2 and Sunday's 3, and Monday 5.10. gives Sunday's 3, then 1 and 1.
INSTANTIATE_TEST_SUITE_P(Wochentage, WochentagsFallback,
                         ::testing::Values(WochentagsFall{"Samstag", 3, 1, 2, 3}, WochentagsFall{"Sonntag", 4, 2, 3, 1},
                                           WochentagsFall{"Montag", 5, 3, 1, 1}, WochentagsFall{"Freitag", 2, 1, 1, 2},
                                           WochentagsFall{"Dienstag", 6, 1, 1, 1},
                                           WochentagsFall{"Donnerstag", 8, 1, 1, 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Without a calendar line AusKalenderLaden returns false. It still fills the night types from the
// weekday rule, keeps a VTag that is already set, empties the special-day answers and questions,
// resets the special days to undefined and sets FolgeDatum to the next day.
TEST_F(KalenderFixture, AusKalenderLadenFuelltNurDieLeerenTagesarten) {
    TFahrttag tag;
    tag.Datum = DatumKodieren(2026, 10, 3);  // a Saturday without a calendar line
    // Non-zero, so the Saturday default of 2 must not overwrite it.
    tag.VTag = 5;
    tag.SondertagAntworten[0].Add(3);
    tag.SondertagGefragt[1].Add(4);
    // Setting special day 2 makes the set three entries long; the load resets the value but keeps
    // that length.
    tag.Sondertage[0].SetWert(2, TSondertagesatz::kGilt);
    EXPECT_FALSE(tag.AusKalenderLaden(umgebung));
    EXPECT_EQ(tag.VTagVornacht, 1);
    EXPECT_EQ(tag.VTag, 5);
    EXPECT_EQ(tag.VTagFolgenacht, 3);
    EXPECT_EQ(tag.Sondertage[0].SondertagWert(2), TSondertagesatz::kUndefiniert);
    EXPECT_EQ(tag.Sondertage[0].Count(), 3);  // the length stays
    EXPECT_TRUE(tag.SondertagAntworten[0].IsEmpty());
    EXPECT_TRUE(tag.SondertagGefragt[1].IsEmpty());
    EXPECT_EQ(tag.FolgeDatum, tag.Datum + 1);
}

TEST_F(KalenderFixture, AusKalenderLadenNimmtNachtwerteVomFolgetag) {
    TFahrttag tag;
    tag.Datum = DatumKodieren(2024, 10, 3);
    ASSERT_TRUE(tag.AusKalenderLaden(umgebung));
    EXPECT_EQ(tag.VTagFolgenacht, 3);  // VTagV of 4.10.
    EXPECT_EQ(tag.Sondertage[0].SondertagWert(3), TSondertagesatz::kGilt);
    EXPECT_EQ(tag.Sondertage[0].SondertagWert(5), TSondertagesatz::kUndefiniert);
    EXPECT_EQ(tag.Sondertage[1].SondertagWert(3), TSondertagesatz::kGiltNicht);
    // Taken from the line's last field, not from the environment's VERS.
    EXPECT_EQ(tag.Geltungszeit, "2024");

    // Assign copies the day types and both special-day sets.
    TFahrttag kopie;
    kopie.Assign(tag);
    EXPECT_EQ(kopie.VTag, 3);
    EXPECT_EQ(kopie.Sondertage[1].SondertagWert(3), TSondertagesatz::kGiltNicht);
}

// ZeitArt is a raw number (0 departure, 1 arrival, 2 another kind), followed by the time in hhmm
// and the night type expected.
struct NachtFall {
    int ZeitArt, Zeit, Erwartet;
};

class NachtVTagGrenzen : public ::testing::TestWithParam<NachtFall> {};

TEST_P(NachtVTagGrenzen, Schwellen) {
    // NachtVTag is called here on a request without an environment, with only the night types,
    // ZeitArt and Zeit1 set.
    TFahrtwunsch wunsch;
    wunsch.Fahrttag.VTagVornacht = 4;
    wunsch.Fahrttag.VTagFolgenacht = 6;
    wunsch.ZeitArt = static_cast<std::uint8_t>(GetParam().ZeitArt);
    wunsch.Zeit1 = GetParam().Zeit;
    EXPECT_EQ(wunsch.NachtVTag(), GetParam().Erwartet);
}

// The cases pin the thresholds. Departures switch from the night before (4) to the night after (6)
// between 1159 and 1200, arrivals between 1759 and 1800, and kind 2 still gives 4 at 2300.
INSTANTIATE_TEST_SUITE_P(Grenzen, NachtVTagGrenzen,
                         ::testing::Values(NachtFall{0, 1159, 4}, NachtFall{0, 1200, 6}, NachtFall{1, 1759, 4},
                                           NachtFall{1, 1800, 6}, NachtFall{1, 1200, 4}, NachtFall{2, 2300, 4}),
                         [](const auto& info) {
                             return std::string(info.param.ZeitArt == 0 ? "Abfahrt" : info.param.ZeitArt == 1 ? "Ankunft" : "Andere") +
                                    std::to_string(info.param.Zeit);
                         });

// A table of requests with every column of the record and one the request does not know.
class FahrtwunschTabelle : public TQDSTabelle {
public:
    FahrtwunschTabelle() : TQDSTabelle(0, &QDSRecErzeugen<TFahrtwunsch>) {
        // WriteFields emits one value per header column in header order. XYZ is unknown to the
        // request and yields an empty value, hence the trailing semicolon in the expected text.
        Header.SetSemicolonText("STARTKAT;STARTNR;ZIELKAT;ZIELNR;UBERHST;DATUM;SZZEIT1;SZZEIT2;ZEITART;SCHIDX;VIEL;XYZ");
    }
};

TEST(FahrtwunschRecord, SchreibenUndLesenErgibtDenselbenWunsch) {
    TFahrtwunsch wunsch;
    // Start is a stop (category 1) whose number and record number are both 12. The destination,
    // category 4, has only record number 77, and the ZIELNR column carries that value.
    wunsch.Start->Kategorie = 1;
    wunsch.Start->Nummer = 12;
    wunsch.Start->Satznummer = 12;
    wunsch.Ziel->Kategorie = 4;
    wunsch.Ziel->Satznummer = 77;
    wunsch.UberHSt = 9;
    // DATUM is written with leading zeros (03.10.2024); reading it back derives FolgeDatum as the
    // next day.
    wunsch.Fahrttag.Datum = DatumKodieren(2024, 10, 3);
    wunsch.Zeit1 = 2530;
    wunsch.Zeit2 = 2610;
    wunsch.ZeitArt = 1;
    wunsch.SCHIDX = 5;
    wunsch.VIEL = 6;

    FahrtwunschTabelle tabelle;
    TMyStringList werte;
    wunsch.WriteFields(werte, tabelle.Header);
    EXPECT_EQ(werte.GetSemicolonText(), "1;12;4;77;9;03.10.2024;2530;2610;1;5;6;");

    TFahrtwunsch gelesen;
    gelesen.ReadFields(werte, tabelle.Header);
    // With the category column ahead of the number column, reading restores both numbers of the
    // stop start but only the record number of the category-4 destination.
    EXPECT_EQ(gelesen.Start->Kategorie, 1);
    EXPECT_EQ(gelesen.Start->Nummer, 12);
    EXPECT_EQ(gelesen.Start->Satznummer, 12);
    EXPECT_EQ(gelesen.Ziel->Kategorie, 4);
    EXPECT_EQ(gelesen.Ziel->Nummer, 0);
    EXPECT_EQ(gelesen.Ziel->Satznummer, 77);
    EXPECT_EQ(gelesen.UberHSt, 9);
    EXPECT_EQ(gelesen.Fahrttag.Datum, DatumKodieren(2024, 10, 3));
    EXPECT_EQ(gelesen.Fahrttag.FolgeDatum, DatumKodieren(2024, 10, 4));
    EXPECT_EQ(gelesen.Zeit1, 2530);
    EXPECT_EQ(gelesen.Zeit2, 2610);
    EXPECT_EQ(gelesen.ZeitArt, 1);
    EXPECT_EQ(gelesen.SCHIDX, 5);
    EXPECT_EQ(gelesen.VIEL, 6);
    // A second write of the request that was read gives the same text, so the columns round-trip
    // without change.
    TMyStringList nochmal;
    gelesen.WriteFields(nochmal, tabelle.Header);
    EXPECT_EQ(nochmal.GetSemicolonText(), werte.GetSemicolonText());
}

// With STARTNR ahead of STARTKAT, 42 ends up only as the record number. The impossible date
// 31.02.2024 leaves Datum at 0, so FolgeDatum is 0 + 1 = 1.
TEST(FahrtwunschRecord, NummerVorDerArtIstEineSatznummer) {
    TMyStringList kopf, werte;
    kopf.SetSemicolonText("STARTNR;STARTKAT;SZZEIT1;DATUM");
    werte.SetSemicolonText("42;1;kaputt;31.02.2024");
    TFahrtwunsch wunsch;
    wunsch.ReadFields(werte, kopf);
    EXPECT_EQ(wunsch.Start->Kategorie, 1);
    EXPECT_EQ(wunsch.Start->Satznummer, 42);
    EXPECT_EQ(wunsch.Start->Nummer, 0);
    EXPECT_EQ(wunsch.Zeit1, -1);  // no integer: the cleared value stays
    EXPECT_EQ(wunsch.Fahrttag.Datum, 0);
    EXPECT_EQ(wunsch.Fahrttag.FolgeDatum, 1);
}

// Assign also takes over the special wishes and the line preset. Clear returns Zeit1 to -1, mode 4
// to allowed and the preset's start stop to 0.
TEST(FahrtwunschRecord, AssignKopiertAllesUndClearLeert) {
    TFahrtwunsch quelle;
    quelle.Start->Kategorie = 1;
    quelle.Start->Nummer = 3;
    quelle.Zeit1 = 800;
    quelle.Sonderwunsche->MitVMittel[4] = false;
    quelle.Linienvorgabe.StartHSt = 3;
    TFahrtwunsch ziel;
    ziel.Assign(quelle);
    EXPECT_EQ(ziel.Start->Nummer, 3);
    EXPECT_EQ(ziel.Zeit1, 800);
    EXPECT_FALSE(ziel.Sonderwunsche->MitVMittel[4]);
    EXPECT_EQ(ziel.Linienvorgabe.StartHSt, 3);
    ziel.Clear();
    EXPECT_EQ(ziel.Zeit1, -1);
    EXPECT_TRUE(ziel.Sonderwunsche->MitVMittel[4]);
    EXPECT_EQ(ziel.Linienvorgabe.StartHSt, 0);
}

// Assign takes over every part and field of the request, the columns and those without a column alike.
struct AssignFall {
    // Setzen changes one field of the source; Uebernommen checks that field on the target.
    const char* Name;
    void (*Setzen)(TFahrtwunsch&);
    bool (*Uebernommen)(const TFahrtwunsch&);
};

class FahrtwunschAssign : public ::testing::TestWithParam<AssignFall> {};

TEST_P(FahrtwunschAssign, UebernimmtDasFeld) {
    TFahrtwunsch quelle;
    GetParam().Setzen(quelle);
    TFahrtwunsch ziel;
    // Guards against a check that a default request already passes, which would prove nothing.
    ASSERT_FALSE(GetParam().Uebernommen(ziel));
    ziel.Assign(quelle);
    EXPECT_TRUE(GetParam().Uebernommen(ziel));
}

INSTANTIATE_TEST_SUITE_P(
    Felder, FahrtwunschAssign,
    ::testing::Values(
        AssignFall{"Ziel",
                   [](TFahrtwunsch& w) {
                       w.Ziel->Kategorie = 4;
                       w.Ziel->Satznummer = 77;
                   },
                   [](const TFahrtwunsch& w) { return w.Ziel->Kategorie == 4 && w.Ziel->Satznummer == 77; }},
        AssignFall{"Fahrttag",
                   [](TFahrtwunsch& w) {
                       w.Fahrttag.Datum = 45000;
                       w.Fahrttag.VTag = 3;
                   },
                   [](const TFahrtwunsch& w) { return w.Fahrttag.Datum == 45000 && w.Fahrttag.VTag == 3; }},
        AssignFall{"UberHSt", [](TFahrtwunsch& w) { w.UberHSt = 9; },
                   [](const TFahrtwunsch& w) { return w.UberHSt == 9; }},
        AssignFall{"Zeit2", [](TFahrtwunsch& w) { w.Zeit2 = 930; },
                   [](const TFahrtwunsch& w) { return w.Zeit2 == 930; }},
        AssignFall{"ZeitArt", [](TFahrtwunsch& w) { w.ZeitArt = TFahrtwunsch::ZeitArtAnkunft; },
                   [](const TFahrtwunsch& w) { return w.ZeitArt == TFahrtwunsch::ZeitArtAnkunft; }},
        AssignFall{"OhneLinienvorgabe", [](TFahrtwunsch& w) { w.OhneLinienvorgabe = false; },
                   [](const TFahrtwunsch& w) { return !w.OhneLinienvorgabe; }},
        AssignFall{"SCHIDX", [](TFahrtwunsch& w) { w.SCHIDX = 4; },
                   [](const TFahrtwunsch& w) { return w.SCHIDX == 4; }},
        AssignFall{"VIEL", [](TFahrtwunsch& w) { w.VIEL = 5; },
                   [](const TFahrtwunsch& w) { return w.VIEL == 5; }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(FahrtwunschRecord, AssignVonEinemAnderenSatzLaesstDenWunsch) {
    TFahrtwunsch wunsch;
    wunsch.Zeit1 = 800;
    wunsch.UberHSt = 7;
    TQDSRec anderer;
    // Assigning a record of the base type leaves the request's own fields as they were, as Zeit1
    // and UberHSt show.
    wunsch.Assign(anderer);
    EXPECT_EQ(wunsch.Zeit1, 800);
    EXPECT_EQ(wunsch.UberHSt, 7);
}

// Initialisieren takes start and destination from the desktop settings, resets UberHSt and sets
// Zeit1 from the clock, so 10:00 becomes 1000. The test stops are numbered from 1 in list order,
// which makes destination 3 the one named Hafen.
TEST_F(KalenderFixture, InitialisierenNimmtStartUndZielAusDenEinstellungen) {
    auto haltestellen = TestHaltestellen({"Bahnhof", "Markt", "Hafen"});
    TDesktopEinstellungen desktop;
    desktop.StartObjektNummer = 2;
    desktop.StartKategorie = 1;
    desktop.ZielObjektNummer = 3;
    desktop.ZielKategorie = 1;
    umgebung.Haltestellen = haltestellen.get();
    umgebung.Desktop = &desktop;
    // Lives until the end of the test, so the second Initialisieren also sees 10:00.
    UhrStellen uhr(Um(2024, 10, 3, 10, 0));
    TFahrtwunsch wunsch(&umgebung);
    wunsch.UberHSt = 5;
    wunsch.Initialisieren();
    EXPECT_EQ(wunsch.Start->Kategorie, 1);
    EXPECT_EQ(wunsch.Start->Nummer, 2);
    EXPECT_EQ(wunsch.Start->Satznummer, 2);
    EXPECT_EQ(wunsch.Ziel->Nummer, 3);
    EXPECT_EQ(wunsch.Ziel->GetName(), "Hafen");
    EXPECT_EQ(wunsch.UberHSt, 0);
    EXPECT_EQ(wunsch.Zeit1, 1000);

    // A stop list with fewer than two entries: both places are stop places with number 0.
    THaltestellen leer;
    umgebung.Haltestellen = &leer;
    TFahrtwunsch ohne(&umgebung);
    ohne.Initialisieren();
    EXPECT_EQ(ohne.Start->Kategorie, 1);
    EXPECT_EQ(ohne.Start->Nummer, 0);
    EXPECT_EQ(ohne.Ziel->Nummer, 0);
}
