#pragma once
// The groups of stops and schools that the selective statistics filter job results by: built from the
// rows of the group list file, in order of each group's first row, with every member checked against the
// loaded stop list and the facility file of the schools (WISSEN.STR). Invalid members are reported and
// stay in their group.
//
// One group list, BPVGruppen, lives from SchulstatistikStarten to SchulstatistikBeenden; each
// LadenAusDatei replaces its contents.
#include <cstdint>
#include <string>

#include "foundation/listen/MyList.h"
#include "foundation/listen/MyStringList.h"
#include "school_statistics/listen/BPVGruppenMitglieder.h"

class THaltestellen;

class TBPVGruppe {
public:
    TBPVGruppe() = default;
    TBPVGruppe(const TBPVGruppe&) = delete;
    TBPVGruppe& operator=(const TBPVGruppe&) = delete;

    // Empty name, no member rows.
    void Clear();
    // A member row has exactly this category and exactly this name.
    bool Enthaelt(const std::string& name, std::int32_t kategorie) const;

    std::string Name;
    TBPVGruppenMitglieder Mitglieder;  // the group's rows, invalid ones too
};

// The texts of the checks while the groups are built.
extern const char* const WeitereFehlerNichtAnzeigenText;  // the check box of the error boxes

class TBPVGruppen : public TMyList<TBPVGruppe> {
public:
    // The first group of exactly that name; -1 / nullptr when none.
    int IndexVonName(const std::string& name) const;
    TBPVGruppe* GruppeVonName(const std::string& name) const;

    // Empties the list, reads the file's rows (through the retry box of the table: a file that cannot be
    // read gives no groups) and builds the groups with AusMitgliedern.
    void LadenAusDatei(const std::string& dateiName, const THaltestellen* haltestellen);
    // Empties the list and builds the groups from the rows in their order: a row without group name is
    // skipped, every other row is copied into its group (created at its first row). A stop member (1) is
    // valid when the stop list holds a real stop of that name without control character, a school member
    // (7) when WISSEN.STR holds an entry of exactly that name (record 1 or later); any other category is
    // invalid. Each invalid member raises the error box with the check box "Weitere Fehler nicht
    // anzeigen" until the user ticks it; with the box ticked and more than one error an information box
    // gives the count at the end.
    void AusMitgliedern(const TBPVGruppenMitglieder& mitglieder, const THaltestellen* haltestellen);
};

// The text the filter lists show for a group: the name followed by " (leer)", " (keine gültigen
// Mitglieder)", " (s Hst., c Sch.)", " (1 Haltestelle)", " (s Haltestellen)", " (1 Schule)" or
// " (c Schulen)" by its rows of categories 1 and 7.
std::string GruppenAnzeigeText(const TBPVGruppe& gruppe);

// True when one of the named groups exists in BPVGruppen and holds a member of that name and category;
// false when none does or BPVGruppen does not exist.
bool InGruppen(const TMyStringList& gruppen, const std::string& name, std::int32_t kategorie);

// The group list of the run (nullptr outside the school-transport statistics' lifetime).
extern TBPVGruppen* BPVGruppen;
// Creates BPVGruppen (empty) unless it exists; SchulstatistikBeenden frees it.
void SchulstatistikStarten();
void SchulstatistikBeenden();
