#pragma once
// Places (TOrt): what a journey request names as start or destination. A place is either one stop of the
// stop list (category 1) or an entry of one of the street and facility files (categories 2 to 9: streets,
// hospitals, baths, theatres, education, own destinations, localities) with its own coordinates and up to
// six nearby stops that the journey planner walks to. Category 0 is a cleared place. Places are values:
// they are copied with Assign, compared with IstGleich and kept in journey boxes through the stream record
// below.
//
// Stream record of a place (little-endian): int32 Satznummer, int32 Kategorie, int32 Nummer, 61 bytes
// name (length byte and 60 characters), int32 count n of nearby stops, then per nearby stop int32 Nummer,
// int32 Fussweg and 21 bytes Kennzeichen (length byte and 20 characters). Bytes behind a text's length
// are written as zeros. The address, the coordinates and the nearby stops' line lists are not part of it.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "foundation/listen/MyList.h"
#include "foundation/listen/MyStringList.h"

class THaltestelle;
class THaltestellen;

// A stop near a place.
class TOrtsHaltestelle {
public:
    // Longest Kennzeichen the stream record holds.
    static constexpr int MaxKennzeichenLaenge = 20;

    TOrtsHaltestelle() = default;
    TOrtsHaltestelle(const TOrtsHaltestelle&) = delete;
    TOrtsHaltestelle& operator=(const TOrtsHaltestelle&) = delete;

    // Nummer and Fussweg 0, lines and Kennzeichen empty.
    void Clear();
    void Assign(const TOrtsHaltestelle& andere);
    // All four fields equal (line lists entry by entry).
    bool IstGleich(const TOrtsHaltestelle& andere) const;

    // 29 bytes: Nummer, Fussweg, Kennzeichen (at most 20 characters written). A failed write raises
    // EInOutError naming dateiName.
    void SaveToStream(std::ostream& stream, const std::string& dateiName = {}) const;
    // Reads the 29 bytes; the lines are emptied. Too few bytes or a Kennzeichen length above 20 raise
    // EInOutError naming dateiName.
    void LoadFromStream(std::istream& stream, const std::string& dateiName = {});

    std::int32_t Nummer = 0;   // stop number
    std::int32_t Fussweg = 0;  // walking time in minutes
    TMyStringList Linien;      // the lines serving the stop
    std::string Kennzeichen;   // short names of the traffic-day types on which the stop is served
};

// The nearby stops of a place (owned).
class TOrtsHaltestellen : public TMyList<TOrtsHaltestelle> {
public:
    TOrtsHaltestelle* GetItem(int index) const { return Items(index); }
    // Empties the list, then adds a copy of each entry of the other list (nothing more without one).
    void Assign(const TOrtsHaltestellen* andere);
    // Same count and each entry equal.
    bool IstGleich(const TOrtsHaltestellen& andere) const;
    // int32 count, then the entries.
    void SaveToStream(std::ostream& stream, const std::string& dateiName = {}) const;
    // Empties the list, reads the count and that many entries; a negative count or too few bytes raise
    // EInOutError naming dateiName.
    void LoadFromStream(std::istream& stream, const std::string& dateiName = {});
};

class TOrt {
public:
    // Longest name of a place; longer names are cut.
    static constexpr int MaxNameLaenge = 60;
    // Bytes of the shortest stream record (no nearby stops): three int32, the name, the count.
    static constexpr std::int64_t StromMindestBytes = 4 + 4 + 4 + (MaxNameLaenge + 1) + 4;

    // Keeps the stop list (not owned; may be none), then Clear.
    explicit TOrt(const THaltestellen* haltestellenListe = nullptr);
    virtual ~TOrt() = default;
    TOrt(const TOrt&) = delete;
    TOrt& operator=(const TOrt&) = delete;

    // Satznummer, Kategorie and Nummer 0; name and address empty; X and Y -1; no nearby stops.
    virtual void Clear();
    // Clear; with another place, copies Satznummer, Kategorie, Nummer, name, address, X, Y and the nearby
    // stops (deep copy). The stop list stays this place's own.
    virtual void Assign(const TOrt* anderer);

    // The stop of Nummer in the stop list; nullptr without a stop list or such a stop.
    const THaltestelle* GetHaltestelle() const;
    // For a stop place (category 1) the stop's name with its control character, or "[Haltestelle <n>]"
    // when the stop is unknown; for any other place its own name.
    std::string GetName() const;
    // Keeps the first 60 characters.
    void SetName(const std::string& name);
    // The place's own name as stored (for a stop place usually empty).
    const std::string& EigenerName() const { return FName; }
    // For a stop place the stop's coordinate (0 when the stop is unknown); otherwise the own value.
    std::int32_t GetX() const;
    std::int32_t GetY() const;
    void SetX(std::int32_t x) { FX = x; }
    void SetY(std::int32_t y) { FY = y; }
    // The long name (Langname, else Name) of the stop of nearby entry i, "!<ungültige HSt-Nummer: <n>>"
    // when the stop is unknown. An index outside the nearby stops raises EListError.
    std::string GetHStLangname(int i) const;

    // The numbers must be equal with nummerVergleichen, and without it when this is a stop place; then
    // Satznummer, own name (exact), address, own X and Y, Kategorie and the nearby stops must be equal.
    // False for no other place.
    bool IstGleich(const TOrt* anderer, bool nummerVergleichen) const;

    // The stream record (see the top of this file). Write errors raise EInOutError naming dateiName.
    void SaveToStream(std::ostream& stream, const std::string& dateiName = {}) const;
    // Clear, then reads the record. Too few bytes, a name length above 60 or a negative count raise
    // EInOutError naming dateiName.
    void LoadFromStream(std::istream& stream, const std::string& dateiName = {});

    std::int32_t Nummer = 0;      // stop number of a stop place; else 0 or, during a search, 32001 / 32002
    std::int32_t Satznummer = 0;  // record number in its street file (0 for stops)
    const THaltestellen* HaltestellenListe;  // the stop list for lookups (not owned)
    std::string Anschrift;                   // address text
    std::int32_t Kategorie = 0;              // 0 none, 1 stop, 2..9 street and facility categories
    TOrtsHaltestellen Haltestellen;          // nearby stops

private:
    // The fields of the fixed part of the stream record, in file order (the nearby stops follow).
    template <class B, class R>
    static void Felder(B& b, R& ort);

    std::string FName;
    std::int32_t FX = -1;
    std::int32_t FY = -1;
};
