#pragma once
// What the transfer rules answer method A about the rows of the day timetable's plans, kept across
// searches: for a line arriving at a row of its plan, the transfer-time groups of the row's stop for the
// line, the line's class there by the rules (TVerbindungssuche::LinienKlasse without the special wishes),
// and the rule's minutes into each group per search direction and half of the day (scaled by the special
// wishes' factor, before the stop's increase, which may change between searches); besides, the group a
// line arriving in a class boards a plan in (UmsteigeRegelKennung). The texts of groups, classes and
// contexts are numbered here once, so that a text keeps its number from search to search.
//
// The answers hold while the rules they were read from do: the transfer-time table (the same object,
// rule count and state, TUmsteigezeiten::Stand), the stop table, the explicit transfers and the line list
// (the same objects and counts), the default transfer minutes and the factor. A search aligns the tafel
// first (Abgleichen); any difference empties it, the text numbers excepted.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "planner/verkettung/SchluesselTabelle.h"

class TPlanTabelle;
class TUmsteigezeit;
class TUmsteigezeiten;
struct TPlanerUmgebung;

class TUmstiegsTafel {
public:
    // The answers for a line arriving at one row of its plan.
    struct TZeile {
        bool Bekannt = false;
        std::vector<int> GruppenNr;  // the groups of the row's stop for the line, as text numbers
        int KlasseNr = 0;            // the line's class at the stop by the rules, as a text number
        int LinieNr = 0;             // the plan's line (TPlanTabelle::Linie) as a text number
        // Per group the rule's scaled minutes into it: departure search by day and at night, arrival
        // search by day and at night; Unbekannt until asked.
        std::vector<std::array<int, 4>> Minuten;
    };
    static constexpr int Unbekannt = std::numeric_limits<int>::min();

    // Empties the tafel (but for the text numbers) unless its answers were read from these transfer
    // rules (nullptr: none) and the tables the environment holds now, with these default minutes and this
    // factor.
    void Abgleichen(const TPlanerUmgebung& umgebung, const TUmsteigezeiten* umsteigezeiten, double faktor);

    // The answers for the line (with direction letter, as the plan was fetched) arriving at the row of the
    // plan's table; the groups and the class are worked out on first use, the minutes by Minuten.
    TZeile& Zeile(const TPlanerUmgebung& umgebung, const std::shared_ptr<const TPlanTabelle>& tabelle,
                  int varianteNr, int zeile);
    // The rule's minutes of changing from the plan's line at the row (its stop hst) into group gi of the
    // stop, at the time (minutes) or, searching backwards (ankunft), from that group into the plan's
    // line: the minutes of the first active rule times the factor, the default minutes when none names
    // the pair (0 with a footpath), before the stop's increase. KeinUmstieg without transfer rules or for
    // a group of one trip ("$..."): no minutes, no increase.
    int Minuten(const TPlanTabelle& plan, std::int32_t hst, TZeile& zeile, std::size_t gi, bool ankunft,
                int minuten) {
        const int gemerkt = zeile.Minuten[gi][(ankunft ? 2 : 0) + (Nacht(minuten) ? 1 : 0)];
        return gemerkt != Unbekannt ? gemerkt : MinutenLesen(plan, hst, zeile, gi, ankunft, minuten);
    }
    static constexpr int KeinUmstieg = Unbekannt + 1;
    // The half of the day whose rules apply at the time (minutes): the night, 0:00 to 4:59 of the day
    // and of the next.
    static bool Nacht(int minuten) {
        return (minuten >= 0 && minuten < 300) || (minuten >= 1440 && minuten < 1740);
    }
    // The group of the rules (UmsteigeRegelKennung) for boarding the plan of the line abVariante (mode
    // vmAb) at the stop after arriving by linie (mode vmAn) of the class klasseNr, as a text number.
    int RegelKennungNr(std::int32_t hst, int klasseNr, const std::string& linie, int vmAn, int abVarianteNr,
                       int vmAb);

    // Counts up whenever the tafel is emptied: the answers (TZeile) handed out before are gone.
    std::uint64_t Leerungen() const { return FLeerungen; }

    // A text as a number: equal texts, equal numbers, for as long as the tafel lives.
    int TextNr(const std::string& text);
    const std::string& Text(int nr) const { return *FTexte[static_cast<std::size_t>(nr)]; }
    // The number of a group text's first part, up to its first '~' (a pattern's exceptions follow there):
    // the group a node of that context allows to board.
    int ErlaubtNr(int kontextNr);

private:
    int MinutenLesen(const TPlanTabelle& plan, std::int32_t hst, TZeile& zeile, std::size_t gi, bool ankunft,
                     int minuten);
    // The keys under which a rule names a line (TUmsteigezeiten::LinienSchluessel) of the text number
    // with the mode code, worked out once.
    const std::array<std::string, 3>& Schluessel(int textNr, int verkehrsmittel);
    // The transfer-time groups of a stop for a line arriving there (the line's text number).
    std::vector<std::string> Gruppen(const TPlanerUmgebung& umgebung, std::int32_t hst, int linieNr,
                                     int verkehrsmittel);
    // The class of a line at a stop by the rules: the line itself when an explicit transfer names it,
    // else the transfer rules of the stop that name it with their side, and whether it is a footpath.
    std::string Klasse(const TPlanerUmgebung& umgebung, std::int32_t hst, int linieNr, int verkehrsmittel);
    void Leeren();

    struct TStand {
        const TUmsteigezeiten* Umsteigezeiten = nullptr;
        std::uint64_t UmsteigezeitenStand = 0;
        int UmsteigezeitenAnzahl = -1;
        const void* HStTabelle = nullptr;
        int HStTabelleAnzahl = -1;
        const void* ExplizitUmsteigen = nullptr;
        int ExplizitUmsteigenAnzahl = -1;
        const void* Linienliste = nullptr;
        int LinienAnzahl = -1;
        std::int32_t Standard = 0;
        double Faktor = 1.0;
        bool operator==(const TStand&) const = default;
    };
    TStand FStand;
    std::uint64_t FLeerungen = 0;

    struct TTabelle {
        std::weak_ptr<const TPlanTabelle> Tabelle;
        int VarianteNr = -1;
        std::vector<TZeile> Zeilen;  // by row
    };
    std::unordered_map<const TPlanTabelle*, TTabelle> FTabellen;
    // The answers of RegelKennungNr by stop and class (A), arriving mode and boarding variant (B) and
    // boarding mode (C), in one flat table: it is asked for every line boarded at every stop reached.
    static TZahlenSchluessel KennungSchluessel(std::int32_t hst, int klasseNr, int vmAn, int abNr, int vmAb);
    TSchluesselTabelle<int> FKennungen;
    // Schluessel by text number and mode code (the keys depend on the line list, which the stand holds).
    std::unordered_map<std::uint64_t, std::array<std::string, 3>> FSchluessel;

    std::unordered_map<std::string, int> FTextNr;
    std::vector<const std::string*> FTexte;                     // the texts of FTextNr by number
    std::vector<int> FErlaubtNr;                                // by text number, -2 until worked out
    std::vector<std::pair<int, const TUmsteigezeit*>> FRegeln;  // the rules of one stop, reused
};
