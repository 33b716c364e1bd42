#include "tools/beispiel/BeispielTarif.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Dateien.h"
#include "timetable/Fahrpreise.h"
#include "timetable/TarifWerte.h"
#include "timetable/TarifgebietCodes.h"
#include "timetable/VerkehrsmittelCodes.h"
#include "tools/beispiel/BeispielNetz.h"
#include "tools/beispiel/BeispielUmsteigen.h"

namespace {

// "HStTarif.dat": 84-byte records; record 0 holds the format number.
constexpr std::int32_t TarifdateiFormat = 1;
constexpr std::size_t TarifDatensatzGroesse = 84;
// Tariff data of the kind whose zones have rings.
constexpr int TarifdatenArt = 8;

void Int32Anhaengen(std::string& ziel, std::int32_t wert) {
    const auto u = static_cast<std::uint32_t>(wert);
    for (int i = 0; i < 4; ++i) ziel += static_cast<char>((u >> (8 * i)) & 0xFF);
}

void WerteAnhaengen(std::string& ziel, const TTarifWerte& werte) {
    Int32Anhaengen(ziel, werte.Anzahl);
    for (std::int32_t wert : werte.Werte) Int32Anhaengen(ziel, wert);
}

struct TFahrpreisZeile {
    const char* Stufe;
    const char* Taste;
    double Preis;
    const char* Name;
};

}  // namespace

int BeispielTarifzone(int ort) {
    return 101 + ort;
}

void TarifdatenSchreiben(const std::string& datenOrdner, const TBeispielNetz& netz) {
    // The zones of every stop: its town's zone first, then those of its neighbours on bus and tram routes.
    std::vector<std::vector<int>> zonen(netz.Haltestellen.size());
    for (std::size_t nr = 1; nr < netz.Haltestellen.size(); ++nr)
        if (netz.Haltestellen[nr].Ort >= 0) zonen[nr].push_back(BeispielTarifzone(netz.Haltestellen[nr].Ort));
    auto zoneHinzufuegen = [&](int hst, int nachbar) {
        const int ort = netz.Haltestellen[static_cast<std::size_t>(nachbar)].Ort;
        auto& liste = zonen[static_cast<std::size_t>(hst)];
        if (ort < 0 || liste.empty() || liste.size() >= static_cast<std::size_t>(TTarifWerte::MaxAnzahl))
            return;
        const int zone = BeispielTarifzone(ort);
        if (std::find(liste.begin(), liste.end(), zone) == liste.end()) liste.push_back(zone);
    };
    for (const TBeispielLinie& l : netz.Linien) {
        if (IstSchienenVerkehrsmittel(l.VMittel)) continue;
        for (std::size_t i = 0; i + 1 < l.Route.size(); ++i) {
            zoneHinzufuegen(l.Route[i], l.Route[i + 1]);
            zoneHinzufuegen(l.Route[i + 1], l.Route[i]);
        }
    }

    std::string inhalt;
    Int32Anhaengen(inhalt, TarifdateiFormat);
    inhalt.resize(TarifDatensatzGroesse, '\0');
    for (std::size_t nr = 1; nr < netz.Haltestellen.size(); ++nr) {
        const TBeispielHaltestelle& h = netz.Haltestellen[nr];
        if (h.Ort < 0) continue;
        TTarifWerte bereiche, zonenWerte, ringe, kreise;
        bereiche.Anhaengen(1 + std::min(h.Ort / 4, 98));
        for (int zone : zonen[nr]) {
            zonenWerte.Anhaengen(zone);
            const int ring = TarifringVonZone(zone, TarifdatenArt);
            if (ring >= 0 && std::find(ringe.Werte.begin(), ringe.Werte.begin() + ringe.Anzahl, ring) ==
                                 ringe.Werte.begin() + ringe.Anzahl)
                ringe.Anhaengen(ring);
        }
        kreise.Anhaengen(BeispielKreis);
        Int32Anhaengen(inhalt, static_cast<std::int32_t>(nr));
        WerteAnhaengen(inhalt, bereiche);
        WerteAnhaengen(inhalt, zonenWerte);
        WerteAnhaengen(inhalt, ringe);
        WerteAnhaengen(inhalt, kreise);
    }
    GanzeDateiSchreiben(datenOrdner + "HStTarif.dat", inhalt);
}

void FahrpreiseSchreiben(const std::string& listenOrdner, int jahr) {
    static const TFahrpreisZeile stufen[] = {
        {"K", "1", 1.60, "Kurzstrecke"},  {"1", "2", 2.20, "Preisstufe 1"},  {"2", "3", 3.10, "Preisstufe 2"},
        {"3", "4", 4.30, "Preisstufe 3"}, {"N", "9", 0.50, "Nachtzuschlag"},
    };
    TFahrpreise tabelle;
    auto zeile = [&](const char* system, int periode, const std::string& stufe, const std::string& taste,
                     double preis, const std::string& name) {
        auto rec = std::make_unique<TQDSFahrpreis>();
        rec->TARIFSYS = system;
        rec->TARIFPER = periode;
        rec->QDSTUFE = stufe;
        rec->EXTSTUFE = stufe;
        rec->TASTE = taste;
        rec->PREIS = preis;
        rec->NAME = name;
        tabelle.Add(std::move(rec));
    };
    // Period 1 is the year of the sample, period 2 the next one with prices raised by a tenth.
    for (int periode = 1; periode <= 2; ++periode) {
        const int gueltigAb = jahr + periode - 1;
        zeile(TFahrpreise::Tarifsystem, periode, TFahrpreise::StandStufe, "", 0,
              "Preisstand 1.1." + std::to_string(gueltigAb));
        for (const TFahrpreisZeile& s : stufen) {
            const double preis =
                periode == 1 ? s.Preis : static_cast<double>(std::lround(s.Preis * 110)) / 100;
            zeile(TFahrpreise::Tarifsystem, periode, s.Stufe, s.Taste, preis, s.Name);
        }
    }
    zeile("RVB", 1, "1", "", 1.90, "Haustarif Stadtverkehr Rabenwald");
    tabelle.SaveToFile(listenOrdner + TFahrpreise::DateiName);
}
