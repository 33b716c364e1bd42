/*
 * Builds four transfer lists from the sample network and saves each one to a list file.
 * UmsteigeListenSchreiben calls the four writers in a fixed order, and each writer fills a fresh
 * table and saves it. Lines are sorted by transport mode, which TLinienModi looks up by line name;
 * it throws if a stop names a line that the network lacks. Every writer skips entries that are not
 * real stops and never visits index 0, so stop numbers are the indices into netz.Haltestellen.
 * AbschaltbareUmsteigeHaltestellen reads the same network but writes nothing and returns stop
 * numbers instead.
 */
#include "tools/beispiel/BeispielUmsteigen.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include "foundation/listen/IntegerList.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/umsteigen/BarrierefreieSpitzumstiege.h"
#include "timetable/umsteigen/ExplizitUmsteigen.h"
#include "timetable/umsteigen/Umsteigeknoten.h"
#include "timetable/umsteigen/Umsteigezeiten.h"
#include "tools/beispiel/BeispielNetz.h"

namespace {

// Transport mode by line name.
class TLinienModi {
public:
    // Builds the name-to-mode map once. If two lines share a name, emplace keeps the mode of the
    // first one.
    explicit TLinienModi(const TBeispielNetz& netz) {
        for (const TBeispielLinie& l : netz.Linien) FNachName.emplace(l.Name, l.VMittel);
    }
    int operator()(const std::string& name) const {
        auto it = FNachName.find(name);
        // A stop that names an unknown line stops the whole writer with std::logic_error instead
        // of being skipped.
        if (it == FNachName.end()) throw std::logic_error("Linie fehlt im Beispielnetz: " + name);
        return it->second;
    }

private:
    std::map<std::string, int> FNachName;
};

// Entries with an empty name or a leading '^' are not stops, and every writer here skips them.
bool IstEchteHaltestelle(const TBeispielHaltestelle& h) {
    return !h.Name.empty() && h.Name[0] != '^';
}

// The lines of a stop, split by kind.
struct THaltestellenLinien {
    std::vector<std::string> Alle, Zuege, Nachtbusse, OhneZuege, OhneNachtbusse, Strassenbahnen, Busse;
    std::vector<std::string> ZugMuster;  // mode patterns of the trains, each once
};

// Sorts the lines of h into the kind vectors in one pass, in the order of h.Linien, and one line
// can land in several of them. For example, a night bus goes into both Nachtbusse and OhneZuege.
// ZugMuster holds each mode pattern once, so two trains with the same pattern give a single entry.
THaltestellenLinien LinienDerHaltestelle(const TLinienModi& verkehrsmittel, const TBeispielHaltestelle& h) {
    THaltestellenLinien l;
    for (const std::string& name : h.Linien) {
        const int vm = verkehrsmittel(name);
        l.Alle.push_back(name);
        if (IstSchienenVerkehrsmittel(vm)) {
            l.Zuege.push_back(name);
            const std::string muster = VerkehrsmittelMuster(vm);
            if (std::find(l.ZugMuster.begin(), l.ZugMuster.end(), muster) == l.ZugMuster.end())
                l.ZugMuster.push_back(muster);
        } else {
            l.OhneZuege.push_back(name);
        }
        // The night-bus split does not depend on the train split above, so every line falls on
        // exactly one side of each split.
        if (vm == vmNachtBus)
            l.Nachtbusse.push_back(name);
        else
            l.OhneNachtbusse.push_back(name);
        if (vm == vmStrassenbahn) l.Strassenbahnen.push_back(name);
        if (vm == vmStadtBus) l.Busse.push_back(name);
    }
    return l;
}

// Clears the list first, so a reused list never keeps names from before.
void ListeSetzen(TMyStringList& liste, const std::vector<std::string>& namen) {
    liste.Clear();
    for (const std::string& n : namen) liste.Add(n);
}

// Fills one TUmsteigezeit, and ownership of it moves into the table through the unique_ptr.
void RegelHinzufuegen(TUmsteigezeiten& tabelle, int hst, const std::string& name, bool aktiv, bool nacht,
                      int minuten, const std::vector<std::string>& lin1,
                      const std::vector<std::string>& lin2) {
    auto regel = std::make_unique<TUmsteigezeit>();
    regel->AKT = aktiv;
    regel->NACHT = nacht;
    regel->HST = hst;
    regel->MIN = minuten;
    ListeSetzen(regel->LIN1, lin1);
    ListeSetzen(regel->LIN2, lin2);
    regel->HSTNAME = name;
    tabelle.Add(std::move(regel));
}

void UmsteigezeitenSchreiben(const std::string& datei, const TBeispielNetz& netz) {
    const TLinienModi verkehrsmittel(netz);
    TUmsteigezeiten tabelle;
    bool ersteHaltestelle = true;
    for (std::size_t nr = 1; nr < netz.Haltestellen.size(); ++nr) {
        const TBeispielHaltestelle& h = netz.Haltestellen[nr];
        // Only a stop served by two or more lines can have a transfer.
        if (!IstEchteHaltestelle(h) || h.Linien.size() < 2) continue;
        const int hst = static_cast<int>(nr);
        const THaltestellenLinien l = LinienDerHaltestelle(verkehrsmittel, h);
        // The first rule of the main hub is switched off: it must never count.
        if (ersteHaltestelle)
            RegelHinzufuegen(tabelle, hst, h.Name, false, false, UmsteigeMinutenInaktiv, l.Alle, l.Alle);
        // The flag is cleared after the first stop that qualifies, so the whole table gets exactly
        // one inactive rule.
        ersteHaltestelle = false;
        // Needs a night bus and some other line at the same stop. For example, lines {N1 night
        // bus, 5 tram} give the rule N1 to 5 with UmsteigeMinutenNacht (4).
        if (!l.Nachtbusse.empty() && !l.OhneNachtbusse.empty())
            RegelHinzufuegen(tabelle, hst, h.Name, true, true, UmsteigeMinutenNacht, l.Nachtbusse,
                             l.OhneNachtbusse);
        // The train side lists mode patterns rather than line names, and it is set against every
        // non-train line.
        if (!l.Zuege.empty() && !l.OhneZuege.empty())
            RegelHinzufuegen(tabelle, hst, h.Name, true, false, UmsteigeMinutenZug, l.ZugMuster, l.OhneZuege);
        // Night buses are non-train lines too, so a stop with a night bus and a tram gets both a
        // night rule and a general rule.
        if (l.OhneZuege.size() >= 2)
            RegelHinzufuegen(tabelle, hst, h.Name, true, false, UmsteigeMinutenAllgemein, l.OhneZuege,
                             l.OhneZuege);
    }
    tabelle.SaveToFile(datei);
}

bool HatZug(const TLinienModi& verkehrsmittel, const TBeispielHaltestelle& h) {
    return std::any_of(h.Linien.begin(), h.Linien.end(), [&](const std::string& name) {
        return IstSchienenVerkehrsmittel(verkehrsmittel(name));
    });
}

// Euclidean distance of the coordinates. For example, (0,0) and (300,400) are 500 apart, which is
// inside UmsteigeknotenRadius (600).
double Abstand(const TBeispielHaltestelle& a, const TBeispielHaltestelle& b) {
    return std::hypot(static_cast<double>(a.X - b.X), static_cast<double>(a.Y - b.Y));
}

void UmsteigeknotenSchreiben(const std::string& datei, const TBeispielNetz& netz) {
    const TLinienModi verkehrsmittel(netz);
    TUmsteigeknoten tabelle;
    for (std::size_t nr = 1; nr < netz.Haltestellen.size(); ++nr) {
        const TBeispielHaltestelle& bahnhof = netz.Haltestellen[nr];
        // A stop with a negative X is left out both as a station and as a neighbour.
        if (!IstEchteHaltestelle(bahnhof) || bahnhof.X < 0 || !HatZug(verkehrsmittel, bahnhof)) continue;
        std::vector<std::pair<double, int>> nahe;
        for (std::size_t andere = 1; andere < netz.Haltestellen.size(); ++andere) {
            const TBeispielHaltestelle& h = netz.Haltestellen[andere];
            if (andere == nr || !IstEchteHaltestelle(h) || h.X < 0) continue;
            const double abstand = Abstand(bahnhof, h);
            // The radius is inclusive: a stop exactly 600 away still belongs to the node.
            if (abstand <= UmsteigeknotenRadius) nahe.emplace_back(abstand, static_cast<int>(andere));
        }
        // A station with no stop in range gets no node record at all.
        if (nahe.empty()) continue;
        // Pairs sort by distance and then by stop number, so the nearest stops come first and ties
        // are stable.
        std::sort(nahe.begin(), nahe.end());
        auto rec = std::make_unique<TUmsteigeknotenRec>();
        rec->UHST = static_cast<int>(nr);
        // The station itself is always the first member, followed by its neighbours, nearest
        // first.
        rec->ZHST.Add(static_cast<int>(nr));
        for (const auto& [abstand, hst] : nahe) rec->ZHST.Add(hst);
        tabelle.Add(std::move(rec));
    }
    tabelle.SaveToFile(datei);
}

void ExplizitUmsteigenSchreiben(const std::string& datei, const TBeispielNetz& netz) {
    TExplizitUmsteigen tabelle;
    for (const TBeispielLinie& bus : netz.Linien) {
        if (bus.StadtEnde <= 0) continue;
        for (const TBeispielLinie& zug : netz.Linien) {
            // Reads zug.VMittel directly rather than through TLinienModi, so this writer never
            // throws on an unknown name.
            if (!IstSchienenVerkehrsmittel(zug.VMittel)) continue;
            std::vector<int> gemeinsam;
            for (int hst : bus.Route)
                if (std::find(zug.Route.begin(), zug.Route.end(), hst) != zug.Route.end())
                    gemeinsam.push_back(hst);
            // Shared stops are collected in the bus's route order, and only the last one is
            // written. For example, bus route 7,3,9,12 and train route 12,3 share 3 and 12, so HST
            // is 12.
            if (gemeinsam.size() < 2) continue;
            auto rec = std::make_unique<TExplizitUmsteigenRec>();
            rec->LINIEN.Add(bus.Name);
            rec->LINIEN.Add(zug.Name);
            rec->HST.Add(gemeinsam.back());
            tabelle.Add(std::move(rec));
        }
    }
    tabelle.SaveToFile(datei);
}

// One record per real stop that has a tram and a city bus. All trams go to LIN1 and all city buses
// to LIN2.
void SpitzumstiegeSchreiben(const std::string& datei, const TBeispielNetz& netz) {
    const TLinienModi verkehrsmittel(netz);
    TBarrierefreieSpitzumstiege tabelle;
    for (std::size_t nr = 1; nr < netz.Haltestellen.size(); ++nr) {
        const TBeispielHaltestelle& h = netz.Haltestellen[nr];
        if (!IstEchteHaltestelle(h)) continue;
        const THaltestellenLinien l = LinienDerHaltestelle(verkehrsmittel, h);
        if (l.Strassenbahnen.empty() || l.Busse.empty()) continue;
        auto rec = std::make_unique<TBarrierefreierSpitzumstieg>();
        rec->HST = static_cast<int>(nr);
        ListeSetzen(rec->LIN1, l.Strassenbahnen);
        ListeSetzen(rec->LIN2, l.Busse);
        rec->TEXT = "Straßenbahn und Bus halten am selben Bahnsteig";
        tabelle.Add(std::move(rec));
    }
    tabelle.SaveToFile(datei);
}

}  // namespace

// The file names are appended directly, so listenOrdner must already end with its separator.
void UmsteigeListenSchreiben(const std::string& listenOrdner, const TBeispielNetz& netz) {
    UmsteigezeitenSchreiben(listenOrdner + "UMSTZEIT.LST", netz);
    UmsteigeknotenSchreiben(listenOrdner + "UMSTKNOT.LST", netz);
    ExplizitUmsteigenSchreiben(listenOrdner + "EXPLUMST.LST", netz);
    SpitzumstiegeSchreiben(listenOrdner + "SPITZUM.LST", netz);
}

// erste drops the first stop that is real, has two or more lines and has a train. Every later such
// stop is returned, in ascending stop number.
std::vector<int> AbschaltbareUmsteigeHaltestellen(const TBeispielNetz& netz) {
    const TLinienModi verkehrsmittel(netz);
    std::vector<int> haltestellen;
    bool erste = true;
    for (std::size_t nr = 1; nr < netz.Haltestellen.size(); ++nr) {
        const TBeispielHaltestelle& h = netz.Haltestellen[nr];
        if (!IstEchteHaltestelle(h) || h.Linien.size() < 2 || !HatZug(verkehrsmittel, h)) continue;
        if (!erste) haltestellen.push_back(static_cast<int>(nr));
        erste = false;
    }
    return haltestellen;
}
