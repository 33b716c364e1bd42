/*
 * Writes the sample's school data: a street file whose entries are the schools, each set at an
 * offset from a named stop with its nearby stops, and CSV lists of schools, pupils and groups in a
 * Schülerstatistik folder. SchulenSchreiben computes each school's nearby stops once and hands the
 * same lists to the street entries and the school list, so both name the same stops in the same
 * order. BesetzungSchreiben reads the stop list and the written timetables back and derives
 * per-edge loads from the first suitable plan.
 */
#include "tools/beispiel/BeispielSchulen.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Codepage.h"
#include "school_statistics/besetzung/BPVNetzkantenBesetzungen.h"
#include "school_statistics/listen/BPVGruppenMitglieder.h"
#include "school_statistics/listen/BPVSchulen.h"
#include "school_statistics/listen/BPVSchuler.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Strassen.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "tools/beispiel/BeispielNetz.h"
#include "tools/beispiel/BeispielStrassen.h"

namespace {

// Times are HHMM values such as 800 or 1520, with -1 where a school has fewer end times.
struct TBeispielSchule {
    const char* Name;     // the WISSEN.STR entry and the Schulname
    const char* Ort;
    const char* Neben;    // the stop the school lies beside
    std::int32_t DX, DY;  // offset from that stop in metres
    bool Aktiv;
    int Puffer;
    int Anfang, Ende1, Ende2, Ende3;
};

// Positions in this array tie a school to its nahe list, to TSchuler::Schule and to the group
// members.
const TBeispielSchule Schulen[] = {
    {"Rabenwald, Gymnasium am Schulzentrum", "Rabenwald", "Rabenwald Schulzentrum", 60, 50, true, 10, 800, 1300,
     1520, -1},
    {"Rabenwald, Realschule Südstadt", "Rabenwald", "Rabenwald Südstadt", 80, -60, true, 5, 745, 1245, -1, -1},
    {"Kühlenbrück, Grundschule", "Kühlenbrück", "Kühlenbrück Schule", 40, 40, true, 15, 815, 1145, 1245, -1},
    {"Mühlweiler, Grundschule", "Mühlweiler", "Mühlweiler Schule", 30, -30, false, 10, 800, 1200, -1, -1},
};

// Up to six stops within walking distance of the point, nearest first (as the street files' entries).
std::vector<TStrDatensatz::THaltestellenPlatz> NaheHaltestellen(const TBeispielNetz& netz, std::int32_t x,
                                                               std::int32_t y) {
    std::vector<std::pair<double, int>> gefunden;
    for (std::size_t nr = 1; nr < netz.Haltestellen.size(); ++nr) {
        const TBeispielHaltestelle& h = netz.Haltestellen[nr];
        // Stop 0 is skipped, as are stops with a negative coordinate, no name, or a name starting
        // with '^' or '!'.
        if (h.X < 0 || h.Y < 0 || h.Name.empty() || h.Name[0] == '^' || h.Name[0] == '!') continue;
        const double abstand = std::hypot(static_cast<double>(h.X - x), static_cast<double>(h.Y - y));
        if (abstand <= StrassenUmkreis) gefunden.emplace_back(abstand, static_cast<int>(nr));
    }
    // Pairs sort by distance and then by stop number, so equal distances give the same order every
    // run; the list is cut after StrHaltestellenPlaetze entries.
    std::sort(gefunden.begin(), gefunden.end());
    std::vector<TStrDatensatz::THaltestellenPlatz> plaetze;
    for (const auto& [abstand, nr] : gefunden) {
        if (plaetze.size() == static_cast<std::size_t>(StrHaltestellenPlaetze)) break;
        // Walking minutes round up and add one: a stop at the point itself gets 1, one exactly one
        // walking minute away gets 2.
        plaetze.push_back({nr, static_cast<std::int16_t>(1 + std::ceil(abstand / GehMeterJeMinute))});
    }
    return plaetze;
}

// Stop 17 without HStID gets 10017; std::stoi throws on an ID that does not start with a number.
std::int32_t ASSNummer(const TBeispielNetz& netz, int nr) {
    const std::string& id = netz.Haltestellen[static_cast<std::size_t>(nr)].HStID;
    return id.empty() ? 10000 + nr : std::stoi(id);
}

void SchulenListeSchreiben(const std::string& datei, const TBeispielNetz& netz,
                           const std::vector<std::vector<TStrDatensatz::THaltestellenPlatz>>& nahe) {
    TBPVSchulen liste;
    for (std::size_t i = 0; i < std::size(Schulen); ++i) {
        const TBeispielSchule& s = Schulen[i];
        auto schule = std::make_unique<TBPVSchule>(0, &liste);
        schule->Aktiv = s.Aktiv;
        schule->Schulname = s.Name;
        schule->Schulort = s.Ort;
        schule->Pufferzeit = s.Puffer;
        // nahe[i] belongs to Schulen[i], as SchulenSchreiben builds it in array order.
        for (std::size_t k = 0; k < nahe[i].size(); ++k) {
            const int nr = nahe[i][k].Nummer;
            schule->HstName[k] = netz.Haltestellen[static_cast<std::size_t>(nr)].Name;
            schule->HstASS[k] = ASSNummer(netz, nr);
            schule->HstGehmin[k] = nahe[i][k].Minuten;
        }
        schule->Schulanfang1 = s.Anfang;
        schule->Schulende1 = s.Ende1;
        schule->Schulende2 = s.Ende2;
        schule->Schulende3 = s.Ende3;
        liste.Add(std::move(schule));
    }
    liste.SaveToFile(datei);
}

void SchulerListeSchreiben(const std::string& datei, const TBeispielNetz& netz) {
    struct TSchuler {
        const char* Name;
        const char* Wohnort;
        const char* Hst;
        bool MitASS;  // else found by the stop's name
        int Schule;
        int Anfang, Ende;
    } const schuler[] = {
        {"Lena Albers", "Rabenwald", "Rabenwald Friedhof", true, 0, -1, -1},
        {"Jonas Brandt", "Rabenwald", "Rabenwald Friedhof", true, 0, -1, -1},
        {"Mia Claußen", "Kühlenbrück", "Kühlenbrück Bahnhof", true, 0, 900, 1330},
        {"Paul Dierks", "Rabenwald", "Rabenwald Stadion", false, 1, -1, -1},
        {"Emma Eggers", "Heidekrug", "Heidekrug", true, 1, -1, 1145},
        {"Ben Fröhlich", "Mühlweiler", "Mühlweiler Post", true, 2, -1, -1},
        {"Hannah Gerdes", "Kühlenbrück", "Kühlenbrück Rathaus", true, 2, -1, -1},
        {"Luis Hinrichs", "Mühlweiler", "Mühlweiler Sägewerk", true, 3, -1, -1},
    };
    TBPVSchulerTab liste;
    for (const TSchuler& s : schuler) {
        auto rec = std::make_unique<TBPVSchulerRec>(0, &liste);
        rec->Schuelername = s.Name;
        rec->Wohnort = s.Wohnort;
        rec->StartHst = s.Hst;
        // Without ASS number the record carries only the stop name, with StartASSNr 0.
        rec->StartASSNr = s.MitASS ? ASSNummer(netz, netz.Nummer(s.Hst)) : 0;
        rec->Schule = Schulen[s.Schule].Name;
        rec->Anfang = s.Anfang;
        rec->Ende = s.Ende;
        liste.Add(std::move(rec));
    }
    liste.SaveToFile(datei);
}

void GruppenListeSchreiben(const std::string& datei) {
    struct TZeile {
        const char* Gruppe;
        const char* Mitglied;
        int Kat;
    } const zeilen[] = {
        {"Rabenwald Innenstadt", "Rabenwald Hbf", 1},
        {"Rabenwald Innenstadt", "Rabenwald Marktplatz", 1},
        {"Rabenwald Innenstadt", "Rabenwald Rathaus", 1},
        {"Schulen Rabenwald", Schulen[0].Name, 7},
        {"Schulen Rabenwald", Schulen[1].Name, 7},
        {"Kühlenbrück", "Kühlenbrück Bahnhof", 1},
        {"Kühlenbrück", "Kühlenbrück Rathaus", 1},
        {"Kühlenbrück", Schulen[2].Name, 7},
    };
    // Category 1 members are stop names, category 7 members school names from Schulen, the same
    // texts the school list writes as Schulname.
    TBPVGruppenMitglieder liste;
    for (const TZeile& z : zeilen) {
        auto rec = std::make_unique<TBPVGruppenMitglied>(0, &liste);
        rec->Gruppe = z.Gruppe;
        rec->Mitglied = z.Mitglied;
        rec->MitgliedKat = z.Kat;
        liste.Add(std::move(rec));
    }
    liste.SaveToFile(datei);
}

}  // namespace

void SchulenSchreiben(const std::string& ordner, const std::string& strassenOrdner, const TBeispielNetz& netz) {
    std::vector<TStrDatensatz> eintraege;
    std::vector<std::vector<TStrDatensatz::THaltestellenPlatz>> nahe;
    for (const TBeispielSchule& s : Schulen) {
        const TBeispielHaltestelle& h = netz.Haltestellen[static_cast<std::size_t>(netz.Nummer(s.Neben))];
        TStrDatensatz satz;
        // The street file gets OEM text converted from ANSI, while the CSV lists get the names
        // unconverted.
        satz.Name = AnsiZuOem(s.Name);
        satz.Anschrift = AnsiZuOem("Schulweg 1");
        satz.X = h.X + s.DX;
        satz.Y = h.Y + s.DY;
        nahe.push_back(NaheHaltestellen(netz, satz.X, satz.Y));
        // Stops beyond those found leave the remaining places of satz.Haltestellen as constructed.
        std::copy(nahe.back().begin(), nahe.back().end(), satz.Haltestellen.begin());
        eintraege.push_back(std::move(satz));
    }
    StrDateiSchreiben(strassenOrdner + StrDateiStamm(7) + ".STR", StrFormatKennung, eintraege);

    const std::string listen = ordner + "Schülerstatistik\\";
    // The error_code overload reports failure in ec instead of throwing; an existing folder is no
    // error.
    std::error_code ec;
    std::filesystem::create_directories(DateiPfad(listen), ec);
    if (ec) throw EQdException("Ordner " + listen + " kann nicht angelegt werden: " + Utf8ZuAnsi(ec.message()));
    SchulenListeSchreiben(listen + "Schulen.csv", netz, nahe);
    SchulerListeSchreiben(listen + "Schüler.csv", netz);
    GruppenListeSchreiben(listen + "Gruppen.csv");
}

void BesetzungSchreiben(const std::string& ordner, const std::string& listenOrdner, const std::string& plaeneOrdner) {
    THaltestellen haltestellen;
    haltestellen.LoadFromFile(listenOrdner + HaltestellenListenMuster);
    TGesamtfahrplan gesamt(&haltestellen);
    gesamt.OrdnerOeffnen(plaeneOrdner);
    TBPVNetzkantenBesetzungen tabelle;
    // The loop ends once the table has a row, so all edges come from the first traffic-day-1 plan
    // that has two served rows in some trip.
    for (int i = 0; i < gesamt.Index.Count() && tabelle.Count() == 0; ++i) {
        const TGesamtfahrplanIndexEintrag eintrag = gesamt.Index.GetEintrag(i);
        if (eintrag.VTag != 1) continue;
        TGesamtfahrplanLeseKlammer klammer(gesamt);
        const TLinienPlan* plan = klammer.Holen(eintrag.Linie, eintrag.VTag);
        if (!plan) continue;
        for (int f = 1; f <= plan->GetFahrtenAnzahl(); ++f) {
            int vorher = 0;  // the row of the trip's last stop
            for (int hst = 1; hst <= plan->GetHStAnz(); ++hst) {
                const int zeit = plan->GetZeit(f, hst);
                // Rows without a time value are passed over, so an edge joins the last served row
                // to the next served one.
                if (!IstZeitwert(zeit)) continue;
                if (vorher > 0) {
                    auto k = std::make_unique<TBPVNetzkantenBesetzung>(0, &tabelle);
                    k->VMittel = plan->VMittel;
                    k->Linie = plan->Linie;
                    k->ExtLinie = plan->ExtLinie;
                    k->Von = haltestellen.GetName(plan->ZugeordneteHStNummer[static_cast<std::size_t>(vorher)]);
                    k->Nach = haltestellen.GetName(plan->ZugeordneteHStNummer[static_cast<std::size_t>(hst)]);
                    k->Ab = plan->GetZeit(f, vorher);
                    k->An = zeit;
                    // More passengers towards the morning peak and the middle of the route.
                    k->Besetz = std::max(1, 40 - std::abs(zeit / 100 - 7) * 6 + (hst * 3) % 11);
                    k->Kapaz = 80;
                    k->QDLin = plan->Linie;
                    k->QDVTag = plan->VTag;
                    k->QDFNr = f;
                    k->QDHPos = vorher;
                    tabelle.Add(std::move(k));
                }
                vorher = hst;
            }
        }
    }
    gesamt.Close();
    // This function creates no folder; SchulenSchreiben is the one that creates Schülerstatistik.
    tabelle.SaveToFile(ordner + "Schülerstatistik\\Besetzung.csv");
}
