#pragma once
// TBPVSelektiveStatistikDaten: the selection of a selective school-transport statistic (result file,
// start and destination selection by stops, schools or groups, departure and arrival windows). The
// school-transport settings own one object and pass their key prefix.
//
// Stored form (registry and options file alike), each value under prefix + suffix in this order:
// "_ErgebnisDateiname", "_StartKategorie", "_ZielKategorie", "_StartHaltestellen", "_ZielHaltestellen",
// "_StartSchulen", "_ZielSchulen" (integer lists, one blank-separated text), "_StartGruppen",
// "_ZielGruppen" (counted string lists: "_Count" and "_0".."_n"), "_AbfahrtVon", "_AbfahrtBis",
// "_AnkunftVon", "_AnkunftBis" (hhmm). Reads keep the current value of anything missing or unreadable;
// a list keeps its items.
#include <cstdint>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"

class TMyRegistry;
class TOptionsFile;

class TBPVSelektiveStatistikDaten {
public:
    // End of the operating day (32:00): the default windows cover every trip.
    static constexpr std::int32_t BetriebstagEnde = 3200;

    // Creates the six lists and sets the defaults.
    TBPVSelektiveStatistikDaten() { SetDefaults(); }
    TBPVSelektiveStatistikDaten(const TBPVSelektiveStatistikDaten&) = delete;
    TBPVSelektiveStatistikDaten& operator=(const TBPVSelektiveStatistikDaten&) = delete;

    std::string ErgebnisDateiname;    // result file
    std::int32_t StartKategorie = 0;  // kind of the start selection
    std::int32_t ZielKategorie = 0;   // kind of the destination selection
    TIntegerList StartHaltestellen;
    TIntegerList ZielHaltestellen;
    TIntegerList StartSchulen;
    TIntegerList ZielSchulen;
    TMyStringList StartGruppen;
    TMyStringList ZielGruppen;
    std::int32_t AbfahrtVon = 0;  // departure window, hhmm
    std::int32_t AbfahrtBis = BetriebstagEnde;
    std::int32_t AnkunftVon = 0;  // arrival window, hhmm
    std::int32_t AnkunftBis = BetriebstagEnde;

    // Empty text and lists, kinds 0, windows 0 to 3200.
    void SetDefaults();
    // Copies the text, the kinds, the contents of the six lists and the four time bounds.
    void Assign(const TBPVSelektiveStatistikDaten& andere);

    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);
};
