/*
 * Collects, per line with its direction letter removed, the stop sequences of the active trips and
 * sorts each by shape. Durchsuchen empties the list and walks the store's index. For each usable
 * plan it turns every trip's rows into assigned stop numbers and passes them to the line's
 * Aufnehmen, which keeps only routes not contained in longer ones. FahrtwegArt sets the class each
 * time a route is stored or replaced; Anzahl and Bericht only read the finished list.
 */
#include "timetable_window/werkzeuge/SchleifenUndStichfahrten.h"

#include <algorithm>
#include <memory>
#include <set>

#include "timetable/grund/LinienName.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// True when the entries from von to bis (both included, cut at the end of s) are pairwise
// distinct; an empty range gives true.
bool Verschieden(const std::vector<std::int32_t>& s, std::size_t von, std::size_t bis) {
    std::set<std::int32_t> gesehen;
    for (std::size_t i = von; i <= bis && i < s.size(); ++i)
        if (!gesehen.insert(s[i]).second) return false;
    return true;
}

// The route occurs in the longer one as a contiguous run.
bool Enthalten(const std::vector<std::int32_t>& kurz, const std::vector<std::int32_t>& lang) {
    return kurz.size() <= lang.size() &&
           std::search(lang.begin(), lang.end(), kurz.begin(), kurz.end()) != lang.end();
}

constexpr int MaxBerichtLinien = 10;

}  // namespace

// The tests run as normal, ring, lollipop, out-and-back, and the first match wins; k counts
// leading stops mirrored by trailing ones. For example, {1,2,3,4,5,2,1} has k = 2 and distinct
// s[2..6], so it gives 3, while {1,2,3,2,1} has k = 2 = n / 2, so it gives 4.
int FahrtwegArt(const std::vector<std::int32_t>& s) {
    const std::size_t n = s.size();
    if (n > 1 && Verschieden(s, 0, n - 1)) return 1;
    if (n > 3 && s[0] == s[n - 1] && Verschieden(s, 1, n - 2)) return 2;
    // The mirror scan stops before it meets itself: k reaches at most n / 2 for odd n and stays
    // below n / 2 for even n.
    const std::size_t grenze = n % 2 == 1 ? n / 2 : (n >= 2 ? n / 2 - 1 : 0);
    std::size_t k = 0;
    while (k < grenze && s[k] == s[n - 1 - k]) ++k;
    // A lollipop needs a stem of two or more mirrored stops, and from the loop onward no stop may
    // repeat.
    if (n > 5 && k > 1 && k < n / 2 && Verschieden(s, k, n - 1)) return 3;
    if (n > 2 && n % 2 == 1 && k == n / 2 && Verschieden(s, 0, n / 2)) return 4;
    return 0;
}

// The names of classes 2 to 4 open a parenthesis that Bericht fills with line names and closes
// with " ...)".
const char* FahrtwegArtName(int art) {
    switch (art) {
        case 1:
            return " normale";
        case 2:
            return " ringförmig (";
        case 3:
            return " lolliförmig (";
        case 4:
            return " jojoförmig (";
        default:
            return " andere";
    }
}

// The route inside the new one is replaced before the reverse test, so an equal route overwrites
// its twin instead of being added again. Example: with {1,2,3} stored, {0,1,2,3,4} replaces it and
// {2,3} is then dropped.
void TSSFFahrtwege::Aufnehmen(const std::vector<std::int32_t>& haltestellen) {
    for (int i = 0; i < Count(); ++i) {
        TSSFFahrtweg* weg = Items(i);
        if (Enthalten(weg->Haltestellen, haltestellen)) {
            weg->Haltestellen = haltestellen;
            weg->Art = FahrtwegArt(haltestellen);
            return;
        }
    }
    for (int i = 0; i < Count(); ++i)
        if (Enthalten(haltestellen, Items(i)->Haltestellen)) return;
    auto weg = std::make_unique<TSSFFahrtweg>();
    weg->Haltestellen = haltestellen;
    weg->Art = FahrtwegArt(haltestellen);
    Add(std::move(weg));
}

bool TSSFFahrtwege::HatArt(int art) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Art == art) return true;
    return false;
}

void TSSFLinien::Durchsuchen(TGesamtfahrplan& gesamtfahrplan,
                             const std::function<void(const std::string&)>& fortschritt) {
    Clear();
    for (int p = 0; p < gesamtfahrplan.Index.Count(); ++p) {
        const TGesamtfahrplanIndexEintrag eintrag = gesamtfahrplan.Index.GetEintrag(p);
        if (eintrag.VTag < 1 || eintrag.VTag > 3) continue;
        std::shared_ptr<TLinienPlan> plan = gesamtfahrplan.LinienPlanHolen(eintrag.Linie, eintrag.VTag);
        if (!plan || plan->Geltungszeit == "XXX") continue;
        // freigabe's destructor releases the lock at the end of each pass, also when fortschritt
        // or a plan call throws.
        gesamtfahrplan.LinienPlanSperren(plan.get());
        struct TFreigabe {
            TGesamtfahrplan& G;
            const TLinienPlan* P;
            ~TFreigabe() { G.LinienPlanFreigeben(P); }
        } freigabe{gesamtfahrplan, plan.get()};
        if (fortschritt) fortschritt("Linie: " + eintrag.Linie);
        // Both directions share one entry, so VMittel comes from the first plan met for the line.
        const std::string linie = LinieOhneRichtung(eintrag.Linie);
        TSSFFahrtwege* wege = Finden(linie);
        if (!wege) {
            auto neu = std::make_unique<TSSFFahrtwege>();
            neu->Linie = linie;
            neu->VMittel = plan->VMittel;
            wege = neu.get();
            Add(std::move(neu));
        }
        THStZeilen folge;
        for (int f = 1; f <= plan->GetFahrtenAnzahl(); ++f) {
            if (!plan->IstFahrtAktiv(f)) continue;
            const int n = plan->FahrtHStFolge(f, false, folge);
            if (n < 2) continue;
            std::vector<std::int32_t> route;
            for (int i = 0; i < n; ++i) {
                const int zeile = folge.Zeilen[static_cast<std::size_t>(i)];
                // Consecutive rows with the same assigned stop and stop point collapse into one
                // entry, and the last row of such a run is the one kept.
                if (i + 1 < n) {
                    const int naechste = folge.Zeilen[static_cast<std::size_t>(i + 1)];
                    if (plan->ZugeordneteHStNummer[static_cast<std::size_t>(zeile)] ==
                            plan->ZugeordneteHStNummer[static_cast<std::size_t>(naechste)] &&
                        plan->GetHaltepunkt(zeile) == plan->GetHaltepunkt(naechste))
                        continue;
                }
                route.push_back(plan->ZugeordneteHStNummer[static_cast<std::size_t>(zeile)]);
            }
            wege->Aufnehmen(route);
        }
    }
}

int TSSFLinien::IndexOf(const std::string& linie) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Linie == linie) return i;
    return -1;
}

TSSFFahrtwege* TSSFLinien::Finden(const std::string& linie) const {
    const int i = IndexOf(linie);
    return i >= 0 ? Items(i) : nullptr;
}

int TSSFLinien::Anzahl(int art) const {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        for (int k = 0; k < Items(i)->Count(); ++k)
            if (art == -1 || Items(i)->Items(k)->Art == art) ++n;
    return n;
}

std::string TSSFLinien::Bericht() const {
    auto linien = [this](int art) {
        std::string text;
        int n = 0;
        // At most MaxBerichtLinien names appear, in list order, and each line appears once even
        // when several of its routes have the class.
        for (int i = 0; i < Count() && n < MaxBerichtLinien; ++i) {
            if (!Items(i)->HatArt(art)) continue;
            text += (n > 0 ? " " : "") + Items(i)->Linie;
            ++n;
        }
        return text;
    };
    std::string text = std::to_string(Anzahl(-1)) + " Fahrtwege auf " + std::to_string(Count()) +
                       " Linien gefunden:\r" + std::to_string(Anzahl(1)) + FahrtwegArtName(1) + "\r";
    for (int art = 2; art <= 4; ++art)
        text += std::to_string(Anzahl(art)) + FahrtwegArtName(art) + linien(art) + " ...)\r";
    return text + std::to_string(Anzahl(0)) + FahrtwegArtName(0);
}
