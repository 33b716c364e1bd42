// The print run of stop timetables on small stores: differential printing against the reference list,
// the start checks, the build errors of single timetables, the statistics file and the places of the
// run's files. Every job goes into a PDF file of its own (tests/stop_timetables/HStPlanPdfDrucker.h).
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/zeit/DatumZeit.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "stop_timetables/lauf/HStPlaeneDrucken.h"
#include "stop_timetables/lauf/HStPlanDiffDruckListe.h"
#include "stop_timetables/lauf/HStPlanStatistik.h"
#include "stop_timetables/lauf/HaltestellenfahrplanListe.h"
#include "stop_timetables/modell/FahrtImZeitraum.h"
#include "tests/common/ModalAntworter.h"
#include "tests/stop_timetables/HStPlanPdfDrucker.h"
#include "tests/stop_timetables/HaltestellenfahrplanTestNetz.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/Gesamtfahrplan.h"

namespace {

// A run on the test system: the settings of the build tests, the reference list and the program folder in
// the system's folder, the jobs' PDF files in a folder of their own. Message boxes are recorded; a box
// that offers "Ignorieren" (the missing reference list) is answered with it, every other with OK unless
// the test says otherwise.
class DruckLauf {
public:
    explicit DruckLauf(HStPlanTestNetz& netz)
        : netz(netz),
          fenster(std::filesystem::path(pdfOrdner.path().toStdString())),
          antworter([this](TModalAnfrage& a) {
              if (Antwort) return Antwort(a);
              return (a.Knoepfe & Knopf(mbIgnorieren)) ? static_cast<int>(mrIgnore) : static_cast<int>(mrOk);
          }) {
        altesVerzeichnis = ProgrammVerzeichnis;
        ProgrammVerzeichnis = netz.ordner.Text();
        Daten.Mit0UhrBeginnen = false;
        Daten.LinienInfoTexte = false;
        Daten.DiffDruckListeName = netz.ordner.Text() + "HStPDiffDruck.txt";
        altKlang = KlangSetzen([this](const std::string& k) { Klaenge.push_back(k); });
    }
    ~DruckLauf() {
        ProgrammVerzeichnis = altesVerzeichnis;
        KlangSetzen(std::move(altKlang));
    }

    // Runs the quantity code on the stored plan of the key and type (rows as the window has them).
    void Drucken(const std::string& linie, int vtag, int menge, int hst = 1, std::vector<int> markiert = {},
                 const std::vector<std::string>* linien = nullptr) {
        const std::shared_ptr<TLinienPlan> plan = Gesamtfahrplan->LinienPlanHolen(linie, vtag);
        ASSERT_TRUE(plan) << linie;
        THStPlanDruckAuftrag auftrag;
        auftrag.Plan = plan.get();
        auftrag.HSt = hst;
        auftrag.MarkierteHSt = std::move(markiert);
        auftrag.Linien = linien;
        auftrag.Menge = menge;
        HStPlaeneDrucken(fenster, Daten, auftrag);
    }

    std::vector<std::string> Meldungen() const {
        std::vector<std::string> m;
        for (const TModalAnfrage& a : antworter.Anfragen) m.push_back(a.Text);
        return m;
    }
    bool HatMeldung(const std::string& anfang) const {
        const auto m = Meldungen();
        return std::any_of(m.begin(), m.end(), [&](const std::string& t) { return t.rfind(anfang, 0) == 0; });
    }
    std::string Referenzdatei() const { return netz.ordner.Lesen("HStPDiffDruck.txt"); }

    HStPlanTestNetz& netz;
    QTemporaryDir pdfOrdner;
    HStPlanTestFenster fenster;
    THStPlanDaten Daten;
    std::function<int(TModalAnfrage&)> Antwort;
    ModalAntworter antworter;
    std::vector<std::string> Klaenge;

private:
    std::string altesVerzeichnis;
    TKlangFunktion altKlang;
};

constexpr const char* KeineAenderung =
    "Keiner der zu druckenden Fahrpläne hat sich gegenüber der Referenzliste";

// Line 5 towards Bahnhof on Monday to Friday:
//
//   Altstadt(1) --- Markt(2) --- Bahnhof(3)
//     7.00           7.05          7.10
//     8.00           8.05          8.10
//     9.00           9.05          9.10
//
// Printed twice with recording, the timetable of Altstadt prints once; then a changed trip prints it
// again and updates its row in place with the seam's time.
TEST(HStPlaeneDrucken, DifferenzdruckDrucktNurGeaenderteFahrplaene) {
    HStPlanTestNetz netz;
    netz.Speichern(HStPlanTestNetz::StandardPlan("5H", 1));
    DruckLauf lauf(netz);
    lauf.Daten.Differenzdruck = true;
    lauf.Daten.DiffDruckReferenzSchreiben = true;

    HStPlanTestNetz::Uhr(DatumKodieren(2026, 6, 3) + ZeitKodieren(9, 15, 30));
    lauf.Drucken("5H", 1, 0);
    ASSERT_EQ(lauf.fenster.Drucken.Dateien.size(), 1u);
    EXPECT_EQ(lauf.fenster.Drucken.Titel.at(0), "HStPlan_5H_1");
    THaltestellenfahrplan h;
    ASSERT_EQ(netz.Bauen(h, "5H", 1), 0);
    const std::string erste =
        "LIN;QDHST;QDMAST;VUHST;DAT;UHR;DDS\r\n5H;1;;1;03.06.2026;09:15:30;" + h.Kennung() + "\r\n";
    EXPECT_EQ(lauf.Referenzdatei(), erste);
    EXPECT_FALSE(lauf.HatMeldung(KeineAenderung));

    // The same timetable again: nothing printed, the information shown, the row as it was.
    HStPlanTestNetz::Uhr(DatumKodieren(2026, 6, 4) + ZeitKodieren(10, 0, 0));
    lauf.Drucken("5H", 1, 0);
    EXPECT_EQ(lauf.fenster.Drucken.Auftraege, 1);
    EXPECT_TRUE(lauf.HatMeldung(KeineAenderung));
    EXPECT_EQ(lauf.Referenzdatei(), erste);

    // One minute changed: printed again, the one row updated with the new time.
    auto plan = HStPlanTestNetz::StandardPlan("5H", 1);
    plan->SetZeit(2, 1, 801);
    netz.Speichern(std::move(plan));
    ASSERT_EQ(netz.Bauen(h, "5H", 1), 0);
    HStPlanTestNetz::Uhr(DatumKodieren(2026, 6, 5) + ZeitKodieren(11, 22, 33));
    lauf.Drucken("5H", 1, 0);
    EXPECT_EQ(lauf.fenster.Drucken.Dateien.size(), 2u);
    EXPECT_EQ(lauf.Referenzdatei(),
              "LIN;QDHST;QDMAST;VUHST;DAT;UHR;DDS\r\n5H;1;;1;05.06.2026;11:22:33;" + h.Kennung() + "\r\n");
    // Each run shows and closes the progress window and disables the window only while it runs.
    EXPECT_EQ(lauf.fenster.FortschrittGeoeffnet, 3);
    EXPECT_EQ(lauf.fenster.FortschrittGeschlossen, 3);
    EXPECT_EQ(lauf.fenster.Gesperrt, (std::vector<bool>{true, false, true, false, true, false}));
}

// A reference list reset by the settings dialog is an empty file: the next run reads it as an empty list
// without asking, prints the timetable and records it.
TEST(HStPlaeneDrucken, ZurueckgesetzteReferenzlisteIstLeerOhneFrage) {
    HStPlanTestNetz netz;
    netz.Speichern(HStPlanTestNetz::StandardPlan("5H", 1));
    netz.ordner.Schreiben("HStPDiffDruck.txt", "");
    DruckLauf lauf(netz);
    lauf.Daten.Differenzdruck = true;
    lauf.Daten.DiffDruckReferenzSchreiben = true;
    HStPlanTestNetz::Uhr(DatumKodieren(2026, 6, 3) + ZeitKodieren(9, 15, 30));
    lauf.Drucken("5H", 1, 0);
    EXPECT_TRUE(lauf.Meldungen().empty()) << lauf.Meldungen().front();
    EXPECT_EQ(lauf.fenster.Drucken.Dateien.size(), 1u);
    THaltestellenfahrplan h;
    ASSERT_EQ(netz.Bauen(h, "5H", 1), 0);
    EXPECT_EQ(lauf.Referenzdatei(),
              "LIN;QDHST;QDMAST;VUHST;DAT;UHR;DDS\r\n5H;1;;1;03.06.2026;09:15:30;" + h.Kennung() + "\r\n");
}

// The reference row of a timetable: by line and identifier text when the stop has one (even when its
// number changed), else by line, number and post.
TEST(HStPlaeneDrucken, ReferenzzeileNachKennungOderNummerUndMast) {
    HStPlanTestNetz netz;
    netz.Speichern(HStPlanTestNetz::StandardPlan("5H", 1));
    THaltestellenfahrplanListe liste;
    THStPlanDaten daten;
    daten.Mit0UhrBeginnen = false;
    daten.LinienInfoTexte = false;
    ASSERT_TRUE(liste.Aufbauen(daten, "5H", *QuoradaKalender, 1, 1));
    const std::string kennung = liste.Items(0)->Kennung();

    struct Fall {
        const char* name;
        std::string hstID;  // of stop 1 in the stop list
        std::string zeile;  // the reference row
        bool gefunden;      // the row is the timetable's
        bool unveraendert;
    };
    const Fall faelle[] = {
        {"Kennung, andere Nummer", "A-17", "5H;99;;A-17;01.06.2026;08:00:00;" + kennung, true, true},
        {"Kennung, andere Linie", "A-17", "5R;1;;A-17;01.06.2026;08:00:00;" + kennung, false, false},
        {"Kennung gilt vor Nummer", "A-17", "5H;1;;;01.06.2026;08:00:00;" + kennung, false, false},
        {"ohne Kennung: Nummer", "", "5H;1;;;01.06.2026;08:00:00;" + kennung, true, true},
        {"ohne Kennung: anderer Mast", "", "5H;1;C;;01.06.2026;08:00:00;" + kennung, false, false},
        {"ohne Kennung: andere Nummer", "", "5H;2;;;01.06.2026;08:00:00;" + kennung, false, false},
        {"geänderter Fahrplan", "", "5H;1;;;01.06.2026;08:00:00;" + kennung + "X", true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Haltestellen->FindHaltestelle(1)->HStID = f.hstID;
        netz.ordner.Schreiben("ref.txt",
                              std::string(THStPlanDiffDruckListe::Kopfzeile) + "\r\n" + f.zeile + "\r\n");
        THStPlanDiffDruckListe referenz;
        referenz.LoadFromFile(netz.ordner.Text() + "ref.txt");
        THaltestellenfahrplanListe l;
        ASSERT_TRUE(l.Aufbauen(daten, "5H", *QuoradaKalender, 1, 1));
        EXPECT_EQ(referenz.Referenzzeile(*l.Items(0)) != nullptr, f.gefunden);
        l.UnveraenderteEntfernen(&referenz);
        EXPECT_EQ(l.Count(), f.unveraendert ? 0 : 1);
        // Recording a changed timetable updates the row it found, or appends one.
        l.InReferenzlisteEintragen(&referenz);
        EXPECT_EQ(referenz.Count(), l.Count() == 0 || f.gefunden ? 1 : 2);
        if (l.Count() == 1) {
            const THStPlanDiffDruckListeRec* zeile = referenz.Referenzzeile(*l.Items(0));
            ASSERT_NE(zeile, nullptr);
            EXPECT_EQ(zeile->DDS, kennung);
        }
    }
    // Without a reference list nothing is dropped or recorded.
    liste.UnveraenderteEntfernen(nullptr);
    liste.InReferenzlisteEintragen(nullptr);
    EXPECT_EQ(liste.Count(), 1);
}

// A post letter is stored in QDMAST only when it is "A" to "Z"; a lower-case one leaves QDMAST empty, and
// the row is still found for that timetable after the list was saved and loaded again.
TEST(HStPlaeneDrucken, KleinerMastbuchstabeGibtLeeresQDMAST) {
    HStPlanTestNetz netz;
    HStPlanTestNetz::Uhr(DatumKodieren(2026, 6, 2) + ZeitKodieren(14, 5, 9));
    Haltestellen->FindHaltestelle(2)->HStID.clear();
    for (const char mast : {'b', 'B'}) {
        THaltestellenfahrplanListe liste;
        auto plan = std::make_unique<THaltestellenfahrplan>();
        plan->LinieMitRichtung = "7H";
        plan->HStNummer = 2;
        plan->Haltepunkt = mast;
        liste.Add(std::move(plan));
        THStPlanDiffDruckListe referenz;
        liste.InReferenzlisteEintragen(&referenz);
        const std::string datei = netz.ordner.Text() + "mast.txt";
        referenz.SaveToFile(datei);
        const std::string dds = liste.Items(0)->Kennung();
        EXPECT_EQ(netz.ordner.Lesen("mast.txt"), std::string("LIN;QDHST;QDMAST;VUHST;DAT;UHR;DDS\r\n7H;2;") +
                                                     (mast == 'B' ? "B" : "") + ";;02.06.2026;14:05:09;" +
                                                     dds + "\r\n");
        THStPlanDiffDruckListe geladen;
        geladen.LoadFromFile(datei);
        liste.UnveraenderteEntfernen(&geladen);
        EXPECT_EQ(liste.Count(), 0) << mast;
    }
}

// The record reads its columns by name; a bad number leaves 0, a bad date or time keeps that part.
TEST(HStPlaeneDrucken, ReferenzzeileLesen) {
    HStPlanTestNetz netz;
    netz.ordner.Schreiben("ref.txt",
                          "% Kommentar\r\nDDS;UHR;DAT;LIN;QDHST;QDMAST;EXTRA\r\n"
                          "K1;12:30:00;24.12.2026;10H;x;b;egal\r\n"
                          "K2;25:99:00;kein Datum;10R;7;Q;\r\n");
    THStPlanDiffDruckListe liste;
    liste.LoadFromFile(netz.ordner.Text() + "ref.txt");
    ASSERT_EQ(liste.Count(), 2);
    EXPECT_EQ(liste.Items(0)->DDS, "K1");
    EXPECT_EQ(liste.Items(0)->Linie, "10H");
    EXPECT_EQ(liste.Items(0)->HStNummer, 0);
    EXPECT_EQ(liste.Items(0)->Mast, 0);
    EXPECT_DOUBLE_EQ(liste.Items(0)->Zeitpunkt, DatumKodieren(2026, 12, 24) + ZeitKodieren(12, 30, 0));
    EXPECT_EQ(liste.Items(1)->Mast, 'Q');
    EXPECT_EQ(liste.Items(1)->HStNummer, 7);
    EXPECT_DOUBLE_EQ(liste.Items(1)->Zeitpunkt, 0);
    EXPECT_EQ(liste.IndexOfHStMast("10R", 7, 'Q'), 1);
    EXPECT_EQ(liste.IndexOfHStMast("10r", 7, 'Q'), -1);
    EXPECT_EQ(liste.FindVUHSt("10H", ""), liste.Items(0));
    EXPECT_EQ(liste.FindVUHSt("10H", "x"), nullptr);

    // Saved with the declared columns only.
    liste.SaveToFile(netz.ordner.Text() + "neu.txt");
    EXPECT_EQ(netz.ordner.Lesen("neu.txt"),
              "LIN;QDHST;QDMAST;VUHST;DAT;UHR;DDS\r\n"
              "10H;0;;;24.12.2026;12:30:00;K1\r\n"
              "10R;7;Q;;30.12.1899;00:00:00;K2\r\n");
}

// DAT and UHR each set their own part of the time in either order, a later column of the same name
// replacing the earlier; QDHST reads a bad number as 0 even after a good one; QDMAST keeps only a first
// letter 'A'..'Z'.
TEST(HStPlaeneDrucken, ReferenzzeileSpaltenregeln) {
    struct Fall {
        const char* kopf;
        const char* zeile;
        double zeitpunkt;
        std::int32_t hst;
        char mast;
    };
    const double tag = DatumKodieren(2026, 12, 24);
    const double uhr = ZeitKodieren(12, 30, 0);
    const Fall faelle[] = {
        {"DAT;UHR", "24.12.2026;12:30:00", tag + uhr, 0, 0},
        {"UHR;DAT", "12:30:00;24.12.2026", tag + uhr, 0, 0},
        {"DAT;UHR", "kein Datum;12:30:00", uhr, 0, 0},
        {"UHR;DAT", "25:99:00;24.12.2026", tag, 0, 0},
        {"DAT;UHR", "24.12.2026", tag, 0, 0},
        {"UHR;DAT;UHR", "08:00:00;24.12.2026;12:30:00", tag + uhr, 0, 0},
        {"DAT;DAT;UHR", "01.01.2020;24.12.2026;12:30:00", tag + uhr, 0, 0},
        {"QDHST;QDHST", "7;x", 0, 0, 0},
        {"QDHST;QDMAST", "7;Qx", 0, 7, 'Q'},
        {"QDMAST", "1", 0, 0, 0},
        {"QDMAST;QDMAST", "Q;1", 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.kopf) + " / " + f.zeile);
        TMyStringList kopf;
        TMyStringList werte;
        kopf.SetTableLine(f.kopf);
        werte.SetTableLine(f.zeile);
        THStPlanDiffDruckListeRec rec;
        rec.ReadFields(werte, kopf);
        EXPECT_DOUBLE_EQ(rec.Zeitpunkt, f.zeitpunkt);
        EXPECT_EQ(rec.HStNummer, f.hst);
        EXPECT_EQ(rec.Mast, f.mast);
    }
}

// A row copies, compares and clears all its fields.
TEST(HStPlaeneDrucken, ReferenzzeileKopierenVergleichenLeeren) {
    TMyStringList kopf;
    kopf.SetSemicolonText(THStPlanDiffDruckListe::Kopfzeile);
    const auto text = [&](const THStPlanDiffDruckListeRec& rec) {
        TMyStringList werte;
        rec.WriteFields(werte, kopf);
        return werte.GetSemicolonText();
    };
    THStPlanDiffDruckListeRec quelle;
    quelle.Linie = "10H";
    quelle.HStNummer = 7;
    quelle.Mast = 'Q';
    quelle.VUHST = "A-17";
    quelle.Zeitpunkt = DatumKodieren(2026, 12, 24) + ZeitKodieren(12, 30, 0);
    quelle.DDS = "K1";
    THStPlanDiffDruckListeRec kopie;
    EXPECT_FALSE(kopie.Equals(quelle));
    kopie.Assign(quelle);
    EXPECT_TRUE(kopie.Equals(quelle));
    EXPECT_EQ(text(kopie), "10H;7;Q;A-17;24.12.2026;12:30:00;K1");
    kopie.Zeitpunkt += ZeitKodieren(0, 0, 1);
    EXPECT_FALSE(kopie.Equals(quelle));
    kopie.Clear();
    EXPECT_EQ(text(kopie), ";0;;;30.12.1899;00:00:00;");
    EXPECT_TRUE(kopie.Equals(THStPlanDiffDruckListeRec()));
    EXPECT_EQ(text(quelle), "10H;7;Q;A-17;24.12.2026;12:30:00;K1");
}

// The start checks end the run before anything is created.
TEST(HStPlaeneDrucken, StartpruefungenVerkehrstagUndEinstieg) {
    HStPlanTestNetz netz;
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(HStPlanTestNetz::StandardPlan("5H", 1));
    plaene.push_back(HStPlanTestNetz::StandardPlan("5H", 4));
    netz.Speichern(std::move(plaene));
    DruckLauf lauf(netz);

    lauf.Drucken("5H", 4, 1);
    ASSERT_EQ(lauf.Meldungen().size(), 1u);
    EXPECT_EQ(
        lauf.Meldungen()[0].rfind("Aus diesem #BBBVerkehrstag#bbb heraus kann kein Haltestellenfahrplan "
                                  "erstellt werden. Wählen Sie dazu einen #BBBnormalen Verkehrstag#bbb (",
                                  0),
        0u)
        << lauf.Meldungen()[0];
    // The last row has no boarding; code 1 does not check the current row.
    lauf.Drucken("5H", 1, 0, 3);
    ASSERT_EQ(lauf.Meldungen().size(), 2u);
    EXPECT_EQ(lauf.Meldungen()[1], "Für diese Haltestelle kann kein Fahrplan erstellt werden.");
    EXPECT_EQ(lauf.fenster.FortschrittGeoeffnet, 0);
    lauf.Drucken("5H", 1, 1, 3);
    EXPECT_EQ(lauf.fenster.FortschrittGeoeffnet, 1);
    EXPECT_EQ(lauf.fenster.Drucken.Titel, (std::vector<std::string>{"HStPlaene_5H"}));
}

// The fixed direction of layouts 5 and 6: Cancel stops, Ignore empties it in the run's and the stored
// settings and prints, OK prints with it; other layouts do not ask.
TEST(HStPlaeneDrucken, FesteRichtungsangabeFragt) {
    HStPlanTestNetz netz;
    netz.Speichern(HStPlanTestNetz::StandardPlan("5H", 1));
    struct Fall {
        int layout;
        int antwort;
        bool gefragt;
        bool gedruckt;
        bool geleert;
    };
    const Fall faelle[] = {
        {6, mrCancel, true, false, false},
        {5, mrIgnore, true, true, true},
        {6, mrOk, true, true, false},
        {0, mrCancel, false, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.layout * 100 + f.antwort);
        DruckLauf lauf(netz);
        lauf.Daten.Layout = f.layout;
        lauf.Daten.RiAngabeFrei = "Richtung Hafen";
        QuoradaEinstellungen->HStPlan().RiAngabeFrei = "Richtung Hafen";
        lauf.Antwort = [&](TModalAnfrage& a) {
            return a.Text.find("feste Richtungsangabe") != std::string::npos ? f.antwort
                                                                             : static_cast<int>(mrOk);
        };
        lauf.Drucken("5H", 1, 0);
        EXPECT_EQ(lauf.HatMeldung("Sie haben in den Einstellungen eine feste Richtungsangabe"), f.gefragt);
        EXPECT_EQ(lauf.fenster.Drucken.Dateien.size(), f.gedruckt ? 1u : 0u);
        EXPECT_EQ(lauf.Daten.RiAngabeFrei.empty(), f.geleert);
        EXPECT_EQ(QuoradaEinstellungen->HStPlan().RiAngabeFrei.empty(), f.geleert);
        if (f.gefragt) {
            const std::string text = lauf.Meldungen().at(0);
            EXPECT_NE(text.find("#BBBRichtung Hafen#bbb"), std::string::npos);
            EXPECT_NE(text.find("beim Beenden des Programms automatich gelöscht."), std::string::npos);
            EXPECT_EQ(lauf.antworter.Anfragen.at(0).Knoepfe,
                      Knopf(mbOK) | Knopf(mbAbbrechen) | Knopf(mbIgnorieren));
        }
    }
}

// The print dialog: asked for only when the command asks for it; its Cancel ends the run at once.
TEST(HStPlaeneDrucken, DruckdialogAbbrechenEndetDenLauf) {
    HStPlanTestNetz netz;
    netz.Speichern(HStPlanTestNetz::StandardPlan("5H", 1));
    DruckLauf lauf(netz);
    lauf.fenster.DruckDialogOk = false;
    const std::shared_ptr<TLinienPlan> plan = Gesamtfahrplan->LinienPlanHolen("5H", 1);
    THStPlanDruckAuftrag auftrag;
    auftrag.Plan = plan.get();
    auftrag.HSt = 1;
    auftrag.DruckerFragen = true;
    HStPlaeneDrucken(lauf.fenster, lauf.Daten, auftrag);
    EXPECT_EQ(lauf.fenster.DruckDialoge, 1);
    EXPECT_EQ(lauf.fenster.FortschrittGeoeffnet, 0);
    EXPECT_EQ(lauf.fenster.Drucken.Auftraege, 0);
}

// Line 5 on Monday to Friday serves Altstadt, Markt and Bahnhof; its Saturday timetable also serves Schule
// (and Markt, taken once, from Monday to Friday); Sunday serves Hafen:
//
//   type 1:  Altstadt(1) - Markt(2) - Bahnhof(3)
//   type 2:  Schule(4) - Markt(2) - Bahnhof(3)
//   type 3:  Hafen(5) - Bahnhof(3)
//
// Code 1 without marked rows prints Altstadt and Markt from type 1, Schule from type 2 and Hafen from
// type 3; with marked rows only those of the window's plan.
TEST(HStPlaeneDrucken, LinieOhneMarkierungNimmtAndereVerkehrstage) {
    HStPlanTestNetz netz;
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(HStPlanTestNetz::StandardPlan("5H", 1));
    plaene.push_back(HStPlanTestNetz::Plan("5H", 2, {{4, {800}}, {2, {805}}, {3, {810}}}));
    plaene.push_back(HStPlanTestNetz::Plan("5H", 3, {{5, {900}}, {3, {910}}}));
    netz.Speichern(std::move(plaene));
    DruckLauf lauf(netz);
    lauf.Drucken("5H", 1, 1);
    EXPECT_EQ(lauf.fenster.Drucken.Titel, (std::vector<std::string>{"HStPlaene_5H"}));
    EXPECT_EQ(lauf.fenster.Drucken.Seiten + 1, 4);
    // The building messages name the stops in order, each once.
    std::vector<std::string> namen;
    for (const std::string& m : lauf.fenster.Fortschritt.Meldungen)
        if (m.rfind("Seite ", 0) != 0 && !m.empty()) namen.push_back(m);
    EXPECT_EQ(namen, (std::vector<std::string>{"Altstadt", "Markt", "Schule", "Hafen"}));

    DruckLauf markiert(netz);
    markiert.Drucken("5H", 1, 1, 1, {2});
    EXPECT_EQ(markiert.fenster.Drucken.Seiten + 1, 1);
}

// A late trip in the 0-o'clock format without an early-trip footnote: the build of Altstadt raises. The
// error is reported for that timetable with its text and the run prints Markt.
//
//   Altstadt(1) - Markt(2) - Bahnhof(3)
//     7.00         7.05       7.10
//    24.10        24.15
TEST(HStPlaeneDrucken, AusnahmeEinesAufbausWirdGemeldetUndDerLaufGehtWeiter) {
    HStPlanTestNetz netz;
    netz.Speichern(HStPlanTestNetz::Plan("5H", 1, {{1, {700, 2410}}, {2, {705, 2415}}, {3, {710}}}));
    DruckLauf lauf(netz);
    lauf.Daten.Mit0UhrBeginnen = true;
    lauf.Drucken("5H", 1, 1);
    ASSERT_EQ(lauf.Meldungen().size(), 1u);
    const std::string text = lauf.Meldungen()[0];
    EXPECT_EQ(text.rfind("Der Haltestellenfahrplan der Linie 5H (Zeile 1, Verkehrstag 1) kann nicht erstellt "
                         "werden:\r\rKeine Fußnote mit Früh-Funktionalität",
                         0),
              0u)
        << text;
    EXPECT_EQ(lauf.antworter.Anfragen[0].MeldungsArt, mdFehler);
    ASSERT_EQ(lauf.fenster.Drucken.Dateien.size(), 1u);
    EXPECT_EQ(lauf.fenster.Drucken.Seiten + 1, 1);
}

// The grades at their boundaries (letters compared by code: '-' lies below 'F', lower case above 'Z').
TEST(HStPlanStatistik, EignungsnotenAnIhrenGrenzen) {
    struct Fall {
        int zeilen, wege;
        char buchstabe;
        const char* note;
    };
    const Fall standard[] = {
        {0, 11, '-', "6"}, {0, 10, '-', "5"}, {0, 0, 'a', "6"},  {0, 9, '-', "5"}, {0, 8, '-', "4"},
        {0, 0, 'N', "5"},  {0, 0, 'M', "4"},  {0, 5, '-', "4"},  {0, 4, '-', "3"}, {0, 0, 'K', "4"},
        {0, 0, 'J', "3"},  {0, 3, '-', "3"},  {0, 0, 'F', "3"},  {0, 2, 'E', "1"}, {61, 0, '-', "3"},
        {60, 0, '-', "2"}, {31, 2, 'E', "2"}, {30, 2, 'E', "1"},
    };
    for (const Fall& f : standard)
        EXPECT_EQ(EignungsnoteStandard(f.zeilen, f.wege, f.buchstabe), f.note)
            << f.zeilen << " " << f.wege << " " << f.buchstabe;
    const Fall regional[] = {
        {0, 73, 'A', "6"}, {0, 72, 'A', "5"}, {0, 68, 'A', "5"}, {0, 67, 'A', "4"}, {0, 63, 'A', "4"},
        {0, 62, 'z', "3"}, {86, 0, 'A', "3"}, {85, 0, 'A', "2"}, {0, 0, 'Z', "2"},  {0, 0, 'N', "2"},
        {70, 0, 'A', "2"}, {69, 0, 'M', "1"}, {0, 0, '-', "1"},
    };
    for (const Fall& f : regional)
        EXPECT_EQ(EignungsnoteRegional(f.zeilen, f.wege, f.buchstabe), f.note)
            << f.zeilen << " " << f.wege << " " << f.buchstabe;
}

// Line 5 as in the first test. The statistics of code 4 over "5": one header, one line per timetable,
// a beep, nothing printed and no reference row written; the header follows the layout.
TEST(HStPlanStatistik, StatistikStattDruck) {
    HStPlanTestNetz netz;
    HStPlanTestNetz::Linie("5", 11);
    netz.Speichern(HStPlanTestNetz::StandardPlan("5H", 1, 11));
    const std::vector<std::string> linien{"5"};
    for (const int layout : {6, 5}) {
        SCOPED_TRACE(layout);
        DruckLauf lauf(netz);
        lauf.Daten.Layout = layout;
        lauf.Daten.Statistik = true;
        lauf.Daten.DiffDruckReferenzSchreiben = true;
        lauf.Drucken("5H", 1, 4, 1, {}, &linien);
        EXPECT_EQ(lauf.fenster.Drucken.Auftraege, 0);
        EXPECT_EQ(lauf.Klaenge, (std::vector<std::string>{".Default"}));
        EXPECT_EQ(lauf.Referenzdatei(), "LIN;QDHST;QDMAST;VUHST;DAT;UHR;DDS\r\n");
        const std::string datei = netz.ordner.Lesen("HStPlanStat.csv");
        if (layout == 6)
            EXPECT_EQ(datei,
                      "VMITTEL;LINIE;LINIEHR;HSTNR;HSTNAME;HSTPOS;KOLANZ_S;LWEGANZ_S;MAXKB_S;NOTE_S\r\n"
                      "StadtBus;5;5H;1;Altstadt;1;2;1;-;1\r\n"
                      "StadtBus;5;5H;2;Markt;2;1;1;-;1\r\n");
        else
            EXPECT_EQ(datei,
                      "VMITTEL;LINIE;LINIEHR;HSTNR;HSTNAME;HSTPOS;KOLANZ_R;ABFANZ_R;ABFANZ_R_MF;ABFANZ_R_SA;"
                      "ABFANZ_R_SO;MAXKB_R;NOTE_R\r\n"
                      "StadtBus;5;5H;1;Altstadt;1;2;3;3;0;0;A;1\r\n"
                      "StadtBus;5;5H;2;Markt;2;1;3;3;0;0;A;1\r\n");
    }
}

// A statistics file that cannot be written (a folder of that name stands in the way) is reported; the run
// ends as usual and still saves the reference list.
TEST(HStPlanStatistik, SchreibfehlerBeendetDenLaufNicht) {
    HStPlanTestNetz netz;
    netz.Speichern(HStPlanTestNetz::StandardPlan("5H", 1));
    std::filesystem::create_directories(netz.ordner.Pfad() / "HStPlanStat.csv" / "belegt");
    DruckLauf lauf(netz);
    lauf.Daten.Statistik = true;
    lauf.Daten.DiffDruckReferenzSchreiben = true;
    const std::vector<std::string> linien{"5H"};
    lauf.Drucken("5H", 1, 4, 1, {}, &linien);
    bool gemeldet = false;
    for (const TModalAnfrage& a : lauf.antworter.Anfragen)
        if (a.MeldungsArt == mdFehler && a.Text.find("HStPlanStat.csv") != std::string::npos) gemeldet = true;
    EXPECT_TRUE(gemeldet) << testing::PrintToString(lauf.Meldungen());
    EXPECT_EQ(lauf.Referenzdatei(), "LIN;QDHST;QDMAST;VUHST;DAT;UHR;DDS\r\n");
    EXPECT_EQ(lauf.fenster.FortschrittGeschlossen, 1);
}

// The run's files go where they are named when that folder can be written, else into the data folder.
TEST(HStPlaeneDrucken, DateiOrtImProgrammOrdnerOderImDatenordner) {
    QTemporaryDir ordner;
    const std::string text = PfadZuText(std::filesystem::path(ordner.path().toStdString()));
    EXPECT_EQ(HStPlanDateiOrt(text + "\\HStPlanStat.csv", text + "\\daten"), text + "\\HStPlanStat.csv");
    EXPECT_EQ(HStPlanDateiOrt(text + "\\fehlt\\HStPDiffDruck.txt", text + "\\daten"),
              text + "\\daten\\HStPDiffDruck.txt");
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(ordner.path().toStdString()) / "daten"));
}

}  // namespace

namespace {

// The date-range filter reads the calendar once per run: the builds of a run share the lines, and give
// what builds on their own give. Line 5 as in the first test; June is in the calendar, July is not.
TEST(HStPlaeneDrucken, KalenderEinmalProLaufGleicheErgebnisse) {
    HStPlanTestNetz netz;
    netz.Speichern(HStPlanTestNetz::StandardPlan("5H", 1));
    struct Fall {
        TDateTime von, bis;
        std::vector<std::string> abfahrten;
    };
    const Fall faelle[] = {
        {DatumKodieren(2026, 6, 1), DatumKodieren(2026, 6, 30), {"07:00A", "08:00A", "09:00A"}},
        {DatumKodieren(2026, 7, 1), DatumKodieren(2026, 7, 31), {}},
        {DatumKodieren(2026, 6, 6), DatumKodieren(2026, 6, 7), {}},  // a weekend: no Monday-to-Friday day
    };
    auto bauen = [&](const Fall& f, int zeile) {
        THaltestellenfahrplan h;
        EXPECT_EQ(netz.Bauen(h, "5H", zeile, 1,
                             [&](THStPlanDaten& d) {
                                 d.ZeitraumVon = f.von;
                                 d.ZeitraumBis = f.bis;
                             }),
                  0);
        return HStPlanTestNetz::Abfahrten(h, 1);
    };
    for (const Fall& f : faelle) {
        const std::vector<std::string> allein = bauen(f, 1);
        EXPECT_EQ(allein, f.abfahrten);
        THStPlanKalenderLauf lauf(*QuoradaKalender);
        EXPECT_EQ(bauen(f, 1), allein);
        bauen(f, 2);
        EXPECT_EQ(lauf.Lesungen(), 1);
    }
    // A run without a date range does not read the calendar at all.
    THStPlanKalenderLauf lauf(*QuoradaKalender);
    THaltestellenfahrplan h;
    ASSERT_EQ(netz.Bauen(h, "5H", 1), 0);
    EXPECT_EQ(lauf.Lesungen(), 0);
}

}  // namespace

namespace {

// Code 5 with the stop-list CSV: a run that made no CSV line (no stop in the stop table) says so and
// offers no file dialog.
TEST(HStPlaeneDrucken, HaltestellenCsvOhneGedruckteFahrplaene) {
    HStPlanTestNetz netz;
    netz.Speichern(HStPlanTestNetz::StandardPlan("5H", 1));
    DruckLauf lauf(netz);
    lauf.Daten.HStListeFurPHPSpeichern = true;
    lauf.Drucken("5H", 1, 5);
    EXPECT_EQ(lauf.Meldungen(),
              (std::vector<std::string>{"Es kann keine Datei mit einer Haltestellenliste erstellt "
                                        "werden, weil keine Fahrpläne gedruckt wurden."}));
    for (const TModalAnfrage& a : lauf.antworter.Anfragen) EXPECT_NE(a.Art, TModalArt::DateiSpeichern);
    EXPECT_EQ(lauf.fenster.Drucken.Auftraege, 0);
}

}  // namespace
