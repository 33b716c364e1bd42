#pragma once
// The stop list. Every stop of the timetable system is an entry of one global THaltestellen, loaded from
// the stop-list files HALT_1, HALT_2, ... of the list folder. A stop's number is its running line number
// across the files, counted from 1; list position 0 holds an empty placeholder with number 0, so for the
// stops of the files position equals number. The pseudo stops 32001 "@Startpunkt" and 32002 "@Zielpunkt"
// follow the last stop (start and destination points that are no stop). Line timetables keep stop numbers
// in 16 bits, so the files may together hold at most 32000 lines.
//
// Two sorted indexes are kept beside the list order: by sort key (SortnameVergleich) and by number
// (NummerVergleich). Stops are never added or removed after loading, so both stay valid.
#include <cstdint>
#include <map>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Stutzpunkte.h"

class TStutzpunktStrecken;

// The number of the first stop (in list order) flagged 'Z' (fare-stage boundary); -1 when there is none
// or the list holds no file line. Set by THaltestellen::LoadFromFile.
extern std::int32_t ErsteZahlgrenzeHSt;

class TCustomHaltestellen : public TMyList<TCustomHaltestelle> {
public:
    // Highest stop number that the stop-list files may give, and the two pseudo stops behind them.
    static constexpr std::int32_t MaxHaltestellenNummer = 32000;
    static constexpr std::int32_t StartpunktNummer = 32001;
    static constexpr std::int32_t ZielpunktNummer = 32002;

    // The two compare functions of the sorted indexes: ordinal compare of the sort keys; numbers a - b.
    static int SortnameVergleich(const TCustomHaltestelle* a, const TCustomHaltestelle* b);
    static int NummerVergleich(const TCustomHaltestelle* a, const TCustomHaltestelle* b);

    // An empty list with both indexes registered.
    TCustomHaltestellen();

    // The name of stop nr; an empty text in this class.
    virtual const std::string& GetName(std::int32_t nr) const;
    // Loads the list; nothing in this class.
    virtual void LoadFromFile(const std::string& muster, int format);
    // Turns the list into a choice list of names; nothing here (the system never asks for it).
    virtual void AuswahllisteAufbauen() {}

    // The entry with the number (direct position or binary search in the number index), nullptr when none.
    TCustomHaltestelle* FindNummer(std::int32_t nr) const;
    bool HatNummer(std::int32_t nr) const { return FindNummer(nr) != nullptr; }
    // List positions in the order of the sort keys, for walking the stops alphabetically.
    const TIntegerList* SortnameIndex() const { return IdxGetIndex(&SortnameVergleich); }

protected:
    // Rebuilds both indexes (after the list was filled).
    void IndizesAufbauen();
};

// The stop-list files of the list folder as the loader names them: "HALT_?.LST", the "?" standing for
// 1, 2, ... in turn.
inline constexpr const char* HaltestellenListenMuster = "HALT_?.LST";

class THaltestellen : public TCustomHaltestellen {
public:
    THaltestellen();
    ~THaltestellen() override;

    // Empties the support points and the list (stops freed).
    void Clear() override;

    // Loads the stop list (format is always 1): the first '?' of the pattern is replaced by '1', '2', ...
    // (character codes counting up) and each file is read line by line, one stop per line. The first file
    // missing raises EInOutError "Haltestellenliste nicht gefunden."; a later missing file ends the reading.
    // A pattern without '?' names one file. Then, unless only the placeholder was read, ErsteZahlgrenzeHSt
    // is set and the two pseudo stops are appended; both indexes are built. More than 32000 lines in all
    // raise EInOutError naming the file and line, and leave only the placeholder in the list. After any
    // error the indexes are built over what the list holds, so lookups keep working.
    void LoadFromFile(const std::string& muster, int format = 1) override;

    THaltestelle* Items(int index) const {
        return static_cast<THaltestelle*>(TCustomHaltestellen::Items(index));
    }
    THaltestelle* operator[](int index) const { return Items(index); }

    // The stop with the number, nullptr when none.
    THaltestelle* GetHaltestelle(std::int32_t nr) const { return static_cast<THaltestelle*>(FindNummer(nr)); }
    THaltestelle* FindHaltestelle(std::int32_t nr) const { return GetHaltestelle(nr); }

    // Name of stop nr with its control character; "!<ungültige HSt-Nummer: nr>" for an unknown number.
    // The most frequent call of the program: a direct or binary lookup that allocates nothing (the text of
    // an unknown number is made once and kept). The reference stays valid as long as the list is not
    // cleared or reloaded.
    const std::string& GetName(std::int32_t nr) const override;
    // GetName without its control character; for the modes 1 to 4 also without a leading "Bf. " or
    // letter-hyphen prefixes.
    std::string GetKurzname(int modus, std::int32_t nr) const;
    // The stop's long / destination name cleaned as in GetKurzname; the invalid-number text (with '!') for
    // an unknown number.
    std::string GetLangname(int modus, std::int32_t nr) const;
    std::string GetZielname(int modus, std::int32_t nr) const;
    // The field of the stop; empty for an unknown number.
    std::string GetZugangsplan(std::int32_t nr) const;
    std::string GetTunnelplan(std::int32_t nr) const;
    std::string GetAbfahrtsbereichePlan(std::int32_t nr) const;
    std::string GetHStID(std::int32_t nr) const;
    // False for an unknown number.
    bool IstEchteHaltestelle(std::int32_t nr) const;

    // Linear lookups by name in list order (exact, case-sensitive); -1 when none:
    // the first stop whose Name equals the text;
    std::int32_t NummerVonName(const std::string& text) const;
    // the first real stop whose Name without control character equals the text without control character;
    std::int32_t NummerVonNameOhneSteuerzeichen(const std::string& text) const;
    // the first stop whose Name, without control character and prefixes ("Bf. ", "U-"), equals the text
    // cleaned the same way;
    std::int32_t NummerVonNameOhnePrafix(const std::string& text) const;
    // the first stop whose HStID equals the text.
    std::int32_t NummerVonHStID(const std::string& text) const;
    // The first stop flagged 'Z'; -1 when none.
    std::int32_t ErsteZahlgrenze() const;

    // ---- side files of the data folder ----
    // A binary side file that cannot be opened raises EInOutError "Datei <path> nicht gefunden."; one whose
    // size or counts do not fit its records raises EInOutError naming it, before any stop is changed.

    // "HStKoor.dat": empties the support points; each record (12 bytes) sets X and Y of the stop it names
    // or, for a number that is no positive stop number, becomes a support point.
    void LoadKoordinaten(const std::string& pfad);
    // "BRP.DAT": frees every stop's break points, then gives each stop per transport-mode letter the first
    // text of its first row. File errors are shown by the CSV document and give no rows.
    void LoadBrechpunkte(const std::string& pfad);
    // "HStTarif.dat": a format record (1), then one 84-byte record per stop with its four value groups.
    void LoadTarifdaten(const std::string& pfad);
    // "HStAbst.dat": frees every stop's distances; a format record (1), then one 16-byte record per
    // distance.
    void LoadAbstande(const std::string& pfad);
    // "ExtMID.txt": sets MasterID of every stop to 0, then to MID for each row naming a stop (HSTNR > 0).
    void LoadExterneMasterIDs(const std::string& pfad);

    // Coordinates of a stop or support point for a transport mode: for the rail modes 1 to 4 the support
    // point -|nr| when there is one; else the stop's own; else the support point nr; else (-1, -1).
    void GetKoordinaten(std::int32_t nr, int modus, std::int32_t& x, std::int32_t& y) const;
    // GetKoordinaten gives x >= 1 and y >= 1.
    bool HatKoordinaten(std::int32_t nr, int modus) const;
    // Straight-line distance between a (for the mode of line a) and b (for the mode of line b), rounded;
    // -1 when a coordinate of either is 0 or less.
    int GetLuftlinie(std::int32_t a, const std::string& linieA, const std::string& linieB,
                     std::int32_t b) const;
    // Distance from a to b along the line: the stored distance when useTable is set and a has one for the
    // mode letter of line a (exakt := true); else the sum of straight-line legs over the route points
    // between a and b (routes given and the same line), or straight from a to b; -1 when a is no stop or a
    // leg lacks coordinates. exakt is also set for a = b.
    int GetEntfernung(std::int32_t a, const std::string& linieA, bool& exakt, bool useTable,
                      const TStutzpunktStrecken* strecken, const std::string& linieB, std::int32_t b) const;

    // Support points of "HStKoor.dat".
    TStutzpunkte Stutzpunkte;

    // The text for a number that no stop has: "!<ungültige HSt-Nummer: nr>".
    static std::string UngueltigeNummer(std::int32_t nr);

private:
    const std::string& UngueltigeNummerText(std::int32_t nr) const;
    void PseudoHaltestelleAnhaengen(std::int32_t nummer, const char* name);

    // The texts of unknown numbers that GetName handed out.
    mutable std::map<std::int32_t, std::string> FUngueltigeTexte;
};
