#pragma once
// Job results of the school-transport statistics: per job the connection found (departure and arrival
// time) or none, kept as a semicolon table file. The selective statistics select results by their
// places and times and compute key figures of the travel times.
//
// Columns, in the order a save writes them: INDEX, STARTNAME, STARTNR, STARTKAT, ZIELNAME, ZIELNR,
// ZIELKAT, ABZEIT, ANZEIT (hhmm, -1: no connection; hours past 24 count on, so an arrival after midnight
// reads 2410), DAUER (written only: Dauer), VIEL. The reading ends with an error naming the line at a VIEL
// above BPVSchuelerJeJobHoechstens, at a time whose minutes are 60 or more, and at an arrival before the
// departure: each would put a wrong or negative travel time into the key figures.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class TBPVJobErgebnisKennzahlen;
class TBPVSelektiveStatistikDaten;

class TBPVJobErgebnis : public TQDSSpaltenRec<TBPVJobErgebnis> {
public:
    explicit TBPVJobErgebnis(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);

    // INDEX, numbers, categories and VIEL 0, names empty, both times -1, not selected.
    void Clear() override;
    // Copies every field and the selection flag; a record of another class raises EConvertError.
    void Assign(const TQDSRec& quelle) override;
    // Reads the columns, then refuses a damaged line (see above) with EConvertError naming QuellZeile.
    void ReadFields(const TMyStringList& werte, const TMyStringList& kopf) override;

    // A connection was found: both times are given.
    bool HatVerbindung() const { return ABZEIT >= 0 && ANZEIT >= 0; }
    // Minutes from ABZEIT to ANZEIT (hours past 24 count on); 0 without a connection. An arrival before
    // the departure gives a negative value.
    std::int32_t Dauer() const;

    static const std::array<TQDSFeld<TBPVJobErgebnis>, 11> Felder;

    std::int32_t INDEX = 0;
    std::string StartName;
    std::int32_t StartNr = 0;
    std::int32_t StartKat = 0;  // 1 stop, 7 school
    std::string ZielName;
    std::int32_t ZielNr = 0;
    std::int32_t ZielKat = 0;
    std::int32_t ABZEIT = -1;  // hhmm
    std::int32_t ANZEIT = -1;
    std::int32_t VIEL = 0;
    bool Ausgewaehlt = false;  // set by the filter; no column
};

class TBPVJobErgebnisse : public TQDSTabelle {
public:
    explicit TBPVJobErgebnisse(std::int32_t tag = 0);

    TBPVJobErgebnis* Items(int index) const {
        return static_cast<TBPVJobErgebnis*>(TQDSTabelle::Items(index));
    }

    // Sets every result's selection flag: a result is selected when it lies within the departure and
    // arrival bounds (inclusive; a result without a connection skips them) and passes the start and the
    // destination filter (kind 1 stops by number, 2 schools by record number, 3 groups by name and
    // category through InGruppen; 0 or another kind lets every result pass).
    void Filtern(const TBPVSelektiveStatistikDaten& filter);
    // Fills the key figures from the selected results (a found result's travel time counts VIEL times, a
    // result without a connection adds its VIEL to the pupil trips not found); nothing without key figures.
    void KennzahlenBerechnen(TBPVJobErgebnisKennzahlen* kennzahlen) const;
};
