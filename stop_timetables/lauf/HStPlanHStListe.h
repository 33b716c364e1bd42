#pragma once
// The stop list of a batch run of stop timetables that works stop by stop: each entry a stop with the
// line keys whose timetables are wanted there. It is read from a text file the user keeps (one stop per
// line: the stop's name as in the stop list, optionally the line keys as a comma text) or built from the
// stop transfer table HALTSTEL.TAB, which names the lines serving every stop.
//
// Every way of filling expands a key without direction letter: the key stays, followed by key + "H" and
// key + "R".
#include <cstdint>
#include <string>

#include "foundation/listen/MyList.h"
#include "foundation/listen/MyStringList.h"

class THaltestellen;
class THaltestellenTabelle;

class THStPlanHSt {
public:
    virtual ~THStPlanHSt() = default;

    std::int32_t Nummer = 0;
    std::string HStID;        // empty when the stop list has no such stop
    std::string Sortiername;  // empty when the stop list has no such stop
    TMyStringList Linien;
};

class THStPlanHStListe : public TMyList<THStPlanHSt> {
public:
    // Neither list is owned; either may be nullptr (then it has no stops).
    THStPlanHStListe(const THaltestellen* haltestellen, const THaltestellenTabelle* haltestellenTabelle)
        : FHaltestellen(haltestellen), FHaltestellenTabelle(haltestellenTabelle) {}

    // Adds the stop with every line that serves it; nothing for n <= 0 or a stop without lines.
    void HaltestelleHinzufugen(std::int32_t n);
    // Adds every stop of the stop table, in table order. alleLinien: all lines of a stop where one of the
    // keys (without direction letter) serves it, or of every stop when no key is given; otherwise the
    // given keys that serve the stop, in the order of the keys.
    void AlleHaltestellenHinzufugen(const TMyStringList* linien, bool alleLinien);
    // Replaces the list by the stops of the file's text (read without code-page conversion).
    void AusTextdateiLesen(const std::string& inhalt);
    // The same from the file; a file that cannot be read raises the file system's error naming it.
    void LoadFromFile(const std::string& dateiName);
    // By sort name (ordinal), equal names by number.
    void Sortieren();

private:
    void Anhangen(std::int32_t nummer, TMyStringList& linien, bool mitStopDaten);

    const THaltestellen* FHaltestellen;
    const THaltestellenTabelle* FHaltestellenTabelle;
};

// Each key without direction letter followed by key + "H" and key + "R".
void LinienSchlusselErweitern(TMyStringList& linien);
