#include "tools/gtfs/GtfsImport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <tuple>
#include <unordered_map>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/DatumZeit.h"
#include "foundation/zeit/Uhrzeit.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/darstellung/InfoGrafiken.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/Geodaesie.h"
#include "timetable/grund/QDSRecordTypen.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Ort.h"
#include "timetable/kalender/AnzeigeSchultage.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/linien/Einstiegshinweise.h"
#include "timetable/plaene/AbgeleitetePlaene.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/tarif/Fahrpreise.h"
#include "timetable/tarif/TarifInfo.h"
#include "timetable/umsteigen/ExplizitUmsteigen.h"
#include "timetable/umsteigen/StreckenAbkurzungen.h"
#include "timetable/umsteigen/Umsteigeknoten.h"
#include "timetable/umsteigen/Umsteigezeiten.h"
#include "tools/beispiel/BeispielNetz.h"
#include "tools/beispiel/BeispielSeitendateien.h"
#include "tools/beispiel/BeispielSystem.h"
#include "tools/beispiel/BeispielTabellen.h"
#include "tools/beispiel/KnotenDateien.h"
#include "tools/gtfs/GtfsFeed.h"
#include "tools/gtfs/GtfsMinuten.h"
#include "tools/gtfs/GtfsVerkehrsmittel.h"

namespace {

constexpr int MaxPeriodenTage = 2 * 366;
constexpr int LetzteMinute = 31 * 60 + 59;
constexpr int TagMinuten = 24 * 60;
constexpr int MaxLinien = 9999;
constexpr std::size_t MaxNamenLaenge = 4;  // line names without direction letter
// Footpaths are F1 .. F997, then numbered like lines (F998 and F999 are the temporary footpaths of a
// search from or to a place that is no stop).
constexpr int MaxFusswegNummer = 997;

// ---- dates ----

TDateTime GtfsDatumAlsTag(int datum) {
    return DatumKodieren(datum / 10000, datum / 100 % 100, datum % 100);
}

int TagAlsGtfsDatum(TDateTime tag) {
    int j = 0, m = 0, t = 0;
    DatumZerlegen(tag, j, m, t);
    return j * 10000 + m * 100 + t;
}

// Traffic-day type by weekday: 1 Monday to Friday, 2 Saturday, 3 Sunday.
int VTagDesTages(TDateTime tag) {
    const int w = Wochentag(tag);
    return w == 0 ? 3 : w == 6 ? 2 : 1;
}

std::string DatumText(TDateTime tag) {
    int j = 0, m = 0, t = 0;
    DatumZerlegen(tag, j, m, t);
    return std::to_string(t) + "." + std::to_string(m) + "." + std::to_string(j);
}

// The day list of a footnote: single days and runs of three or more as ranges.
std::string TageslisteText(const std::vector<TDateTime>& tage) {
    std::string text;
    for (std::size_t i = 0; i < tage.size();) {
        std::size_t j = i;
        while (j + 1 < tage.size() && tage[j + 1] == tage[j] + 1) ++j;
        if (!text.empty()) text += ',';
        if (j >= i + 2) {
            text += DatumText(tage[i]) + "-" + DatumText(tage[j]);
            i = j + 1;
        } else {
            text += DatumText(tage[i]);
            ++i;
        }
    }
    return text;
}

// ---- coordinates ----

TGaussKruegerKoordinate Wgs84NachGaussKrueger(double breite, double laenge) {
    const TKartesisch w = GeoNachKartesisch(breite, laenge, 0, WGS84A, WGS84B);
    const THelmertParameter p = DHDNNachWGS84Parameter;
    const THelmertParameter zurueck{-p.dX, -p.dY, -p.dZ, -p.rX, -p.rY, -p.rZ, -p.s};
    const TKartesisch b = HelmertTransformation(w.X, w.Y, w.Z, zurueck);
    const TGeoHoehe g = KartesischNachGeo(b.X, b.Y, b.Z, BesselA, BesselB);
    return GeoNachGaussKrueger(1, g.Breite, g.Laenge);  // 1: the strip nearest to the point
}

// A stop name without the control character the stop list gives a meaning to.
std::string HaltestellenName(const TGtfsHaltestelle& h) {
    std::string name = Utf8ZuAnsi(h.Name.empty() ? h.Id : h.Name);
    while (!name.empty() && std::string("!*@^|").find(name.front()) != std::string::npos) name.erase(0, 1);
    return name.empty() ? Utf8ZuAnsi(h.Id) : name;
}

// ---- the import ----

struct THaltZeile {
    int Haltestelle = 0;  // stop number
    int Ankunft = 0;      // minutes
    int Abfahrt = 0;
    int Marke = 0;  // NurAusstiegMarke, NurEinstiegMarke or 0; -1 passed without halt
};

// A row of a plan: the stop time at a position of the pattern, with its arrival or its departure minute.
struct TPlanZeile {
    std::size_t Position = 0;
    bool Ankunft = false;
};

struct TImportFahrt {
    std::size_t Fahrt = 0;  // position in the feed
    std::string Dienst;     // the key of its days (TImport::FDiensttage)
    std::vector<THaltZeile> Halte;
};

// Trips of one route, direction and stop pattern.
struct TMuster {
    std::string LinieId;
    char Richtung = 'H';
    int Nummer = 0;  // the pattern's position among the patterns of its route and direction
    std::vector<int> Haltestellen;
    std::vector<std::size_t> Fahrten;  // positions in TImport::Fahrten
    // Per position: some trip waits there (arrival and departure minute differ), so the stop gets an
    // arrival row and a departure row.
    std::vector<char> Paar;

    // The rows of the part from position erste to letzte: the first position with its departure, the
    // last with its arrival, a waiting stop between them with both rows.
    std::vector<TPlanZeile> Zeilen(std::size_t erste, std::size_t letzte) const {
        std::vector<TPlanZeile> z{{erste, false}};
        for (std::size_t i = erste + 1; i < letzte; ++i) {
            if (Paar[i]) z.push_back({i, true});
            z.push_back({i, false});
        }
        z.push_back({letzte, true});
        return z;
    }
    // The number of those rows.
    std::size_t ZeilenAnzahl(std::size_t erste, std::size_t letzte) const {
        std::size_t anzahl = 2;
        for (std::size_t i = erste + 1; i < letzte; ++i) anzahl += Paar[i] ? 2 : 1;
        return anzahl;
    }
};

// The mark of a cell for the stop time's pickup and drop-off: -1 for a stop passed without halt.
int HaltMarke(const TGtfsHalt& h) {
    if (h.Einstieg == GtfsKeinHalt && h.Ausstieg == GtfsKeinHalt) return -1;
    if (h.Einstieg == GtfsKeinHalt) return NurAusstiegMarke;
    if (h.Ausstieg == GtfsKeinHalt) return NurEinstiegMarke;
    return 0;
}

bool EinstiegErlaubt(int marke) {
    return marke >= 0 && marke != NurAusstiegMarke;
}
bool AusstiegErlaubt(int marke) {
    return marke >= 0 && marke != NurEinstiegMarke;
}

// Two stop times of one stop one after the other (a trip listing a stop twice) are one stop: it is left
// at the first arrival that lets passengers alight and boarded at the last departure that lets them board.
void HalteZusammenlegen(THaltZeile& erster, const THaltZeile& zweiter) {
    const bool aus = AusstiegErlaubt(erster.Marke) || AusstiegErlaubt(zweiter.Marke);
    const bool ein = EinstiegErlaubt(erster.Marke) || EinstiegErlaubt(zweiter.Marke);
    if (!AusstiegErlaubt(erster.Marke) && AusstiegErlaubt(zweiter.Marke)) erster.Ankunft = zweiter.Ankunft;
    if (EinstiegErlaubt(zweiter.Marke) || !EinstiegErlaubt(erster.Marke)) erster.Abfahrt = zweiter.Abfahrt;
    erster.Marke = !ein && !aus ? -1 : !ein ? NurAusstiegMarke : !aus ? NurEinstiegMarke : 0;
}

// Where a trip's stops (in the store's minutes) fit the plans, which hold times up to 31:59: the part of
// its service day, stops 0 to Bis (none when Bis is 0), and the part of the following day, 24 hours
// earlier, from stop Ab on (none when Ab is the number of stops). A trip that starts after midnight goes
// to the following day whole; one that starts before and runs past 31:59 is split at its last stop by
// 31:59, where it leaves after midnight (a ride from before midnight to past 31:59 fits neither day).
struct TTagesTeile {
    std::size_t Bis = 0;
    std::size_t Ab = 0;
    bool Spaet = false;  // some time of the trip is past 31:59
};

// Whether stop k of a trip is reached or left past 31:59 (the first stop is only left, the last reached).
bool SpaeterHalt(const std::vector<THaltZeile>& halte, std::size_t k) {
    return (k > 0 && halte[k].Ankunft > LetzteMinute) ||
           (k + 1 < halte.size() && halte[k].Abfahrt > LetzteMinute);
}

TTagesTeile TagesTeile(const std::vector<THaltZeile>& halte) {
    const std::size_t n = halte.size();
    TTagesTeile t{n - 1, n, false};
    for (std::size_t k = 0; k < n; ++k) t.Spaet = t.Spaet || SpaeterHalt(halte, k);
    if (!t.Spaet) return t;
    if (halte[0].Abfahrt >= TagMinuten) return {0, 0, true};
    t.Bis = 0;
    for (std::size_t k = 1; k < n && halte[k].Ankunft <= LetzteMinute; ++k) {
        t.Bis = k;
        if (halte[k].Abfahrt > LetzteMinute) break;
    }
    std::size_t ab = t.Bis;
    while (ab + 1 < n && halte[ab].Abfahrt < TagMinuten) ++ab;
    t.Ab = ab + 1 < n ? ab : n;
    return t;
}

class TImport {
public:
    TImport(const TGtfsFeed& feed, const std::string& ordner) : FFeed(feed), FDienste(feed) {
        FZiel = BeispielOrdnerAnlegen(ordner);
    }

    TGtfsImportErgebnis Ausfuehren();

private:
    void PeriodeBestimmen();
    void DiensteBestimmen();
    void HaltestellenBilden();
    void FahrtenBilden();
    void MusterBilden();
    void PlaeneSchreiben();
    void PlanSchreiben(TGesamtfahrplan& gesamt, THaltestellen& haltestellen, const TMuster& muster,
                       std::size_t erste, std::size_t letzte, int vtag, std::vector<std::size_t> fahrten,
                       int teil);
    std::string LinienName(const TMuster& muster, std::size_t erste, int teil);
    std::string FreierName(const std::string& praefix, int hoechsteNummer);
    void FusswegeSchreiben(TGesamtfahrplan& gesamt);
    int Fussnote(const std::string& dienst, int vtag);
    // The key of the days of a service a day later (a trip's part after 31:59), its days made on first use.
    std::string FolgetagDienst(const std::string& dienst);
    // The service's days of the type (dienst: a key of FDiensttage) cover every day of the type in the period.
    bool JedenTagDesTyps(const std::string& dienst, int vtag);
    void SpaeteFahrtenMelden(int spaeteHaltestellen);
    void UmstiegeSchreiben();
    void KalenderSchreiben();
    void SeitendateienSchreiben();

    const TGtfsFeed& FFeed;
    TGtfsDienste FDienste;
    TBeispielZiel FZiel;
    TBeispielNetz FNetz;
    TBeispielTabellen FTabellen;
    TGtfsImportErgebnis FErgebnis;
    TDateTime FVon = 0, FBis = 0;
    // Per service its days of each traffic-day type (0-based days of the period).
    std::unordered_map<std::string, std::array<std::vector<TDateTime>, 4>> FDiensttage;
    std::array<int, 4> FTypTage{};                         // days of each type in the period
    std::unordered_map<std::string, int> FHaltestellen;    // stop_id -> number
    std::unordered_map<std::string, std::size_t> FLinien;  // route_id -> position in the feed
    std::vector<TImportFahrt> FFahrten;
    std::vector<TMuster> FMuster;
    std::map<std::string, std::string> FLinienNamen;  // name key -> line name
    std::set<std::string> FBelegt;                    // line names in use
    std::map<std::pair<std::string, int>, int> FFussnotenNummern;
    TFussnoten FFussnoten;
    std::map<std::string, std::size_t> FNetzLinie;  // line name -> position in FNetz.Linien
    std::set<std::string> FFusswegLinien;           // the names of the footpath lines
};

void TImport::PeriodeBestimmen() {
    int von = 0, bis = 0;
    auto nehmen = [&](int a, int b) {
        if (von == 0 || a < von) von = a;
        if (bis == 0 || b > bis) bis = b;
    };
    for (const TGtfsKalender& k : FFeed.Kalender) nehmen(k.Von, k.Bis);
    for (const TGtfsKalenderDatum& d : FFeed.KalenderDaten)
        if (d.Art == 1) nehmen(d.Datum, d.Datum);
    if (von == 0 || bis < von) throw EQdException("Der Feed nennt keinen Verkehrstag.");
    FVon = GtfsDatumAlsTag(von);
    FBis = GtfsDatumAlsTag(bis);
    if (FBis - FVon + 1 > MaxPeriodenTage)
        throw EQdException("Der Feed umfasst " + std::to_string(static_cast<int>(FBis - FVon + 1)) +
                           " Tage; eine Fahrplanperiode darf höchstens zwei Jahre lang sein.");
    FErgebnis.Von = FVon;
    FErgebnis.Bis = FBis;
}

void TImport::DiensteBestimmen() {
    std::set<std::string> dienste;
    for (const TGtfsFahrt& f : FFeed.Fahrten) dienste.insert(f.DienstId);
    for (TDateTime tag = FVon; tag <= FBis; tag += 1) ++FTypTage[static_cast<std::size_t>(VTagDesTages(tag))];
    for (const std::string& dienst : dienste) {
        auto& tage = FDiensttage[dienst];
        for (TDateTime tag = FVon; tag <= FBis; tag += 1)
            if (FDienste.Verkehrt(dienst, TagAlsGtfsDatum(tag)))
                tage[static_cast<std::size_t>(VTagDesTages(tag))].push_back(tag);
    }
}

void TImport::HaltestellenBilden() {
    std::set<std::string> benutzt;
    for (const TGtfsHalt& h : FFeed.Halte) benutzt.insert(h.HaltestelleId);
    for (const TGtfsUmstieg& u : FFeed.Umstiege) {
        if (u.Art != 2 || u.Von.empty() || u.Nach.empty()) continue;
        benutzt.insert(u.Von);
        benutzt.insert(u.Nach);
    }
    FNetz.Region = "GTFS";
    FNetz.Haltestellen.emplace_back();  // the placeholder at position 0
    for (const TGtfsHaltestelle& h : FFeed.Haltestellen) {
        if (!benutzt.count(h.Id)) {
            // A station groups stops and has no stop times of its own; other kinds are never served.
            if (h.Art == 0) FErgebnis.OhneAbfahrten.push_back(Utf8ZuAnsi(h.Id));
            continue;
        }
        if (FNetz.Haltestellen.size() > static_cast<std::size_t>(BeispielMaxHaltestellen))
            throw EQdException("Der Feed hat mehr als " + std::to_string(BeispielMaxHaltestellen) +
                               " Haltestellen mit Fahrten; so viele fasst eine Haltestellenliste nicht.");
        TBeispielHaltestelle b;
        b.Name = HaltestellenName(h);
        b.HStID = Utf8ZuAnsi(h.Id);
        if (std::isfinite(h.Breite) && std::isfinite(h.Laenge) && (h.Breite != 0 || h.Laenge != 0)) {
            const TGaussKruegerKoordinate gk = Wgs84NachGaussKrueger(h.Breite, h.Laenge);
            b.X = static_cast<std::int32_t>(std::lround(gk.Rechtswert));
            b.Y = static_cast<std::int32_t>(std::lround(gk.Hochwert));
        }
        FHaltestellen[h.Id] = static_cast<int>(FNetz.Haltestellen.size());
        FNetz.Haltestellen.push_back(std::move(b));
    }
    FErgebnis.Haltestellen = static_cast<int>(FNetz.Haltestellen.size()) - 1;
}

void TImport::FahrtenBilden() {
    for (std::size_t i = 0; i < FFeed.Linien.size(); ++i) FLinien[FFeed.Linien[i].Id] = i;
    std::unordered_map<std::string, std::size_t> fahrtPosition;
    for (std::size_t i = 0; i < FFeed.Fahrten.size(); ++i) fahrtPosition[FFeed.Fahrten[i].Id] = i;
    // The stop times of each trip in the store's minutes: the arrival rounded up, the departure down
    // (GtfsMinuten.h); two stop times of one stop one after the other are one stop.
    std::vector<std::vector<THaltZeile>> halte(FFeed.Fahrten.size());
    for (const TGtfsHalt& h : FFeed.Halte) {
        const THaltZeile zeile{FHaltestellen.at(h.HaltestelleId), GtfsAnkunftMinute(h.Ankunft),
                               GtfsAbfahrtMinute(h.Abfahrt), HaltMarke(h)};
        std::vector<THaltZeile>& liste = halte[fahrtPosition.at(h.FahrtId)];
        if (!liste.empty() && liste.back().Haltestelle == zeile.Haltestelle)
            HalteZusammenlegen(liste.back(), zeile);
        else
            liste.push_back(zeile);
    }
    std::set<int> spaeteHaltestellen;
    for (std::size_t i = 0; i < halte.size(); ++i) {
        const std::vector<THaltZeile>& h = halte[i];
        const std::string& dienst = FFeed.Fahrten[i].DienstId;
        const auto& tage = FDiensttage[dienst];
        if (h.size() < 2 || (tage[1].empty() && tage[2].empty() && tage[3].empty())) {
            ++FErgebnis.Ausgelassen;
            continue;
        }
        const TTagesTeile teile = TagesTeile(h);
        if (teile.Spaet) {
            ++FErgebnis.UeberLetzteMinute;
            if (teile.Bis == 0 && teile.Ab == 0)
                ++FErgebnis.Verlegt;
            else if (teile.Bis > 0 && teile.Ab == teile.Bis)
                ++FErgebnis.Geteilt;
            else
                ++FErgebnis.Unterbrochen;
            for (std::size_t k = 0; k < h.size(); ++k)
                if (SpaeterHalt(h, k)) {
                    ++FErgebnis.SpaeteHalte;
                    spaeteHaltestellen.insert(h[k].Haltestelle);
                }
        }
        // Each part from its first stop, only left, to its last, only reached.
        const auto teilAufnehmen = [&](std::size_t von, std::size_t bis, int versatz, std::string tagDienst) {
            TImportFahrt f;
            f.Fahrt = i;
            f.Dienst = std::move(tagDienst);
            for (std::size_t k = von; k <= bis; ++k) {
                THaltZeile z = h[k];
                z.Ankunft -= versatz;
                z.Abfahrt -= versatz;
                f.Halte.push_back(z);
            }
            f.Halte.front().Ankunft = f.Halte.front().Abfahrt;
            f.Halte.back().Abfahrt = f.Halte.back().Ankunft;
            FFahrten.push_back(std::move(f));
        };
        const std::size_t vorher = FFahrten.size();
        if (teile.Bis > 0) teilAufnehmen(0, teile.Bis, 0, dienst);
        if (teile.Ab + 1 < h.size())
            teilAufnehmen(teile.Ab, h.size() - 1, TagMinuten, FolgetagDienst(dienst));
        if (FFahrten.size() == vorher) ++FErgebnis.Ausgelassen;
    }
    FErgebnis.SpaeteHaltestellen = static_cast<int>(spaeteHaltestellen.size());
    if (FErgebnis.UeberLetzteMinute > 0) SpaeteFahrtenMelden(FErgebnis.SpaeteHaltestellen);
}

// "1 Fahrt", "2 Fahrten".
std::string Anzahl(int n, const char* eine, const char* mehrere) {
    return std::to_string(n) + " " + (n == 1 ? eine : mehrere);
}

void TImport::SpaeteFahrtenMelden(int spaeteHaltestellen) {
    const TGtfsImportErgebnis& e = FErgebnis;
    const bool einHalt = e.SpaeteHalte == 1;
    std::string text =
        Anzahl(e.UeberLetzteMinute, "Fahrt fährt", "Fahrten fahren") +
        " über 31:59 hinaus, so späte Zeiten fasst kein Linienplan: " + (einHalt ? "ihr " : "ihre ") +
        Anzahl(e.SpaeteHalte, "Halt", "Halte") + " ab 32:00 an " +
        Anzahl(spaeteHaltestellen, "Haltestelle", "Haltestellen") + (einHalt ? " steht" : " stehen") +
        " 24 Stunden früher in den Plänen des folgenden Tages, " + Anzahl(e.Verlegt, "Fahrt", "Fahrten") +
        " ganz, " + std::to_string(e.Geteilt) + " ab ihrem letzten Halt bis 31:59 (dort steigt man um).";
    if (e.Unterbrochen > 0)
        text += " " + Anzahl(e.Unterbrochen, "Fahrt fährt", "Fahrten fahren") +
                " ohne Halt von vor 24:00 bis nach 31:59; diese Strecke fehlt.";
    FErgebnis.Warnungen.push_back(std::move(text));
}

std::string TImport::FolgetagDienst(const std::string& dienst) {
    const std::string schluessel = dienst + "\x1F+1";
    if (FDiensttage.count(schluessel)) return schluessel;
    std::array<std::vector<TDateTime>, 4> folgetage;
    for (const std::vector<TDateTime>& tage : FDiensttage.at(dienst))
        for (const TDateTime tag : tage)
            folgetage[static_cast<std::size_t>(VTagDesTages(tag + 1))].push_back(tag + 1);
    for (auto& tage : folgetage) std::sort(tage.begin(), tage.end());
    FDiensttage.emplace(schluessel, std::move(folgetage));
    return schluessel;
}

bool TImport::JedenTagDesTyps(const std::string& dienst, int vtag) {
    const auto& tage = FDiensttage[dienst][static_cast<std::size_t>(vtag)];
    const auto imZeitraum =
        std::count_if(tage.begin(), tage.end(), [&](TDateTime t) { return t >= FVon && t <= FBis; });
    return imZeitraum >= FTypTage[static_cast<std::size_t>(vtag)];
}

void TImport::MusterBilden() {
    std::map<std::tuple<std::string, char, std::vector<int>>, std::size_t> muster;
    std::map<std::pair<std::string, char>, int> zaehler;
    for (std::size_t i = 0; i < FFahrten.size(); ++i) {
        const TGtfsFahrt& f = FFeed.Fahrten[FFahrten[i].Fahrt];
        const char richtung = f.Richtung == 1 ? 'R' : 'H';
        std::vector<int> halte;
        for (const THaltZeile& h : FFahrten[i].Halte) halte.push_back(h.Haltestelle);
        auto [it, neu] = muster.try_emplace({f.LinieId, richtung, halte}, FMuster.size());
        if (neu) {
            TMuster m;
            m.LinieId = f.LinieId;
            m.Richtung = richtung;
            m.Nummer = zaehler[{f.LinieId, richtung}]++;
            m.Haltestellen = halte;
            m.Paar.assign(halte.size(), 0);
            FMuster.push_back(std::move(m));
        }
        TMuster& m = FMuster[it->second];
        m.Fahrten.push_back(i);
        for (std::size_t p = 0; p < halte.size(); ++p)
            if (FFahrten[i].Halte[p].Ankunft != FFahrten[i].Halte[p].Abfahrt) m.Paar[p] = 1;
    }
}

std::string TImport::LinienName(const TMuster& muster, std::size_t erste, int teil) {
    // The outward and the return pattern of the same rank share their line.
    const std::string schluessel = muster.LinieId + '\x1F' + std::to_string(muster.Nummer) + '\x1F' +
                                   std::to_string(erste) + '\x1F' + std::to_string(teil);
    if (auto it = FLinienNamen.find(schluessel); it != FLinienNamen.end()) return it->second;
    const TGtfsLinie& linie = FFeed.Linien[FLinien.at(muster.LinieId)];
    std::string name = Utf8ZuAnsi(linie.Kurzname);
    const bool passt = !name.empty() && name.size() <= MaxNamenLaenge &&
                       name.find_first_of(" ;,\"") == std::string::npos && !FBelegt.count(name);
    if (!passt) name = FreierName("", MaxLinien);
    FBelegt.insert(name);
    FLinienNamen[schluessel] = name;

    TBeispielLinie l;
    l.Name = name;
    l.VMittel = VerkehrsmittelAusGtfs(linie.Typ);
    l.Kurzverlauf = Utf8ZuAnsi(linie.Langname);
    if (!linie.AgenturId.empty()) l.VU.push_back(Utf8ZuAnsi(linie.AgenturId));
    FNetzLinie[name] = FNetz.Linien.size();
    FNetz.Linien.push_back(std::move(l));
    return name;
}

// The first free name of the prefix and a number up to hoechsteNummer; beyond it the first free number.
std::string TImport::FreierName(const std::string& praefix, int hoechsteNummer) {
    for (int n = 1; n <= hoechsteNummer; ++n) {
        const std::string name = praefix + std::to_string(n);
        if (!FBelegt.count(name)) return name;
    }
    if (!praefix.empty()) return FreierName("", MaxLinien);
    throw EQdException("Der Feed ergibt mehr als 9999 Linien.");
}

int TImport::Fussnote(const std::string& dienst, int vtag) {
    auto [it, neu] = FFussnotenNummern.try_emplace({dienst, vtag}, 0);
    if (!neu) return it->second;
    it->second = static_cast<int>(FFussnotenNummern.size());
    auto fn = std::make_unique<TFussnote>();
    fn->FN = it->second;
    fn->TEXT = "@" + TageslisteText(FDiensttage[dienst][static_cast<std::size_t>(vtag)]);
    FFussnoten.Add(std::move(fn));
    ++FErgebnis.Fussnoten;
    return it->second;
}

void TImport::PlanSchreiben(TGesamtfahrplan& gesamt, THaltestellen& haltestellen, const TMuster& muster,
                            std::size_t erste, std::size_t letzte, int vtag, std::vector<std::size_t> fahrten,
                            int teil) {
    const std::string name = LinienName(muster, erste, teil);
    const TGtfsLinie& linie = FFeed.Linien[FLinien.at(muster.LinieId)];
    TLinienPlan plan(&haltestellen);
    plan.Linie = name + muster.Richtung;
    plan.ExtLinie = Utf8ZuAnsi(linie.Kurzname.empty() ? linie.Id : linie.Kurzname).substr(0, 5);
    plan.VMittel = VerkehrsmittelAusGtfs(linie.Typ);
    plan.VTag = vtag;
    plan.Geltungszeit = GtfsGeltungszeit;
    const std::vector<TPlanZeile> planZeilen = muster.Zeilen(erste, letzte);
    const int zeilen = static_cast<int>(planZeilen.size());
    auto stopName = [&](std::size_t i) {
        return FNetz.Haltestellen[static_cast<std::size_t>(muster.Haltestellen[i])].Name;
    };
    plan.Verlauf = ("@" + stopName(erste) + "\\ - @" + stopName(letzte) + "\\").substr(0, 255);
    plan.SetHStAnz(zeilen);
    plan.SetFahrtenAnzahl(static_cast<int>(fahrten.size()));
    // An arrival row and a departure row of one stop are one stopping point (same stop numbers, no
    // stopping-point letter): the plan lets the trip be left at the first and boarded at the second.
    for (int z = 1; z <= zeilen; ++z) {
        const auto nummer = static_cast<std::int16_t>(
            muster.Haltestellen[planZeilen[static_cast<std::size_t>(z - 1)].Position]);
        plan.HStNummer[static_cast<std::size_t>(z)] = nummer;
        plan.ZugeordneteHStNummer[static_cast<std::size_t>(z)] = nummer;
    }
    for (int f = 1; f <= static_cast<int>(fahrten.size()); ++f) {
        const TImportFahrt& fahrt = FFahrten[fahrten[static_cast<std::size_t>(f - 1)]];
        for (int z = 1; z <= zeilen; ++z) {
            const TPlanZeile& zeile = planZeilen[static_cast<std::size_t>(z - 1)];
            const THaltZeile& h = fahrt.Halte[zeile.Position];
            if (h.Marke < 0) continue;
            // What the row allows by its place: a trip is boarded at the first row of a part and at a
            // departure row, left at the last row and at an arrival row, both elsewhere. A mark only
            // where the row allows both; a cell whose only use the stop time forbids stays empty.
            const bool zeileEin = z < zeilen && !zeile.Ankunft;
            const bool zeileAus =
                z > 1 &&
                (zeile.Ankunft || planZeilen[static_cast<std::size_t>(z - 2)].Position != zeile.Position);
            const bool ein = zeileEin && h.Marke != NurAusstiegMarke;
            const bool aus = zeileAus && h.Marke != NurEinstiegMarke;
            if (!ein && !aus) continue;
            const int marke = zeileEin && zeileAus && ein != aus ? h.Marke : 0;
            plan.SetZeit(f, z, MinutenZuHHMM(zeile.Ankunft ? h.Ankunft : h.Abfahrt) + marke);
        }
        if (!JedenTagDesTyps(fahrt.Dienst, vtag)) plan.SetFussnote1(f, Fussnote(fahrt.Dienst, vtag));
    }
    if (!gesamt.LinienPlanSchreiben(plan))
        throw EInOutError(gesamt.GetDatenDatei(),
                          "Linienplan " + plan.GetLinieVTag() + " kann nicht geschrieben werden.");
    FTabellen.PlanAufnehmen(plan);
    ++FErgebnis.Plaene;
    FErgebnis.Fahrten += static_cast<int>(fahrten.size());

    // The line's route for the transfer tables: its outward stops with their run times.
    TBeispielLinie& netzLinie = FNetz.Linien[FNetzLinie.at(name)];
    if (netzLinie.Route.empty() || muster.Richtung == 'H') {
        netzLinie.Route.assign(muster.Haltestellen.begin() + static_cast<std::ptrdiff_t>(erste),
                               muster.Haltestellen.begin() + static_cast<std::ptrdiff_t>(letzte) + 1);
        netzLinie.Fahrzeiten.clear();
        const TImportFahrt& erste1 = FFahrten[fahrten.front()];
        for (std::size_t i = erste; i < letzte; ++i)
            netzLinie.Fahrzeiten.push_back(
                std::max(0, erste1.Halte[i + 1].Ankunft - erste1.Halte[i].Abfahrt));
    }
}

void TImport::PlaeneSchreiben() {
    THaltestellen haltestellen;
    haltestellen.LoadFromFile(FZiel.Listen + HaltestellenListenMuster);
    TGesamtfahrplan gesamt(&haltestellen);
    gesamt.Erzeugen(FZiel.Plaene);
    const bool geschrieben = gesamt.SchreibKlammer([&] {
        for (const TMuster& muster : FMuster) {
            // Parts of at most 150 rows; the next part starts where the previous one ends.
            const std::size_t n = muster.Haltestellen.size();
            for (std::size_t erste = 0, letzte = 1; erste + 1 < n; erste = letzte, letzte = erste + 1) {
                while (letzte + 1 < n && muster.ZeilenAnzahl(erste, letzte + 1) <=
                                             static_cast<std::size_t>(TLinienPlan::MaxHSt))
                    ++letzte;
                for (int vtag = 1; vtag <= 3; ++vtag) {
                    std::vector<std::size_t> fahrten;
                    for (std::size_t f : muster.Fahrten)
                        if (!FDiensttage[FFahrten[f].Dienst][static_cast<std::size_t>(vtag)].empty())
                            fahrten.push_back(f);
                    std::stable_sort(fahrten.begin(), fahrten.end(), [&](std::size_t a, std::size_t b) {
                        return FFahrten[a].Halte[erste].Abfahrt < FFahrten[b].Halte[erste].Abfahrt;
                    });
                    for (std::size_t anfang = 0, teil = 0; anfang < fahrten.size();
                         anfang += TLinienPlan::MaxFahrten, ++teil) {
                        const std::size_t ende = std::min(fahrten.size(), anfang + TLinienPlan::MaxFahrten);
                        PlanSchreiben(gesamt, haltestellen, muster, erste, letzte, vtag,
                                      {fahrten.begin() + static_cast<std::ptrdiff_t>(anfang),
                                       fahrten.begin() + static_cast<std::ptrdiff_t>(ende)},
                                      static_cast<int>(teil));
                    }
                }
            }
        }
        FErgebnis.Linien = static_cast<int>(FNetz.Linien.size());
        FusswegeSchreiben(gesamt);
        return true;
    });
    if (!geschrieben)
        throw EInOutError(gesamt.GetDatenDatei(), "Die Linienpläne können nicht geschrieben werden.");
    gesamt.Close();
}

void TImport::FusswegeSchreiben(TGesamtfahrplan& gesamt) {
    // The walking minutes of each direction (the seconds rounded up), per pair of stops.
    std::map<std::pair<int, int>, std::array<int, 2>> wege;  // (lower, higher stop) -> minutes H, R
    for (const TGtfsUmstieg& u : FFeed.Umstiege) {
        if (u.Art != 2 || u.Mindestzeit < 0 || u.Von.empty() || u.Nach.empty() || u.Von == u.Nach) continue;
        const int von = FHaltestellen.at(u.Von), nach = FHaltestellen.at(u.Nach);
        const int minuten = GtfsDauerMinuten(u.Mindestzeit);
        if (von == nach || minuten > LetzteMinute) continue;
        auto [it, neu] =
            wege.try_emplace({std::min(von, nach), std::max(von, nach)}, std::array<int, 2>{-1, -1});
        int& wert = it->second[von < nach ? 0 : 1];
        wert = wert < 0 ? minuten : std::min(wert, minuten);
    }
    for (const auto& [paar, minuten] : wege) {
        const auto [a, b] = paar;
        const std::string name = FreierName("F", MaxFusswegNummer);
        FBelegt.insert(name);
        FFusswegLinien.insert(name);
        TBeispielLinie l;
        l.Name = name;
        l.VMittel = vmFussweg;
        l.Kurzverlauf = "Fußweg";
        l.Route = {a, b};
        l.Fahrzeiten = {minuten[0] >= 0 ? minuten[0] : minuten[1]};
        FNetzLinie[name] = FNetz.Linien.size();
        FNetz.Linien.push_back(std::move(l));
        ++FErgebnis.Fusswege;
        // The footpath plans as the system builds them for a place: the direction H leads from the
        // lower stop a to b, R from b back to a; one trip gives the walking minutes, traffic-day type 1.
        for (const bool hin : {true, false}) {
            const int wert = minuten[hin ? 0 : 1];
            if (wert < 0) continue;
            TOrtsHaltestellen ort;
            auto start = std::make_unique<TOrtsHaltestelle>();
            start->Nummer = a;
            start->Fussweg = wert;
            ort.Add(std::move(start));
            std::unique_ptr<TLinienPlan> plan =
                FusswegPlanErstellen(gesamt, b, name + (hin ? "H" : "R"), hin, ort, GtfsGeltungszeit);
            const std::string& von = FNetz.Haltestellen[static_cast<std::size_t>(hin ? a : b)].Name;
            const std::string& nach = FNetz.Haltestellen[static_cast<std::size_t>(hin ? b : a)].Name;
            plan->Verlauf = ("@" + von + "\\ - @" + nach + "\\").substr(0, 255);
            if (!gesamt.LinienPlanSchreiben(*plan))
                throw EInOutError(gesamt.GetDatenDatei(),
                                  "Linienplan " + plan->GetLinieVTag() + " kann nicht geschrieben werden.");
            FTabellen.PlanAufnehmen(*plan);
        }
    }
}

void TImport::UmstiegeSchreiben() {
    // The lines serving each stop (footpaths too: they make their stops nodes of method A).
    for (const TBeispielLinie& l : FNetz.Linien)
        for (int hst : l.Route) {
            auto& linien = FNetz.Haltestellen[static_cast<std::size_t>(hst)].Linien;
            if (std::find(linien.begin(), linien.end(), l.Name) == linien.end()) linien.push_back(l.Name);
        }
    // A same-stop transfer of the feed is the minimum time between two trips there: a rule between the
    // lines serving the stop. Walking away or arriving on foot stays free of it, as in the feed (a change
    // to or from a footpath that no rule names costs nothing).
    // A stop the feed gives no such row gets a rule of 0 minutes, as GTFS routers read a feed without
    // transfers: the program's standard transfer time is not the feed's.
    TUmsteigezeiten regeln;
    std::set<int> mitRegel;
    const auto regelAnlegen = [&](int hst, int minuten) {
        const TBeispielHaltestelle& h = FNetz.Haltestellen[static_cast<std::size_t>(hst)];
        std::vector<std::string> linien;
        for (const std::string& l : h.Linien)
            if (!FFusswegLinien.count(l)) linien.push_back(l);
        if (linien.empty() || !mitRegel.insert(hst).second) return;
        auto regel = std::make_unique<TUmsteigezeit>();
        regel->HST = hst;
        regel->MIN = minuten;
        for (const std::string& l : linien) {
            regel->LIN1.Add(l);
            regel->LIN2.Add(l);
        }
        regel->HSTNAME = h.Name;
        regeln.Add(std::move(regel));
    };
    for (const TGtfsUmstieg& u : FFeed.Umstiege) {
        if (u.Art != 2 || u.Von.empty() || u.Von != u.Nach || u.Mindestzeit < 0) continue;
        regelAnlegen(FHaltestellen.at(u.Von), GtfsDauerMinuten(u.Mindestzeit));
    }
    for (std::size_t hst = 1; hst < FNetz.Haltestellen.size(); ++hst) regelAnlegen(static_cast<int>(hst), 0);
    regeln.SaveToFile(FZiel.Listen + "UMSTZEIT.LST");
    // Footpaths are footpath lines, not transfer nodes.
    TUmsteigeknoten().SaveToFile(FZiel.Listen + "UMSTKNOT.LST");
    TExplizitUmsteigen().SaveToFile(FZiel.Listen + "EXPLUMST.LST");
}

void TImport::KalenderSchreiben() {
    TQDSSondertage sondertage(0, &QDSRecErzeugen<TQDSSondertag>);
    sondertage.DOSKonvertierung = true;
    sondertage.SaveToFile(FZiel.Listen + "SONDERTG.LST");
    auto tage = std::make_unique<TKalenderTagesListe>();
    for (TDateTime tag = FVon - 1; tag <= FBis + 1; tag += 1) {
        auto zeile = std::make_unique<TKalenderzeilendaten>();
        zeile->Datum = tag;
        zeile->VTag = VTagDesTages(tag);
        zeile->VTagV = zeile->VTag;
        zeile->Geltung = GtfsGeltungszeit;
        tage->Add(std::move(zeile));
    }
    TQuoradaKalender kalender;
    kalender.DateinameSetzen(FZiel.Daten + "KALENDER.TXT");
    kalender.AlleZeilenSchreiben(tage.get());
    FFussnoten.Save(FZiel.Listen + TFussnoten::Dateiname);
}

void TImport::SeitendateienSchreiben() {
    ::SeitendateienSchreiben(FZiel.Ordner, FZiel.Listen, FZiel.Daten);
    TStreckenAbkurzungen().SaveToFile(FZiel.Listen + "SHORTCUT.LST");
    TEinstiegshinweise().SaveToFile(FZiel.Listen + "EINSTEIG.LST");
    TEinstiegshinweisUmdrehen().SaveToFile(FZiel.Listen + "EINHUMDR.LST");
    TFahrpreise().SaveToFile(FZiel.Listen + TFahrpreise::DateiName);
    TAnzeigeSchultage().SaveToFile(FZiel.Daten + "SCHULTG.TXT");
    TInfoGrafiken().SaveToFile(FZiel.Daten + "GRAFINFO.TXT");
    TFarbTabellen farben;
    farben.SystemFarben.SaveToFile(FZiel.Daten + "FARBSYS.TXT");
    farben.BenutzerFarben.SaveToFile(FZiel.Daten + "FARBUSR.TXT");
    // Files the system only reads: empty, there is nothing to say about tariffs and equipment.
    GanzeDateiSchreiben(FZiel.Listen + TarifInfoDateiName, "");
    GanzeDateiSchreiben(FZiel.Daten + "HStTarif.dat", "");
    GanzeDateiSchreiben(FZiel.Daten + "HSTEIGEN.TXT", "");
    GanzeDateiSchreiben(FZiel.Strassen + "STTEILE.TXT", "");
}

TGtfsImportErgebnis TImport::Ausfuehren() {
    PeriodeBestimmen();
    DiensteBestimmen();
    HaltestellenBilden();
    FahrtenBilden();
    MusterBilden();
    for (const TGtfsAgentur& a : FFeed.Agenturen) {
        TBeispielBetreiber b;
        b.VU = Utf8ZuAnsi(a.Id);
        b.ABK = Utf8ZuAnsi(a.Id);
        b.NAME = Utf8ZuAnsi(a.Name);
        b.WWW = Utf8ZuAnsi(a.Url);
        FNetz.Betreiber.push_back(std::move(b));
    }
    ::HaltestellenSchreiben(FZiel, FNetz);
    KoordinatenSchreiben(FZiel, FNetz);
    PlaeneSchreiben();
    UmstiegeSchreiben();
    // The stop list again, now with the lines serving each stop.
    ::HaltestellenSchreiben(FZiel, FNetz);
    LinienSchreiben(FZiel, FNetz);
    KalenderSchreiben();
    SeitendateienSchreiben();
    FTabellen.Schreiben(FZiel.Tabellen, FNetz);
    VersionSchreiben(FZiel, {"1",
                             GtfsGeltungszeit,
                             "GTFS-Import",
                             "GTFS-Import",
                             "GTFS-Feed",
                             "GTFS",
                             "Aus einem GTFS-Feed übernommen",
                             {},
                             {}});
    FErgebnis.Knoten = KnotenDateienSchreiben(FZiel);
    FErgebnis.KnotenDateien = FErgebnis.Knoten <= MaxKnotenFurMatrix;
    return FErgebnis;
}

}  // namespace

std::string OhneAbfahrtenText(const std::vector<std::string>& ids) {
    if (ids.empty()) return {};
    constexpr std::size_t kGenannt = 5;
    std::string text = Anzahl(static_cast<int>(ids.size()), "Haltestelle", "Haltestellen") +
                       " ohne Abfahrten nicht übernommen: ";
    for (std::size_t i = 0; i < ids.size() && i < kGenannt; ++i) text += (i ? ", " : "") + ids[i];
    if (ids.size() > kGenannt) text += ", …";
    return text;
}

TGtfsImportErgebnis GtfsImportieren(const TGtfsFeed& feed, const std::string& zielOrdner) {
    TImport import(feed, zielOrdner);
    return import.Ausfuehren();
}
