/*
 * Registers the "Schülerstatistik" commands in the main window's Sonderfunktionen table under
 * their action names; each entry is called with the owner widget. Entries that need the global
 * BPVEinstellungen do nothing while it is null. The job-list command passes the files and travel
 * day to its dialog through a TBPVJobListeErstellenDaten and writes them back into the settings
 * afterwards.
 */
#include "school_statistics/ui/menue/SchulstatistikAnmelden.h"

#include "foundation/system/ModalSeam.h"
#include "school_statistics/aufbau/BPVJobListeErstellenDaten.h"
#include "school_statistics/ui/abarbeitung/BPVJoblisteAbarbeitenDialog.h"
#include "school_statistics/ui/aufbau/BPVJobListeErstellenDialog.h"
#include "school_statistics/ui/besetzung/BPVBesetzFahrplanExportierenForm.h"
#include "school_statistics/ui/editoren/BPVListenEditor.h"
#include "school_statistics/ui/menue/BPVEinstellungenDialog.h"
#include "school_statistics/ui/statistik/BPVSelektiveStatistikDialog.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/module/BPVEinstellungen.h"
#include "shell/ui/dienste/HauptfensterDienste.h"

void JobListeErstellenAusfuehren(QWidget* owner) {
    // Without loaded settings there is neither input nor a place to store the results, so the
    // command does nothing.
    if (!BPVEinstellungen) return;
    TBPVJobListeErstellenDaten daten;
    daten.SchulenFilename = BPVEinstellungen->SchulenFilename;
    daten.SchulerFilename = BPVEinstellungen->SchulerFilename;
    daten.Fahrttag = BPVEinstellungen->JobDatum;
    // The run name is made from the current date and time.
    daten.Laufname = LaufnameVonZeit(JetztDatumZeit());
    JobListeErstellenAufrufen(owner, daten);
    // The dialog only works on daten, so the settings see the user's changes only through these
    // copies.
    BPVEinstellungen->SchulenFilename = daten.SchulenFilename;
    BPVEinstellungen->SchulerFilename = daten.SchulerFilename;
    BPVEinstellungen->JobDatum = daten.Fahrttag;
}

// Entries are assigned by key, so calling this again just replaces the same eight handlers. The
// results of the editor openers are ignored here.
void SchulstatistikAnmelden() {
    auto& tabelle = HauptfensterDienste().Sonderfunktionen;
    tabelle["ActionBPVEinstellungen"] = [](QWidget* owner) {
        if (BPVEinstellungen) BPVEinstellungenBearbeiten(owner, *BPVEinstellungen);
    };
    tabelle["ActionBPVSchulerEditor"] = [](QWidget* owner) { SchulerEditorZeigen(owner); };
    tabelle["ActionBPVSchulenEditor"] = [](QWidget* owner) { SchulenEditorZeigen(owner); };
    tabelle["ActionBPVGruppenEditor"] = [](QWidget* owner) { GruppenEditorZeigen(owner); };
    tabelle["ActionBPVJobListeErstellen"] = [](QWidget* owner) { JobListeErstellenAusfuehren(owner); };
    tabelle["ActionBPVJobListeAbarbeiten"] = [](QWidget* owner) { JoblisteAbarbeiten(owner); };
    tabelle["ActionBPBSelektiveStatistik"] = [](QWidget* owner) { SelektiveStatistikAusfuehren(owner); };
    tabelle["ActionBPVBesetzFahrplaneExportieren"] = [](QWidget* owner) { BesetzungsExportFensterZeigen(owner); };
}
