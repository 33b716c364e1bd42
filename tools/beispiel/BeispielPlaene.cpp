/*
 * Builds the sample's line timetables from the network description. A direction's stop order and
 * run times become running minute offsets, and a traffic-day type's intervals and special trips
 * become a sorted list of departures. BeispielPlan combines both into a TLinienPlan row by row: it
 * returns early when the direction has no trip, fills the stop and destination-display rows, then
 * writes every trip. A missing destination display or a time past 31:59 throws std::logic_error.
 */
#include "tools/beispiel/BeispielPlaene.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "foundation/zeit/Uhrzeit.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/plaene/LinienPlan.h"
#include "tools/beispiel/BeispielNetz.h"

namespace {

// The longest route text a line timetable record holds.
constexpr std::size_t MaxVerlaufLaenge = 255;
// The latest time a cell holds: 31:59.
constexpr int LetzteMinute = 31 * 60 + 59;

struct TFahrt {
    int Abfahrt = 0;  // minutes at the first row the trip serves
    int Fussnote = 0;
    bool AST = false;
    bool Kurz = false;  // a short working
};

// The route of a direction with its run times.
struct TRichtungsRoute {
    std::vector<int> Haltestellen;
    std::vector<int> Versatz;  // minutes from the first stop to each stop
};

// Reverses route and run times together for 'R', so Versatz, the running sum from 0, follows the
// direction of travel: run times {3, 2, 4} give {0, 3, 5, 9} outward and {0, 4, 6, 9} back.
TRichtungsRoute RouteDerRichtung(const TBeispielLinie& linie, char richtung) {
    TRichtungsRoute r;
    r.Haltestellen = linie.Route;
    std::vector<int> fahrzeiten = linie.Fahrzeiten;
    if (richtung == 'R') {
        std::reverse(r.Haltestellen.begin(), r.Haltestellen.end());
        std::reverse(fahrzeiten.begin(), fahrzeiten.end());
    }
    r.Versatz.push_back(0);
    for (int minuten : fahrzeiten) r.Versatz.push_back(r.Versatz.back() + minuten);
    return r;
}

// Interval trips are shifted by RueckVersatz on the return, special trips keep their own minute;
// an interval 360 to 420 every 30 gives 360, 390, 420.
std::vector<TFahrt> FahrtenDerRichtung(const TBeispielLinie& linie, char richtung, int vtag) {
    const int versatz = richtung == 'R' ? linie.RueckVersatz : 0;
    std::vector<TFahrt> fahrten;
    for (const TBeispielTakt& takt : linie.Takte[static_cast<std::size_t>(vtag)])
        for (int t = takt.Von; t <= takt.Bis; t += takt.Abstand)
            fahrten.push_back({t + versatz, 0, false, false});
    for (const TBeispielSonderfahrt& s : linie.Sonderfahrten)
        if (s.VTag == vtag && s.Richtung == richtung)
            fahrten.push_back({s.Abfahrt, s.Fussnote, s.AST, false});
    // In time order; of two trips at the same minute the one with a footnote stays.
    std::stable_sort(fahrten.begin(), fahrten.end(), [](const TFahrt& a, const TFahrt& b) {
        // Ties put the higher footnote first and std::unique keeps the first of each run, so an
        // interval trip at 420 and a special trip at 420 with footnote 1 leave only the special
        // one.
        return a.Abfahrt != b.Abfahrt ? a.Abfahrt < b.Abfahrt : a.Fussnote > b.Fussnote;
    });
    fahrten.erase(std::unique(fahrten.begin(), fahrten.end(),
                              [](const TFahrt& a, const TFahrt& b) { return a.Abfahrt == b.Abfahrt; }),
                  fahrten.end());
    // From KurzAb on, shifted like the return trips, every second non-AST trip is short, starting
    // with the second; AST trips are not counted, so they leave the alternation unbroken.
    if (linie.KurzEnde >= 0) {
        int zaehler = 0;
        for (TFahrt& f : fahrten)
            if (f.Abfahrt >= linie.KurzAb + versatz && !f.AST) f.Kurz = zaehler++ % 2 == 1;
    }
    return fahrten;
}

// Turns a terminus into its destination-display number, which the display rows store instead of
// the stop number.
int Zielanzeige(const TBeispielNetz& netz, int haltestelle) {
    auto it = netz.Zielanzeigen.find(haltestelle);
    if (it == netz.Zielanzeigen.end())
        throw std::logic_error("Zielanzeige fehlt für Haltestelle " + std::to_string(haltestelle));
    return it->second;
}

}  // namespace

std::string BeispielVerlauf(const TBeispielNetz& netz, const TBeispielLinie& linie, char richtung) {
    const TRichtungsRoute route = RouteDerRichtung(linie, richtung);
    const std::size_t n = route.Haltestellen.size();
    auto name = [&](std::size_t i) {
        return netz.Haltestellen[static_cast<std::size_t>(route.Haltestellen[i])].Name;
    };
    // Every schritt-th stop between the termini; the step grows until the text fits.
    for (std::size_t schritt = 1;; ++schritt) {
        std::string text(1, '@');
        text.append(name(0)).append(1, '\\');
        for (std::size_t i = schritt; i + 1 < n; i += schritt) text.append(name(i)).append(1, '\\');
        if (n > 1) text.append(1, '@').append(name(n - 1)).append(1, '\\');
        if (text.size() <= MaxVerlaufLaenge) return text;
        // Once schritt reaches n no middle stop is left, so a text still too long is cut at 255
        // characters; with n = 10 and schritt 3 the middle stops were 3 and 6.
        if (schritt >= n) return text.substr(0, MaxVerlaufLaenge);
    }
}

std::unique_ptr<TLinienPlan> BeispielPlan(const TBeispielNetz& netz, const TBeispielLinie& linie,
                                          char richtung, int vtag, const std::string& geltung,
                                          THaltestellen* haltestellen) {
    const std::vector<TFahrt> fahrten = FahrtenDerRichtung(linie, richtung, vtag);
    if (fahrten.empty()) return nullptr;
    const TRichtungsRoute route = RouteDerRichtung(linie, richtung);
    const int n = static_cast<int>(route.Haltestellen.size());

    // The route position where short workings end (outward) or start (return).
    int kurzPosition = -1;
    // The return route is reversed, so the outward position is mirrored: with 8 stops and KurzEnde
    // 5 return short workings start at position 2.
    if (linie.KurzEnde >= 0) kurzPosition = richtung == 'H' ? linie.KurzEnde : n - 1 - linie.KurzEnde;

    // Destination-display rows below the route.
    const int zielZeile = n + 1;
    // Rows 1 to n hold the stops, n+1 the terminus display, and n+2 only outward with short
    // workings; return short workings run to the normal terminus.
    int kurzZielZeile = 0;
    int zeilen = n + 1;
    if (richtung == 'H' && kurzPosition >= 0) kurzZielZeile = ++zeilen;

    auto plan = std::make_unique<TLinienPlan>(haltestellen);
    plan->Linie = linie.Name + richtung;
    plan->ExtLinie = linie.Name;
    plan->VMittel = linie.VMittel;
    plan->VTag = vtag;
    plan->Geltungszeit = geltung;
    plan->Verlauf = BeispielVerlauf(netz, linie, richtung);
    plan->SetHStAnz(zeilen);
    plan->SetFahrtenAnzahl(static_cast<int>(fahrten.size()));

    auto zeileSetzen = [&](int zeile, int nummer) {
        plan->HStNummer[static_cast<std::size_t>(zeile)] = static_cast<std::int16_t>(nummer);
        plan->ZugeordneteHStNummer[static_cast<std::size_t>(zeile)] = static_cast<std::int16_t>(nummer);
    };
    for (int i = 0; i < n; ++i) zeileSetzen(i + 1, route.Haltestellen[static_cast<std::size_t>(i)]);
    if (linie.HStFussnoteHaltestelle > 0)
        for (int i = 0; i < n; ++i)
            if (route.Haltestellen[static_cast<std::size_t>(i)] == linie.HStFussnoteHaltestelle)
                plan->HStAttribute.SetAttribut(i + 1, linie.HStFussnote);
    if (linie.Bedarfshaltestelle > 0)
        for (int i = 0; i < n; ++i)
            if (route.Haltestellen[static_cast<std::size_t>(i)] == linie.Bedarfshaltestelle)
                plan->SetBedarfshaltestelle(i + 1, true);
    zeileSetzen(zielZeile, Zielanzeige(netz, route.Haltestellen.back()));
    if (kurzZielZeile)
        zeileSetzen(kurzZielZeile,
                    Zielanzeige(netz, route.Haltestellen[static_cast<std::size_t>(kurzPosition)]));

    for (int f = 1; f <= static_cast<int>(fahrten.size()); ++f) {
        const TFahrt& fahrt = fahrten[static_cast<std::size_t>(f - 1)];
        int erste = 0, letzte = n - 1;
        if (fahrt.Kurz) (richtung == 'H' ? letzte : erste) = kurzPosition;
        for (int i = erste; i <= letzte; ++i) {
            // Offsets count from the first served row, so Abfahrt is the time there: a return
            // short trip from position 2 (offset 6) at 450 reaches position 3 (offset 9) at 453.
            const int minute = fahrt.Abfahrt + route.Versatz[static_cast<std::size_t>(i)] -
                               route.Versatz[static_cast<std::size_t>(erste)];
            if (minute > LetzteMinute) throw std::logic_error("Fahrt nach 31:59 auf Linie " + linie.Name);
            int wert = MinutenZuHHMM(minute);
            // The town section of a regional line: no local traffic within the town.
            if (linie.StadtEnde > 0) {
                // With n = 10 and StadtEnde 4 the marks go on positions 1 to 3 outward and 6 to 8
                // back; the first outward and last return stop stay unmarked.
                if (richtung == 'H' && i >= 1 && i < linie.StadtEnde) wert += NurEinstiegMarke;
                if (richtung == 'R' && i >= n - linie.StadtEnde && i < n - 1) wert += NurAusstiegMarke;
            }
            plan->SetZeit(f, i + 1, wert);
        }
        plan->SetZeit(f, fahrt.Kurz && kurzZielZeile ? kurzZielZeile : zielZeile, ZielanzeigeMarke);
        if (fahrt.Fussnote) plan->SetFussnote1(f, fahrt.Fussnote);
        if (fahrt.AST) plan->SetASTFahrt(f, true);
        if (linie.Niederflur) plan->SetNiederflurFahrt(f, true);
        if (!linie.AttributLinie.empty() && fahrt.Abfahrt >= linie.AttributLinieAb) {
            // Each attribute block reads the trip's attributes and writes them back, so line,
            // train, duty and capacity settings add up instead of replacing one another.
            TFahrtattribut attribut = plan->GetAttribute(f);
            attribut.Linie = linie.AttributLinie;
            plan->SetAttribute(f, attribut);
        }
        if (linie.ZugnummerBasis > 0 || linie.Kurse > 0) {
            // The hour counts on past midnight: a departure at 450 is hour 7, giving
            // ZugnummerBasis + 15 outward, + 14 back, and with 3 duties the suffix -2.
            const int stunde = fahrt.Abfahrt / 60;
            TFahrtattribut attribut = plan->GetAttribute(f);
            if (linie.ZugnummerBasis > 0)
                attribut.Zug = linie.Zuggattung + " " +
                               std::to_string(linie.ZugnummerBasis + 2 * stunde + (richtung == 'H' ? 1 : 0));
            if (linie.Kurse > 0) attribut.Kurs = linie.Name + "-" + std::to_string(stunde % linie.Kurse + 1);
            plan->SetAttribute(f, attribut);
        }
        if (linie.Kapazitat > 0) {
            TFahrtattribut attribut = plan->GetAttribute(f);
            attribut.Kapazitat = static_cast<std::int16_t>(linie.Kapazitat);
            plan->SetAttribute(f, attribut);
        }
    }
    return plan;
}
