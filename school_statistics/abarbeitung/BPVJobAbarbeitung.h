#pragma once
// The job processor of the school-transport statistics ("Jobliste abarbeiten"): asks the journey planner
// one connection per job of a job list and writes one result per job.
//
// Per job the request is built as the main window's search builds it (start and destination, a school
// as the place of its WISSEN.STR entry with its walks to the nearby stops, the travel day from the
// calendar, the special wishes and search methods of the settings) and searched headless; the time is
// not adjusted, no box is shown and the recently used places stay as they are. Of the journeys found a
// departure job (ZEITART 0) takes the one leaving at SZZEIT1 or later with the earliest arrival, an arrival
// job the one arriving by SZZEIT1 with the latest departure, ties by fewer transfers. ABZEIT and ANZEIT
// are the journey's first departure and last arrival, walks included, hours past 24 kept (2410). A job
// whose time is no clock time of the operating day (0 to 31:59), whose place is unknown or whose start is
// its destination gets -1/-1 without a search, as does a job for which nothing fits.
#include <cstdint>
#include <functional>

class TBPVJob;
class TBPVJobErgebnis;
class TBPVJobErgebnisse;
class TBPVJobListe;
struct TPlanerUmgebung;

class TBPVJobAbarbeitung {
public:
    // Called after each job with the jobs done and the number of jobs.
    std::function<void(int erledigt, int gesamt)> Fortschritt;
    // Asked before each job; true ends the run.
    std::function<bool()> Abbruch;

    explicit TBPVJobAbarbeitung(const TPlanerUmgebung& umgebung) : FUmgebung(umgebung) {}

    // Empties the results and appends one per job in list order, INDEX the job's position from 1. Events
    // are pumped after each job. False when the cancel hook ended the run (the results of the jobs done
    // stay). The temporary walks of the last search are removed at the end.
    bool Ausfuehren(const TBPVJobListe& jobs, TBPVJobErgebnisse& ergebnisse);

    // One job's result: places, names and VIEL from the job, the times of the connection taken or -1.
    void JobSuchen(const TBPVJob& job, TBPVJobErgebnis& ergebnis);

private:
    const TPlanerUmgebung& FUmgebung;
};
