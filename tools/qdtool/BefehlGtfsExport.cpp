// qdtool gtfs-export DIR d.m.yyyy OUT: the trips that run on a day as a GTFS feed, for routers that read
// that format. The system is loaded as the program loads it; a trip counts when the planner's operating-day
// check (FahrtVerkehrtAmFahrttag) lets it run on the travel day. Plans are chosen as the planner chooses
// them: the day's traffic-day type, for night buses the type of the following night, footpath lines are
// no trips. Times of the operating day past midnight stay past 24:00, as GTFS counts them.
//
//   stops.txt        every stop a trip serves and every member of a transfer node: stop_id the stop's
//                    external id (HStID; the stop number where it has none or shares it), WGS84
//                    coordinates from the Gauss-Krüger ones
//   routes.txt       one route per line (name without direction letter), route_type from the mode
//   trips.txt        one trip per running trip; direction_id 0 outward (H), 1 return (R)
//   stop_times.txt   the rows the trip serves; a cell for alighting only gets pickup_type 1, one for
//                    boarding only drop_off_type 1; an arrival row and a departure row of one stop
//                    become one stop time
//   calendar_dates.txt  the one service day
//   transfers.txt    per stop the least minimum transfer time of its active day rules (the default
//                    transfer time where it has none), and footpaths between the stops of each transfer
//                    node, timed by their distance (at least the transfer time of the stop reached)
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

#include "foundation/Datum.h"
#include "foundation/DatumZeit.h"
#include "foundation/Text1252.h"
#include "foundation/Uhrzeit.h"
#include "planner/Betriebstage.h"
#include "planner/Fahrttag.h"
#include "planner/PlanerUmgebung.h"
#include "settings/ErweiterteEinstellungen.h"
#include "settings/GrundEinstellungen.h"
#include "timetable/Fussnoten.h"
#include "timetable/Geodaesie.h"
#include "timetable/Gesamtfahrplan.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/Haltestelle.h"
#include "timetable/Haltestellen.h"
#include "timetable/LinienName.h"
#include "timetable/LinienPlan.h"
#include "timetable/LinienVerkehrsmittel.h"
#include "timetable/QuoradaKalender.h"
#include "timetable/Umsteigeknoten.h"
#include "timetable/Umsteigezeiten.h"
#include "timetable/VerkehrsmittelCodes.h"
#include "timetable/Zeitwerte.h"
#include "tools/gtfs/GtfsFeed.h"
#include "tools/gtfs/GtfsHaltestellenIds.h"
#include "tools/gtfs/GtfsVerkehrsmittel.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"

namespace {

// Walking speed of the footpaths within a transfer node: metres per minute.
constexpr double GehMeterJeMinute = 75.0;

struct TExport {
    TGtfsFeed Feed;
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
    TZelle z;
    const int wert = plan.GetZeit(fahrt, zeile);
    const int minuten = ZeitMinuten(plan, fahrt, zeile);
    if (minuten < 0) return z;
    z.Sekunden = minuten * 60;
    z.NurAussteigen = IstNurAusstiegZeit(wert) || plan.IstNurAussteigen(zeile);
    z.NurEinsteigen = IstNurEinstiegZeit(wert) || plan.IstNurEinsteigen(zeile);
    return z;
}

// The rows of a trip holding a time, in time order (rows of one minute in row order); boarding-only and
// alighting-only cells included.
std::vector<int> FahrtZeilen(const TLinienPlan& plan, int fahrt) {
    std::vector<int> zeilen;
    for (int r = 1; r <= plan.GetHStAnz(); ++r)
        if (ZeitMinuten(plan, fahrt, r) >= 0) zeilen.push_back(r);
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [&](int a, int b) { return ZeitMinuten(plan, fahrt, a) < ZeitMinuten(plan, fahrt, b); });
    return zeilen;
}

void FahrtAufnehmen(TExport& ex, const TLinienPlan& plan, int fahrt, const std::vector<int>& zeilen,
                    const std::unordered_map<std::int32_t, std::string>& ids) {
    std::vector<TGtfsHalt> halte;
    const std::string fahrtId = AnsiZuUtf8(plan.Linie) + "-" + std::to_string(plan.VTag) + "-" + std::to_string(fahrt);
    std::int32_t letzteHst = 0;
    for (const int zeile : zeilen) {
        const std::int32_t hst = plan.HStNummer[static_cast<std::size_t>(zeile)];
        const TZelle z = ZelleLesen(plan, fahrt, zeile);
        const auto id = ids.find(hst);
        if (z.Sekunden < 0 || id == ids.end() || !Haltestellen->IstEchteHaltestelle(hst)) continue;
        if (!halte.empty() && hst == letzteHst) {
            // The departure row of the stop the trip arrived at in the row before.
            halte.back().Abfahrt = std::max(halte.back().Abfahrt, z.Sekunden);
            if (!z.NurAussteigen) halte.back().Einstieg = GtfsRegelmaessig;
            continue;
        }
        TGtfsHalt h;
        h.FahrtId = fahrtId;
        h.HaltestelleId = id->second;
        h.Folge = static_cast<int>(halte.size()) + 1;
        h.Ankunft = h.Abfahrt = z.Sekunden;
        h.Einstieg = z.NurAussteigen ? GtfsKeinHalt : GtfsRegelmaessig;
        h.Ausstieg = z.NurEinsteigen ? GtfsKeinHalt : GtfsRegelmaessig;
        halte.push_back(std::move(h));
        ex.HaltestellenIds[hst] = id->second;
        letzteHst = hst;
    }
    if (halte.size() < 2) return;
    const std::string linie = LinieOhneRichtung(plan.Linie);
    TGtfsFahrt f;
    f.Id = fahrtId;
    f.LinieId = AnsiZuUtf8(linie);
    f.DienstId = ex.Dienst;
    f.Richtung = LinienRichtung(plan.Linie) == "R" ? 1 : 0;
    const std::int32_t ziel = plan.FahrtZielHStNummer(fahrt, false);
    if (const THaltestelle* z = ziel > 0 ? Haltestellen->GetHaltestelle(ziel) : nullptr)
        f.Ziel = AnsiZuUtf8(z->GetNameOhneSteuerzeichen());
    ex.Feed.Fahrten.push_back(std::move(f));
    for (TGtfsHalt& h : halte) ex.Feed.Halte.push_back(std::move(h));
    if (ex.Linien.insert(AnsiZuUtf8(linie)).second) {
        TGtfsLinie l;
        l.Id = AnsiZuUtf8(linie);
        l.AgenturId = "1";
        l.Kurzname = AnsiZuUtf8(plan.ExtLinie.empty() ? linie : plan.ExtLinie);
        l.Typ = GtfsLinienTyp(LinienVerkehrsmittel(plan.Linie));
        ex.Feed.Linien.push_back(std::move(l));
    }
}

// The least minimum transfer time of the stop's active day rules, else the default.
int UmsteigeMinuten(std::int32_t hst, int standard) {
    int minuten = -1;
    for (int i = 0; i < Umsteigezeiten->Count(); ++i) {
        const TUmsteigezeit* regel = Umsteigezeiten->Items(i);
        if (!regel || !regel->AKT || regel->NACHT || regel->HST != hst) continue;
        if (minuten < 0 || regel->MIN < minuten) minuten = regel->MIN;
    }
    return minuten < 0 ? standard : minuten;
}

TGeoKoordinate Wgs84(const THaltestelle& h) {
    if (h.X <= 0 || h.Y <= 0) return {std::nan(""), std::nan("")};
    return GaussKruegerNachWGS84(h.X, h.Y);
}

void UmstiegeAufnehmen(TExport& ex) {
    const int standard = ErweiterteEinstellungen->StdUmsteigezeit;
    // Footpaths within the transfer nodes; their stops join the feed.
    std::vector<std::pair<std::int32_t, std::int32_t>> wege;
    for (int i = 0; i < Umsteigeknoten->Count(); ++i) {
        const TUmsteigeknotenRec* knoten = Umsteigeknoten->Items(i);
        if (!knoten) continue;
        std::vector<std::int32_t> halte{knoten->UHST};
        for (int j = 0; j < knoten->ZHST.Count(); ++j)
            if (std::find(halte.begin(), halte.end(), knoten->ZHST[j]) == halte.end()) halte.push_back(knoten->ZHST[j]);
        for (std::int32_t a : halte)
            for (std::int32_t b : halte)
                if (a != b && Haltestellen->IstEchteHaltestelle(a) && Haltestellen->IstEchteHaltestelle(b))
                    wege.emplace_back(a, b);
    }
    const auto ids = HaltestellenIdsBilden(*Haltestellen);
    for (const auto& [a, b] : wege) {
        ex.HaltestellenIds.emplace(a, ids.at(a));
        ex.HaltestellenIds.emplace(b, ids.at(b));
    }
    for (const auto& [hst, id] : ex.HaltestellenIds)
        ex.Feed.Umstiege.push_back({id, id, 2, 60 * UmsteigeMinuten(hst, standard)});
    for (const auto& [a, b] : wege) {
        const TGeoKoordinate pa = Wgs84(*Haltestellen->GetHaltestelle(a));
        const TGeoKoordinate pb = Wgs84(*Haltestellen->GetHaltestelle(b));
        int minuten = UmsteigeMinuten(b, standard);
        const double meter = GrosskreisEntfernung(pa.Breite, pa.Laenge, pb.Breite, pb.Laenge);
        if (std::isfinite(meter)) minuten = std::max(minuten, static_cast<int>(std::ceil(meter / GehMeterJeMinute)));
        ex.Feed.Umstiege.push_back({ids.at(a), ids.at(b), 2, 60 * minuten});
    }
}

void HaltestellenAufnehmen(TExport& ex) {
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

int BefehlGtfsExport(const TBefehlsArgumente& argumente) {
    if (argumente.size() != 3) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    const TDateTime datum = std::floor(DatumAusText(argumente[1]));
    TSystemLaden system(argumente[0]);

    TPlanerUmgebung umgebung;
    umgebung.Kalender = QuoradaKalender;
    umgebung.Haltestellen = Haltestellen;
    umgebung.Fussnoten = Fussnoten;
    umgebung.Gesamtfahrplan = Gesamtfahrplan;
    umgebung.Grundeinstellungen = GrundEinstellungen;
    umgebung.Erweitert = ErweiterteEinstellungen;
    TFahrttag tag;
    tag.Datum = datum;
    if (!tag.AusKalenderLaden(umgebung))
        throw EQdException("Der Kalender enthält für den " + KurzDatumText(datum) + " keinen gültigen Eintrag.");

    int jahr = 0, monat = 0, tagImMonat = 0;
    DatumZerlegen(datum, jahr, monat, tagImMonat);
    const int gtfsDatum = jahr * 10000 + monat * 100 + tagImMonat;
    TExport ex;
    ex.Dienst = "T" + std::to_string(gtfsDatum);
    ex.Feed.Agenturen.push_back({"1", "Fahrplan " + AnsiZuUtf8(tag.Geltungszeit), "https://example.invalid/",
                                 "Europe/Berlin"});
    ex.Feed.KalenderDaten.push_back({ex.Dienst, gtfsDatum, 1});

    const auto ids = HaltestellenIdsBilden(*Haltestellen);
    std::set<std::string> gesehen;
    for (int i = 0; i < Gesamtfahrplan->Index.Count(); ++i) {
        const std::string linie = Gesamtfahrplan->Index.GetEintrag(i).Linie;
        if (!gesehen.insert(linie).second) continue;
        const int vm = LinienVerkehrsmittel(linie);
        if (vm == vmFussweg) continue;
        const int vtag = vm == vmNachtBus ? tag.VTagFolgenacht : tag.VTag;
        const std::shared_ptr<TLinienPlan> plan = Gesamtfahrplan->LinienPlanHolen(linie, vtag);
        if (!plan) continue;
        for (int fahrt = 1; fahrt <= plan->GetFahrtenAnzahl(); ++fahrt) {
            if (!plan->IstFahrtAktiv(fahrt) || plan->IstISAPseudofahrt(fahrt)) continue;
            const std::vector<int> zeilen = FahrtZeilen(*plan, fahrt);
            if (zeilen.size() < 2) continue;
            if (!FahrtVerkehrtAmFahrttag(umgebung, *plan, tag, fahrt, zeilen.back(), zeilen.front())) continue;
            FahrtAufnehmen(ex, *plan, fahrt, zeilen, ids);
        }
    }
    UmstiegeAufnehmen(ex);
    HaltestellenAufnehmen(ex);
    GtfsFeedSchreiben(argumente[2], ex.Feed);
    AusgabeZeile("GTFS-Feed für den " + KurzDatumText(datum) + " in " + argumente[2] + ": " +
                 std::to_string(ex.Feed.Haltestellen.size()) + " Haltestellen, " +
                 std::to_string(ex.Feed.Linien.size()) + " Linien, " + std::to_string(ex.Feed.Fahrten.size()) +
                 " Fahrten, " + std::to_string(ex.Feed.Umstiege.size()) + " Umstiege.");
    return 0;
}
