#pragma once
// The departure list of the regional format (layout 5): one chronological list of departures over the
// three day types, each departure with the code letters of the stops its trip serves after the
// timetable's stop (the route column collapsed to one column of code letters, Kennbuchstaben.h), its
// footnotes and flags. Late trips are carried into the next morning in the 0-o'clock format as in the
// hour tables; duplicates and complementary footnotes are merged.
//
// The build fills the list from the selected departures of its trips and then calls Abschliessen.
// The fingerprint (Kennung) is a fixed format: differential printing stores and compares it.
#include <cstdint>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"

class THStPlanEinstellungen;
class TFussnoten;
class TKomplFussnoten;
class TWeiter0UhrHinweise;

class TIhrBusAbfahrt {
public:
    TIhrBusAbfahrt() { Clear(); }
    virtual ~TIhrBusAbfahrt() = default;

    void Clear();
    void Assign(const TIhrBusAbfahrt& andere) { *this = andere; }
    // "AB" + day type + time (4 digits); the four footnotes (4 digits each) when one is above 0; "1" or
    // "0" for a low-floor vehicle; the printed code letters ("_" for a code without letter).
    std::string Kennung() const;
    // The code letters as a blank-separated text.
    std::string KennbuchstabenText() const;

    TIntegerList Kennbuchstaben;  // codes 65..110 of the column rows the trip serves
    std::int32_t VTag = 0;
    std::int32_t HerkunftVTag = 0;
    std::int32_t Zeit = -1;  // HHMM
    std::int32_t Fussnote = 0;
    std::int32_t FussnoteFA = 0;
    std::int32_t FussnoteFahrt = 0;
    std::int32_t PlanFussnote = 0;
    std::int32_t Fahrtflags = 0;
    std::string AttrLinie;
    std::uint8_t AttrVMittel = 0;
};

// The order of the list: day type, time, FussnoteFahrt, number of code letters, code letters as text,
// FussnoteFA, Fussnote, PlanFussnote, flags, AttrLinie, AttrVMittel.
int IhrBusAbfahrtenVergleich(const TIhrBusAbfahrt* a, const TIhrBusAbfahrt* b);

class TIhrBusAbfahrten : public TMyList<TIhrBusAbfahrt> {
public:
    void Clear() override;
    // "TAB" + the departures' fingerprints.
    std::string Kennung() const;

    // The first hour of the shown 24: 24 for a night bus, else 0 in the 0-o'clock format, else 3.
    static int ErsteStundeFur(const THStPlanEinstellungen& einstellungen, bool nachtBus);

    // The departure's time lies in the 24 hours shown from ErsteStunde on.
    bool IstImZeitfenster(int i) const;
    int AnzahlImZeitfenster() const;
    int AnzahlImZeitfensterVTag(int verkehrstag) const;
    // Deletes every departure outside the window (the drawing does).
    void AusserhalbEntfernen();

    void Sortieren();
    // Copies every departure after 23.59 to the following day types, 24 hours earlier, unless an own
    // twin runs there; then combines the carried twins under the early-trip footnotes. A missing
    // early-trip footnote raises the footnote table's ERangeError.
    void SpatfahrtenUbertragen(const THStPlanEinstellungen& einstellungen, const TFussnoten& fussnoten);
    // The "weiter am Folgetag" hints, each after hour 23; true when there is one.
    bool Weiter0UhrHinweiseErstellen(TWeiter0UhrHinweise& liste, int uebertragungsart) const;
    // Deletes duplicates, then departures that differ only in footnotes of one combined footnote take
    // the combined one.
    void FussnotenZusammenfassen(const TKomplFussnoten& komplFussnoten);
    // After the build has appended its departures: in the 0-o'clock format (no night bus) carry-over and
    // hints, then sort and merge.
    void Abschliessen(const THStPlanEinstellungen& einstellungen, bool nachtBus,
                      TWeiter0UhrHinweise& hinweise, const TFussnoten& fussnoten,
                      const TKomplFussnoten& komplFussnoten);

    std::int32_t ErsteStunde = 3;

private:
    void DoppelteEntfernen();
    bool SchonDa(const TIhrBusAbfahrt& m, int t, std::int32_t zeit) const;
    void SpaetfahrtEintragen(const TIhrBusAbfahrt& m, int t, const TFussnoten& fussnoten);
};
