#pragma once
// Holiday schemes (".fts" files, ANSI QDS tables): each rule names a kind of day - a fixed date, a day
// relative to Easter Sunday or to the first Sunday of Advent, or the n-th weekday of a month - and says how
// that day changes the traffic-day type of the day (VTag) and of its night services (VTagV). The calendar
// editor applies every matching rule of a scheme to a new day, in scheme order.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"
#include "foundation/zeit/DatumZeit.h"

// The kinds of rule (DefArt).
enum TFeiertagDefArt : std::int32_t {
    fdaKeine = 0,
    fdaDatum = 1,
    fdaOstern = 2,
    fdaAdvent = 3,
    fdaWochentagImMonat = 4,
};

// The texts of the day-type changes by TgArt / TgArtV 0..5.
extern const std::array<std::string_view, 6> TgArtTexte;
// The ordinals of TagX 0..9 ("ersten" .. "fünftletzten").
extern const std::array<std::string_view, 10> TagXTexte;

class TFeiertagDefs;

class TFeiertagDef : public TQDSFelderRec<TFeiertagDef> {
public:
    explicit TFeiertagDef(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    void Clear() override;

    // The rule names this date.
    bool TrifftZu(TDateTime datum) const;
    // The VTag after the rule (by TgArt) and the VTagV after the rule (by TgArtV).
    int VTagAnwenden(int vtag) const;
    int VTagVAnwenden(int vtagv) const;

    std::string Name;
    std::int32_t DefArt;
    std::int32_t TgArt;
    std::int32_t TgArtV;
    std::int32_t TgNOst;  // days after Easter Sunday (negative: before)
    std::int32_t TgVAdv;  // days before the first Sunday of Advent (negative: after)
    std::int32_t DTag;
    std::int32_t DMon;
    std::int32_t WTag;  // 1 Monday .. 7 Sunday
    std::int32_t TagX;  // 0..4 first to fifth, 5..9 last to fifth-last
    std::int32_t ImMon;

    static const std::array<TQDSFeld<TFeiertagDef>, 11> Felder;
};

// A day type changed by a TgArt value: 1 Saturday (a Sunday stays Sunday), 2 Sunday and holiday, 3 Monday
// to Friday, 4 Saturday, 5 none; 0 and every other value leave it.
int TgArtAnwenden(int tgArt, int vtag);

class TFeiertagDefs : public TQDSTabelle {
public:
    // Header "NAME;DEFART;TGART;TGARTV;TGNOST;TGVADV;DTAG;DMON;WTAG;TAGX;IMMON", no code-page conversion.
    explicit TFeiertagDefs(std::int32_t tag = 0);
    TFeiertagDef* GetItem(int index) const;
    // The description of rule i for lists, in German ('am 1. Mai', '2 Tage vor Ostersonntag',
    // 'am letzten Montag im Mai'); empty for an unknown kind.
    std::string RegelText(int index) const;

    // The calendar editor's application of the scheme to a new day: VTag from the weekday (Sunday 3,
    // Saturday 2, else 1), VTagV the same; then every matching rule in order sets the text to its name and
    // changes VTag and VTagV.
    void Anwenden(TDateTime datum, int& vtag, int& vtagv, std::string& text) const;
};
