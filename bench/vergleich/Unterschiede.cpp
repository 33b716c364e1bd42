/*
 * Compares a planner's answer with a reference RAPTOR answer on one day's GTFS feed, explains the
 * differences and renders journeys as text. The constructor indexes the feed once: trip stops by
 * trip id, trip ids by line and number, minimum transfer and footpath times, and footpath lines.
 * PlanerReise and ReferenzReise turn both answers into TVergleichsReise, with times in seconds and
 * stops as feed ids. Klassifizieren then runs the individual checks against that index and the
 * planner's own transfer and window rules. The first class found decides the result.
 */
#include "bench/vergleich/Unterschiede.h"

#include <algorithm>

#include "bench/raptor/Raptor.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/Uhrzeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/anfrage/Sonderwunsche.h"
#include "planner/methode_a/AdjazenzMatrix.h"
#include "planner/methode_a/FensterLinien.h"
#include "planner/methode_a/QdAStern.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/umsteigen/Umsteigezeiten.h"
#include "tools/gtfs/GtfsExport.h"
#include "tools/gtfs/GtfsFeed.h"
#include "tools/gtfs/GtfsHaltestellenIds.h"
#include "tools/gtfs/PlanerUmstiege.h"
#include "tools/qdtool/PlanerAbfrage.h"

namespace {

// Keeps the first five characters of the feed time text, so the seconds are cut off, e.g. 29130 s
// gives "08:05".
std::string Uhrzeit(int sekunden) {
    return GtfsZeitText(sekunden).substr(0, 5);
}

// Whole minutes, "3 Min." (the sentence ends with the abbreviation's point).
std::string Minuten(int sekunden) {
    // Integer division truncates, so 179 s gives "2 Min.".
    return std::to_string(sekunden / 60) + " Min.";
}

// The query time as the planner takes it (whole minutes rounded up, at most 31:59), hhmm.
int AnfrageZeit(int sekunden) {
    // Example: 28830 s (8:00:30) gives (28830 + 59) / 60 = 481 minutes, that is 801; anything past
    // 1919 minutes is clamped to 3159.
    const int minuten = std::clamp((sekunden + 59) / 60, 0, 31 * 60 + 59);
    return MinutenZuHHMM(minuten);
}

// The rides of a journey (its walks not counted).
int Fahrten(const TVergleichsReise& reise) {
    // Counts legs that are not walks; ReiseText and the method B pass rule use this count.
    return static_cast<int>(std::count_if(reise.Beine.begin(), reise.Beine.end(),
                                          [](const TVergleichsBein& b) { return !b.Fussweg; }));
}

}  // namespace

// Maps each class to the German label used in reports.
const char* UnterschiedsKlassenName(TUnterschiedsKlasse klasse) {
    switch (klasse) {
        case TUnterschiedsKlasse::PlanerNichtFahrbar:
            return "Planer-Verbindung nicht fahrbar";
        case TUnterschiedsKlasse::PlanerFrueher:
            return "Planer früher als die Referenz";
        case TUnterschiedsKlasse::KuerzererUmstieg:
            return "Referenz steigt schneller um als die Umsteigezeit des Planers";
        case TUnterschiedsKlasse::UmstiegOhneKnoten:
            return "Referenz steigt an einer Haltestelle ohne Knoten um (A)";
        case TUnterschiedsKlasse::AusserhalbZeitfenster:
            return "Referenz nimmt eine Linie außerhalb des 5-Stunden-Fensters (A)";
        case TUnterschiedsKlasse::GrenzeB:
            return "Methode B hat eine Grenze erreicht";
        case TUnterschiedsKlasse::Unklassifiziert:
            break;
    }
    // Reached by Unklassifiziert and by any value outside the listed enumerators.
    return "nicht klassifiziert";
}

// The index built here is never changed afterwards, so every check method is const.
TUnterschiedsPruefer::TUnterschiedsPruefer(const TGtfsFeed& feed, TDateTime tag) : FTag(tag) {
    PlanerUmgebungBinden(FUmgebung);
    FUmgebung.Geschwindigkeitsfaktor = 1.0;
    // If no node file is loaded, FKnoten stays empty and UmstiegeOhneKnoten reports that instead
    // of individual stops.
    FKnoten.Laden(QdAStern::KnotenDateiPfad(FUmgebung) + KnotenIndexEndung);
    FIds = HaltestellenIdsBilden(*Haltestellen);
    FNummern = HaltestellenNachIdBilden(*Haltestellen);
    TSonderwunsche wunsche;
    wunsche.AusEinstellungenLaden(*DesktopEinstellungen);
    // The transfer time factor from the desktop settings is passed to every planner transfer time
    // query in PlanerUmsteigeSekunden.
    FFaktor = wunsche.UmstZeitFaktor;

    // Stops are appended per trip in feed order; NichtFahrbar looks for the alighting stop only
    // after the boarding stop in this list.
    for (const TGtfsHalt& h : feed.Halte)
        FFahrten[h.FahrtId].push_back(
            {h.HaltestelleId, h.Ankunft, h.Abfahrt, h.Einstieg != GtfsKeinHalt, h.Ausstieg != GtfsKeinHalt});
    for (const TGtfsFahrt& f : feed.Fahrten) {
        std::string linie;
        int nummer = 0;
        // Trip ids that GtfsFahrtIdZerlegen cannot split into line and number are left out, so
        // planner legs on such trips get no feed trip id.
        if (!GtfsFahrtIdZerlegen(f.Id, linie, nummer)) continue;
        FFahrtNachPlan[{linie, nummer}] = f.Id;
    }
    for (const TGtfsUmstieg& u : feed.Umstiege) {
        // Only GTFS transfers of type 2 (minimum time) with a non-negative time are used.
        if (u.Art != 2 || u.Mindestzeit < 0) continue;
        // A transfer from a stop to itself is that stop's minimum transfer time; a later entry for
        // the same stop overwrites an earlier one.
        if (u.Von == u.Nach) {
            FUmsteigezeit[u.Von] = u.Mindestzeit;
            continue;
        }
        auto [it, neu] = FFusswege.try_emplace({u.Von, u.Nach}, u.Mindestzeit);
        // Duplicate footpaths between the same pair keep the shortest minimum time.
        if (!neu) it->second = std::min(it->second, u.Mindestzeit);
    }
    // Planner footpaths are keyed by feed ids so that reference walks can be given their footpath
    // line; pairs with an unknown end are dropped.
    for (const TPlanerFussweg& w : PlanerFusswege(*Gesamtfahrplan)) {
        const auto von = FIds.find(w.Von), nach = FIds.find(w.Nach);
        if (von != FIds.end() && nach != FIds.end()) FFusswegLinie[{von->second, nach->second}] = w.Linie;
    }
}

// Answers differ when only one finds a journey, or when both find one with different arrivals; two
// empty answers count as equal.
bool TUnterschiedsPruefer::Verschieden(const TRouterAntwort& planer, const TRouterAntwort& referenz) {
    if (planer.Gefunden != referenz.Gefunden) return true;
    return planer.Gefunden && planer.Ankunft != referenz.Ankunft;
}

// Unknown ids give 0, which the lookups below treat as a stop that is not found.
std::int32_t TUnterschiedsPruefer::Nummer(const std::string& id) const {
    const auto it = FNummern.find(id);
    return it == FNummern.end() ? 0 : it->second;
}

std::string TUnterschiedsPruefer::HaltestellenName(const std::string& id) const {
    const THaltestelle* h = Haltestellen->GetHaltestelle(Nummer(id));
    // An unknown stop is shown as "?", still followed by its feed id.
    return (h ? h->GetNameOhneSteuerzeichen() : std::string("?")) + " (" + Utf8ZuAnsi(id) + ")";
}

// Only the best journey is converted; an out-of-range Beste gives a result without legs that keeps
// the found flag and arrival.
TVergleichsReise TUnterschiedsPruefer::PlanerReise(const TPlanerAntwort& antwort) const {
    TVergleichsReise r;
    r.Gefunden = antwort.Gefunden;
    r.Ankunft = antwort.Ankunft;
    if (antwort.Beste < 0 || antwort.Beste >= static_cast<int>(antwort.Reisen.size())) return r;
    for (const TPlanerBein& p : antwort.Reisen[static_cast<std::size_t>(antwort.Beste)].Beine) {
        TVergleichsBein b;
        b.Fussweg = p.VMittel == vmFussweg;
        b.Linie = p.Linie;
        // Walks get trip number 0 and no trip id; rides not found in FFahrtNachPlan keep an empty
        // trip id, which NichtFahrbar reports.
        b.FahrtNr = b.Fussweg ? 0 : p.Fahrt;
        if (!b.Fussweg)
            if (const auto it = FFahrtNachPlan.find({p.Linie, p.Fahrt}); it != FFahrtNachPlan.end())
                b.Fahrt = it->second;
        const auto von = FIds.find(p.Von), nach = FIds.find(p.Nach);
        // Stops without a feed id fall back to the planner's stop number as text, so they never
        // match a feed stop.
        b.Von = von != FIds.end() ? von->second : std::to_string(p.Von);
        b.Nach = nach != FIds.end() ? nach->second : std::to_string(p.Nach);
        // The planner counts in minutes, the feed in seconds, e.g. 485 becomes 29100.
        b.Ab = p.Ab * 60;
        b.An = p.An * 60;
        r.Beine.push_back(std::move(b));
    }
    return r;
}

// Reference legs already carry feed ids and seconds; only the line of each leg has to be derived
// here.
TVergleichsReise TUnterschiedsPruefer::ReferenzReise(const TRouterAntwort& antwort,
                                                     const TRaptorReise& reise) const {
    TVergleichsReise r;
    r.Gefunden = antwort.Gefunden;
    r.Ankunft = antwort.Ankunft;
    for (const TRaptorBein& q : reise.Beine) {
        TVergleichsBein b;
        b.Fussweg = q.Fussweg;
        b.Fahrt = q.FahrtId;
        b.Von = q.Von;
        b.Nach = q.Nach;
        b.Ab = q.Ab;
        b.An = q.An;
        if (b.Fussweg) {
            // Walks keep an empty line if the planner has no footpath for that stop pair;
            // NichtGeprueft then gives no finding.
            if (const auto it = FFusswegLinie.find({q.Von, q.Nach}); it != FFusswegLinie.end())
                b.Linie = it->second;
        } else {
            std::string linie;
            int nummer = 0;
            if (GtfsFahrtIdZerlegen(q.FahrtId, linie, nummer)) {
                b.Linie = linie;
                b.FahrtNr = nummer;
            }
        }
        r.Beine.push_back(std::move(b));
    }
    return r;
}

// Checks the planner journey against the feed and returns one German sentence per problem, empty
// when it can be ridden.
std::vector<std::string> TUnterschiedsPruefer::NichtFahrbar(const TRouterAbfrage& abfrage,
                                                            const TVergleichsReise& reise) const {
    std::vector<std::string> gruende;
    if (!reise.Gefunden) return gruende;
    // A found journey without legs is correct only when start and destination coincide.
    if (reise.Beine.empty()) {
        if (abfrage.Von != abfrage.Nach) gruende.push_back("Die Verbindung hat keine Teilfahrt.");
        return gruende;
    }
    const TVergleichsBein& erste = reise.Beine.front();
    const TVergleichsBein& letzte = reise.Beine.back();
    if (erste.Von != abfrage.Von) gruende.push_back("Sie beginnt nicht an der Starthaltestelle.");
    if (erste.Ab < abfrage.Abfahrt) gruende.push_back("Sie fährt vor der Anfragezeit ab.");
    if (letzte.Nach != abfrage.Nach) gruende.push_back("Sie endet nicht an der Zielhaltestelle.");
    if (letzte.An != reise.Ankunft)
        gruende.push_back("Ihre letzte Teilfahrt kommt nicht zur Ankunftszeit an.");
    for (std::size_t k = 0; k < reise.Beine.size(); ++k) {
        const TVergleichsBein& b = reise.Beine[k];
        const std::string teil = "Teilfahrt " + std::to_string(k + 1) + ": ";
        if (b.Fussweg) {
            const auto weg = FFusswege.find({b.Von, b.Nach});
            if (weg == FFusswege.end())
                gruende.push_back(teil + "Den Fußweg von " + HaltestellenName(b.Von) + " nach " +
                                  HaltestellenName(b.Nach) + " hat der Feed nicht.");
            else if (b.An - b.Ab < weg->second)
                gruende.push_back(teil + "Der Fußweg dauert " + Minuten(b.An - b.Ab) + ", im Feed " +
                                  Minuten(weg->second));
        } else {
            // An empty trip id is treated like a trip missing from the export.
            const auto fahrt = b.Fahrt.empty() ? FFahrten.end() : FFahrten.find(b.Fahrt);
            if (fahrt == FFahrten.end()) {
                gruende.push_back(teil + "Die Fahrt " + std::to_string(b.FahrtNr) + " der Linie " + b.Linie +
                                  " fährt laut Export an diesem Tag nicht.");
            } else {
                const std::vector<TFeedHalt>& halte = fahrt->second;
                bool gefunden = false;
                // A ride matches only if one stop has the exact departure with boarding allowed
                // and a later stop has the exact arrival with alighting allowed.
                for (std::size_t i = 0; i < halte.size() && !gefunden; ++i) {
                    if (halte[i].Haltestelle != b.Von || halte[i].Abfahrt != b.Ab || !halte[i].Einsteigen)
                        continue;
                    for (std::size_t j = i + 1; j < halte.size() && !gefunden; ++j)
                        gefunden =
                            halte[j].Haltestelle == b.Nach && halte[j].Ankunft == b.An && halte[j].Aussteigen;
                }
                if (!gefunden)
                    gruende.push_back(teil + "Die Fahrt " + Utf8ZuAnsi(b.Fahrt) + " fährt nicht um " +
                                      Uhrzeit(b.Ab) + " ab " + HaltestellenName(b.Von) +
                                      " (mit Einstieg) und um " + Uhrzeit(b.An) + " an " +
                                      HaltestellenName(b.Nach) + " (mit Ausstieg).");
            }
        }
        // The checks below compare a leg with the one before it, so the first leg has none.
        if (k == 0) continue;
        const TVergleichsBein& vor = reise.Beine[k - 1];
        // The else-if chain reports at most one continuity problem per leg: a gap in place comes
        // before a gap in time, which comes before the transfer time.
        if (vor.Nach != b.Von) {
            gruende.push_back(teil + "Sie beginnt in " + HaltestellenName(b.Von) +
                              ", die Teilfahrt davor endet in " + HaltestellenName(vor.Nach) + ".");
        } else if (b.Ab < vor.An) {
            gruende.push_back(teil + "Sie fährt um " + Uhrzeit(b.Ab) + " ab, vor der Ankunft um " +
                              Uhrzeit(vor.An) + ".");
        } else if (!b.Fussweg && !vor.Fussweg) {
            const auto u = FUmsteigezeit.find(b.Von);
            const int mindestens = u == FUmsteigezeit.end() ? 0 : u->second;
            if (b.Ab - vor.An < mindestens)
                gruende.push_back(teil + "Umstieg in " + HaltestellenName(b.Von) + " in " +
                                  Minuten(b.Ab - vor.An) + ", der Feed verlangt " + Minuten(mindestens));
        }
    }
    return gruende;
}

// Returns the transfer time in seconds that the planner would demand at this stop for the given
// arriving and departing legs.
int TUnterschiedsPruefer::PlanerUmsteigeSekunden(const std::string& halt, const TVergleichsBein& an,
                                                 const TVergleichsBein& ab) const {
    // Without loaded transfer times the planner demands nothing, so ZuKurzeUmstiege then finds
    // nothing.
    if (!Umsteigezeiten) return 0;
    // Without advanced settings the standard transfer time is 1 minute.
    const int standard = ErweiterteEinstellungen ? ErweiterteEinstellungen->StdUmsteigezeit : 1;
    const TUmsteigezeiten::TAntwort antwort =
        Umsteigezeiten->Umsteigezeit({.HSt = Nummer(halt),
                                      .AnkunftLinie = an.Linie,
                                      .AbfahrtLinie = ab.Linie,
                                      .VmAnkunft = an.Fussweg ? vmFussweg : 0,
                                      .VmAbfahrt = ab.Fussweg ? vmFussweg : 0,
                                      .Zeit = MinutenZuHHMM(an.An / 60),
                                      .StandardMinuten = standard,
                                      .Faktor = FFaktor});
    return antwort.Minuten * 60;
}

// Lists each reference transfer that is quicker than the planner would allow at that stop.
std::vector<std::string> TUnterschiedsPruefer::ZuKurzeUmstiege(const TVergleichsReise& referenz) const {
    std::vector<std::string> befunde;
    for (std::size_t k = 0; k + 1 < referenz.Beine.size(); ++k) {
        const TVergleichsBein& an = referenz.Beine[k];
        const TVergleichsBein& ab = referenz.Beine[k + 1];
        // Legs that do not meet at the same stop are left to the continuity checks and are skipped
        // here.
        if (an.Nach != ab.Von) continue;
        const int planer = PlanerUmsteigeSekunden(an.Nach, an, ab);
        if (ab.Ab - an.An >= planer) continue;
        const auto name = [](const TVergleichsBein& b) {
            return b.Fussweg ? "Fußweg " + b.Linie : "Linie " + b.Linie;
        };
        befunde.push_back("Umstieg in " + HaltestellenName(an.Nach) + " von " + name(an) + " auf " +
                          name(ab) + " um " + Uhrzeit(an.An) + ": " + Minuten(ab.Ab - an.An) +
                          ", der Planer verlangt " + Minuten(planer));
    }
    return befunde;
}

// Method A can only transfer at stops that are nodes; this lists the reference's transfer stops
// that are not.
std::vector<std::string> TUnterschiedsPruefer::UmstiegeOhneKnoten(const TVergleichsReise& referenz) const {
    std::vector<std::string> befunde;
    // Without any node file every transfer would be reported, so a single finding replaces them.
    if (referenz.Beine.size() > 1 && FKnoten.Count() == 0) {
        befunde.push_back("Das System hat keine Knotendateien.");
        return befunde;
    }
    for (std::size_t k = 0; k + 1 < referenz.Beine.size(); ++k) {
        const std::string& halt = referenz.Beine[k].Nach;
        // A position below 1 means the stop is not among the loaded nodes, which includes unknown
        // stops with number 0.
        if (FKnoten.Position(Nummer(halt)) < 1)
            befunde.push_back("Umstieg in " + HaltestellenName(halt) + ", keinem Knoten der Methode A.");
    }
    return befunde;
}

// Returns 1 if the line serves the stop in the request's search window, 0 if it does not, and -1
// if HALTSTEL.TAB does not list the stop or line at all.
int TUnterschiedsPruefer::LinieImFenster(const TFahrtwunsch& wunsch, const std::string& hst,
                                         const std::string& linie) const {
    const std::int32_t nummer = Nummer(hst);
    const THStTabEintrag* eintrag = FUmgebung.HStTabelle->FindEintrag(nummer);
    if (!eintrag) return -1;
    bool gelistet = false;
    for (int i = 0; i < eintrag->Linien.Count() && !gelistet; ++i)
        gelistet = linie.empty() || eintrag->Linien.Items(i)->Linie == linie;
    if (!gelistet) return -1;
    TMyStringList linien;
    LinienImSuchFenster(FUmgebung, wunsch, nummer, linien);
    // With an empty line, any line in the window counts.
    return (linie.empty() ? linien.Count() > 0 : linien.Contains(linie)) ? 1 : 0;
}

std::vector<std::string> TUnterschiedsPruefer::AusserhalbFenster(const TRouterAbfrage& abfrage,
                                                                 const TVergleichsReise& referenz) const {
    std::vector<std::string> befunde;
    if (!FUmgebung.HStTabelle) return befunde;
    const auto zwischen = [](const TSuchFenster& f) {
        // The window bounds are hhmm; only the hour is kept, e.g. 1430 gives 14 * 3600 = 50400 s,
        // shown as "14:00".
        return "zwischen " + Uhrzeit(f.Von / 100 * 3600) + " und " + Uhrzeit(f.Bis / 100 * 3600);
    };
    // The forward pass: method A boards at a stop only the lines serving it from the request's hour to
    // the hour five hours later, and searches only when some line serves the start and the destination
    // in that window.
    TFahrtwunsch vorwaerts(&FUmgebung);
    HaltestellenFahrtwunschSetzen(vorwaerts, FUmgebung, Nummer(abfrage.Von), Nummer(abfrage.Nach), 0,
                                  AnfrageZeit(abfrage.Abfahrt), false, FTag, 50);
    const TSuchFenster hin = SuchFenster(vorwaerts);
    // Only a result of 0 is reported; stops or lines missing from HALTSTEL.TAB (-1) give no
    // finding.
    for (const std::string* hst : {&abfrage.Von, &abfrage.Nach})
        if (LinieImFenster(vorwaerts, *hst, "") == 0)
            befunde.push_back("Keine Linie bedient " + HaltestellenName(*hst) + " laut HALTSTEL.TAB " +
                              zwischen(hin) + ".");
    for (const TVergleichsBein& b : referenz.Beine) {
        if (b.Fussweg) continue;
        // The table lists lines without direction, so the direction is stripped before the lookup.
        const std::string linie = LinieOhneRichtung(b.Linie);
        if (LinieImFenster(vorwaerts, b.Von, linie) == 0)
            befunde.push_back("Die Linie " + linie + " bedient " + HaltestellenName(b.Von) +
                              " laut HALTSTEL.TAB nicht " + zwischen(hin) + " (Einstieg um " + Uhrzeit(b.Ab) +
                              ").");
    }
    // The backward pass from the arrival the forward pass found has a window of its own (the five hours
    // before that arrival), but its answer replaces the forward pass's only when it leaves at or after the
    // request's time: a journey out of that window explains neither a missing answer nor a later one.
    return befunde;
}

// Runs the checks in a fixed order; each check that finds something adds one entry for its class.
TUnterschied TUnterschiedsPruefer::Klassifizieren(const TRouterAbfrage& abfrage, bool methodeA, bool methodeB,
                                                  const TPlanerAntwort& planer,
                                                  const TVergleichsReise& planerReise,
                                                  const TVergleichsReise& referenz) const {
    TUnterschied u;
    // All sentences of one check are joined with spaces into a single entry.
    auto aufnehmen = [&](TUnterschiedsKlasse klasse, const std::vector<std::string>& befunde) {
        if (befunde.empty()) return;
        std::string text;
        for (const std::string& b : befunde) text += (text.empty() ? "" : " ") + b;
        u.Befunde.emplace_back(klasse, text);
    };
    aufnehmen(TUnterschiedsKlasse::PlanerNichtFahrbar, NichtFahrbar(abfrage, planerReise));
    // The planner arriving earlier, or finding a journey where the reference finds none, is itself
    // a finding.
    if (planerReise.Gefunden && (!referenz.Gefunden || planerReise.Ankunft < referenz.Ankunft))
        aufnehmen(TUnterschiedsKlasse::PlanerFrueher,
                  {referenz.Gefunden ? "Der Planer kommt um " + Uhrzeit(planerReise.Ankunft) +
                                           " an, die Referenz um " + Uhrzeit(referenz.Ankunft) + "."
                                     : "Der Planer findet eine Verbindung, die Referenz keine."});
    // The transfer, node and window checks need a reference journey to inspect.
    if (referenz.Gefunden) {
        aufnehmen(TUnterschiedsKlasse::KuerzererUmstieg, ZuKurzeUmstiege(referenz));
        if (methodeA) {
            aufnehmen(TUnterschiedsKlasse::UmstiegOhneKnoten, UmstiegeOhneKnoten(referenz));
            aufnehmen(TUnterschiedsKlasse::AusserhalbZeitfenster, AusserhalbFenster(abfrage, referenz));
        }
    }
    // A reached limit takes precedence over the pass rule, so at most one of the two entries is
    // added here; NichtGeprueft can still add a second GrenzeB entry.
    if (methodeB && planer.GrenzeErreicht)
        aufnehmen(TUnterschiedsKlasse::GrenzeB, {"Die Suche hat eine Grenze der Methode B erreicht."});
    // Pass b of method B builds combinations of at most b lines; after a pass whose best journey has
    // fewer lines, another pass follows only when B kept too few combinations. Method A's combination
    // has no such bound, so the rule is named for method B alone.
    else if (methodeB && !methodeA && referenz.Gefunden && planer.Passe > 0 &&
             Fahrten(referenz) > planer.Passe)
        aufnehmen(
            TUnterschiedsKlasse::GrenzeB,
            {"Die Referenz fährt mit " + std::to_string(Fahrten(referenz)) +
             " Linien; die Regel für weitere Durchgänge hat die Suche nach dem Durchgang mit höchstens " +
             std::to_string(planer.Passe) + (planer.Passe == 1 ? " Linie beendet." : " Linien beendet.")});
    if (methodeB && referenz.Gefunden)
        aufnehmen(TUnterschiedsKlasse::GrenzeB, NichtGeprueft(planer, referenz));
    // The first entry decides the class, so the order of the checks above sets their priority.
    if (!u.Befunde.empty()) u.Klasse = u.Befunde.front().first;
    return u;
}

// Reports whether method B formed the reference's line sequence but left it unchecked; Ungeprueft
// must be sorted for the binary search.
std::vector<std::string> TUnterschiedsPruefer::NichtGeprueft(const TPlanerAntwort& planer,
                                                             const TVergleichsReise& referenz) {
    std::vector<std::string> linien;
    for (const TVergleichsBein& b : referenz.Beine) {
        // A walk whose footpath line is not known has no place in a combination of lines.
        if (b.Linie.empty()) return {};
        // Walks contribute their footpath line, so the sequence covers every leg, not only the
        // rides.
        linien.push_back(b.Linie);
    }
    if (!std::binary_search(planer.Ungeprueft.begin(), planer.Ungeprueft.end(),
                            LinienfolgeSchluessel(linien)))
        return {};
    return {"Methode B hat die Linienfolge der Referenz (" + Linienfolge(linien) +
            ") gebildet, aber nicht geprüft: in der Rangfolge nach geschätzter Fahrzeit standen davor "
            "schon so viele Kombinationen, die die Prüfung bestanden, wie sie nimmt (KombiGrenze " +
            std::to_string(planer.KombiGrenze) + ")."};
}

// Renders a journey as report lines, each starting with einzug; each leg line is indented by two
// more spaces.
std::vector<std::string> TUnterschiedsPruefer::ReiseText(const TVergleichsReise& reise,
                                                         const std::string& einzug) const {
    std::vector<std::string> zeilen;
    if (!reise.Gefunden) {
        zeilen.push_back(einzug + "keine Verbindung");
        return zeilen;
    }
    zeilen.push_back(einzug + "Ankunft " + Uhrzeit(reise.Ankunft) + ", " + std::to_string(Fahrten(reise)) +
                     " Fahrten");
    for (const TVergleichsBein& b : reise.Beine) {
        std::string zeile = einzug + "  " + Uhrzeit(b.Ab) + " " + HaltestellenName(b.Von) + " -> " +
                            Uhrzeit(b.An) + " " + HaltestellenName(b.Nach) + ", ";
        if (b.Fussweg)
            zeile += "Fußweg" + (b.Linie.empty() ? std::string() : " " + b.Linie);
        else
            zeile += "Linie " + b.Linie + " Fahrt " + std::to_string(b.FahrtNr) +
                     (b.Fahrt.empty() ? std::string(" (nicht im Export)") : " [" + Utf8ZuAnsi(b.Fahrt) + "]");
        zeilen.push_back(zeile);
    }
    return zeilen;
}
