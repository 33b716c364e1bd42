/*
 * Turns the line timetables stored for traffic-day types 1 to 3 into VDV 452 tables. The fixed
 * tables (validity, version, day types, place types, area, places) are filled from the year and
 * the network first. Then each trip of each plan becomes a list of halts, and from it a time
 * pattern. A new stop sequence creates a line variant, a new pattern creates a running-time group
 * with its section and dwell times, and every trip creates a REC_FRT row. The variants and trips
 * gathered in TVDVExport feed the four writers at the end, which run only after the plan store is
 * closed and these tables are written.
 */
#include "tools/beispiel/BeispielVDV.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/zeit/Uhrzeit.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "tools/beispiel/BeispielNetz.h"
#include "tools/beispiel/BeispielSystem.h"
#include "tools/beispiel/BeispielVDVTabellen.h"

namespace {

// The stops a trip serves in row order; consecutive rows of one stop are one stop.
std::vector<TVDVHalt> FahrtHalte(const TLinienPlan& plan, int fahrt) {
    // Walks rows 1 to GetHStAnz of trip fahrt and skips rows without a time value once the halt
    // mark is removed. Consecutive kept rows of the same stop merge into one halt: the first row
    // sets An and the last sets Ab. For example, stop 5 at 490 and again at 492 minutes becomes
    // one halt {5, 490, 492}.
    std::vector<TVDVHalt> halte;
    for (int r = 1; r <= plan.GetHStAnz(); ++r) {
        const int wert = ZeitOhneHaltMarke(plan.GetZeit(fahrt, r));
        if (!IstZeitwert(wert)) continue;
        const int minuten = HHMMZuMinuten(wert);
        // HStNummer is indexed by row number, starting at 1 like the rows.
        const int haltestelle = plan.HStNummer[static_cast<std::size_t>(r)];
        if (!halte.empty() && halte.back().Haltestelle == haltestelle)
            halte.back().Ab = minuten;
        else
            halte.push_back({haltestelle, minuten, minuten});
    }
    return halte;
}

// The times of a trip relative to its start: running times of the sections and dwell times at the stops
// between the first and the last, in seconds.
struct TZeitmuster {
    std::vector<int> Haltestellen;
    std::vector<int> Fahrzeiten;
    std::vector<int> Haltezeiten;
    // The defaulted comparison makes the pattern a map key, so trips with equal stops and times
    // share one running-time group. Fahrzeiten has one entry fewer than Haltestellen, and
    // Haltezeiten has two fewer.
    auto operator<=>(const TZeitmuster&) const = default;
};

// The plans give one time a stop, its departure. A scheduler plans the arrival before it: at a stop
// between the first and the last that is reached after 3 minutes or more, the bus arrives a minute
// early and waits, so that the export has dwell times; the departures and the end stay those of the plan.
TZeitmuster Zeitmuster(const std::vector<TVDVHalt>& halte) {
    // Example: halts A departing at 0, B at 5 (arrival equals departure) and C arriving at 7. At B
    // the section takes 300 s and has no dwell, so it becomes 240 s plus a 60 s dwell. The section
    // to C takes 120 s. The result is Fahrzeiten {240,120} and Haltezeiten {60}, which still adds
    // up to 420 s.
    TZeitmuster muster;
    for (std::size_t i = 0; i < halte.size(); ++i) {
        muster.Haltestellen.push_back(halte[i].Haltestelle);
        if (i == 0) continue;
        int fahrzeit = (halte[i].An - halte[i - 1].Ab) * 60;
        if (i + 1 < halte.size()) {
            int haltezeit = (halte[i].Ab - halte[i].An) * 60;
            // A section shorter than 180 s keeps a zero dwell, and a dwell taken from the plan is
            // never changed.
            if (haltezeit == 0 && fahrzeit >= 180) {
                fahrzeit -= 60;
                haltezeit = 60;
            }
            muster.Haltezeiten.push_back(haltezeit);
        }
        muster.Fahrzeiten.push_back(fahrzeit);
    }
    return muster;
}

}  // namespace

void VDVExportSchreiben(const TBeispielZiel& ziel, const TBeispielNetz& netz, int jahr) {
    const std::string ordner = ziel.Ordner + "VDV452\\";
    // The folder is created before any table is written into it.
    std::filesystem::create_directories(DateiPfad(ordner));

    TVDVTabellenDatei gueltigkeit("BASIS_VER_GUELTIGKEIT",
                                  {{"BASIS_VERSION", 9, false}, {"VER_GUELTIGKEIT", 8, false}});
    // jahr * 10000 + 101 forms YYYYMMDD for the first of January of the year.
    gueltigkeit.Zeile({"1", VDVZahl(jahr * 10000 + 101)});
    TVDVTabellenDatei versionen("MENGE_BASIS_VERSIONEN",
                                {{"BASIS_VERSION", 9, false}, {"BASIS_VERSION_TEXT", 40, true}});
    versionen.Zeile({"1", "Jahresfahrplan " + VDVZahl(jahr)});
    TVDVTabellenDatei tagesarten(
        "MENGE_TAGESART",
        {{"BASIS_VERSION", 9, false}, {"TAGESART_NR", 3, false}, {"TAGESART_TEXT", 40, true}});
    // Day types 1 to 3 are the same vtag values that the loop below reads plans for.
    tagesarten.Zeile({"1", "1", "Montag - Freitag"});
    tagesarten.Zeile({"1", "2", "Samstag"});
    tagesarten.Zeile({"1", "3", "Sonn- und Feiertag"});
    TVDVTabellenDatei ortsTypen("MENGE_ONR_TYP", {{"BASIS_VERSION", 9, false},
                                                  {"ONR_TYP_NR", 2, false},
                                                  {"STR_ONR_TYP", 6, true},
                                                  {"ONR_TYP_TEXT", 40, true}});
    ortsTypen.Zeile({"1", VDVZahl(VDVHaltepunktTyp), "HP", "Haltepunkt"});
    ortsTypen.Zeile({"1", VDVZahl(VDVOrtsmarkeTyp), "OM", "Ortsmarke"});
    TVDVTabellenDatei bereiche("MENGE_BEREICH", {{"BASIS_VERSION", 9, false},
                                                 {"BEREICH_NR", 3, false},
                                                 {"STR_BEREICH", 6, true},
                                                 {"BEREICH_TEXT", 40, true}});
    // The single area 1 is the BEREICH_NR that every REC_LID and SEL_FZT_FELD row uses.
    bereiche.Zeile({"1", "1", "RW", netz.Region});

    // Places and their stop points: every stop of the network that is no destination display.
    TVDVTabellenDatei orte("REC_ORT", {{"BASIS_VERSION", 9, false},
                                       {"ONR_TYP_NR", 2, false},
                                       {"ORT_NR", 6, false},
                                       {"ORT_NAME", 40, true},
                                       {"ORT_REF_ORT", 6, false},
                                       {"ORT_REF_ORT_TYP", 2, false},
                                       {"ORT_REF_ORT_LANGNR", 9, false},
                                       {"ORT_REF_ORT_KUERZEL", 8, true},
                                       {"ORT_REF_ORT_NAME", 40, true},
                                       {"ZONE_WABE_NR", 5, false},
                                       {"TARIF_BEREICH", 8, true},
                                       {"TARIF_REGBEREICHE", 8, true}});
    TVDVTabellenDatei haltepunkte("REC_HP", {{"BASIS_VERSION", 9, false},
                                             {"ONR_TYP_NR", 2, false},
                                             {"ORT_NR", 6, false},
                                             {"HALTEPUNKT_NR", 3, false},
                                             {"ZUSATZ_INFO", 40, true}});
    for (std::size_t n = 1; n < netz.Haltestellen.size(); ++n) {
        const TBeispielHaltestelle& h = netz.Haltestellen[n];
        // Names starting with '^' or '!' are left out as well as empty ones. The place number is
        // the stop index. For stop 17, the long number is 900017 and the abbreviation is "H17".
        if (h.Name.empty() || h.Name[0] == '^' || h.Name[0] == '!') continue;
        orte.Zeile({"1", "1", VDVZahl(static_cast<int>(n)), h.Name, VDVZahl(static_cast<int>(n)), "1",
                    VDVZahl(900000 + static_cast<int>(n)), "H" + VDVZahl(static_cast<int>(n)), h.Name, "", "",
                    ""});
        haltepunkte.Zeile({"1", "1", VDVZahl(static_cast<int>(n)), "1", h.Name});
    }

    TVDVTabellenDatei fgr("MENGE_FGR",
                          {{"BASIS_VERSION", 9, false}, {"FGR_NR", 5, false}, {"FGR_TEXT", 40, true}});
    TVDVTabellenDatei haltezeiten("ORT_HZTF", {{"BASIS_VERSION", 9, false},
                                               {"FGR_NR", 5, false},
                                               {"ONR_TYP_NR", 2, false},
                                               {"ORT_NR", 6, false},
                                               {"HP_HZT", 6, false}});
    TVDVTabellenDatei fahrzeiten("SEL_FZT_FELD", {{"BASIS_VERSION", 9, false},
                                                  {"BEREICH_NR", 3, false},
                                                  {"FGR_NR", 5, false},
                                                  {"ONR_TYP_NR", 2, false},
                                                  {"ORT_NR", 6, false},
                                                  {"SEL_ZIEL", 6, false},
                                                  {"SEL_ZIEL_TYP", 2, false},
                                                  {"SEL_FZT", 6, false}});
    TVDVTabellenDatei verlauf("LID_VERLAUF", {{"BASIS_VERSION", 9, false},
                                              {"LI_LFD_NR", 3, false},
                                              {"LI_NR", 6, false},
                                              {"STR_LI_VAR", 6, true},
                                              {"ONR_TYP_NR", 2, false},
                                              {"ORT_NR", 6, false},
                                              {"ZNR_NR", 4, false},
                                              {"ANR_NR", 4, false},
                                              {"EINFANGBEREICH", 4, false},
                                              {"LI_KNOTEN", 1, false},
                                              {"TARIF_KURZSTRECKE", 1, false}});
    TVDVTabellenDatei linien("REC_LID", {{"BASIS_VERSION", 9, false},
                                         {"LI_NR", 6, false},
                                         {"STR_LI_VAR", 6, true},
                                         {"ROUTEN_NR", 4, false},
                                         {"LI_RI_NR", 2, false},
                                         {"BEREICH_NR", 3, false},
                                         {"LI_KUERZEL", 6, true},
                                         {"LIDNAME", 40, true},
                                         {"ROUTEN_ART", 2, false},
                                         {"LINIEN_CODE", 4, false},
                                         {"TARIF_ZUSCHLAG", 2, false},
                                         {"RBL_LINIE", 3, false},
                                         {"UNTERLINIE", 3, false},
                                         {"TARIFGEMEINSCHAFT_DOM", 3, false}});
    TVDVTabellenDatei fahrten("REC_FRT", {{"BASIS_VERSION", 9, false},
                                          {"FRT_FID", 20, false},
                                          {"FRT_START", 6, false},
                                          {"LI_NR", 6, false},
                                          {"TAGESART_NR", 3, false},
                                          {"LI_KU_NR", 4, false},
                                          {"FAHRTART_NR", 2, false},
                                          {"FGR_NR", 5, false},
                                          {"STR_LI_VAR", 6, true},
                                          {"UM_UID", 6, false},
                                          {"FAHRT_TYP_NR", 2, false},
                                          {"FAHRTENART", 8, true}});

    // Groups are numbered across all lines in the order their patterns first appear.
    std::map<TZeitmuster, int> muster;  // pattern -> running-time group
    // Section and dwell times already written per group, so that one group never holds two values.
    std::map<std::tuple<int, int, int>, int> strecken;
    // Key (group, stop) gives the dwell in seconds already recorded for that group.
    std::map<std::pair<int, int>, int> halte;

    // Varianten and Fahrten start empty and are filled trip by trip in the loop.
    TVDVExport daten{netz, ordner, jahr, {}, {}};
    THaltestellen* keineListe = nullptr;
    TGesamtfahrplan gesamt(keineListe);
    gesamt.OrdnerOeffnen(ziel.Plaene);
    std::int64_t laufendeNummer = 0;
    for (std::size_t l = 0; l < netz.Linien.size(); ++l) {
        const TBeispielLinie& linie = netz.Linien[l];
        // LI_NR is the line's position plus 1. The variant map is new for each line, so variant
        // numbers restart at 1 for each line and are shared by both directions.
        const int liNr = static_cast<int>(l) + 1;
        std::map<std::vector<int>, std::string> varianten;  // stop sequence -> STR_LI_VAR
        for (const char richtung : {'H', 'R'}) {
            for (int vtag = 1; vtag <= 3; ++vtag) {
                TLinienPlan plan(nullptr);
                // A direction or day type with no stored plan is skipped silently.
                if (!gesamt.LinienPlanLesen(linie.Name + richtung, vtag, plan)) continue;
                for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) {
                    const std::vector<TVDVHalt> halteDerFahrt = FahrtHalte(plan, f);
                    // A trip without any time gives no row and does not advance laufendeNummer.
                    if (halteDerFahrt.empty()) continue;
                    const TZeitmuster m = Zeitmuster(halteDerFahrt);

                    // The number is the map size plus 1, worked out before inserting. The third
                    // new stop sequence of a line therefore becomes variant "3".
                    auto [v, neueVariante] = varianten.try_emplace(
                        m.Haltestellen, VDVZahl(static_cast<int>(varianten.size()) + 1));
                    if (neueVariante) {
                        // ROUTEN_NR repeats STR_LI_VAR, and LI_RI_NR follows the direction of the
                        // trip that brought the sequence in.
                        linien.Zeile({"1", VDVZahl(liNr), v->second, v->second, richtung == 'H' ? "1" : "2",
                                      "1", linie.Name + richtung, plan.GetKurzVerlauf(), "1", VDVZahl(liNr),
                                      "0", VDVZahl(liNr % 256), "0", ""});
                        // The variant is pushed first because VDVZielNummer reads
                        // daten.Varianten.back().
                        daten.Varianten.push_back({static_cast<int>(l), v->second, m.Haltestellen});
                        const std::string zielNr = VDVZahl(VDVZielNummer(daten.Varianten.back()));
                        // LID_VERLAUF numbers the points from 1, and only the first and last
                        // points are marked as nodes (LI_KNOTEN 1).
                        for (std::size_t i = 0; i < m.Haltestellen.size(); ++i)
                            verlauf.Zeile({"1", VDVZahl(static_cast<int>(i) + 1), VDVZahl(liNr), v->second,
                                           "1", VDVZahl(m.Haltestellen[i]), zielNr,
                                           VDVZahl(VDVAnsageNummer(m.Haltestellen[i])), "5",
                                           i == 0 || i + 1 == m.Haltestellen.size() ? "1" : "0", "0"});
                    }
                    // Trips with equal stops and times share a group even across lines. FGR_TEXT
                    // names the line of the first such trip.
                    auto [g, neueGruppe] = muster.try_emplace(m, static_cast<int>(muster.size()) + 1);
                    const int gruppe = g->second;
                    if (neueGruppe) {
                        fgr.Zeile({"1", VDVZahl(gruppe),
                                   "Fahrzeiten " + linie.Name + richtung + " " + VDVZahl(gruppe)});
                        // Times are written only when a group is new. A section that appears twice
                        // within one pattern must carry the same time, or EQdException is thrown.
                        for (std::size_t i = 1; i < m.Haltestellen.size(); ++i) {
                            const auto schluessel =
                                std::make_tuple(gruppe, m.Haltestellen[i - 1], m.Haltestellen[i]);
                            const auto [s, neu] = strecken.try_emplace(schluessel, m.Fahrzeiten[i - 1]);
                            if (!neu) {
                                if (s->second != m.Fahrzeiten[i - 1])
                                    throw EQdException(
                                        "VDV-Beispiel: zwei Fahrzeiten eines Abschnitts auf Linie " +
                                        linie.Name);
                                // A repeat with the same time is not written twice.
                                continue;
                            }
                            fahrzeiten.Zeile({"1", "1", VDVZahl(gruppe), "1", VDVZahl(m.Haltestellen[i - 1]),
                                              VDVZahl(m.Haltestellen[i]), "1", VDVZahl(m.Fahrzeiten[i - 1])});
                        }
                        // Dwells exist only for the stops between the first and the last. A zero
                        // dwell is recorded in the map but not written, so a missing ORT_HZTF row
                        // means no dwell.
                        for (std::size_t i = 1; i + 1 < m.Haltestellen.size(); ++i) {
                            const int dauer = m.Haltezeiten[i - 1];
                            const auto [h, neu] = halte.try_emplace({gruppe, m.Haltestellen[i]}, dauer);
                            if (!neu && h->second != dauer)
                                throw EQdException("VDV-Beispiel: zwei Haltezeiten eines Halts auf Linie " +
                                                   linie.Name);
                            if (neu && dauer > 0)
                                haltezeiten.Zeile(
                                    {"1", VDVZahl(gruppe), "1", VDVZahl(m.Haltestellen[i]), VDVZahl(dauer)});
                        }
                    }
                    // Counts every trip written, across lines, directions and day types, starting
                    // at 1. For example, the 7th trip on a Sunday gets id 2^32 + 7 = 4294967303.
                    ++laufendeNummer;
                    // Sunday trips get ids beyond the 32-bit range, as large schedulers give them.
                    const std::int64_t fid =
                        vtag == 3 ? (std::int64_t{1} << 32) + laufendeNummer : 100000 + laufendeNummer;
                    const int umlauf = liNr * 100 + vtag;
                    // FRT_START is the departure at the first stop in seconds, and LI_KU_NR is the
                    // trip's column in its plan.
                    fahrten.Zeile({"1", VDVZahl(fid), VDVZahl(halteDerFahrt.front().Ab * 60), VDVZahl(liNr),
                                   VDVZahl(vtag), VDVZahl(f), "1", VDVZahl(gruppe), v->second,
                                   VDVZahl(umlauf), "1", "N"});
                    // Keeps the halts and the dwells after the one-minute shift for the writers
                    // that run afterwards.
                    daten.Fahrten.push_back({fid, static_cast<int>(l), richtung, vtag, f, v->second, gruppe,
                                             umlauf, halteDerFahrt, m.Haltezeiten});
                }
            }
        }
    }
    // The plan store is closed before any file is written.
    gesamt.Close();

    for (const TVDVTabellenDatei* t :
         {&gueltigkeit, &versionen, &tagesarten, &ortsTypen, &bereiche, &orte, &haltepunkte, &fgr,
          &haltezeiten, &fahrzeiten, &verlauf, &linien, &fahrten})
        t->Schreiben(ordner, jahr);
    // These four writers read daten only, and they run after the tables above are written.
    VDVStammdatenSchreiben(daten);
    VDVZieleSchreiben(daten);
    VDVStreckenSchreiben(daten);
    VDVBetriebSchreiben(daten);
}
