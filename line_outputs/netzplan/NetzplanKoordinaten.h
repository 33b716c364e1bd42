#pragma once
// The hot spots of a network plan: stop positions on the picture (picture pixels) with the stop's name,
// and their coordinate file (text, CR LF):
//   "% Erstellt von Quorada 5.4s am 10. Dezember 2026 um 9.05 Uhr"
//   "%"
//   "  12; 345;  67   % Heidekrug"      stop number; X; Y, each right-aligned in at least 4 characters
#include <cstdint>
#include <string>

#include "foundation/listen/MyList.h"

class THaltestellen;

class TNetzplanKoordinate {
public:
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t HStNr = 0;
    std::string Name;
};

class TNetzplanKoordinaten : public TMyList<TNetzplanKoordinate> {
public:
    // haltestellen gives the names (may be nullptr: no names); not owned.
    explicit TNetzplanKoordinaten(const THaltestellen* haltestellen = nullptr);

    const THaltestellen* Haltestellen;

    TNetzplanKoordinate* Items(int index) const {
        return static_cast<TNetzplanKoordinate*>(TMyList<TNetzplanKoordinate>::Items(index));
    }
    // The first hot spot in list order whose distance from (x, y) is below radius; nullptr if none.
    TNetzplanKoordinate* FindAt(int x, int y, int radius) const;
    // The first hot spot of that stop; nullptr if none.
    TNetzplanKoordinate* FindHSt(std::int32_t hstNr) const;

    // Adds a hot spot; the name comes from the stop list.
    TNetzplanKoordinate* Neu(std::int32_t hstNr, std::int32_t x, std::int32_t y);

    // Replaces the list by the file's hot spots. The file's errors raise EInOutError, a number that does
    // not convert EConvertError.
    void LoadFromFile(const std::string& dateiName);
    void LoadFromText(const std::string& text);
    // The file text with the header of the current date and time (the clock of the modal seam).
    std::string SaveToText() const;
    void SaveToFile(const std::string& dateiName) const;
};

// The first line of a coordinate file for that time: "% Erstellt von Quorada 5.4s am 10. Dezember 2026 um
// 9.05 Uhr".
std::string NetzplanKoordinatenKopf(int jahr, int monat, int tag, int stunde, int minute);
