#pragma once
// The services of a passenger count: one record per trip and stop at which passengers of the trip get on
// or off, with arrival and departure (the departure and arrival list "AnAbListe.csv", 36 columns), and the
// stop-line list for the counting devices ("HStLin.csv"). Reading a list back restores only the count id
// and the stop number.
#include <cstdint>
#include <string>

#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class TQLMBedienung : public TQDSExemplarRec<TQLMBedienung> {
public:
    explicit TQLMBedienung(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    void Clear() override;
    void Assign(const TQDSRec& quelle) override;
    void ReadFields(const TMyStringList& werte, const TMyStringList& kopf) override;
    void WriteFields(TMyStringList& werte, const TMyStringList& kopf) const override;

    TMyStringList LinienHSt;   // LINIEN_HST: the lines at the stop
    std::int32_t ZaehlID;      // ZAEHL_ID
    std::int32_t HStID;        // HST_ID
    std::string HStName;       // HST_NAME
    std::string Mast;          // MAST: stopping-point letter
    std::string Linie;         // LINIE
    std::string RichtName;     // RICHT_NAME
    std::int32_t Ankunft;      // ANKUNFT, hhmm, -1 none
    std::int32_t Abfahrt;      // ABFAHRT, hhmm, -1 none
    std::string FahrtNr;       // FAHRTNR
    std::string KursNr;        // KURSNR
    bool Schule;               // SCHULE: "S"
    bool LinienRein;           // LINIENREIN: "L"
    bool Anruf;                // ANRUF: "A"
    std::string VU;            // VU
    double LatHSt, LonHSt;     // LAT_HST, LON_HST (NaN: none)
    double LatMast, LonMast;   // LAT_MAST, LON_MAST (NaN: none)
};

class TQLMBedienungsliste : public TQDSTabelle {
public:
    explicit TQLMBedienungsliste(std::int32_t tag = 0);
    TQLMBedienung* GetBedienung(int index) const;
    // The last record; nullptr for an empty list.
    TQLMBedienung* Letzter() const;
    // |modus| 1: by count id; 2: by stop number, line (text), count id; other values sort nothing. A
    // negative mode then reverses the whole list. The mode is remembered in every case.
    void Sortieren(int modus);
    // The stop-line list: "HST_ID;HST_NAME;LINIE;LAT;LON", then one line per record (names in the
    // semicolon form, coordinates with 5 decimals and a decimal comma, empty when missing). File errors
    // raise EInOutError naming the file.
    void HaltestellenLinienSpeichern(const std::string& dateiName) const;
    // The text of the stop-line list.
    std::string HaltestellenLinienText() const;

    std::int32_t SortModus = 0;
};

// The operator codes of the line of a key (direction letter dropped), blank-separated; empty for a line
// the run's line list does not know.
std::string LinienVerkehrsunternehmenText(const std::string& linie);
// hhmm as "hh:mm" for a timetable time (0 to 3199), else empty.
std::string QLMBedienungZeitText(std::int32_t hhmm);
