/*
 * Defines the name tables declared in the header as constant arrays indexed by code. Each array's
 * size is fixed by its type, so too many entries fail to compile. Leaving one entry out still
 * compiles but shifts every later entry down by one and leaves the last one empty. Tables that
 * share a code range must stay aligned position by position.
 */
#include "foundation/text/Namenstabellen.h"

// Index 0 is empty in all four mode tables, and the same index gives the same mode in each: 5 is
// "T" here and "Straßenbahn", "Strab" and "Strab" in the others.
const TVerkehrsmittelNamen VerkehrsmittelBuchstaben = {
    "", "U", "S", "A", "R", "T", "MBus", "SBus", "ASchiff", "H", "XBus", "B", "NBus", "UBus", "F",
};

const TVerkehrsmittelNamen VerkehrsmittelNamen = {
    "",         "U-Bahn",     "S-Bahn",       "A-Bahn",     "R-Bahn",    "Straßenbahn",
    "ZizevAdo", "SchnellBus", "Zireviridivi", "Hafenfähre", "DididiVav", "StadtBus",
    "NachtBus", "QKB-Bus",    "Fußweg",
};

const TVerkehrsmittelNamen VerkehrsmittelKurznamen = {
    "",       "U",     "S",     "A",   "R",     "Strab", "M-Bus", "S-Bus",
    "Schiff", "Fähre", "X-Bus", "Bus", "N-Bus", "QKB",   "Fuß",
};

const TVerkehrsmittelNamen VerkehrsmittelKompaktnamen = {
    "",        "UBahn", "SBahn", "ABahn", "RBahn", "Strab", "MBus", "SBus",
    "ASchiff", "Fähre", "XBus",  "Bus",   "NBus",  "UBus",  "Fuß",
};

// Pairs by index with GeltungsbereichKurznamen: 4 is "Varnholm AB" and "AB", and 17 is
// "Gesamtnetz" and "GN".
const std::array<std::string_view, 18> GeltungsbereichNamen = {
    "keine",
    "1 Tarifzone",
    "2 Tarifzonen",
    "3 Tarifzonen",
    "Varnholm AB",
    "4 Tarifzonen",
    "Varnholm AB + 1 Tarifzone",
    "5 Tarifzonen",
    "Varnholm AB + 2 Tarifzonen",
    "6 Tarifzonen",
    "Varnholm AB + 3 Tarifzonen",
    "7 Tarifzonen",
    "3 Tarifringe",
    "4 Tarifringe",
    "5 Tarifringe",
    "6 Tarifringe",
    "7 Tarifringe",
    "Gesamtnetz",
};

const std::array<std::string_view, 18> GeltungsbereichKurznamen = {
    "keine", "1 Tz",      "2 Tz", "3 Tz", "AB",   "4 Tz", "AB + 1Tz", "5 Tz", "AB + 2 Tz",
    "6 Tz",  "AB + 3 Tz", "7 Tz", "3 Ri", "4 Ri", "5 Ri", "6 Ri",     "7Ri",  "GN",
};

const std::array<std::string_view, 7> ZeitkartenbereichNamen = {
    "keine", "Varnholm AB", "1 Tarifzone", "Kreiskarte", "2 Tarifzonen", "5 Tarifringe", "Gesamtnetz",
};

const std::array<std::string_view, 7> ZeitkartenbereichKurznamen = {
    "keine", "AB", "1 Tz", "Kreis", "2 Tz", "5 Ri", "GN",
};

// Several indexes share a code (2 and 3 both give "City", 4 and 5 both give "2"), so a code alone
// does not fix the index.
const std::array<std::string_view, 16> Tarifstufencodes = {
    "", "SV", "City", "City", "2", "2", "1Zo", "2Zo", "3", "3", "4", "5", "6", "KSB", "1", "7",
};

const std::array<std::string_view, 10> Kategorienamen = {
    "Keine Kategorie",
    "Haltestellen",
    "Straßen in Varnholm",
    "Straßen im Umland",
    "Krankenhäuser",
    "Bäder",
    "Theater",
    "Wissenschaftliche Einrichtungen",
    "Eigene Ziele",
    "Städte, Gemeinden, Orte",
};

// Pairs by index with Kategorienamen; 2 and 3 both give "Straße".
const std::array<std::string_view, 10> KategorienamenEinzahl = {
    "Keine Kategorie", "Haltestelle",  "Straße",       "Straße", "Krankenhaus", "Bad",
    "Freizeit",        "Wissenschaft", "Eigenes Ziel", "Ort",
};

const std::array<std::string_view, 2> TagArtNamen = {"Spezieller Tag", "Allgemeiner Tag"};

const std::array<std::string_view, 2> ZeitArtNamen = {"Abfahrt", "Ankunft"};

const std::array<std::string_view, 4> HStSortierArtNamen = {"keine", "Name", "Brechpunkt", "Nummer"};

const std::array<std::string_view, 6> ProgrammSymbolNamen = {
    "MAINICON", "QDBUSROTICON", "QDBUSSCHWARZICON", "QDFAHREICON", "QDSCHNELLBAHNICON", "QDLEERICON",
};

// Index 0 is January, so a month number 1..12 is read at number minus one.
const std::array<std::string_view, 12> MonatsnamenLang = {
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember",
};

const std::array<std::string_view, 7> WochentagsnamenAbMontag = {
    "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Sonnabend", "Sonntag",
};
