/*
 * Implements the transfer-time rule table and its per-stop index. Loading and clearing drop the
 * index, and the first query rebuilds it. The rebuild also happens when the rule count has changed
 * since the last build. For each stop the index keeps the rules in file order and, per line key,
 * the ascending numbers of the rules naming that key in LIN1 or LIN2. ErsteRegel walks these
 * number lists from both directions of a match in increasing order and rechecks each candidate
 * against the table, so it returns the rule a plain file-order scan would. Umsteigezeit and
 * UmsteigeRegelKennung build their answers on that rule or on the defaults.
 */
#include "timetable/umsteigen/Umsteigezeiten.h"

#include <algorithm>
#include <limits>

#include "foundation/system/Runden.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/QDSZeilenPruefung.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/linien/LinienVerkehrsmittel.h"

namespace {

// A Basis of this value makes Umsteigezeit answer 0 minutes, whatever a rule says.
constexpr std::int32_t KeinUmstieg = -999;

// Confirms a candidate the index suggested by checking the rule's own list against each of the
// three keys, so an index built before an in-place edit of the lists cannot yield a wrong match.
bool NenntLinie(const TMyStringList& liste, const TUmsteigezeiten::TLinienSchluessel& schluessel) {
    for (const std::string& s : schluessel)
        if (liste.Contains(s)) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TUmsteigezeit

const std::array<TQDSFeld<TUmsteigezeit>, 7> TUmsteigezeit::Felder = {{
    {"AKT", &TUmsteigezeit::AKT},
    {"NACHT", &TUmsteigezeit::NACHT},
    {"HST", &TUmsteigezeit::HST, &GanzzahlSpalte<&TUmsteigezeit::HST>},
    {"MIN", &TUmsteigezeit::MIN, &GanzzahlSpalte<&TUmsteigezeit::MIN>},
    {"LIN1", &TUmsteigezeit::LIN1},
    {"LIN2", &TUmsteigezeit::LIN2},
    {"HSTNAME", &TUmsteigezeit::HSTNAME},
}};

// Clear gives a fresh record the defaults, so a record never filled from a file line reads as an
// active day rule with empty lists.
TUmsteigezeit::TUmsteigezeit(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    Clear();
}

void TUmsteigezeit::Clear() {
    AKT = true;
    NACHT = false;
    HST = 0;
    MIN = 0;
    LIN1.Clear();
    LIN2.Clear();
    HSTNAME.clear();
    Lesefehler.clear();
}

// ---------------------------------------------------------------------------------------------------
// TUmsteigezeiten

TUmsteigezeiten::TUmsteigezeiten(THaltestellen* haltestellen, std::int32_t tag)
    : TQDSTabelle(tag, &QDSRecErzeugen<TUmsteigezeit>), Haltestellen(haltestellen) {
    Header.SetSemicolonText("AKT;NACHT;HST;MIN;LIN1;LIN2;HSTNAME");
    DOSKonvertierung = true;
}

void TUmsteigezeiten::Clear() {
    // The index goes before the records do, and Stand rises, so holders of earlier answers see
    // that the rules changed.
    IndexVerwerfen();
    TQDSTabelle::Clear();
}

std::int32_t TUmsteigezeiten::LoadFromFile(const std::string& dateiName) {
    // Dropped before reading because IndexSicherstellen checks only the count: a reload with the
    // same number of rules would otherwise keep the old index.
    IndexVerwerfen();
    return QDSTabelleZeilengeprueftLaden<TUmsteigezeit>(*this, dateiName);
}

void TUmsteigezeiten::Load(const std::string& dateiName) {
    LoadFromFile(dateiName);
}

void TUmsteigezeiten::Save(const std::string& dateiName) {
    SaveToFile(dateiName);
}

TUmsteigezeit* TUmsteigezeiten::Items(int index) const {
    if (index >= Count()) return dynamic_cast<TUmsteigezeit*>(First());
    return dynamic_cast<TUmsteigezeit*>(TQDSTabelle::Items(index));
}

TUmsteigezeiten::TLinienSchluessel TUmsteigezeiten::LinienSchluessel(const std::string& linie,
                                                                     int verkehrsmittel) {
    // The keys run from most to least specific; UmsteigeRegelKennung relies on this order. For
    // example, "123H" gives "123H", then "123", then a pattern.
    TLinienSchluessel s;
    s[0] = linie;
    s[1] = LinieOhneRichtung(linie);
    // With a mode code the pattern comes from the code; with vmKeins it comes from the name
    // without direction letter.
    s[2] = verkehrsmittel != vmKeins ? VerkehrsmittelMuster(verkehrsmittel) : LinienMuster(s[1]);
    return s;
}

void TUmsteigezeiten::IndexVerwerfen() const {
    FIndex.clear();
    FIndexGueltig = false;
    // Stand rises on every drop, so a caller comparing it sees a possible change even when the
    // count stayed the same.
    ++FStand;
}

void TUmsteigezeiten::IndexSicherstellen() const {
    // The count check catches rules added or removed since the build. Same-count edits of HST or
    // the lists are seen only through IndexVerwerfen.
    if (FIndexGueltig && FIndexAnzahl == Count()) return;
    FIndex.clear();
    for (int i = 0; i < Count(); ++i) {
        const auto* regel = dynamic_cast<const TUmsteigezeit*>(TQDSTabelle::Items(i));
        // Records that are no TUmsteigezeit are not indexed and so never match.
        if (!regel) continue;
        THStRegeln& hst = FIndex[regel->HST];
        // The number counts within this stop's rules, not the table. The third rule of stop 7 gets
        // 2, wherever it stands in the file.
        const int nummer = static_cast<int>(hst.Regeln.size());
        hst.Regeln.push_back({i, regel});
        for (const std::string& eintrag : regel->LIN1) {
            std::vector<int>& nummern = hst.NachSchluessel[eintrag].Lin1;
            // Rules are visited in increasing number, so each list stays ascending. The back check
            // keeps an entry listed twice in one rule from adding its number twice. TVereinigung's
            // lower_bound needs both properties.
            if (nummern.empty() || nummern.back() != nummer) nummern.push_back(nummer);
        }
        for (const std::string& eintrag : regel->LIN2) {
            std::vector<int>& nummern = hst.NachSchluessel[eintrag].Lin2;
            if (nummern.empty() || nummern.back() != nummer) nummern.push_back(nummer);
        }
    }
    // Stored so a later change in the number of rules forces a rebuild.
    FIndexAnzahl = Count();
    FIndexGueltig = true;
}

void TUmsteigezeiten::RegelnAnHSt(std::int32_t hst,
                                  std::vector<std::pair<int, const TUmsteigezeit*>>& regeln) const {
    // Cleared first, so an unknown stop leaves the vector empty.
    regeln.clear();
    IndexSicherstellen();
    const auto gefunden = FIndex.find(hst);
    if (gefunden == FIndex.end()) return;
    // An entry counts only while the table still holds that very record at its position and its
    // HST still names this stop.
    for (const TIndexRegel& eintrag : gefunden->second.Regeln)
        if (eintrag.Position < Count() && TQDSTabelle::Items(eintrag.Position) == eintrag.Regel &&
            eintrag.Regel->HST == hst)
            regeln.emplace_back(eintrag.Position, eintrag.Regel);
}

namespace {

// Larger than any rule number, so std::min of the two ways picks a real candidate while one
// remains.
constexpr int KeineNummer = std::numeric_limits<int>::max();

// The ascending union of up to three ascending number lists (the rules naming one of a line's keys on
// one side), walked without copying.
class TVereinigung {
public:
    void Hinzufuegen(const std::vector<int>& liste) {
        // SeitenSammeln adds at most one list per key and side, and there are three keys, so
        // FListen never overflows. Empty lists are skipped so Aktuell has fewer heads to scan.
        if (!liste.empty()) FListen[FAnzahl++] = {liste.data(), liste.data() + liste.size()};
    }
    // The smallest number not yet passed; KeineNummer at the end.
    int Aktuell() const {
        int kleinste = KeineNummer;
        for (int k = 0; k < FAnzahl; ++k)
            if (FListen[k].first != FListen[k].second) kleinste = std::min(kleinste, *FListen[k].first);
        return kleinste;
    }
    // Passes every number below the given one.
    void Bis(int nummer) {
        // lower_bound moves each head to its first number not below the given one; a list already
        // past it stays where it is.
        for (int k = 0; k < FAnzahl; ++k)
            FListen[k].first = std::lower_bound(FListen[k].first, FListen[k].second, nummer);
    }

private:
    std::array<std::pair<const int*, const int*>, 3> FListen{};
    int FAnzahl = 0;
};

// Adds the rule numbers of each key of a line to the unions of the rules naming it in LIN1 and in LIN2.
template <class TNachSchluessel>
void SeitenSammeln(const TNachSchluessel& nachSchluessel, const TUmsteigezeiten::TLinienSchluessel& linie,
                   TVereinigung& lin1, TVereinigung& lin2) {
    // A key no rule of the stop names adds nothing to either union.
    for (const std::string& schluessel : linie) {
        const auto it = nachSchluessel.find(schluessel);
        if (it == nachSchluessel.end()) continue;
        lin1.Hinzufuegen(it->second.Lin1);
        lin2.Hinzufuegen(it->second.Lin2);
    }
}

// The rule is active, and a night rule only at night.
bool GiltZurZeit(const TUmsteigezeit& regel, int zeit) {
    return regel.AKT && (!regel.NACHT || TUmsteigezeit::IstNachtzeit(zeit));
}

// The smallest number in both unions (not below their current positions); KeineNummer when none.
int NaechsteGemeinsame(TVereinigung& a, TVereinigung& b) {
    // Leapfrogs the two unions until their heads meet. For example, a {0,3,5} and b {2,5}: a moves
    // to 3, b to 5, a to 5, and 5 is returned.
    while (true) {
        const int x = a.Aktuell();
        const int y = b.Aktuell();
        // Once either union is used up, no further common number can exist.
        if (x == KeineNummer || y == KeineNummer) return KeineNummer;
        if (x == y) return x;
        if (x < y)
            a.Bis(y);
        else
            b.Bis(x);
    }
}

}  // namespace

const TUmsteigezeit* TUmsteigezeiten::ErsteRegel(std::int32_t hst, const TLinienSchluessel& an,
                                                 const TLinienSchluessel& ab, bool nurAktuelle, int zeit,
                                                 bool& abfahrtInLin2) const {
    IndexSicherstellen();
    const auto gefunden = FIndex.find(hst);
    // A stop with no rules has no entry in the index.
    if (gefunden == FIndex.end()) return nullptr;
    const THStRegeln& regeln = gefunden->second;

    // A rule matches in one of two ways: LIN1 names the arriving and LIN2 the departing line (way 1), or
    // LIN1 the departing and LIN2 the arriving line (way 2). The rules of each way are the common numbers
    // of two unions; the first rule in file order of either way that passes the filter is the answer.
    TVereinigung anLin1, abLin2, abLin1, anLin2;
    // The arriving keys fill the LIN1 and LIN2 unions of the arriving line, and the departing keys
    // those of the departing line. The pairs are then crossed for the two ways.
    SeitenSammeln(regeln.NachSchluessel, an, anLin1, anLin2);
    SeitenSammeln(regeln.NachSchluessel, ab, abLin1, abLin2);
    int weg1 = NaechsteGemeinsame(anLin1, abLin2);
    int weg2 = NaechsteGemeinsame(abLin1, anLin2);
    while (true) {
        // The smaller of the two next candidates comes first in file order. When both ways reach
        // the same rule, way 1 is tried first, so that rule reports abfahrtInLin2 true.
        const int nummer = std::min(weg1, weg2);
        if (nummer == KeineNummer) return nullptr;
        const TIndexRegel& eintrag = regeln.Regeln[static_cast<std::size_t>(nummer)];
        // A record no longer at its indexed position is treated as missing rather than
        // dereferenced.
        const TUmsteigezeit* regel =
            eintrag.Position < Count() && TQDSTabelle::Items(eintrag.Position) == eintrag.Regel
                ? eintrag.Regel
                : nullptr;
        if (regel && regel->HST == hst && (!nurAktuelle || GiltZurZeit(*regel, zeit))) {
            // The lists are rechecked here because the index may predate an in-place edit.
            if (weg1 == nummer && NenntLinie(regel->LIN1, an) && NenntLinie(regel->LIN2, ab)) {
                abfahrtInLin2 = true;
                return regel;
            }
            if (weg2 == nummer && NenntLinie(regel->LIN1, ab) && NenntLinie(regel->LIN2, an)) {
                abfahrtInLin2 = false;
                return regel;
            }
        }
        // Only the ways that produced this number move past it. With weg1 4 and weg2 7, way 1
        // moves on while 7 waits.
        if (weg1 == nummer) {
            anLin1.Bis(nummer + 1);
            abLin2.Bis(nummer + 1);
            weg1 = NaechsteGemeinsame(anLin1, abLin2);
        }
        if (weg2 == nummer) {
            abLin1.Bis(nummer + 1);
            anLin2.Bis(nummer + 1);
            weg2 = NaechsteGemeinsame(abLin1, anLin2);
        }
    }
}

TUmsteigezeiten::TAntwort TUmsteigezeiten::Umsteigezeit(const TAnfrage& f) const {
    return Umsteigezeit(f, LinienSchluessel(f.AnkunftLinie, f.VmAnkunft),
                        LinienSchluessel(f.AbfahrtLinie, f.VmAbfahrt));
}

TUmsteigezeiten::TAntwort TUmsteigezeiten::Umsteigezeit(const TAnfrage& f, const TLinienSchluessel& an,
                                                        const TLinienSchluessel& ab) const {
    TAntwort antwort;
    bool abfahrtInLin2 = false;
    std::int32_t minuten;
    // Only active rules count, and night rules only when f.Zeit is a night time.
    if (const TUmsteigezeit* regel = ErsteRegel(f.HSt, an, ab, true, f.Zeit, abfahrtInLin2)) {
        minuten = regel->MIN;
        antwort.StandardVerwendet = false;
    } else {
        // Without a rule, a footpath on either side by its line name or by an "M*" pattern key
        // gives 0 minutes instead of the default.
        const bool fussweg = IstFusswegLinie(f.AnkunftLinie) || IstFusswegLinie(f.AbfahrtLinie) ||
                             an[2] == "M*" || ab[2] == "M*";
        minuten = fussweg ? 0 : f.StandardMinuten;
    }
    // For example, 3 minutes times 1.5 is 4.5, which rounds to 4; 5 times 1.5 is 7.5, which rounds
    // to 8 (halves to even).
    const std::int64_t skaliert = Runden(static_cast<double>(minuten) * f.Faktor);
    // Clamped so a large factor cannot overflow the narrowing to 32 bits.
    antwort.SkalierteMinuten = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        skaliert, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    // With Basis 2, MIN 3 and Faktor 1.5, SkalierteMinuten is 4 and Minuten is 6.
    antwort.Minuten = f.Basis == KeinUmstieg ? 0 : f.Basis + antwort.SkalierteMinuten;
    return antwort;
}

std::string TUmsteigezeiten::UmsteigeRegelKennung(std::int32_t hst, const std::string& ankunftLinie,
                                                  const std::string& abfahrtLinie, int vmAnkunft,
                                                  int vmAbfahrt) const {
    const TLinienSchluessel an = LinienSchluessel(ankunftLinie, vmAnkunft);
    const TLinienSchluessel ab = LinienSchluessel(abfahrtLinie, vmAbfahrt);
    bool abfahrtInLin2 = false;
    // Here every rule counts, inactive or night, so the time argument 0 plays no part.
    if (const TUmsteigezeit* regel = ErsteRegel(hst, an, ab, false, 0, abfahrtInLin2)) {
        // Way 1 names the departing line in LIN2 and way 2 in LIN1.
        const TMyStringList& seite = abfahrtInLin2 ? regel->LIN2 : regel->LIN1;
        // Keys are tried in order, so the full name wins over the name without direction letter,
        // which wins over the pattern.
        for (const std::string& s : ab)
            if (seite.Contains(s)) return s;
    }
    // A mode code decides on its own; the line list is asked only when no code is given.
    const bool fussweg = vmAbfahrt == vmFussweg || (vmAbfahrt == vmKeins && IstFusswegLinie(abfahrtLinie));
    return fussweg ? "M*" : "**";
}
