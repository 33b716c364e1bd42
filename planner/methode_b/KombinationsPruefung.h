#pragma once
// The check of a pass's line combinations against the line plans of the travel day: can the first line be
// boarded at the start, can each line be left for the next one at a common stop, can the last line be left
// at the destination, and does a trip of each line run within the check window of the request. Lines
// named without direction letter are resolved to H or R; the other directions are tried as variants, and
// with a line preset also the shorter variants. The usable combinations go into the finished list.
//
// One check object serves every pass of a search (TPlanerSuchschritte keeps it). The plans of a pass are
// fetched once per line name and held (pinned in the store) while the pass's check runs, at most
// PlaeneGepinntHoechstens of them at a time, and let go at its end; the loops over trips and rows allocate
// nothing. The check numbers the lines it meets and works with those numbers: the names a line resolves
// to, the change rows between two lines and the answer for a line between its neighbours are found once
// per search (an answer as long as the request, the check window and the lines barred at start and
// destination stay as they were), and the combinations already in the pass's finished list are kept as
// number sequences. The cancel flag PrufAbbruch is seen after every combination and inside the variant
// loops.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "planner/grund/EreignisTakt.h"
#include "planner/methode_b/LinKombi.h"
#include "planner/verkettung/Fahrtsuche.h"
#include "planner/verkettung/SchluesselTabelle.h"
#include "planner/verkettung/Tagesfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

class TFahrtwunsch;
struct TSuchZustand;
struct TPlanerUmgebung;

// The plans of one pass by line name: fetched once for the travel day and pinned until the object goes;
// but of more plans than PlaeneGepinntHoechstens the one used longest ago is let go and fetched again
// when it is asked for next.
class TPassPlaene {
public:
    TPassPlaene(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch);
    TPassPlaene(const TPassPlaene&) = delete;
    TPassPlaene& operator=(const TPassPlaene&) = delete;

    // The plan of the line for the travel day, nullptr when the store has none. The pointer holds until
    // the next plan is asked for; its table in the day timetable (tabelle, optional) while the object
    // lives.
    const TLinienPlan* Plan(const std::string& linie, const TPlanTabelle** tabelle = nullptr);
    // The store has a plan of the line for the travel day (through its index, without loading it).
    bool Vorhanden(const std::string& linie);
    // How often a plan was fetched from the store (each line once while the cache holds them all).
    int Abrufe() const { return FAbrufe; }

private:
    struct TEintrag : TAngehefteterPlan {
        bool Geholt = false;
        int Vorhanden = -1;
        std::shared_ptr<const TPlanTabelle> Tabelle;
    };

    const TPlanerUmgebung& FUmgebung;
    const TFahrtwunsch& FWunsch;
    std::unordered_map<std::string, TEintrag> FPlaene;
    TAngeheftetePlaene FGepinnt;  // after FPlaene: lets go of their plans before they go
    int FAbrufe = 0;
};

// Small numbers by one 64-bit key, for the answers the check asks again and again (TSchluesselTabelle);
// Wert{} stands for an answer not yet known.
template <class Wert>
class TZahlenTabelle {
public:
    // The value under the key, Wert{} when none was stored.
    Wert Lesen(std::uint64_t schluessel) const {
        const Wert* wert = FTabelle.Finden(schluessel);
        return wert ? *wert : Wert{};
    }
    // Stores a value (not Wert{}) under a key not yet stored.
    void Schreiben(std::uint64_t schluessel, Wert wert) { *FTabelle.Holen(schluessel).first = wert; }
    void Leeren() { FTabelle.Leeren(); }

private:
    // A search asks some hundred keys: room for them from the start.
    TSchluesselTabelle<Wert, std::uint64_t, 9> FTabelle;
};

class TKombinationsPruefung {
public:
    // Answers of LiniePrufen.
    static constexpr int Brauchbar = 0;
    static constexpr int KeineFahrtImFenster = 1;
    static constexpr int KeinPlan = 2;
    static constexpr int KeinEinstieg = 3;
    static constexpr int KeinAusstieg = 4;
    // In automatic mode at most this many combinations pass.
    static constexpr int MaxBestanden = 160;
    // In automatic mode the check takes a combination of as many lines as the pass's first one while
    // fewer than grenze have passed, a longer one while fewer than (grenze + MaxBestanden) / 2, and ends
    // when MaxBestanden have passed.
    static bool Nimmt(int anzahl, int ersteAnzahl, int bestanden, int grenze) {
        return anzahl == ersteAnzahl ? bestanden < grenze : bestanden < (grenze + MaxBestanden) / 2;
    }

    // The check for the passes of one search of the request, with the search's state.
    TKombinationsPruefung(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch, TSuchZustand& zustand);

    // One line between the previous (resolved; empty for the first line) and the next line (as named;
    // empty for the last): 0 usable, 1 no trip in the check window, 2 no plan, 3 no boarding, 4 no
    // alighting. A first or last line that cannot be used at the start or the destination is added to
    // the search state's StartSperrLinien or ZielSperrLinien.
    int LiniePrufen(const std::string& vorige, const std::string& linie, const std::string& naechste);
    // True when the combination fails; otherwise its lines carry their resolved direction letters (when
    // it fails, the lines before the failing one do). Sets Art.
    bool KombinationPrufen(TLinienKombination& kombination, char art);
    // The whole check of a pass's combinations (see TLinienKombinationen::Prufen); lets go of the pass's
    // plans at its end.
    void Prufen(TLinienKombinationen& kombinationen, TFertigeKombinationen& fertige,
                const TLinienKombination& aStern, int grenze);

    // The plans of the running pass (of the calls since the last pass, outside Prufen).
    TPassPlaene& Plaene();
    // The combinations the last pass checked with a line preset (all of them, and the direction variants
    // that passed). In automatic mode the checked combinations are those that passed, the finished list's
    // entries of kind 'A': this list stays empty.
    const TKombiListe& Gepruft() const { return FGepruft; }

private:
    // The check works with the lines of the search by number (0, 1, 2, ... in the order it meets their
    // names); Keine stands for no line (before the first, after the last).
    static constexpr int Keine = -1;
    struct TLinie {
        std::string Name;
        char Richtung = 0;    // 'H' or 'R' as LinienRichtung gives it, 0 without direction letter
        int Aufgeloest = -1;  // the line checked for the name: with "H" appended when the name has no
                              // direction letter and the store no plan of it; -1 not yet asked
        int Gegen = -1;       // LinieGegenrichtung, -1 not yet asked
        int NachR = -1;       // LinieOhneRichtung + "R", -1 not yet asked
        int Ohne = -1;        // LinieOhneRichtung, -1 not yet asked
    };
    const TLinie& Linie(int nummer) const { return FLinien[static_cast<std::size_t>(nummer)]; }
    int LinienNummer(const std::string& name);
    int NeueLinie(const std::string& name);
    int Aufgeloest(int linie) {
        const int a = FLinien[static_cast<std::size_t>(linie)].Aufgeloest;
        return a >= 0 ? a : AufgeloestSuchen(linie);
    }
    int AufgeloestSuchen(int linie);
    int Gegen(int linie);
    int NachR(int linie);
    int Ohne(int linie);
    // The numbers of the lines 1 .. Anzahl of the combination (a slot beyond its list as an empty name).
    void Nummern(const TLinienKombination& k, std::vector<int>& ziel);
    // Writes the names of the lines nummern[0 .. n - 1] into the slots 1 .. n where they differ.
    void NamenSetzen(TLinienKombination& k, const int* nummern, int n) const;
    bool Abbruch() const { return K && K->PrufAbbruch; }

    // KombinationPrufen without aligning the answers: the lines of k by number into FNamen, as resolved
    // into FGeprueft; sets Art and the names that passed. The count of lines that passed.
    int NamenPruefen(TLinienKombination& k, char art);
    // KombinationPrufen on numbers: the lines linien[0 .. n - 1] as named, their resolved numbers into
    // aufgeloest (not the same array); the count of lines that passed, n when the combination passes.
    int LinienPruefen(const int* linien, int n, int* aufgeloest);
    // One place of it: the line linie as named between the resolved previous line and the next line as
    // named; the line that passed (resolved, or in the other direction), Keine when neither does.
    int StelleRechnen(int vorige, int linie, int naechste);
    // LiniePrufen on numbers, each answer found once while the request, the check window and the lines
    // barred at start and destination stay as they were (StandAbgleichen, at the start of each pass and
    // of every call from outside).
    int LiniePrufen(int vorige, int linie, int naechste);
    int LinieRechnen(int vorige, int linie, int naechste);
    // What the answers of LiniePrufen depend on besides the plans of the travel day (which the check
    // reads for the whole search): when any of it differs from what the answers were given under, they go.
    struct TAntwortStand {
        std::int32_t Zeit1 = -1, ZeitArt = -1, Start = -1, Ziel = -1, Von = -1, Bis = -1;
        bool Explizit = false;
        std::vector<std::string> StartSperr, ZielSperr;
        bool operator==(const TAntwortStand&) const = default;
    };
    void StandLesen(TAntwortStand& stand) const;
    void StandAbgleichen();

    // The rows of the checked line where it is boarded (einstieg) or left, with their minutes: where one
    // changes from or to the other line, else at the start or destination. False when there is none.
    using TZeilenZeiten = std::array<const std::int16_t*, TLinienPlan::MaxHSt>;
    struct TLinienZeiten;
    bool ZeilenLesen(const TLinienPlan& plan, const TLinienZeiten& zeiten, int linie, int andere,
                     bool einstieg, THStZeilen& zeilen, TZeilenZeiten& minuten);
    // The table of the day before's plan of the plan's line whose trips from 24:00 on count for the
    // request (planner/verkettung/Vortagsfahrten.h), nullptr when none does; held in halter.
    const TPlanTabelle* VortagTabelle(const TLinienPlan& plan,
                                      std::shared_ptr<const TPlanTabelle>& halter) const;

    // The finished list holds a combination of the same lines.
    bool FertigEnthalten(const int* linien, int n);
    void FertigMerken(const int* linien, int n);
    void FertigMerken(const TLinienKombination& k);
    // k resolved to the lines linien[0 .. k.Anzahl - 1].
    void KombinationAufnehmen(const TLinienKombination& k, const int* linien);
    // The direction variants of the checked combination c (its lines linien[0 .. Anzahl - 1]), whose
    // lines were named with a direction letter where mitRichtung[k] (k = 1 .. Anzahl) is set.
    void Richtungsvarianten(const TLinienKombination& c, const std::vector<int>& linien,
                            const std::vector<char>& mitRichtung);
    // Its variants with two or more of the changeable lines FWechselbar ending in R (their lines in FC).
    void MehrereRichtungen(const TLinienKombination& c);
    // A copy of c with the lines linien[0 .. Anzahl - 1] and the kind letter goes into the finished list.
    void VarianteAufnehmen(const TLinienKombination& c, char art, const int* linien);
    void Teilkombinationen(int ab);
    void AStarVarianten(const TLinienKombination& aStern);
    void ListeDurchgehen(int grenze);

    const TPlanerUmgebung& FUmgebung;
    const TFahrtwunsch& FWunsch;
    TSuchZustand& FZustand;
    TLinienKombinationen* K = nullptr;  // the pass being checked
    std::optional<TPassPlaene> FPlaene;
    TFertigeKombinationen* FFertige = nullptr;

    std::vector<TLinie> FLinien;
    TNamenNummern FNummern;  // the numbers of the names
    // The answers of LiniePrufen + 1 by (previous line + 1, line, next line + 1), and those of
    // StelleRechnen + 2 by the same numbers packed into one.
    TZahlenTabelle<std::int8_t> FAntworten;
    TZahlenTabelle<int> FStellen;
    TAntwortStand FStand, FStandNeu;
    // The minutes by trip (TPlanTabelle::EinstiegMinuten, AusstiegMinuten) of the boarding and
    // alighting rows of the line LiniePrufen checks.
    TZeilenZeiten FEinZeiten{}, FAusZeiten{};
    // The change rows between two lines (UmsteigezeilenSuchen), asked once per search: by the other line
    // without direction letter (all the search looks at of it), the line checked and the side (boarding
    // from the other line, or alighting toward it).
    struct TUmstiegsZeilen {
        bool Gefunden = false;
        THStZeilen Zeilen;
    };
    std::unordered_map<std::uint64_t, TUmstiegsZeilen> FUmstiegsZeilen;
    // The line sequences of the pass's finished list.
    std::unordered_set<std::u32string> FFertigLinien;
    std::u32string FSchluessel;
    // Buffers of the combination being checked and its variants, kept across combinations.
    std::vector<int> FNamen, FGeprueft, FC, FVariante, FVarianteGeprueft, FWechselbar, FMerken;
    std::vector<char> FMitRichtung;
    TLinienKombination FKombination, FKopie, FAStarVariante;
    TKombiListe FGepruft;
    bool FVorgabe = false;
    TEreignisTakt FTakt;
};

namespace kombi_masken {
template <class F>
bool Rekursiv(int bit, int uebrig, std::uint64_t maske, F& f) {
    if (bit < 0) return maske == 0 || f(maske);
    if (!Rekursiv(bit - 1, uebrig, maske | (std::uint64_t{1} << bit), f)) return false;
    return uebrig <= 0 || Rekursiv(bit - 1, uebrig - 1, maske, f);
}
}  // namespace kombi_masken

// The bit masks over n lines (bit k - 1 = line k, n at most 64) that leave out at most auslassen lines,
// from all lines down to 1, in descending order. The callback f(std::uint64_t) returns false to stop.
template <class F>
void MaskenAbsteigend(int n, int auslassen, F&& f) {
    if (n < 1 || n > 64) return;
    kombi_masken::Rekursiv(n - 1, auslassen > 0 ? auslassen : 0, 0, f);
}
