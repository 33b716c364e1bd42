/*
 * The survey menu commands. Each asks for files through the shared open and save dialogs, loads
 * them, runs one import or evaluation under a short notice, and offers to save the result under a
 * proposed name. Commands that need the timetable end without a message when Gesamtfahrplan is
 * null. A title or multiple selection is set through TQLMDateiDialogEinsatz and goes back when its
 * block ends. The notice is held by TKurzMeldungKlammer, so it closes at the end of its block,
 * also when an exception leaves the command.
 */
#include "survey/ui/QLMAktionen.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/SystemHelfer.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/tabellen/CsvDokument.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/ui/KurzMeldungForm.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "survey/fahrten/QLMFahrtenliste.h"
#include "survey/fahrten/QLMTextFelder.h"
#include "survey/fahrten/QLMWochentage.h"
#include "survey/import/QLMAnrufFahrten.h"
#include "survey/import/QLMEinsteiger.h"
#include "survey/import/QLMVDVFahrten.h"
#include "survey/sbq/QLMAuswertungsfahrten.h"
#include "survey/sbq/SBQAuswertung.h"
#include "survey/sbq/SBQKoeffizienten.h"
#include "survey/ui/QLMDateiDialoge.h"
#include "survey/vdv/QdVDVSystem.h"
#include "survey/zaehlung/AbfahrtenAnkuenfte.h"
#include "survey/zaehlung/QLMBedienung.h"
#include "survey/zaehlung/ZaehlungZuAuftraegen.h"
#include "timetable/GlobaleObjekte.h"

namespace {

// Closes the short notice when the command ends, also when an error passes.
struct TKurzMeldungKlammer {
    // Shows on construction and closes on destruction. Copying is deleted so each notice is closed
    // exactly once.
    TKurzMeldungKlammer(QWidget* owner, const std::string& text) { KurzMeldungZeigen(owner, text); }
    ~TKurzMeldungKlammer() { KurzMeldungSchliessen(); }
    TKurzMeldungKlammer(const TKurzMeldungKlammer&) = delete;
    TKurzMeldungKlammer& operator=(const TKurzMeldungKlammer&) = delete;
};

// The first chosen file, or empty for Cancel. With multiple selection, any further files are
// dropped.
std::string EineDatei(TQLMDateiDialog& dialog, const std::string& vorschlag = {}) {
    const std::vector<std::string> dateien = dialog.Ausfuehren(vorschlag);
    return dateien.empty() ? std::string() : dateien.front();
}

// Loads the document; false (the error shown) when the file cannot be read.
bool TCSVDokumentLaden(TCSVDocument& dokument, const std::string& datei) {
    try {
        GanzeDateiLesen(datei);
    } catch (const EInOutError& fehler) {
        MyMessageDlg("Fehler beim Lesen der Datei " + PfadFuerAnzeige(datei) + ":\r" + fehler.Message,
                     mdFehler, Knopf(mbOK), 0);
        return false;
    }
    dokument.LoadFromFile(datei);
    return true;
}

// Shared by both quotient commands, which differ only in the variant. SBQAuswerten shows its own
// results and errors, so its returned path is not used here. An exception from reading the
// coefficients leaves the command.
void SBQ(QWidget*, TSBQVariante variante) {
    std::vector<std::string> dateien;
    {
        // The dialog's current title is passed back unchanged, so only multiple selection differs
        // for this use; both go back when the block ends, before the files are read.
        TQLMDateiDialogEinsatz einsatz(OpenDialogCSV(), OpenDialogCSV().Titel, true);
        dateien = OpenDialogCSV().Ausfuehren();
    }
    if (dateien.empty()) return;
    TQLMAuswertungsfahrten_OX_VT liste;
    // The trips of every chosen file go into one list, in the order the files were returned.
    for (const std::string& d : dateien) liste.AppendFromFile(d);
    // Without extended settings, the coefficient file is looked for directly in the program
    // folder.
    const std::string daten =
        BackslashAnhaengen(ProgrammVerzeichnis) + (ErweiterteEinstellungen ? ErweiterteEinstellungen->DATPath : "");
    const TSBQKoeffizienten k = SBQKoeffizientenLaden(daten + SBQKoeffizientenDateiName);
    SBQAuswerten(liste, variante, k, SBQBerichtOrdner(ProgrammVerzeichnis, DokumenteOrdner()), dateien);
}

}  // namespace

// Reads VDV data from a chosen folder. Missing tables end the command with an error. Trips that
// were skipped are counted in a warning, and the rows are then offered for saving.
void ActionQLMFahrtenAusVDVExecute(QWidget* owner) {
    TModalAnfrage wahl;
    wahl.Art = TModalArt::VerzeichnisWaehlen;
    if (ModalAusfuehren(wahl) != mrOk || wahl.Verzeichnis.empty()) return;
    TQdVDVSystem system;
    TMyStringList zeilen;
    int ausgelassen = 0;
    std::string fehlend;
    {
        TKurzMeldungKlammer meldung(owner, "VDV-Daten werden gelesen ...");
        system.Laden(wahl.Verzeichnis);
        fehlend = QLMVDVFehlendeTabellen(system);
        // Rows are built only when no table is missing, so ausgelassen stays 0 otherwise.
        if (fehlend.empty()) zeilen = QLMVDVFahrtenZeilen(system, ausgelassen);
    }
    if (!fehlend.empty()) {
        MyMessageDlg("Die VDV-Daten sind unvollständig: " + fehlend + ".", mdFehler, Knopf(mbOK), 0);
        return;
    }
    if (ausgelassen > 0)
        MyMessageDlg(std::to_string(ausgelassen) +
                         " Fahrten ohne Linienvariante, Tagesart oder Anfangsort wurden nicht übernommen.",
                     mdWarnung, Knopf(mbOK), 0);
    // The rows are written as one text. Cancel writes nothing and the rows are discarded.
    const std::string ziel = EineDatei(SaveDialogCSV(), "VDVFahrten.csv");
    if (!ziel.empty()) GanzeDateiSchreiben(ziel, zeilen.GetText());
}

void ActionQLMAnrufFahrtenEinlesenExecute(QWidget* owner) {
    TQLMAnrufFahrtenliste liste;
    const std::string datei = EineDatei(OpenDialogCSV());
    if (datei.empty()) return;
    // A list that fails to load, or no timetable, ends the command before anything is imported.
    if (!liste.LoadFromFileRetry(datei) || Gesamtfahrplan == nullptr) return;
    bool eingelesen = false;
    {
        TKurzMeldungKlammer meldung(owner, "Anruf-Fahrten werden in den Gesamtfahrplan eingelesen ...");
        eingelesen = QLMAnrufFahrtenEinlesen(*Gesamtfahrplan, &liste);
    }
    // A failed import ends the command without offering to save a log.
    if (!eingelesen) return;  // a failed import offers no log
    // This notice stays open through the save dialog and the save, until the command returns.
    TKurzMeldungKlammer meldung(owner, "Log-Datei speichern ...");
    const std::string log = EineDatei(SaveDialogCSV(), QLMNameMitEndung(datei, ".log"));
    if (!log.empty()) liste.SaveToFileRetry(log);
}

// Asks for six files in the order of the titles. Cancel or a failed load of any file ends the
// command before anything is imported. All six documents are then handed over together through
// pointers.
void ActionQLMEinsteigerHEinlesenExecute(QWidget* owner) {
    static const char* const titel[6] = {"Einsteigerzahlen für Montag bis Freitag", "Einsteigerzahlen für Sonnabend",
                                         "Einsteigerzahlen für Sonn- und Feiertag", "Einsteigerzahlen für Gestern",
                                         "Einsteigerzahlen für Heute", "Einsteigerzahlen für Morgen"};
    std::array<TCSVDocument, 6> dokumente;
    {
        TQLMDateiDialogEinsatz einsatz(OpenDialogCSV(), "");
        for (std::size_t i = 0; i < 6; ++i) {
            einsatz.TitelSetzen(titel[i]);
            const std::string datei = EineDatei(OpenDialogCSV());
            if (datei.empty()) return;
            if (!TCSVDokumentLaden(dokumente[i], datei)) return;  // a file that failed to load ends the command
        }
    }
    // Checked only after all six files are chosen and loaded.
    if (Gesamtfahrplan == nullptr) return;
    TKurzMeldungKlammer meldung(owner, "Einsteigerzahlen werden in den Gesamtfahrplan eingelesen ...");
    std::array<TCSVDocument*, 6> zeiger{};
    for (std::size_t i = 0; i < 6; ++i) zeiger[i] = &dokumente[i];
    QLMEinsteigerEinlesen(*Gesamtfahrplan, zeiger);
}

// Merges a trip list over weekdays after the user confirms. The steps run in a fixed order on the
// merged list, then LfdIdx numbers the trips from 1 in their final order, so the third trip gets
// 3.
void ActionQLMFahrtenlisteWTageZusammenfassenExecute(QWidget* owner) {
    if (MyMessageDlg("Fasst die in einer Liste für verschiedene Wochentage enthaltenen gleichen Fahrten zusammen und "
                     "speichert sie in einer neuen Liste mit Angaben zu den Wochentagen der einzelne Fahrten.\r\rDie "
                     "Liste mit allen Fahrten muss händisch zusammengesetzt werden aus einzelnen Fahrtenlisten, die "
                     "nur drei Wochentage (Gestern, Heute, Morgen) enthalten.\r\rEs werden nur Fahrten innerhalb "
                     "Montag bis Freitag zusammengefasst. Sonnabend und Sonntag bleiben getrennt.",
                     mdBestaetigung, Knopf(mbOK) | Knopf(mbAbbrechen), 0) != mrOk)
        return;
    TQLMFahrtenliste liste;
    TQLMFahrtenlisteZus zus;
    const std::string datei = EineDatei(OpenDialogCSV());
    if (datei.empty()) return;
    liste.LoadFromFileRetry(datei);
    // An empty list and an unreadable file both end here with the same message.
    if (liste.Count() == 0) {
        MyMessageDlg("Die Fahrtenliste ist leer oder die Datei enthält keine gültige Fahrtenliste.", mdFehler,
                     Knopf(mbOK), 0);
        return;
    }
    {
        TKurzMeldungKlammer meldung(owner, "Fahrten werden zusammengefasst...");
        QLMWochentageZusammenfassen(liste, zus);
        zus.AequivalenzgruppenSuchen();
        zus.FahrerzaehlungSuchen();
        zus.Sortieren(2);
        zus.FahrtIDsNeuVergeben();
        zus.WegeNummerieren();
        zus.AnschlussfahrtenSuchen();
        for (int i = 0; i < zus.Count(); ++i) zus.GetFahrt(i)->LfdIdx = i + 1;
    }
    const std::string ziel = EineDatei(SaveDialogCSV(), QLMNameMitZusatz(datei, "_zus"));
    if (!ziel.empty()) zus.SaveToFileRetry(ziel);
}

// Adds counts to an order list. Both documents must load and hold at least two rows. The changed
// order list is offered for saving with "_zahl" added, so "auftraege.csv" becomes
// "auftraege_zahl.csv".
void ActionQLMZahlungZuAuftrageHinzufugenExecute(QWidget* owner) {
    if (MyMessageDlg("Fügt die in einer Ergebnisliste vorhandenen SBE- und Normal-Zahlen den entsprechencende "
                     "Fahrten einer Auftragsliste hinzu. ",
                     mdBestaetigung, Knopf(mbOK) | Knopf(mbAbbrechen), 0) != mrOk)
        return;
    TCSVDocument auftraege, zaehlung;
    std::string auftragsDatei;
    {
        TQLMDateiDialogEinsatz einsatz(OpenDialogCSV(), "Aufträge-Liste öffnen");
        auftragsDatei = EineDatei(OpenDialogCSV());
        if (auftragsDatei.empty()) return;
        if (!TCSVDokumentLaden(auftraege, auftragsDatei)) return;
        // The title for the second file is set after the first file has loaded, before the second
        // dialog opens.
        einsatz.TitelSetzen("Zählung-Liste öffnen");
        if (auftraege.Count() < 2) {
            MyMessageDlg("Aufträge-Liste enthält keine Daten.", mdFehler, Knopf(mbOK), 0);
            return;
        }
        const std::string zaehlDatei = EineDatei(OpenDialogCSV());
        if (zaehlDatei.empty()) return;
        if (!TCSVDokumentLaden(zaehlung, zaehlDatei)) return;
        if (zaehlung.Count() < 2) {
            MyMessageDlg("Zählung-Liste enthält keine Daten.", mdFehler, Knopf(mbOK), 0);
            return;
        }
    }
    bool ok = false;
    {
        TKurzMeldungKlammer meldung(owner, "Zahlen werden zugeordnet...");
        ok = ZaehlungZuAuftraegenZuordnen(auftraege, zaehlung);
    }
    // A failed assignment ends the command without offering to save.
    if (!ok) return;
    const std::string ziel = EineDatei(SaveDialogCSV(), QLMNameMitZusatz(auftragsDatei, "_zahl"));
    if (!ziel.empty()) auftraege.SaveToFile(ziel);
}

// Both variants run the same command with their own coefficients.
void ActionQLMSQQKMZExecute(QWidget* owner) { SBQ(owner, TSBQVariante::KMZ); }
void ActionQLMSQQYVTExecute(QWidget* owner) { SBQ(owner, TSBQVariante::YVT); }

// Builds the arrival and departure list and the stop-line list in one pass. The notice stays open
// through both save dialogs. Each list has its own dialog, so Cancel on the first still offers the
// second.
void ActionQLMAbAnListeWQDExecute(QWidget* owner) {
    if (Gesamtfahrplan == nullptr) return;
    TQLMBedienungsliste bedienungen, haltestellenLinien;
    TKurzMeldungKlammer meldung(owner, "Ankunfts-/Abfahrtsliste wird erstellt...");
    AbfahrtenAnkuenfteErmitteln(*Gesamtfahrplan, &bedienungen, &haltestellenLinien);
    {
        TQLMDateiDialogEinsatz einsatz(SaveDialogCSV(), "Ankunfts-/Abfahrtsliste speichern");
        const std::string datei = EineDatei(SaveDialogCSV(), "AnAbListe.csv");
        if (!datei.empty()) bedienungen.SaveToFileRetry(datei);
    }
    {
        TQLMDateiDialogEinsatz einsatz(SaveDialogCSV(), "Haltestellen-Linien-Liste für mQuest speichern");
        const std::string datei = EineDatei(SaveDialogCSV(), "HStLin.csv");
        if (!datei.empty()) haltestellenLinien.HaltestellenLinienSpeichern(datei);
    }
}
