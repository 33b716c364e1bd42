#pragma once
// The controls of the day dialog "Eigenschaften des Tages" and the special days they stand for. The
// settings map 19 slots to special-day numbers (TErweiterteEinstellungen::Sondertagenummern, 0 = none):
// slots 1-7 are the weekday radio buttons, 8-14 the school-day check boxes, 15-19 the special-day check
// boxes. The weekday buttons form one group: at most one of them is on.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable_window/editor/GrunddatenEingebenDaten.h"

class TSondertage;
class TSondertagesatz;

using TSondertagZuordnung = std::array<std::int32_t, TErweiterteEinstellungen::SondertagenummernAnzahl>;

inline constexpr int TagesSchalterAnzahl = 19;

// The three groups of slots: first slot and number of slots.
struct TTagesSchalterGruppe {
    int Erster;
    int Anzahl;
};
inline constexpr TTagesSchalterGruppe WochentagSchalter{1, 7};
inline constexpr TTagesSchalterGruppe SchultagSchalter{8, 7};
inline constexpr TTagesSchalterGruppe BesondererTagSchalter{15, 5};

class TTagesSchalter {
public:
    static constexpr bool IstWochentag(int slot) { return slot >= 1 && slot <= 7; }

    // The state of a slot's control (1..19; false outside).
    bool An(int slot) const;
    // Ticks or unticks a control; ticking a weekday button unticks the other weekday buttons.
    void Setzen(int slot, bool an);

    // For every special-day number n from 1 to the set's last position, every control mapped to n is
    // ticked exactly when the value of n is 1 (applies); controls mapped beyond keep their state.
    void SondertageSetzen(const TSondertagesatz& satz, const TSondertagZuordnung& zuordnung);
    // For every special-day number n from 1 to the set's last position, every control mapped to n writes
    // its state into the set: ticked 1 (applies), not ticked 2 (does not apply).
    void SondertageHolen(TSondertagesatz& satz, const TSondertagZuordnung& zuordnung) const;

private:
    std::array<bool, TagesSchalterAnzahl + 1> FAn{};
};

// A day without special-day values (an empty set) gets one undefined value per special day of the table,
// up to its highest number, so that the dialog's ticks are taken back; a set with values is left alone.
void SondertagesatzFurTabelle(TSondertagesatz& satz, const TSondertage* tabelle);

// The caption of a slot's control: the name of its special day; empty for a slot mapped to none (the
// control is hidden then).
std::string TagesSchalterText(int slot, const TSondertagZuordnung& zuordnung, const TSondertage* tabelle);

// The items of the mapping lists of "Einstellungen für Tageseigenschaftendialog": "<keiner>" (0), then
// every special day of the table in table order by its name and number.
std::vector<TNummerEintrag> SondertagAuswahlEintraege(const TSondertage* tabelle);
