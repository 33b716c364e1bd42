#pragma once
// One journey as a search delivers it: start and destination place, the via stop of the request, a
// fixed block of journey values (times, counts, the travel day, flags and a fingerprint) and the legs in
// travel order, each leg with its intermediate stops. A journey is a print object, so it has an identity
// (its fingerprint) and a selected flag.
//
// Ownership: a journey owns its places and legs; a leg owns its intermediate stops and its list of
// intermediate destinations. Copies between lists are always clones (TFahrt::Clone).
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "foundation/druck/DruckObjekte.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"
#include "foundation/zeit/DatumZeit.h"
#include "planner/fahrt/TarifDaten.h"
#include "timetable/haltestellen/Ort.h"
#include "timetable/plaene/LinienPlanAttribute.h"

class TFahrttag;
class THaltestellen;
class TLinienMerkmale;

// One intermediate stop of a leg.
class TZwischenhalt {
public:
    void Assign(const TZwischenhalt& quelle) { *this = quelle; }

    std::int32_t ZHHSt = 0;        // stop as the plan names it
    std::int32_t ZHWHSt = 0;       // actual stop
    std::int32_t ZHZeit = 0;       // hhmm
    std::int32_t ZHPos = 0;        // row in the line plan
    std::int32_t ZHHStByte = 0;    // flags word of the row (0x20 step-free)
    std::int32_t ZHHStAttr = 0;    // stop-row attribute (low 16 bits: footnote)
    bool ZHBedarfHaltAus = false;  // request stop switched off
    bool ZHFahrzeugWechsel = false;
    std::string ZHFahrzeugWechselText;
};

class TZwischenhalte : public TMyList<TZwischenhalt> {
public:
    TZwischenhalte() = default;
    // Deep copies: each stop of the source copied (a missing entry is left out, as Assign leaves it).
    TZwischenhalte(const TZwischenhalte& quelle);
    TZwischenhalte& operator=(const TZwischenhalte& quelle) {
        Assign(quelle);
        return *this;
    }

    TZwischenhalt* GetItem(int index) const { return Items(index); }
    // Clears, then appends a copy of each stop of the source.
    void Assign(const TZwischenhalte& quelle);
};

// One leg: a ride on one trip of one line plan from a boarding to an alighting row.
class TTeilFahrt {
public:
    // Bits of TFAbHB / TFAnHB / TFEndHB.
    static constexpr std::int32_t HBBedarfshalt = 2;
    static constexpr std::int32_t HBBarrierefrei = 0x20;
    // Bits of TFLB.
    static constexpr std::int32_t LBFahrrad = 1;
    static constexpr std::int32_t LBWLAN = 2;
    // Values of TFKnappHinweis.
    static constexpr std::int32_t KnappGenau = 1;
    static constexpr std::int32_t KnappZuKurz = 2;

    TTeilFahrt() = default;
    // A search makes and frees legs by the thousand in every pass: their memory is kept for the next
    // ones (TBlockVorrat, BlockVorrat.h).
    static void* operator new(std::size_t groesse);
    static void operator delete(void* block, std::size_t groesse) noexcept;

    // Copies every field; intermediate stops and intermediate destinations as deep copies.
    void Assign(const TTeilFahrt& quelle) {
        if (&quelle != this) *this = quelle;
    }
    // A new leg with every field copied as Assign copies them (made in one step, not cleared first).
    std::unique_ptr<TTeilFahrt> Kopie() const { return std::unique_ptr<TTeilFahrt>(new TTeilFahrt(*this)); }
    // TFStartHSt or TFZielHSt is the stop.
    bool BeruehrtHaltestelle(std::int32_t hst) const { return TFStartHSt == hst || TFZielHSt == hst; }
    // Both actual stops have coordinates (x >= 1 and y >= 1) under the leg's transport mode; false
    // without a stop list.
    bool HatKoordinaten(const THaltestellen* haltestellen) const;
    // The trip's own transport mode when it has one, else the line's.
    int VMittel() const { return TFFahrtAttribute.VMittel != 0 ? TFFahrtAttribute.VMittel : TFLinie_VMittel; }
    // The trip's own line text when it has one, else the line's display name.
    std::string LinienText() const {
        return TFFahrtAttribute.Linie.empty() ? TFLinie_Wahr : TFFahrtAttribute.Linie;
    }
    // Line key with its direction letter, as the line plans and the platform data name it.
    std::string LinieMitRichtung() const { return TFLinie + TFLinienrichtung; }

    std::int32_t TFStartHSt = 0;   // boarding stop as the line combination names it
    std::int32_t TFZielHSt = 0;    // alighting stop as the combination names it
    std::int32_t TFStartWHSt = 0;  // actual boarding stop of the plan
    std::int32_t TFZielWHSt = 0;   // actual alighting stop
    std::int32_t TFAnfPos = 0;     // boarding row
    std::int32_t TFEndPos = 0;     // alighting row
    std::int32_t TFFahrtNr = 0;    // trip number in the plan
    std::string TFLinie;           // line key without direction letter
    std::string TFLinienrichtung;  // "H", "R" or empty
    std::string TFLinie_Wahr;      // display name of the line
    std::uint8_t TFLinie_VMittel = 0;
    std::int32_t TFStartzeit = 0;  // hhmm
    std::int32_t TFZielzeit = 0;   // hhmm
    std::int32_t TFEndstation = 0;
    std::int32_t TFWEndstation = 0;
    std::int32_t TFFussnote = 0;
    std::int32_t TFLinFussnote = 0;
    char TFEinstieg = ' ';  // 'V' front, 'M' middle, 'H' rear, blank none
    std::int32_t TFAbHB = 0;
    std::int32_t TFAnHB = 0;
    std::int32_t TFEndHB = 0;
    std::int32_t TFLB = 0;
    std::int32_t TFFahrtByte = 0;  // 0x40 on telephone booking only, 0x80 low-floor trip
    bool TFAnBedHaltAus = false;
    TZwischenhalte TFZwischenhalte;
    std::string TFStartGleis;
    std::string TFZielGleis;
    TIntegerList TFZwischenZiele;
    TFahrtattribut TFFahrtAttribute;
    std::int32_t TFAbHStAttribute = 0;
    std::int32_t TFAnHStAttribute = 0;
    std::int32_t TFMinUmstZeit = -1;         // minutes, with increases; -1 before the first leg
    std::int32_t TFMinUmstZeitOhneErh = -1;  // minutes, without increases
    std::int32_t TFKnappHinweis = 0;
    // The trip is one of the day before's plan, where its times lie from 24:00 on (a leg in the travel
    // day's small hours, planner/verkettung/Vortagsfahrten.h). Journey files do not keep it.
    bool TFVortag = false;

private:
    // Copies only through Assign and Kopie: a leg belongs to one journey, and lists hold legs by pointer.
    TTeilFahrt(const TTeilFahrt&) = default;
    TTeilFahrt& operator=(const TTeilFahrt&) = default;
};

class TTeilFahrten : public TMyList<TTeilFahrt> {
public:
    TTeilFahrt* GetItem(int index) const { return Items(index); }
    // Clears and appends a copy of each leg of the source (a missing entry stays missing).
    void Assign(const TTeilFahrten& quelle);
    // A footpath leg (mode 14) takes over the actual stops of its neighbours that are no footpaths:
    // its alighting stop from the next leg's boarding stop, its boarding stop from the previous leg's
    // alighting stop.
    void FusswegeAnpassen();
};

// The fixed block of journey values.
struct TFahrtDaten {
    static constexpr int GZeitLaenge = 7;

    std::int32_t GesUmstZeit = 0;                // hhmm, total waiting at transfers
    std::int32_t UmstAnVerschZugeordHStAnz = 0;  // transfers with a change of stop
    std::int32_t FussnotenAnz = 0;
    std::int32_t NichtMobAnz = 0;      // boarding and alighting points that are not step-free
    std::int32_t NichtFahrradAnz = 0;  // legs whose line carries no bicycles
    std::int32_t CheckSum = 0;
    std::int32_t Fahrzeit = 0;  // hhmm
    std::string GZeit;          // validity label, at most 7 characters
    std::int32_t VTagV = 0;
    std::int32_t VTag = 0;
    std::int32_t FTag = 0;
    TDateTime VDatum = 0;
    TDateTime FDatum = 0;
    std::uint8_t TagArt = 0;  // 1: a day type without a date
    std::int32_t Flags = 0;

    bool operator==(const TFahrtDaten&) const = default;
};

// The legs of a journey as the journey values read them: Teil(i) for i < Anzahl (nullptr for a missing
// leg), and Fahrrad(i) whether leg i's line carries bicycles. The chaining reads its leg templates through
// it before it makes a journey; TFahrt reads its own legs.
// What a leg gives the journey values whatever its neighbours: its share of the fingerprint (without the
// changes of stop and the footnotes), its footnotes and their sum, its boarding and alighting points that
// are not step-free, its departure and arrival in minutes.
struct TTeilWerte {
    std::uint32_t Pruefsumme = 0;
    std::uint32_t FussnotenSumme = 0;
    std::int32_t Fussnoten = 0;
    std::int32_t NichtMob = 0;
    int AbMinuten = 0;
    int AnMinuten = 0;
};
TTeilWerte TeilWerte(const TTeilFahrt& teil);

class TTeilFahrtenSicht {
public:
    virtual ~TTeilFahrtenSicht() = default;
    virtual int Anzahl() const = 0;
    virtual const TTeilFahrt* Teil(int i) const = 0;
    virtual bool Fahrrad(int i) const = 0;
    // TeilWerte of leg i (not missing); a view that keeps them gives them kept.
    virtual TTeilWerte Werte(int i) const { return TeilWerte(*Teil(i)); }
    // All the journey values read of leg i at once: the leg (nullptr when missing) and, for a leg, its
    // Werte and Fahrrad. A view that keeps them gives them in one call.
    struct TAngaben {
        const TTeilFahrt* Teil = nullptr;
        TTeilWerte Werte;
        bool Fahrrad = false;
    };
    virtual TAngaben Angaben(int i) const {
        TAngaben a;
        a.Teil = Teil(i);
        if (a.Teil) {
            a.Werte = Werte(i);
            a.Fahrrad = Fahrrad(i);
        }
        return a;
    }
};

// The journey values from the legs (TFahrt::FahrtWerteBerechnen): travel time, transfer waiting, changes
// of stop, the step-free and bicycle counts, footnotes and the fingerprint; the travel day's data and the
// validity label. The flags are left as they are.
void FahrtDatenBerechnen(const TTeilFahrtenSicht& teile, const TFahrttag& tag,
                         const std::string& geltungszeit, TFahrtDaten& daten);
// The fingerprint of the legs and the travel time in daten (sets daten.FussnotenAnz on the way).
std::int32_t FahrtCheckSum(const TTeilFahrtenSicht& teile, TFahrtDaten& daten);

// Journey flags.
inline constexpr std::int32_t FahrtFlagMarkiert = 1;   // shown as "X"
inline constexpr std::int32_t FahrtFlagKopiert = 2;    // copied into the kept list
inline constexpr std::int32_t FahrtFlagGesperrt = 8;   // kept over a new search, sorted first
inline constexpr std::int32_t FahrtFlagSammlung = 16;  // marked for the journey collection

class TFahrt : public TDruckObjekt {
public:
    // Both places are bound to the stop list (not owned; may be none).
    explicit TFahrt(const THaltestellen* haltestellen = nullptr);
    TFahrt(const TFahrt&) = delete;
    TFahrt& operator=(const TFahrt&) = delete;
    // Journeys too are made and freed by the thousand in every pass: their memory is kept as the legs'.
    static void* operator new(std::size_t groesse);
    static void operator delete(void* block, std::size_t groesse) noexcept;

    // Distances -1 (not computed), the block zero, places cleared, no via stop, no legs.
    void Clear();
    // A new journey with copies of the block, the legs (deep), the places, the via stop and the
    // distances. The print options are not copied.
    std::unique_ptr<TFahrt> Clone() const;

    bool EnthaeltHaltestelle(std::int32_t hst) const;
    // Every leg has coordinates at both actual stops (true without legs).
    bool HatKoordinaten() const;
    // The last arrival lies after 23:59.
    bool EndetNachMitternacht() const;
    // The first departure lies before 12:00, the day type of the night before differs from the travel
    // day's, and a leg rides a night bus: the journey belongs to the night between two days.
    bool BeginntInDerNacht() const;
    // The identity of a journey is its fingerprint.
    void KennungBerechnen() override { Kennung = FahrtDaten.CheckSum; }
    // The personal timetable of the journey on the page frame (FahrtDrucken.cpp).
    void Drucken(TPrintData& druck, bool istLetztes) override;

    // The journey values from the legs: travel time, transfer waiting, changes of stop, the step-free
    // and bicycle counts, footnotes and the fingerprint; the travel day's data and the validity label.
    void FahrtWerteBerechnen(const TFahrttag& tag, const std::string& geltungszeit,
                             const TLinienMerkmale* merkmale);
    // The fingerprint of the legs and the travel time (sets FussnotenAnz on the way). A 32-bit sum that
    // wraps, so two different journeys can share it: see GleicheFahrt.
    std::int32_t CheckSumBerechnen();
    // The same values the fingerprint is built from: travel time, and per leg the stops, the terminus,
    // the times, the line and the footnotes.
    bool GleicheFahrt(const TFahrt& andere) const;

    // One journey record of a journey box (planner/fahrt/Fahrtenbox.cpp). Loading clears the journey first;
    // a damaged record raises EInOutError naming dateiName.
    void SaveToStream(std::ostream& stream, const std::string& dateiName = {}) const;
    void LoadFromStream(std::istream& stream, const std::string& dateiName = {});

    bool IstGesperrt() const { return (FahrtDaten.Flags & FahrtFlagGesperrt) != 0; }
    const THaltestellen* Haltestellen() const { return FHaltestellen; }

    std::int32_t Distanz = -1;  // metres; -1 not computed
    bool DistanzExakt = false;
    std::int32_t LuftLinieStartZiel = -1;
    std::unique_ptr<TOrt> Start;
    std::unique_ptr<TOrt> Ziel;
    std::int32_t UberHSt = 0;
    TFahrtDaten FahrtDaten;
    TTeilFahrten TeilFahrten;
    // The fares of the journey, computed once and then shown, printed and exported with it.
    TTarifDaten Tarifdaten;

    // What a printout shows; set on the copy that is printed, never cleared, cloned or stored.
    bool MitMobHinweise = false;
    bool MitGleisen = false;
    bool MitFahrradHinweisen = false;
    bool MitTarifHinweisen = false;
    bool MitAbfahrtsbereichen = false;

private:
    const THaltestellen* FHaltestellen;
};
