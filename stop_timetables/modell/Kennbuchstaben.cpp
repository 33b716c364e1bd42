/*
 * Gives each row of a route column a code letter and turns a trip's served rows into those codes.
 * Vergeben must run first, because FahrtVersorgen and KolonneZusammenlegen read Codes.
 * KolonneZusammenlegen must run last, because it overwrites the ways the other two read.
 */
#include "stop_timetables/modell/Kennbuchstaben.h"

#include <algorithm>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/system/ModalSeam.h"
#include "stop_timetables/modell/HStPlanTexte.h"
#include "stop_timetables/modell/Kolonne.h"

namespace {

bool WegBedient(const TKolonnenzeile& z, int k) {
    return z.Linienweg[k] != 0 && z.Linienweg[k] != LinienwegDurchfahrt;
}

// Rows a and b (a before b) share a code when every way either serves both or serves neither. In
// addition, no served way may carry a trip-type letter from row a up to the row before b.
bool GleicheBedienung(const TKolonne& kolonne, int a, int b) {
    for (int k = 1; k <= MaxLinienwege; ++k) {
        const bool wa = WegBedient(*kolonne.Items(a), k);
        if (wa != WegBedient(*kolonne.Items(b), k)) return false;
        if (!wa) continue;
        for (int r = a; r < b; ++r)
            if (IstKennbuchstabe(kolonne.Items(r)->Linienweg[k])) return false;
    }
    return true;
}

}  // namespace

void TKennbuchstaben::Vergeben(const TKolonne& kolonne) {
    Codes.clear();
    Uberlauf = false;
    std::int32_t naechster = 'A';
    for (int b = 0; b < kolonne.Count(); ++b) {
        std::int32_t code = 0;
        // Row b takes the code of the first earlier row with the same service. Example: if row 2
        // matches row 0, the codes are 65, 66, 65.
        for (int a = 0; a < b && code == 0; ++a)
            if (GleicheBedienung(kolonne, a, b)) code = Codes[static_cast<std::size_t>(a)];
        if (code == 0) code = naechster++;
        if (code > 'n') Uberlauf = true;
        Codes.push_back(code);
    }
    if (Uberlauf)
        MyMessageDlg("Für diesen Fahrplan werden mehr als die erlaubten " +
                         std::to_string(AnzahlKennbuchstaben) +
                         " Kennbuchstaben benötigt. Eine korrekte Darstellung der bedienten Haltestellen ist "
                         "daher nicht möglich.",
                     mdWarnung, Knopf(mbOK), 0);
}

void TKennbuchstaben::FahrtVersorgen(const TKolonne& kolonne, std::int32_t buchstabe,
                                     TIntegerList& liste) const {
    // n keeps the loop inside both the column and Codes when their lengths differ.
    const int n = std::min(kolonne.Count(), static_cast<int>(Codes.size()));
    for (int c = 0; c < n; ++c)
        if (kolonne.BuchstabeFolgt(buchstabe, c)) liste.AddUnique(Codes[static_cast<std::size_t>(c)]);
}

void TKennbuchstaben::KolonneZusammenlegen(TKolonne& kolonne) const {
    const int n = std::min(kolonne.Count(), static_cast<int>(Codes.size()));
    for (int r = 0; r < n; ++r) {
        TKolonnenzeile& z = *kolonne.Items(r);
        z.Linienweg.fill(0);
        z.Linienweg[1] = Codes[static_cast<std::size_t>(r)];
        // Index 0 is skipped because ways are numbered from 1.
        const std::int32_t hochste = *std::max_element(z.Fahrzeit.begin() + 1, z.Fahrzeit.end());
        z.Fahrzeit.fill(0);
        z.Fahrzeit[1] = hochste;
    }
}
