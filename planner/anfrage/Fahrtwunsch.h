#pragma once
// The journey request: start, destination and an optional via stop, the travel day, one time or a time
// range, searching by departure or by arrival, the special wishes and an optional line preset. It is a
// record of a semicolon table with the columns STARTKAT, STARTNR, ZIELKAT, ZIELNR, UBERHST, DATUM,
// SZZEIT1, SZZEIT2, ZEITART, SCHIDX and VIEL (other columns are written empty and ignored on reading).
//
// Times are hhmm integers whose hours run past 24: a time taken from the clock between 00:00 and 02:59
// counts as 24:00-26:59 of the day before.
//
// A connection search reads the request and leaves it as it is; what the search changes while it runs is
// its own (TSuchZustand).
#include <array>
#include <cstdint>
#include <memory>

#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSRec.h"
#include "planner/anfrage/Fahrttag.h"
#include "planner/anfrage/Linienvorgabe.h"
#include "planner/anfrage/Sonderwunsche.h"
#include "timetable/haltestellen/Ort.h"

struct TPlanerUmgebung;

class TFahrtwunsch : public TQDSSpaltenRec<TFahrtwunsch> {
public:
    static constexpr int ZeitArtAbfahrt = 0;
    static constexpr int ZeitArtAnkunft = 1;

    // The places are bound to the environment's stop list, the special wishes to its special lines and
    // the line preset to the preset folder of its extended settings (all optional).
    explicit TFahrtwunsch(const TPlanerUmgebung* umgebung = nullptr, std::int32_t tag = 0,
                          TQDSTabelle* tabelle = nullptr);
    // A record of a table, without environment.
    TFahrtwunsch(std::int32_t tag, TQDSTabelle* tabelle) : TFahrtwunsch(nullptr, tag, tabelle) {}
    ~TFahrtwunsch() override;

    // Places cleared, via stop 0, both times -1, departure search, preset off, travel day, special wishes
    // and line preset cleared, SCHIDX and VIEL 0.
    void Clear() override;
    // With another request: places, travel day, special wishes and line preset, then the fields of
    // Felder. A record of another class is left as it is.
    void Assign(const TQDSRec& quelle) override;
    // A new, cleared request bound to the same environment.
    std::unique_ptr<TQDSRec> NeuesExemplar(std::int32_t tag, TQDSTabelle* tabelle) const override;

    // The eleven columns (the places' kind and number and the travel day are columns of the parts that
    // hold them; a place's number is the stop number for kind 1, else the record number, and is read
    // with the kind read so far), then the fields without a column that Assign copies with them.
    static const std::array<TQDSFeld<TFahrtwunsch>, 12> Felder;

    // A fresh request for now: times from the clock, the travel day from the calendar (a warning and
    // weekday defaults when the calendar has no line for it). Start, destination and special wishes stay.
    void AufJetztSetzen();
    // AufJetztSetzen, then start and destination from the stored desktop settings; via stop 0.
    void Initialisieren();
    // Both times := the clock's time, hours 0 to 2 counted as 24 to 26.
    void ZeitAufJetzt();
    // The day type of the night that governs the requested time: the following night for a departure
    // from 12:00 or an arrival from 18:00, else the night before.
    std::uint8_t NachtVTag() const { return NachtVTag(Zeit1, ZeitArt); }
    // NachtVTag is the day type of the night before the travel day.
    bool NachtVorher() const { return NachtVorher(Zeit1, ZeitArt); }
    // The same for another time (hhmm) and kind of this travel day (a search's own, TSuchZustand).
    std::uint8_t NachtVTag(std::int32_t zeit, std::uint8_t zeitArt) const;
    static bool NachtVorher(std::int32_t zeit, std::uint8_t zeitArt);

    const TPlanerUmgebung* Umgebung() const { return FUmgebung; }

    std::unique_ptr<TOrt> Start;
    std::unique_ptr<TOrt> Ziel;
    std::int32_t UberHSt = 0;
    std::int32_t Zeit1 = -1;
    std::int32_t Zeit2 = -1;
    std::uint8_t ZeitArt = ZeitArtAbfahrt;
    bool OhneLinienvorgabe = true;
    TFahrttag Fahrttag;
    std::unique_ptr<TSonderwunsche> Sonderwunsche;
    TLinienvorgabe Linienvorgabe;
    std::int32_t SCHIDX = 0;
    std::int32_t VIEL = 0;

private:
    const TPlanerUmgebung* FUmgebung;
};
