/*
 * Builds a one-day GTFS feed from the timetable system in the global objects. GtfsExportieren
 * loads the travel day from the calendar and walks each distinct line of the plan index once. It
 * picks the plan of the day's traffic-day type, or of the following night for night buses, and
 * hands every trip the planner lets run to FahrtAufnehmen, which appends its trip, its stop times
 * and, the first time a line appears, its route. Each stop a kept trip serves is recorded in
 * TExport::HaltestellenIds. UmstiegeAufnehmen then adds footpath stops and transfers, and only
 * after that does HaltestellenAufnehmen write stops for the complete set.
 */
#include "tools/gtfs/GtfsExport.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

#include "foundation/system/Fehler.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"
#include "foundation/zeit/Uhrzeit.h"
#include "planner/anfrage/Fahrttag.h"
#include "planner/anfrage/Sonderwunsche.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/verkettung/Betriebstage.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/Geodaesie.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/umsteigen/Umsteigezeiten.h"
#include "tools/gtfs/GtfsHaltestellenIds.h"
#include "tools/gtfs/GtfsMinuten.h"
#include "tools/gtfs/GtfsVerkehrsmittel.h"
#include "tools/gtfs/PlanerUmstiege.h"

namespace {

// The feed under construction plus the state the steps share; being a std::map, HaltestellenIds
// yields stops and self-transfers in stop-number order.
struct TExport {
    TGtfsFeed Feed;
    // The single service id that every trip of the day uses.
    std::string Dienst;
    std::map<std::int32_t, std::string> HaltestellenIds;  // stop number -> stop_id, in number order
    std::set<std::string> Linien;                         // route ids written
};

// The time of a cell in minutes of the operating day without its boarding or alighting mark; -1 for an
// empty cell and the destination marker. (Read from GetZeit, which keeps the marks in both time models.)
int ZeitMinuten(const TLinienPlan& plan, int fahrt, int zeile) {
    const int wert = ZeitOhneHaltMarke(plan.GetZeit(fahrt, zeile));
    return IstZeitwert(wert) ? HHMMZuMinuten(wert) : -1;
}

// The time of a cell in seconds and its marks.
struct TZelle {
    int Sekunden = -1;
    bool NurAussteigen = false;
    bool NurEinsteigen = false;
};

TZelle ZelleLesen(const TLinienPlan& plan, int fahrt, int zeile) {
    // Marks come from the raw cell value or from the plan row's own boarding or alighting flag,
    // and either one is enough; an empty cell returns Sekunden -1 with both marks false.
    TZelle z;
    const int wert = plan.GetZeit(fahrt, zeile);
    const int minuten = ZeitMinuten(plan, fahrt, zeile);
    if (minuten < 0) return z;
    z.Sekunden = minuten * 60;
    z.NurAussteigen = IstNurAusstiegZeit(wert) || plan.IstNurAussteigen(zeile);
    z.NurEinsteigen = IstNurEinstiegZeit(wert) || plan.IstNurEinsteigen(zeile);
    return z;
}

// The rows of a trip holding a time, in the plan's order, the order the planner rides them;
// boarding-only and alighting-only cells included.
std::vector<int> FahrtZeilen(const TLinienPlan& plan, int fahrt) {
    std::vector<int> zeilen;
    // Plan rows are numbered from 1 to GetHStAnz.
    for (int r = 1; r <= plan.GetHStAnz(); ++r)
        if (ZeitMinuten(plan, fahrt, r) >= 0) zeilen.push_back(r);
    return zeilen;
}

void FahrtAufnehmen(TExport& ex, const TLinienPlan& plan, int fahrt, const std::vector<int>& zeilen,
                    const std::unordered_map<std::int32_t, std::string>& ids) {
    std::vector<TGtfsHalt> halte;
    const std::string fahrtId = GtfsFahrtId(plan.Linie, plan.VTag, fahrt);
    // The stop of the last stop time appended, used to merge an arrival row with the departure row
    // that follows; a skipped row leaves it unchanged.
    std::int32_t letzteHst = 0;
    for (const int zeile : zeilen) {
        const std::int32_t hst = plan.HStNummer[static_cast<std::size_t>(zeile)];
        const TZelle z = ZelleLesen(plan, fahrt, zeile);
        const auto id = ids.find(hst);
        // A row is skipped when it has no time, when its stop has no id in ids, or when it is not
        // a real stop.
        if (z.Sekunden < 0 || id == ids.end() || !Haltestellen->IstEchteHaltestelle(hst)) continue;
        if (!halte.empty() && hst == letzteHst) {
            // The departure row of the stop the trip arrived at in the row before. A trip that passes a
            // stop within one minute of the feed it came from leaves there a minute before it arrives
            // (GtfsMinuten.h); GTFS has no departure before its arrival, so the stop time takes the half
            // minute between the two, which a reader on minutes turns back into both.
            TGtfsHalt& vorher = halte.back();
            if (z.Sekunden < vorher.Ankunft) vorher.Ankunft = GtfsDurchfahrtSekunden(vorher.Ankunft);
            // The departure is never set below the arrival.
            vorher.Abfahrt = std::max(z.Sekunden, vorher.Ankunft);
            // Boarding is opened at the merged stop when the departure row is not alighting-only;
            // the drop-off setting stays as the arrival row gave it.
            if (!z.NurAussteigen) halte.back().Einstieg = GtfsRegelmaessig;
            continue;
        }
        TGtfsHalt h;
        h.FahrtId = fahrtId;
        h.HaltestelleId = id->second;
        // stop_sequence counts 1, 2, 3 over the kept stop times only, so skipped rows leave no
        // gaps.
        h.Folge = static_cast<int>(halte.size()) + 1;
        h.Ankunft = h.Abfahrt = z.Sekunden;
        // An alighting-only cell forbids pickup, and a boarding-only cell forbids drop-off.
        h.Einstieg = z.NurAussteigen ? GtfsKeinHalt : GtfsRegelmaessig;
        h.Ausstieg = z.NurEinsteigen ? GtfsKeinHalt : GtfsRegelmaessig;
        halte.push_back(std::move(h));
        // Recorded as the row is taken, before the two-stop check below, so the stop reaches
        // stops.txt even if this trip is then left out.
        ex.HaltestellenIds[hst] = id->second;
        letzteHst = hst;
    }
    // The caller checked for two timed rows, but skipped and merged rows can leave fewer stop
    // times.
    if (halte.size() < 2) return;
    const std::string linie = LinieOhneRichtung(plan.Linie);
    TGtfsFahrt f;
    f.Id = fahrtId;
    f.LinieId = AnsiZuUtf8(linie);
    f.DienstId = ex.Dienst;
    // Only the direction letter R gives direction_id 1; every other line gets 0.
    f.Richtung = LinienRichtung(plan.Linie) == "R" ? 1 : 0;
    // The headsign is the trip's destination stop name; it stays empty when there is no
    // destination or the stop is not found.
    const std::int32_t ziel = plan.FahrtZielHStNummer(fahrt, false);
    if (const THaltestelle* z = ziel > 0 ? Haltestellen->GetHaltestelle(ziel) : nullptr)
        f.Ziel = AnsiZuUtf8(z->GetNameOhneSteuerzeichen());
    ex.Feed.Fahrten.push_back(std::move(f));
    for (TGtfsHalt& h : halte) ex.Feed.Halte.push_back(std::move(h));
    // insert().second is true only the first time, so the H and R plans of one line share a single
    // route; its short name is the external line name where the plan has one.
    if (ex.Linien.insert(AnsiZuUtf8(linie)).second) {
        TGtfsLinie l;
        l.Id = AnsiZuUtf8(linie);
        l.AgenturId = "1";
        l.Kurzname = AnsiZuUtf8(plan.ExtLinie.empty() ? linie : plan.ExtLinie);
        l.Typ = GtfsLinienTyp(LinienVerkehrsmittel(plan.Linie));
        ex.Feed.Linien.push_back(std::move(l));
    }
}

TGeoKoordinate Wgs84(const THaltestelle& h) {
    // Stops without positive Gauss-Krüger coordinates get NaN, which Koordinate in GtfsFeed.cpp
    // writes as an empty field.
    if (h.X <= 0 || h.Y <= 0) return {std::nan(""), std::nan("")};
    return GaussKruegerNachWGS84(h.X, h.Y);
}

void UmstiegeAufnehmen(TExport& ex, const std::unordered_map<std::int32_t, std::string>& ids) {
    // The standard transfer time and the transfer-time factor from the settings feed each stop's
    // minimum.
    const int standard = ErweiterteEinstellungen->StdUmsteigezeit;
    TSonderwunsche wunsche;
    wunsche.AusEinstellungenLaden(*DesktopEinstellungen);
    // The footpaths the planner walks; their stops join the feed.
    std::vector<TPlanerFussweg> wege;
    // A footpath is dropped when either end is not a real stop, before its stops are added.
    for (TPlanerFussweg& w : PlanerFusswege(*Gesamtfahrplan))
        if (Haltestellen->IstEchteHaltestelle(w.Von) && Haltestellen->IstEchteHaltestelle(w.Nach))
            wege.push_back(std::move(w));
    for (const TPlanerFussweg& w : wege) {
        // emplace keeps an entry a trip already made; ids.at throws std::out_of_range when a
        // footpath end has no id.
        ex.HaltestellenIds.emplace(w.Von, ids.at(w.Von));
        ex.HaltestellenIds.emplace(w.Nach, ids.at(w.Nach));
    }
    // One self-transfer per recorded stop (from equals to, transfer_type 2), e.g. 3 minutes give
    // 180 s; it runs after the footpath stops are added, so those get one too.
    for (const auto& [hst, id] : ex.HaltestellenIds) {
        const int minuten = PlanerUmsteigeMinuten(*Umsteigezeiten, *Haltestellen->GetHaltestelle(hst),
                                                  standard, wunsche.UmstZeitFaktor);
        ex.Feed.Umstiege.push_back({id, id, 2, 60 * minuten});
    }
    // Each footpath becomes a type-2 transfer whose walking minutes are converted to seconds.
    for (const TPlanerFussweg& w : wege)
        ex.Feed.Umstiege.push_back({ids.at(w.Von), ids.at(w.Nach), 2, 60 * w.Minuten});
}

void HaltestellenAufnehmen(TExport& ex) {
    // Every number here passed IstEchteHaltestelle, either in FahrtAufnehmen or in
    // UmstiegeAufnehmen.
    for (const auto& [hst, id] : ex.HaltestellenIds) {
        const THaltestelle* h = Haltestellen->GetHaltestelle(hst);
        TGtfsHaltestelle s;
        s.Id = id;
        s.Name = AnsiZuUtf8(h->GetNameOhneSteuerzeichen());
        const TGeoKoordinate p = Wgs84(*h);
        s.Breite = p.Breite;
        s.Laenge = p.Laenge;
        ex.Feed.Haltestellen.push_back(std::move(s));
    }
}

}  // namespace

std::string GtfsFahrtId(const std::string& linie, int vtag, int fahrt) {
    return AnsiZuUtf8(linie) + "-" + std::to_string(vtag) + "-" + std::to_string(fahrt);
}

// Splits at the last two hyphens, so a line that holds hyphens itself still parses: S-1H-3-7 gives
// line S-1H and trip 7. The middle part is neither checked nor returned, and a trip number of at
// most four digits keeps stoi from overflowing.
bool GtfsFahrtIdZerlegen(const std::string& id, std::string& linie, int& fahrt) {
    const std::size_t b = id.rfind('-');
    if (b == std::string::npos || b == 0) return false;
    const std::size_t a = id.rfind('-', b - 1);
    if (a == std::string::npos || a == 0) return false;
    const std::string nummer = id.substr(b + 1);
    if (nummer.empty() || nummer.size() > 4 || nummer.find_first_not_of("0123456789") != std::string::npos)
        return false;
    linie = Utf8ZuAnsi(id.substr(0, a));
    fahrt = std::stoi(nummer);
    return true;
}

TGtfsFeed GtfsExportieren(TDateTime datum) {
    TPlanerUmgebung umgebung;
    umgebung.Kalender = QuoradaKalender;
    umgebung.Haltestellen = Haltestellen;
    umgebung.Fussnoten = Fussnoten;
    umgebung.Gesamtfahrplan = Gesamtfahrplan;
    umgebung.Grundeinstellungen = GrundEinstellungen;
    umgebung.Erweitert = ErweiterteEinstellungen;
    TFahrttag tag;
    tag.Datum = datum;
    // The travel day's traffic-day types come from the calendar; without a valid entry there is no
    // feed.
    if (!tag.AusKalenderLaden(umgebung))
        throw EQdException("Der Kalender enthält für den " + KurzDatumText(datum) +
                           " keinen gültigen Eintrag.");

    int jahr = 0, monat = 0, tagImMonat = 0;
    DatumZerlegen(datum, jahr, monat, tagImMonat);
    // The date as the JJJJMMTT number that GtfsDatumLesen accepts.
    const int gtfsDatum = jahr * 10000 + monat * 100 + tagImMonat;
    TExport ex;
    ex.Dienst = "T" + std::to_string(gtfsDatum);
    ex.Feed.Agenturen.push_back(
        {"1", "Fahrplan " + AnsiZuUtf8(tag.Geltungszeit), "https://example.invalid/", "Europe/Berlin"});
    // The one calendar_dates row, exception_type 1, adds the service on that date alone.
    ex.Feed.KalenderDaten.push_back({ex.Dienst, gtfsDatum, 1});

    // The ids are built once for all stops; FahrtAufnehmen and UmstiegeAufnehmen only look them
    // up.
    const auto ids = HaltestellenIdsBilden(*Haltestellen);
    std::set<std::string> gesehen;
    for (int i = 0; i < Gesamtfahrplan->Index.Count(); ++i) {
        const std::string linie = Gesamtfahrplan->Index.GetEintrag(i).Linie;
        // Each line name is handled once, however often the index lists it.
        if (!gesehen.insert(linie).second) continue;
        const int vm = LinienVerkehrsmittel(linie);
        if (vm == vmFussweg) continue;
        const int vtag = vm == vmNachtBus ? tag.VTagFolgenacht : tag.VTag;
        const std::shared_ptr<TLinienPlan> plan = Gesamtfahrplan->LinienPlanHolen(linie, vtag);
        // The plan's own mode is checked as well, and a line with no plan for the type is skipped.
        if (!plan || plan->VMittel == vmFussweg) continue;
        for (int fahrt = 1; fahrt <= plan->GetFahrtenAnzahl(); ++fahrt) {
            // Inactive trips and ISA pseudo-trips are left out.
            if (!plan->IstFahrtAktiv(fahrt) || plan->IstISAPseudofahrt(fahrt)) continue;
            const std::vector<int> zeilen = FahrtZeilen(*plan, fahrt);
            if (zeilen.size() < 2) continue;
            // The trip's last and first timed rows go to the planner's operating-day check.
            if (!FahrtVerkehrtAmFahrttag(umgebung, *plan, tag, fahrt, zeilen.back(), zeilen.front()))
                continue;
            FahrtAufnehmen(ex, *plan, fahrt, zeilen, ids);
        }
    }
    // UmstiegeAufnehmen must run before HaltestellenAufnehmen, because it adds footpath stops to
    // HaltestellenIds.
    UmstiegeAufnehmen(ex, ids);
    HaltestellenAufnehmen(ex);
    return ex.Feed;
}
