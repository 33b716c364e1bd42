#pragma once
// The course tables of the timetable window: one per traffic-day type 4, 5 and 6, handed to the graphic
// timetable. Their build adds no course, so they stay empty, and every lookup of a course record gives a
// record of zero bytes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One course record.
inline constexpr std::size_t KursDatensatzGroesse = 154;
using TKursDatensatz = std::array<std::uint8_t, KursDatensatzGroesse>;

class TKurstabelle {
public:
    std::string Name;
    bool Flag = false;
    // The course records back to back (Anzahl records of KursDatensatzGroesse bytes).
    std::vector<std::uint8_t> Kurse;
    int Anzahl = 0;
};

// The build of a course table: changes nothing and reports success (0).
int KurstabelleErstellen(TKurstabelle& tabelle);

// The course record of a number, from the table / without one: the buffer is filled with zero bytes.
void KursHolen(const TKurstabelle& tabelle, int kursNummer, TKursDatensatz& puffer);
void KursHolenOhneTabelle(TKursDatensatz& puffer, int kursNummer);
