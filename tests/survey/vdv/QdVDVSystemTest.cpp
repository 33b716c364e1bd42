// A whole VDV export: the two layouts of the hand-written export, the lookups, routes, texts and end
// times of trips, and the loader's states and warnings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "survey/vdv/QdVDVSystem.h"
#include "tests/common/ModalAntworter.h"
#include "tests/survey/vdv/VDVTestHilfen.h"

namespace {

// Every column of every record of two tables of one class, as text.
template <class Tab>
void TabellenGleich(const Tab& a, const Tab& b) {
    // The counts are asserted first so that the loop below can index b.Rec(i) for every i of a.
    // SollName is streamed so that a failure names the table.
    ASSERT_EQ(a.Count(), b.Count()) << a.SollName();
    for (int i = 0; i < a.Count(); ++i) {
        // Felder is taken from the record type that Rec returns, with the pointer stripped, so
        // every column the class declares is compared by its Text form. Rec(0) appears only inside
        // decltype and is never called, so an empty table is fine here.
        for (const auto& feld : std::remove_pointer_t<decltype(a.Rec(0))>::Felder)
            EXPECT_EQ(feld.Text(*a.Rec(i)), feld.Text(*b.Rec(i)))
                << a.SollName() << " " << i << " " << feld.Name;
    }
}

class QdVDVSystemTest : public ::testing::Test {
protected:
    // VDVMeldungenZuruecksetzen runs before each test. Several tests switch off
    // MeldungFahrzeitZeigen or MeldungDateiZeigen and then count warnings, so the result must not
    // depend on the order the tests run in.
    void SetUp() override { VDVMeldungenZuruecksetzen(); }

    // The hand-written export, loaded; the warnings of missing files are answered and counted.
    void Laden(TQdVDVSystem& system, const std::string& name) {
        // The answerer lives for the whole load. It answers each modal request with mrOk and
        // records it in Anfragen.
        ModalAntworter antworter(mrOk);
        system.Laden(VDVExport(name));
        // Every request during the load must be a "nicht gefunden" text. Any other warning or
        // error fails the test.
        for (const TModalAnfrage& a : antworter.Anfragen)
            EXPECT_NE(a.Text.find("nicht gefunden"), std::string::npos) << a.Text;
        // Only the count of the most recent load is kept, so a second Laden overwrites the first.
        Warnungen = static_cast<int>(antworter.Anfragen.size());
    }

    // This is the number of missing-file warnings from the last call of Laden.
    int Warnungen = 0;
};

TEST_F(QdVDVSystemTest, KompaktUndBuendigGebenGleicheTabellen) {
    // The two systems are loaded from the same data, written in the two layouts of the
    // hand-written export.
    TQdVDVSystem kompakt, buendig;
    Laden(kompakt, "export_kompakt");
    Laden(buendig, "export_buendig");  // its files are named in capitals ("REC_FRT.X10")
    // Tabellen() holds 36 tables, and the export carries files for the 12 compared below, so 24
    // files are missing. Warnungen only reflects the load of the capitalised layout.
    EXPECT_EQ(Warnungen, 36 - 12);
    // The capitalised file names are still found, so the trip table is read with its four trips.
    EXPECT_EQ(buendig.Fahrten.Zustand(), TQdVDVZustand::Gelesen);
    EXPECT_EQ(buendig.Fahrten.Count(), 4);
    TabellenGleich(kompakt.MengeTagesarten, buendig.MengeTagesarten);
    TabellenGleich(kompakt.MengeBereich, buendig.MengeBereich);
    TabellenGleich(kompakt.MengeFahrzeugTyp, buendig.MengeFahrzeugTyp);
    TabellenGleich(kompakt.Haltepunkte, buendig.Haltepunkte);
    TabellenGleich(kompakt.Orte, buendig.Orte);
    TabellenGleich(kompakt.Fahrzeitgruppen, buendig.Fahrzeitgruppen);
    TabellenGleich(kompakt.Haltezeiten, buendig.Haltezeiten);
    TabellenGleich(kompakt.StreckenFahrzeiten, buendig.StreckenFahrzeiten);
    TabellenGleich(kompakt.Linienverlauf, buendig.Linienverlauf);
    TabellenGleich(kompakt.Linien, buendig.Linien);
    TabellenGleich(kompakt.Fahrten, buendig.Fahrten);
    TabellenGleich(kompakt.Personal, buendig.Personal);

    // The padding inside the quotes is trimmed, a quoted ";" and a doubled quote are kept.
    const TQdVDVHaltepunktRec* hafen = buendig.Haltepunkte.HaltepunktSuchen(1, 104);
    // This is asserted rather than expected because hafen is dereferenced next.
    ASSERT_NE(hafen, nullptr);
    // The expected text keeps a quoted ";" and a doubled quote as one quote character, as the
    // comment above says.
    EXPECT_EQ(hafen->ZUSATZ_INFO, "Ostermünde \"Hafen\"; Anleger");
    EXPECT_EQ(buendig.Orte.OrtSuchen(1, 102)->ORT_REF_ORT_NAME, "Kühlenbrück Mitte");
    // Empty whole numbers keep their start values; 64-bit ids are exact.
    EXPECT_EQ(buendig.MengeFahrzeugTyp.Rec(1)->FZG_LAENGE, 1);
    EXPECT_EQ(buendig.Linien.LinieSuchen(10, "2")->BEREICH_NR, 1);
    // The line file gives no TARIFGEMEINSCHAFT_DOM for this line, so it stays at 0.
    EXPECT_EQ(buendig.Linien.LinieSuchen(10, "2")->TARIFGEMEINSCHAFT_DOM, 0);
    EXPECT_EQ(buendig.Linienverlauf.VerlaufspunktSuchen(20, "1", 1)->LI_KNOTEN, 1);
    EXPECT_EQ(buendig.Linienverlauf.VerlaufspunktSuchen(10, "1", 2)->LI_KNOTEN, 0);
    // 2147483648 is one past the largest 32-bit int, so FRT_FID must be held in 64 bits.
    EXPECT_EQ(buendig.Fahrten.Rec(1)->FRT_FID, 2147483648LL);
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the id must be parsed as an
    // integer to stay exact.
    EXPECT_EQ(buendig.Fahrten.Rec(2)->FRT_FID, 9007199254740993LL);
}

TEST_F(QdVDVSystemTest, Nachschlagen) {
    TQdVDVSystem s;
    Laden(s, "export_kompakt");
    ASSERT_NE(s.MengeTagesarten.TagesartSuchen(2), nullptr);
    EXPECT_EQ(s.MengeTagesarten.TagesartSuchen(2)->TAGESART_TEXT, "Samstag");
    // The Index lookups return -1 for a missing key, while the Suchen lookups return nullptr.
    EXPECT_EQ(s.MengeTagesarten.TagesartIndex(9), -1);
    // The first stop point of the place in file order.
    EXPECT_EQ(s.Haltepunkte.HaltepunktSuchen(1, 101)->HALTEPUNKT_NR, 1);
    EXPECT_EQ(s.Haltepunkte.HaltepunktSuchen(2, 101), nullptr);
    // Haltepunkt() follows the place to its stop point, whose ZUSATZ_INFO is the text checked.
    EXPECT_EQ(s.Orte.OrtSuchen(1, 103)->Haltepunkt()->ZUSATZ_INFO, "Fährstedt");
    EXPECT_EQ(s.Orte.OrtIndex(1, 999), -1);
    EXPECT_EQ(s.Linien.LinieSuchen(10, "1")->LIDNAME, "Rabenwald - Ostermünde");
    EXPECT_EQ(s.Linien.LinieSuchen(10, "1 "), nullptr);  // the variant compares exactly
    EXPECT_EQ(s.Haltezeiten.HaltezeitSuchen(1, 1, 102)->HP_HZT, 60);
    EXPECT_EQ(s.Haltezeiten.HaltezeitSuchen(2, 1, 102), nullptr);
    EXPECT_EQ(s.StreckenFahrzeiten.FahrzeitSuchen(1, 1, 1, 102, 1, 103)->SEL_FZT, 420);
    // Area 2 has its own running time, 999, for a section that area 1 also has. The first argument
    // therefore selects the area.
    EXPECT_EQ(s.StreckenFahrzeiten.FahrzeitSuchen(2, 1, 1, 101, 1, 102)->SEL_FZT, 999);
    // The reverse direction, 103 to 102, is not found, so sections are directed.
    EXPECT_EQ(s.StreckenFahrzeiten.FahrzeitIndex(1, 1, 1, 103, 1, 102), -1);
    // The lookup is by line, variant and running number; p is checked to be at least 0 before
    // Rec(p) is used.
    const int p = s.Linienverlauf.VerlaufspunktIndexSortiert(10, "1", 3);
    ASSERT_GE(p, 0);
    EXPECT_EQ(s.Linienverlauf.Rec(p)->ORT_NR, 103);
    EXPECT_EQ(s.Linienverlauf.VerlaufspunktIndexSortiert(10, "1", 9), -1);
    // Ort() gives the place record, whose ORT_NAME "Kühlenbrück, Mitte" differs from the
    // ORT_REF_ORT_NAME checked in the first test.
    EXPECT_EQ(s.Linienverlauf.VerlaufspunktSuchen(10, "1", 2)->Ort()->ORT_NAME, "Kühlenbrück, Mitte");
    EXPECT_EQ(s.Linienverlauf.VerlaufspunktSuchen(10, "2", 1)->Linie()->LI_RI_NR, 2);
}

// Orte collects ORT_NR in list order, so a whole route can be compared with one vector.
std::vector<int> Orte(const TEnhList<TQdVDVLinienverlaufRec>& verlauf) {
    std::vector<int> orte;
    for (const TQdVDVLinienverlaufRec* p : verlauf) orte.push_back(p->ORT_NR);
    return orte;
}

// Fahrt is a linear search on FRT_FID that returns nullptr when there is no match. It hands out a
// non-const record from a const system.
TQdVDVFahrtenRec* Fahrt(const TQdVDVSystem& s, std::int64_t fid) {
    for (int i = 0; i < s.Fahrten.Count(); ++i)
        if (s.Fahrten.Rec(i)->FRT_FID == fid) return s.Fahrten.Rec(i);
    return nullptr;
}

TEST_F(QdVDVSystemTest, VerlaufTexteUndEndzeit) {
    TQdVDVSystem s;
    Laden(s, "export_kompakt");
    // No request may arise while routes, texts and end times of these three trips are worked out,
    // as checked at the end of this test.
    ModalAntworter keine(mrOk);

    // Scattered, descending rows of a route give it in ascending order.
    TEnhList<TQdVDVLinienverlaufRec> verlauf;
    s.Linienverlauf.Linienverlauf(10, "1", verlauf);
    EXPECT_EQ(Orte(verlauf), (std::vector<int>{101, 102, 103, 104}));

    // Four points: three running times, the dwell of 102 (60) and of 103 (-30, ignored); none at the ends.
    TQdVDVFahrtenRec* f = Fahrt(s, 1001);
    ASSERT_NE(f, nullptr);
    // 21600 s is 6:00. The running times 300 + 420 + 360 and the dwell of 60 give 22740, the same
    // value the copy returns below.
    EXPECT_EQ(f->Endzeit(), 21600 + 300 + 60 + 420 + 360);
    EXPECT_EQ(f->StartText(), "Rabenwald Hbf Steig 1");
    EXPECT_EQ(f->ZielText(), "Ostermünde \"Hafen\"; Anleger");

    // Two points: one running time, no dwell; REC_LID gives no area, so area 1.
    TQdVDVFahrtenRec* zwei = Fahrt(s, 2147483648LL);
    ASSERT_NE(zwei, nullptr);
    // verlauf still holds the four points of the first lookup. The later result {104, 103} shows
    // that Linienverlauf replaces the list instead of appending to it.
    f->Linienverlauf(&verlauf);
    EXPECT_EQ(verlauf.Count(), 4);
    zwei->Linienverlauf(&verlauf);
    EXPECT_EQ(Orte(verlauf), (std::vector<int>{104, 103}));
    // 64800 s is 18:00, and the single section adds 400.
    EXPECT_EQ(zwei->Endzeit(), 64800 + 400);

    // A route numbered from 2 is empty.
    TQdVDVFahrtenRec* ab2 = Fahrt(s, 9007199254740993LL);
    ASSERT_NE(ab2, nullptr);
    ab2->Linienverlauf(&verlauf);
    EXPECT_TRUE(verlauf.IsEmpty());
    // With no points, the start text is "XXX", the destination is empty and the end time is the
    // start, 30000.
    EXPECT_EQ(ab2->StartText(), "XXX");
    EXPECT_EQ(ab2->ZielText(), "");
    EXPECT_EQ(ab2->Endzeit(), 30000);
    EXPECT_TRUE(keine.Anfragen.empty());

    // The copy of a trip takes its worked-out values.
    TQdVDVFahrtenRec kopie(nullptr, nullptr);
    kopie.Zuweisen(*f);
    EXPECT_EQ(kopie.FRT_FID, 1001);
    EXPECT_EQ(kopie.Endzeit(), 22740);
    EXPECT_EQ(kopie.ZielText(), f->ZielText());
}

TEST_F(QdVDVSystemTest, EinzelnerPunktEndetBeimStart) {
    TQdVDVSystem s;
    Laden(s, "export_kompakt");
    auto punkt = std::make_unique<TQdVDVLinienverlaufRec>(&s, &s.Linienverlauf);
    punkt->LI_NR = 50;
    punkt->STR_LI_VAR = "1";
    punkt->LI_LFD_NR = 1;
    punkt->ONR_TYP_NR = 1;
    punkt->ORT_NR = 102;
    s.Linienverlauf.Add(std::move(punkt));
    // The table is sorted again after the Add, so the new point lies in the order the route
    // lookups are tested on.
    s.Linienverlauf.Sort(&TQdVDVLinienverlaufTabelle::Vergleich);
    TQdVDVFahrtenRec fahrt(&s, &s.Fahrten);
    fahrt.LI_NR = 50;
    fahrt.STR_LI_VAR = "1";
    fahrt.FGR_NR = 1;
    fahrt.FRT_START = 1000;
    // With one point there is no section and no dwell, so the end is the start, and the start and
    // destination texts are both those of place 102.
    EXPECT_EQ(fahrt.Endzeit(), 1000);
    EXPECT_EQ(fahrt.StartText(), "Kühlenbrück Mitte");
    EXPECT_EQ(fahrt.ZielText(), "Kühlenbrück Mitte");
    fahrt.FRT_START = 0;
    // After Leeren and with line and variant set again, the end time is 0 rather than the 1000
    // worked out before, so the cleared record keeps no earlier result.
    fahrt.Leeren();
    fahrt.LI_NR = 50;
    fahrt.STR_LI_VAR = "1";
    EXPECT_EQ(fahrt.Endzeit(), 0);
}

TEST_F(QdVDVSystemTest, FehlendeFahrzeitWarntEinmalJeText) {
    TQdVDVSystem s;
    Laden(s, "export_kompakt");
    ModalAntworter antworter(mrOk);
    TQdVDVFahrtenRec* f = Fahrt(s, 1002);  // line 20 in area 2: no running time 101 -> 103
    ASSERT_NE(f, nullptr);
    // The missing section counts as 0 seconds, so the end equals the start, 0.
    EXPECT_EQ(f->Endzeit(), 0);
    // The second call must not add a request; the count below checks this.
    EXPECT_EQ(f->Endzeit(), 0);  // worked out again, the same text is not shown again
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(
        antworter.Anfragen[0].Text,
        "Fehler in VDV-Daten: Streckenfahrzeit zwischen Rabenwald Hbf und Fährstedt auf Linie 20 Variante 1 "
        "nicht gefunden.\r\rDie Fahrzeit zwischen diesen beiden Haltestellen wird auf 0 Minuten gesetzt "
        "[1].\r\rFahrtID: 1002, Abfahrt: 0, Fahrzeitgruppe: 1, Anfangsort: 101, Endort: 103");
    // This checkbox text lets the user silence running-time warnings, which MeldungFahrzeitZeigen
    // stands for below.
    EXPECT_EQ(antworter.Anfragen[0].CheckBoxText, "Diese Meldung nicht mehr zeigen");

    // Another trip over the same section: another text.
    TQdVDVFahrtenRec andere(&s, &s.Fahrten);
    andere.Zuweisen(*f);
    andere.FRT_FID = 1003;
    // The start is 7*3600 + 5*60 + 59 = 25559 seconds.
    andere.FRT_START = 7 * 3600 + 5 * 60 + 59;
    // The only section has no running time, so the end is the start, 25559.
    EXPECT_EQ(andere.Endzeit(), 25559);
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    // A different FRT_FID makes a different text, so the warning is shown again. The departure
    // appears as 705, hours and minutes with the seconds dropped.
    EXPECT_NE(antworter.Anfragen[1].Text.find("FahrtID: 1003, Abfahrt: 705,"), std::string::npos);

    // Ticked: no running-time warning for the rest of the run.
    MeldungFahrzeitZeigen = false;
    andere.FRT_FID = 1005;
    andere.Leeren();
    andere.LI_NR = 20;
    andere.STR_LI_VAR = "1";
    andere.FGR_NR = 1;
    andere.FRT_START = 60;
    // The same missing section again gives an end of 60 with no new request.
    EXPECT_EQ(andere.Endzeit(), 60);
    EXPECT_EQ(antworter.Anfragen.size(), 2u);
}

TEST_F(QdVDVSystemTest, FehlenderOrtIstUnbekanntUndZielXXX) {
    TQdVDVSystem s;
    Laden(s, "export_kompakt");
    // Place 103 of the first argument's group is removed by index, so the trip's destination can
    // no longer be resolved.
    s.Orte.FreeAndDelete(s.Orte.OrtIndex(1, 103));
    ModalAntworter antworter(mrOk);
    TQdVDVFahrtenRec* f = Fahrt(s, 1002);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Endzeit(), 0);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    // The place that can't be found is named "(unbekannt)" in the running-time warning.
    EXPECT_NE(antworter.Anfragen[0].Text.find("zwischen Rabenwald Hbf und (unbekannt) auf"),
              std::string::npos);
    EXPECT_EQ(f->StartText(), "Rabenwald Hbf Steig 1");
    // The destination text falls back to "XXX", while the start text still resolves.
    EXPECT_EQ(f->ZielText(), "XXX");
}

TEST_F(QdVDVSystemTest, OrdnerMitUndOhneTrennerUndZustaende) {
    TQdVDVSystem mit, ohne;
    ModalAntworter antworter(mrOk);
    std::string ordner = VDVExport("export_kompakt");
    // The same folder is loaded once with a trailing "\" and once without.
    mit.Laden(ordner + "\\");
    const auto anzahl = antworter.Anfragen.size();
    ohne.Laden(ordner);
    // Both loads raise the same number of requests, and the loop below checks that they are
    // identical in order and text.
    EXPECT_EQ(antworter.Anfragen.size(), 2 * anzahl);
    EXPECT_EQ(mit.Fahrten.Count(), 4);
    EXPECT_EQ(ohne.Fahrten.Count(), 4);
    // The separator is added exactly once and the file name is in lower case.
    EXPECT_EQ(ohne.Fahrten.Dateiname(), ordner + "\\rec_frt.x10");
    for (std::size_t i = 0; i < anzahl; ++i)
        EXPECT_EQ(antworter.Anfragen[i].Text, antworter.Anfragen[anzahl + i].Text);
    EXPECT_EQ(ohne.Fahrten.Zustand(), TQdVDVZustand::Gelesen);
    // A table without a file is Fehlt and holds no records.
    EXPECT_EQ(ohne.Umlaeufe.Zustand(), TQdVDVZustand::Fehlt);
    EXPECT_EQ(ohne.Umlaeufe.Count(), 0);
    // Tabellen() has a fixed order: index 0 is the validity table, 25 the trips (REC_FRT) and 35
    // the staff.
    EXPECT_EQ(ohne.Tabellen()[0], &ohne.BasisVerGultigkeit);
    EXPECT_EQ(ohne.Tabellen()[35], &ohne.Personal);
    EXPECT_EQ(ohne.Tabellen()[25]->SollName(), "REC_FRT");
    EXPECT_EQ(ohne.Personal.Rec(0)->NAME, "Erika Mustermann");
    ohne.Leeren();
    EXPECT_EQ(ohne.Fahrten.Count(), 0);
    // Leeren empties the tables and sets their state back to NichtGelesen.
    EXPECT_EQ(ohne.Fahrten.Zustand(), TQdVDVZustand::NichtGelesen);
}

TEST_F(QdVDVSystemTest, LeererOrdner) {
    TempOrdner leer;
    {
        ModalAntworter antworter(mrOk);
        TQdVDVSystem s;
        s.Laden(leer.Text());
        // One warning is raised per table, 36 in all. The first names basis_ver_gueltigkeit.x10 in
        // lower case, directly after leer.Text().
        EXPECT_EQ(antworter.Anfragen.size(), 36u);
        EXPECT_EQ(antworter.Anfragen[0].Text, "Datei #BBB" +
                                                  PfadFuerAnzeige(leer.Text() + "basis_ver_gueltigkeit.x10") +
                                                  "#bbb nicht gefunden.");
        for (const TQdVDVTabelle* t : s.Tabellen()) EXPECT_EQ(t->Zustand(), TQdVDVZustand::Fehlt);
    }
    // This answerer ticks the box on the first missing-file warning. No further warning is shown
    // in this load or the next, so the switch outlasts a single Laden.
    ModalAntworter abgehakt([](TModalAnfrage& a) {
        a.CheckBoxHaken = true;
        return mrOk;
    });
    TQdVDVSystem s;
    s.Laden(leer.Text());
    EXPECT_EQ(abgehakt.Anfragen.size(), 1u);
    s.Laden(leer.Text());
    EXPECT_EQ(abgehakt.Anfragen.size(), 1u);
}

TEST_F(QdVDVSystemTest, FehlerhafteDateiUndGemischteBasisversionen) {
    TempOrdner ordner;
    // The running-time groups carry records of base versions 1 and 2.
    VDVDatei(ordner, "menge_fgr.x10",
             {"tbl; MENGE_FGR", "atr; BASIS_VERSION; FGR_NR; FGR_TEXT", "rec; 1; 1; \"a\"",
              "rec; 2; 2; \"b\"", "end; 2"});
    // TAGESART_NR holds "x", which makes this table fail to read.
    VDVDatei(ordner, "menge_tagesart.x10",
             {"tbl; MENGE_TAGESART", "atr; BASIS_VERSION; TAGESART_NR; TAGESART_TEXT", "rec; 1; x; \"a\"",
              "end; 1"});
    // The version table itself lists version 7.
    VDVDatei(ordner, "menge_basis_versionen.x10",
             {"tbl; MENGE_BASIS_VERSIONEN", "atr; BASIS_VERSION; BASIS_VERSION_TEXT", "rec; 7; \"sieben\"",
              "end; 1"});
    // Missing-file warnings are switched off, so only the two requests checked below remain.
    MeldungDateiZeigen = false;
    // mrIgnore answers the error box, so loading goes on with the faulty table left out.
    ModalAntworter antworter(mrIgnore);
    TQdVDVSystem s;
    s.Laden(ordner.Text());
    EXPECT_EQ(s.MengeTagesarten.Zustand(), TQdVDVZustand::Fehlerhaft);
    EXPECT_EQ(s.Fahrzeitgruppen.Zustand(), TQdVDVZustand::Gelesen);
    EXPECT_EQ(s.MengeBasisVersionen.Zustand(), TQdVDVZustand::Gelesen);
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    // The first request is the error for the day-type file.
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    // Version 7 of the version table itself is no mixing.
    EXPECT_EQ(antworter.Anfragen[1].MeldungsArt, mdWarnung);
    // Only versions 1 and 2 are listed: neither the 7 of the version table nor the faulty day-type
    // row counts.
    EXPECT_EQ(antworter.Anfragen[1].Text,
              "Die VDV-Daten enthalten Datensätze mehrerer Basisversionen (#BBB1, 2#bbb). Sie werden ohne "
              "Rücksicht "
              "auf die Basisversion miteinander verknüpft.");
}

}  // namespace
