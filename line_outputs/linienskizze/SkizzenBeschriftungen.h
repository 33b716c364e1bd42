#pragma once
// The static area labels of a line sketch (district codes and the like): the label table LSkBESCHR.TXT of
// the data folder, a QDS table with the columns XKOOR, YKOOR (text anchor, Gauss-Krüger metres of any
// strip), SIZEM (text height in metres), MINSIZEPT and MAXSIZEPT (the font sizes in points between which
// the text shows), FARBE (colour number of the colour tables) and TEXT (mark-up text).
#include <array>
#include <cstdint>
#include <string>

#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class TBeschriftung : public TQDSFelderRec<TBeschriftung> {
public:
    explicit TBeschriftung(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    void Clear() override;
    std::string DisplayText() const override { return TEXT; }

    std::int32_t XKOOR = -1;
    std::int32_t YKOOR = -1;
    std::int32_t SIZEM = 1;
    std::int32_t MINSIZEPT = 18;
    std::int32_t MAXSIZEPT = 140;
    std::int32_t FARBE = 7;
    std::string TEXT;

    // Set by TLinienskizze::Abbilden: screen position and font height in drawing units.
    std::int32_t BildX = -1;
    std::int32_t BildY = -1;
    std::int32_t Schrifthoehe = 16;

    static const std::array<TQDSFeld<TBeschriftung>, 7> Felder;
};

class TBeschriftungen : public TQDSTabelle {
public:
    TBeschriftungen();
    TBeschriftung* Items(int index) const { return static_cast<TBeschriftung*>(TQDSTabelle::Items(index)); }
};

// The file names of the data folder.
inline constexpr const char* SkizzenBeschriftungsDatei = "LSkBESCHR.TXT";
inline constexpr const char* SkizzenGrenzenDatei = "MARLBECK.TXT";
