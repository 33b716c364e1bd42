/*
 * Runs a school-transport job list through the journey planner, with one headless search per job.
 * Ausfuehren walks the jobs in order and checks the cancel hook before each one. It lets JobSuchen
 * fill a fresh result, then reports progress and pumps events. After the loop, one walk-preparing
 * call on a stop-to-stop request clears the temporary walks. JobSuchen copies the job's identity
 * into the result, checks the time and places, builds the request, searches through the silent
 * driver, and lets Auswaehlen pick the connection.
 */
#include "school_statistics/abarbeitung/BPVJobAbarbeitung.h"

#include <algorithm>
#include <memory>

#include "foundation/system/ModalSeam.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_b/LinKombi.h"
#include "planner/suche/VerbindungSuche.h"
#include "school_statistics/auftraege/BPVJobErgebnisse.h"
#include "school_statistics/auftraege/BPVJobListe.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/anfrage/ErgebnisAusgabe.h"
#include "shell/anfrage/SuchBefehl.h"
#include "shell/anfrage/SuchTreiber.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Strassen.h"

namespace {

// These are the only two place categories OrtSetzen accepts.
constexpr std::int32_t KategorieHaltestelle = 1;
constexpr std::int32_t KategorieSchule = 7;

// A clock time of the operating day: 0:00 to 31:59.
bool IstBetriebszeit(std::int32_t hhmm) {
    // The hundreds hold the hours and the rest the minutes: 2410 passes, while 2460 and 3200 fail.
    return hhmm >= 0 && hhmm <= 3159 && hhmm % 100 < 60;
}

// The place of a job's end: a real stop, or a school with its WISSEN.STR entry and nearby stops. False
// for an unknown stop or school and any other category.
bool OrtSetzen(TOrt& ort, std::int32_t kategorie, std::int32_t nummer, const TPlanerUmgebung& umgebung) {
    // The place is cleared first, so a refused place keeps no earlier value.
    ort.Clear();
    if (kategorie == KategorieHaltestelle) {
        if (!umgebung.Haltestellen || !umgebung.Haltestellen->IstEchteHaltestelle(nummer)) return false;
        ort.Kategorie = KategorieHaltestelle;
        ort.Nummer = nummer;
        // For a stop, the record number is the stop number itself.
        ort.Satznummer = nummer;
        return true;
    }
    if (kategorie != KategorieSchule || nummer <= 0) return false;
    TStrInfo info(umgebung.Haltestellen);
    info.LoadFromSTR(nummer, kategorie);
    // The STR record must come back as a school with the requested number; otherwise the number
    // named no school.
    if (info.Kategorie != KategorieSchule || info.Satznummer != nummer) return false;
    ort.Assign(&info);
    return true;
}

struct TVerbindung {
    std::int32_t Ab = -1;
    std::int32_t An = -1;
    int Umstiege = 0;
};

// Takes the first leg's departure and the last leg's arrival. Transfers are the non-walk legs less
// one, so walk, bus, walk, train, walk gives 1, and a walk-only journey gives 0.
TVerbindung VerbindungVon(const TFahrt& fahrt) {
    TVerbindung v;
    const int beine = fahrt.TeilFahrten.Count();
    // A journey with no legs keeps -1/-1, which Auswaehlen skips.
    if (beine == 0) return v;
    v.Ab = fahrt.TeilFahrten.GetItem(0)->TFStartzeit;
    v.An = fahrt.TeilFahrten.GetItem(beine - 1)->TFZielzeit;
    int fahrten = 0;
    for (int i = 0; i < beine; ++i)
        if (fahrt.TeilFahrten.GetItem(i)->VMittel() != vmFussweg) ++fahrten;
    v.Umstiege = std::max(0, fahrten - 1);
    return v;
}

// The connection a job takes of the journeys found (Ab -1 when none fits).
TVerbindung Auswaehlen(const TFahrten& fahrten, bool ankunft, std::int32_t zeit) {
    TVerbindung beste;
    for (int i = 0; i < fahrten.Count(); ++i) {
        const TVerbindung v = VerbindungVon(*fahrten.GetItem(i));
        if (v.Ab < 0 || v.An < 0) continue;
        // An arrival job drops journeys arriving after zeit, and a departure job drops those
        // leaving before it; for example, at 730 a departure at 725 is dropped.
        if (ankunft ? v.An > zeit : v.Ab < zeit) continue;
        // The first journey that fits is taken as it stands.
        if (beste.Ab < 0) {
            beste = v;
            continue;
        }
        // Arrival jobs prefer the latest departure and departure jobs the earliest arrival. Equal
        // times go to fewer transfers, and a full tie keeps the journey found earlier.
        const bool besser = ankunft ? (v.Ab > beste.Ab || (v.Ab == beste.Ab && v.Umstiege < beste.Umstiege))
                                    : (v.An < beste.An || (v.An == beste.An && v.Umstiege < beste.Umstiege));
        if (besser) beste = v;
    }
    return beste;
}

}  // namespace

void TBPVJobAbarbeitung::JobSuchen(const TBPVJob& job, TBPVJobErgebnis& e) {
    e.StartName = job.StartName;
    e.StartNr = job.StartNr;
    e.StartKat = job.StartKat;
    e.ZielName = job.ZielName;
    e.ZielNr = job.ZielNr;
    e.ZielKat = job.ZielKat;
    e.VIEL = job.VIEL;
    // These -1 values stay whenever a check below returns early.
    e.ABZEIT = e.ANZEIT = -1;
    // A ZeitArt above the arrival value is refused without a search.
    if (!IstBetriebszeit(job.SZZeit1) || job.ZeitArt > TFahrtwunsch::ZeitArtAnkunft) return;

    TFahrtwunsch wunsch(&FUmgebung);
    if (!OrtSetzen(*wunsch.Start, job.StartKat, job.StartNr, FUmgebung)) return;
    if (!OrtSetzen(*wunsch.Ziel, job.ZielKat, job.ZielNr, FUmgebung)) return;
    if (wunsch.Start->IstGleich(wunsch.Ziel.get(), false)) return;
    // Both request times get the job's time, so the search has a single point in time.
    wunsch.Zeit1 = wunsch.Zeit2 = job.SZZeit1;
    wunsch.ZeitArt = job.ZeitArt;
    wunsch.Fahrttag.Datum = job.Datum;
    wunsch.Fahrttag.AusKalenderLaden(FUmgebung);
    // The method flag is written into the shared settings, so it stays switched on for later jobs
    // and after the run.
    if (FUmgebung.Desktop) {
        wunsch.Sonderwunsche->AusEinstellungenLaden(*FUmgebung.Desktop);
        // As the search command does: without any method method B searches.
        if (!FUmgebung.Desktop->ASternVerwenden && !FUmgebung.Desktop->QdAlgorithmusVerwenden)
            FUmgebung.Desktop->QdAlgorithmusVerwenden = true;
    }

    // The walks for the places are prepared before the search and remain until the next preparing
    // call.
    TSuchBefehl::FusswegeVorbereiten(wunsch);
    TAlteKombinationenListe alte;
    TFertigeKombinationen fertige;
    TErgebnisListe liste;
    TStillerSuchTreiber treiber(FUmgebung);
    // The search's time limit is derived from the environment's speed factor.
    treiber.Suchen(wunsch, alte, fertige, liste.Fahrten, liste, SuchZeitLimit(FUmgebung.Geschwindigkeitsfaktor));

    const TVerbindung v = Auswaehlen(liste.Fahrten, job.ZeitArt == TFahrtwunsch::ZeitArtAnkunft, job.SZZeit1);
    if (v.Ab < 0) return;
    e.ABZEIT = v.Ab;
    e.ANZEIT = v.An;
}

bool TBPVJobAbarbeitung::Ausfuehren(const TBPVJobListe& jobs, TBPVJobErgebnisse& ergebnisse) {
    // The results are emptied first, so they hold only this run.
    ergebnisse.Clear();
    bool vollstaendig = true;
    for (int i = 0; i < jobs.Count(); ++i) {
        // The cancel hook is checked before each job; the results added so far are kept.
        if (Abbruch && Abbruch()) {
            vollstaendig = false;
            break;
        }
        // A result is added even when there is no job at this position; it then has only INDEX set
        // here, which keeps INDEX in line with the list.
        auto ergebnis = std::make_unique<TBPVJobErgebnis>(0, &ergebnisse);
        ergebnis->INDEX = i + 1;
        if (const TBPVJob* job = jobs.Items(i)) JobSuchen(*job, *ergebnis);
        ergebnisse.Add(std::move(ergebnis));
        if (Fortschritt) Fortschritt(i + 1, jobs.Count());
        EreignissePumpen();
    }
    // The walks of the last school place go: a request between two stops leaves none behind.
    TFahrtwunsch ohneWege(&FUmgebung);
    ohneWege.Start->Kategorie = ohneWege.Ziel->Kategorie = KategorieHaltestelle;
    TSuchBefehl::FusswegeVorbereiten(ohneWege);
    return vollstaendig;
}
