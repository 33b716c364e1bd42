#include "tools/gtfs/GtfsImport.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <unordered_map>

#include "foundation/DatumZeit.h"
#include "foundation/Fehler.h"
#include "foundation/MyStringList.h"
#include "foundation/QDSRecordTypen.h"
#include "foundation/Text1252.h"
#include "foundation/Uhrzeit.h"
#include "timetable/AnzeigeSchultage.h"
#include "timetable/Einstiegshinweise.h"
#include "timetable/ExplizitUmsteigen.h"
#include "timetable/Fahrpreise.h"
#include "timetable/FarbTabellen.h"
#include "timetable/Fussnoten.h"
#include "timetable/Geodaesie.h"
#include "timetable/Gesamtfahrplan.h"
#include "timetable/Haltestellen.h"
#include "timetable/InfoGrafiken.h"
#include "timetable/LinienPlan.h"
#include "timetable/QuoradaKalender.h"
#include "timetable/StreckenAbkurzungen.h"
#include "timetable/TarifInfo.h"
#include "timetable/Umsteigeknoten.h"
#include "timetable/Umsteigezeiten.h"
#include "timetable/Zeitwerte.h"
#include "foundation/Dateien.h"
#include "tools/beispiel/BeispielNetz.h"
#include "tools/beispiel/BeispielSeitendateien.h"
#include "tools/beispiel/BeispielSystem.h"
#include "tools/beispiel/BeispielTabellen.h"
#include "tools/beispiel/KnotenDateien.h"
#include "tools/gtfs/GtfsFeed.h"
#include "tools/gtfs/GtfsVerkehrsmittel.h"

namespace {

constexpr int MaxPeriodenTage = 2 * 366;
constexpr int LetzteMinute = 31 * 60 + 59;
constexpr int MaxLinien = 9999;
constexpr std::size_t MaxNamenLaenge = 4;  // line names without direction letter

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
    int Minute = 0;
    int Marke = 0;        // NurAusstiegMarke, NurEinstiegMarke or 0; -1 passed without halt
};

struct TImportFahrt {
    std::size_t Fahrt = 0;  // position in the feed
    std::vector<THaltZeile> Halte;
};

// Trips of one route, direction and stop pattern.
struct TMuster {
    std::string LinieId;
    char Richtung = 'H';
    int Nummer = 0;  // the pattern's position among the patterns of its route and direction
    std::vector<int> Haltestellen;
    std::vector<std::size_t> Fahrten;  // positions in TImport::Fahrten
};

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
    int Fussnote(const std::string& dienst, int vtag);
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
    std::array<int, 4> FTypTage{};  // days of each type in the period
    std::unordered_map<std::string, int> FHaltestellen;  // stop_id -> number
    std::unordered_map<std::string, std::size_t> FLinien;  // route_id -> position in the feed
    std::vector<TImportFahrt> FFahrten;
    std::vector<TMuster> FMuster;
    std::map<std::string, std::string> FLinienNamen;  // name key -> line name
    std::set<std::string> FBelegt;                    // line names in use
    std::map<std::pair<std::string, int>, int> FFussnotenNummern;
    TFussnoten FFussnoten;
    std::map<std::string, std::size_t> FNetzLinie;  // line name -> position in FNetz.Linien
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
        if (!benutzt.count(h.Id)) continue;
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
    std::vector<TImportFahrt> fahrten(FFeed.Fahrten.size());
    for (std::size_t i = 0; i < fahrten.size(); ++i) fahrten[i].Fahrt = i;
    std::vector<bool> zuSpaet(FFeed.Fahrten.size(), false);
    for (const TGtfsHalt& h : FFeed.Halte) {
        const std::size_t f = fahrtPosition.at(h.FahrtId);
        const int minute = h.Abfahrt / 60;
        if (minute > LetzteMinute) zuSpaet[f] = true;
        int marke = 0;
        if (h.Einstieg == GtfsKeinHalt && h.Ausstieg == GtfsKeinHalt)
            marke = -1;
        else if (h.Einstieg == GtfsKeinHalt)
            marke = NurAusstiegMarke;
        else if (h.Ausstieg == GtfsKeinHalt)
            marke = NurEinstiegMarke;
        fahrten[f].Halte.push_back({FHaltestellen.at(h.HaltestelleId), minute, marke});
    }
    for (std::size_t i = 0; i < fahrten.size(); ++i) {
        const auto& tage = FDiensttage[FFeed.Fahrten[i].DienstId];
        const bool ohneTag = tage[1].empty() && tage[2].empty() && tage[3].empty();
        if (zuSpaet[i] || fahrten[i].Halte.size() < 2 || ohneTag) {
            ++FErgebnis.Ausgelassen;
            continue;
        }
        FFahrten.push_back(std::move(fahrten[i]));
    }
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
            FMuster.push_back(std::move(m));
        }
        FMuster[it->second].Fahrten.push_back(i);
    }
}

std::string TImport::LinienName(const TMuster& muster, std::size_t erste, int teil) {
    // The outward and the return pattern of the same rank share their line.
    const std::string schluessel =
        muster.LinieId + '\x1F' + std::to_string(muster.Nummer) + '\x1F' + std::to_string(erste) + '\x1F' +
        std::to_string(teil);
    if (auto it = FLinienNamen.find(schluessel); it != FLinienNamen.end()) return it->second;
    const TGtfsLinie& linie = FFeed.Linien[FLinien.at(muster.LinieId)];
    std::string name = Utf8ZuAnsi(linie.Kurzname);
    const bool passt = !name.empty() && name.size() <= MaxNamenLaenge &&
                       name.find_first_of(" ;,\"") == std::string::npos && !FBelegt.count(name);
    if (!passt) {
        for (int n = 1;; ++n) {
            if (n > MaxLinien) throw EQdException("Der Feed ergibt mehr als 9999 Linien.");
            name = std::to_string(n);
            if (!FBelegt.count(name)) break;
        }
    }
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
    const int zeilen = static_cast<int>(letzte - erste + 1);
    auto stopName = [&](std::size_t i) {
        return FNetz.Haltestellen[static_cast<std::size_t>(muster.Haltestellen[i])].Name;
    };
    plan.Verlauf = ("@" + stopName(erste) + "\\ - @" + stopName(letzte) + "\\").substr(0, 255);
    plan.SetHStAnz(zeilen);
    plan.SetFahrtenAnzahl(static_cast<int>(fahrten.size()));
    for (int z = 1; z <= zeilen; ++z) {
        const auto nummer = static_cast<std::int16_t>(muster.Haltestellen[erste + static_cast<std::size_t>(z - 1)]);
        plan.HStNummer[static_cast<std::size_t>(z)] = nummer;
        plan.ZugeordneteHStNummer[static_cast<std::size_t>(z)] = nummer;
    }
    for (int f = 1; f <= static_cast<int>(fahrten.size()); ++f) {
        const TImportFahrt& fahrt = FFahrten[fahrten[static_cast<std::size_t>(f - 1)]];
        for (int z = 1; z <= zeilen; ++z) {
            THaltZeile h = fahrt.Halte[erste + static_cast<std::size_t>(z - 1)];
            if (h.Marke < 0) continue;
            // A part of a long trip: no alighting at its first row, no boarding at its last.
            if (z == 1 && h.Marke == NurAusstiegMarke) continue;
            if (z == zeilen && h.Marke == NurEinstiegMarke) continue;
            plan.SetZeit(f, z, MinutenZuHHMM(h.Minute) + h.Marke);
        }
        const std::string& dienst = FFeed.Fahrten[fahrt.Fahrt].DienstId;
        if (FDiensttage[dienst][static_cast<std::size_t>(vtag)].size() <
            static_cast<std::size_t>(FTypTage[static_cast<std::size_t>(vtag)]))
            plan.SetFussnote1(f, Fussnote(dienst, vtag));
    }
    if (!gesamt.LinienPlanSchreiben(plan))
        throw EInOutError(gesamt.GetDatenDatei(), "Linienplan " + plan.GetLinieVTag() + " kann nicht geschrieben werden.");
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
            netzLinie.Fahrzeiten.push_back(std::max(0, erste1.Halte[i + 1].Minute - erste1.Halte[i].Minute));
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
            for (std::size_t erste = 0; erste + 1 < n; erste += TLinienPlan::MaxHSt - 1) {
                const std::size_t letzte = std::min(n - 1, erste + TLinienPlan::MaxHSt - 1);
                for (int vtag = 1; vtag <= 3; ++vtag) {
                    std::vector<std::size_t> fahrten;
                    for (std::size_t f : muster.Fahrten)
                        if (!FDiensttage[FFeed.Fahrten[FFahrten[f].Fahrt].DienstId][static_cast<std::size_t>(vtag)].empty())
                            fahrten.push_back(f);
                    std::stable_sort(fahrten.begin(), fahrten.end(), [&](std::size_t a, std::size_t b) {
                        return FFahrten[a].Halte[erste].Minute < FFahrten[b].Halte[erste].Minute;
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
        return true;
    });
    if (!geschrieben)
        throw EInOutError(gesamt.GetDatenDatei(), "Die Linienpläne können nicht geschrieben werden.");
    gesamt.Close();
    FErgebnis.Linien = static_cast<int>(FNetz.Linien.size());
}

void TImport::UmstiegeSchreiben() {
    // The lines serving each stop.
    for (const TBeispielLinie& l : FNetz.Linien)
        for (int hst : l.Route) {
            auto& linien = FNetz.Haltestellen[static_cast<std::size_t>(hst)].Linien;
            if (std::find(linien.begin(), linien.end(), l.Name) == linien.end()) linien.push_back(l.Name);
        }
    TUmsteigezeiten regeln;
    std::vector<int> eltern(FNetz.Haltestellen.size());
    std::iota(eltern.begin(), eltern.end(), 0);
    auto wurzel = [&](int x) {
        while (eltern[static_cast<std::size_t>(x)] != x) x = eltern[static_cast<std::size_t>(x)] = eltern[static_cast<std::size_t>(eltern[static_cast<std::size_t>(x)])];
        return x;
    };
    std::set<int> mitRegel;
    for (const TGtfsUmstieg& u : FFeed.Umstiege) {
        if (u.Art != 2 || u.Von.empty() || u.Nach.empty()) continue;
        const int von = FHaltestellen.at(u.Von), nach = FHaltestellen.at(u.Nach);
        if (von != nach) {
            const int a = wurzel(von), b = wurzel(nach);
            if (a != b) eltern[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
            continue;
        }
        const TBeispielHaltestelle& h = FNetz.Haltestellen[static_cast<std::size_t>(von)];
        if (u.Mindestzeit < 0 || h.Linien.empty() || !mitRegel.insert(von).second) continue;
        auto regel = std::make_unique<TUmsteigezeit>();
        regel->HST = von;
        regel->MIN = (u.Mindestzeit + 59) / 60;
        for (const std::string& l : h.Linien) {
            regel->LIN1.Add(l);
            regel->LIN2.Add(l);
        }
        regel->HSTNAME = h.Name;
        regeln.Add(std::move(regel));
    }
    regeln.SaveToFile(FZiel.Listen + "UMSTZEIT.LST");

    std::map<int, std::vector<int>> knoten;
    for (int hst = 1; hst < static_cast<int>(eltern.size()); ++hst)
        if (wurzel(hst) != hst) knoten[wurzel(hst)].push_back(hst);
    TUmsteigeknoten knotenTabelle;
    for (const auto& [haupt, glieder] : knoten) {
        auto rec = std::make_unique<TUmsteigeknotenRec>();
        rec->UHST = haupt;
        rec->ZHST.Add(haupt);
        for (int g : glieder) rec->ZHST.Add(g);
        knotenTabelle.Add(std::move(rec));
    }
    knotenTabelle.SaveToFile(FZiel.Listen + "UMSTKNOT.LST");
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
    VersionSchreiben(FZiel, {"1", GtfsGeltungszeit, "GTFS-Import", "GTFS-Import", "GTFS-Feed", "GTFS",
                             "Aus einem GTFS-Feed übernommen", {}, {}});
    FErgebnis.Knoten = KnotenDateienSchreiben(FZiel);
    FErgebnis.KnotenDateien = FErgebnis.Knoten <= MaxKnotenFurMatrix;
    return FErgebnis;
}

}  // namespace

TGtfsImportErgebnis GtfsImportieren(const TGtfsFeed& feed, const std::string& zielOrdner) {
    TImport import(feed, zielOrdner);
    return import.Ausfuehren();
}
