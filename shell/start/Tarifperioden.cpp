/*
 * Offers the dated fare changes one after another. A table holds the date of the step out of each
 * period. TarifPeriodenSchritt builds that step's date and question. TarifPeriodenFragen walks the
 * steps from the stored period while their dates have come and the user answers Yes.
 */
#include "shell/start/Tarifperioden.h"

#include <array>

#include "foundation/druck/MyMessageDlg.h"

namespace {

struct TPeriodenDatum {
    int Tag, Monat, Jahr;
};

// The date of the step out of period i.
constexpr std::array<TPeriodenDatum, TarifPeriodenAnzahl> kDaten = {{
    {1, 4, 2006},  {10, 6, 2007}, {1, 1, 2009},  {1, 1, 2010},  {1, 1, 2011},  {1, 1, 2012},  {1, 1, 2013},
    {1, 1, 2014},  {1, 1, 2015},  {1, 1, 2016},  {1, 1, 2017},  {1, 1, 2018},  {1, 1, 2019},  {15, 12, 2019},
    {1, 1, 2021},  {1, 1, 2022},  {1, 1, 2023},  {1, 5, 2023},  {1, 1, 2024},  {1, 1, 2025},  {1, 1, 2026},
}};

}  // namespace

bool TarifPeriodenSchritt(int von, TDateTime& ab, std::string& frage) {
    if (von < 0 || von >= TarifPeriodenAnzahl) return false;
    const TPeriodenDatum& d = kDaten[static_cast<std::size_t>(von)];
    ab = DatumKodieren(d.Jahr, d.Monat, d.Tag);
    const std::string datum = std::to_string(d.Tag) + "." + std::to_string(d.Monat) + "." + std::to_string(d.Jahr);
    if (von == 0)
        frage = "Ab dem " + datum + " gelten neue Fahrpreise. Soll Quorada ab jetzt die neuen Fahrpreise verwenden?";
    else
        frage = "Ab dem " + datum +
                " gelten im RUR #BBBneue Fahrpreise#bbb. Soll Quorada ab jetzt die neuen Fahrpreise verwenden?";
    return true;
}

int TarifPeriodenFragen(int tarifPeriode, TDateTime heute) {
    for (int von = 0; von < TarifPeriodenAnzahl; ++von) {
        // Only the pass whose index equals the current period acts. Yes sets the period to von +
        // 1, which the next pass then matches. For example, period 18 with today past step 19's
        // date but before step 20's becomes 20 after two Yes answers. A period outside 0..20 comes
        // back unchanged.
        if (tarifPeriode != von) continue;
        TDateTime ab = 0;
        std::string frage;
        TarifPeriodenSchritt(von, ab, frage);
        if (heute < ab) break;
        if (MyMessageDlg(frage, mdInformation, Knopf(mbJa) | Knopf(mbNein), 0) != mrYes) break;
        tarifPeriode = von + 1;
    }
    return tarifPeriode;
}
