#pragma once
// The line-combination search (method B): starting with the lines that serve the start stop, it follows
// the transfer relations of the line table LINIEN.TAB depth-first up to the number of lines admitted in
// the pass, rejects implausible sequences by the network rules (planner/methode_b/KombinationsRegeln.h),
// ranks the complete ones by an estimated duration and keeps the best. Before that it diagnoses stops that
// cannot be served at all; it reuses the results of earlier searches, prunes prefixes below which nothing was
// found (dead ends), lets complete combinations of equivalent prefixes stand in for a new enumeration
// (grafting), and runs within an optional time limit. The cancel flag of the pass (Abbruch) is seen at
// every step, with or without a time limit.
//
// Windows (hhmm; the hour of a time is the time rounded down to the full hour):
//   departure search: start hour(T) .. hour(T + 2:00); destination hour(T) .. hour(min(T + 2:00, 32:00)
//   + 1:00); check window T .. end of the destination window;
//   arrival search (T2 := T - 2:00, or 0:01 when negative): start hour(T2 - 1:00) .. hour(T); destination
//   hour(T - 2:00) .. hour(T); check window start of the start window .. T;
//   transfer window (candidate lines): start of the start window .. end of the destination window.
// The day part (0-3) selects the headway band; it comes from the middle of the window.
//
// Diagnosis codes: 1 no line serves the start on any day type, 2 every line switched off by the special
// wishes, 3 served on the travel day but not within the window, 4 served only on other day types;
// 5-8 the same for the destination, 9-12 for the via stop.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/listen/MyStringList.h"
#include "foundation/listen/Ueberschreibpuffer.h"
#include "planner/grund/EreignisTakt.h"
#include "planner/methode_b/KombinationsRegeln.h"
#include "planner/methode_b/LinKombi.h"

class TFahrtwunsch;
class TLinTabUmstLinien;
struct TPlanerUmgebung;
struct TSuchZustand;
struct TKombinationsVorrat;

struct TSuchFenster {
    int StartVon = 0, StartBis = 0;
    int ZielVon = 0, ZielBis = 0;
    int PrufVon = 0, PrufBis = 0;
    int UmstVon = 0, UmstBis = 0;
    int Tageszeit = 1;
};

// The windows and the day part of a request's first time.
TSuchFenster SuchFensterBerechnen(int zeit, bool ankunft);
// The day part of the middle of a window (hhmm).
int TageszeitVon(int mitte);

class TKombinationsSuche {
    // What the builds of one search keep across its passes (held by the search's state).
    friend struct TKombinationsVorrat;

public:
    static constexpr int StatusAbgebrochen = 27;
    static constexpr int ListeVoll = 1499;
    static constexpr int MaxSackgassen = 50;

    TKombinationsSuche(const TPlanerUmgebung& umgebung, TLinienKombinationen& kombinationen,
                       const TFahrtwunsch& wunsch, TSuchZustand& zustand);
    ~TKombinationsSuche();
    TKombinationsSuche(const TKombinationsSuche&) = delete;
    TKombinationsSuche& operator=(const TKombinationsSuche&) = delete;

    // The build of one pass (see TLinienKombinationen::Suchen).
    int Suchen(int linien, double zeitgrenze, bool& zuWenig, int grenze, TAlteKombinationenListe* alte);

    // 0, or 27 when the enumeration was stopped (cancel flag or time limit).
    int Status() const { return FStatus; }
    const TSuchFenster& Fenster() const { return FFenster; }
    const TMyStringList& Startlinien() const { return FStartlinien; }
    const TMyStringList& Ziellinien() const { return FZiellinien; }
    // The lines whose missing statistics were reported in this build.
    const std::vector<std::string>& GemeldeteStatistiken() const { return FGemeldet; }

    // Lines from which no sequence of the lines still to come reaches the destination are passed over
    // where that changes nothing found, and lines the rules refuse whatever comes before them are left
    // out of the lists of candidates (Erweitern). Off only to compare with the plain enumeration.
    bool Vorausschau = true;

private:
    struct TKandidat {
        int Id = 0;  // FRegeln.LinienId of the line
        std::int32_t HSt = 0;
    };

    int HaltestellenPrufen();
    int Diagnose(std::int32_t hst, int versatz);
    // Tries every line that may stand at depth d of the current combination after the lines before it:
    // keeps it when it completes a plausible combination, else goes deeper unless the rules refuse it,
    // its prefix is a known dead end or a graft stands in for it; notes a prefix below which nothing was
    // found as a dead end.
    void Erweitern(int d);
    // One step of the enumeration: the event pump's beat and the time limit. False when the enumeration
    // stops (cancel flag or time limit), with the status set.
    bool SchrittErlaubt();
    // The look-ahead holds for the whole of depth d.
    bool VorausFuerTiefe(int d) const;
    // The lines depth d tries (schnelle: the fast lines of the lines before; voraus: VorausFuerTiefe).
    const std::vector<TKandidat>& KandidatenDerTiefe(int d, bool voraus, int schnelle);
    // Puts the line at depth d of the current combination and checks the combination up to it with the
    // rules: their code (0 plausible). Inline: it runs for every candidate of the enumeration.
    inline int LinieSetzen(int d, const TKandidat& kandidat);
    // The line need not be tried at depth d (the look-ahead, Vorausschau), where the lines before it count
    // that many fast lines. A line from which no sequence of the remaining lines reaches the destination's
    // lines within the rules' limit of fast lines yields no combination below it; where no dead end can
    // be noted either (none below the last two depths, or the list of dead ends full) it is passed over
    // with everything below it, which changes nothing found.
    bool Uebergehen(int d, int id, int schnelle) {
        const int rest = FLinien - d;
        if (!Vorausschau || rest <= 0) return false;
        if (d + 2 < FLinien && K.Sackgassen.Count() < MaxSackgassen) return false;
        schnelle += FRegeln.ZaehltSchnell(id) ? 1 : 0;
        // Past the limit the rules refuse the line itself (the lists leave such lines out).
        if (schnelle > TKombinationsRegeln::MaxSchnelle) return false;
        const std::vector<std::int8_t>& merker = FErreicht[ErreichtMerker(rest, schnelle)];
        const std::size_t i = static_cast<std::size_t>(id);
        return i < merker.size() && merker[i] >= 0 ? merker[i] == 0 : !Erreicht(id, rest, schnelle);
    }
    // Notes the prefix of d lines as a dead end while there is room.
    void SackgasseMerken(int d);
    // The line is blocked by the special wishes (kept for the search).
    bool Gesperrt(int id);
    // The lines that may follow a line (at the last depth only lines of the destination), made on first use.
    const std::vector<TKandidat>& Folgelinien(int vorige, bool letzte);
    // The lines of the destination among those that may follow vorige at the other depths, in their order.
    void ZiellinienAuswaehlen(int vorige, std::vector<TKandidat>& ziel);
    // The transfer lines of vorige in the line table that serve the transfer window on their day type
    // (ZiellinienAuswaehlen picks from them), their mode switched on and the line not blocked.
    void AnschlusslinienSammeln(int vorige, std::vector<TKandidat>& ziel);
    // Transfer line i of a line's transfer lines (mode vm) runs within the transfer window on its day type.
    bool UmstiegImFenster(const TLinTabUmstLinien& umst, int i, int vm) const;
    // The place of the list kept for the preceding line in a table of such lists (empty until made).
    static std::unique_ptr<std::vector<TKandidat>>& ListenPlatz(
        std::vector<std::unique_ptr<std::vector<TKandidat>>>& listen, int vorige) {
        if (listen.size() <= static_cast<std::size_t>(vorige))
            listen.resize(static_cast<std::size_t>(vorige) + 1);
        return listen[static_cast<std::size_t>(vorige)];
    }
    // Some sequence of rest more lines along the lists of Folgelinien leads from the line to a line of the
    // destination at the last depth, where the lines up to this one count at least `schnelle` fast
    // lines (at most MaxSchnelle) and the sequence adds at least one for every line that counts whatever
    // comes before it, without passing the limit (TKombinationsRegeln::ZaehltSchnell): every sequence
    // the rules let through is among them. Kept per build.
    bool Erreicht(int id, int rest, int schnelle);
    static std::size_t ErreichtMerker(int rest, int schnelle) {
        return static_cast<std::size_t>(rest) * (TKombinationsRegeln::MaxSchnelle + 1) +
               static_cast<std::size_t>(schnelle);
    }
    // The lines to try after line vorige when rest more lines are to come after them (0: at the last
    // depth) and the lines up to vorige count `schnelle` fast lines: those of Folgelinien that the rules
    // do not refuse as the last line of every combination (TKombinationsRegeln::LetzteLinieAbgelehnt)
    // nor as a fast line past the limit (TKombinationsRegeln::ZaehltSchnell); with the look-ahead
    // (voraus, rest > 0) only those from which the destination's lines are reached (Erreicht). Every
    // line left out would be refused by the rules or passed over, neither extended nor kept, so the depth
    // finds the same in the same order. Made on first use, kept as the look-ahead's answers are.
    const std::vector<TKandidat>& Kandidaten(int vorige, int rest, bool voraus, int schnelle);
    bool IstSackgasse(int d) const;
    bool Pfropfen(int d);
    // Calls f (given the combination's lines; returning false to stop) for every combination found so
    // far, in list order, whose continuation may stand in for the current prefix of d lines: it has all
    // lines of the pass, line d is the current line d, each line before d has the same peculiarity record
    // as the current line there without the prefixes being the same lines, and its prefix is that of the
    // first such combination. Through the graft index.
    template <class F>
    void Spender(int d, F&& f);
    // The class of a line's peculiarity record (lines of equal records, GleicheEigenheit), -1 without.
    int EigenheitKlasse(int id) const;
    // The prefix node of the lines of a prefix followed by the line (made on first use).
    int PraefixKnoten(int eltern, int id);
    // The prefix node of lines 1..d of the current combination.
    int AktuellerKnoten(int d);
    // Notes the prefix nodes of a combination found (ids[1..FLinien], lines 1..gleich those of the
    // current combination) at the place of its lines (platz in FGefundenIds).
    void KnotenNotieren(const int* ids, int gleich, std::size_t platz);
    // Brings the graft index of depth d up to the list (anew after the list was shortened, which sorts it).
    void PfropfIndexNachfuehren(int d);
    void PfropfIndexLeeren();
    // Sorts the combinations found and keeps the first 500, as TLinienKombinationen::Kurzen does.
    void ListeKurzen();
    // The names of the lines of every combination of the list from their numbers, which go.
    void NamenSetzen(TKombiListe& liste) const;
    // What the ranking needs of a line's statistics, by its number, worked out on its first use in a
    // search (kept across its passes): the statistics' values and the headways they give for the lines
    // after it (-1 not yet known).
    struct TLinienWerte {
        bool Bekannt = false;
        bool Statistik = false;
        std::int32_t Wert1 = 0, Wert2 = 0;
        std::vector<std::int32_t> TakteNach;
    };
    // The values of a line; on its first use in a build the message of missing statistics is given.
    const TLinienWerte& Werte(int id) {
        const std::size_t i = static_cast<std::size_t>(id);
        return i < FWerteImBau.size() && FWerteImBau[i] ? FWerte[i] : WerteErmitteln(id);
    }
    const TLinienWerte& WerteErmitteln(int id);
    // Half of it is added to the duration for the change from line id (with statistics) to naechste.
    int TaktNach(int id, int naechste) {
        const std::vector<std::int32_t>& takte = FWerte[static_cast<std::size_t>(id)].TakteNach;
        const std::size_t i = static_cast<std::size_t>(naechste);
        return i < takte.size() && takte[i] >= 0 ? takte[i] : TaktNachErmitteln(id, naechste);
    }
    int TaktNachErmitteln(int id, int naechste);
    // The headway of a line at the first stop of the build (the start's, or the destination's when the
    // build runs from there).
    std::int32_t StartTakt(int id);
    // The ranking values of a combination's first lines: the estimated duration (before the weighting
    // by the destination's lines) and the secondary value.
    struct TRang {
        std::int32_t Dauer = 0;
        std::int32_t Wert = 0;
    };
    // The values of lines 1 .. i from those of lines 1 .. i - 1 (r).
    void RangSchritt(const int* ids, int i, TRang& r);
    // Ranks the complete combination of the lines ids[1..n] and appends it to the list (numbers only
    // while the enumeration runs). Lines 1 .. gleich are those of the current combination, whose values
    // are kept per depth (FRang).
    void Bewerten(const int* ids, int n, int gleich);
    // Sorts the combinations found as the list of them is sorted (TLinienKombinationen::Sortieren);
    // a list of 500 or more is sorted again and cut at 500 as KombinationenBegrenzen would (true then).
    bool GefundeneSortieren();
    // Makes the list of the pass from the combinations found, in their order.
    void ListeBilden();
    // Adds the shortcut variants of the combinations while the list holds fewer than 500; how many.
    int AbkurzungenEinfugen();
    // A line of the combination is a night bus (by its name).
    bool HatNachtbus(const TLinienKombination& c) const;
    // Sorts the list unless it is sorted already, keeps the first 500 of the first combination's count
    // and 1,000 in all, and notes whether a night bus is among them.
    void KombinationenBegrenzen(bool sortiert, int hinzu);
    // The time limit has passed, by the last reading of the clock (the pump of the steps reads it, a few
    // times between two pumps).
    bool ZeitUeberschritten();

    const TPlanerUmgebung& FUmgebung;
    TLinienKombinationen& K;
    const TFahrtwunsch& FWunsch;
    TSuchZustand& FZustand;
    TKombinationsVorrat& FVorrat;
    // The rules with the lines met in the search so far (the store's), their places set by this build.
    TKombinationsRegeln& FRegeln;
    TSuchFenster FFenster;
    int FLinien = 0;
    int FStatus = 0;
    double FZeitgrenze = 0;  // seconds, 0 none
    double FStartzeit = 0;
    TEreignisTakt FTakt;
    int FNachtVTag = 0;
    bool FNachtVorher = false;  // night buses run the night before the travel day
    std::array<std::uint8_t, 4> FUmstMaske{};
    TMyStringList FStartlinien, FZiellinien, FUberlinien;
    std::vector<TKandidat> FStartKandidaten;
    std::vector<char> FZielId;     // by line number: a line of the destination (FZiellinien)
    std::vector<char> FZielIdNeu;  // the destination's lines of the next pass, while they are compared
    // A line of the destination does not count as a fast line (TKombinationsRegeln::ZaehltSchnell).
    bool FZielOhneSchnelle = false;
    // Sets FZielId; keeps the lists of the last depth and the look-ahead's answers (taken from the store
    // with it) while it stays the same.
    void ZielIdSetzen(int linien);
    // The lines that may follow a line, by its number: the same at every depth but the last and in every
    // pass of the search (the store's, worked out when the line is first extended); at the last depth
    // only lines of the destination (worked out once for the destination's lines, taken from the store
    // with them).
    std::vector<std::unique_ptr<std::vector<TKandidat>>>& FAnschluesse;
    std::vector<std::unique_ptr<std::vector<TKandidat>>> FLetzteAnschluesse;
    // Per count of lines still to come and of fast lines (ErreichtMerker), by line number: Erreicht, -1
    // not yet known (as FLetzteAnschluesse).
    std::vector<std::vector<std::int8_t>> FErreicht;
    // Per kind of list, by line number: Kandidaten (the store's, kept as FErreicht).
    std::vector<std::vector<std::unique_ptr<std::vector<TKandidat>>>>& FGefiltert;
    std::vector<int> FIds;                // per depth: the number of line d of the current combination
    std::vector<std::int32_t> FUmstiege;  // per depth: the stop where line d is boarded
    std::vector<TRegelZaehler> FZaehler;  // per depth: the rule counts of lines 1..d
    // Per depth: the ranking values of lines 1..d of the current combination, known up to FRangBis.
    std::vector<TRang> FRang;
    int FRangBis = 0;
    double FStartFaktor = 0, FZielFaktor = 0;  // the start's and the destination's lines / 5
    // The complete combinations found while the enumeration runs (they become the list at its end), in
    // list order: ranking values and the place of their lines (all b of them) in FGefundenIds.
    // Dauer and Wert in one number (DauerWertSchluessel).
    struct TGefunden {
        std::int64_t Schluessel = 0;
        std::int32_t Ids = 0;
        std::int32_t Dauer() const { return static_cast<std::int32_t>(Schluessel >> 32); }
        std::int32_t Wert() const {
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(Schluessel) ^ 0x80000000u);
        }
    };
    // The buffers of the list are taken from the store while the build runs and given back at its end
    // (ListenPuffer), so every pass reuses them: a place of FGefundenIds (and of FGefundenKnoten) and a
    // position of FPfropfNaechste are written before they are read.
    std::vector<TGefunden> FGefunden;
    TUeberschreibpuffer<std::int32_t> FGefundenIds;
    std::vector<std::int32_t> FFreiePlaetze;  // places in FGefundenIds no entry holds, the next one last
    void ListenPuffer();
    const std::int32_t* GefundenIds(const TGefunden& g) const {
        return FGefundenIds.data() + static_cast<std::ptrdiff_t>(g.Ids);
    }
    // The graft index. The prefixes (lines 1..d) of the combinations found are numbered as a tree (node 0
    // the empty prefix); a prefix whose lines before d all have a peculiarity record belongs to a bucket,
    // its classes before d and line d: the prefixes that may stand in for each other. While the list is
    // indexed (FPfropfStand), a prefix node links the positions of its combinations in ascending order
    // (FPfropfNaechste, per position and depth) and a bucket links its prefixes in the order of their
    // first positions; each depth is indexed when it is asked (FIndexiert). A list shortened (sorted)
    // starts a new Stand.
    struct TPfropfKnoten {
        int Klassen = -1;  // the classes of lines 1..d as a node of their own, -1 when a line has no record
        int Eimer = -1;    // the bucket, -1 when a line before d has no record
        int Stand = -1;
        int Erste = -1, Letzte = -1;  // positions of the combinations with this prefix
        int NaechsteGruppe = -1;      // the next prefix of the bucket
    };
    struct TPfropfEimer {
        int Stand = -1;
        int Erste = -1, Letzte = -1;  // prefix nodes
    };
    std::vector<TPfropfKnoten> FPfropfKnoten;
    std::vector<TPfropfEimer> FPfropfEimer;
    std::unordered_map<std::uint64_t, int> FKnotenNach;   // (prefix node, line) -> prefix node
    std::unordered_map<std::uint64_t, int> FKlassenNach;  // (classes node, class) -> classes node
    std::unordered_map<std::uint64_t, int> FEimerNach;    // (classes node, line) -> bucket
    int FKlassenKnoten = 1;                               // classes nodes so far (0: no lines)
    std::vector<int> FAktKnoten;  // per depth: the prefix node of the current combination, up to FKnotenBis
    int FKnotenBis = 0;
    // Per combination found, beside its lines: the prefix nodes of its depths 1 .. FLinien - 3 (-1 below
    // a line without a record).
    TUeberschreibpuffer<std::int32_t> FGefundenKnoten;
    TUeberschreibpuffer<int> FPfropfNaechste;
    int FPfropfStand = 0;
    std::vector<int> FIndexiert;  // per depth: the positions in its index
    // The dead ends by their length and last line: their positions in Sackgassen.
    std::unordered_map<std::int64_t, std::vector<int>> FSackgassenIndex;
    std::vector<int> FPfropfIds;
    std::vector<int> FSchwaenze;            // the tails of the grafts of one prefix, one after the other
    TMyStringList FNamen;                   // the names of one combination while the list is made
    bool FNachtbusGefunden = false;         // a combination of the list as made has a night bus
    std::vector<TLinienWerte>& FWerte;      // the store's
    TStatistiken& FStatistiken;             // the store's
    std::vector<std::uint8_t> FWerteImBau;  // by line number: its values were asked in this build
    std::vector<std::int32_t> FStartTakte;  // by line number: StartTakt, KeinTakt not yet known
    static constexpr std::int32_t KeinTakt = INT32_MIN;
    std::vector<std::string> FGemeldet;
};
