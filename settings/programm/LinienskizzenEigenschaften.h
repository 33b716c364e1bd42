#pragma once
// TLinienskizzenEigenschaften: the display and print properties of line sketches. The desktop settings
// hold one object and store its nine values in their section "Linienskizze" (and in options files)
// through the operations below, each value under prefix + its key: "LinSkizzBeschriftungsart",
// "LinSkizzSchriftart", "LinSkizzSchriftgrosse", "LinSkizzStadtgrenze", "LinSkizzGroBraum",
// "LinSkizzKreisnamen", "LinSkizzAusdruckFarbig", "LinSkizzRahmen" and "LinSkizzHStAbZOrder".
#include <cstdint>
#include <string>

class TMyRegistry;
class TOptionsFile;

class TLinienskizzenEigenschaften {
public:
    // Labelling kinds of the stops.
    static constexpr std::int32_t BeschriftungKeine = 0;
    static constexpr std::int32_t BeschriftungName = 1;
    static constexpr std::int32_t BeschriftungBrechpunkt = 2;
    static constexpr std::int32_t BeschriftungNummer = 3;

    // Created with the defaults.
    TLinienskizzenEigenschaften() = default;

    std::int32_t Beschriftungsart = BeschriftungName;  // kind of labelling
    std::string Schriftart = "Arial";                  // screen font name
    std::int32_t Schriftgrosse = 10;                   // screen font size in points
    bool Stadtgrenze = true;                           // draw the city boundary
    bool GroBraum = false;                             // show the wider area
    bool Kreisnamen = true;                            // show district names
    bool AusdruckFarbig = true;                        // print in colour
    bool Rahmen = false;                               // draw a frame
    std::int32_t HStAbZOrder = 5;                      // highest label level (drawing layer) of the stops

    void SetDefaults();
    // Copies all nine values.
    void Assign(const TLinienskizzenEigenschaften& andere);

    // The nine values under prefix + key; reads keep a value that is missing or unreadable.
    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);
};
