#include "tools/beispiel/BeispielTarif.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/system/Dateien.h"
#include "foundation/text/Namenstabellen.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/TarifgebietCodes.h"
#include "timetable/tarif/Fahrpreise.h"
#include "timetable/tarif/Preisstufen.h"
#include "tools/beispiel/BeispielNetz.h"
#include "tools/beispiel/BeispielUmsteigen.h"

namespace {

// "HStTarif.dat": 84-byte records; record 0 holds the format number.
constexpr std::int32_t TarifdateiFormat = 1;
constexpr std::size_t TarifDatensatzGroesse = 84;
// Tariff data of the kind whose zones have rings.
constexpr int TarifdatenArt = 8;

// ---- zones and districts ----

// The zone numbers of the rings A to H (ring r: zones Erste .. Letzte).
struct TRingZonen {
    int Erste;
    int Letzte;
};
constexpr std::array<TRingZonen, 8> kRingZonen = {
    {{101, 299}, {301, 599}, {601, 699}, {701, 799}, {801, 999}, {1001, 1099}, {1101, 1199}, {1201, 1299}}};
constexpr double kRingBreiteMeter = 5000.0;
// Zones of towns that no ring has room for: without a ring.
constexpr int kZonenOhneRing = 2000;

// The districts: the first town and the towns near it lie in the district of the first town's region, the
// others in a district with its own pupils' tickets.
constexpr int kKreisMitte = 14;
constexpr int kKreisLand = 2;
// Towns in the first two rings belong to the middle.
constexpr int kRingeDerMitte = 2;

// The inner-city area and the stops of the first town that lie in it (its first stops).
constexpr std::int32_t kBereichInnenstadt = 100;
constexpr int kInnenstadtHaltestellen = 3;

void Int32Anhaengen(std::string& ziel, std::int32_t wert) {
    const auto u = static_cast<std::uint32_t>(wert);
    for (int i = 0; i < 4; ++i) ziel += static_cast<char>((u >> (8 * i)) & 0xFF);
}

void WerteAnhaengen(std::string& ziel, const TTarifWerte& werte) {
    Int32Anhaengen(ziel, werte.Anzahl);
    for (std::int32_t wert : werte.Werte) Int32Anhaengen(ziel, wert);
}

bool Enthaelt(const TTarifWerte& w, std::int32_t wert) {
    return std::find(w.Werte.begin(), w.Werte.begin() + w.Anzahl, wert) != w.Werte.begin() + w.Anzahl;
}

// The ring (0-based) of every town: its first stop with coordinates, its distance from the network's first
// stop.
std::vector<int> OrtRinge(const TBeispielNetz& netz) {
    std::vector<int> ringe(netz.Orte.size(), 0);
    if (netz.Haltestellen.size() < 2) return ringe;
    const TBeispielHaltestelle& mitte = netz.Haltestellen[1];
    std::vector<bool> gesetzt(netz.Orte.size(), false);
    for (std::size_t nr = 1; nr < netz.Haltestellen.size(); ++nr) {
        const TBeispielHaltestelle& h = netz.Haltestellen[nr];
        if (h.Ort < 0 || gesetzt[static_cast<std::size_t>(h.Ort)] || h.X < 0 || mitte.X < 0) continue;
        const double meter =
            std::hypot(static_cast<double>(h.X - mitte.X), static_cast<double>(h.Y - mitte.Y));
        ringe[static_cast<std::size_t>(h.Ort)] =
            std::min(static_cast<int>(meter / kRingBreiteMeter), static_cast<int>(kRingZonen.size()) - 1);
        gesetzt[static_cast<std::size_t>(h.Ort)] = true;
    }
    return ringe;
}

// ---- fares ----

// The two fare periods of the sample: the one before the last fare change and the last one.
constexpr int kPerioden[] = {BeispielTarifPeriode - 1, BeispielTarifPeriode};

struct TStufe {
    const char* Stufe;
    double Preis;  // in the last period
    const char* Name;
};

// Single tickets by fare level.
constexpr TStufe kEinzel[] = {
    {"1", 1.90, "Preisstufe 1 (Kurzstrecke mit Schnellbus)"},
    {"2", 2.70, "Preisstufe 2 (2 Teilstrecken)"},
    {"3", 2.30, "Preisstufe 3 (Stadtverkehr)"},
    {"4", 2.90, "Preisstufe 4 (1 Tarifzone)"},
    {"5", 3.60, "Preisstufe 5 (2 Tarifzonen)"},
    {"6", 4.00, "Preisstufe 6"},
    {"7", 2.10, "Preisstufe 7 (City)"},
    {"8", 1.80, "Preisstufe 8 (City-Bereich)"},
    {"9", 1.70, "Preisstufe 9 (1 Teilstrecke)"},
    {"10", 3.40, "Preisstufe 10 (2 Tarifringe)"},
    {"11", 4.20, "Preisstufe 11"},
    {"12", 4.70, "Preisstufe 12"},
    {"13", 4.90, "Preisstufe 13 (3 Tarifringe)"},
    {"14", 6.10, "Preisstufe 14 (4 Tarifringe)"},
    {"15", 7.30, "Preisstufe 15 (5 Tarifringe)"},
    {"16", 8.60, "Preisstufe 16 (6 Tarifringe)"},
    {"20", 3.80, "Preisstufe 20 (Großbereich)"},
};

// The kinds derived from a single level: prefix, factor on the single price, name.
struct TAbleitung {
    const char* Vorsatz;
    double Faktor;
    const char* Name;
};
constexpr TAbleitung kAbleitungen[] = {
    {"K", 0.6, "Kinderfahrkarte"},  {"T", 2.1, "9-Uhr-Tageskarte"}, {"G", 2.6, "Ganztageskarte"},
    {"U", 1.3, "Kindertageskarte"}, {"F", 4.2, "Gruppenkarte"},
};

constexpr TStufe kZuschlaege[] = {
    {"F", 3.50, "Fahrradtageskarte"},
    {"Z13", 1.20, "Schnellbuszuschlag (bis 3 Tarifringe)"},
    {"Z15", 1.80, "Schnellbuszuschlag (ab 4 Tarifringe)"},
    {"C13", 2.60, "Schnellbus-Tageszuschlag (bis 3 Tarifringe)"},
    {"C15", 3.70, "Schnellbus-Tageszuschlag (ab 4 Tarifringe)"},
    {"A15", 0.60, "Zuschlag Sonderlinie"},
    {"HE1", 9.90, "Stadtkarte 1 Tag, 1 Person"},
    {"HE3", 24.50, "Stadtkarte 3 Tage, 1 Person"},
    {"HG1", 16.90, "Stadtkarte 1 Tag, Gruppe"},
    {"HG3", 41.50, "Stadtkarte 3 Tage, Gruppe"},
    {"B", 0.30, "Bahnsteigkarte"},
};

// Season tickets: base keys with their name and the monthly price of the smallest validity area; the key
// of a validity area adds ZeitkartenTarifSchluessel to the base.
struct TZeitkarte {
    int Basis;
    const char* Name;
    double Preis;
};
constexpr TZeitkarte kZeitkarten[] = {
    {700, "Wochenkarte", 19.50},      {100, "Monatskarte", 58.00},
    {1100, "Abo-Monatskarte", 49.00}, {600, "Teilzeit-Monatskarte", 41.00},
    {1600, "Teilzeit-Abo", 35.00},    {400, "CC-Monatskarte", 45.00},
    {1400, "CC-Abo", 38.00},          {500, "Seniorenkarte", 40.00},
    {1500, "Senioren-Abo", 34.00},    {800, "Azubi-Monatskarte", 44.00},
};
// Fast-bus supplements of season tickets (1 to 3 rings / more).
constexpr TStufe kZeitkartenZuschlaege[] = {
    {"198", 14.00, "Schnellbus-Monatszuschlag (bis 3 Tarifringe)"},
    {"199", 21.00, "Schnellbus-Monatszuschlag (ab 4 Tarifringe)"},
    {"798", 5.00, "Schnellbus-Zuschlag zur Wochenkarte (bis 3 Tarifringe)"},
    {"799", 7.50, "Schnellbus-Zuschlag zur Wochenkarte (ab 4 Tarifringe)"},
    {"598", 12.00, "Schnellbus-Zuschlag zur Seniorenkarte (bis 3 Tarifringe)"},
    {"599", 18.00, "Schnellbus-Zuschlag zur Seniorenkarte (ab 4 Tarifringe)"},
    {"1198", 12.00, "Schnellbus-Abozuschlag (bis 3 Tarifringe)"},
    {"1199", 18.00, "Schnellbus-Abozuschlag (ab 4 Tarifringe)"},
    {"1598", 10.00, "Schnellbus-Zuschlag zum Senioren-Abo (bis 3 Tarifringe)"},
    {"1599", 15.00, "Schnellbus-Zuschlag zum Senioren-Abo (ab 4 Tarifringe)"},
};
constexpr TZeitkarte kSchuelerkarten[] = {
    {200, "Schülermonatskarte", 38.00},
    {1200, "Schülerabo", 32.00},
    {300, "Schülerwochenkarte", 13.00},
    {1300, "Schüler-Jahresabo", 30.00},
};
// The pupils' ticket names by code 1 to 6.
constexpr const char* kSchuelerArten[] = {"Gesamtbereich", "Tarifzone",        "Kreiskarte",
                                          "2 Tarifzonen",  "bis 5 Tarifringe", "Gesamtnetz"};

double Gerundet(double preis) {
    return std::round(preis * 10.0) / 10.0;
}

}  // namespace

std::vector<int> BeispielTarifzonen(const TBeispielNetz& netz) {
    const std::vector<int> ringe = OrtRinge(netz);
    std::vector<int> naechste(kRingZonen.size());
    for (std::size_t r = 0; r < kRingZonen.size(); ++r) naechste[r] = kRingZonen[r].Erste;
    std::vector<int> zonen;
    for (std::size_t ort = 0; ort < netz.Orte.size(); ++ort) {
        const auto r = static_cast<std::size_t>(ringe[ort]);
        // Zones of the special fares are left out.
        while (naechste[r] <= kRingZonen[r].Letzte && IstSonderTarifzone(naechste[r], TarifdatenArt, 0))
            ++naechste[r];
        zonen.push_back(naechste[r] <= kRingZonen[r].Letzte ? naechste[r]++
                                                            : kZonenOhneRing + static_cast<int>(ort));
    }
    return zonen;
}

std::vector<TBeispielTarifdaten> BeispielTarifdaten(const TBeispielNetz& netz) {
    const std::vector<int> ortZonen = BeispielTarifzonen(netz);
    const std::vector<int> ringe = OrtRinge(netz);
    std::vector<TBeispielTarifdaten> daten(netz.Haltestellen.size());
    auto zone = [&](int nr) {
        const int ort = netz.Haltestellen[static_cast<std::size_t>(nr)].Ort;
        return ort < 0 ? -1 : ortZonen[static_cast<std::size_t>(ort)];
    };
    // Every stop in its town's zone, then in those of its neighbours on bus and tram routes.
    for (std::size_t nr = 1; nr < netz.Haltestellen.size(); ++nr)
        if (zone(static_cast<int>(nr)) >= 0) daten[nr].Zonen.Anhaengen(zone(static_cast<int>(nr)));
    auto zoneHinzufuegen = [&](int hst, int nachbar) {
        TTarifWerte& zonen = daten[static_cast<std::size_t>(hst)].Zonen;
        const int z = zone(nachbar);
        if (z < 0 || zonen.Anzahl == 0 || zonen.Anzahl >= TTarifWerte::MaxAnzahl || Enthaelt(zonen, z))
            return;
        zonen.Anhaengen(z);
    };
    for (const TBeispielLinie& l : netz.Linien) {
        if (IstSchienenVerkehrsmittel(l.VMittel)) continue;
        for (std::size_t i = 0; i + 1 < l.Route.size(); ++i) {
            zoneHinzufuegen(l.Route[i], l.Route[i + 1]);
            zoneHinzufuegen(l.Route[i + 1], l.Route[i]);
        }
    }
    int innenstadt = 0;
    for (std::size_t nr = 1; nr < netz.Haltestellen.size(); ++nr) {
        const TBeispielHaltestelle& h = netz.Haltestellen[nr];
        if (h.Ort < 0) continue;
        TBeispielTarifdaten& d = daten[nr];
        d.Bereiche.Anhaengen(1 + std::min(h.Ort / 4, 98));
        if (h.Ort == 0 && innenstadt < kInnenstadtHaltestellen) {
            d.Bereiche.Anhaengen(kBereichInnenstadt);
            ++innenstadt;
        }
        for (int s = 0; s < d.Zonen.Anzahl; ++s) {
            const int ring = TarifringVonZone(d.Zonen.Werte[static_cast<std::size_t>(s)], TarifdatenArt);
            if (ring >= 0 && !Enthaelt(d.Ringe, ring)) d.Ringe.Anhaengen(ring);
        }
        d.Kreise.Anhaengen(ringe[static_cast<std::size_t>(h.Ort)] < kRingeDerMitte ? kKreisMitte
                                                                                   : kKreisLand);
    }
    return daten;
}

void TarifdatenSchreiben(const std::string& datenOrdner, const TBeispielNetz& netz) {
    const std::vector<TBeispielTarifdaten> daten = BeispielTarifdaten(netz);
    std::string inhalt;
    Int32Anhaengen(inhalt, TarifdateiFormat);
    inhalt.resize(TarifDatensatzGroesse, '\0');
    for (std::size_t nr = 1; nr < netz.Haltestellen.size(); ++nr) {
        if (netz.Haltestellen[nr].Ort < 0) continue;
        const TBeispielTarifdaten& d = daten[nr];
        Int32Anhaengen(inhalt, static_cast<std::int32_t>(nr));
        WerteAnhaengen(inhalt, d.Bereiche);
        WerteAnhaengen(inhalt, d.Zonen);
        WerteAnhaengen(inhalt, d.Ringe);
        WerteAnhaengen(inhalt, d.Kreise);
    }
    GanzeDateiSchreiben(datenOrdner + "HStTarif.dat", inhalt);
}

void FahrpreiseSchreiben(const std::string& listenOrdner, int jahr) {
    TFahrpreise tabelle;
    auto zeile = [&](const std::string& system, int periode, const std::string& stufe,
                     const std::string& taste, double preis, const std::string& name) {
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
    const std::string rur = "RUR";
    for (const int periode : kPerioden) {
        // The period before the last change had prices a twentieth lower.
        const double faktor = periode == BeispielTarifPeriode ? 1.0 : 0.95;
        auto preis = [faktor](double p) { return std::round(p * faktor * 100.0) / 100.0; };
        const int gueltigAb = jahr - (BeispielTarifPeriode - periode);
        zeile(rur, periode, TFahrpreise::StandStufe, "", 0, "Preisstand 1.1." + std::to_string(gueltigAb));
        for (const TStufe& s : kEinzel) {
            zeile(rur, periode, s.Stufe, s.Stufe, preis(s.Preis), s.Name);
            for (const TAbleitung& a : kAbleitungen)
                zeile(rur, periode, std::string(a.Vorsatz) + s.Stufe, std::string(a.Vorsatz) + s.Stufe,
                      preis(Gerundet(s.Preis * a.Faktor)), std::string(a.Name) + " Preisstufe " + s.Stufe);
        }
        for (const TStufe& s : kZuschlaege) zeile(rur, periode, s.Stufe, s.Stufe, preis(s.Preis), s.Name);
        // Validity-area supplements of season tickets, by the number of zones or rings beyond the ticket.
        for (int n = 1; n <= 6; ++n) {
            const std::string z = std::to_string(n);
            zeile(rur, periode, "E" + z, "", preis(8.0 * n), "Ergänzungskarte " + z + " Tarifzone(n)");
            zeile(rur, periode, "R" + z, "", preis(11.0 * n), "Ergänzungskarte " + z + " Tarifring(e)");
        }
        // Season tickets of every validity area, and their fast-bus supplements.
        for (const TZeitkarte& k : kZeitkarten) {
            for (int code = 1; code < static_cast<int>(GeltungsbereichNamen.size()); ++code) {
                const int schluessel = k.Basis + ZeitkartenTarifSchluessel(code, periode);
                zeile(rur, periode, std::to_string(schluessel), "",
                      preis(Gerundet(k.Preis * (1.0 + 0.12 * code))),
                      std::string(k.Name) + " " +
                          std::string(GeltungsbereichNamen[static_cast<std::size_t>(code)]));
            }
        }
        for (const TStufe& s : kZeitkartenZuschlaege)
            zeile(rur, periode, s.Stufe, "", preis(s.Preis), s.Name);
        // Pupils' tickets by pupils' code.
        for (const TZeitkarte& k : kSchuelerkarten) {
            for (int code = 1; code <= 6; ++code) {
                const int schluessel = k.Basis + SchuelerkartenTarifSchluessel(code, periode);
                const std::string name = std::string(k.Name) + " " + kSchuelerArten[code - 1];
                if (tabelle.IndexOf(std::to_string(schluessel), periode) < 0)
                    zeile(rur, periode, std::to_string(schluessel), "",
                          preis(Gerundet(k.Preis * (1.0 + 0.1 * code))), name);
            }
        }
    }
    zeile("RVB", BeispielTarifPeriode, "1", "", 1.90, "Haustarif Stadtverkehr Rabenwald");
    tabelle.SaveToFile(listenOrdner + TFahrpreise::DateiName);
}
