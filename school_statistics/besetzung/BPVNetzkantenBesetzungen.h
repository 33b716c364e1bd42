#pragma once
// The edge-occupancy file: per trip and network edge (the stretch of a trip between two consecutive
// stops) the passengers and the capacity, with the position of that trip and stop in the whole-timetable
// store (line key, traffic-day type, trip column, stop row). A semicolon table; AUSLAST is written only.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class TBPVNetzkantenBesetzung : public TQDSSpaltenRec<TBPVNetzkantenBesetzung> {
public:
    explicit TBPVNetzkantenBesetzung(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    // Texts empty, VMITTEL 0, RICHTUNG 1, times and coordinates -1, counts, type and positions 0.
    void Clear() override;
    // Copies every field; a record of another class raises EConvertError.
    void Assign(const TQDSRec& quelle) override;
    // BESETZ * 100 / KAPAZ; not-a-number when KAPAZ is 0 or less.
    double Auslastung() const;

    static const std::array<TQDSFeld<TBPVNetzkantenBesetzung>, 21> Felder;

    std::uint8_t VMittel = 0;  // transport-mode number, written as its code ("B" for 0)
    std::string Linie;
    std::string ExtLinie;
    std::int32_t Richtung = 1;
    std::string Von;
    std::string VonASS;
    std::int32_t Ab = -1;  // hhmm
    std::int32_t An = -1;
    std::string NachASS;
    std::string Nach;
    std::int32_t Besetz = 0;
    std::int32_t Kapaz = 0;
    std::int32_t VonGKX = -1, VonGKY = -1, NachGKX = -1, NachGKY = -1;
    std::string QDLin;
    std::int32_t QDVTag = 0;
    std::int32_t QDFNr = 0;   // trip column, from 1
    std::int32_t QDHPos = 0;  // stop row, from 1
};

// The occupancy in whole percent (a half to the even neighbour); -1 when the capacity is 0 or less.
int AuslastungGerundet(const TBPVNetzkantenBesetzung& kante);

class TBPVNetzkantenBesetzungen : public TQDSTabelle {
public:
    explicit TBPVNetzkantenBesetzungen(std::int32_t tag = 0);
    TBPVNetzkantenBesetzung* Items(int index) const {
        return static_cast<TBPVNetzkantenBesetzung*>(TQDSTabelle::Items(index));
    }
};
