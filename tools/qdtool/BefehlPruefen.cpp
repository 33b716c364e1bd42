// qdtool check DIR: loads the timetable system as the program does (the global objects, filled by the
// loader in its order) and reports, per file (per reader for TARIFINF.LST), "ok <file>" with what it holds,
// or "FEHLER <file>: " and the loader's German message. Then every table runs its plausibility check and
// prints its findings ("Hinweis: ...", "Warnung: ...", "Fehler: ...") under "Prüfung <file>: <severity>",
// and a last line names the highest severity. Exit code 1 when a file failed or a check found errors.
// The holiday scheme DATA\FEIERTAG.fts, which no global object holds, is read here with its own reader.
// Nothing is written.
#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

#include "foundation/bilder/BildDatei.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/tabellen/QDSTabelle.h"
#include "line_outputs/netzplan/NetzplanAnsicht.h"
#include "line_outputs/netzplan/NetzplanKoordinaten.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/darstellung/InfoGrafiken.h"
#include "timetable/fussnoten/FahrplanAnmerkungen.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/fussnoten/FussnotenPerioden.h"
#include "timetable/fussnoten/KomplFussnoten.h"
#include "timetable/haltestellen/AbBereichListe.h"
#include "timetable/haltestellen/GleisAngaben.h"
#include "timetable/haltestellen/HStAussprachen.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenAusstattungen.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/haltestellen/Strassen.h"
#include "timetable/haltestellen/TarifPunkt.h"
#include "timetable/kalender/AnzeigeSchultage.h"
#include "timetable/kalender/FeiertagDefs.h"
#include "timetable/kalender/Sondertage.h"
#include "timetable/linien/Betreiber.h"
#include "timetable/linien/Einstiegshinweise.h"
#include "timetable/linien/FahrtenTeilstrecken.h"
#include "timetable/linien/LinienInfos.h"
#include "timetable/linien/NachtBusNetzDateien.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/tarif/Fahrpreise.h"
#include "timetable/tarif/TarifInfo.h"
#include "timetable/tarif/TarifInfoBesondereLinien.h"
#include "timetable/tarif/TarifInfoLinienMerkmale.h"
#include "timetable/tarif/TarifInfoSonderlinien.h"
#include "timetable/tarif/TarifInfoSonderregelungsStrecken.h"
#include "timetable/tarif/TarifInfoTarifzonenErganzungen.h"
#include "timetable/umsteigen/BarrierefreieSpitzumstiege.h"
#include "timetable/umsteigen/DeaktivierbareUmsteigeHaltestellen.h"
#include "timetable/umsteigen/ExplizitUmsteigen.h"
#include "timetable/umsteigen/LinienTabelle.h"
#include "timetable/umsteigen/StreckenAbkurzungen.h"
#include "timetable/umsteigen/Umsteigeknoten.h"
#include "timetable/umsteigen/Umsteigezeiten.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"
#include "tools/qdtool/SystemOrdner.h"

namespace {

// The street environment of the folder for the time of the command.
class TStrassenUmgebungSetzen {
public:
    // Saves the current street environment in FVorher and then points it at the street folder and
    // stop table. The street readers used later in BefehlPruefen work against these settings.
    TStrassenUmgebungSetzen(const std::string& ordner, const THaltestellenTabelle* tabelle)
        : FVorher(StrassenUmgebung) {
        StrassenUmgebung.Ordner = ordner;
        StrassenUmgebung.HaltestellenTabelle = tabelle;
    }
    // Puts the saved environment back when the object goes out of scope. This also happens when an
    // exception leaves BefehlPruefen, so the global setting never outlives the command.
    ~TStrassenUmgebungSetzen() { StrassenUmgebung = FVorher; }
    // Copying is forbidden so that only one object restores the saved environment, and it does so
    // once.
    TStrassenUmgebungSetzen(const TStrassenUmgebungSetzen&) = delete;
    TStrassenUmgebungSetzen& operator=(const TStrassenUmgebungSetzen&) = delete;

private:
    // A copy of the global environment taken in the constructor's initializer, before either field
    // is overwritten.
    TStrassenUmgebung FVorher;
};

// Maps a severity returned by a table check to its word. Any value outside 0 to 2, including 3 or
// a negative number, reads "Fehler".
const char* StufenName(int stufe) {
    switch (stufe) {
        case 0: return "keine Befunde";
        case 1: return "Hinweise";
        case 2: return "Warnungen";
        default: return "Fehler";
    }
}

// Collects the outcome of the whole command. FFehler counts failed files and FHoechsteStufe keeps
// the maximum check severity. BefehlPruefen reads both at the end to build its last line and its
// exit code.
class TPruefung {
public:
    TPruefung(const TSystemOrdner& ordner, const TStartLadeErgebnis& ergebnis) : FOrdner(ordner), FErgebnis(ergebnis) {}

    // Strips the system folder prefix when the path starts with it. For example, folder "/sys/"
    // and path "/sys/LISTEN/X.LST" give "LISTEN/X.LST". Paths outside the folder, such as a bare
    // picture name, are returned unchanged.
    std::string Name(const std::string& pfad) const {
        return pfad.compare(0, FOrdner.Ordner.size(), FOrdner.Ordner) == 0 ? pfad.substr(FOrdner.Ordner.size())
                                                                           : pfad;
    }

    // A file the loader read (or failed on); inhalt says what it holds.
    void Geladen(const std::string& pfad, const std::function<std::string()>& inhalt, const std::string& teil = {}) {
        // teil tells apart the readers that share one file, e.g. "<name> [Sonderlinien]". When
        // teil is empty, only the short name is used.
        const std::string bezeichnung = Name(pfad) + (teil.empty() ? "" : " [" + teil + "]");
        const auto& fehler = FErgebnis.FehlerDateien;
        // A file the loader failed on gets no "ok" line, and inhalt is not called. Its error line
        // and its effect on the exit code come from system.Meldungen, not from FFehler.
        if (std::find(fehler.begin(), fehler.end(), pfad) != fehler.end()) return;  // reported by the loader
        // The count is computed only after the failure check, so the lambda reads the global
        // objects only for files that loaded.
        const std::string text = inhalt();
        AusgabeZeile("ok " + bezeichnung + (text.empty() ? "" : " (" + text + ")"));
    }

    // A file read here with its reader.
    void Datei(const std::string& pfad, const std::function<std::string()>& lesen) {
        // A read counts as failed in two ways: the console error count rises while the reader
        // runs, or the reader throws. For example, if the count is 2 before and 3 after, the file
        // gets FEHLER even though lesen returned.
        const int meldungenVorher = KonsolenFehlerAnzahl();
        try {
            const std::string inhalt = lesen();
            if (KonsolenFehlerAnzahl() != meldungenVorher) {
                AusgabeZeile("FEHLER " + Name(pfad) + ": Fehlermeldung beim Lesen (siehe oben)");
                ++FFehler;
            } else {
                AusgabeZeile("ok " + Name(pfad) + (inhalt.empty() ? "" : " (" + inhalt + ")"));
            }
        } catch (const EQdException& e) {
            AusgabeZeile("FEHLER " + Name(pfad) + ": " + e.Message);
            ++FFehler;
        }
    }

    // The plausibility check of a loaded table.
    void Pruefen(const std::string& pfad, TQDSTabelle* tabelle) {
        // Check fills befunde with its finding lines and returns the table's severity. The highest
        // severity across all tables is kept for the summary and the exit code.
        TMyStringList befunde;
        const int stufe = tabelle->Check(&befunde);
        FHoechsteStufe = std::max(FHoechsteStufe, stufe);
        AusgabeZeile("Prüfung " + Name(pfad) + ": " + StufenName(stufe));
        for (const std::string& befund : befunde) AusgabeZeile("  " + befund);
    }

    // A finding that counts as a failed file.
    void Fehlerzeile(const std::string& pfad, const std::string& text) {
        // Unlike Geladen, this counts toward FFehler, so each rejected plan alone makes the exit
        // code 1.
        AusgabeZeile("FEHLER " + Name(pfad) + ": " + text);
        ++FFehler;
    }

    int Fehler() const { return FFehler; }
    int HoechsteStufe() const { return FHoechsteStufe; }

private:
    const TSystemOrdner& FOrdner;
    const TStartLadeErgebnis& FErgebnis;
    // The number of FEHLER lines this object printed. The loader's own failures are not included.
    int FFehler = 0;
    // Starts at 0 ("keine Befunde") and only ever rises.
    int FHoechsteStufe = 0;
};

// Anzahl(3, "Regeln") gives "3 Regeln". Callers pass trailing ", " inside was to chain counts.
std::string Anzahl(int n, const char* was) {
    return std::to_string(n) + " " + was;
}

// Each information graphic's picture (its size) and coordinate file (its hot spots); names are taken only
// below the data folder, and documents other than pictures (PDF) are left to the viewer of the system.
void InfoGrafikBilderPruefen(TPruefung& pruefung, const std::string& daten) {
    // Iterates over the global InfoGrafiken. Entries whose DATEI is not a picture extension
    // produce no line at all.
    for (int i = 0; i < InfoGrafiken->Count(); ++i) {
        const TQDSInfoGrafik* g = InfoGrafiken->Items(i);
        // When there is no dot, rfind gives npos, and npos + 1 wraps to 0, so the whole name
        // becomes the "extension". For example, "karte.PNG" yields "PNG" and "plan" yields "plan",
        // which matches no picture type.
        std::string endung = g->DATEI.substr(std::min(g->DATEI.size(), g->DATEI.rfind('.') + 1));
        // The cast to unsigned char keeps tolower defined for bytes above 127. Here "PNG" becomes
        // "png".
        for (char& c : endung) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const bool bild = endung == "png" || endung == "jpg" || endung == "jpeg" || endung == "bmp";
        if (!bild) continue;
        // An empty resolved path marks a name outside the data folder. The reader lambda just
        // throws, so Datei prints FEHLER and counts it.
        if (InfoGrafikDateiPfad("", g->DATEI).empty()) {
            pruefung.Datei(g->DATEI, [&]() -> std::string {
                throw EInOutError(g->DATEI, "liegt nicht unterhalb des Datenordners");
            });
            continue;
        }
        // The lambda captures by reference, which holds because Datei calls it immediately. The
        // picture's size shows that it loaded.
        pruefung.Datei(daten + g->DATEI, [&] {
            const QImage b = BildDateiLaden(daten + g->DATEI);
            std::string text = "FKT " + std::to_string(g->FKT) + ", Bild " + std::to_string(b.width()) + " x " +
                               std::to_string(b.height());
            // The coordinate file is optional. When it is named, it must pass the same data-folder
            // rule, and its hot spots are parsed against the global stop list.
            if (!g->KOORDAT.empty()) {
                if (InfoGrafikDateiPfad("", g->KOORDAT).empty())
                    throw EInOutError(g->KOORDAT, "liegt nicht unterhalb des Datenordners");
                TNetzplanKoordinaten k(Haltestellen);
                k.LoadFromFile(daten + g->KOORDAT);
                text += ", " + Anzahl(k.Count(), "Hotspots");
            }
            return text;
        });
    }
}

// The side tables of boarding hints, departure areas, platforms, colours, the further system tables,
// the stop equipment and the holiday scheme. Optional files are checked only when present.
// The side tables the loader read into the global objects, and the holiday scheme, which the calendar
// editor reads only when it applies it.
void SeitentabellenPruefen(TPruefung& pruefung, const TSystemOrdner& ordner) {
    const std::string& L = ordner.Listen;
    const std::string& D = ordner.Daten;
    // Absent optional files are skipped without a line. Present ones go through Geladen, so a
    // loader failure still suppresses the "ok".
    const auto optional = [&](const std::string& pfad, const std::function<std::string()>& inhalt) {
        if (DateiExistiert(pfad)) pruefung.Geladen(pfad, inhalt);
    };
    pruefung.Geladen(L + "EINSTEIG.LST", [] { return Anzahl(Einstiegshinweise->Count(), "Hinweise"); });
    optional(L + "ABBER.LST", [] { return Anzahl(AbBereichListe->Count(), "Abfahrtsbereiche"); });
    pruefung.Geladen(L + "EINHUMDR.LST", [] { return Anzahl(EinstiegshinweisUmdrehen->Count(), "Linien"); });
    pruefung.Geladen(L + "SHORTCUT.LST", [] { return Anzahl(StreckenAbkurzungen->Count(), "Abkürzungen"); });
    pruefung.Geladen(L + "SONDERTG.LST", [] { return Anzahl(Sondertage->Count(), "Sondertage"); });
    optional(D + "GLDAT.TXT", [] {
        return Anzahl(GleisDateien->Count(), "Gleisdateien, ") + Anzahl(GleisAngaben->Count(), "Gleisangaben");
    });
    pruefung.Geladen(D + "FARBSYS.TXT", [] {
        return Anzahl(FarbTabellen->SystemFarben.Count(), "Systemfarben, ") +
               Anzahl(FarbTabellen->BenutzerFarben.Count(), "Benutzerfarben");
    });
    optional(D + "HSTPNBUSNETZ.TXT", [] { return Anzahl(HStPlanNachtBusNetzDateien->Count(), "Netzpläne"); });
    pruefung.Geladen(D + "GRAFINFO.TXT", [] { return Anzahl(InfoGrafiken->Count(), "Informationsgrafiken"); });
    // The pictures are listed right after the GRAFINFO.TXT count line and use the data folder as
    // their base.
    InfoGrafikBilderPruefen(pruefung, D);
    pruefung.Geladen(D + "SCHULTG.TXT", [] { return Anzahl(AnzeigeSchultage->Count(), "Schultage"); });
    optional(D + "FahrtTs.dat", [] { return Anzahl(FahrtenTeilstrecken->Count(), "Teilstrecken"); });
    optional(D + "AUSSPRACHE.TXT", [] { return Anzahl(HStAussprachen->Count(), "Aussprachen"); });
    pruefung.Geladen(D + "HSTEIGEN.TXT", [] {
        int eigenschaften = 0;
        // The property count is the sum of each stop's own entry count. For example, 2 stops with
        // 3 and 4 properties give "2 Haltestellen, 7 Eigenschaften".
        for (const THaltestellenAusstattung* a : *HaltestellenAusstattungen) eigenschaften += a->Count();
        return Anzahl(HaltestellenAusstattungen->Count(), "Haltestellen, ") + Anzahl(eigenschaften, "Eigenschaften");
    });
    // No global object holds this file, so it is parsed here into a local TFeiertagDefs. A missing
    // file produces no line.
    const std::string feiertage = D + "FEIERTAG.fts";
    if (DateiExistiert(feiertage))
        pruefung.Datei(feiertage, [&] {
            TFeiertagDefs t;
            t.LoadFromFile(feiertage);
            return Anzahl(t.Count(), "Regeln");
        });
}

// Every plan of the whole-timetable store read and checked against its index entry: "ok" with the number
// of plans, or a line per plan the store refuses.
void GesamtfahrplanPruefen(TPruefung& pruefung, const TSystemOrdner& ordner,
                           const TStartLadeErgebnis& ergebnis) {
    // Without an available store nothing is printed here, not even a FEHLER line.
    if (!ergebnis.FahrplaeneVerfuegbar || Gesamtfahrplan == nullptr) return;  // the loader has told why
    TGesamtfahrplan& gesamt = *Gesamtfahrplan;
    const std::string datei = ordner.Plaene + GesamtfahrplanDatenName;
    // The read bracket is constructed once and lives until the function returns, so it spans every
    // LinienPlanLesen call below.
    TGesamtfahrplanLeseKlammer klammer(gesamt);
    // One plan object is reused for every read. Only the success or failure of each read matters.
    TLinienPlan plan(Haltestellen);
    int gelesen = 0;
    int abgelehnt = 0;
    for (int i = 0; i < gesamt.Index.Count(); ++i) {
        const TGesamtfahrplanIndexEintrag& e = gesamt.Index.GetEintrag(i);
        // Temporary entries are skipped. So is any entry whose line and day IndexOf resolves to
        // another position, which means each line/day pair is read at most once even when the
        // index lists it twice.
        if (e.Temporar || gesamt.Index.IndexOf(e.Linie, e.VTag) != i) continue;
        if (gesamt.LinienPlanLesen(e.Linie, e.VTag, plan)) {
            ++gelesen;
        } else {
            ++abgelehnt;
            // The store's last error text describes the plan just refused. Each refusal gets its
            // own line.
            pruefung.Fehlerzeile(datei, gesamt.GetLetzterFehler());
        }
    }
    // The "ok" line with the plan count appears only when no plan was refused. Otherwise only the
    // FEHLER lines stand.
    if (abgelehnt == 0) pruefung.Geladen(datei, [&] { return Anzahl(gelesen, "Linienpläne"); });
}

}  // namespace

int BefehlPruefen(const TBefehlsArgumente& argumente) {
    // The single argument is the system folder, used both for the paths and for loading.
    if (argumente.size() != 1) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    const TSystemOrdner ordner = SystemOrdner(argumente[0]);
    // Loads all global objects in its constructor. It stays alive until the return, so every
    // lambda below reads filled objects.
    const TSystemLaden system(argumente[0]);
    TPruefung pruefung(ordner, system.Ergebnis);
    // Loader messages come first. Any of them alone makes the exit code 1.
    for (const std::string& meldung : system.Meldungen) AusgabeZeile("FEHLER " + meldung);

    const std::string L = ordner.Listen;
    // One tariff file is read by several readers. Each gets its own line, labelled by the third
    // argument of Geladen.
    const std::string tarifInfo = TarifInfoDateiPfad(L);
    pruefung.Geladen(L + "UMSTZEIT.LST", [] { return Anzahl(Umsteigezeiten->Count(), "Regeln"); });
    pruefung.Geladen(L + "UMSTKNOT.LST", [] { return Anzahl(Umsteigeknoten->Count(), "Knoten"); });
    pruefung.Geladen(L + "EXPLUMST.LST", [] { return Anzahl(ExplizitUmsteigen->Count(), "Linienpaare"); });
    pruefung.Geladen(L + "SPITZUM.LST", [] { return Anzahl(BarrierefreieSpitzumstiege->Count(), "Spitzumstiege"); });
    pruefung.Geladen(
        tarifInfo,
        [] {
            return Anzahl(BesondereLinien->SchnelleLinien.Count(), "schnelle, ") +
                   Anzahl(BesondereLinien->ZentraleLinien.Count(), "zentrale, ") +
                   Anzahl(BesondereLinien->Aussenlinien.Count(), "Außenlinien, ") +
                   Anzahl(BesondereLinien->Zubringerlinien.Count(), "Zubringer");
        },
        "Besondere Linien");
    pruefung.Geladen(tarifInfo, [] { return Anzahl(LinienMerkmale->Count(), "Linien"); }, "Linienmerkmale");
    pruefung.Geladen(tarifInfo, [] { return Anzahl(Sonderlinien->Count(), "Sonderlinien"); }, "Sonderlinien");
    pruefung.Geladen(
        tarifInfo, [] { return Anzahl(DeaktivierbareUmsteigeHaltestellen->Count(), "Haltestellen"); },
        "Deaktivierbare Umsteigehaltestellen");
    pruefung.Geladen(tarifInfo, [] { return Anzahl(TarifzonenErganzungen->Count(), "Ergänzungen"); },
                     "Freie Tarifzonen");
    pruefung.Geladen(
        tarifInfo, [] { return Anzahl(NahbereichsSonderregelungsStrecken->Count(), "Strecken"); },
        "Nahbereichssonderregelungsstrecken");
    pruefung.Geladen(
        tarifInfo, [] { return Anzahl(TeilstreckenSonderregelungsStrecken->Count(), "Strecken"); },
        "Teilstreckensonderregelungsstrecken");
    pruefung.Geladen(L + TFahrpreise::DateiName, [] {
        // The price list of the latest fare period.
        TIntegerList perioden;
        Fahrpreise->Perioden(&perioden);
        // The text uses the last period in the list Perioden fills. If the list is empty, it falls
        // back to period 1.
        const int periode = perioden.IsEmpty() ? 1 : perioden.Last();
        return Anzahl(Fahrpreise->Count(), "Zeilen") + ", " + Fahrpreise->StandText(periode);
    });
    pruefung.Geladen(ordner.Daten + "HStTarif.dat", [] {
        int n = 0;
        // Counting starts at index 1, so entry 0 is never counted. Empty slots and stops without a
        // tariff point are skipped.
        for (int i = 1; i < Haltestellen->Count(); ++i)
            if ((*Haltestellen)[i] && (*Haltestellen)[i]->Tarifpunkt) ++n;
        return Anzahl(n, "Haltestellen mit Tarifdaten");
    });
    pruefung.Geladen(ordner.Tabellen + "HALTSTEL.TAB", [] { return Anzahl(HaltestellenTabelle->Count(), "Haltestellen"); });
    pruefung.Geladen(ordner.Tabellen + "LINIEN.TAB", [] { return Anzahl(LinienTabelle->Count(), "Linien"); });

    SeitentabellenPruefen(pruefung, ordner);
    GesamtfahrplanPruefen(pruefung, ordner, system.Ergebnis);

    // The street files, which the program opens only when a place is chosen.
    const TStrassenUmgebungSetzen umgebung(ordner.Strassen, HaltestellenTabelle);
    // The street environment set just above applies to every street reader below and is restored
    // when the command returns. This file's reader takes its count from the lines of the whole
    // file.
    pruefung.Datei(ordner.Strassen + "STTEILE.TXT", [&] {
        TMyStringList zeilen;
        zeilen.SetText(GanzeDateiLesen(ordner.Strassen + "STTEILE.TXT"));
        return Anzahl(zeilen.Count(), "Stadtteile");
    });
    std::set<std::string> staemme;
    // Categories 2 to 9 may share a file stem, and the set makes each stem's file checked only
    // once. If categories 4 and 5 gave the same stem, only category 4 would read it.
    for (int kategorie = 2; kategorie <= 9; ++kategorie) {
        const std::string stamm = StrDateiStamm(kategorie);
        const std::string datei = ordner.Strassen + stamm + ".STR";
        // A stem already seen or a missing .STR file is skipped without any line.
        if (!staemme.insert(stamm).second || !DateiExistiert(datei)) continue;
        pruefung.Datei(datei, [&] {
            TStrDatei str(datei);
            // Every record from 1 to Anzahl()-1 is read, so a bad record raises its error inside
            // Datei. For example, Anzahl() of 11 means records 1 to 10 are read and "10 Einträge"
            // is reported.
            for (std::int32_t n = 1; n < str.Anzahl(); ++n) str.Lesen(n);
            std::string inhalt = Anzahl(str.Anzahl() - 1, "Einträge");
            // Entry 1 is described only when the file has at least one record beyond index 0.
            if (str.Anzahl() > 1) {
                TStrInfo ort(Haltestellen);
                // Loading the place through LoadFromSTR relies on the street environment set
                // above.
                ort.LoadFromSTR(1, kategorie);
                inhalt += ", 1: " + ort.GetName() + ", " + ort.PLZOrt + ", " +
                          Anzahl(ort.Haltestellen.Count(), "Haltestellen");
            }
            return inhalt;
        });
    }

    // The plausibility checks of the tables.
    const std::pair<std::string, TQDSTabelle*> tabellen[] = {
        {L + "LINIEN.LST", Linienliste},
        {L + "VUNTERN.LST", VerkehrsunternehmenListe},
        {L + "UMSTZEIT.LST", Umsteigezeiten},
        {L + "EXPLUMST.LST", ExplizitUmsteigen},
        {L + "PERIODEN.LST", FussnotenPerioden},
        {L + "UMSTKNOT.LST", Umsteigeknoten},
        {L + "FUSSNOTE.LST", Fussnoten},
        {L + "KOMPLFN.LST", KomplFussnoten},
        {ordner.Daten + "FPANMERK.TXT", FahrplanAnmerkungen},
        {ordner.Daten + "HSTPVULIN.TXT", HStPlanVULinien},
        {L + "SPITZUM.LST", BarrierefreieSpitzumstiege},
        {L + TFahrpreise::DateiName, Fahrpreise},
        {L + "EINSTEIG.LST", Einstiegshinweise},
        {L + "ABBER.LST", AbBereichListe},
        {L + "EINHUMDR.LST", EinstiegshinweisUmdrehen},
        {L + "SHORTCUT.LST", StreckenAbkurzungen},
        {L + "SONDERTG.LST", Sondertage},
        {ordner.Daten + "HSTPNBUSNETZ.TXT", HStPlanNachtBusNetzDateien},
        {ordner.Daten + "GRAFINFO.TXT", InfoGrafiken},
        {ordner.Daten + "SCHULTG.TXT", AnzeigeSchultage},
        {ordner.Daten + "FahrtTs.dat", FahrtenTeilstrecken},
        {ordner.Daten + "AUSSPRACHE.TXT", HStAussprachen},
    };
    // Check runs on each table's global object whether or not its file was present or loaded, so
    // optional files such as ABBER.LST are always checked.
    for (const auto& [pfad, tabelle] : tabellen) pruefung.Pruefen(pfad, tabelle);
    // The summary gives both the number and its word, e.g. "2 (Warnungen)".
    AusgabeZeile("Höchste Stufe der Prüfungen: " + std::to_string(pruefung.HoechsteStufe()) + " (" +
                 StufenName(pruefung.HoechsteStufe()) + ")");

    // Warnings alone do not fail the command. For example, highest severity 2 with no FEHLER lines
    // and no loader messages returns 0, while severity 3 returns 1.
    const bool fehler = !system.Meldungen.empty() || pruefung.Fehler() > 0 || pruefung.HoechsteStufe() >= 3;
    return fehler ? 1 : 0;
}
