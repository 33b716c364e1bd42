/*
 * Sorts the network's lines into name lists by mode and flags, then builds one text line per
 * record kind (S, E, A, Z, T, M, B, D, N, I) and writes them, each ended by CR LF, to the tariff
 * information file in the list folder. Each list feeds only the lines it names, and an empty list
 * writes no line. The switchable transfer stops serve twice: to find feeder lines and as the D
 * records.
 */
#include "tools/beispiel/BeispielTarifInfo.h"

#include <algorithm>
#include <vector>

#include "foundation/system/Dateien.h"
#include "foundation/text/Codepage.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/tarif/TarifInfo.h"
#include "tools/beispiel/BeispielNetz.h"
#include "tools/beispiel/BeispielUmsteigen.h"

namespace {

// Joins with commas and no trailing comma, so {"5","7"} gives "5,7"; an empty list gives an empty
// string, which is why callers test for emptiness first.
std::string Kommatext(const std::vector<std::string>& namen) {
    std::string text;
    for (const std::string& n : namen) text += (text.empty() ? "" : ",") + n;
    return text;
}

// Same joining for numbers: {12, 15} gives "12,15".
std::string Zahlenliste(const std::vector<int>& zahlen) {
    std::string text;
    for (int z : zahlen) {
        if (!text.empty()) text.push_back(',');
        text.append(std::to_string(z));
    }
    return text;
}

// "M<d>:,<line>,<line>," - the lines of an M line each end with a comma.
std::string MerkmalZeile(int ziffer, const std::vector<std::string>& namen) {
    std::string zeile(1, 'M');
    zeile.append(std::to_string(ziffer)).append(":,");
    for (const std::string& n : namen) zeile.append(n).append(1, ',');
    return zeile;
}

}  // namespace

void TarifInfoSchreiben(const std::string& listenOrdner, const TBeispielNetz& netz) {
    std::vector<std::string> zuege, strassenbahnen, regional, zubringer, niederflur, nachtbusse, dynTarif;
    // Computed once; a line is a feeder if any stop of its route is in this list, and the list is
    // also written out as D records below.
    const std::vector<int> abschaltbar = AbschaltbareUmsteigeHaltestellen(netz);
    for (const TBeispielLinie& l : netz.Linien) {
        if (IstSchienenVerkehrsmittel(l.VMittel)) zuege.push_back(l.Name);
        if (l.VMittel == vmStrassenbahn) strassenbahnen.push_back(l.Name);
        if (l.VMittel == vmNachtBus) nachtbusse.push_back(l.Name);
        // A positive StadtEnde marks a regional line; the same value bounds its N sequence further
        // down.
        if (l.StadtEnde > 0) regional.push_back(l.Name);
        if (l.Niederflur) niederflur.push_back(l.Name);
        if (l.DynTarif) dynTarif.push_back(l.Name);
        const bool anBahnhof = std::any_of(l.Route.begin(), l.Route.end(), [&](int hst) {
            return std::find(abschaltbar.begin(), abschaltbar.end(), hst) != abschaltbar.end();
        });
        // Rail lines serving such a stop are left out, so a train never lands on the left side of
        // its own Z record.
        if (anBahnhof && !IstSchienenVerkehrsmittel(l.VMittel)) zubringer.push_back(l.Name);
    }

    std::vector<std::string> zeilen;
    zeilen.push_back("% Tarif- und Informationsdatei " + netz.Region);
    if (!zuege.empty()) zeilen.push_back("S:" + Kommatext(zuege) + ";");
    if (!strassenbahnen.empty()) zeilen.push_back("E:" + Kommatext(strassenbahnen) + ";");
    if (!regional.empty()) zeilen.push_back("A:" + Kommatext(regional) + ";");
    // The Z record names the trains after ">", so it is written only when there are both feeders
    // and trains.
    if (!zubringer.empty() && !zuege.empty())
        zeilen.push_back("Z:" + Kommatext(zubringer) + ">" + Kommatext(zuege) + ";");
    if (!dynTarif.empty()) zeilen.push_back("T:" + Kommatext(dynTarif) + ";");
    if (!niederflur.empty()) zeilen.push_back(MerkmalZeile(0, niederflur));
    if (!zuege.empty()) zeilen.push_back(MerkmalZeile(1, zuege));
    // The WLAN feature list is the trains followed by the regional lines.
    std::vector<std::string> wlan = zuege;
    wlan.insert(wlan.end(), regional.begin(), regional.end());
    if (!wlan.empty()) zeilen.push_back(MerkmalZeile(4, wlan));
    for (const std::string& n : nachtbusse) zeilen.push_back("B:" + n + ":" + AnsiZuOem("Nachtbus") + ";");
    // The last switchable stop without a text, the others with one.
    for (std::size_t i = 0; i < abschaltbar.size(); ++i) {
        // For abschaltbar {12, 40} this gives "D:12:Übergang Zug/Bus;" and then "D:40;" followed
        // by the name of stop 40.
        const std::string nr = std::to_string(abschaltbar[i]);
        zeilen.push_back(
            i + 1 < abschaltbar.size()
                ? "D:" + nr + ":" + AnsiZuOem("Übergang Zug/Bus") + ";"
                : "D:" + nr + ";" +
                      AnsiZuOem(netz.Haltestellen[static_cast<std::size_t>(abschaltbar[i])].Name));
    }
    for (const TBeispielLinie& l : netz.Linien) {
        if (l.StadtEnde <= 0) continue;
        // The town section is the route prefix up to and including position StadtEnde, clamped to
        // the route length: StadtEnde 3 on a ten-stop route gives its first four stops.
        const std::vector<int> stadt(
            l.Route.begin(), l.Route.begin() + std::min<std::size_t>(l.Route.size(), l.StadtEnde + 1));
        zeilen.push_back("N:" + Zahlenliste(stadt));
    }
    for (const TBeispielLinie& l : netz.Linien)
        if (IstSchienenVerkehrsmittel(l.VMittel) && l.Route.size() >= 2)
            zeilen.push_back("I:" + Zahlenliste({l.Route[0], l.Route[1]}));

    std::string inhalt;
    for (const std::string& z : zeilen) inhalt += z + "\r\n";
    GanzeDateiSchreiben(listenOrdner + TarifInfoDateiName, inhalt);
}
