#pragma once
// Small tariff-point routes for the fare tests: points described by their stop, zones and the rest, line
// segments, and a fixture with the global objects (fare period, line list, tariff information) that the
// fare logic reads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fares/TarifPunkte.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/TarifPunkt.h"
#include "timetable/linien/Linien.h"

// One point of a test route.
struct TTestPunkt {
    int Hst = 1;
    std::vector<int> Zonen = {};
    int Marke = 0;  // fare-stage marker
    std::vector<int> Bereiche = {};
    std::vector<int> Ringe = {};
    std::vector<int> Kreise = {};
    int T1 = -1;  // part routes
    int T2 = -1;
};

inline void WerteSetzen(TTarifWerte& gruppe, const std::vector<int>& werte) {
    gruppe.Leeren();
    for (int w : werte) gruppe.Anhaengen(w);
}

inline TTarifPunkt* PunktHinzu(TTarifPunkte& liste, const TTestPunkt& t) {
    auto p = std::make_unique<TTarifPunkt>();
    p->Nummer = t.Hst;
    p->AnzeigeNummer = t.Hst;
    p->Zahlgrenze = t.Marke;
    p->Teilstrecke1 = t.T1;
    p->Teilstrecke2 = t.T2;
    WerteSetzen(p->Tarifzonen, t.Zonen);
    WerteSetzen(p->Tarifbereiche, t.Bereiche);
    WerteSetzen(p->Tarifringe, t.Ringe);
    WerteSetzen(p->Kreise, t.Kreise);
    TTarifPunkt* roh = p.get();
    liste.Add(std::move(p));
    return roh;
}

// A route of type 8 from the points.
inline std::unique_ptr<TTarifPunkte> Route(const std::vector<TTestPunkt>& punkte) {
    auto liste = std::make_unique<TTarifPunkte>();
    liste->Tarifart = 8;
    for (const TTestPunkt& p : punkte) PunktHinzu(*liste, p);
    return liste;
}

// Appends a segment of the line from point erster on (city bus unless a mode is given).
inline void Segment(TTarifPunkte& liste, const std::string& linie, int erster, int fahrt = 1,
                    std::uint8_t verkehrsmittel = 11) {
    liste.LinieHinzufugen(linie, {}, verkehrsmittel, fahrt, erster, nullptr);
}

// One row of a type-8 block: running number, fare-stage marker, areas (2), zones, rings and districts (4
// each), empty slots -1.
inline std::vector<int> Block8(int lauf, int marke, std::vector<int> bereiche = {},
                               std::vector<int> zonen = {}, std::vector<int> ringe = {},
                               std::vector<int> kreise = {}) {
    std::vector<int> zellen{lauf, marke};
    auto gruppe = [&zellen](std::vector<int> werte, std::size_t anzahl) {
        werte.resize(anzahl, -1);
        zellen.insert(zellen.end(), werte.begin(), werte.end());
    };
    gruppe(std::move(bereiche), 2);
    gruppe(std::move(zonen), 4);
    gruppe(std::move(ringe), 4);
    gruppe(std::move(kreise), 4);
    return zellen;
}

inline std::vector<int> Verbunden(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The global objects of a run, with a fare period and lines of the line list.
class TarifGlobaleObjekte : public testing::Test {
protected:
    TarifGlobaleObjekte() {
        GlobaleObjekteAnlegen();
        GrundEinstellungen->TarifPeriode = 21;
    }
    ~TarifGlobaleObjekte() override { GlobaleObjekteFreigeben(); }

    static void Periode(int periode) { GrundEinstellungen->TarifPeriode = periode; }
    // A line of the line list (name without direction letter) with its transport mode.
    static void Linie(const std::string& name, std::uint8_t verkehrsmittel) {
        auto rec = std::make_unique<TLinienlisteRec>();
        rec->LINIE = name;
        rec->EXTLIN = name;
        rec->VMITTEL = verkehrsmittel;
        Linienliste->LinieHinzufugen(std::move(rec));
    }
};
