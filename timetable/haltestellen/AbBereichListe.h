#pragma once
// Departure areas (ABBER.LST in the list folder, optional, no code-page conversion): per stop the
// departure areas or masts (a letter), each with the line and the destination stops served from there.
// The stop information draws them as a table.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

// Keeps the Assign and Equals of TQDSRec (no copy or comparison of its own).
class TAbBereichListeRec : public TQDSSpaltenRec<TAbBereichListeRec> {
public:
    explicit TAbBereichListeRec(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    void Clear() override;

    // The columns but ZIELNM, which is neither read nor filled (written empty). HST or WHST that is no
    // whole number, or a ZIELNR item that is none, is noted in Lesefehler.
    static const std::array<TQDSFeld<TAbBereichListeRec>, 5> Felder;

    std::int32_t HST;     // the stop
    std::int32_t WHST;    // a second stop number, kept and written
    char MAST;            // departure area or mast letter; '\0' when none
    std::string LINIE;    // the line with direction letter
    TIntegerList ZIELNR;  // destination stops
    std::string Lesefehler;
};

class TAbBereichListe : public TQDSTabelle {
public:
    // Header "HST;WHST;MAST;LINIE;ZIELNM;ZIELNR", DOS switch off.
    explicit TAbBereichListe(std::int32_t tag = 0);
    // Reads the file; bad lines are left out and reported together by one EInOutError naming the file.
    std::int32_t LoadFromFile(const std::string& dateiName);
    // The loader's read: LoadFromFile when the file exists, else the table is emptied.
    void LadenWennVorhanden(const std::string& dateiName);
    TAbBereichListeRec* Items(int index) const;
};
