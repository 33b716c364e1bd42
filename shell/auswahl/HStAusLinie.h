#pragma once
// The stops of one line direction for the chooser "Haltestellen einer Linie": the key of the direction to
// show, the stops merged over the line's timetables of the day types 1, 2 and 3 with the day types they
// are served on, and the other lines at each stop.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/listen/MyList.h"

class TGesamtfahrplan;
class TLinienPlan;
class THaltestellen;
class THaltestellenTabelle;

// The stop passed in and out of the chooser (0 = none).
class THStAusLinieDaten {
public:
    void Clear() { HaltestelleNr = 0; }
    void Assign(const THStAusLinieDaten& quelle) { HaltestelleNr = quelle.HaltestelleNr; }
    std::int32_t HaltestelleNr = 0;
};

// One row of the grid.
class THStAusLinieZeile {
public:
    std::int32_t SuchHSt = 0;     // the timetable's first stop-number column
    std::int32_t AnzeigeHSt = 0;  // its second column, the stop shown and chosen
    std::array<bool, 3> Bedient{};  // served on the day types 1, 2, 3
    std::string WeitereLinien;      // external numbers of the other lines, each followed by a blank
};

// The rows in line order (owned).
class THStAusLinieZeilen : public TMyList<THStAusLinieZeile> {
public:
    // The first row from the start position on with that display stop, -1 when none.
    int IndexOfAnzeigeHSt(std::int32_t hst, int start) const;
};

// The key to show for the typed text, and whether the opposite direction can be shown.
struct TLinienSchluessel {
    std::string Schluessel;
    bool RichtungMoeglich = false;
};
// vorhanden answers whether the store holds a timetable of a key for a day type 1 to 3.
TLinienSchluessel LinienSchluesselWaehlen(const std::string& text,
                                          const std::function<bool(const std::string&)>& vorhanden);
// The store holds a timetable of the key for the day type 1, 2 or 3.
bool LinienSchluesselVorhanden(const TGesamtfahrplan& gesamtfahrplan, const std::string& schluessel);

// The rows of one key with the title line name and transport mode of its first timetable.
class THStAusLinie {
public:
    // Without a store every line has no timetables.
    THStAusLinie(TGesamtfahrplan* gesamtfahrplan, const THaltestellen* haltestellen,
                 const THaltestellenTabelle* tabelle)
        : FGesamtfahrplan(gesamtfahrplan), FHaltestellen(haltestellen), FTabelle(tabelle) {}

    // Chooses the key for the text (LinienSchluesselWaehlen) and builds its rows.
    void ZeilenAufbauen(const std::string& text);
    // The caption "Haltestellen der Linie " + the title name.
    std::string Caption() const { return "Haltestellen der Linie " + TitelName; }
    // The cells "MF", "SA", "SO", "Haltestellen", "Weitere Linien" of a row; without rows the one row
    // "Keine Haltestellen vorhanden".
    int GridZeilenAnzahl() const { return Zeilen.Count() == 0 ? 1 : Zeilen.Count(); }
    std::array<std::string, 5> GridZeile(int index) const;
    // The row of the stop; without one the first row (0); -1 without rows.
    int ZeileDerHaltestelle(std::int32_t hst) const;

    std::string Schluessel;  // the key shown (with direction letter when the line has directions)
    bool RichtungMoeglich = false;
    std::string TitelName;
    std::int32_t VMittel = 0;
    THStAusLinieZeilen Zeilen;

private:
    void PlanZeilenMischen(const TLinienPlan& plan, int vtag);
    void WeitereLinienEintragen(THStAusLinieZeile& zeile, const std::string& ohneRichtung) const;
    TGesamtfahrplan* FGesamtfahrplan;
    const THaltestellen* FHaltestellen;
    const THaltestellenTabelle* FTabelle;
};
