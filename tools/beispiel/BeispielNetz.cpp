/*
 * Generates the sample networks: a hand-written small network, a grid of generated towns with bus
 * lines, a random rail graph with regional train lines, and a radial tram network. Each builder
 * registers stops through Haltestelle and OrtZuordnen and then appends lines. A line's Route holds
 * stop numbers, and its Fahrzeiten holds one run time per gap between them. Vervollstaendigen must
 * run last, since it derives each stop's line list and adds the destination-display stops. The
 * generators draw only from TZufall with fixed seeds, so equal arguments give an equal network.
 */
#include "tools/beispiel/BeispielNetz.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>

#include "tools/beispiel/BeispielPlaene.h"

namespace {

// Minutes since midnight; hours of 24 and more lie past midnight, e.g. Uhr(25, 45) is 1545.
constexpr int Uhr(int stunde, int minute) {
    return stunde * 60 + minute;
}

// A small deterministic generator (the constants of a 64-bit linear congruential generator); its
// sequence is the same on every platform, unlike the distributions of <random>.
class TZufall {
public:
    // Equal start values give equal sequences, which is what makes the generated networks
    // repeatable.
    explicit TZufall(std::uint64_t start) : FZustand(start) {}
    // A number in 0 .. grenze - 1.
    int Zahl(int grenze) {
        // The multiplication and addition wrap modulo 2^64 as unsigned arithmetic, so overflow is
        // defined.
        FZustand = FZustand * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift keeps the upper 31 bits, so the cast to int is never negative; grenze must be
        // positive because % 0 is undefined.
        return static_cast<int>((FZustand >> 33) % static_cast<std::uint64_t>(grenze));
    }

private:
    std::uint64_t FZustand;
};

// Brace initialisation fills the members in declaration order, so the parameter order must match
// TBeispielBetreiber's field order.
TBeispielBetreiber Betreiber(std::string vu, std::string abk, std::string name, std::string strasse,
                             std::string ort, std::string tel, std::string fax, std::string email,
                             std::string www) {
    return {std::move(vu),  std::move(abk), std::move(name),  std::move(strasse), std::move(ort),
            std::move(tel), std::move(fax), std::move(email), std::move(www)};
}

// The operators of both networks. Telephone numbers and addresses are invented; the web addresses use
// the reserved top-level domain ".example".
std::vector<TBeispielBetreiber> BeispielBetreiber() {
    return {
        Betreiber("RVB", "RVB", "Rabenwalder Verkehrsbetriebe GmbH", "Straßenbahnring 4", "99901 Rabenwald",
                  "09999 4711-0 (Zentrale, Durchwahl 2)", "09999 4711-99", "info@rvb-rabenwald.example", "www.rvb-rabenwald.example"),
        Betreiber("KBG", "KBG", "Kreisbus Grünhöfen GmbH", "Am Betriebshof 12", "99934 Grünhöfen",
                  "09998 2030", "09998 2030-9", "fahrplan@kreisbus-gruenhoefen.example",
                  "www.kreisbus-gruenhoefen.example"),
        Betreiber("LRB", "LRB", "Landesbahn Rabenwald-Ostermünde", "Bahnhofstraße 1", "99950 Ostermünde",
                  "09997 51515", "09997 51516", "", "www.landesbahn-ro.example"),
    };
}

}  // namespace

int TBeispielNetz::Haltestelle(const std::string& name, std::int32_t x, std::int32_t y) {
    // Lazily creates the placeholder at index 0, so the first real stop gets number 1 and 0 never
    // names a stop.
    if (Haltestellen.empty()) Haltestellen.emplace_back();  // the placeholder at position 0
    auto it = FNamen.find(name);
    // A name seen before returns its existing number; the new coordinates are ignored in that
    // case.
    if (it != FNamen.end()) return it->second;
    TBeispielHaltestelle h;
    h.Name = name;
    h.X = x;
    h.Y = y;
    Haltestellen.push_back(std::move(h));
    // A stop's number is its index in Haltestellen.
    const int nr = static_cast<int>(Haltestellen.size()) - 1;
    FNamen.emplace(name, nr);
    return nr;
}

int TBeispielNetz::Nummer(const std::string& name) const {
    auto it = FNamen.find(name);
    // Unknown names throw std::logic_error; PeriodenUndAnmerkungenSchreiben relies on this to
    // detect a stop missing from a generated network.
    if (it == FNamen.end()) throw std::logic_error("Haltestelle fehlt im Beispielnetz: " + name);
    return it->second;
}

void TBeispielNetz::OrtZuordnen(int nummer, const std::string& ort) {
    // The stops of a town mostly come one after the other: the last town first.
    auto it = !Orte.empty() && Orte.back() == ort ? Orte.end() - 1 : std::find(Orte.begin(), Orte.end(), ort);
    // A new town is appended; a stop's Ort is the town's index in Orte.
    if (it == Orte.end()) it = Orte.insert(Orte.end(), ort);
    // nummer must be an existing stop number, as it indexes Haltestellen directly.
    Haltestellen[static_cast<std::size_t>(nummer)].Ort = static_cast<int>(it - Orte.begin());
}

void TBeispielNetz::Vervollstaendigen() {
    // The lists are cleared first, so a repeated call rebuilds them from scratch.
    for (auto& h : Haltestellen) h.Linien.clear();
    for (const TBeispielLinie& linie : Linien) {
        for (int nr : linie.Route) {
            auto& liste = Haltestellen[static_cast<std::size_t>(nr)].Linien;
            // Each line is listed once per stop even when its route visits the stop twice, as the
            // Sunday ring line does at Rabenwald Hbf.
            if (std::find(liste.begin(), liste.end(), linie.Name) == liste.end()) liste.push_back(linie.Name);
        }
    }
    // Destination-display entries: both termini of every line and the end of its short workings.
    std::vector<int> ziele;
    for (const TBeispielLinie& linie : Linien) {
        // Route must not be empty here, as back() and front() are called unchecked.
        ziele.push_back(linie.Route.back());
        ziele.push_back(linie.Route.front());
        if (linie.KurzEnde >= 0) ziele.push_back(linie.Route[static_cast<std::size_t>(linie.KurzEnde)]);
    }
    for (int ziel : ziele) {
        // Zielanzeigen maps a stop number to its display stop. Termini shared by several lines,
        // and entries from an earlier call, get only one "^" stop.
        if (Zielanzeigen.count(ziel)) continue;
        const auto& h = Haltestellen[static_cast<std::size_t>(ziel)];
        // The display entry is a new stop named with a leading "^" at the terminus's coordinates;
        // it counts against the stop total checked in GrossesNetz and BahnNetz.
        Zielanzeigen[ziel] = Haltestelle("^" + h.Name, h.X, h.Y);
    }
}

// ---- The small sample ----

TBeispielNetz KleinesNetz() {
    TBeispielNetz netz;
    netz.Region = "Rabenwalder Land";
    netz.Heimatort = "Rabenwald";
    netz.Kreiskuerzel = "RWL";
    // The small sample and the generated networks share the same three operators.
    netz.Betreiber = BeispielBetreiber();

    struct TStopp {
        const char* Name;
        std::int32_t X, Y;
        const char* Flags;
        const char* Langname;
    };
    static const TStopp stopps[] = {
        {"Rabenwald Hbf", 3561800, 5930600, "TRBO", "Rabenwald, Hauptbahnhof"},
        {"Rabenwald Marktplatz", 3562050, 5931050, "L", ""},
        {"Rabenwald Rathaus", 3562300, 5931200, "", ""},
        {"Rabenwald Schillerstraße", 3562600, 5931500, "", ""},
        {"Rabenwald Krankenhaus", 3562900, 5931900, "", "Rabenwald, Kreiskrankenhaus St. Ägidius"},
        {"Rabenwald Friedhof", 3563200, 5932300, "", ""},
        {"Rabenwald Waldfrieden", 3563500, 5932800, "", ""},
        {"Rabenwald Nordring", 3561500, 5932000, "", ""},
        {"Rabenwald Gewerbegebiet Nord", 3561600, 5931400, "", ""},
        {"Rabenwald Lindenallee", 3562500, 5930700, "", ""},
        {"Rabenwald Südstadt", 3562700, 5930200, "", ""},
        {"Rabenwald Stadion", 3563000, 5929800, "", ""},
        {"Rabenwald Schulzentrum", 3561200, 5931600, "", ""},
        {"Rabenwald Goethestraße", 3561500, 5931250, "", ""},
        {"Rabenwald Brückenstraße", 3561400, 5930300, "", ""},
        {"Rabenwald Am Mühlenteich", 3561900, 5929900, "", ""},
        {"Heidekrug", 3558500, 5932300, "O", ""},
        {"Kühlenbrück Ziegelei", 3556400, 5933300, "", ""},
        {"Kühlenbrück Rathaus", 3555300, 5934000, "", ""},
        {"Kühlenbrück Schule", 3555000, 5934300, "", ""},
        {"Kühlenbrück Bahnhof", 3554700, 5933900, "RB", ""},
        {"Mühlweiler Post", 3551300, 5936200, "", ""},
        {"Mühlweiler Schule", 3551000, 5936500, "", ""},
        {"Mühlweiler Sägewerk", 3550600, 5937000, "", ""},
        {"Fährstedt Bahnhof", 3549200, 5930100, "RB", ""},
        {"Fährstedt Dorfplatz", 3549500, 5929500, "", ""},
        {"Ostermünde Bahnhof", 3541200, 5928200, "RBT", ""},
        {"Ostermünde Markt", 3541000, 5927800, "", ""},
        {"Ostermünde Hafen", 3540500, 5927300, "H", "Ostermünde, Hafen (Fähre)"},
        {"Forsthaus Eichengrund", 3543000, 5926600, "O", ""},
        {"Lößwinkel Abzweig", 3545200, 5926900, "", ""},
        {"Lößwinkel Ort", 3545600, 5927400, "", ""},
        {"Grünhöfen Siedlung", 3564200, 5928700, "", ""},
        {"Grünhöfen Kirche", 3565000, 5928000, "", ""},
        {"Bärenfeld Ortsmitte", 3567500, 5926500, "", ""},
        {"Bärenfeld Wendeplatz", 3568000, 5926000, "", ""},
    };
    // Stops get numbers in array order: Rabenwald Hbf is 1 and Bärenfeld Wendeplatz 36.
    for (const TStopp& s : stopps) {
        const int nr = netz.Haltestelle(s.Name, s.X, s.Y);
        netz.Haltestellen[static_cast<std::size_t>(nr)].Flags = s.Flags;
        netz.Haltestellen[static_cast<std::size_t>(nr)].Langname = s.Langname;
        // The town is the first word of the name ("Rabenwald Hbf" lies in Rabenwald).
        const std::string name = s.Name;
        // For a name without a space, find returns npos and substr takes the whole name, so
        // "Heidekrug" is its own town.
        netz.OrtZuordnen(nr, name.substr(0, name.find(' ')));
    }
    netz.Haltestellen[static_cast<std::size_t>(netz.Nummer("Rabenwald Hbf"))].Zielname = "Rabenwald Hbf";
    // The fare-stage pseudo stop: points of the tariff plans between two stops carry its number.
    netz.Haltestellen[static_cast<std::size_t>(netz.Haltestelle("!Tarifgrenzpunkt"))].Flags = "Z";

    // Any misspelled stop name in a route makes Nummer throw, so typos fail while the network is
    // built.
    auto route = [&](std::initializer_list<const char*> namen) {
        std::vector<int> r;
        for (const char* n : namen) r.push_back(netz.Nummer(n));
        return r;
    };

    {
        TBeispielLinie l;
        l.Name = "R7";
        l.VMittel = vmRBahn;
        l.Kurzverlauf = "Rabenwald - Ostermünde";
        l.VU = {"LRB"};
        l.Route = route({"Rabenwald Hbf", "Kühlenbrück Bahnhof", "Fährstedt Bahnhof", "Ostermünde Bahnhof"});
        // One run time per gap: four stops, three times, 27 minutes end to end.
        l.Fahrzeiten = {9, 7, 11};
        // Takte is indexed by traffic-day type 1 to 3; the times come from Uhr, so Uhr(24, 4) is
        // 1444, four minutes past midnight.
        l.Takte[1] = {{Uhr(5, 4), Uhr(24, 4), 60}};
        l.Takte[2] = {{Uhr(6, 4), Uhr(24, 4), 60}};
        l.Takte[3] = {{Uhr(7, 4), Uhr(23, 4), 120}};
        l.RueckVersatz = 26;
        l.Tarifplan = true;
        l.ZugnummerBasis = 24700;
        l.Zuggattung = "RB";
        l.Kurse = 2;
        l.Kapazitat = 180;
        netz.Linien.push_back(std::move(l));
    }
    {
        TBeispielLinie l;
        l.Name = "T2";
        l.VMittel = vmStrassenbahn;
        l.Kurzverlauf = "Nordring - Stadion";
        l.VU = {"RVB"};
        l.Route = route({"Rabenwald Nordring", "Rabenwald Gewerbegebiet Nord", "Rabenwald Hbf",
                         "Rabenwald Marktplatz", "Rabenwald Rathaus", "Rabenwald Lindenallee",
                         "Rabenwald Südstadt", "Rabenwald Stadion"});
        l.Fahrzeiten = {2, 3, 2, 2, 2, 2, 2};
        l.Takte[1] = {{Uhr(5, 30), Uhr(19, 50), 10}, {Uhr(20, 5), Uhr(24, 35), 15}};
        l.Takte[2] = {{Uhr(6, 0), Uhr(19, 45), 15}, {Uhr(20, 5), Uhr(24, 35), 30}};
        l.Takte[3] = {{Uhr(7, 35), Uhr(24, 35), 30}};
        l.RueckVersatz = 5;
        l.Niederflur = true;
        l.Tarifplan = true;
        netz.Linien.push_back(std::move(l));
    }
    {
        TBeispielLinie l;
        l.Name = "1";
        l.Kurzverlauf = "Hbf - Waldfrieden";
        l.VU = {"RVB"};
        l.Route = route({"Rabenwald Hbf", "Rabenwald Marktplatz", "Rabenwald Schillerstraße",
                         "Rabenwald Krankenhaus", "Rabenwald Friedhof", "Rabenwald Waldfrieden"});
        l.Fahrzeiten = {3, 3, 2, 3, 3};
        l.Takte[1] = {{Uhr(5, 10), Uhr(19, 50), 20}, {Uhr(20, 10), Uhr(24, 10), 30}};
        l.Takte[2] = {{Uhr(6, 10), Uhr(23, 40), 30}};
        l.Takte[3] = {{Uhr(8, 10), Uhr(23, 10), 60}};
        l.RueckVersatz = 8;
        l.KurzAb = Uhr(20, 0);
        l.KurzEnde = 3;  // Krankenhaus
        // Dynamic tariff plan: the short workings' run lies within the full route's run.
        l.DynTarif = true;
        netz.Linien.push_back(std::move(l));
    }
    {
        TBeispielLinie l;
        l.Name = "3";
        l.Kurzverlauf = "Schulzentrum - Südstadt";
        l.VU = {"RVB"};
        l.Route = route({"Rabenwald Schulzentrum", "Rabenwald Goethestraße", "Rabenwald Marktplatz",
                         "Rabenwald Hbf", "Rabenwald Brückenstraße", "Rabenwald Am Mühlenteich",
                         "Rabenwald Südstadt"});
        l.Fahrzeiten = {2, 3, 2, 3, 2, 3};
        l.Takte[1] = {{Uhr(5, 45), Uhr(20, 15), 30}, {Uhr(21, 15), Uhr(23, 15), 60}};
        l.Takte[2] = {{Uhr(7, 15), Uhr(22, 15), 60}};
        l.Takte[3] = {{Uhr(9, 15), Uhr(21, 15), 120}};
        l.RueckVersatz = 12;
        l.Tarifplan = true;
        netz.Linien.push_back(std::move(l));
    }
    {
        TBeispielLinie l;
        l.Name = "5";
        l.Kurzverlauf = "Hbf - Grünhöfen - Bärenfeld";
        l.VU = {"RVB"};
        l.Route =
            route({"Rabenwald Hbf", "Rabenwald Rathaus", "Rabenwald Lindenallee", "Rabenwald Stadion",
                   "Grünhöfen Siedlung", "Grünhöfen Kirche", "Bärenfeld Ortsmitte", "Bärenfeld Wendeplatz"});
        l.Fahrzeiten = {3, 2, 3, 4, 2, 5, 2};
        l.Takte[1] = {{Uhr(5, 20), Uhr(19, 20), 30}, {Uhr(20, 20), Uhr(23, 20), 60}};
        l.Takte[2] = {{Uhr(6, 20), Uhr(23, 20), 60}};
        l.Takte[3] = {{Uhr(8, 20), Uhr(22, 20), 120}};
        l.RueckVersatz = 15;
        // Dynamic tariff plan: the route crosses the zones of Rabenwald, Grünhöfen and Bärenfeld.
        l.DynTarif = true;
        netz.Linien.push_back(std::move(l));
    }
    {
        TBeispielLinie l;
        l.Name = "510";
        l.Kurzverlauf = "Rabenwald - Kühlenbrück - Mühlweiler";
        l.VU = {"KBG"};
        l.Route =
            route({"Rabenwald Hbf", "Rabenwald Marktplatz", "Rabenwald Brückenstraße", "Heidekrug",
                   "Kühlenbrück Ziegelei", "Kühlenbrück Rathaus", "Kühlenbrück Schule", "Kühlenbrück Bahnhof",
                   "Mühlweiler Post", "Mühlweiler Schule", "Mühlweiler Sägewerk"});
        l.Fahrzeiten = {3, 2, 7, 5, 3, 2, 2, 6, 2, 2};
        l.Takte[1] = {{Uhr(5, 35), Uhr(20, 35), 60},
                      {Uhr(6, 5), Uhr(8, 5), 60},
                      {Uhr(15, 5), Uhr(18, 5), 60},
                      {Uhr(23, 35), Uhr(23, 35), 60}};
        l.Takte[2] = {{Uhr(7, 35), Uhr(21, 35), 120}};
        l.Takte[3] = {{Uhr(9, 35), Uhr(19, 35), 120}};
        l.RueckVersatz = 50;
        l.StadtEnde = 3;  // Marktplatz and Brückenstraße: no local traffic within Rabenwald
        l.Tarifplan = true;
        // Heidekrug is served on request only: its rows carry the stop footnote.
        l.HStFussnoteHaltestelle = netz.Nummer("Heidekrug");
        l.HStFussnote = FussnoteHaltAufAnmeldung;
        // Kühlenbrück Ziegelei is a request stop; the last trips of the day run on as the night bus.
        l.Bedarfshaltestelle = netz.Nummer("Kühlenbrück Ziegelei");
        l.AttributLinie = "N1";
        l.AttributLinieAb = Uhr(23, 0);
        netz.Linien.push_back(std::move(l));
    }
    {
        TBeispielLinie l;
        l.Name = "520";
        l.Kurzverlauf = "Ostermünde - Lößwinkel - Fährstedt";
        l.VU = {"KBG"};
        l.Route =
            route({"Ostermünde Bahnhof", "Ostermünde Markt", "Ostermünde Hafen", "Forsthaus Eichengrund",
                   "Lößwinkel Abzweig", "Lößwinkel Ort", "Fährstedt Dorfplatz", "Fährstedt Bahnhof"});
        l.Fahrzeiten = {2, 3, 6, 4, 2, 6, 2};
        l.Takte[1] = {{Uhr(5, 50), Uhr(19, 50), 60}};
        l.Takte[2] = {{Uhr(7, 50), Uhr(17, 50), 120}};
        l.Takte[3] = {{Uhr(9, 50), Uhr(17, 50), 240}};
        l.RueckVersatz = 30;
        // School trips (footnote 1) and on-call trips in the evening (footnote 2).
        l.Sonderfahrten = {{1, 'H', Uhr(7, 10), 1, false},
                           {1, 'H', Uhr(7, 25), 1, false},
                           {1, 'R', Uhr(13, 5), 1, false},
                           {1, 'R', Uhr(14, 5), 1, false}};
        // Evening on-call trips for all three traffic-day types: three outbound and three return
        // times each, 18 entries on top of the four school trips.
        for (int vtag = 1; vtag <= 3; ++vtag) {
            for (int h : {20, 21, 22}) l.Sonderfahrten.push_back({vtag, 'H', Uhr(h, 50), 2, true});
            for (int h : {21, 22, 23}) l.Sonderfahrten.push_back({vtag, 'R', Uhr(h, 20), 2, true});
        }
        l.Tarifplan = true;
        netz.Linien.push_back(std::move(l));
    }
    {
        // The fast bus: from the south of Rabenwald to Bärenfeld on weekdays, stopping at Grünhöfen only.
        TBeispielLinie l;
        l.Name = "X50";
        l.VMittel = vmSchnellBus;
        l.Kurzverlauf = "Südstadt - Bärenfeld";
        l.VU = {"KBG"};
        l.Route = route({"Rabenwald Südstadt", "Grünhöfen Kirche", "Bärenfeld Wendeplatz"});
        l.Fahrzeiten = {6, 5};
        l.Takte[1] = {{Uhr(6, 25), Uhr(18, 25), 60}};
        l.RueckVersatz = 20;
        l.Tarifplan = true;
        netz.Linien.push_back(std::move(l));
    }
    {
        TBeispielLinie l;
        l.Name = "N1";
        l.VMittel = vmNachtBus;
        l.Kurzverlauf = "Hbf - Grünhöfen - Bärenfeld";
        l.VU = {"RVB", "KBG"};
        l.Route =
            route({"Rabenwald Hbf", "Rabenwald Marktplatz", "Rabenwald Rathaus", "Rabenwald Lindenallee",
                   "Rabenwald Südstadt", "Grünhöfen Kirche", "Bärenfeld Ortsmitte"});
        l.Fahrzeiten = {2, 2, 3, 3, 6, 5};
        l.Takte[1] = {{Uhr(23, 45), Uhr(25, 45), 60}};
        l.Takte[2] = {{Uhr(23, 15), Uhr(28, 15), 60}};
        l.Takte[3] = {{Uhr(23, 15), Uhr(28, 15), 60}};
        l.RueckVersatz = 30;
        l.DynTarif = true;
        netz.Linien.push_back(std::move(l));
    }
    {
        // A ring line on Sundays: it leaves the main station and returns to it.
        TBeispielLinie l;
        l.Name = "9";
        l.Kurzverlauf = "Ring Hbf - Rathaus - Hbf";
        l.VU = {"RVB"};
        // The ring starts and ends at Rabenwald Hbf, so both its termini map to the same
        // destination-display stop.
        l.Route = route({"Rabenwald Hbf", "Rabenwald Rathaus", "Rabenwald Schillerstraße",
                         "Rabenwald Marktplatz", "Rabenwald Hbf"});
        l.Fahrzeiten = {3, 2, 2, 3};
        l.Takte[3] = {{Uhr(10, 0), Uhr(16, 0), 120}};
        l.RueckVersatz = 30;
        netz.Linien.push_back(std::move(l));
    }
    // Must follow the last line, since it derives the stop line lists and destination stops from
    // all routes.
    netz.Vervollstaendigen();
    return netz;
}

// ---- The large network ----

namespace {

const char* const kVorsilben[] = {
    "Alt",   "Bär",   "Birken", "Buchen", "Eichen", "Erlen",  "Falken", "Fichten", "Fuchs", "Grün",
    "Hasel", "Hohen", "Kirch",  "Klein",  "Kupfer", "Linden", "Lösch",  "Mühl",    "Neu",   "Ober",
    "Ost",   "Raben", "Rosen",  "Schwan", "Sonnen", "Stein",  "Tann",   "Unter",   "Wald",  "Wiesen",
};
const char* const kNachsilben[] = {
    "au",   "bach",   "berg",  "born", "brück", "burg",    "dorf",   "feld",  "furt",   "hagen",
    "hain", "hausen", "heide", "hof",  "holz",  "kirchen", "lohe",   "mark",  "münde",  "rode",
    "see",  "stadt",  "stedt", "tal",  "wald",  "weiler",  "werder", "wiese", "winkel", "zell",
};
const char* const kZusaetze[] = {"",        " Nord",       " Süd",    " Ost",        " West",
                                 " am See", " an der Aue", " im Tal", " ob der Höhe"};
const char* const kOrte[] = {
    "Markt",     "Bahnhof",       "Kirche",    "Schule",       "Rathaus",      "Post",
    "Friedhof",  "Sportplatz",    "Lindenweg", "Mühlenstraße", "Gartenstraße", "Am Anger",
    "Feuerwehr", "Gewerbegebiet", "Siedlung",  "Waldweg",      "Ärztehaus",    "Brunnenplatz",
};

// 30 prefixes, 30 suffixes, 9 additions and 18 place words.
constexpr int kVorsilbenAnzahl = static_cast<int>(std::size(kVorsilben));
constexpr int kNachsilbenAnzahl = static_cast<int>(std::size(kNachsilben));
constexpr int kZusaetzeAnzahl = static_cast<int>(std::size(kZusaetze));
constexpr int kOrteAnzahl = static_cast<int>(std::size(kOrte));

// The i-th town name; different for every i below 30 * 30 * 9.
std::string Ortsname(int i) {
    // The offset pairs prefixes and suffixes along diagonals, so neighbouring i differ in both
    // parts. Example: 0 gives "Altau", 1 "Bärbach", 31 "Bärberg", and 900 "Altau Nord".
    const int paar = i % (kVorsilbenAnzahl * kNachsilbenAnzahl);
    const int zusatz = i / (kVorsilbenAnzahl * kNachsilbenAnzahl);
    const int vor = paar % kVorsilbenAnzahl;
    const int nach = (paar / kVorsilbenAnzahl + vor) % kNachsilbenAnzahl;
    return std::string(kVorsilben[vor]) + kNachsilben[nach] + kZusaetze[zusatz];
}

struct TOrt {
    std::vector<int> Haltestellen;
};

}  // namespace

TBeispielNetz GrossesNetz(int n) {
    // At least one line is needed.
    if (n < 1) throw std::invalid_argument("Die Zahl der Linien muss mindestens 1 sein.");
    const int ortAnzahl = std::max(6, n / 2 + 4);
    // Worst case up front: 15 stops per town plus at most three destination stops per line (two
    // termini and a short end). Example: 100 lines give 54 * 15 + 300 = 1110.
    if (ortAnzahl > kVorsilbenAnzahl * kNachsilbenAnzahl * kZusaetzeAnzahl ||
        static_cast<long long>(ortAnzahl) * 15 + 3LL * n > BeispielMaxHaltestellen)
        throw std::invalid_argument("Zu viele Linien: das Netz hätte mehr als " +
                                    std::to_string(BeispielMaxHaltestellen) + " Haltestellen.");

    TBeispielNetz netz;
    netz.Region = "Großraum Rabenwalder Land";
    netz.Heimatort = "Rabenwald";
    netz.Kreiskuerzel = "RWL";
    netz.Betreiber = BeispielBetreiber();
    TZufall zufall(0x5261626E77616C64ULL);  // a fixed start: the same network on every run

    // Towns on a grid with 6 km spacing, each with 8 to 15 stops around its centre.
    int spalten = 1;
    while (spalten * spalten < ortAnzahl) ++spalten;
    std::vector<TOrt> orte(static_cast<std::size_t>(ortAnzahl));
    for (int o = 0; o < ortAnzahl; ++o) {
        // Each town centre is its grid cell corner plus 0 to 1499 m of jitter on each axis.
        const std::int32_t mx = 3500000 + (o % spalten) * 6000 + zufall.Zahl(1500);
        const std::int32_t my = 5900000 + (o / spalten) * 6000 + zufall.Zahl(1500);
        const std::string name = Ortsname(o);
        // 8 to 15 stops per town.
        const int k = 8 + zufall.Zahl(8);
        for (int j = 0; j < k; ++j) {
            // The first stop lies on the centre; the others are spread from -1500 to +1499 m
            // around it.
            const std::int32_t x = mx + (j == 0 ? 0 : zufall.Zahl(3000) - 1500);
            const std::int32_t y = my + (j == 0 ? 0 : zufall.Zahl(3000) - 1500);
            // k is at most 15 and kOrte has 18 words, so the place words never repeat within a
            // town and every stop name is new.
            const int nr = netz.Haltestelle(name + " " + kOrte[j % kOrteAnzahl], x, y);
            netz.OrtZuordnen(nr, name);
            orte[static_cast<std::size_t>(o)].Haltestellen.push_back(nr);
        }
    }

    for (int i = 0; i < n; ++i) {
        TBeispielLinie l;
        l.Name = std::to_string(i + 1);
        // Operators rotate through the three in order, one per line.
        l.VU = {netz.Betreiber[static_cast<std::size_t>(i % 3)].VU};
        // Through town a, its neighbour b (east or north) and, for every third line, b's next neighbour.
        std::vector<int> ortFolge{i % ortAnzahl};
        const int staedte = i % 3 == 0 ? 3 : 2;
        while (static_cast<int>(ortFolge.size()) < staedte) {
            const int letzter = ortFolge.back();
            // The next town is either letzter + 1 or one row up (letzter + spalten). Past the last
            // town it falls back to (letzter + 1) % ortAnzahl; with 9 towns, letzter 8 going north
            // gives 11, which becomes 0.
            int naechster = zufall.Zahl(2) == 0 ? letzter + 1 : letzter + spalten;
            if (naechster >= ortAnzahl) naechster = (letzter + 1) % ortAnzahl;
            // A town already on the line ends the chain early, so a line may pass fewer towns than
            // staedte.
            if (std::find(ortFolge.begin(), ortFolge.end(), naechster) != ortFolge.end()) break;
            ortFolge.push_back(naechster);
        }
        std::set<int> benutzt;
        for (std::size_t t = 0; t < ortFolge.size(); ++t) {
            const auto& stopps = orte[static_cast<std::size_t>(ortFolge[t])].Haltestellen;
            // Each town contributes 4 to 8 consecutive stops from a random start, wrapping round
            // its stop list, but never more than the town has.
            const int anzahl = std::min(static_cast<int>(stopps.size()), 4 + zufall.Zahl(5));
            const int anfang = zufall.Zahl(static_cast<int>(stopps.size()));
            for (int j = 0; j < anzahl; ++j) {
                const int nr = stopps[static_cast<std::size_t>((anfang + j) % stopps.size())];
                // A stop already on the route is skipped without a run time, which keeps
                // Fahrzeiten exactly one shorter than Route.
                if (!benutzt.insert(nr).second) continue;
                if (!l.Route.empty())
                    l.Fahrzeiten.push_back(j == 0 ? 5 + zufall.Zahl(5) : 1 + zufall.Zahl(3));
                l.Route.push_back(nr);
            }
        }
        // Every town contributes at least four stops, so Route is never empty here.
        const auto& erste = netz.Haltestellen[static_cast<std::size_t>(l.Route.front())].Name;
        const auto& letzte = netz.Haltestellen[static_cast<std::size_t>(l.Route.back())].Name;
        l.Kurzverlauf = erste + " - " + letzte;

        static const int abstaende[] = {10, 15, 20, 30};
        // The weekday interval is 10, 15, 20 or 30 minutes, and all three day types are offset by
        // the same 0 to 9 minutes.
        const int abstand = abstaende[zufall.Zahl(4)];
        const int versatz = zufall.Zahl(10);
        l.Takte[1] = {{Uhr(5, versatz), Uhr(19, 59), abstand}, {Uhr(20, versatz), Uhr(24, 30), 30}};
        l.Takte[2] = {{Uhr(6, versatz), Uhr(23, 59), 30}};
        l.Takte[3] = {{Uhr(8, versatz), Uhr(23, 0), 60}};
        l.RueckVersatz = zufall.Zahl(15);
        // Every tenth line from index 4, if long enough, gets short workings after 20:00 ending
        // halfway along the route.
        if (i % 10 == 4 && l.Route.size() > 4) {
            l.KurzAb = Uhr(20, 0);
            l.KurzEnde = static_cast<int>(l.Route.size()) / 2;
        }
        if (i % 7 == 2 && l.Route.size() > 4) l.StadtEnde = 3;
        if (i % 5 == 1) {
            l.Sonderfahrten = {{1, 'H', Uhr(7, 3 + versatz), 1, false},
                               {1, 'R', Uhr(13, 7 + versatz), 1, false}};
        }
        netz.Linien.push_back(std::move(l));
    }
    netz.Vervollstaendigen();
    // The count excludes the placeholder at index 0; the check after Vervollstaendigen includes
    // the destination-display stops.
    if (static_cast<int>(netz.Haltestellen.size()) - 1 > BeispielMaxHaltestellen)
        throw std::invalid_argument("Zu viele Linien: das Netz hätte mehr als " +
                                    std::to_string(BeispielMaxHaltestellen) + " Haltestellen.");
    return netz;
}

// ---- The rail network ----

namespace {

// A track between two neighbouring stations of a corridor.
struct TGleis {
    int Nach = 0;     // station index
    int Minuten = 0;  // run time
    int Strecke = 0;  // the corridor it belongs to
};

// A line's ride over the tracks: its stations and the run time from each to the next.
struct TFahrweg {
    std::vector<int> Bahnhoefe;
    std::vector<int> Minuten;
};

// The stations and their tracks: corridor 0 first, every later one branching off a station of the earlier
// ones (half of them at a station that is already a branch point, so that hubs form), a third of them
// ending at another station of the earlier ones.
struct TBahnGraph {
    // Every track is stored in both stations' lists, so each station sees all its neighbours.
    std::vector<std::vector<TGleis>> Gleise;  // by station index
    // Indexed like Gleise: Neu grows all three vectors together.
    std::vector<std::int32_t> X, Y;

    int Neu(std::int32_t x, std::int32_t y) {
        X.push_back(x);
        Y.push_back(y);
        Gleise.emplace_back();
        // The new station's index is its position, used as the key in every other structure.
        return static_cast<int>(Gleise.size()) - 1;
    }
    void Verbinden(int a, int b, int minuten, int strecke) {
        Gleise[static_cast<std::size_t>(a)].push_back({b, minuten, strecke});
        Gleise[static_cast<std::size_t>(b)].push_back({a, minuten, strecke});
    }
    bool Knoten(int bahnhof) const {
        // Three or more tracks means more than a plain through station.
        return Gleise[static_cast<std::size_t>(bahnhof)].size() >= 3;
    }
};

TBahnGraph BahnGraphBauen(int bahnhofAnzahl, TZufall& zufall) {
    // The eight directions of a corridor's course (metres per kilometre east and north).
    static const int richtungen[8][2] = {{1000, 0},  {707, 707},   {0, 1000},  {-707, 707},
                                         {-1000, 0}, {-707, -707}, {0, -1000}, {707, -707}};
    TBahnGraph g;
    std::vector<int> abzweige;  // stations where a corridor branched off
    int strecke = 0;
    // Each pass lays one corridor; the loop ends once the station count is reached.
    while (static_cast<int>(g.Gleise.size()) < bahnhofAnzahl) {
        int von = -1;
        if (!g.Gleise.empty()) {
            // The first corridor starts from a free point (von stays -1). Each later one starts at
            // an earlier branch point half the time, otherwise at any station.
            von = !abzweige.empty() && zufall.Zahl(2) == 0
                      ? abzweige[static_cast<std::size_t>(zufall.Zahl(static_cast<int>(abzweige.size())))]
                      : zufall.Zahl(static_cast<int>(g.Gleise.size()));
            // Recording every start point makes repeated branching at the same stations likelier,
            // which is how hubs grow.
            abzweige.push_back(von);
        }
        std::int32_t x = von < 0 ? 3500000 : g.X[static_cast<std::size_t>(von)];
        std::int32_t y = von < 0 ? 5900000 : g.Y[static_cast<std::size_t>(von)];
        int richtung = zufall.Zahl(8);
        // 15 to 60 stations, cut to what is still missing, so the total ends at exactly
        // bahnhofAnzahl.
        const int laenge =
            std::min(15 + zufall.Zahl(46), bahnhofAnzahl - static_cast<int>(g.Gleise.size()));
        int letzter = von;
        for (int j = 0; j < laenge; ++j) {
            // The course bends now and then by one eighth.
            if (zufall.Zahl(5) == 0) richtung = (richtung + (zufall.Zahl(2) == 0 ? 1 : 7)) % 8;
            const int km = 3 + zufall.Zahl(5);
            // Steps are 3 to 7 km; a diagonal step of 5 km moves 3535 m on each axis.
            x += richtungen[richtung][0] * km;
            y += richtungen[richtung][1] * km;
            const int neu = g.Neu(x, y);
            // The very first station has no predecessor; every later corridor's first station is
            // joined to its start station von.
            if (letzter >= 0) g.Verbinden(letzter, neu, 2 + zufall.Zahl(7), strecke);
            letzter = neu;
        }
        // A third of the corridors join the network again at their far end.
        if (von >= 0 && zufall.Zahl(3) == 0) {
            // The far end may join any station, including one on its own corridor.
            const int ziel = zufall.Zahl(static_cast<int>(g.Gleise.size()));
            const auto& gleise = g.Gleise[static_cast<std::size_t>(letzter)];
            const bool schonVerbunden = std::any_of(gleise.begin(), gleise.end(),
                                                    [&](const TGleis& gl) { return gl.Nach == ziel; });
            // Self-loops and a second track to an existing neighbour are both avoided.
            if (ziel != letzter && !schonVerbunden) {
                g.Verbinden(letzter, ziel, 4 + zufall.Zahl(10), strecke);
                abzweige.push_back(ziel);
            }
        }
        ++strecke;
    }
    return g;
}

// A ride of up to `laenge` stations from a random station, keeping to its corridor three times in four
// at a branch, never visiting a station twice, at most six hours.
TFahrweg FahrwegZiehen(const TBahnGraph& g, int laenge, TZufall& zufall) {
    TFahrweg weg;
    // The ride starts at a random station.
    int hier = zufall.Zahl(static_cast<int>(g.Gleise.size()));
    // -1 matches no corridor, so the first step chooses from every free track.
    int strecke = -1;
    int summe = 0;
    weg.Bahnhoefe.push_back(hier);
    while (static_cast<int>(weg.Bahnhoefe.size()) < laenge) {
        std::vector<const TGleis*> frei, gerade;
        for (const TGleis& gl : g.Gleise[static_cast<std::size_t>(hier)]) {
            if (std::find(weg.Bahnhoefe.begin(), weg.Bahnhoefe.end(), gl.Nach) != weg.Bahnhoefe.end())
                continue;
            frei.push_back(&gl);
            if (gl.Strecke == strecke) gerade.push_back(&gl);
        }
        // A dead end (all neighbours already visited) ends the ride early, possibly with a single
        // station.
        if (frei.empty()) break;
        // When tracks of the current corridor are free, they are taken three times in four;
        // otherwise any free track is chosen.
        const auto& wahl = !gerade.empty() && zufall.Zahl(4) != 0 ? gerade : frei;
        const TGleis& gl = *wahl[static_cast<std::size_t>(zufall.Zahl(static_cast<int>(wahl.size())))];
        // The ride stops before its run time would pass 360 minutes.
        if (summe + gl.Minuten > 6 * 60) break;
        summe += gl.Minuten;
        weg.Bahnhoefe.push_back(gl.Nach);
        weg.Minuten.push_back(gl.Minuten);
        hier = gl.Nach;
        strecke = gl.Strecke;
    }
    return weg;
}

// The stations of the ride the pattern stops at (art 0: all, 1: about every other one and the hubs,
// 2: the hubs and about every sixth) with the run times between them (a minute's stop at each one between
// the termini).
TFahrweg HalteMuster(const TBahnGraph& g, const TFahrweg& weg, int art, TZufall& zufall) {
    TFahrweg muster;
    int minuten = 0;
    const std::size_t n = weg.Bahnhoefe.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Run times of stations the pattern passes through accumulate into the next stop's time.
        if (i > 0) minuten += weg.Minuten[i - 1];
        const int b = weg.Bahnhoefe[i];
        // Termini and hubs always stop, and art 0 stops everywhere. Otherwise art 1 stops with
        // chance 1/2 and art 2 with chance 1/6.
        const bool haelt = i == 0 || i + 1 == n || art == 0 || g.Knoten(b) ||
                           (art == 1 ? zufall.Zahl(2) == 0 : zufall.Zahl(6) == 0);
        if (!haelt) continue;
        // A stop's time adds one dwell minute except at the final terminus. Example: A-B-C with 4
        // and 5 minutes gives 5 and 5; with B skipped it gives 9.
        if (!muster.Bahnhoefe.empty()) muster.Minuten.push_back(minuten + (i + 1 == n ? 0 : 1));
        muster.Bahnhoefe.push_back(b);
        minuten = 0;
    }
    return muster;
}

// The departures of one direction: once (more than half the lines), two to four times every two to four
// hours, or five to twelve times every hour; from 05:00, the last at 23:30 at the latest.
std::vector<int> Abfahrten(int anzahl, int abstand, TZufall& zufall) {
    // The span is the 1110 minutes from 05:00 to 23:30 minus the series length. Example: 3
    // departures 180 minutes apart leave 750, so the first falls between 05:00 and 17:29 and the
    // last by 23:29.
    const int spanne = Uhr(23, 30) - Uhr(5, 0) - abstand * (anzahl - 1);
    // max(1, …) keeps the bound positive for Zahl.
    const int erste = Uhr(5, 0) + zufall.Zahl(std::max(1, spanne));
    std::vector<int> zeiten;
    for (int k = 0; k < anzahl; ++k) zeiten.push_back(erste + k * abstand);
    return zeiten;
}

}  // namespace

TBeispielNetz BahnNetz(int n, std::uint64_t saat) {
    if (n < 1) throw std::invalid_argument("Die Zahl der Linien muss mindestens 1 sein.");
    // At least 20 stations, otherwise 7 per 10 lines: 100 lines give 70.
    const int bahnhofAnzahl = std::max(20, n * 7 / 10);
    // Every station and both termini of every line (their destination-display entries) are stops.
    if (bahnhofAnzahl > kVorsilbenAnzahl * kNachsilbenAnzahl * kZusaetzeAnzahl ||
        2LL * bahnhofAnzahl > BeispielMaxHaltestellen)
        throw std::invalid_argument("Zu viele Linien: das Netz hätte mehr als " +
                                    std::to_string(BeispielMaxHaltestellen) + " Haltestellen.");

    TBeispielNetz netz;
    netz.Region = "Bahnland Rabenwald";
    netz.Heimatort = "Rabenwald";
    netz.Kreiskuerzel = "RWL";
    netz.Betreiber = BeispielBetreiber();
    // The seed depends on saat, so each saat yields its own repeatable network.
    TZufall zufall(0x4261686E6E65747AULL ^ (saat * 0x9E3779B97F4A7C15ULL));

    const TBahnGraph graph = BahnGraphBauen(bahnhofAnzahl, zufall);
    // Stations are registered in index order into an empty network with distinct names, so station
    // b becomes stop b + 1.
    std::vector<int> nummer;  // stop number by station index
    for (int b = 0; b < bahnhofAnzahl; ++b) {
        const std::string ort = Ortsname(b);
        const int nr = netz.Haltestelle(ort + " Bf", graph.X[static_cast<std::size_t>(b)],
                                        graph.Y[static_cast<std::size_t>(b)]);
        netz.OrtZuordnen(nr, ort);
        nummer.push_back(nr);
    }

    std::vector<TFahrweg> wege;  // the rides drawn so far; later lines take parts of them again
    for (int i = 0; i < n; ++i) {
        TFahrweg weg;
        // Two times in five, a later line reuses a stretch of an earlier ride.
        if (!wege.empty() && zufall.Zahl(5) < 2) {
            // Another pattern or other ends on a stretch of an earlier line.
            const TFahrweg& alt = wege[static_cast<std::size_t>(zufall.Zahl(static_cast<int>(wege.size())))];
            const int m = static_cast<int>(alt.Bahnhoefe.size());
            // 0 to 3 stations are trimmed at each end, leaving at least five where the ride has
            // them; rides of five or fewer stay whole.
            const int vorne = std::min(zufall.Zahl(4), std::max(0, m - 5));
            const int hinten = std::min(zufall.Zahl(4), std::max(0, m - 5 - vorne));
            weg.Bahnhoefe.assign(alt.Bahnhoefe.begin() + vorne, alt.Bahnhoefe.end() - hinten);
            // Trimming the same counts from Minuten keeps it one shorter than Bahnhoefe, with each
            // time still lying between the same two stations.
            weg.Minuten.assign(alt.Minuten.begin() + vorne, alt.Minuten.end() - hinten);
        } else {
            // Up to 20 draws aim for at least five stations; the last draw is kept even if
            // shorter. Only freshly drawn rides enter wege.
            for (int versuch = 0; versuch < 20 && weg.Bahnhoefe.size() < 5; ++versuch)
                weg = FahrwegZiehen(graph, 5 + zufall.Zahl(56), zufall);
            wege.push_back(weg);
        }
        // Patterns: about half stop everywhere, 30% at about every other station, 20% at hubs and
        // about every sixth station.
        const int art = zufall.Zahl(10) < 5 ? 0 : (zufall.Zahl(5) < 3 ? 1 : 2);
        TFahrweg muster = HalteMuster(graph, weg, art, zufall);
        if (muster.Bahnhoefe.size() < 2) muster = HalteMuster(graph, weg, 0, zufall);
        // One way only: in either direction of the ride.
        const bool beide = zufall.Zahl(3) == 0;
        if (!beide && zufall.Zahl(2) == 0) {
            std::reverse(muster.Bahnhoefe.begin(), muster.Bahnhoefe.end());
            std::reverse(muster.Minuten.begin(), muster.Minuten.end());
        }

        TBeispielLinie l;
        l.Name = std::to_string(i + 1);
        l.VMittel = vmRBahn;
        l.VU = {netz.Betreiber[static_cast<std::size_t>(i % 3)].VU};
        for (int b : muster.Bahnhoefe) l.Route.push_back(nummer[static_cast<std::size_t>(b)]);
        l.Fahrzeiten = muster.Minuten;
        l.Kurzverlauf = netz.Haltestellen[static_cast<std::size_t>(l.Route.front())].Name + " - " +
                        netz.Haltestellen[static_cast<std::size_t>(l.Route.back())].Name;

        const int r = zufall.Zahl(100);
        // 55% run once, 25% two to four times, 20% five to twelve times.
        const int anzahl = r < 55 ? 1 : r < 80 ? 2 + zufall.Zahl(3) : 5 + zufall.Zahl(8);
        // Series of two to four are 120, 180 or 240 minutes apart, longer series hourly.
        const int abstand = anzahl == 1 ? 0 : anzahl <= 4 ? 120 + 60 * zufall.Zahl(3) : 60;
        // One line in four runs on all three traffic-day types; the others only on type 1.
        const bool jedenTag = zufall.Zahl(4) == 0;
        for (const char richtung : {'H', 'R'}) {
            if (richtung == 'R' && !beide) continue;
            // Times are drawn afresh for each direction, so outbound and return departures differ.
            for (const int abfahrt : Abfahrten(anzahl, abstand, zufall))
                for (int vtag = 1; vtag <= (jedenTag ? 3 : 1); ++vtag)
                    l.Sonderfahrten.push_back({vtag, richtung, abfahrt, 0, false});
        }
        netz.Linien.push_back(std::move(l));
    }
    netz.Vervollstaendigen();
    // The placeholder is excluded; this counts stations plus the destination stops
    // Vervollstaendigen added.
    if (static_cast<int>(netz.Haltestellen.size()) - 1 > BeispielMaxHaltestellen)
        throw std::invalid_argument("Zu viele Linien: das Netz hätte mehr als " +
                                    std::to_string(BeispielMaxHaltestellen) + " Haltestellen.");
    return netz;
}

// ---- The tram network ----

namespace {

// Eight street kinds combine with the 30 prefixes.
const char* const kStrassenArten[] = {"straße", "platz", "weg", "allee", "ring", "park", "tor", "brücke"};
constexpr int kStrassenArtenAnzahl = static_cast<int>(std::size(kStrassenArten));

// The i-th stop name of the tram network; different for every i below 30 * 8 * 9.
std::string TramHaltName(int i) {
    // Example: 0 gives "Rabenwald Altstraße", 30 "Rabenwald Altplatz", and 240 "Rabenwald
    // Altstraße Nord". At most 100 arms with 16 stops each (1600) stay below 2160 distinct names.
    const int vor = i % kVorsilbenAnzahl;
    const int art = i / kVorsilbenAnzahl % kStrassenArtenAnzahl;
    const int zusatz = i / (kVorsilbenAnzahl * kStrassenArtenAnzahl);
    return std::string("Rabenwald ") + kVorsilben[vor] + kStrassenArten[art] + kZusaetze[zusatz];
}

// An arm of the tram network, from the centre outwards: its ring stop, the trunk and the two branches,
// with the minutes from each stop to the next outwards (the first of a list from the stop before it).
struct TTramArm {
    int Ring = 0;
    std::vector<int> Stamm;
    std::vector<int> StammMinuten;
    std::array<std::vector<int>, 2> Aeste;
    std::array<std::vector<int>, 2> AstMinuten;
};

}  // namespace

TBeispielNetz TramNetz(int n) {
    // 2 to 100 lines, one arm per line.
    if (n < 2 || n > 100)
        throw std::invalid_argument("Die Zahl der Straßenbahnlinien muss zwischen 2 und 100 liegen.");
    TBeispielNetz netz;
    netz.Region = "Straßenbahnnetz Rabenwald";
    netz.Heimatort = "Rabenwald";
    netz.Kreiskuerzel = "RWL";
    netz.Betreiber = BeispielBetreiber();
    TZufall zufall(0x5472616D6E65747AULL);  // a fixed start: the same network on every run

    constexpr double Pi = 3.14159265358979323846;
    constexpr std::int32_t MitteX = 3560000, MitteY = 5930000;
    int namen = 0;
    // Places a stop in polar coordinates (metres, radians) around the centre; each call uses the
    // next stop name.
    const auto halt = [&](double radius, double winkel) {
        const auto x = static_cast<std::int32_t>(std::lround(MitteX + radius * std::cos(winkel)));
        const auto y = static_cast<std::int32_t>(std::lround(MitteY + radius * std::sin(winkel)));
        const int nr = netz.Haltestelle(TramHaltName(namen++), x, y);
        netz.OrtZuordnen(nr, "Rabenwald");
        return nr;
    };
    // Registered first, so the central stop is number 1; generated names never read "Rabenwald
    // Markt".
    const int markt = netz.Haltestelle("Rabenwald Markt", MitteX, MitteY);
    netz.OrtZuordnen(markt, "Rabenwald");

    // The arms, one a line, evenly around the centre; stops about 500 m apart.
    std::vector<TTramArm> arme(static_cast<std::size_t>(n));
    std::vector<int> ringMinuten;  // from ring stop a to ring stop a + 1
    for (int a = 0; a < n; ++a) {
        TTramArm& arm = arme[static_cast<std::size_t>(a)];
        // Arms are spread evenly: with four arms the angles are 0, π/2, π and 3π/2.
        const double winkel = 2 * Pi * a / n;
        // The ring stop lies at 700 m, the trunk at 1200, 1700 and 2200 m. The branch stops run
        // from 2650 to 4900 m and fan out by 0.06 rad per step on each side.
        arm.Ring = halt(700, winkel);
        for (int k = 1; k <= 3; ++k) {
            arm.Stamm.push_back(halt(700 + 500 * k, winkel));
            // The first trunk time is from the ring stop; the trunk gaps take 1 or 2 minutes.
            arm.StammMinuten.push_back(1 + zufall.Zahl(2));
        }
        for (int b = 0; b < 2; ++b) {
            const double seite = b == 0 ? -1.0 : 1.0;
            for (int k = 1; k <= 6; ++k) {
                arm.Aeste[static_cast<std::size_t>(b)].push_back(
                    halt(2200 + 450 * k, winkel + seite * 0.06 * k));
                // The first branch time is from the outer trunk stop; the branch gaps take 1 to 3
                // minutes.
                arm.AstMinuten[static_cast<std::size_t>(b)].push_back(1 + zufall.Zahl(3));
            }
        }
        // ringMinuten[a] is the 2 or 3 minutes from ring stop a to ring stop a + 1.
        ringMinuten.push_back(2 + zufall.Zahl(2));
    }

    for (int i = 0; i < n; ++i) {
        // From branch 0 of arm i to branch 1 of an arm on the far side; every arm ends two lines.
        const int ziel = (i + n / 2 + (n > 4 ? 1 : 0)) % n;
        const TTramArm& von = arme[static_cast<std::size_t>(i)];
        const TTramArm& nach = arme[static_cast<std::size_t>(ziel)];
        TBeispielLinie l;
        l.Name = std::to_string(i + 1);
        l.VMittel = vmStrassenbahn;
        l.VU = {"RVB"};
        // Inwards along arm i: the branch and the trunk outer stop first.
        for (int k = 5; k >= 0; --k) {
            l.Route.push_back(von.Aeste[0][static_cast<std::size_t>(k)]);
            l.Fahrzeiten.push_back(von.AstMinuten[0][static_cast<std::size_t>(k)]);
        }
        for (int k = 2; k >= 0; --k) {
            l.Route.push_back(von.Stamm[static_cast<std::size_t>(k)]);
            l.Fahrzeiten.push_back(von.StammMinuten[static_cast<std::size_t>(k)]);
        }
        // Here Route and Fahrzeiten are balanced: 10 stops, 9 times.
        l.Route.push_back(von.Ring);
        // Through the centre: most lines by the central stop, every third one around the ring.
        if (i % 3 != 2) {
            l.Fahrzeiten.push_back(2);
            l.Route.push_back(markt);
            l.Fahrzeiten.push_back(2);
        } else {
            // Steps forward round the ring when the target is at most half the ring away, else
            // backwards (n - 1 is -1 modulo n). Example: n = 6, i = 2 goes to ziel 0 backwards via
            // arm 1.
            const int vor = (ziel - i + n) % n;
            const int schritt = vor <= n / 2 ? 1 : n - 1;
            for (int a = i; a != ziel;) {
                const int weiter = (a + schritt) % n;
                // Forwards the gap is ringMinuten[a]; backwards it is the gap from weiter to a,
                // i.e. ringMinuten[weiter].
                l.Fahrzeiten.push_back(ringMinuten[static_cast<std::size_t>(schritt == 1 ? a : weiter)]);
                l.Route.push_back(arme[static_cast<std::size_t>(weiter)].Ring);
                a = weiter;
            }
            // Drops the target's ring stop, which is added again below; its run time stays,
            // keeping the times one ahead.
            l.Route.pop_back();
        }
        // Outwards along the far arm.
        l.Route.push_back(nach.Ring);
        // Outwards the stored times are used in their own order, each being the gap into the stop
        // pushed with it.
        for (int k = 0; k < 3; ++k) {
            l.Fahrzeiten.push_back(nach.StammMinuten[static_cast<std::size_t>(k)]);
            l.Route.push_back(nach.Stamm[static_cast<std::size_t>(k)]);
        }
        for (int k = 0; k < 6; ++k) {
            l.Fahrzeiten.push_back(nach.AstMinuten[1][static_cast<std::size_t>(k)]);
            l.Route.push_back(nach.Aeste[1][static_cast<std::size_t>(k)]);
        }
        // substr(10) drops the "Rabenwald " prefix, which every generated branch stop name starts
        // with.
        l.Kurzverlauf = netz.Haltestellen[static_cast<std::size_t>(l.Route.front())].Name.substr(10) + " - " +
                        netz.Haltestellen[static_cast<std::size_t>(l.Route.back())].Name.substr(10);
        // Departure offsets cycle 0, 3, 6, 9, 2, 5, … minutes across lines.
        const int versatz = i * 3 % 10;
        l.Takte[1] = {{Uhr(5, versatz), Uhr(25, 0), 10}};
        l.Takte[2] = {{Uhr(6, versatz), Uhr(25, 0), 15}};
        l.Takte[3] = {{Uhr(7, versatz), Uhr(25, 0), 20}};
        // The return offset cycles through 1, 3, 5, 7 and 9 minutes.
        l.RueckVersatz = 1 + i % 5 * 2;
        netz.Linien.push_back(std::move(l));
    }
    // Adds line lists and destination stops; the tram network is not checked against
    // BeispielMaxHaltestellen.
    netz.Vervollstaendigen();
    return netz;
}
