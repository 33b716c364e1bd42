// The export of the survey trip list: quantity lines, footnote lines, the option text and the whole run
// into a folder (golden files).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "survey/ausfahrplan/QLMFahrtenlisteErstellen.h"
#include "survey/ausfahrplan/QLMFahrtenlisteExport.h"
#include "survey/ausfahrplan/QLMProtokoll.h"
#include "survey/fahrten/QLMFahrtenliste.h"
#include "tests/common/ModalAntworter.h"
#include "tests/survey/ausfahrplan/QLMAusfahrplanTestHilfe.h"
#include "tests/survey/fahrten/QLMTestHilfe.h"
#include "timetable/fussnoten/Fussnoten.h"

extern const char QdUmfrageTestOrdner[];  // tests/survey of the tree (tests/CMakeLists.txt)

namespace {

// The golden file's bytes; QD_UMFRAGEGOLD_NEU=1 writes it anew from the given bytes first.
std::string Gold(const std::string& geschrieben, const std::string& name) {
    // Golden files lie in the ausfahrplan folder under QdUmfrageTestOrdner.
    const std::string pfad = std::string(QdUmfrageTestOrdner) + "/ausfahrplan/" + name;
    // When the variable is set, the written bytes overwrite the golden file first, so the
    // comparison passes and the file is renewed.
    if (std::getenv("QD_UMFRAGEGOLD_NEU")) std::ofstream(pfad, std::ios::binary) << geschrieben;
    // Binary mode keeps the CRLF line ends; a missing file reads as empty, so the comparison
    // fails.
    std::ifstream in(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(QLMMengen, LaeufeJeLinieTagUndSchicht) {
    QLMGebietSetzen gebiet(1);
    TQLMFahrtenliste liste;
    // The trips at 600, 700 and 800 fall in layer MF0509, and the one at 1000 in MF0912.
    QLMFahrtAnhaengen(liste, "7", 1, 600, 620).AquivGrp = 1002;   // MF0509
    QLMFahrtAnhaengen(liste, "7", 1, 1000, 1020).AquivGrp = 1003;  // MF0912
    QLMFahrtAnhaengen(liste, "7", 1, 700, 720).AquivGrp = 1001;
    QLMFahrtAnhaengen(liste, "7", 1, 800, 820).AquivGrp = 1002;
    QLMFahrtAnhaengen(liste, "7;a", 2, 800, 820).AquivGrp = 2001;  // a name that needs quotes
    const TMyStringList z = QLMMengenZeilen(liste);
    ASSERT_EQ(z.Count(), 4);
    EXPECT_EQ(z[0], "LINIE;VTAG;ZSCHICHT;MENGE;GRUPPEN");
    // MENGE counts distinct groups: 1002 twice and 1001 once give 2, listed in ascending order and
    // quoted.
    EXPECT_EQ(z[1], "7;1;MF0509;2;\"1001 1002\"");
    EXPECT_EQ(z[2], "7;1;MF0912;1;\"1003\"");
    // A type-2 trip falls in layer SA0515; a line name containing a semicolon is quoted.
    EXPECT_EQ(z[3], "\"7;a\";2;SA0515;1;\"2001\"");
    // The lines are built from the list sorted in mode 3, and the list keeps that mode afterwards.
    EXPECT_EQ(liste.SortModus, 3);

    TQLMFahrtenliste leer;
    // An empty list gives only the header line.
    EXPECT_EQ(QLMMengenZeilen(leer).Count(), 1);
}

TEST(QLMFussnotenZeilen, OhneNullEinmalUndInSemikolonform) {
    TFussnoten fussnoten;
    // Adds a footnote and rebuilds the table's index after each add, so later lookups find it.
    auto fn = [&](int nr, const std::string& text) {
        auto f = std::make_unique<TFussnote>(0, &fussnoten);
        f->FN = nr;
        f->TEXT = text;
        fussnoten.Add(std::move(f));
        fussnoten.IndexNeuAufbauen();
    };
    fn(3, "nur an Schultagen");
    fn(5, "@Mo-Fr; nicht 24.12.");
    TQLMFahrtenliste liste;
    QLMFahrtAnhaengen(liste, "7", 1, 600, 620).Fussn1 = 5;
    TQLMFahrt& b = QLMFahrtAnhaengen(liste, "7", 1, 700, 720);
    b.Fussn2 = 5;
    b.Fussn1 = 3;
    QLMFahrtAnhaengen(liste, "7", 1, 800, 820).Fussn2 = 9;  // not in the table
    const TMyStringList z = QLMFussnotenZeilen(liste, &fussnoten);
    // The header is followed by 3, 5 and 9, each once and in ascending order; the 0 of an unused
    // footnote field gives no line.
    EXPECT_EQ(z.Count(), 4);
    EXPECT_EQ(z[0], "FUSSN;TEXT");
    EXPECT_EQ(z[1], "3;nur an Schultagen");
    // The leading @ is dropped, and the text is quoted because it contains a semicolon.
    EXPECT_EQ(z[2], "5;\"Mo-Fr; nicht 24.12.\"");
    // Number 9 is missing from the table but still gets a line, with empty text.
    EXPECT_EQ(z[3], "9;");
}

TEST(QLMNichtFussnotenLesen, GanzeZahlenOderNichts) {
    TIntegerList l{7};
    // Spaces and commas both separate numbers, and the earlier 7 is replaced rather than kept.
    EXPECT_TRUE(QLMNichtFussnotenLesen("1 2,3", l));
    EXPECT_EQ(l.GetSpaceText(), "1 2 3");
    // A non-number makes the call fail and leaves the list as it was.
    EXPECT_FALSE(QLMNichtFussnotenLesen("4 x 5", l));
    EXPECT_EQ(l.GetSpaceText(), "1 2 3");
    // Empty text is valid and empties the list.
    EXPECT_TRUE(QLMNichtFussnotenLesen("", l));
    EXPECT_EQ(l.Count(), 0);
}

TEST(QLMFahrtenlisteExportieren, DreiDateienWieGoldUndGruppenImGesamtfahrplan) {
    QLMLaufObjekte lauf;
    lauf.Linie("5", "VGA");
    QLMGebietSetzen gebiet(1);
    auto h = QLMTestHaltestellen();
    TempOrdner tmp{TempOrdner::ImSpeicher{}};
    TGesamtfahrplan g(h.get());
    g.Erzeugen(tmp.Text());
    auto plan = QLMTestPlan(h.get(), "5H", 1,
                            {{1, {600, 700, 1000, 1600}}, {2, {610, 710, 1010, 1610}}, {3, {620, 720, 1020, 1620}}});
    // Footnote 3 goes on trip 1 and is in the table below, so Fussnoten.csv gets one line.
    plan->SetFussnote1(1, 3);
    ASSERT_TRUE(g.SchreibKlammer([&] { return g.LinienPlanSchreiben(*plan); }));
    g.CloseStream();
    TFussnoten fussnoten;
    auto f = std::make_unique<TFussnote>(0, &fussnoten);
    f->FN = 3;
    f->TEXT = "nur an Schultagen";
    fussnoten.Add(std::move(f));
    fussnoten.IndexNeuAufbauen();

    TQLMFahrtenlisteOptionen opt;
    opt.FahrtenlisteDir = tmp.Text() + "aus";
    // The output folder has to exist before the export writes into it.
    std::filesystem::create_directory(tmp.Pfad() / "aus");
    TQLMProtokollListe log;
    // Answers any question with OK; no question is expected, since every capacity in the plan is
    // still 0.
    ModalAntworter keine(mrOk);
    ASSERT_TRUE(QLMFahrtenlisteExportieren(g, opt, &fussnoten, log));
    EXPECT_TRUE(keine.Anfragen.empty());
    const std::vector<std::string> erwartet{"Erstellung der Fahrtenliste gestartet ...",
                                            "Fahrten suchen:",
                                            "Linie 5H 1 (4 Fahrten)",
                                            "Anschlussfahten suchen ...",
                                            "Äquivalenzgruppen suchen ...",
                                            "Zeitschichten für Fahrerzählung suchen ...",
                                            "Sortieren ...",
                                            "4 Fahrten gefunden.",
                                            "Fahrten in Fahrten.csv gespeichert.",
                                            "Mengengerüst ...",
                                            "3 Mengen.",
                                            "Einlesen der Gruppen in Fahrpläne ...",
                                            "Gruppen eingelesen.",
                                            "Fußnotenliste ...",
                                            "1 Fußnoten.",
                                            "Fahrten in Fussnoten.csv gespeichert.",
                                            "Erstellung der Fahrtenliste beendet."};
    // The build's own log lines sit between the export's start and end lines, followed by the
    // three files and the writing of groups into the plans.
    EXPECT_EQ(log.Texte(), erwartet);
    for (const char* name : {"Fahrten.csv", "Mengen.csv", "Fussnoten.csv"}) {
        SCOPED_TRACE(name);
        const std::string inhalt = tmp.Lesen(std::string("aus/") + name);
        EXPECT_EQ(inhalt, Gold(inhalt, std::string("Export_") + name));
    }
    TMyStringList kopf;
    // The header of Fahrten.csv is its first line, up to the first carriage return, split at
    // semicolons into 41 columns.
    kopf.SetSemicolonText(tmp.Lesen("aus/Fahrten.csv").substr(0, tmp.Lesen("aus/Fahrten.csv").find('\r')));
    EXPECT_EQ(kopf.Count(), 41);
    // The groups are in the capacity fields of the plan.
    TGesamtfahrplanLeseKlammer klammer(g);
    TLinienPlan gelesen(h.get());
    ASSERT_TRUE(g.LinienPlanLesen("5H", 1, gelesen));
    // Group numbers above 1000 have replaced the capacities of the first and last trips.
    EXPECT_GT(gelesen.GetAttribute(1).Kapazitat, 1000);
    EXPECT_GT(gelesen.GetAttribute(4).Kapazitat, 1000);
}

TEST(QLMFahrtenlisteExportieren, AbbruchSchreibtNichtsInDenGesamtfahrplan) {
    QLMLaufObjekte lauf;
    auto h = QLMTestHaltestellen();
    TempOrdner tmp{TempOrdner::ImSpeicher{}};
    TGesamtfahrplan g(h.get());
    g.Erzeugen(tmp.Text());
    ASSERT_TRUE(g.SchreibKlammer(
        [&] { return g.LinienPlanSchreiben(*QLMTestPlan(h.get(), "5H", 1, {{1, {600}}, {3, {620}}})); }));
    g.CloseStream();
    // The store's bytes before the export, used to show that the stop leaves the store unchanged.
    const std::string vorher = QLMStoreDateien(tmp);
    TQLMFahrtenlisteOptionen opt;
    opt.FahrtenlisteDir = tmp.Text();
    TQLMProtokollListe log;
    // Stops after the first step, before any output file is written.
    log.AbbrechenNachSchritten = 1;
    EXPECT_FALSE(QLMFahrtenlisteExportieren(g, opt, nullptr, log));
    EXPECT_EQ(log.Texte().back(), "Erstellung der Fahrtenliste abgebrochen.");
    EXPECT_FALSE(std::filesystem::exists(tmp.Pfad() / "Fahrten.csv"));
    EXPECT_EQ(QLMStoreDateien(tmp), vorher);
}

}  // namespace
