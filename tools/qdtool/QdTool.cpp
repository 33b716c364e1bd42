// qdtool: the developers' read-only window on a timetable system. It loads a timetable-system folder
// with the system's own readers and prints what it holds:
//
//   qdtool stops DIR              number and name of each stop
//   qdtool plan DIR LINE VTAG     one line timetable as a grid (VTAG 8 of a T line: its dynamic tariff plan)
//   qdtool day DIR d.m.yyyy       traffic-day types, validity period and special days of a date
//   qdtool transfer DIR STOP LINE1 LINE2 HHMM   transfer time at a stop (UMSTZEIT.LST, EXPLUMST.LST)
//   qdtool lines-at DIR STOP VTAG HHMM          lines serving a stop in an hour (HALTSTEL.TAB, LINIEN.TAB)
//   qdtool check DIR              loads the side files with their readers: "ok <file>" or the error
//   qdtool nodes DIR [STOP1 STOP2]              the node files: node count and shortest riding time
//   qdtool search DIR FROM TO d.m.yyyy HHMM [...] [--fbx FILE] [--tarif]   one connection search, headless
//                                                (journey box with --fbx, each journey's fares with --tarif)
//   qdtool search DIR --queries FILE d.m.yyyy [...] the searches of a query file, one answer line each
//   qdtool fbx DIR FILE [--text]  the journeys of a journey box, printed as search prints them (with
//                                 --text also each journey's clipboard text)
//   qdtool gtfs-export DIR d.m.yyyy OUT   the trips running on the day as a GTFS feed in OUT
//   qdtool simultaneous DIR d.m.yyyy [--interval N] [--from HHMM] [--to HHMM]   trips under way at once
//                                        per interval of the day, as CSV lines "VON;BIS;ANZ"
//   qdtool liste DIR NAME [--verweise]   a list of the list editors (UMSTZEIT, FUSSNOTE, ...) as its grid
//                                        shows it
//   qdtool open DIR LINE VTAG [--types-first] [--now "d.m.yyyy hh:mm"]   the keys the timetable window
//                                tries and the plan it opens
//   qdtool jobs DIR JOBLISTE [--ergebnisse DATEI]   the school-transport job processor on a job list:
//                                the results and the statistics text (job-result file with --ergebnisse)
//   qdtool jobliste DIR [--datum T.M.JJJJ] [--ziel DATEI]   the school-transport job-list build on the
//                                settings' lists: the message log and the jobs (saved with --ziel)
//   qdtool vdv DIR [--fahrten]   the tables of a VDV 452 export folder (file, records, state), with
//                                --fahrten each trip's times, texts and route
//   qdtool buchplan DIR LINE VTAG [--ohne-takte] [--fahrten 2,5] [--zeilen 1-4]   the book-form timetable
//                                as built, with its interval columns, footnote markers and identity number
//                                (--format 1|2|3|4|5|8|10 [--out FILE]: its text, CSV or HTML export instead)
//   qdtool kurzplan DIR LINE VTAG ROW [--pdf FILE]   the short timetable at the stop of a row
//   qdtool fahrzeitheft DIR LINE [--pdf FILE]   the running-time booklet's tables of a line
//   qdtool batch FILE             the commands of FILE, one a line, in one start (tools/qdtool/Stapel.h)
//
// A STOP is named by its number, its external id (HStID, a GTFS feed's stop_id) or its name; "nr:" or
// "id:" in front takes only the number or only the id, for systems whose ids are numbers as well.
//
// "qdtool --help" (or -h) prints the usage of every command, "qdtool COMMAND --help" that of the command,
// on stdout with exit code 0. Output is UTF-8 on stdout; messages of the readers go to stderr, their
// mark-up taken out. Errors give a German message on stderr and exit code 1.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/system/Text1252.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/Stapel.h"

namespace {

struct TBefehl {
    std::string_view Name;
    std::string_view Argumente;  // usage after the name
    std::string_view Zweck;
    int (*Ausfuehren)(const TBefehlsArgumente&);
};

constexpr TBefehl kBefehle[] = {
    {"stops", "VERZEICHNIS", "Nummer und Name jeder Haltestelle", &BefehlHaltestellen},
    {"plan", "VERZEICHNIS LINIE VTAG", "einen Linienfahrplan als Tabelle", &BefehlPlan},
    {"day", "VERZEICHNIS T.M.JJJJ", "Verkehrstage, Geltung und Sondertage eines Datums", &BefehlTag},
    {"transfer", "VERZEICHNIS HALTESTELLE LINIE1 LINIE2 HHMM", "Umsteigezeit an einer Haltestelle",
     &BefehlUmstieg},
    {"lines-at", "VERZEICHNIS HALTESTELLE VTAG HHMM", "Linien an einer Haltestelle in einer Stunde",
     &BefehlLinienAn},
    {"check", "VERZEICHNIS", "Seitendateien mit ihren Lesern laden", &BefehlPruefen},
    {"nodes", "VERZEICHNIS [HALTESTELLE1 HALTESTELLE2]", "Knotendateien: Knotenzahl und kürzeste Fahrzeit",
     &BefehlKnoten},
    {"search",
     "VERZEICHNIS VON NACH T.M.JJJJ HHMM [--arrival] [--via HALTESTELLE] [--methods A|B|AB] [--sicherheit N] "
     "[--fbx DATEI] [--tarif]",
     "eine Verbindungssuche ohne Fenster (mit --tarif die Fahrpreise jeder Fahrt)", &BefehlSuche},
    {"fbx", "VERZEICHNIS DATEI [--text]", "die Fahrten einer Fahrtenbox (mit --text als Text wie beim Kopieren)", &BefehlFahrtenbox},
    {"search", "VERZEICHNIS --queries DATEI T.M.JJJJ [--methods A|B|AB] [--sicherheit N]",
     "die Abfahrtssuchen einer Anfragedatei (von_id,nach_id,HH:MM:SS je Zeile): frühste Ankunft, Umstiege, "
     "Mikrosekunden",
     &BefehlSucheAnfragen},
    {"gtfs-export", "VERZEICHNIS T.M.JJJJ ZIELORDNER", "die Fahrten eines Tages als GTFS-Feed schreiben",
     &BefehlGtfsExport},
    {"simultaneous", "VERZEICHNIS T.M.JJJJ [--interval N] [--from HHMM] [--to HHMM]",
     "gleichzeitig verkehrende Fahrten je Intervall eines Tages als CSV", &BefehlGleichzeitig},
    {"liste", "VERZEICHNIS LISTE [--verweise]",
     "eine Liste der Listeneditoren (UMSTZEIT, FUSSNOTE, ...) so, wie ihre Tabelle sie zeigt", &BefehlListe},
    {"open", "VERZEICHNIS LINIE VTAG [--types-first] [--now \"T.M.JJJJ HH:MM\"]",
     "die Schlüssel, die das Fahrplanfenster versucht, und der Fahrplan, den es öffnet", &BefehlOeffnen},
    {"hstplan", "VERZEICHNIS LINIE VTAG ZEILE [--layout N] [--pdf DATEI]",
     "der Haltestellenfahrplan einer Zeile: Tabellen, Linienverlauf, Fußnoten und Kennung", &BefehlHStPlan},
    {"abanplan", "VERZEICHNIS HALTESTELLE (--vtage 1,2,3 | --datum T.M.JJJJ) [--ankunft] [--ueber HALTESTELLE] [--pdf DATEI] [--haeufigkeit CSV]",
     "der Abfahrts- und Ankunftsplan einer Haltestelle: Zeit, Art, Linie, Herkunft, Ziel, Fußnoten", &BefehlAbAnPlan},
    {"bildfahrplan", "VERZEICHNIS LINIE VTAG [--von HHMM] [--bis HHMM] [--kurs K] [--pdf DATEI]",
     "der Bildfahrplan einer Linie und eines Tages: Brechpunkte, Fahrten und Zeitachse", &BefehlBildfahrplan},
    {"linienskizze", "VERZEICHNIS LINIEN [--vtag N] [--pdf DATEI] [--leaflet DATEI] [--hst DATEI]",
     "der grafische Linienverlauf von Linien: Routen, platzierte Beschriftungen und Maßstab", &BefehlLinienskizze},
    {"sbq", "--kmz|--yvt DATEI... --koeffizienten DATEI [--tex DATEI]",
     "Schwerbehindertenquotient erhobener Fahrten (SBQ, V(SBQ), SBQ_95), mit --tex der Bericht", &BefehlSBQ},
    {"loops", "VERZEICHNIS", "Fahrtwege je Linie mit ihrer Art (Schleifen- und Stichfahrten)", &BefehlSchleifen},
    {"jobs", "VERZEICHNIS JOBLISTE [--ergebnisse DATEI]",
     "eine Jobliste der Schülerstatistik abarbeiten: Ergebnisse und Statistik", &BefehlJobs},
    {"jobliste", "VERZEICHNIS [--datum T.M.JJJJ] [--ziel DATEI]",
     "eine Jobliste der Schülerstatistik aus Schüler- und Schulliste erstellen: Meldungen und Jobs", &BefehlJobliste},
    {"fahrtenliste", "VERZEICHNIS [--abschnitte ORDNER] [--zeitschichten] [--ohne-anruf]",
     "die Fahrtenliste der Fahrgasterhebung (wie Fahrten.csv), das Protokoll auf stderr", &BefehlFahrtenliste},
    {"vdv", "VERZEICHNIS [--fahrten]",
     "die Tabellen eines VDV-452-Exports (Datei, Datensätze, Zustand), mit --fahrten jede Fahrt mit Zeiten, Texten "
     "und Verlauf",
     &BefehlVDV},
    {"buchplan",
     "VERZEICHNIS LINIE VTAG [--ohne-takte] [--fahrten 2,5] [--zeilen 1-4] [--pdf DATEI] "
     "[--format 1|2|3|4|8 [--out DATEI]]",
     "der Buchfahrplan eines Linienfahrplans: Zeilenarten, Haltestellen, Zellen, Taktspalten, Fußnoten und Kennung",
     &BefehlBuchplan},
    {"kurzplan", "VERZEICHNIS LINIE VTAG ZEILE [--pdf DATEI]",
     "der Kurzfahrplan einer Linie an der Haltestelle einer Zeile: Abfahrten, Ziele, Fußnoten und Kennung",
     &BefehlKurzplan},
    {"fahrzeitheft", "VERZEICHNIS LINIE [--pdf DATEI]",
     "das Fahrzeitheft einer Linie: je Richtung die Zeilen und Spalten der Tabelle", &BefehlFahrzeitheft},
};

std::string Aufruf(const TBefehl& befehl) {
    return "qdtool " + std::string(befehl.Name) + " " + std::string(befehl.Argumente);
}

constexpr std::string_view kStapelAufruf = "qdtool batch DATEI";
constexpr std::string_view kStapelZweck = "die Befehle der Datei, einer je Zeile, in einem Aufruf";

// The usage of every command: on stdout when asked for, on stderr after a wrong call.
void Hilfe(void (*zeile)(const std::string&)) {
    zeile("Aufruf: qdtool BEFEHL ARGUMENTE");
    for (const TBefehl& b : kBefehle) zeile("  " + Aufruf(b) + "    " + std::string(b.Zweck));
    zeile("  " + std::string(kStapelAufruf) + "    " + std::string(kStapelZweck));
    zeile(HaltestellenHilfe);
}

// "--help" or "-h" asks for the usage.
bool IstHilfeSchalter(std::string_view argument) {
    return argument == "--help" || argument == "-h";
}

// The usage of one command (both forms of search) on stdout; false for an unknown command.
bool BefehlsHilfe(const std::string& name) {
    bool bekannt = false;
    for (const TBefehl& b : kBefehle) {
        if (b.Name != name) continue;
        AusgabeZeile("Aufruf: " + Aufruf(b));
        AusgabeZeile("  " + std::string(b.Zweck));
        bekannt = true;
    }
    return bekannt;
}

int Ausfuehren(const std::string& name, const TBefehlsArgumente& argumente) {
    if (std::any_of(argumente.begin(), argumente.end(), IstHilfeSchalter) && BefehlsHilfe(name)) return 0;
    const bool anfrageDatei = std::find(argumente.begin(), argumente.end(), "--queries") != argumente.end();
    for (const TBefehl& befehl : kBefehle) {
        if (befehl.Name != name) continue;
        // Two forms of search: the query file's row answers for --queries (its usage on a wrong call).
        if (befehl.Name == "search" && anfrageDatei != (befehl.Ausfuehren == &BefehlSucheAnfragen)) continue;
        try {
            return befehl.Ausfuehren(argumente);
        } catch (const EAufrufFehler& e) {
            FehlerZeile(e.Message);
            FehlerZeile("Aufruf: " + Aufruf(befehl));
        } catch (const EQdException& e) {
            FehlerZeile(KonsolenMeldungsText(e.Message));
        } catch (const std::exception& e) {
            FehlerZeile(std::string("Fehler: ") + e.what());
        }
        return 1;
    }
    FehlerZeile("Unbekannter Befehl: " + name);
    Hilfe(&FehlerZeile);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    KonsolenMeldungenInstallieren();
    if (argc < 2) {
        FehlerZeile("Kein Befehl angegeben.");
        Hilfe(&FehlerZeile);
        return 1;
    }
    const std::string name = Utf8ZuAnsi(argv[1]);
    if (IstHilfeSchalter(name)) {
        Hilfe(&AusgabeZeile);
        return 0;
    }
    if (name == "batch") {
        if (argc == 3 && IstHilfeSchalter(argv[2])) {
            AusgabeZeile("Aufruf: " + std::string(kStapelAufruf));
            AusgabeZeile("  " + std::string(kStapelZweck));
            return 0;
        }
        if (argc != 3) {
            FehlerZeile("Aufruf: " + std::string(kStapelAufruf));
            return 1;
        }
        return StapelAusfuehren(argv[2], &Ausfuehren);
    }
    TBefehlsArgumente argumente;
    for (int i = 2; i < argc; ++i) argumente.push_back(Utf8ZuAnsi(argv[i]));
    return Ausfuehren(name, argumente);
}
