#pragma once
// The code letters of the regional format: every row of the route column gets a code letter, rows
// served alike (by the same ways, with no trip type ending on them in between) share one; a departure
// lists the codes of the rows its trip still serves; at last the column collapses to one way holding
// the codes. 46 letters are available (AnzeigeBuchstabe); more give a warning, and the build goes on.
#include <cstdint>
#include <vector>

class TIntegerList;
class TKolonne;

class TKennbuchstaben {
public:
    // Gives every row of the column its code (65, 66, ...). More than 46 codes: a warning after the step.
    void Vergeben(const TKolonne& kolonne);
    // Adds to the list (once each) the code of every row where the trip-type letter still lies ahead on
    // a way serving that row.
    void FahrtVersorgen(const TKolonne& kolonne, std::int32_t buchstabe, TIntegerList& liste) const;
    // Way 1 takes the codes and the highest running minutes of each row; the other ways are cleared.
    void KolonneZusammenlegen(TKolonne& kolonne) const;

    std::vector<std::int32_t> Codes;  // per column row
    bool Uberlauf = false;            // a code beyond 'n' (110) was needed
};
