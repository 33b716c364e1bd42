#pragma once
// TQLMFahrt: one trip (or one section of a trip) of a survey trip list, a record of a semicolon table
// (TQLMFahrtenliste). Times are hhmm values (hours may pass 23), -1 when unknown; coordinates are WGS84
// degrees, NaN when not set.
//
// Columns are written and read by name. Besides its fields the record writes the derived columns DAUER,
// STUNDE, ZSCHICHTEXT, ZSCHICHTINT, PRO_WO, PRO_PER and KURS_DIFF, which are never read back; any other
// column (the surveyors' SBE, NORMAL, ERHEBER, DATUM, KOMMENTAR) is written empty.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSRec.h"

class TQLMFahrt : public TQDSFelderRec<TQLMFahrt> {
public:
    explicit TQLMFahrt(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);

    // Every field to its default (lists emptied).
    void Clear() override;
    // Copies every field from another TQLMFahrt; a record of another class changes nothing.
    void Assign(const TQDSRec& quelle) override;
    // As in TQDSRec: any two records count as equal.
    bool Equals(const TQDSRec& anderer) const override { return TQDSRec::Equals(anderer); }

    // Derived values.
    // Minutes from departure to arrival; 0 when a time is missing.
    std::int32_t Dauer() const;
    // The hour of the trip's middle time; -1 when a time is missing.
    std::int32_t Stunde() const;
    // The time-layer codes of the trip (day kind VTagExt, the survey region of the run).
    std::int32_t ZeitschichtExtern() const;
    std::int32_t ZeitschichtIntern() const;
    // Weekdays flagged, and three times that.
    std::int32_t ProWoche() const;
    std::int32_t ProPeriode() const;
    // The Monday course differs from the course of Tuesday to Friday (any one of them).
    bool KursDifferenz() const;

    TMyStringList VorAnFrt;              // VORANFRT: feeder trips
    TMyStringList FolgeFrt;              // FOLGEFRT: following trips
    TIntegerList BedHSt;                 // BEDHST: served stops in route order, each once
    std::int32_t LfdIdx;                 // LFDIDX
    std::int32_t Periode;                // PERIODE
    char JZeit;                          // JZEIT: F, H, J, S, W, X
    char LTyp;                           // LTYP: L, N, R, X
    std::string FrtID;                   // FRTID
    std::string Linie;                   // LINIE
    std::string LinieInt;                // LINIEINT
    std::int32_t Richtung;               // RICHTUNG: 1 outward, 2 return
    std::int32_t VTag;                   // VTAG
    std::int32_t VTagExt;                // VTAGEXT: 1 Monday to Friday, 2 Saturday, 3 Sunday
    std::int32_t WTag;                   // WTAG: 0, 10 .. 70
    std::array<bool, 7> Wochentage;      // MO .. SO
    std::int32_t FPos;                   // FPOS
    std::int32_t Fussn1;                 // FUSSN1
    std::int32_t Fussn2;                 // FUSSN2
    bool Anruf;                          // ANRUF
    bool SSL;                            // SSL
    std::int32_t FGAnz;                  // FGANZ, -1 unknown
    bool FahrerZ;                        // FAHRERZ
    std::int32_t ACLCode;                // ACLCODE
    std::string Netz;                    // NETZ
    std::string ZugNr;                   // ZUGNR
    std::string Von;                     // VON
    std::string Nach;                    // NACH
    std::int32_t AbZeit;                 // ABZEIT, -1 unknown
    std::int32_t AnZeit;                 // ANZEIT, -1 unknown
    std::string Kurs;                    // KURS
    std::array<std::string, 7> KursTag;  // KURS_MO .. KURS_SO
    std::string Bhf;                     // BHF
    std::string FzgTyp;                  // FZGTYP
    double VonLat;                       // VONLAT
    double VonLon;                       // VONLON
    double NachLat;                      // NACHLAT
    double NachLon;                      // NACHLON
    std::int32_t Weg;                    // WEG
    std::int32_t Lange;                  // LANGE, -1 unknown
    std::int32_t AquivGrp;               // AQUIVGRP
    std::string VZeit;                   // VZEIT

    static const std::array<TQDSFeld<TQLMFahrt>, 60> Felder;
};

// hhmm as "hh:mm" (two digits each, hours beyond 23 kept: 2530 gives "25:30"); empty for -1.
std::string QLMZeitText(std::int32_t hhmm);
// "h", "h:m" or "h:m:s" (blanks around trimmed) as hhmm, the seconds dropped; -1 for an empty text or
// any other shape.
std::int32_t QLMZeitLesen(const std::string& text);
