#pragma once
// The departure-time tables of a stop timetable: per day type (1 Monday to Friday, 2 Saturday, 3 Sunday
// and holiday) 32 hour rows (0..31; 24..31 are the hours after midnight of the operating day), each row
// the departures of that hour with their trip-type letter and footnotes. Beside them: the hints that a
// table goes on the next morning, and the trip-attribute lines a timetable names in its head.
//
// After the build has filled the rows, the tables remove duplicate departures, merge departures that
// differ only in complementary footnotes (KOMPLFN.LST), and in the 0-o'clock format carry the late trips
// of one day type into the early rows of the day types that follow it, where twins carried from
// several day types combine under the footnotes with an early-trip function (FFF).
//
// The fingerprints (Kennung) are fixed formats: differential printing stores and compares them.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"

class THStPlanEinstellungen;
class TFussnoten;
class TKomplFussnoten;

// Bits of Fahrtflags.
constexpr std::int32_t FahrtflagDeaktiviert = 0x01;
constexpr std::int32_t FahrtflagFurAushangDeaktiviert = 0x02;
constexpr std::int32_t FahrtflagAST = 0x40;
constexpr std::int32_t FahrtflagNiederflur = 0x80;
// The flags that make two departures different.
constexpr std::int32_t FahrtflagsSignifikant = 0x83;

class TAbfahrtsMinute {
public:
    TAbfahrtsMinute() { Clear(); }
    virtual ~TAbfahrtsMinute() = default;

    void Clear();
    void Assign(const TAbfahrtsMinute& andere) { *this = andere; }
    // "AM" + minute (2 digits) + letter code (3 digits); the three footnotes (4 digits each) when one is
    // above 0; "1" for a low-floor vehicle.
    std::string Kennung() const;

    std::int32_t Minute = 0;
    char Buchstabe = 'A';
    std::int32_t Fussnote = 0;       // first footnote with an expression in section 1; carry-over codes
    std::int32_t FussnoteFA = 0;     // the attribute footnote
    std::int32_t FussnoteFahrt = 0;  // first footnote without an expression in section 1
    std::int32_t Fahrtflags = 0;
    std::int32_t HerkunftVTag = 0;  // 0 own departure, else the day type a late trip was carried from
    std::string AttrLinie;
    std::uint8_t AttrVMittel = 0;
};

// The order of departures within a row: minute, FussnoteFahrt, letter, FussnoteFA, Fussnote,
// HerkunftVTag, AttrLinie, AttrVMittel; negative, 0 or positive.
int AbfahrtsMinutenVergleich(const TAbfahrtsMinute* a, const TAbfahrtsMinute* b);

class TStundenZeile : public TMyList<TAbfahrtsMinute> {
public:
    TStundenZeile(int zeile, int verkehrstag) : VTag(verkehrstag) { Clear(zeile); }

    // Empties the row, clears the drawing flags and takes the hour from the row index.
    void Clear(int zeile);
    // h, or h - 24 for an hour after 23.
    void SetStunde(int h) { Stunde = h > 23 ? h - 24 : h; }
    // "SZ" + hour (2 digits) + the departures' fingerprints.
    std::string Kennung() const;
    // Sorts by AbfahrtsMinutenVergleich.
    void Sortieren();
    // Deletes a departure equal to an earlier one in minute, letter, significant flags and attribute
    // footnote and in its footnotes (the same footnote in the restricted slot of one and the whole-trip
    // slot of the other counts as equal).
    void DoppelteEntfernen();
    // Departures that differ only in footnotes of one combined footnote take the combined one.
    void FussnotenZusammenfassen(const TKomplFussnoten& komplFussnoten);

    std::int32_t Stunde = 0;
    // Set by the drawing.
    bool Schmal = false, Verteilt = false, Kleiner1 = false, Kleiner2 = false, Passtnicht = false;
    std::int32_t VTag = 0;
};

class TAbZeitTabelle : public TMyList<TStundenZeile> {
public:
    static constexpr int Zeilen = 32;

    explicit TAbZeitTabelle(int verkehrstag) { Clear(verkehrstag); }

    // 32 empty rows of the type, names empty, PlanFussnote 0, ErsteStunde 3.
    void Clear(int verkehrstag);
    TStundenZeile& Zeile(int r) const { return *Items(r); }
    // No departure in the 24 rows shown from ErsteStunde on.
    bool IstLeer() const;
    // "TAB" + the day type + the 32 rows' fingerprints.
    std::string Kennung() const;
    void FussnotenZusammenfassen(const TKomplFussnoten& komplFussnoten);

    std::int32_t VTag = 0;
    std::string VTagName;
    std::string VTagNameEnglisch;
    std::int32_t PlanFussnote = 0;
    std::int32_t ErsteStunde = 3;
};

class TWeiter0UhrHinweis {
public:
    virtual ~TWeiter0UhrHinweis() = default;
    void Clear() { *this = TWeiter0UhrHinweis(); }

    std::int32_t VTag = 0;
    std::int32_t Stunde = -1;  // the hour row after which the hint stands
    std::string Text;
};

class TWeiter0UhrHinweise : public TMyList<TWeiter0UhrHinweis> {
public:
    // Position of the first hint of the day type, -1 when none.
    int IndexOf(int verkehrstag) const;
    TWeiter0UhrHinweis* Hinweis(int verkehrstag) const;
    std::string HinweisText(int verkehrstag) const;
};

class TAbZeitTabellen : public TMyList<TAbZeitTabelle> {
public:
    // The tables of the types 1, 2 and 3.
    TAbZeitTabellen();

    // The table of the day type, nullptr when none.
    TAbZeitTabelle* Tabelle(int verkehrstag) const;
    // "AZ" + the three tables' fingerprints.
    std::string Kennung() const;
    // The printed hours that hold departures in any table, each once.
    void StundenSammeln();
    // Carries the late trips (rows 24..31) into rows 0..7 of the day types that follow (carry-over kind of
    // the settings), then combines carried twins under the early-trip footnotes. A missing early-trip
    // footnote raises the footnote table's ERangeError.
    void SpatfahrtenUbertragen(const THStPlanEinstellungen& einstellungen, const TFussnoten& fussnoten);
    // Fills the list with the "weiter am Folgetag" hints; true when there is one.
    bool Weiter0UhrHinweiseErstellen(TWeiter0UhrHinweise& liste, int uebertragungsart) const;
    void FussnotenZusammenfassen(const TKomplFussnoten& komplFussnoten);

    TIntegerList Stunden;

private:
    // Adds the departure m of row zeile + 24 of day type herkunft to row zeile of day type t.
    void SpaetfahrtEintragen(const TAbfahrtsMinute& m, int herkunft, int t, int zeile,
                            const TFussnoten& fussnoten);
};

// The distinct (line, transport mode) pairs of the trip attributes of a timetable, in the order met;
// each has a marker character by its position (none beyond the 28th).
class TFahrtAttrLinie {
public:
    virtual ~TFahrtAttrLinie() = default;
    std::string Linie;
    std::uint8_t VMittel = 0;
};

class TFahrtAttrLinien : public TMyList<TFahrtAttrLinie> {
public:
    static constexpr int AnzahlMarkierungen = 28;

    int IndexOf(const std::string& linie, std::uint8_t vmittel) const;
    bool Enthalt(const std::string& linie, std::uint8_t vmittel) const {
        return IndexOf(linie, vmittel) >= 0;
    }
    int Hinzufugen(const std::string& linie, std::uint8_t vmittel);
    int HinzufugenWennNeu(const std::string& linie, std::uint8_t vmittel);
    // "*", degree sign, "'", '"', small tilde, "^", then a..z without l, m, o and w; empty beyond.
    static std::string Markierung(int position);
};

// Combined footnotes over one footnote slot of a group of departures: when at least two departures form
// the group and a combined footnote covers all their values, every member holding one of its components
// takes the combined number. True when a value changed.
bool KomplFussnotenAnwenden(const TKomplFussnoten& komplFussnoten, std::vector<std::int32_t*>& werte);
