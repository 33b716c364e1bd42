#pragma once
// Job lists of the school-transport statistics: one connection query per pupil trip (or per group of
// pupils with the same trip), kept as a semicolon table file ("Jobs_" + run name + ".txt").
//
// Columns, in the order a save writes them: SCHIDX, SCHÜLER, WOHNORT, VIEL, SCHULE, SCHULORT, STARTKAT,
// STARTNR, STARTNAME, ZIELKAT, ZIELNR, ZIELNAME, DATUM (dd.mm.yyyy; 0 is 30.12.1899), ZEITART (0
// departure, 1 arrival), SZZEIT1, SZZEIT2 (hhmm). The request columns carry the names of the journey
// request's table columns, so a job list can be read as a table of TFahrtwunsch too. A VIEL above
// BPVSchuelerJeJobHoechstens ends the reading with an error naming the line.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"
#include "foundation/zeit/DatumZeit.h"

class TBPVJob : public TQDSSpaltenRec<TBPVJob> {
public:
    explicit TBPVJob(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);

    // SCHIDX 0, VIEL 1, texts empty, categories and numbers 0, date 0, departure, both times -1.
    void Clear() override;
    // Copies every field of another job; a record of another class raises EConvertError.
    void Assign(const TQDSRec& quelle) override;

    // The same query: start, destination, kind of time, both times and date (names, school, place and
    // SCHIDX do not count).
    bool GleicheAnfrage(const TBPVJob& anderer) const;

    static const std::array<TQDSFeld<TBPVJob>, 16> Felder;

    std::int32_t SCHIDX = 0;
    std::string Schuler;  // SCHÜLER
    std::string Wohnort;
    std::int32_t VIEL = 1;  // pupils the job stands for
    std::string Schule;
    std::string Schulort;
    std::int32_t StartKat = 0;  // 1 stop, 7 school (record of WISSEN.STR)
    std::int32_t StartNr = 0;
    std::string StartName;
    std::int32_t ZielKat = 0;
    std::int32_t ZielNr = 0;
    std::string ZielName;
    TDateTime Datum = 0;
    std::uint8_t ZeitArt = 0;
    std::int32_t SZZeit1 = -1;  // hhmm
    std::int32_t SZZeit2 = -1;
};

// The marker appended to SCHÜLER and WOHNORT of a job that stands for several pupils.
extern const char* const UndAndereText;

class TBPVJobListe : public TQDSTabelle {
public:
    explicit TBPVJobListe(std::int32_t tag = 0);

    TBPVJob* Items(int index) const { return static_cast<TBPVJob*>(TQDSTabelle::Items(index)); }

    // Merges jobs with the same query into the earliest of them: from the last job down to the second,
    // each job whose query an earlier job has gives that job its VIEL, sets its SCHIDX to 0, appends
    // " u. a." (once) to its SCHÜLER and WOHNORT where they differ, and goes. The cancel flag is read
    // before each step (a set flag ends the merge where it stands); events are pumped after each.
    void Zusammenfassen(const bool& abbruch);
};
