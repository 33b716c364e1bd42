/*
 * Builds a job list of connection queries from the school file and the pupil file, checks each
 * pupil against both lists and the WISSEN.STR names, and saves the result through a save dialog.
 * JoblisteErstellen clears the log and the saved name, then runs Erstellen. Erstellen loads the
 * inputs, lets the user activate schools, reads the facility names and fixes the travel day
 * through FahrttagBestimmen. It then calls JobsAnlegen for each accepted pupil, merges the jobs if
 * asked, and saves. Fahrttag must be set before the pupil loop, because JobsAnlegen stamps it on
 * every job. Abbruch is tested between pupils and after the merge.
 */
#include "school_statistics/aufbau/BPVJobListeErstellung.h"

#include <algorithm>
#include <memory>

#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/text/Codepage.h"
#include "foundation/text/FarbProtokoll.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Uhrzeit.h"
#include "school_statistics/aufbau/BPVJobListeErstellenDaten.h"
#include "school_statistics/auftraege/BPVJobListe.h"
#include "school_statistics/listen/BPVSchulen.h"
#include "school_statistics/listen/BPVSchuler.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/Versionsdaten.h"
#include "settings/module/BPVEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Strassen.h"
#include "timetable/kalender/QuoradaKalender.h"

namespace {

using A = TProtokollArt;

// The facility file's name in two parts: joined to the street folder to form the path, and
// repeated in every log message that names the file.
const char* const WissenStamm = "WISSEN";
const char* const WissenEndung = ".STR";

// True the first time a name is seen.
bool ErstesMal(std::set<std::string>& gemeldet, const std::string& name) { return gemeldet.insert(name).second; }

}  // namespace

void SchulnamenAusWISSEN(const std::string& ordner, std::vector<std::string>& namen, TFarbProtokoll& protokoll) {
    // Cleared first, so a failed read never leaves names from an earlier call.
    namen.clear();
    // The folder is joined without a separator, so for the file to lie inside it the folder text
    // must already end with one.
    const std::string pfad = ordner + WissenStamm + WissenEndung;
    if (!DateiExistiert(pfad)) {
        protokoll.Hinzufuegen(A::Fehler, "Datei " + PfadFuerAnzeige(pfad) + " nicht gefunden.");
    } else {
        try {
            TStrDatei datei(pfad);
            // An empty file adds nothing, not even the placeholder, and ends in the warning below.
            if (datei.Anzahl() > 0) {
                std::string kopf;
                try {
                    // Record 0 is the header. If it cannot be read, it is reported as "unbekannt"
                    // instead of ending the read, so the format error below can still name it.
                    kopf = datei.Name(0);
                } catch (const EQdException&) {
                    kopf = "unbekannt";
                }
                // The placeholder goes in before the header check. This makes position n line up
                // with record n, so the school number later taken from a position is the record
                // number.
                namen.emplace_back();
                if (kopf != "STR02") {
                    protokoll.Hinzufuegen(A::Fehler, "Ungültiges Dateiformat \"" + kopf + "\" der Datei " + PfadFuerAnzeige(pfad) +
                                                         ", erwartet wird \"STR02\".");
                } else {
                    // Records 1 to Anzahl()-1 are the names; record 0 was the header.
                    for (std::int32_t n = 1; n < datei.Anzahl(); ++n)
                        namen.push_back(OemZuAnsi(datei.Name(n)).substr(0, BPVSchulnameLaenge));
                }
            }
        } catch (const EQdException& fehler) {
            // An unreadable record ends the reading; the names read so far stay.
            protokoll.Hinzufuegen(A::Fehler, fehler.what());
        }
    }
    // A list holding only the placeholder counts as none loaded and is emptied. Otherwise the
    // placeholder is left out of the count: 5 entries report 4 schools.
    if (namen.size() <= 1) {
        namen.clear();
        protokoll.Hinzufuegen(A::Warnung, std::string("Warnung: Keine Schulen aus ") + WissenStamm + WissenEndung +
                                              " geladen.");
    } else {
        protokoll.Hinzufuegen(A::Erfolg, std::to_string(namen.size() - 1) + " Schulen aus " + WissenStamm +
                                             WissenEndung + " geladen.");
    }
}

std::string MeldungenDateiVorschlag(const std::string& gespeicherteJobliste) {
    if (gespeicherteJobliste.empty()) return "Meldungen_Jobliste.rtf";
    // Keeps everything before the position EndungsPunkt gives and appends ".rtf".
    return gespeicherteJobliste.substr(0, EndungsPunkt(gespeicherteJobliste)) + ".rtf";
}

// Takes the stops, the calendar, the settings and the street folder from the loaded system's
// global objects when the object is built. The pointers may be null, and every use below tests
// them. FDaten and FProtokoll are references, so both must outlive this object.
TBPVJobListeErstellung::TBPVJobListeErstellung(TBPVJobListeErstellenDaten& daten, TFarbProtokoll& protokoll)
    : HaltestellenListe(Haltestellen),
      Kalender(QuoradaKalender),
      Geltungszeit(Versionsdaten ? Versionsdaten->Geltungszeit : std::string()),
      StrassenOrdner(StrassenUmgebung.Ordner),
      Einstellungen(BPVEinstellungen),
      FDaten(daten),
      FProtokoll(protokoll) {}

TBPVJobListeErstellung::~TBPVJobListeErstellung() = default;

// Each run starts with an empty log and forgets the previous saved name, so a failed run leaves
// GespeicherteJobliste empty.
bool TBPVJobListeErstellung::JoblisteErstellen() {
    FProtokoll.Leeren();
    GespeicherteJobliste.clear();
    return Erstellen();
}

TDateTime TBPVJobListeErstellung::FahrttagBestimmen() {
    // Both bounds stay 0 without a calendar or when no period is found for the label; that leads
    // to the fallback at the end.
    TDateTime von = 0, bis = 0;
    if (Kalender) Kalender->GeltungszeitraumErmitteln(Geltungszeit, von, bis);
    const TDateTime gegeben = FDaten.Fahrttag;
    if (von > 0 && bis > 0) {
        // No day given: the first day of the period is used.
        if (gegeben == 0) {
            FProtokoll.Hinzufuegen(A::Erfolg,
                                   "Tag für Verbindungsanfragen: " + KurzDatumText(von) + " (erster importierter Tag).");
            return von;
        }
        // A given day outside the period is kept; it is only warned about.
        if (gegeben < von || gegeben > bis)
            FProtokoll.Hinzufuegen(A::Warnung, "Tag für Verbindungsanfragen (" + KurzDatumText(gegeben) +
                                                   ") liegt außerhalb Fahrplanzeitraum.");
        else
            FProtokoll.Hinzufuegen(A::Erfolg, "Tag für Verbindungsanfragen: " + KurzDatumText(gegeben));
        return gegeben;
    }
    // Without a period, the given day is used, or today if none was given.
    const TDateTime tag = gegeben != 0 ? gegeben : HeuteDatum();
    FProtokoll.Hinzufuegen(A::Warnung, "Keinen Tag für Geltungszeit " + Geltungszeit + " im Kalender gefunden. Nehme " +
                                           KurzDatumText(tag) + " als Fahrttag.");
    return tag;
}

void TBPVJobListeErstellung::JobsAnlegen(const TBPVSchulerRec& schuler, const TBPVSchule& schule, int heimHst,
                                         int schulNr, TBPVJobListe& jobs) {
    // Without a stop list, the stop name in the jobs is empty.
    const std::string hstName = HaltestellenListe ? HaltestellenListe->GetName(heimHst) : std::string();
    const std::string schulName = schule.Schulname.substr(0, BPVSchulnameLaenge);
    const int puffer = schule.Pufferzeit;
    // Builds one job. A trip to school runs from the home stop (category 1) to the school
    // (category 7), with its time moved earlier by the buffer. A trip home swaps the two ends and
    // moves the time later.
    auto job = [&](bool zurSchule, int zeit) {
        // The job is made with tag 0 and the target list; ownership passes to jobs at Add.
        auto j = std::make_unique<TBPVJob>(0, &jobs);
        j->Schuler = schuler.Schuelername;
        j->SCHIDX = schuler.Index;
        j->Wohnort = schuler.Wohnort;
        j->Schule = schule.Schulname;
        j->Schulort = schule.Schulort;
        j->VIEL = 1;
        j->Datum = Fahrttag;
        // Example with a buffer of 10: a school start of 0800 gives 480 - 10 = 470 minutes, which
        // is 0750; a school end of 1300 gives 1310. Both query times carry the same value.
        const int minuten = HHMMZuMinuten(zeit) + (zurSchule ? -puffer : puffer);
        j->SZZeit1 = j->SZZeit2 = MinutenZuHHMM(minuten);
        if (zurSchule) {
            j->StartKat = 1, j->StartNr = heimHst, j->StartName = hstName;
            j->ZielKat = 7, j->ZielNr = schulNr, j->ZielName = schulName;
            j->ZeitArt = 1;
        } else {
            j->StartKat = 7, j->StartNr = schulNr, j->StartName = schulName;
            j->ZielKat = 1, j->ZielNr = heimHst, j->ZielName = hstName;
            j->ZeitArt = 0;
        }
        jobs.Add(std::move(j));
    };
    // When both pupil times are -1, the school's times apply. A first start above 0 gives one trip
    // to school, and each end above 0 gives one trip home, so up to four jobs.
    if (schuler.Anfang == -1 && schuler.Ende == -1) {
        if (schule.Schulanfang1 > 0) job(true, schule.Schulanfang1);
        for (const int ende : {schule.Schulende1, schule.Schulende2, schule.Schulende3})
            if (ende > 0) job(false, ende);
        return;
    }
    // Otherwise each pupil time that is given makes one job, and the school's times are ignored.
    // The warning appears when any school time is 0 or more.
    if (schuler.Anfang != -1) job(true, schuler.Anfang);
    if (schuler.Ende != -1) job(false, schuler.Ende);
    if (schule.Schulanfang1 >= 0 || schule.Schulende1 >= 0 || schule.Schulende2 >= 0 || schule.Schulende3 >= 0)
        FProtokoll.Hinzufuegen(A::Warnung,
                               "Warnung: Schülerbezogene Anfangs-/Endzeiten überschreiben schulbezogene Zeiten.");
}

bool TBPVJobListeErstellung::Erstellen() {
    TBPVSchulen schulen;
    TBPVSchulerTab schulerListe;
    TBPVJobListe jobs;
    std::vector<std::string> wissen;
    // Each set holds the names already reported for one kind of problem, so a problem shared by
    // many pupils is logged once.
    std::set<std::string> hstGemeldet, wissenGemeldet, listeGemeldet, deaktiviertGemeldet;

    schulen.LoadFromFileRetry(FDaten.SchulenFilename);
    // Without a callback every school keeps its flag. A callback returning false ends the run
    // before the pupils are read.
    if (SchulenAktivieren && !SchulenAktivieren(schulen)) {
        FProtokoll.Hinzufuegen(A::Fehler, "Vorgang durch Benutzer abgebrochen.");
        return false;
    }
    int aktiv = 0;
    for (int i = 0; i < schulen.Count(); ++i)
        if (schulen.Items(i)->Aktiv) ++aktiv;
    FProtokoll.Hinzufuegen(A::Erfolg, std::to_string(schulen.Count()) + " Schulen aus " +
                                          DateinameTeil(FDaten.SchulenFilename) + " eingelesen, davon " +
                                          std::to_string(aktiv) + " aktiv und " +
                                          std::to_string(schulen.Count() - aktiv) + " deaktiviert.");
    schulerListe.LoadFromFileRetry(FDaten.SchulerFilename);
    FProtokoll.Hinzufuegen(A::Erfolg, std::to_string(schulerListe.Count()) + " Schüler aus " +
                                          DateinameTeil(FDaten.SchulerFilename) + " eingelesen.");
    // Names that are too long are cut in the loaded list itself, so the lookups by name and the
    // jobs below use the cut name.
    for (int i = 0; i < schulen.Count(); ++i) {
        TBPVSchule& s = *schulen.Items(i);
        if (s.Schulname.size() > BPVSchulnameLaenge) {
            FProtokoll.Hinzufuegen(A::Warnung, "Warnung: Schulname zu lang, wird auf " +
                                                   std::to_string(BPVSchulnameLaenge) + " Zeichen gekürzt (" +
                                                   s.Schulname + ")");
            s.Schulname.resize(BPVSchulnameLaenge);
        }
    }
    // WISSEN.STR is read before the empty-input check, so its log lines appear even when the run
    // stops there.
    SchulnamenAusWISSEN(StrassenOrdner, wissen, FProtokoll);
    if (schulen.Count() == 0 || schulerListe.Count() == 0) {
        FProtokoll.Hinzufuegen(A::Fehler, "Fehler: Schulen oder Schüler fehlen, Bearbeitung abgebrochen.");
        return false;
    }
    FProtokoll.Hinzufuegen(A::Information, "Jobliste wird erstellt...");
    // Set before the loop, because JobsAnlegen copies Fahrttag into every job.
    Fahrttag = FahrttagBestimmen();

    for (int i = 0; i < schulerListe.Count() && !Abbruch; ++i) {
        const TBPVSchulerRec& p = *schulerListe.Items(i);
        // A lookup by full name first; the cut name is the fallback.
        const TBPVSchule* schule = schulen.SchuleVonName(p.Schule);
        // A pupil's school named with more than 40 characters matches the cut name of the list.
        if (!schule && p.Schule.size() > BPVSchulnameLaenge)
            schule = schulen.SchuleVonName(p.Schule.substr(0, BPVSchulnameLaenge));
        if (!schule) {
            if (ErstesMal(listeGemeldet, p.Schule))
                FProtokoll.Hinzufuegen(A::Warnung, "Warnung: Schule " + p.Schule + " von Schüler " + p.Schuelername +
                                                       " aus " + p.Wohnort +
                                                       " (und evtl. weiteren) nicht in Schulliste gefunden.");
        } else if (!schule->Aktiv) {
            if (ErstesMal(deaktiviertGemeldet, schule->Schulname))
                FProtokoll.Hinzufuegen(A::Hinweis,
                                       "Hinweis: Schule " + schule->Schulname + " ist in der Schulliste deaktiviert.");
        } else {
            // heim stays -1 without a stop list, and the check below treats that as not found. A
            // pupil with an ASS number above 0 is looked up by that number as a stop ID; otherwise
            // the stop text is used.
            int heim = -1;
            if (HaltestellenListe)
                heim = p.StartASSNr <= 0 ? HaltestellenListe->NummerVonName(p.StartHst)
                                         : HaltestellenListe->NummerVonHStID(std::to_string(p.StartASSNr));
            // The school number is the position in the WISSEN list. Position 0 is the placeholder
            // and no match also gives 0, so anything below 1 means the school is not in the file.
            const auto it = std::find(wissen.begin(), wissen.end(), schule->Schulname);
            const int schulNr = it == wissen.end() ? 0 : static_cast<int>(it - wissen.begin());
            // The school is checked before the stop, so a pupil with both problems is reported
            // only for the school.
            if (schulNr < 1) {
                if (ErstesMal(wissenGemeldet, schule->Schulname))
                    FProtokoll.Hinzufuegen(A::Warnung, "Warnung: Schule " + schule->Schulname + " von Schüler " +
                                                           p.Schuelername + " aus " + p.Wohnort +
                                                           " (und evtl. weiteren) nicht in " + WissenStamm +
                                                           WissenEndung + " vorhanden.");
            } else if (heim < 1) {
                if (ErstesMal(hstGemeldet, p.StartHst))
                    FProtokoll.Hinzufuegen(A::Warnung, "Warnung: Hst. " + p.StartHst + " (ASS " +
                                                           std::to_string(p.StartASSNr) + ") von Schüler " +
                                                           p.Schuelername + " aus " + p.Wohnort +
                                                           " (und evtl. weiteren) nicht vorhanden.");
            } else {
                JobsAnlegen(p, *schule, heim, schulNr, jobs);
            }
        }
        // Events are handled after every pupil, including skipped ones, so a cancel can set
        // Abbruch during a long loop.
        EreignissePumpen();
    }
    if (Abbruch) {
        FProtokoll.Hinzufuegen(A::Fehler, "Vorgang durch Benutzer abgebrochen.");
        return false;
    }
    if (jobs.Count() == 0) {
        FProtokoll.Hinzufuegen(A::Fehler, "Keine gültigen Verbindungsanfragen gefunden. Vorgang beendet.");
        return false;
    }
    if (FDaten.SchulerZusammenfassen) {
        FProtokoll.Hinzufuegen(A::Information, "Schüler mit gleichen Wegen werden zusammengefasst...");
        const int vorher = jobs.Count();
        // The merge gets Abbruch and may stop on it. vorher keeps the count before the merge so
        // the log can show the reduction.
        jobs.Zusammenfassen(Abbruch);
        if (Abbruch) {
            FProtokoll.Hinzufuegen(A::Fehler, "Vorgang durch Benutzer abgebrochen.");
            return false;
        }
        FProtokoll.Hinzufuegen(A::Erfolg, std::to_string(vorher) + " Jobs zu " + std::to_string(jobs.Count()) +
                                              " Jobs zusammengefasst (Schüler mit gleichen Wegen).");
    }
    FProtokoll.Hinzufuegen(A::Erfolg, std::to_string(jobs.Count()) + " Jobs erstellt.");

    if (VorSpeichernDialog) VorSpeichernDialog();
    TModalAnfrage dialog;
    dialog.Art = TModalArt::DateiSpeichern;
    dialog.Titel = "Jobliste speichern";
    dialog.Filter = "Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*";
    dialog.StandardEndung = "txt";
    // The suggested name is Jobs_<Laufname>.txt when a run name is set. Otherwise it is the name
    // last stored in the settings, or empty without settings.
    dialog.DateiName = !FDaten.Laufname.empty() ? "Jobs_" + FDaten.Laufname + ".txt"
                       : Einstellungen         ? Einstellungen->FahrtwunschlisteFilename
                                               : std::string();
    // A cancelled dialog, an empty name or a failed save all end in the error below. The settings
    // keep the chosen name even when the save fails, because it is stored first.
    if (ModalAusfuehren(dialog) == mrOk && !dialog.DateiName.empty()) {
        if (Einstellungen) Einstellungen->FahrtwunschlisteFilename = dialog.DateiName;
        if (jobs.SaveToFileRetry(dialog.DateiName)) {
            GespeicherteJobliste = dialog.DateiName;
            FProtokoll.Hinzufuegen(A::Erfolg, "Jobliste in " + DateinameTeil(dialog.DateiName) + " gespeichert.");
            return true;
        }
    }
    FProtokoll.Hinzufuegen(A::Fehler, "Jobliste nicht gespeichert, Vorgang abgebrochen.");
    return false;
}
