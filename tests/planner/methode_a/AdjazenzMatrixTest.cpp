// The node files: building them from the store, their bytes, the shortest riding times, reading them back
// and the extra nodes of a search.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/system/BinaerWerte.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "planner/methode_a/AdjazenzMatrix.h"
#include "planner/methode_a/AdjazenzMatrixFile.h"
#include "planner/methode_a/KnotenIndex.h"
#include "tests/common/DateiSchrittStoerung.h"
#include "tests/planner/PlanerNetzTestHilfe.h"
#include "tests/planner/methode_a/KnotenNetzTestHilfe.h"
#include "timetable/grund/Zeitwerte.h"

namespace {

std::vector<int> Int16Werte(const std::string& bytes) {
    std::vector<int> werte;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        werte.push_back(LeInt16(reinterpret_cast<const std::uint8_t*>(bytes.data()) + i));
    return werte;
}

constexpr int X = KeineVerbindung;

class AdjazenzMatrixBau : public ::testing::Test {
protected:
    bool Bauen() { return matrix.Erstellen(netz.ordner.Text(), netz.gesamt, controls); }

    KnotenNetz netz{true};
    TAdjazenzMatrix matrix;
    TAdjazenzMatrixErstellenControls controls;
};

}  // namespace

TEST_F(AdjazenzMatrixBau, DateienHabenDasLayoutUndDieKuerzestenFahrzeiten) {
    int pumpen = 0;
    const TPumpFunktion alt = EreignisPumpeSetzen([&pumpen] { ++pumpen; });
    ASSERT_TRUE(Bauen());
    EreignisPumpeSetzen(alt);
    EXPECT_GT(pumpen, 0);

    // The index: N = 5, the stops with lines in list order (Eck has none).
    EXPECT_EQ(Int16Werte(netz.ordner.Lesen("KNOTEN.IND")), (std::vector<int>{5, 1, 2, 3, 4, 6}));

    // By hand (A B C D F are the nodes 1..5): direct entries A-B 7 (trip 2 beats trip 1's 10; the
    // switched-off trip 3 would give 1), B-C 13, C-D 5, D-A 30, A-C 30 (4H), A-F 30, F-D 120. 7H runs on
    // day type 4 and 8H is marked "XXX", so A-D is not 1 or 2 but A-B-C-D = 25. Over all pairs:
    //          A    B    C    D    F
    //   A      0    7   20   25   30
    //   B     48    0   13   18   78
    //   C     35   42    0    5   65
    //   D     30   37   50    0   60
    //   F    150  157  170  120    0
    const std::vector<int> erwartet{5,                       //
                                    0,   7,   20,  25,  30,  //
                                    48,  0,   13,  18,  78,  //
                                    35,  42,  0,   5,   65,  //
                                    30,  37,  50,  0,   60,  //
                                    150, 157, 170, 120, 0};
    const std::string bytes = netz.ordner.Lesen("KNOTEN.AJM");
    ASSERT_EQ(bytes.size(), 2u + 2u * 25u);
    EXPECT_EQ(Int16Werte(bytes), erwartet);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 5u) << "little-endian count";
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0u);

    const std::vector<std::string> log{"Adjazenzmatrix erstellen:",
                                       "Index wird erstellt...",
                                       netz.ordner.Text() + "KNOTEN.IND wurde erstellt.",
                                       "5 Knoten gefunden.",
                                       "Matrix wird initialisiert...",
                                       "Anfangswerte werden aus Gesamtfahrplan geholt...",
                                       "Matrix wird berechnet...",
                                       netz.ordner.Text() + "KNOTEN.AJM wurde erstellt."};
    EXPECT_EQ(controls.Zeilen, log);
}

TEST_F(AdjazenzMatrixBau, OhneKnotenNurDieAnzahl) {
    for (int i = 1; i < netz.haltestellen->Count(); ++i) netz.haltestellen->Items(i)->Linien.reset();
    ASSERT_TRUE(Bauen());
    EXPECT_EQ(netz.ordner.Lesen("KNOTEN.IND"), std::string(2, '\0'));
    EXPECT_EQ(netz.ordner.Lesen("KNOTEN.AJM"), std::string(2, '\0'));
    TAdjazenzMatrixFile datei(netz.ordner.Text() + "KNOTEN");
    EXPECT_EQ(datei.GetN(), 0);
    EXPECT_EQ(datei.Position(1), -1);
}

TEST_F(AdjazenzMatrixBau, FahrtMitNurEinemKnotenGibtKeinenEintrag) {
    // Eck gets a line now, but only Eck and the unknown stop 7 are on it: no entry besides the diagonal.
    netz.Plan("9H", {{5, {800}}, {7, {805}}});
    netz.LinienSetzen(5);
    ASSERT_TRUE(Bauen());
    TAdjazenzMatrixFile datei(netz.ordner.Text() + "KNOTEN");
    const int e = datei.Position(5);
    ASSERT_EQ(e, 5);
    for (int i = 1; i <= datei.GetN(); ++i) {
        int fehler = 0;
        EXPECT_EQ(datei.Abstand(e, i, fehler), i == e ? 0 : X);
        EXPECT_EQ(datei.Abstand(i, e, fehler), i == e ? 0 : X);
    }
}

TEST_F(AdjazenzMatrixBau, FehlgeschlageneSchreibvorgaengeBehaltenDieAltenDateien) {
    netz.ordner.Schreiben("KNOTEN.IND", std::string("\x01\x00\x01\x00", 4));
    netz.ordner.Schreiben("KNOTEN.AJM", std::string("\x01\x00\x00\x00", 4));
    for (const char* endung : {".AJM", ".IND"}) {
        SCOPED_TRACE(endung);
        controls.Zeilen.clear();
        DateiSchrittStoerung stoerung([endung](TDateiSchritt schritt, const std::filesystem::path& p) {
            const bool betroffen = p.string().find(std::string("KNOTEN") + endung) != std::string::npos;
            return betroffen && schritt == TDateiSchritt::Schreiben ? ENOSPC : 0;
        });
        EXPECT_FALSE(Bauen());
        ASSERT_FALSE(controls.Zeilen.empty());
        EXPECT_EQ(controls.Zeilen.back().rfind("Fehler: ", 0), 0u) << controls.Zeilen.back();
        EXPECT_EQ(netz.ordner.Lesen("KNOTEN.IND"), std::string("\x01\x00\x01\x00", 4));
        EXPECT_EQ(netz.ordner.Lesen("KNOTEN.AJM"), std::string("\x01\x00\x00\x00", 4));
    }
}

TEST(KnotenIndex, LadenPruefenDieGroesse) {
    TempOrdner ordner;
    TKnotenIndex index;
    index.Nummern = {7, 3};
    ASSERT_EQ(index.Speichern(ordner.Text() + "K.IND"), 0);
    TKnotenIndex gelesen;
    ASSERT_EQ(gelesen.Laden(ordner.Text() + "K.IND"), 0);
    EXPECT_EQ(gelesen.Nummern, (std::vector<std::int16_t>{7, 3}));
    EXPECT_EQ(gelesen.Position(3), 2);
    EXPECT_EQ(gelesen.Position(4), -1);
    ordner.Schreiben("K.IND", std::string("\x05\x00\x01\x00", 4));
    EXPECT_EQ(gelesen.Laden(ordner.Text() + "K.IND"), 1);
    EXPECT_EQ(gelesen.Count(), 0);
    EXPECT_EQ(gelesen.Laden(ordner.Text() + "FEHLT.IND"), 1);
}

TEST(AdjazenzMatrixFile, DieKnotenzahlMussZurDateigroessePassen) {
    TempOrdner ordner;
    // A count of 30000 in a file of four bytes: refused before anything is allocated.
    const std::vector<std::string> kaputt{std::string("\x30\x75\x00\x00", 4), std::string("\xFF\xFF", 2),
                                          std::string("\x02", 1), std::string("\x01\x00\x00\x00\x00\x00", 6)};
    for (const std::string& bytes : kaputt) {
        ordner.Schreiben("KNOTEN.AJM", bytes);
        EXPECT_THROW(TAdjazenzMatrixFile(ordner.Text() + "KNOTEN"), EInOutError) << bytes.size();
    }
    EXPECT_THROW(TAdjazenzMatrixFile(ordner.Text() + "FEHLT"), EInOutError);
}

TEST(AdjazenzMatrixFile, DieGeleseneMatrixGiltBisSichDieDateiAendert) {
    TempOrdner ordner;
    // The bytes of a matrix of n nodes whose every distance off the diagonal is `wert`.
    auto bytes = [](int n, int wert) {
        std::string b;
        auto wort = [&b](int w) {
            b += static_cast<char>(w & 0xFF);
            b += static_cast<char>((w >> 8) & 0xFF);
        };
        wort(n);
        for (int i = 0; i < n * n; ++i) wort(i % (n + 1) == 0 ? 0 : wert);
        return b;
    };
    auto abstand = [&ordner](const std::string& name, TGeleseneKnotenMatrix* letzte) {
        const TAdjazenzMatrixFile datei(ordner.Text() + name, letzte);
        int fehler = 0;
        return datei.Abstand(1, 2, fehler);
    };
    const std::filesystem::path knoten = DateiPfad(ordner.Text() + "KNOTEN.AJM");
    ordner.Schreiben("KNOTEN.AJM", bytes(2, 5));
    const auto zeit = std::filesystem::last_write_time(knoten);
    TGeleseneKnotenMatrix letzte;
    EXPECT_EQ(abstand("KNOTEN", &letzte), 5);

    // The same path, size and time: the matrix read before, whatever the file holds now.
    ordner.Schreiben("KNOTEN.AJM", bytes(2, 7));
    std::filesystem::last_write_time(knoten, zeit);
    EXPECT_EQ(abstand("KNOTEN", &letzte), 5);
    EXPECT_EQ(abstand("KNOTEN", nullptr), 7) << "without a kept matrix the file is read";
    // Another time, another size, another path: read again (and kept).
    std::filesystem::last_write_time(knoten, zeit + std::chrono::seconds(2));
    EXPECT_EQ(abstand("KNOTEN", &letzte), 7);
    ordner.Schreiben("KNOTEN.AJM", bytes(3, 8));
    std::filesystem::last_write_time(knoten, zeit + std::chrono::seconds(2));
    EXPECT_EQ(abstand("KNOTEN", &letzte), 8);
    ordner.Schreiben("ANDERS.AJM", bytes(3, 9));
    std::filesystem::last_write_time(DateiPfad(ordner.Text() + "ANDERS.AJM"), zeit + std::chrono::seconds(2));
    EXPECT_EQ(abstand("ANDERS", &letzte), 9);
    EXPECT_EQ(abstand("ANDERS", &letzte), 9);
    ordner.Schreiben("ANDERS.AJM", bytes(3, 4));
    std::filesystem::last_write_time(DateiPfad(ordner.Text() + "ANDERS.AJM"), zeit + std::chrono::seconds(2));
    EXPECT_EQ(abstand("ANDERS", &letzte), 9) << "kept from the last reading";
}

TEST(AdjazenzMatrixFile, DerIndexGiltMitDerMatrix) {
    // The index is kept with the matrix while both files are unchanged; a new reading counts up.
    TempOrdner ordner;
    TAdjazenzMatrix m;
    m.N = 2;
    m.Matrix = {0, 5, 5, 0};
    ASSERT_EQ(m.Speichern(ordner.Text() + "KNOTEN.AJM"), 0);
    TKnotenIndex index;
    index.Nummern = {10, 20};
    ASSERT_EQ(index.Speichern(ordner.Text() + "KNOTEN.IND"), 0);
    const std::filesystem::path indexDatei = DateiPfad(ordner.Text() + "KNOTEN.IND");
    const auto zeit = std::filesystem::last_write_time(indexDatei);
    TGeleseneKnotenMatrix letzte;
    std::uint64_t erste = 0;
    {
        const TAdjazenzMatrixFile datei(ordner.Text() + "KNOTEN", &letzte);
        EXPECT_EQ(datei.Position(20), 2);
        erste = datei.Lesung();
        EXPECT_GT(erste, 0u);
        EXPECT_EQ(letzte.Lesung(), erste);
    }
    {
        const TAdjazenzMatrixFile datei(ordner.Text() + "KNOTEN", &letzte);
        EXPECT_EQ(datei.Position(20), 2);
        EXPECT_EQ(datei.Lesung(), erste) << "nothing read again";
    }
    index.Nummern = {20, 10};
    ASSERT_EQ(index.Speichern(ordner.Text() + "KNOTEN.IND"), 0);
    std::filesystem::last_write_time(indexDatei, zeit + std::chrono::seconds(2));
    {
        const TAdjazenzMatrixFile datei(ordner.Text() + "KNOTEN", &letzte);
        EXPECT_EQ(datei.Position(20), 1) << "the new index";
        EXPECT_GT(datei.Lesung(), erste);
    }
    EXPECT_EQ(TAdjazenzMatrixFile(ordner.Text() + "KNOTEN").Lesung(), 0u) << "without a kept matrix";
}

namespace {

// A matrix file of three nodes (stops 10, 20, 30) on a line 10 -> 20 -> 30 of 5 minutes per step.
class Zusatzknoten : public ::testing::Test {
protected:
    void SetUp() override {
        TKnotenIndex index;
        index.Nummern = {10, 20, 30};
        ASSERT_EQ(index.Speichern(ordner.Text() + "KNOTEN.IND"), 0);
        TAdjazenzMatrix m;
        m.N = 3;
        m.Matrix = {0, 5, 10, X, 0, 5, X, X, 0};
        ASSERT_EQ(m.Speichern(ordner.Text() + "KNOTEN.AJM"), 0);
        datei = std::make_unique<TAdjazenzMatrixFile>(ordner.Text() + "KNOTEN");
    }
    int Abstand(int von, int nach) {
        int fehler = 0;
        const int a = datei->Abstand(von, nach, fehler);
        return fehler == 0 ? a : -fehler;
    }

    TempOrdner ordner;
    std::unique_ptr<TAdjazenzMatrixFile> datei;
};

}  // namespace

TEST_F(Zusatzknoten, ZeilenSpaltenUndAbstaende) {
    EXPECT_EQ(datei->Position(20), 2);
    std::vector<std::int16_t> puffer;
    EXPECT_EQ(datei->Zeile(1, &puffer), 0);
    EXPECT_EQ(puffer, (std::vector<std::int16_t>{0, 5, 10}));
    EXPECT_EQ(datei->Spalte(3, &puffer), 0);
    EXPECT_EQ(puffer, (std::vector<std::int16_t>{10, 5, 0}));
    EXPECT_EQ(datei->Zeile(4, &puffer), 1);
    EXPECT_EQ(datei->Spalte(1, nullptr), 1);
    EXPECT_EQ(Abstand(1, 3), 10);
    EXPECT_EQ(Abstand(3, 1), X);
    EXPECT_EQ(Abstand(0, 1), -1);
    EXPECT_EQ(Abstand(1, 4), -1);
}

TEST_F(Zusatzknoten, AbstaendeUeberDieNachbarn) {
    // Stop 99 reaches stop 20 in 2 minutes (outward), and stop 98 is reached from 30 in 4 minutes.
    const int a = datei->ZusatzknotenAnlegen(99, {{20, 2}});
    EXPECT_EQ(a, 4);
    EXPECT_EQ(datei->Position(99), 4);
    EXPECT_EQ(Abstand(4, 3), 7);  // 2 + 20->30
    EXPECT_EQ(Abstand(4, 1), X);  // 20 does not reach 10
    EXPECT_EQ(Abstand(1, 4), 7);  // 10->20 + 2
    EXPECT_EQ(Abstand(4, 4), 0);
    const int b = datei->ZusatzknotenAnlegen(98, {{30, 4}});
    EXPECT_EQ(b, 5);
    EXPECT_EQ(Abstand(5, 3), 4);
    EXPECT_EQ(Abstand(4, 5), 11);  // 99 -> 20 -> 30 -> 98, both ways of storing it agree
    EXPECT_EQ(Abstand(5, 4), X);
}

TEST_F(Zusatzknoten, DerElfteZusatzknotenWirdAbgelehnt) {
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(datei->ZusatzknotenAnlegen(100 + k, {{10, k}}), 3 + k);
    try {
        datei->ZusatzknotenAnlegen(200, {{10, 1}});
        FAIL() << "no exception";
    } catch (const EQdException& e) {
        EXPECT_EQ(e.Message, "Zuviele Zusatzknoten in TAdjazenzMatrixFile");
    }
    EXPECT_EQ(datei->ZusatzAnzahl(), 10);
}

// A regional line whose town stops are marked in its cells, read from the store (profile model):
//
//   24R  Dorf(1) 19:00 --> Tor(2) <19:12 --> Markt(3) <19:22 --> Bahnhof(4) 19:30   "<" alighting only
//   24H  Bahnhof(4) 18:00 --> Markt(3) >18:08 --> Tor(2) >18:18 --> Dorf(1) 18:30   ">" boarding only
//
// The matrix takes the ride from Dorf to every stop where one may alight, also beyond Tor and Markt,
// where no one boards: a stop where one may only alight does not end the ride. From Tor and Markt the
// only way on is back to Dorf on 24H. By hand:
//
//            Dorf  Tor  Markt  Bahnhof
//   Dorf       0    12    22     30
//   Tor       12     0    34     42
//   Markt     22    34     0     52
//   Bahnhof   30    42    52      0
TEST(AdjazenzMatrixMarken, NurAussteigenBeendetDieFahrtNichtUndNurEinsteigenIstKeinZiel) {
    PlanerNetz netz({"Dorf", "Tor", "Markt", "Bahnhof"});
    netz.Plan("24R",
              {{1, {1900}}, {2, {NurAusstiegMarke + 1912}}, {3, {NurAusstiegMarke + 1922}}, {4, {1930}}});
    netz.Plan("24H",
              {{4, {1800}}, {3, {NurEinstiegMarke + 1808}}, {2, {NurEinstiegMarke + 1818}}, {1, {1830}}});
    netz.Fertig();
    const std::vector<std::vector<int>> erwartet{
        {0, 12, 22, 30}, {12, 0, 34, 42}, {22, 34, 0, 52}, {30, 42, 52, 0}};
    ASSERT_EQ(netz.matrix.N, 4);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(netz.matrix.Wert(i, j),
                      erwartet[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)])
                << "from " << i << " to " << j;
}
