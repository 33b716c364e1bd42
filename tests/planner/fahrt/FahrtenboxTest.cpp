// The journey box (".fbx"): what a save and a load keep, the refused magic, damaged files (a table of
// cuts, counts beyond the file and a fixed-seed run of flipped bits), and a save that fails.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "foundation/system/BinaerWerte.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Pfade.h"
#include "planner/fahrt/Fahrten.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "tests/common/DateiSchrittStoerung.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestNamen.h"
#include "tests/planner/fahrt/FahrtenboxTestHilfe.h"
#include "tests/timetable/LinienPlanTestHilfe.h"

using namespace fahrtenbox_test;

namespace {

// Offsets in the box of the test list: a journey without legs (231 bytes), then the full one.
constexpr std::size_t Magie = 5;
// The journey count follows the five magic bytes directly, so it starts at offset 5.
constexpr std::size_t Anzahl = Magie;                 // int32 journey count
// Worked offset: 5 + 4 (count) + 231 (leg-less journey) = 240, the start of the full journey's
// record.
constexpr std::size_t Fahrt1 = Anzahl + 4 + 231;      // the full journey's record
// 240 + 69 bytes of journey data + 4 bytes of via stop = 313, where the leg count of the full
// journey lies.
constexpr std::size_t TeilAnzahl1 = Fahrt1 + 69 + 4;  // its leg count
// 313 + 4 = 317; the first leg's record begins right after its count.
constexpr std::size_t Teil1 = TeilAnzahl1 + 4;        // its first leg
// 317 + 585 = 902; the first leg's fixed fields take 585 bytes before its stop count.
constexpr std::size_t HaltAnzahl1 = Teil1 + 585;      // the first leg's intermediate-stop count
// 902 + 4 = 906; each intermediate stop that follows takes 282 bytes.
constexpr std::size_t Halt1 = HaltAnzahl1 + 4;        // its first intermediate stop
// From the end of the file: the destination place (with one nearby stop) and the start place.
constexpr std::size_t ZielOrtBytes = 77 + 29;
// Placed before the destination, so a cut of ZielOrtBytes + 30 from the end lands 30 bytes before
// the destination and so inside the start place.
constexpr std::size_t StartOrtBytes = 77;
// A cut given from the end of the file.
constexpr std::size_t VomEnde(std::size_t n) { return SIZE_MAX - n; }

// Each test gets a fresh temporary folder, a stop list named A to F, and a two-journey list to
// save.
class Fahrtenbox : public ::testing::Test {
protected:
    // The first journey has no legs, a checksum of 77, category 9 and its own name; the second is
    // the fully filled journey from the helper.
    void SetUp() override {
        haltestellen = TestHaltestellen({"A", "B", "C", "D", "E", "F"});
        auto ohneTeile = std::make_unique<TFahrt>(haltestellen.get());
        ohneTeile->FahrtDaten.CheckSum = 77;
        ohneTeile->Start->Kategorie = 9;
        // A non-ASCII name, so the round trip shows that the name's bytes come back unchanged.
        ohneTeile->Start->SetName("Kühlenbrück");
        liste.Add(std::move(ohneTeile));
        liste.Add(VolleFahrt(haltestellen.get()));
        // Brings MaxTeilFahrten in line with the leg counts of the two journeys (0 and 2).
        liste.MaxTeilFahrtenBerechnen();
    }

    // Every file a test writes lies inside its own temporary folder.
    std::string Datei(const std::string& name) const { return (ordner.Pfad() / name).string(); }

    // The bytes of the test list as a box.
    std::string Bytes() {
        const std::string name = Datei("bytes.fbx");
        // Saved without settings; the save returns the name it wrote, which must be the one given.
        EXPECT_EQ(liste.Speichern(name, nullptr), name);
        return GanzeDateiLesen(name);
    }

    TempOrdner ordner;
    // The journeys hold a raw pointer to this stop list; declared before the list, it is destroyed
    // after it.
    std::unique_ptr<THaltestellen> haltestellen;
    TFahrten liste;
};

}  // namespace

// Saves, checks the settings and the magic, then loads into a new list and compares each journey
// with what the box keeps of the original.
TEST_F(Fahrtenbox, GespeichertUndGeladenGleichBisAufDasNichtGespeicherte) {
    TErweiterteEinstellungen erweitert;
    const std::string name = Datei("Ewige Liste.fbx");
    // Records every modal request; a clean load must ask nothing.
    ModalAntworter antworter;
    ASSERT_EQ(liste.Speichern(name, &erweitert), name);
    // A successful save records its file name in the advanced settings.
    EXPECT_EQ(erweitert.EwigeListeDateiname, name);
    EXPECT_EQ(GanzeDateiLesen(name).substr(0, 5), "FBX10");

    TFahrten gelesen;
    // Preset to 9 so the check below shows that loading recomputes it from the loaded legs.
    gelesen.MaxTeilFahrten = 9;
    ASSERT_EQ(gelesen.Laden(name, haltestellen.get()), name);
    EXPECT_TRUE(antworter.Anfragen.empty());
    ASSERT_EQ(gelesen.Count(), 2);
    EXPECT_EQ(gelesen.MaxTeilFahrten, 2);
    // Compared against the cleared copy, because distances, fares and the other dropped fields
    // cannot come back.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(FahrtGleich(*WasDieBoxBehaelt(*liste[i]), *gelesen[i], "Fahrt " + std::to_string(i)));
    // The journeys are bound to the stop list they were loaded with.
    EXPECT_EQ(gelesen[1]->Haltestellen(), haltestellen.get());
    // The start is stop number 1 and was given no name, so the name read back comes from the stop
    // list the journeys were loaded with.
    EXPECT_EQ(gelesen[1]->Start->GetName(), "A");
    // A place that is not a stop (category 9) keeps the name stored for it.
    EXPECT_EQ(gelesen[0]->Start->GetName(), "Kühlenbrück");
    // Not stored: cleared.
    const TFahrt& f = *gelesen[1];
    EXPECT_EQ(f.Distanz, -1);
    EXPECT_EQ(f.LuftLinieStartZiel, -1);
    EXPECT_FALSE(f.Tarifdaten.Vorhanden());
    // The first leg had one intermediate destination (5) before saving.
    EXPECT_EQ(f.TeilFahrten.First()->TFZwischenZiele.Count(), 0);
    // The last leg had a minimum transfer time of 4 and a hint of 1; the box does not store them.
    EXPECT_EQ(f.TeilFahrten.Last()->TFMinUmstZeit, 0);
    EXPECT_EQ(f.TeilFahrten.Last()->TFKnappHinweis, 0);
    // A line key longer than 255 characters is cut.
    EXPECT_EQ(f.TeilFahrten.Last()->TFLinie, std::string(255, 'L'));
}

// Reads fields at the fixed offsets computed above, so a change to the record layout shows as a
// wrong byte here.
TEST_F(Fahrtenbox, DieFelderStehenAnIhrenPlaetzen) {
    const std::string b = Bytes();
    // LeInt32 reads a little-endian 32-bit integer from these raw bytes.
    const auto* p = reinterpret_cast<const std::uint8_t*>(b.data());
    EXPECT_EQ(LeInt32(p + Anzahl), 2);
    // Offset 260 (240 + 20); the negative value checks that the sign survives.
    EXPECT_EQ(LeInt32(p + Fahrt1 + 20), -123456789);  // CheckSum
    // GZeit is stored as a length byte (7) followed by its characters; the literal is split so
    // that the hex escape does not swallow the following digit.
    EXPECT_EQ(b.substr(Fahrt1 + 28, 8), std::string("\x07" "2026/27", 8));
    EXPECT_EQ(static_cast<std::uint8_t>(b[Fahrt1 + 64]), 0);  // TagArt
    // The journey's flag combination is written as a 32-bit value and reads as 9.
    EXPECT_EQ(LeInt32(p + Fahrt1 + 65), 9);                    // Flags
    EXPECT_EQ(LeInt32(p + Fahrt1 + 69), 3);                    // via stop
    EXPECT_EQ(LeInt32(p + TeilAnzahl1), 2);
    // "R7" as a length byte 2 plus two characters.
    EXPECT_EQ(b.substr(Teil1 + 28, 3), "\x02R7");
    // 284 = 28 + 256: the line key takes one length byte plus 255 character bytes, whatever its
    // real length.
    EXPECT_EQ(b.substr(Teil1 + 284, 2), "\x01H");
    EXPECT_EQ(static_cast<char>(b[Teil1 + 563]), 'V');         // TFEinstieg
    // The journey byte (0x80) comes before TFLB (3), four bytes each.
    EXPECT_EQ(LeInt32(p + Teil1 + 576), 0x80);                 // TFFahrtByte before TFLB
    EXPECT_EQ(LeInt32(p + Teil1 + 580), 3);
    EXPECT_EQ(LeInt32(p + HaltAnzahl1), 2);
    // The first stop starts with its stop number, 4.
    EXPECT_EQ(LeInt32(p + Halt1), 4);
    // After the two 282-byte stops: the attributes, the two stop-row attributes, the line footnote.
    const std::size_t attribute = Halt1 + 2 * 282;
    // The attribute block begins with the means of transport of the leg's attributes.
    EXPECT_EQ(static_cast<std::uint8_t>(b[attribute]), vmSBahn);
    // 33 bytes of attributes and the two 4-byte stop-row attributes lead to the line footnote, 7.
    EXPECT_EQ(LeInt32(p + attribute + 33 + 8), 7);
    // Then the start platform "3" as a length-prefixed string.
    EXPECT_EQ(b.substr(attribute + 33 + 12, 2), "\x01" "3");
}

// Overwrites the five magic bytes; the load must refuse the file and quote what it found.
TEST_F(Fahrtenbox, FalscheKennungZeigtDieFuenfBytes) {
    std::string b = Bytes();
    b.replace(0, 5, "FBX09");
    const auto pfad = ordner.Schreiben("alt.fbx", b);
    ModalAntworter antworter;
    TFahrten gelesen;
    // An empty result marks a failed load, and the list stays empty.
    EXPECT_EQ(gelesen.Laden(pfad.string(), haltestellen.get()), "");
    EXPECT_EQ(gelesen.Count(), 0);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    // The message uses "\r" between its parts and names both the magic found and the one expected.
    EXPECT_EQ(antworter.Anfragen[0].Text,
              "Fehler beim Lesen aus Datei " + pfad.string() +
                  " :\rUngültiges Dateiformat (FBX09), erwartet wird FBX10.\rSie können fortfahren. Wenn der "
                  "Fehler weiterhin besteht, sollten Sie diese Datei löschen.");
}

// A missing file empties the list but raises no message.
TEST_F(Fahrtenbox, FehlendeDateiWirdNichtGemeldet) {
    ModalAntworter antworter;
    TFahrten gelesen;
    // Filled beforehand to show that Laden clears the list even when there is nothing to read.
    gelesen.Add(VolleFahrt());
    EXPECT_EQ(gelesen.Laden(Datei("gibt-es-nicht.fbx"), haltestellen.get()), "");
    EXPECT_EQ(gelesen.Count(), 0);
    EXPECT_TRUE(antworter.Anfragen.empty());
}

// ---- damaged files ----

namespace {

// One truncation case: how many bytes are kept, a part of the expected message, and how many
// journeys survive.
struct TSchnitt {
    const char* Name;
    std::size_t Laenge;      // bytes kept (VomEnde(n): all but the last n)
    const char* Meldung;     // part of the message
    int FahrtenGelesen;      // journeys that stay in the list
};

// Lets gtest print a case by its name.
void PrintTo(const TSchnitt& s, std::ostream* os) { *os << s.Name; }

}  // namespace

// The fixture's saved list combined with one truncation case per instance.
class FahrtenboxSchnitt : public Fahrtenbox, public ::testing::WithParamInterface<TSchnitt> {};

TEST_P(FahrtenboxSchnitt, GibtEineKlareMeldungUndBehaeltDasGelesene) {
    const TSchnitt& s = GetParam();
    std::string b = Bytes();
    // Lengths above the file size are VomEnde values, SIZE_MAX - n, and become size - n; for
    // example VomEnde(1) keeps all but the last byte.
    const std::size_t laenge = s.Laenge > b.size() ? b.size() - (SIZE_MAX - s.Laenge) : s.Laenge;
    // Each case must really cut something off, or the load would succeed.
    ASSERT_LT(laenge, b.size());
    const auto pfad = ordner.Schreiben("kurz.fbx", b.substr(0, laenge));
    ModalAntworter antworter;
    TFahrten gelesen;
    EXPECT_EQ(gelesen.Laden(pfad.string(), haltestellen.get()), "");
    // Journeys read completely before the cut stay in the list.
    EXPECT_EQ(gelesen.Count(), s.FahrtenGelesen);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    // rfind at position 0 checks that the message starts with the file name.
    EXPECT_EQ(antworter.Anfragen[0].Text.rfind("Fehler beim Lesen aus Datei " + pfad.string() + " :\r", 0), 0u)
        << antworter.Anfragen[0].Text;
    EXPECT_NE(antworter.Anfragen[0].Text.find(s.Meldung), std::string::npos) << antworter.Anfragen[0].Text;
}

// Cuts inside the count or anywhere before the end of the full journey's record fail the
// journey-count check against the file size, so no journey is kept; later cuts leave the leg-less
// first journey in the list.
INSTANTIATE_TEST_SUITE_P(
    Schnitte, FahrtenboxSchnitt,
    ::testing::Values(
        TSchnitt{"leer", 0, "Ungültiges Dateiformat (), erwartet wird FBX10.", 0},
        TSchnitt{"in der Kennung", 3, "Ungültiges Dateiformat (FBX), erwartet", 0},
        TSchnitt{"ohne Anzahl", Magie, "Anzahl der Fahrten fehlt", 0},
        TSchnitt{"in der Anzahl", Magie + 2, "Anzahl der Fahrten fehlt", 0},
        TSchnitt{"ohne Fahrten", Anzahl + 4, "Die Fahrtenbox ist unvollständig oder beschädigt (Anzahl der "
                 "Fahrten 2 passt nicht zur Dateigröße)", 0},
        TSchnitt{"in der ersten Fahrt", Anzahl + 100, "Anzahl der Fahrten 2 passt nicht", 0},
        TSchnitt{"in den Fahrtdaten", Fahrt1 + 30, "Anzahl der Fahrten 2 passt nicht", 0},
        TSchnitt{"nach einer Teilfahrt", Teil1 + 1146, "Anzahl der Teilfahrten 2 passt nicht", 1},
        TSchnitt{"im Zielgleis", VomEnde(ZielOrtBytes + StartOrtBytes + 100), "(Gleis fehlt)", 1},
        TSchnitt{"im Startort", VomEnde(ZielOrtBytes + 30), "Ortsdatensatz ist unvollständig", 1},
        TSchnitt{"in den Haltestellen des Zielorts", VomEnde(10), "Ortsdatensatz ist unvollständig", 1},
        TSchnitt{"letztes Byte fehlt", VomEnde(1), "Ortsdatensatz ist unvollständig", 1}),
    [](const ::testing::TestParamInfo<TSchnitt>& info) { return TestFallName(info.index, info.param.Name); });

namespace {

// One corrupted count: where its int32 lies, the value written there, part of the expected message
// and the journeys kept.
struct TAnzahlFehler {
    const char* Name;
    std::size_t Stelle;
    std::int32_t Wert;
    const char* Meldung;
    int FahrtenGelesen;
};

void PrintTo(const TAnzahlFehler& f, std::ostream* os) { *os << f.Name; }

}  // namespace

// The fixture's saved list combined with one corrupted count per instance.
class FahrtenboxAnzahl : public Fahrtenbox, public ::testing::WithParamInterface<TAnzahlFehler> {};

// A count the rest of the file cannot hold is refused before anything is built for it.
TEST_P(FahrtenboxAnzahl, WirdGegenDieDateigroesseGeprueft) {
    // The file keeps its full length; only the one count is changed.
    const TAnzahlFehler& f = GetParam();
    std::string b = Bytes();
    // Written little-endian in place, matching how the box stores its counts.
    LeInt32Setzen(reinterpret_cast<std::uint8_t*>(b.data()) + f.Stelle, f.Wert);
    const auto pfad = ordner.Schreiben("anzahl.fbx", b);
    ModalAntworter antworter;
    TFahrten gelesen;
    EXPECT_EQ(gelesen.Laden(pfad.string(), haltestellen.get()), "");
    // A bad count inside the second journey leaves the first, already read, in the list.
    EXPECT_EQ(gelesen.Count(), f.FahrtenGelesen);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_NE(antworter.Anfragen[0].Text.find(f.Meldung), std::string::npos) << antworter.Anfragen[0].Text;
}

// Huge, negative and merely too-large counts are refused alike; 0x40000000 (1073741824) stops of
// 282 bytes each would need far more than any 32-bit size.
INSTANTIATE_TEST_SUITE_P(
    Anzahlen, FahrtenboxAnzahl,
    ::testing::Values(
        TAnzahlFehler{"Fahrten riesig", Anzahl, 0x7FFFFFFF, "Anzahl der Fahrten 2147483647 passt nicht zur Dateigröße", 0},
        TAnzahlFehler{"Fahrten negativ", Anzahl, -1, "Anzahl der Fahrten -1 passt nicht", 0},
        TAnzahlFehler{"Fahrten zu viele", Anzahl, 20, "Anzahl der Fahrten 20 passt nicht", 0},
        TAnzahlFehler{"Teilfahrten riesig", TeilAnzahl1, 50000000, "Anzahl der Teilfahrten 50000000 passt nicht", 1},
        TAnzahlFehler{"Teilfahrten negativ", TeilAnzahl1, -7, "Anzahl der Teilfahrten -7 passt nicht", 1},
        TAnzahlFehler{"Zwischenhalte riesig", HaltAnzahl1, 0x40000000, "Anzahl der Zwischenhalte 1073741824 passt", 1}),
    [](const ::testing::TestParamInfo<TAnzahlFehler>& info) { return TestFallName(info.index, info.param.Name); });

// Flipped bits anywhere (a fixed seed, so every run tries the same files): the load never crashes; it
// either reads the file without a word or reports it with the file's name.
TEST_F(Fahrtenbox, GekippteBitsFuehrenNieZumAbsturz) {
    // Runs 300 damaged copies of the saved bytes through the load.
    const std::string gut = Bytes();
    // Fixed seed: the same sequence of flips on every run, so a failure can be found again by its
    // run number.
    std::mt19937 zufall(20261212);
    // Any position in the file, the magic included.
    std::uniform_int_distribution<std::size_t> stelle(0, gut.size() - 1);
    // One to four flips per run, each flipping a single bit.
    std::uniform_int_distribution<int> bit(0, 7), anzahl(1, 4);
    const std::string pfad = Datei("gekippt.fbx");
    int gemeldet = 0;
    for (int lauf = 0; lauf < 300; ++lauf) {
        std::string b = gut;
        // XOR flips the chosen bit; the same bit may be drawn twice and flipped back.
        for (int n = anzahl(zufall); n > 0; --n) b[stelle(zufall)] ^= static_cast<char>(1 << bit(zufall));
        // Every run overwrites the same file.
        GanzeDateiSchreiben(pfad, b);
        ModalAntworter antworter;
        TFahrten gelesen;
        const std::string ergebnis = gelesen.Laden(pfad, haltestellen.get());
        // A refused file must give exactly one message, and it must start with the file's display
        // name.
        if (ergebnis.empty()) {
            ASSERT_EQ(antworter.Anfragen.size(), 1u) << "Lauf " << lauf;
            EXPECT_EQ(antworter.Anfragen[0].Text.rfind(
                          "Fehler beim Lesen aus Datei " + PfadFuerAnzeige(pfad) + " :\r", 0),
                      0u)
                << "Lauf " << lauf << ": " << antworter.Anfragen[0].Text;
            ++gemeldet;
        } else {
            // A load that succeeds returns the path and asks nothing.
            EXPECT_EQ(ergebnis, pfad);
            EXPECT_TRUE(antworter.Anfragen.empty()) << "Lauf " << lauf;
        }
        // However the counts were damaged, the list never holds more journeys than were saved.
        EXPECT_LE(gelesen.Count(), 2) << "Lauf " << lauf;
    }
    // Most flips land in values that any file may hold; some must hit a count, a length or the magic.
    EXPECT_GT(gemeldet, 0);
}

// ---- saving ----

TEST_F(Fahrtenbox, OhneNamenFragtDerSpeicherdialog) {
    // With no name given, the save asks for one through a file dialog.
    TErweiterteEinstellungen erweitert;
    // The journey folder from the settings must appear in the dialog's start directory.
    erweitert.FRTPath = "FAHRTEN\\";
    const std::string ziel = Datei("gewaehlt.fbx");
    // Answers the save dialog with the chosen file and OK, and any other request with Cancel.
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (a.Art != TModalArt::DateiSpeichern) return static_cast<int>(mrCancel);
        a.DateiName = ziel;
        return static_cast<int>(mrOk);
    });
    // The save returns the name chosen in the dialog.
    EXPECT_EQ(liste.Speichern("", &erweitert), ziel);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const TModalAnfrage& a = antworter.Anfragen[0];
    EXPECT_EQ(a.Titel, "Ewige Liste speichern unter");
    EXPECT_EQ(a.Filter, "Quorada-Fahrtenbox (*.fbx)|*.fbx|Alle Dateien (*.*)|*.*");
    EXPECT_EQ(a.StandardEndung, "fbx");
    EXPECT_NE(a.Verzeichnis.find("FAHRTEN\\"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(ziel));
    EXPECT_EQ(erweitert.EwigeListeDateiname, ziel);
}

// A cancelled dialog and an empty list each leave the folder empty and the settings untouched.
TEST_F(Fahrtenbox, AbbruchOderLeereListeSchreibtNichts) {
    TErweiterteEinstellungen erweitert;
    {
        // Every request answered with Cancel; the block ends this responder before the next one is
        // made.
        ModalAntworter antworter(mrCancel);
        EXPECT_EQ(liste.Speichern("", &erweitert), "");
        // The full list did ask for a name, once.
        EXPECT_EQ(antworter.Anfragen.size(), 1u);
    }
    TFahrten leer;
    ModalAntworter antworter;
    // An empty list returns at once, without asking for a name.
    EXPECT_EQ(leer.Speichern("", &erweitert), "");
    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_EQ(erweitert.EwigeListeDateiname, "");
    // Neither attempt left a file behind.
    EXPECT_TRUE(std::filesystem::is_empty(ordner.Pfad()));
}

// The subfolder "fehlt" does not exist, so the file cannot be created.
TEST_F(Fahrtenbox, UnanlegbareDateiWirdGemeldet) {
    const std::string name = Datei("fehlt/box.fbx");
    ModalAntworter antworter;
    EXPECT_EQ(liste.Speichern(name, nullptr), "");
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    // The message names the file in its display form.
    EXPECT_EQ(antworter.Anfragen[0].Text,
              "Die Datei " + PfadFuerAnzeige(name) + " kann nicht angelegt werden.");
}

// A save that fails half-way leaves the old box as it was.
TEST_F(Fahrtenbox, FehlgeschlagenesSpeichernVerliertNichts) {
    // First a good box is saved, then each failing save is tried against it.
    const std::string name = Datei("Ewige Liste.fbx");
    ASSERT_EQ(liste.Speichern(name, nullptr), name);
    const std::string vorher = GanzeDateiLesen(name);
    // Each of the three file steps fails in turn, with ENOSPC (no space left on the device).
    for (const TDateiSchritt schritt : {TDateiSchritt::Schreiben, TDateiSchritt::Sync, TDateiSchritt::Umbenennen}) {
        // Fails only the chosen step; every other step returns 0 and goes ahead.
        DateiSchrittStoerung stoerung([schritt](TDateiSchritt s, const std::filesystem::path&) {
            return s == schritt ? ENOSPC : 0;
        });
        TFahrten neu;
        // A list that differs from the saved one, so a save that got through would change the
        // bytes.
        neu.Add(VolleFahrt());
        ModalAntworter antworter;
        // A failed save returns an empty name.
        EXPECT_EQ(neu.Speichern(name, nullptr), "");
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text.rfind(
                      "Fehler beim Schreiben in Datei " + PfadFuerAnzeige(name) + " :\r", 0),
                  0u)
            << antworter.Anfragen[0].Text;
        // Whether writing, syncing or renaming fails, the file under the old name keeps its
        // earlier bytes.
        EXPECT_EQ(GanzeDateiLesen(name), vorher);
    }
}
