#pragma once
// The job-list build: turns the pupil list and the school list into one connection query per scheduled
// pupil trip (home stop to school before school begins, school to home stop after each school end),
// merges pupils with the same trips when asked, and saves the job list. Every step is told in a coloured
// message log; a problem with one pupil is logged once per stop text or school name and that pupil
// skipped. The timetable data (stops, the facility file WISSEN.STR, the calendar) must be loaded.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/zeit/DatumZeit.h"

class TBPVEinstellungen;
class TBPVJobListe;
class TBPVSchule;
class TBPVSchulen;
class TBPVSchulerRec;
class TBPVJobListeErstellenDaten;
class TFarbProtokoll;
class THaltestellen;
class TQuoradaKalender;

// Longest school name a job carries (and the length matched against WISSEN.STR).
constexpr std::size_t BPVSchulnameLaenge = 40;

// The school names of the facility file: ordner + "WISSEN.STR" (records of 154 bytes, header "STR02").
// Position 0 holds an empty placeholder, position n the name of record n (DOS code page converted, cut to
// 40 characters). A missing file, a wrong header or an unreadable record is logged in red; the list then
// holds what was read. Ends with the count (green) or the warning that none was loaded (orange).
void SchulnamenAusWISSEN(const std::string& ordner, std::vector<std::string>& namen, TFarbProtokoll& protokoll);

// The file name offered for the message log: the saved job list's name with ".rtf" in place of its
// extension (Jobs_20240305_1407.txt gives Jobs_20240305_1407.rtf), else "Meldungen_Jobliste.rtf".
std::string MeldungenDateiVorschlag(const std::string& gespeicherteJobliste);

class TBPVJobListeErstellung {
public:
    TBPVJobListeErstellung(TBPVJobListeErstellenDaten& daten, TFarbProtokoll& protokoll);
    ~TBPVJobListeErstellung();
    TBPVJobListeErstellung(const TBPVJobListeErstellung&) = delete;
    TBPVJobListeErstellung& operator=(const TBPVJobListeErstellung&) = delete;

    // The timetable data used; the constructor takes the loaded system's (global objects, the street
    // folder of the loaded system, the validity label of the version data, the school-transport settings).
    const THaltestellen* HaltestellenListe = nullptr;
    TQuoradaKalender* Kalender = nullptr;
    std::string Geltungszeit;
    std::string StrassenOrdner;
    TBPVEinstellungen* Einstellungen = nullptr;

    // The activation of schools on the read list: false when the user left it without OK. Unset: every
    // school keeps its flag.
    std::function<bool(TBPVSchulen& schulen)> SchulenAktivieren;

    // Called before the save dialog of the job list opens (a window stops its animation).
    std::function<void()> VorSpeichernDialog;

    // Set by "Abbrechen"; tested before each pupil and during the merge.
    bool Abbruch = false;

    // The whole build; true when a job list was saved. A calendar error (EInOutError) leaves it.
    bool JoblisteErstellen();
    // The travel day of the jobs, with its log line.
    TDateTime FahrttagBestimmen();
    // The jobs of one pupil at its school, appended to the list.
    void JobsAnlegen(const TBPVSchulerRec& schuler, const TBPVSchule& schule, int heimHst, int schulNr,
                     TBPVJobListe& jobs);

    // The job list saved by the last build (empty until one is saved).
    std::string GespeicherteJobliste;
    TDateTime Fahrttag = 0;

private:
    bool Erstellen();
    TBPVJobListeErstellenDaten& FDaten;
    TFarbProtokoll& FProtokoll;
};
