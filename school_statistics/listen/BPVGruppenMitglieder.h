#pragma once
// The group list file of the school-transport statistics: one row per group member, kept as a semicolon
// table file (default "Schülerstatistik\Gruppen.csv") with the columns GRUPPE, MITGLIED (a stop or school
// name; one leading marker character "!", "*", "@", "^" or "|" is dropped on reading) and MITGLIED_KAT
// (1 stop, 7 school).
#include <array>
#include <cstdint>
#include <string>

#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class TBPVGruppenMitglied : public TQDSSpaltenRec<TBPVGruppenMitglied> {
public:
    static constexpr std::int32_t KategorieHaltestelle = 1;
    static constexpr std::int32_t KategorieSchule = 7;

    explicit TBPVGruppenMitglied(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);

    // Texts empty, category 0.
    void Clear() override;
    // Copies the three fields of another row; a record of another class leaves this one as it is.
    void Assign(const TQDSRec& quelle) override;
    // The three fields equal; a record of another class raises EConvertError.
    bool Equals(const TQDSRec& anderer) const override;

    static const std::array<TQDSFeld<TBPVGruppenMitglied>, 3> Felder;

    std::string Gruppe;
    std::string Mitglied;
    std::int32_t MitgliedKat = 0;
};

class TBPVGruppenMitglieder : public TQDSTabelle {
public:
    explicit TBPVGruppenMitglieder(std::int32_t tag = 0);

    TBPVGruppenMitglied* Items(int index) const {
        return static_cast<TBPVGruppenMitglied*>(TQDSTabelle::Items(index));
    }

    // The sort code of a column of the editor's grid: 1 to 3 the same, any other 0.
    static int SortierungVonSpalte(int spalte);
    // Sorts by the code's absolute value: 1 GRUPPE, MITGLIED_KAT, MITGLIED; 2 MITGLIED, MITGLIED_KAT,
    // GRUPPE; 3 MITGLIED_KAT, MITGLIED, GRUPPE. A negative code reverses the list afterwards, an unknown
    // code keeps the order; the code is remembered.
    void Sortieren(int code);

    int Sortierung = 0;
};
