// The survey commands of the menu "&QLM" driven through the modal seam: file choices, titles, proposed
// names, messages and what ends up in the files and the store.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/ModalSeam.h"
#include "survey/fahrten/QLMFahrtenliste.h"
#include "survey/ui/QLMAktionen.h"
#include "survey/ui/QLMDateiDialoge.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace fs = std::filesystem;

namespace {

// One answer per file dialog, in order: the file (text path) or "" for Cancel; messages get mrOk (or the
// given answer). Every request is recorded.
class Antworten {
public:
    // Every modal request is recorded by ModalAntworter. Requests that are not file or folder
    // choices get meldungsAntwort; each file or folder request takes the next scripted entry.
    explicit Antworten(std::vector<std::string> dateien, int meldungsAntwort = mrOk)
        : dateien_(std::move(dateien)), antworter_([this, meldungsAntwort](TModalAnfrage& a) {
              if (a.Art != TModalArt::DateiOeffnen && a.Art != TModalArt::DateiSpeichern &&
                  a.Art != TModalArt::VerzeichnisWaehlen)
                  return meldungsAntwort;
              // More dialogs than scripted entries fails the test and answers Cancel.
              if (naechste_ >= dateien_.size()) {
                  ADD_FAILURE() << "kein Dateidialog mehr erwartet: " << a.Titel;
                  return int(mrCancel);
              }
              // The proposed name is recorded before it is overwritten with the answer.
              Vorschlaege.push_back(a.DateiName);
              const std::string datei = dateien_[naechste_++];
              if (datei.empty()) return int(mrCancel);
              if (a.Art == TModalArt::VerzeichnisWaehlen) {
                  a.Verzeichnis = datei;
              } else if (auto* mehrere = static_cast<TMyStringList*>(a.Daten)) {
                  mehrere->SetSemicolonText(datei);
                  a.DateiName = (*mehrere)[0];
              } else {
                  a.DateiName = datei;
              }
              return int(mrOk);
          }) {}

    // Only open and save requests are kept; folder choices are left out.
    std::vector<TModalAnfrage> Dialoge() const {
        std::vector<TModalAnfrage> r;
        for (const auto& a : antworter_.Anfragen)
            if (a.Art == TModalArt::DateiOeffnen || a.Art == TModalArt::DateiSpeichern) r.push_back(a);
        return r;
    }
    // Texts of both message kinds, in the order they were asked.
    std::vector<std::string> Meldungen() const {
        std::vector<std::string> r;
        for (const auto& a : antworter_.Anfragen)
            if (a.Art == TModalArt::Meldung || a.Art == TModalArt::EinfacheMeldung) r.push_back(a.Text);
        return r;
    }

    // The names the file dialogs proposed, in order.
    std::vector<std::string> Vorschlaege;

private:
    // Members are initialized in declaration order, so dateien_ and naechste_ exist before
    // antworter_ is built with a lambda that uses them.
    std::vector<std::string> dateien_;
    std::size_t naechste_ = 0;
    ModalAntworter antworter_;
};

// After a command, the shared CSV dialogs must have an empty title and single selection again, so
// no command leaves its settings behind.
void KeinTitelMehr() {
    EXPECT_EQ(OpenDialogCSV().Titel, "");
    EXPECT_FALSE(OpenDialogCSV().Mehrfach);
    EXPECT_EQ(SaveDialogCSV().Titel, "");
}

// The suffix goes before the file name's last extension; dots in folder names do not count, and a
// name without an extension gets it at the end. QLMNameMitEndung swaps or appends the extension
// the same way.
TEST(QLMNamen, ZusatzUndEndung) {
    EXPECT_EQ(QLMNameMitZusatz("a", "_zahl"), "a_zahl");
    EXPECT_EQ(QLMNameMitZusatz("C:\\x.y\\a.b.csv", "_zahl"), "C:\\x.y\\a.b_zahl.csv");
    EXPECT_EQ(QLMNameMitZusatz("Fahrten.csv", "_zus"), "Fahrten_zus.csv");
    EXPECT_EQ(QLMNameMitEndung("/t/anruf.csv", ".log"), "/t/anruf.log");
    EXPECT_EQ(QLMNameMitEndung("/t.d/anruf", ".log"), "/t.d/anruf.log");
}

// The save dialog opens on the file type chosen at its last use; a cancel keeps it.
TEST(QLMDateiDialog, OeffnetAufDemZuletztGewaehltenDateityp) {
    // The filter is description|pattern pairs, three types here. The first opening shows index 1.
    TQLMDateiDialog dialog(true, "CSV-Dateien (*.csv)|*.csv|Protokolldateien (*.log)|*.log|Alle Dateien (*.*)|*.*");
    std::vector<int> geoeffnet;
    int antwort = 0;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        geoeffnet.push_back(a.FilterIndex);
        if (antwort == 0) return static_cast<int>(mrCancel);
        a.DateiName = "/t/fahrten.log";
        a.FilterIndex = antwort;
        return static_cast<int>(mrOk);
    });
    // The user picks type 2. The two later cancels both open on 2, so a cancel leaves FilterIndex
    // as it was.
    antwort = 2;
    EXPECT_EQ(dialog.Ausfuehren(), std::vector<std::string>{"/t/fahrten.log"});
    antwort = 0;
    EXPECT_TRUE(dialog.Ausfuehren().empty());
    EXPECT_TRUE(dialog.Ausfuehren().empty());
    EXPECT_EQ(geoeffnet, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(dialog.FilterIndex, 2);
}

TEST(QLMAktionen, ZaehlungZuAuftraegenTitelFehlerUndVorschlag) {
    TempOrdner tmp;
    tmp.Schreiben("leer.csv", "LINIE;VON\r\n");
    tmp.Schreiben("a.b.csv", "LINIE;VON;NACH;ABZEIT;ANZEIT;AQUIVGRP\r\n7;A;B;1;2;\r\n");
    tmp.Schreiben("z.csv", "FRTID;LINIE;VON;NACH;ABZEIT;ANZEIT;SBE;NORMAL\r\nZ1;7;A;B;1;2;3;4\r\n");
    {
        // An orders list with no data ends the command after its message; the count list is never
        // asked for.
        Antworten a({tmp.Text() + "leer.csv"});
        ActionQLMZahlungZuAuftrageHinzufugenExecute(nullptr);
        ASSERT_EQ(a.Dialoge().size(), 1u);
        EXPECT_EQ(a.Dialoge()[0].Titel, "Aufträge-Liste öffnen");
        EXPECT_EQ(a.Dialoge()[0].Filter, "CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*");
        EXPECT_EQ(a.Meldungen().back(), "Aufträge-Liste enthält keine Daten.");
    }
    {
        // With a valid orders list, the second dialog asks for the count list, and an empty one
        // again stops the command.
        Antworten a({tmp.Text() + "a.b.csv", tmp.Text() + "leer.csv"});
        ActionQLMZahlungZuAuftrageHinzufugenExecute(nullptr);
        ASSERT_EQ(a.Dialoge().size(), 2u);
        EXPECT_EQ(a.Dialoge()[1].Titel, "Zählung-Liste öffnen");
        EXPECT_EQ(a.Meldungen().back(), "Zählung-Liste enthält keine Daten.");
    }
    {
        // A full run: the first message explains the command. The save proposal inserts "_zahl"
        // before the last extension of the orders file.
        Antworten a({tmp.Text() + "a.b.csv", tmp.Text() + "z.csv", tmp.Text() + "ergebnis.csv"});
        ActionQLMZahlungZuAuftrageHinzufugenExecute(nullptr);
        ASSERT_EQ(a.Dialoge().size(), 3u);
        EXPECT_EQ(a.Meldungen()[0],
                  "Fügt die in einer Ergebnisliste vorhandenen SBE- und Normal-Zahlen den entsprechencende Fahrten "
                  "einer Auftragsliste hinzu. ");
        EXPECT_EQ(a.Vorschlaege[2], tmp.Text() + "a.b_zahl.csv");
        EXPECT_EQ(a.Dialoge()[2].Titel, "");
    }
    // The result row holds the order's fields, with AQUIVGRP empty, followed by SBE 3 and NORMAL 4
    // from the count list.
    EXPECT_NE(tmp.Lesen("ergebnis.csv").find("7;A;B;1;2;;3;4"), std::string::npos) << tmp.Lesen("ergebnis.csv");
    {
        // Messages are answered with Cancel, so the opening question stops the command before any
        // dialog.
        Antworten a({}, mrCancel);  // the question answered with Cancel
        ActionQLMZahlungZuAuftrageHinzufugenExecute(nullptr);
        EXPECT_TRUE(a.Dialoge().empty());
    }
    KeinTitelMehr();
}

TEST(QLMAktionen, WochentageZusammenfassen) {
    TempOrdner tmp;
    tmp.Schreiben("leer.csv", "GANZ;ANDERS\r\n");
    tmp.Schreiben("Fahrten.csv",
                  "FRTID;LINIE;RICHTUNG;VTAG;VTAGEXT;WTAG;VON;NACH;ABZEIT;ANZEIT;KURS;BEDHST\r\n"
                  "G_5H_001;5;1;4;1;20;A;B;07:00;07:20;K1;1 2\r\n"
                  "H_5H_001;5;1;5;1;40;A;B;07:00;07:20;K2;1 2\r\n"
                  "G_5H_002;5;1;4;1;20;A;B;08:00;08:20;K1;1 2\r\n");
    {
        // A file without trip columns gives the explanation and then the empty-list message, with
        // no save dialog.
        Antworten a({tmp.Text() + "leer.csv"});
        ActionQLMFahrtenlisteWTageZusammenfassenExecute(nullptr);
        ASSERT_EQ(a.Meldungen().size(), 2u);
        EXPECT_TRUE(a.Meldungen()[0].starts_with("Fasst die in einer Liste für verschiedene Wochentage"));
        EXPECT_EQ(a.Meldungen()[1], "Die Fahrtenliste ist leer oder die Datei enthält keine gültige Fahrtenliste.");
    }
    Antworten a({tmp.Text() + "Fahrten.csv", tmp.Text() + "Fahrten_zus.csv"});
    ActionQLMFahrtenlisteWTageZusammenfassenExecute(nullptr);
    ASSERT_EQ(a.Dialoge().size(), 2u);
    // The save proposal inserts "_zus" into the chosen trip list's name.
    EXPECT_EQ(a.Vorschlaege[1], tmp.Text() + "Fahrten_zus.csv");
    TQLMFahrtenlisteZus zus;
    zus.LoadFromFile(tmp.Text() + "Fahrten_zus.csv");
    ASSERT_EQ(zus.Count(), 2);
    EXPECT_EQ(zus.GetFahrt(0)->LfdIdx, 1);
    EXPECT_EQ(zus.GetFahrt(1)->LfdIdx, 2);
    EXPECT_TRUE(zus.GetFahrt(0)->Wochentage[1] && zus.GetFahrt(0)->Wochentage[3]);
    EXPECT_EQ(zus.GetFahrt(0)->FrtID, "MF_5H_001");
}

// The store of the run, replaced for one test.
class QLMAktionenStoreTest : public ::testing::Test {
protected:
    // Saves the global Gesamtfahrplan and builds a store in the temporary folder holding one plan
    // of line "7H" over three stops, then sets it as the global. TearDown restores the saved
    // global even when a test fails.
    void SetUp() override {
        alt = Gesamtfahrplan;
        h = TestHaltestellen({"Markt", "!Rathaus", "Bahnhof"});
        g = std::make_unique<TGesamtfahrplan>(h.get());
        g->Erzeugen(tmp.Text());
        auto plan = std::make_unique<TLinienPlan>(h.get());
        PlanFuellen(*plan, {{1, {430, -1}}, {2, {440, 600}}, {3, {500, 630}}});
        plan->Linie = "7H";
        plan->VMittel = 11;
        ASSERT_TRUE(g->SchreibKlammer([&] { return g->LinienPlanSchreiben(*plan); }));
        g->CloseStream();
        Gesamtfahrplan = g.get();
    }
    void TearDown() override { Gesamtfahrplan = alt; }

    // Both store files joined, so any write to either changes the result.
    std::string Store() { return tmp.Lesen("ALLE-LFP.GFP") + "|" + tmp.Lesen("ALLE-LFP.IND"); }

    TempOrdner tmp;
    std::unique_ptr<THaltestellen> h;
    std::unique_ptr<TGesamtfahrplan> g;
    TGesamtfahrplan* alt = nullptr;
};

TEST_F(QLMAktionenStoreTest, EinsteigerSechsTitelUndAbbruchBeimFuenften) {
    tmp.Schreiben("e.csv", "LINIE;5;6\r\n7;3;4\r\n");
    const std::string e = tmp.Text() + "e.csv";
    const std::string vorher = Store();
    {
        // Cancel at the fifth of six dialogs must leave the store exactly as it was.
        Antworten a({e, e, e, e, ""});
        ActionQLMEinsteigerHEinlesenExecute(nullptr);
        const auto d = a.Dialoge();
        ASSERT_EQ(d.size(), 5u);
        EXPECT_EQ(d[0].Titel, "Einsteigerzahlen für Montag bis Freitag");
        EXPECT_EQ(d[1].Titel, "Einsteigerzahlen für Sonnabend");
        EXPECT_EQ(d[2].Titel, "Einsteigerzahlen für Sonn- und Feiertag");
        EXPECT_EQ(d[3].Titel, "Einsteigerzahlen für Gestern");
        EXPECT_EQ(d[4].Titel, "Einsteigerzahlen für Heute");
    }
    EXPECT_EQ(Store(), vorher);
    KeinTitelMehr();
    {
        // With all six files given, the sixth title appears, the store changes, and the plan read
        // back carries the values from e.csv.
        Antworten a({e, e, e, e, e, e});
        ActionQLMEinsteigerHEinlesenExecute(nullptr);
        EXPECT_EQ(a.Dialoge().back().Titel, "Einsteigerzahlen für Morgen");
    }
    EXPECT_NE(Store(), vorher);
    TGesamtfahrplanLeseKlammer klammer(*g);
    TLinienPlan plan(h.get());
    ASSERT_TRUE(g->LinienPlanLesen("7H", 1, plan));
    EXPECT_EQ(plan.GetAttribute(1).Zug, "3");
    EXPECT_EQ(plan.GetAttribute(2).Zug, "4");
}

// The log proposal is the input's name with ".log". The log line repeats the input record and
// appends a field 1.
TEST_F(QLMAktionenStoreTest, AnrufFahrtenMitLogVorschlag) {
    tmp.Schreiben("anruf.csv", "LINIE;RICHTUNG;VTAG;ABZEIT;ABHST;FUSSN1;FUSSN2\r\n7;H;1;600;Rathaus;0;0\r\n");
    Antworten a({tmp.Text() + "anruf.csv", tmp.Text() + "anruf.log"});
    ActionQLMAnrufFahrtenEinlesenExecute(nullptr);
    ASSERT_EQ(a.Dialoge().size(), 2u);
    EXPECT_EQ(a.Vorschlaege[1], tmp.Text() + "anruf.log");
    EXPECT_NE(tmp.Lesen("anruf.log").find("7;H;1;600;Rathaus;0;0;1"), std::string::npos) << tmp.Lesen("anruf.log");
}

TEST_F(QLMAktionenStoreTest, AbAnListeZweiTitelAuchNachAbbruch) {
    {
        // The first dialog is cancelled, yet the second still follows with its own title and
        // proposed name.
        Antworten a({"", tmp.Text() + "HStLin.csv"});
        ActionQLMAbAnListeWQDExecute(nullptr);
        const auto d = a.Dialoge();
        ASSERT_EQ(d.size(), 2u);
        EXPECT_EQ(d[0].Titel, "Ankunfts-/Abfahrtsliste speichern");
        EXPECT_EQ(a.Vorschlaege[0], "AnAbListe.csv");
        EXPECT_EQ(d[1].Titel, "Haltestellen-Linien-Liste für mQuest speichern");
        EXPECT_EQ(a.Vorschlaege[1], "HStLin.csv");
    }
    EXPECT_TRUE(tmp.Lesen("HStLin.csv").starts_with("HST_ID;HST_NAME;LINIE;LAT;LON\r\n1;Markt;7;;\r\n2;Rathaus;7;;\r\n"))
        << tmp.Lesen("HStLin.csv");
    KeinTitelMehr();
}

}  // namespace
