#pragma once
// The day timetable: what the searches read of the line plans of a travel day, in plain numbers, so
// that a search step reads arrays instead of plan cells, flags and stop objects. One table per plan
// (line with direction letter and day type) holds, row by row across the plan's trips, the minutes at
// which a trip lets passengers board and alight (marked cells "<" ">" and both time models read exactly
// as FahrtEinstiegZeitMin and FahrtAusstiegZeitMin read them), per row its stop and what the row allows,
// per stop the plan's rows there, and per row the active trips in trip order with their minutes, so that
// the first usable trip at or after a time is found by binary search where those minutes rise (a row
// whose minutes do not rise keeps the scan). Method A's successors, the trip lookup of the chaining and
// the check of method B's combinations all read these tables.
//
// Whether a trip runs on the travel day stays with the travel day (TBetriebstagePuffer, a special-day
// question asked on first use): the table only marks the trips that carry nothing that could bar them
// (no footnote of plan, trip or its rows, no on-call flag, no on-demand range), for which that answer
// is yes on every day.
//
// The tables are made on a plan's first use and kept across searches by the holder in TPlanerUmgebung;
// a table is kept only for a plan stored in the whole-timetable store and only as long as the store's
// index holds that plan at the same place and the store's data file is unchanged (a plan written again
// moves and changes the file, a reopened store starts afresh).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/system/Dateien.h"

class TGesamtfahrplan;
class TLinienPlan;

class TPlanTabelle {
public:
    // Reads the plan once.
    explicit TPlanTabelle(const TLinienPlan& plan);

    int Zeilen() const { return FZeilen; }
    int Fahrten() const { return FFahrten; }
    int VMittel() const { return FVMittel; }
    const std::string& Linie() const { return FLinie; }
    // The latest minutes of any trip's cell, -1 when the plan has none.
    int SpaetesteMinute() const { return FSpaeteste; }

    std::int32_t HSt(int zeile) const { return FHSt[static_cast<std::size_t>(zeile)]; }
    bool EinsteigenMoglich(int zeile) const {
        return (FZeilenArt[static_cast<std::size_t>(zeile)] & Einsteigen) != 0;
    }
    bool AussteigenMoglich(int zeile) const {
        return (FZeilenArt[static_cast<std::size_t>(zeile)] & Aussteigen) != 0;
    }
    bool Sortiert(int zeile) const {
        return (FZeilenArt[static_cast<std::size_t>(zeile)] & SortiertFlag) != 0;
    }
    // The plan's rows at the stop, ascending.
    std::pair<const std::int16_t*, const std::int16_t*> ZeilenAn(std::int32_t hst) const;

    bool FahrtAktiv(int fahrt) const { return (FFahrtArt[static_cast<std::size_t>(fahrt)] & Aktiv) != 0; }
    // Minutes (0..1919) at which the trip lets passengers board / alight at the row, -1 when not.
    int EinstiegMin(int fahrt, int zeile) const { return FEin[Zelle(fahrt, zeile)]; }
    int AusstiegMin(int fahrt, int zeile) const { return FAus[Zelle(fahrt, zeile)]; }
    // The same minutes of every trip at the row, active or not, by trip number (entry 0 unused, -1); a
    // row outside the plan has none.
    const std::int16_t* EinstiegMinuten(int zeile) const {
        return FEin.data() + Zelle(0, ZeileOderKeine(zeile));
    }
    const std::int16_t* AusstiegMinuten(int zeile) const {
        return FAus.data() + Zelle(0, ZeileOderKeine(zeile));
    }
    // Nothing of the trip and its two rows can bar a ride on any day: FahrtAnnehmbar says yes for an
    // active trip without asking the plan (when on-call trips are not admitted, an on-call trip is no
    // such trip).
    bool OhneEinschraenkung(int fahrt, int einstieg, int ausstieg) const {
        return (FFahrtArt[static_cast<std::size_t>(fahrt)] & Einfach) != 0 &&
               (FZeilenArt[static_cast<std::size_t>(einstieg)] & OhneFussnote) != 0 &&
               (FZeilenArt[static_cast<std::size_t>(ausstieg)] & OhneFussnote) != 0;
    }

    // The active trips with a boarding (einstieg true) or alighting time at a row, in trip order, with
    // those minutes; Steigend when the minutes never fall in that order.
    struct TFolge {
        const std::int16_t* Fahrt = nullptr;
        const std::int16_t* Minuten = nullptr;
        int Anzahl = 0;
        bool Steigend = false;
        // The first position whose minutes are at or after m (Anzahl when none); 0 when not Steigend.
        int ErsteAb(int m) const;
        // One past the last position whose minutes are at or before m; Anzahl when not Steigend.
        int EndeBis(int m) const;
    };
    TFolge Folge(int zeile, bool einstieg) const;

private:
    static constexpr std::uint8_t Einsteigen = 1, Aussteigen = 2, SortiertFlag = 4, OhneFussnote = 8;
    static constexpr std::uint8_t Aktiv = 1, Einfach = 2;
    int ZeileOderKeine(int zeile) const { return zeile >= 1 && zeile <= FZeilen ? zeile : 0; }
    std::size_t Zelle(int fahrt, int zeile) const {
        return static_cast<std::size_t>(zeile) * static_cast<std::size_t>(FFahrten + 1) +
               static_cast<std::size_t>(fahrt);
    }

    int FZeilen = 0;
    int FFahrten = 0;
    int FVMittel = 0;
    int FSpaeteste = -1;
    std::string FLinie;
    std::vector<std::int32_t> FHSt;        // by row, [0] unused
    std::vector<std::uint8_t> FZeilenArt;  // by row
    std::vector<std::uint8_t> FFahrtArt;   // by trip, [0] unused
    std::vector<std::int16_t> FEin, FAus;  // by row, then trip; row 0 and trip 0 -1
    std::vector<std::pair<std::int32_t, std::int16_t>> FZeilenNachHSt;  // (stop, row), sorted
    std::vector<std::int16_t> FZeilenFolge;  // the rows of FZeilenNachHSt in that order
    struct TFolgeOrt {
        int Anfang = 0;
        int Anzahl = 0;
        bool Steigend = false;
    };
    std::vector<TFolgeOrt> FEinFolge, FAusFolge;  // by row
    // The steps of reading the plan: per row its stop and what it allows, per trip what it is and its
    // minutes, per row the active trips with a time there (of zeiten, FEin or FAus).
    void ZeilenLesen(const TLinienPlan& plan);
    void FahrtenLesen(const TLinienPlan& plan);
    void FolgeBauen(const std::vector<std::int16_t>& zeiten, int z, TFolgeOrt& ort);
    std::vector<std::int16_t> FFolgeFahrt, FFolgeMinuten;
};

class TTagesfahrplan {
public:
    // The table of the plan of the store under the key, made from holen() (which gives the store's plan,
    // or nullptr) on first use; kept while the store's index holds the plan at the same place. A plan
    // without a record in the store (a temporary plan) gets a table that is not kept. nullptr when holen
    // gives none.
    // With behalten, whether the table is kept (false for a temporary plan's, and when there is none).
    template <class Holen>
    std::shared_ptr<const TPlanTabelle> Tabelle(const TGesamtfahrplan& store, std::string_view linie,
                                                std::int32_t vtag, Holen&& holen, bool* behalten = nullptr) {
        const std::int32_t ort = Ort(store, linie, vtag);
        if (behalten) *behalten = false;
        if (auto bekannt = Gemerkt(store, linie, vtag, ort)) {
            if (behalten) *behalten = true;
            return bekannt;
        }
        const TLinienPlan* plan = holen();
        if (!plan) return nullptr;
        auto neu = std::make_shared<const TPlanTabelle>(*plan);
        if (ort >= 0) Merken(linie, vtag, ort, neu);
        if (behalten) *behalten = ort >= 0;
        return neu;
    }
    // Empties the day timetable when the store, its data file, or that file's size or time of last change
    // differ from those of the tables (a plan written again, deleted or moved by the removal of gaps).
    // Called at the start of every search step. Within a search (SucheBeginnen to SucheBeenden) the file
    // is looked at by the first call for the store only: nothing a search does writes the store, and the
    // steps of one search read one state of it.
    void StoreAbgleichen(const TGesamtfahrplan& store);
    // A search begins (its first StoreAbgleichen looks at the file) and ends. Searches may nest; each
    // beginning looks at the file again.
    void SucheBeginnen();
    void SucheBeenden();
    // Drops every table.
    void Leeren();
    // How many tables are kept.
    int Anzahl() const;
    // Counts up whenever a table that was handed out may no longer be the plan's (tables dropped or
    // replaced, another store or data file), so that whoever keeps tables or answers about them across
    // searches knows when to let go of them.
    std::uint64_t Stand() const { return FStand; }

private:
    static std::int32_t Ort(const TGesamtfahrplan& store, std::string_view linie, std::int32_t vtag);
    std::shared_ptr<const TPlanTabelle> Gemerkt(const TGesamtfahrplan& store, std::string_view linie,
                                                std::int32_t vtag, std::int32_t ort);
    void Merken(std::string_view linie, std::int32_t vtag, std::int32_t ort,
                std::shared_ptr<const TPlanTabelle> tabelle);

    struct TEintrag {
        std::int32_t Ort = 0;  // the plan's offset in the store's data file
        std::shared_ptr<const TPlanTabelle> Tabelle;
    };
    // Empties the tables unless they belong to the store and its data file.
    void StoreSetzen(const TGesamtfahrplan& store);

    // Drops every table and counts up the Stand.
    void Verwerfen();

    const TGesamtfahrplan* FStore = nullptr;
    std::string FDatei;  // the store's data file
    // The filesystem path DateiPfad found for FDatei; looked up again when the file is not there.
    std::filesystem::path FDateiPfad;
    std::uint64_t FStand = 0;
    TDateiStand FDateiStand;                              // the data file's size and time of last change
    int FSuchen = 0;                                      // searches running
    const TGesamtfahrplan* FAbgeglichen = nullptr;        // the store looked at in the running search
    std::unordered_map<std::string, TEintrag> FTabellen;  // by line, '\0', day type
};
