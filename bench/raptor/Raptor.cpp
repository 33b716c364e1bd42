#include "bench/raptor/Raptor.h"

#include <algorithm>
#include <limits>
#include <map>

#include "foundation/Fehler.h"
#include "foundation/Text1252.h"
#include "tools/gtfs/GtfsFeed.h"

namespace {

constexpr int Nie = std::numeric_limits<int>::max();

}  // namespace

TRaptor::TRaptor(const TGtfsFeed& feed, int datum) {
    for (const TGtfsHaltestelle& h : feed.Haltestellen) FIds.emplace(h.Id, static_cast<int>(FIds.size()));
    const std::size_t n = FIds.size();
    FRoutenAnHalt.resize(n);
    FUmsteigezeit.assign(n, 0);
    FFusswege.resize(n);

    // The running trips with their stop times (the feed's stop times are sorted by trip).
    struct TFahrt {
        std::vector<int> Halte, Ankunft, Abfahrt;
        std::vector<char> Ein, Aus;
    };
    const TGtfsDienste dienste(feed);
    std::unordered_map<std::string, bool> verkehrt;
    for (const TGtfsFahrt& f : feed.Fahrten) verkehrt[f.Id] = dienste.Verkehrt(f.DienstId, datum);
    std::map<std::vector<int>, std::vector<TFahrt>> nachFolge;
    for (std::size_t i = 0; i < feed.Halte.size();) {
        std::size_t j = i;
        while (j < feed.Halte.size() && feed.Halte[j].FahrtId == feed.Halte[i].FahrtId) ++j;
        if (verkehrt[feed.Halte[i].FahrtId] && j - i >= 2) {
            TFahrt f;
            for (std::size_t k = i; k < j; ++k) {
                const TGtfsHalt& h = feed.Halte[k];
                f.Halte.push_back(FIds.at(h.HaltestelleId));
                f.Ankunft.push_back(h.Ankunft);
                f.Abfahrt.push_back(h.Abfahrt);
                f.Ein.push_back(h.Einstieg != GtfsKeinHalt);
                f.Aus.push_back(h.Ausstieg != GtfsKeinHalt);
            }
            nachFolge[f.Halte].push_back(std::move(f));
            ++FFahrten;
        }
        i = j;
    }

    for (auto& [folge, fahrten] : nachFolge) {
        std::stable_sort(fahrten.begin(), fahrten.end(),
                         [](const TFahrt& a, const TFahrt& b) { return a.Abfahrt[0] < b.Abfahrt[0]; });
        // Routes without overtaking: a trip joins the first route whose last trip it never precedes.
        std::vector<std::vector<const TFahrt*>> routen;
        for (const TFahrt& f : fahrten) {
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
                route.Ankunft.insert(route.Ankunft.end(), f->Ankunft.begin(), f->Ankunft.end());
                route.Abfahrt.insert(route.Abfahrt.end(), f->Abfahrt.begin(), f->Abfahrt.end());
                route.Einsteigen.insert(route.Einsteigen.end(), f->Ein.begin(), f->Ein.end());
                route.Aussteigen.insert(route.Aussteigen.end(), f->Aus.begin(), f->Aus.end());
            }
            const int nummer = static_cast<int>(FRouten.size());
            for (std::size_t i = 0; i < folge.size(); ++i)
                FRoutenAnHalt[static_cast<std::size_t>(folge[i])].emplace_back(nummer, static_cast<int>(i));
            FRouten.push_back(std::move(route));
        }
    }

    for (const TGtfsUmstieg& u : feed.Umstiege) {
        if (u.Art != 2 || u.Mindestzeit < 0 || u.Von.empty() || u.Nach.empty()) continue;
        const int von = FIds.at(u.Von), nach = FIds.at(u.Nach);
        if (von == nach)
            FUmsteigezeit[static_cast<std::size_t>(von)] = u.Mindestzeit;
        else
            FFusswege[static_cast<std::size_t>(von)].push_back({nach, u.Mindestzeit});
    }
}

int TRaptor::Index(const std::string& id) const {
    const auto it = FIds.find(id);
    if (it == FIds.end()) throw EQdException("Unbekannte Haltestelle '" + Utf8ZuAnsi(id) + "'.");
    return it->second;
}

TRouterAntwort TRaptor::Suchen(const std::string& vonId, const std::string& nachId, int abfahrt) const {
    const int von = Index(vonId), ziel = Index(nachId);
    const std::size_t n = FIds.size();
    TRouterAntwort ergebnis;
    if (von == ziel) return {true, abfahrt, 0};

    std::vector<int> beste(n, Nie);    // earliest arrival so far (any round)
    std::vector<int> bereit(n, Nie);   // earliest time a trip may be boarded there
    std::vector<int> ankunft(n, Nie);  // arrivals by trip in the current round
    std::vector<char> markiert(n, 0);
    std::vector<int> markierte;
    auto markieren = [&](int p) {
        if (!markiert[static_cast<std::size_t>(p)]) {
            markiert[static_cast<std::size_t>(p)] = 1;
            markierte.push_back(p);
        }
    };
    beste[static_cast<std::size_t>(von)] = bereit[static_cast<std::size_t>(von)] = abfahrt;
    markieren(von);
    int zielRunde = -1;
    for (const TFussweg& w : FFusswege[static_cast<std::size_t>(von)]) {
        const int t = abfahrt + w.Sekunden;
        if (t < beste[static_cast<std::size_t>(w.Nach)]) {
            beste[static_cast<std::size_t>(w.Nach)] = bereit[static_cast<std::size_t>(w.Nach)] = t;
            markieren(w.Nach);
            if (w.Nach == ziel) zielRunde = 0;
        }
    }

    std::vector<int> ersterHalt(FRouten.size(), -1);
    std::vector<int> routen;
    std::vector<int> erreicht;  // stops reached by trip in this round
    for (int runde = 1; runde <= MaxRunden && !markierte.empty(); ++runde) {
        // The routes to scan, each from its earliest marked stop.
        routen.clear();
        for (int p : markierte) {
            markiert[static_cast<std::size_t>(p)] = 0;
            for (const auto& [r, pos] : FRoutenAnHalt[static_cast<std::size_t>(p)]) {
                int& erster = ersterHalt[static_cast<std::size_t>(r)];
                if (erster < 0) routen.push_back(r);
                if (erster < 0 || pos < erster) erster = pos;
            }
        }
        // Boarding uses the times ready before this round.
        const std::vector<int> bereitVorher = bereit;
        markierte.clear();
        erreicht.clear();
        for (int r : routen) {
            const TRoute& route = FRouten[static_cast<std::size_t>(r)];
            const int halte = static_cast<int>(route.Halte.size());
            int fahrt = -1;
            for (int i = ersterHalt[static_cast<std::size_t>(r)]; i < halte; ++i) {
                const int p = route.Halte[static_cast<std::size_t>(i)];
                const auto zelle = [&](int f) { return static_cast<std::size_t>(f * halte + i); };
                if (fahrt >= 0 && route.Aussteigen[zelle(fahrt)]) {
                    const int t = route.Ankunft[zelle(fahrt)];
                    if (t < beste[static_cast<std::size_t>(p)] && t < beste[static_cast<std::size_t>(ziel)]) {
                        beste[static_cast<std::size_t>(p)] = t;
                        if (ankunft[static_cast<std::size_t>(p)] == Nie) erreicht.push_back(p);
                        ankunft[static_cast<std::size_t>(p)] = t;
                        if (p == ziel) zielRunde = runde;
                    }
                }
                const int b = bereitVorher[static_cast<std::size_t>(p)];
                if (b == Nie || (fahrt >= 0 && b > route.Abfahrt[zelle(fahrt)])) continue;
                // The first trip departing at or after b (trips are in departure order at every stop).
                int lo = 0, hi = fahrt >= 0 ? fahrt : route.FahrtAnzahl;
                while (lo < hi) {
                    const int mitte = (lo + hi) / 2;
                    if (route.Abfahrt[zelle(mitte)] < b)
                        lo = mitte + 1;
                    else
                        hi = mitte;
                }
                for (int f = lo; f < (fahrt >= 0 ? fahrt : route.FahrtAnzahl); ++f)
                    if (route.Einsteigen[zelle(f)]) {
                        fahrt = f;
                        break;
                    }
            }
            ersterHalt[static_cast<std::size_t>(r)] = -1;
        }
        // Changing at the stop reached, or walking on.
        for (int p : erreicht) {
            const int t = ankunft[static_cast<std::size_t>(p)];
            ankunft[static_cast<std::size_t>(p)] = Nie;
            const int umsteigen = t + FUmsteigezeit[static_cast<std::size_t>(p)];
            if (umsteigen < bereit[static_cast<std::size_t>(p)]) {
                bereit[static_cast<std::size_t>(p)] = umsteigen;
                markieren(p);
            }
            for (const TFussweg& w : FFusswege[static_cast<std::size_t>(p)]) {
                const int zu = t + w.Sekunden;
                if (zu < bereit[static_cast<std::size_t>(w.Nach)]) {
                    bereit[static_cast<std::size_t>(w.Nach)] = zu;
                    markieren(w.Nach);
                }
                if (zu < beste[static_cast<std::size_t>(w.Nach)]) {
                    beste[static_cast<std::size_t>(w.Nach)] = zu;
                    if (w.Nach == ziel) zielRunde = runde;
                }
            }
        }
    }
    if (zielRunde < 0) return ergebnis;
    ergebnis.Gefunden = true;
    ergebnis.Ankunft = beste[static_cast<std::size_t>(ziel)];
    ergebnis.Umstiege = std::max(0, zielRunde - 1);
    return ergebnis;
}
