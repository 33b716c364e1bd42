/*
 * Collects, from line plans fed one at a time through PlanAufnehmen, which lines serve each stop
 * at which hours and with which departures, then Schreiben turns this into HALTSTEL.TAB and
 * LINIEN.TAB. FBedienungen maps stop to line to service, so every plan must be taken in before
 * Schreiben runs. Headways come from Takte: for each time band, the median of the gaps between
 * departures, taken from day type 1 only.
 */
#include "tools/beispiel/BeispielTabellen.h"

#include <algorithm>
#include <cstdint>

#include "foundation/system/BinaerWerte.h"
#include "foundation/system/Dateien.h"
#include "foundation/zeit/Uhrzeit.h"
#include "foundation/zeit/Zeitbaender.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/plaene/LinienPlan.h"
#include "tools/beispiel/BeispielNetz.h"

namespace {

// Gaps longer than this (minutes) are breaks in the service, not a headway.
constexpr int LaengsteTaktLuecke = 240;
// Gewicht of a line without an off-peak headway.
constexpr int StandardGewicht = 60;
// "LINIEN.TAB": the format mark and the head of an entry.
constexpr char LinienTabKennung[] = "LT03";
// The head is the line name in bytes 0..5, the mode in byte 6, and the halved travel time, the
// weight and the transfer count as 16-bit values at 7, 9 and 11.
constexpr int LinienTabKopfGroesse = 13;

// One bit per hour: byte stunde / 8, bit stunde % 8, e.g. hour 13 sets bit 5 of byte 1; hours
// outside 0..31 are dropped.
void StundeSetzen(TStundenMaske& maske, int stunde) {
    if (stunde < 0 || stunde > 31) return;
    maske[static_cast<std::size_t>(stunde / 8)] |= static_cast<std::uint8_t>(1u << (stunde % 8));
}

std::string Bytes(const std::uint8_t* daten, std::size_t anzahl) {
    // The length constructor keeps embedded zero bytes, which the records are full of.
    return std::string(reinterpret_cast<const char*>(daten), anzahl);
}

// A 29-byte record of either table with its headways and hours; the caller writes the name, the mode and
// the number (the stop, or in LINIEN.TAB the transfer stop), whose places differ between the tables.
std::array<std::uint8_t, TabRecordGroesse> Record(const TTakte& takte, const TStundenMasken& stunden) {
    std::array<std::uint8_t, TabRecordGroesse> r{};
    TabTakteSchreiben(r.data(), takte);
    TabStundenSchreiben(r.data(), stunden);
    return r;
}

}  // namespace

void TBeispielTabellen::PlanAufnehmen(const TLinienPlan& plan) {
    // Plans for day types outside 1..3 are ignored.
    if (plan.VTag < 1 || plan.VTag > 3) return;
    const std::string linie = LinieOhneRichtung(plan.Linie);
    if (plan.VMittel == vmFussweg) {
        // A footpath can be walked at any time on every day (its plan of type 1 holds the minutes only).
        for (int z = 1; z <= plan.GetHStAnz(); ++z) {
            TBedienung& bedienung =
                FBedienungen[plan.ZugeordneteHStNummer[static_cast<std::size_t>(z)]][linie];
            bedienung.Verkehrsmittel = vmFussweg;
            for (TStundenMaske& maske : bedienung.Stunden) maske.fill(0xFF);
        }
        return;
    }
    // A line name ending in 'R' fills the second departure list and any other name fills the
    // first; the name without direction is the key either way.
    const std::size_t richtung = plan.Linie.empty() || plan.Linie.back() != 'R' ? 0 : 1;
    for (int z = 1; z <= plan.GetHStAnz(); ++z) {
        const int hst = plan.ZugeordneteHStNummer[static_cast<std::size_t>(z)];
        TBedienung* bedienung = nullptr;
        for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) {
            const int wert = plan.GetZeit(f, z);
            const int zeit = ZeitOhneHaltMarke(wert);
            if (wert == -1 || !IstZeitwert(zeit)) continue;  // no stop, or a destination-display row
            // The service entry is created only at the first time found, so a stop with no times
            // in this plan gains no entry for the line.
            if (!bedienung) {
                bedienung = &FBedienungen[hst][linie];
                bedienung->Verkehrsmittel = plan.VMittel;
            }
            StundeSetzen(bedienung->Stunden[static_cast<std::size_t>(plan.VTag - 1)], zeit / 100);
            // Only day type 1 feeds the departures, so headways describe that day type alone.
            if (plan.VTag == 1) bedienung->Abfahrten[richtung].push_back(zeit);
        }
    }
}

// Works on a sorted copy of each direction's departures. A gap counts only when both departures
// fall in the same band and it lies in 1..240 minutes. Each band takes the lower median at index
// (n - 1) / 2, e.g. gaps 10, 20, 20, 30 give 20. The result is the smaller of the two directions,
// and bands without gaps stay KeinTakt.
TTakte TBeispielTabellen::Takte(const TBedienung& bedienung) const {
    TTakte takte{KeinTakt, KeinTakt, KeinTakt, KeinTakt};
    for (std::vector<int> abfahrten : bedienung.Abfahrten) {
        std::sort(abfahrten.begin(), abfahrten.end());
        std::array<std::vector<int>, 4> luecken;
        for (std::size_t i = 0; i + 1 < abfahrten.size(); ++i) {
            const int band = Verkehrszeitband(abfahrten[i]);
            if (band != Verkehrszeitband(abfahrten[i + 1])) continue;
            const int luecke = HHMMZuMinuten(abfahrten[i + 1]) - HHMMZuMinuten(abfahrten[i]);
            if (luecke > 0 && luecke <= LaengsteTaktLuecke)
                luecken[static_cast<std::size_t>(band)].push_back(luecke);
        }
        for (std::size_t band = 0; band < luecken.size(); ++band) {
            auto& l = luecken[band];
            if (l.empty()) continue;
            std::sort(l.begin(), l.end());
            takte[band] = std::min(takte[band], l[(l.size() - 1) / 2]);
        }
    }
    return takte;
}

void TBeispielTabellen::Schreiben(const std::string& tabellenOrdner, const TBeispielNetz& netz) const {
    // The lines of a stop in the order of the network.
    std::map<std::string, std::size_t> position;
    for (std::size_t i = 0; i < netz.Linien.size(); ++i) position.emplace(netz.Linien[i].Name, i);
    // Orders a stop's lines by their position in netz.Linien; lines not in the network come after
    // all known ones, ordered by name.
    auto linienDerHaltestelle = [&](const std::map<std::string, TBedienung>& linien) {
        std::vector<std::pair<std::string, const TBedienung*>> liste;
        for (const auto& [name, bedienung] : linien) liste.emplace_back(name, &bedienung);
        std::sort(liste.begin(), liste.end(), [&](const auto& a, const auto& b) {
            const auto pa = position.find(a.first), pb = position.find(b.first);
            const std::size_t ia = pa == position.end() ? netz.Linien.size() : pa->second;
            const std::size_t ib = pb == position.end() ? netz.Linien.size() : pb->second;
            return ia != ib ? ia < ib : a.first < b.first;
        });
        return liste;
    };

    // The headways of every service, computed once.
    std::map<const TBedienung*, TTakte> takte;
    // Keyed by address; FBedienungen is not changed in this method, so the pointers stay valid.
    for (const auto& [hst, linien] : FBedienungen)
        for (const auto& [name, bedienung] : linien) takte.emplace(&bedienung, Takte(bedienung));

    std::string haltestellen;
    for (const auto& [hst, linien] : FBedienungen) {
        // Each stop's block opens with a record that holds only the stop number. One record per
        // line follows, with the stop number at byte 0, the name from byte 2 and the mode at byte
        // 8.
        std::array<std::uint8_t, TabRecordGroesse> eroeffnung{};
        LeInt16Setzen(eroeffnung.data(), hst);
        haltestellen += Bytes(eroeffnung.data(), eroeffnung.size());
        for (const auto& [name, bedienung] : linienDerHaltestelle(linien)) {
            auto r = Record(takte.at(bedienung), bedienung->Stunden);
            LeInt16Setzen(r.data(), hst);
            TabNameSchreiben(r.data() + 2, name);
            r[8] = bedienung->Verkehrsmittel;
            haltestellen += Bytes(r.data(), r.size());
        }
    }
    GanzeDateiSchreiben(tabellenOrdner + "HALTSTEL.TAB", haltestellen);

    // After the format mark, each line has its head followed by one transfer record for every
    // other line at every stop of its route; a stop that appears twice on the route adds its
    // transfers twice.
    std::string linienTab = LinienTabKennung;
    for (const TBeispielLinie& linie : netz.Linien) {
        std::string umstiege;
        int anzahl = 0;
        for (int hst : linie.Route) {
            auto it = FBedienungen.find(hst);
            if (it == FBedienungen.end()) continue;
            for (const auto& [name, bedienung] : linienDerHaltestelle(it->second)) {
                if (name == linie.Name) continue;
                auto r = Record(takte.at(bedienung), bedienung->Stunden);
                TabNameSchreiben(r.data(), name);
                r[6] = bedienung->Verkehrsmittel;
                LeInt16Setzen(r.data() + 7, hst);
                umstiege += Bytes(r.data(), r.size());
                ++anzahl;
            }
        }
        // The summed travel minutes are halved with integer division, e.g. 45 minutes give 22.
        int fahrzeit = 0;
        for (int minuten : linie.Fahrzeiten) fahrzeit += minuten;
        // The weight is the off-peak headway of the line at its first route stop, or 60 when that
        // stop, that service or that headway is missing.
        int gewicht = StandardGewicht;
        if (!linie.Route.empty()) {
            auto it = FBedienungen.find(linie.Route.front());
            if (it != FBedienungen.end()) {
                auto b = it->second.find(linie.Name);
                if (b != it->second.end()) {
                    const std::int32_t nvz = takte.at(&b->second)[ZeitbandNVZ];
                    if (nvz < KeinTakt) gewicht = nvz;
                }
            }
        }
        std::array<std::uint8_t, LinienTabKopfGroesse> kopf{};
        TabNameSchreiben(kopf.data(), linie.Name);
        kopf[6] = linie.VMittel;
        LeInt16Setzen(kopf.data() + 7, fahrzeit / 2);
        LeInt16Setzen(kopf.data() + 9, gewicht);
        LeInt16Setzen(kopf.data() + 11, anzahl);
        linienTab += Bytes(kopf.data(), kopf.size()) + umstiege;
    }
    GanzeDateiSchreiben(tabellenOrdner + "LINIEN.TAB", linienTab);
}
