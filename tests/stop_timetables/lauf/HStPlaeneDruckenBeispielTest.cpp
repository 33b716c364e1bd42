// Print runs of stop timetables on the sample timetable system into PDF files, checked with pdfinfo: the
// job titles, one page per timetable, the turned sheet of A5 landscape, and a cancel in the middle of a
// run over the stops of a line.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/druck/ProgrammSchriften.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "settings/ablage/Programmstart.h"
#include "stop_timetables/lauf/HStPlaeneDrucken.h"
#include "stop_timetables/lauf/HStPlanDiffDruckListe.h"
#include "stop_timetables/lauf/HStPlanHStListe.h"
#include "stop_timetables/lauf/HaltestellenfahrplanListe.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "tests/stop_timetables/HStPlanPdfDrucker.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/plaene/Gesamtfahrplan.h"

namespace {

std::string PdfInfoText(const std::filesystem::path& pdf) {
    return AusfuehrenAnsi(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
}

class HStPlaeneDruckenBeispiel : public testing::Test {
protected:
    HStPlaeneDruckenBeispiel()
        : beispiel(BeispielOrdner()),
          fenster(std::filesystem::path(pdfOrdner.path().toStdString())),
          antworter([](TModalAnfrage& a) {
              return (a.Knoepfe & Knopf(mbIgnorieren)) ? static_cast<int>(mrIgnore) : static_cast<int>(mrOk);
          }) {
        schriften =
            ProgrammSchriftenInstallieren(ProgrammVerzeichnis, *TmpFont1, *TmpFont2, *TmpFont3, false);
        daten.DiffDruckListeName =
            PfadZuText(std::filesystem::path(datenOrdner.path().toStdString()) / "HStPDiffDruck.txt");
    }

    void Drucken(const std::string& linie, int vtag, int menge, int hst = 1,
                 const std::vector<std::string>* linien = nullptr) {
        const std::shared_ptr<TLinienPlan> plan = Gesamtfahrplan->LinienPlanHolen(linie, vtag);
        ASSERT_TRUE(plan) << linie;
        THStPlanDruckAuftrag auftrag;
        auftrag.Plan = plan.get();
        auftrag.HSt = hst;
        auftrag.Linien = linien;
        auftrag.Menge = menge;
        HStPlaeneDrucken(fenster, daten, auftrag);
    }

    // The number of timetables a step builds for the line / the stop.
    int LinieZaehlen(const std::string& linie) {
        THaltestellenfahrplanListe liste;
        liste.LinieAufbauen(daten, linie, *QuoradaKalender);
        return liste.Count();
    }

    BeispielGlobaleObjekte beispiel;
    QTemporaryDir pdfOrdner;
    QTemporaryDir datenOrdner;
    HStPlanTestFenster fenster;
    ModalAntworter antworter;
    THStPlanDaten daten;
    std::string schriften;
};

// Code 4 with "510" prints the directions 510H and 510R as two jobs, one page per timetable; the key
// "510" itself has no plan and prints nothing. A5 landscape prints on the turned sheet.
TEST_F(HStPlaeneDruckenBeispiel, LinienlisteDrucktBeideRichtungen) {
    ASSERT_EQ(schriften, "");
    daten.PapierFormat = THStPlanEinstellungen::PapierA5Quer;
    const std::vector<std::string> linien{"510"};
    Drucken("510H", 1, 4, 1, &linien);
    EXPECT_EQ(fenster.Drucken.Titel, (std::vector<std::string>{"HStPlaene_510H", "HStPlaene_510R"}));
    ASSERT_EQ(fenster.Drucken.Dateien.size(), 2u);
    for (const char* linie : {"510H", "510R"}) {
        SCOPED_TRACE(linie);
        const std::string info = PdfInfoText(fenster.Drucken.Datei(std::string("HStPlaene_") + linie));
        EXPECT_EQ(PdfFeld(info, "Title"), std::string("HStPlaene_") + linie);
        const int seiten = LinieZaehlen(linie);
        EXPECT_GT(seiten, 5);
        EXPECT_EQ(PdfFeld(info, "Pages"), std::to_string(seiten));
        EXPECT_EQ(PdfFeld(info, "Page size"), "842 x 595 pts (A4)");
    }
    // "Linie 510 H ..." and so on while building.
    const auto& m = fenster.Fortschritt.Meldungen;
    EXPECT_NE(std::find(m.begin(), m.end(), "Linie 510 H ..."), m.end());
    EXPECT_NE(std::find(m.begin(), m.end(), "Linie 510 R ..."), m.end());
    EXPECT_TRUE(antworter.Anfragen.empty());
}

// One timetable (code 0) and one stop with all its lines (code 3), portrait A4.
TEST_F(HStPlaeneDruckenBeispiel, EinzelfahrplanUndHaltestelle) {
    Drucken("510H", 1, 0, 1);
    ASSERT_EQ(fenster.Drucken.Dateien.size(), 1u);
    std::string info = PdfInfoText(fenster.Drucken.Dateien[0]);
    EXPECT_EQ(PdfFeld(info, "Title"), "HStPlan_510H_1");
    EXPECT_EQ(PdfFeld(info, "Pages"), "1");
    EXPECT_EQ(PdfFeld(info, "Page size"), "595 x 842 pts (A4)");

    Drucken("510H", 1, 3, 1);
    ASSERT_EQ(fenster.Drucken.Dateien.size(), 2u);
    const THaltestelle* hbf = Haltestellen->FindHaltestelle(1);
    ASSERT_TRUE(hbf);
    const std::string titel = "Hst10001_" + hbf->GetDateiname();
    EXPECT_EQ(fenster.Drucken.Titel.back(), titel);
    info = PdfInfoText(fenster.Drucken.Dateien[1]);
    EXPECT_EQ(PdfFeld(info, "Title"), titel);
    // Every line of Rabenwald Hbf in the stop table with a departure there gives one page.
    THStPlanHStListe liste(Haltestellen, HaltestellenTabelle);
    liste.HaltestelleHinzufugen(1);
    ASSERT_EQ(liste.Count(), 1);
    THaltestellenfahrplanListe plaene;
    plaene.HaltestelleAufbauen(daten, 1, *QuoradaKalender, liste.Items(0)->Linien);
    EXPECT_GT(plaene.Count(), 3);
    EXPECT_EQ(PdfFeld(info, "Pages"), std::to_string(plaene.Count()));
}

// Code 6 over the stops of 510H with recording; the progress window is cancelled once the second stop's
// job has ended. The third stop's job is aborted (no file), and the reference list holds the rows of the
// timetables of the two stops printed.
TEST_F(HStPlaeneDruckenBeispiel, AbbruchNachDerZweitenHaltestelleSpeichertDieGedrucktenZeilen) {
    daten.DiffDruckReferenzSchreiben = true;
    fenster.Fortschritt.Abbrechen = [this](const std::string&) {
        return fenster.Drucken.Dateien.size() >= 2;
    };
    Drucken("510H", 1, 6);
    ASSERT_EQ(fenster.Drucken.Dateien.size(), 2u);
    EXPECT_EQ(fenster.Drucken.Abgebrochen, 1);
    EXPECT_EQ(fenster.Drucken.Auftraege, 3);
    EXPECT_FALSE(std::filesystem::exists(fenster.Drucken.Datei(fenster.Drucken.Titel.at(2))));
    int seiten = 0;
    for (const auto& datei : fenster.Drucken.Dateien)
        seiten += std::stoi(PdfFeld(PdfInfoText(datei), "Pages"));
    THStPlanDiffDruckListe referenz;
    referenz.LoadFromFile(daten.DiffDruckListeName);
    EXPECT_EQ(referenz.Count(), seiten);
    EXPECT_GT(seiten, 1);
    EXPECT_EQ(fenster.FortschrittGeschlossen, 1);
}

// Code 5 over every stop with the stop-list CSV: one job per stop, one CSV line per stop processed (the
// job title and the name without apostrophes), saved under the name chosen in the save dialog, which the
// run's settings keep. The pages are drawn, but into no file (no check here reads them; the cases above
// read the files).
TEST_F(HStPlaeneDruckenBeispiel, AlleHaltestellenMitHaltestellenliste) {
    fenster.Drucken.OhneDateien = true;
    daten.HStListeFurPHPSpeichern = true;
    daten.HStListeFurPHPDateiname = "haltestellen.csv";
    const std::string csv = PfadZuText(std::filesystem::path(datenOrdner.path().toStdString()) / "liste.csv");
    std::string vorgabe;
    ModalAntworter speichern([&](TModalAnfrage& a) {
        if (a.Art != TModalArt::DateiSpeichern) return static_cast<int>(mrIgnore);
        vorgabe = a.DateiName;
        a.DateiName = csv;
        return static_cast<int>(mrOk);
    });
    Drucken("510H", 1, 5);
    EXPECT_EQ(vorgabe, "haltestellen.csv");
    EXPECT_EQ(daten.HStListeFurPHPDateiname, csv);
    THStPlanHStListe alle(Haltestellen, HaltestellenTabelle);
    alle.AlleHaltestellenHinzufugen(nullptr, true);
    ASSERT_GT(alle.Count(), 10);
    EXPECT_EQ(static_cast<int>(fenster.Drucken.Titel.size()), alle.Count());
    std::string erwartet = "Haltestelle;Name;\r\n";
    alle.Sortieren();
    for (const THStPlanHSt* hst : alle) {
        std::string name = Haltestellen->FindHaltestelle(hst->Nummer)->GetNameOhneSteuerzeichen();
        std::erase(name, '\'');
        erwartet += HStPlanHaltestellenTitel(hst->Nummer) + ";" + name + ";\r\n";
    }
    EXPECT_EQ(GanzeDateiLesen(csv), erwartet);
}

}  // namespace
