#pragma once
// The program's fixed name tables, read by index by the journey displays, printed plans, fare texts,
// choosers and editors. They never change at run time. Texts are Windows-1252.
#include <array>
#include <string>
#include <string_view>

// Transport modes by code 0..14; code 0 means none and is empty in every form.
constexpr int VerkehrsmittelAnzahl = 15;
using TVerkehrsmittelNamen = std::array<std::string_view, VerkehrsmittelAnzahl>;
extern const TVerkehrsmittelNamen VerkehrsmittelBuchstaben;    // letter codes: "U", "S", ..., "F"
extern const TVerkehrsmittelNamen VerkehrsmittelNamen;         // long names: "U-Bahn", ..., "Fußweg"
extern const TVerkehrsmittelNamen VerkehrsmittelKurznamen;     // short names: "U", ..., "Fuß"
extern const TVerkehrsmittelNamen VerkehrsmittelKompaktnamen;  // compact names: "UBahn", ..., "Fuß"

// Validity areas of tickets by code 0..17 ("keine" .. "Gesamtnetz"), long and short names.
extern const std::array<std::string_view, 18> GeltungsbereichNamen;
extern const std::array<std::string_view, 18> GeltungsbereichKurznamen;

// Ticket areas of season tickets by index 0..6, long and short names.
extern const std::array<std::string_view, 7> ZeitkartenbereichNamen;
extern const std::array<std::string_view, 7> ZeitkartenbereichKurznamen;

// Tariff-level codes by index 0..15.
extern const std::array<std::string_view, 16> Tarifstufencodes;

// Place categories 0..9: the plural names as the choosers list them and the singular names.
extern const std::array<std::string_view, 10> Kategorienamen;
extern const std::array<std::string_view, 10> KategorienamenEinzahl;

// Day kinds: 0 "Spezieller Tag", 1 "Allgemeiner Tag".
extern const std::array<std::string_view, 2> TagArtNamen;
// Time kinds of a journey request: 0 "Abfahrt", 1 "Ankunft".
extern const std::array<std::string_view, 2> ZeitArtNamen;
// Sort kinds of stop lists: 0 "keine", 1 "Name", 2 "Brechpunkt", 3 "Nummer".
extern const std::array<std::string_view, 4> HStSortierArtNamen;
// The program symbols the settings dialog cycles through, as icon resource names in order.
extern const std::array<std::string_view, 6> ProgrammSymbolNamen;
// German long month names by index 0..11 ("Januar" .. "Dezember") and weekday names by index 0..6
// from Monday ("Montag" .. "Sonntag"), whatever the machine's locale.
extern const std::array<std::string_view, 12> MonatsnamenLang;
extern const std::array<std::string_view, 7> WochentagsnamenAbMontag;

// The name at a position of one of these tables; empty outside it.
template <std::size_t N>
std::string NameAusTabelle(const std::array<std::string_view, N>& tabelle, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N
               ? std::string(tabelle[static_cast<std::size_t>(index)])
               : std::string();
}
