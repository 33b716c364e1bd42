#pragma once
// The planner's memo of operating-day answers for one travel day (planner/verkettung/Betriebstage.h
// decides them): per footnote number the table's footnote and the values of its parts once decided. The
// travel day owns it (TFahrttag::Puffer), so that the answers live as long as the day and its
// special-day answers stay the same.
#include <array>
#include <cstdint>
#include <vector>

#include "foundation/zeit/DatumZeit.h"

class TFahrttag;
class TFussnote;
struct TPlanerUmgebung;

// The memo of one travel day: per footnote number the table's footnote and its decided values.
struct TBetriebstagePuffer {
    // Values: 2 bits each (0 not decided, 1 true, 2 false) - day list, section 1 and 2 by day,
    // section 1 and 2 by night.
    static constexpr int Datumsliste = 0;
    static int Abschnitt(int abschnitt, int nacht) { return 2 + 4 * nacht + 2 * (abschnitt - 1); }

    void Leeren();
    // Drops the memo unless it belongs to the table, the date and the answers of the day.
    void Pruefen(const TPlanerUmgebung& umgebung, const TFahrttag& tag);
    // The footnote of a number (the table's default footnote for a number without one); the memo slot
    // index, or -1 for a number beyond the memo.
    const TFussnote* Fussnote(const TPlanerUmgebung& umgebung, std::int32_t fn, int& slot);
    int Wert(int slot, int feld) const { return slot < 0 ? 0 : (Werte[static_cast<std::size_t>(slot)] >> feld) & 3; }
    void SetWert(int slot, int feld, bool wert);

    const void* Tabelle = nullptr;
    TDateTime Datum = -1;
    std::array<int, 2> AntwortenAnzahl{};
    std::vector<const TFussnote*> Fussnoten;
    std::vector<std::uint16_t> Werte;
};
