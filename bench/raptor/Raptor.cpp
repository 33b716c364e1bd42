#include "bench/raptor/Raptor.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <queue>
#include <tuple>

#include "foundation/system/Fehler.h"
#include "foundation/system/Text1252.h"
#include "tools/gtfs/GtfsFeed.h"

namespace {

constexpr int Nie = std::numeric_limits<int>::max();

std::size_t U(int i) {
    return static_cast<std::size_t>(i);
}

// How a stop was reached: the labels of one search, each pointing to the label it came from, so that the
// journey can be read backwards from the destination.
enum class TMarkenArt { Start, Fahrt, Fussweg };

struct TMarke {
    TMarkenArt Art = TMarkenArt::Start;
    int Zeit = 0;  // arrival at Halt
    int Halt = 0;
    int Vor = -1;    // the label this one continues: the boarding stop's label or the walk's origin
    int Ursprung = -1;  // the stop where the walks leading here began (the label's own stop for a ride)
    int Route = -1;  // a ride: route, trip within the route, boarding and alighting position
    int Fahrt = -1;
    int Ein = -1;
    int Aus = -1;
};

}  // namespace

TRaptor::TRaptor(const TGtfsFeed& feed, int datum) {
    for (const TGtfsHaltestelle& h : feed.Haltestellen) {
        FIds.emplace(h.Id, static_cast<int>(FIds.size()));
        FNamen.push_back(h.Id);
    }
    const std::size_t n = FIds.size();
    FRoutenAnHalt.resize(n);
    FUmsteigezeit.assign(n, -1);
    FFusswege.resize(n);

    // The running trips with their stop times (the feed's stop times are sorted by trip).
    struct TFahrt {
        int Nummer = 0;  // trip index
        std::vector<int> Halte, Ankunft, Abfahrt;
        std::vector<char> Ein, Aus;
    };
    const TGtfsDienste dienste(feed);
    std::unordered_map<std::string, const TGtfsFahrt*> fahrten;
    for (const TGtfsFahrt& f : feed.Fahrten)
        if (dienste.Verkehrt(f.DienstId, datum)) fahrten.emplace(f.Id, &f);
    std::map<std::vector<int>, std::vector<TFahrt>> nachFolge;
    for (std::size_t i = 0; i < feed.Halte.size();) {
        std::size_t j = i;
        while (j < feed.Halte.size() && feed.Halte[j].FahrtId == feed.Halte[i].FahrtId) ++j;
        const auto it = fahrten.find(feed.Halte[i].FahrtId);
        if (it != fahrten.end() && j - i >= 2) {
            TFahrt f;
            f.Nummer = static_cast<int>(FFahrtIds.size());
            FFahrtIds.push_back(it->second->Id);
            FFahrtLinien.push_back(it->second->LinieId);
            for (std::size_t k = i; k < j; ++k) {
                const TGtfsHalt& h = feed.Halte[k];
                f.Halte.push_back(FIds.at(h.HaltestelleId));
                f.Ankunft.push_back(h.Ankunft);
                f.Abfahrt.push_back(h.Abfahrt);
                f.Ein.push_back(h.Einstieg != GtfsKeinHalt);
                f.Aus.push_back(h.Ausstieg != GtfsKeinHalt);
            }
            nachFolge[f.Halte].push_back(std::move(f));
        }
        i = j;
    }

    for (auto& [folge, gruppe] : nachFolge) {
        std::stable_sort(gruppe.begin(), gruppe.end(),
                         [](const TFahrt& a, const TFahrt& b) { return a.Abfahrt[0] < b.Abfahrt[0]; });
        // Routes without overtaking: a trip joins the first route whose last trip it never precedes.
        std::vector<std::vector<const TFahrt*>> routen;
        for (const TFahrt& f : gruppe) {
            auto folgtAuf = [&](const TFahrt& vor) {
                for (std::size_t i = 0; i < folge.size(); ++i)
                    if (f.Ankunft[i] < vor.Ankunft[i] || f.Abfahrt[i] < vor.Abfahrt[i]) return false;
                return true;
            };
            auto it = std::find_if(routen.begin(), routen.end(),
                                   [&](const auto& r) { return folgtAuf(*r.back()); });
            if (it == routen.end())
                routen.push_back({&f});
            else
                it->push_back(&f);
        }
        for (const auto& r : routen) {
            TRoute route;
            route.Halte = folge;
            route.FahrtAnzahl = static_cast<int>(r.size());
            for (const TFahrt* f : r) {
                route.Fahrten.push_back(f->Nummer);
                route.Ankunft.insert(route.Ankunft.end(), f->Ankunft.begin(), f->Ankunft.end());
                route.Abfahrt.insert(route.Abfahrt.end(), f->Abfahrt.begin(), f->Abfahrt.end());
                route.Einsteigen.insert(route.Einsteigen.end(), f->Ein.begin(), f->Ein.end());
                route.Aussteigen.insert(route.Aussteigen.end(), f->Aus.begin(), f->Aus.end());
            }
            const int nummer = static_cast<int>(FRouten.size());
            for (std::size_t i = 0; i < folge.size(); ++i)
                FRoutenAnHalt[U(folge[i])].emplace_back(nummer, static_cast<int>(i));
            FRouten.push_back(std::move(route));
        }
    }

    for (const TGtfsUmstieg& u : feed.Umstiege) {
        if (u.Art != 2 || u.Mindestzeit < 0 || u.Von.empty() || u.Nach.empty()) continue;
        const int von = FIds.at(u.Von), nach = FIds.at(u.Nach);
        if (von == nach) {
            int& zeit = FUmsteigezeit[U(von)];
            zeit = zeit < 0 ? u.Mindestzeit : std::min(zeit, u.Mindestzeit);
            continue;
        }
        std::vector<TFussweg>& wege = FFusswege[U(von)];
        const auto it =
            std::find_if(wege.begin(), wege.end(), [&](const TFussweg& w) { return w.Nach == nach; });
        if (it == wege.end())
            wege.push_back({nach, u.Mindestzeit});
        else
            it->Sekunden = std::min(it->Sekunden, u.Mindestzeit);
    }
    for (int& zeit : FUmsteigezeit) zeit = std::max(zeit, 0);
}

int TRaptor::Index(const std::string& id) const {
    const auto it = FIds.find(id);
    if (it == FIds.end()) throw EQdException("Unbekannte Haltestelle '" + Utf8ZuAnsi(id) + "'.");
    return it->second;
}

TRouterAntwort TRaptor::Suchen(const std::string& vonId, const std::string& nachId, int abfahrt,
                               TRaptorReise* reise) const {
    const int von = Index(vonId), ziel = Index(nachId);
    if (reise) reise->Beine.clear();
    const std::size_t n = FIds.size();
    TRouterAntwort ergebnis;
    if (von == ziel) return {true, abfahrt, 0};

    std::vector<TMarke> marken;
    std::vector<int> beste(n, Nie);        // earliest arrival so far (any round)
    std::vector<int> bereit(n, Nie);       // earliest time a trip may be boarded there
    std::vector<int> bereitMarke(n, -1);   // the label that gives bereit
    std::vector<int> ankunftMarke(n, -1);  // the arrival by trip in the current round
    std::vector<char> markiert(n, 0);
    std::vector<int> markierte;
    int zielMarke = -1;
    auto markieren = [&](int p) {
        if (!markiert[U(p)]) {
            markiert[U(p)] = 1;
            markierte.push_back(p);
        }
    };
    auto neueMarke = [&](const TMarke& m) {
        marken.push_back(m);
        return static_cast<int>(marken.size()) - 1;
    };

    // Walks from the given labels, one after another as long as they make a stop earlier (Dijkstra over
    // the footpaths; the heap holds the time, the stop and the label reached).
    using TEintrag = std::tuple<int, int, int>;
    std::priority_queue<TEintrag, std::vector<TEintrag>, std::greater<TEintrag>> offen;
    auto gehen = [&](const std::vector<int>& anfaenge) {
        for (int m : anfaenge) offen.emplace(marken[U(m)].Zeit, marken[U(m)].Halt, m);
        while (!offen.empty()) {
            const auto [t, p, m] = offen.top();
            offen.pop();
            // A walk label that a later one replaced (its way on is walked from the better one).
            if (marken[U(m)].Art == TMarkenArt::Fussweg && bereitMarke[U(p)] != m) continue;
            const int ursprung = marken[U(m)].Ursprung;
            for (const TFussweg& w : FFusswege[U(p)]) {
                // Walking away and back is no way round the transfer time of the stop left.
                if (w.Nach == ursprung) continue;
                const int zu = t + w.Sekunden;
                if (zu >= bereit[U(w.Nach)] || zu >= beste[U(ziel)]) continue;
                TMarke weg;
                weg.Art = TMarkenArt::Fussweg;
                weg.Zeit = zu;
                weg.Halt = w.Nach;
                weg.Vor = m;
                weg.Ursprung = ursprung;
                const int neu = neueMarke(weg);
                bereit[U(w.Nach)] = zu;
                bereitMarke[U(w.Nach)] = neu;
                markieren(w.Nach);
                if (zu < beste[U(w.Nach)]) {
                    beste[U(w.Nach)] = zu;
                    if (w.Nach == ziel) zielMarke = neu;
                }
                offen.emplace(zu, w.Nach, neu);
            }
        }
    };

    TMarke start;
    start.Zeit = abfahrt;
    start.Halt = von;
    start.Ursprung = von;
    const int startMarke = neueMarke(start);
    beste[U(von)] = bereit[U(von)] = abfahrt;
    bereitMarke[U(von)] = startMarke;
    markieren(von);
    gehen({startMarke});

    std::vector<int> ersterHalt(FRouten.size(), -1);
    std::vector<int> routen;
    std::vector<int> erreicht;  // stops reached by trip in this round
    std::vector<int> bereitVorher, markeVorher, quellen;
    while (!markierte.empty()) {
        // The routes to scan, each from its earliest marked stop.
        routen.clear();
        for (int p : markierte) {
            markiert[U(p)] = 0;
            for (const auto& [r, pos] : FRoutenAnHalt[U(p)]) {
                int& erster = ersterHalt[U(r)];
                if (erster < 0) routen.push_back(r);
                if (erster < 0 || pos < erster) erster = pos;
            }
        }
        // Boarding uses the times ready before this round.
        bereitVorher = bereit;
        markeVorher = bereitMarke;
        markierte.clear();
        erreicht.clear();
        for (int r : routen) {
            const TRoute& route = FRouten[U(r)];
            const int halte = static_cast<int>(route.Halte.size());
            int fahrt = -1, ein = -1;
            for (int i = ersterHalt[U(r)]; i < halte; ++i) {
                const int p = route.Halte[U(i)];
                const auto zelle = [&](int f) { return U(f * halte + i); };
                if (fahrt >= 0 && route.Aussteigen[zelle(fahrt)]) {
                    const int t = route.Ankunft[zelle(fahrt)];
                    if (t < beste[U(p)] && t < beste[U(ziel)]) {
                        TMarke ankunft;
                        ankunft.Art = TMarkenArt::Fahrt;
                        ankunft.Zeit = t;
                        ankunft.Halt = p;
                        ankunft.Ursprung = p;
                        ankunft.Vor = markeVorher[U(route.Halte[U(ein)])];
                        ankunft.Route = r;
                        ankunft.Fahrt = fahrt;
                        ankunft.Ein = ein;
                        ankunft.Aus = i;
                        const int neu = neueMarke(ankunft);
                        beste[U(p)] = t;
                        if (ankunftMarke[U(p)] < 0) erreicht.push_back(p);
                        ankunftMarke[U(p)] = neu;
                        if (p == ziel) zielMarke = neu;
                    }
                }
                const int b = bereitVorher[U(p)];
                if (b == Nie || (fahrt >= 0 && b > route.Abfahrt[zelle(fahrt)])) continue;
                // The first trip departing at or after b (trips are in departure order at every stop).
                const int bis = fahrt >= 0 ? fahrt : route.FahrtAnzahl;
                int lo = 0, hi = bis;
                while (lo < hi) {
                    const int mitte = (lo + hi) / 2;
                    if (route.Abfahrt[zelle(mitte)] < b)
                        lo = mitte + 1;
                    else
                        hi = mitte;
                }
                for (int f = lo; f < bis; ++f)
                    if (route.Einsteigen[zelle(f)]) {
                        fahrt = f;
                        ein = i;
                        break;
                    }
            }
            ersterHalt[U(r)] = -1;
        }
        // Changing at the stop reached (after its transfer time), or walking on at once.
        quellen.clear();
        for (int p : erreicht) {
            const int m = ankunftMarke[U(p)];
            ankunftMarke[U(p)] = -1;
            quellen.push_back(m);
            const int umsteigen = marken[U(m)].Zeit + FUmsteigezeit[U(p)];
            if (umsteigen < bereit[U(p)] && umsteigen < beste[U(ziel)]) {
                bereit[U(p)] = umsteigen;
                bereitMarke[U(p)] = m;
                markieren(p);
            }
        }
        gehen(quellen);
    }
    if (zielMarke < 0) return ergebnis;
    ergebnis.Gefunden = true;
    ergebnis.Ankunft = beste[U(ziel)];
    int fahrten = 0;
    for (int m = zielMarke; m >= 0; m = marken[U(m)].Vor) {
        const TMarke& marke = marken[U(m)];
        if (marke.Art == TMarkenArt::Fahrt) {
            ++fahrten;
            if (!reise) continue;
            const TRoute& route = FRouten[U(marke.Route)];
            const int halte = static_cast<int>(route.Halte.size());
            TRaptorBein bein;
            const int fahrt = route.Fahrten[U(marke.Fahrt)];
            bein.FahrtId = FFahrtIds[U(fahrt)];
            bein.LinieId = FFahrtLinien[U(fahrt)];
            bein.Von = FNamen[U(route.Halte[U(marke.Ein)])];
            bein.Nach = FNamen[U(marke.Halt)];
            bein.Ab = route.Abfahrt[U(marke.Fahrt * halte + marke.Ein)];
            bein.An = marke.Zeit;
            reise->Beine.push_back(std::move(bein));
        } else if (marke.Art == TMarkenArt::Fussweg && reise) {
            const TMarke& vor = marken[U(marke.Vor)];
            TRaptorBein bein;
            bein.Fussweg = true;
            bein.Von = FNamen[U(vor.Halt)];
            bein.Nach = FNamen[U(marke.Halt)];
            bein.Ab = vor.Zeit;
            bein.An = marke.Zeit;
            reise->Beine.push_back(std::move(bein));
        }
    }
    if (reise) std::reverse(reise->Beine.begin(), reise->Beine.end());
    ergebnis.Umstiege = std::max(0, fahrten - 1);
    return ergebnis;
}
