// qd_beispiel: writes the timetable system of a fictional region into a folder, with the system's own
// writers, so that quorada starts on it and tests and benchmarks have data.
//
//   qd_beispiel ZIELORDNER [--gross N] [--jahr JJJJ]
//
// The default is the small sample (8 lines); --gross N makes a network of N lines for benchmarks. The
// calendar covers the current year (or JJJJ) and the next one; the output depends on nothing else.
//
// Layout below the target folder (the default sub-folders of the extended settings):
//   Version.txt
//   LISTEN\    HALT_1.LST, HALT_2.LST, ..., LINIEN.LST, LINVU.LST, VUNTERN.LST, SONDERTG.LST, FUSSNOTE.LST,
//              UMSTZEIT.LST, UMSTKNOT.LST, EXPLUMST.LST, SPITZUM.LST, TARIFINF.LST, FPREISE.LST,
//              PERIODEN.LST, KOMPLFN.LST, EINSTEIG.LST, EINHUMDR.LST, ABBER.LST, SHORTCUT.LST, LININFO.LST
//   DATA\      KALENDER.TXT, HStKoor.dat, HStTarif.dat, FPANMERK.TXT, BRP.DAT, StutzPkt.dat, HStAbst.dat,
//              GLDAT.TXT, GLEISE.CSV, FARBSYS.TXT, FARBUSR.TXT, HSTPNBUSNETZ.TXT, GRAFINFO.TXT, SCHULTG.TXT,
//              FahrtTs.dat, AUSSPRACHE.TXT, HSTEIGEN.TXT, FEIERTAG.fts (holiday scheme),
//              Zugang.ind/.dat, AbBPlan.ind/.dat, Tunnel\TunnelHBF.pdf
//   SYSTEM\    Qd.sch
//   PLAENE\    ALLE-LFP.GFP, ALLE-LFP.IND
//   TABELLEN\  HALTSTEL.TAB, LINIEN.TAB (from the line timetables), KNOTEN.IND, KNOTEN.AJM
//   STRASSEN\  STRASSEN.STR, KRANKENH.STR, EIGENE.STR, ORTE.STR, STTEILE.TXT
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/Codepage.h"
#include "foundation/Dateien.h"
#include "foundation/Datum.h"
#include "foundation/Fehler.h"
#include "foundation/LinienList.h"
#include "foundation/Pfade.h"
#include "foundation/QDSRecordTypen.h"
#include "foundation/Text1252.h"
#include "foundation/Zahltexte.h"
#include "planner/AdjazenzMatrix.h"
#include "settings/ErweiterteEinstellungen.h"
#include "settings/OptionsFile.h"
#include "timetable/Betreiber.h"
#include "timetable/Fussnoten.h"
#include "timetable/Gesamtfahrplan.h"
#include "timetable/Haltestellen.h"
#include "timetable/HaltestellenKoordinaten.h"
#include "timetable/Linien.h"
#include "timetable/LinienPlan.h"
#include "timetable/QuoradaKalender.h"
#include "timetable/StopListeSchreiben.h"
#include "tools/beispiel/BeispielKalender.h"
#include "tools/beispiel/BeispielNetz.h"
#include "tools/beispiel/BeispielPlaene.h"
#include "tools/beispiel/BeispielSeitendateien.h"
#include "tools/beispiel/BeispielSeitentabellen.h"
#include "tools/beispiel/BeispielStationsplaene.h"
#include "tools/beispiel/BeispielStrassen.h"
#include "tools/beispiel/BeispielTabellen.h"
#include "tools/beispiel/BeispielTarif.h"
#include "tools/beispiel/BeispielTarifInfo.h"
#include "tools/beispiel/BeispielUmsteigen.h"
#include "tools/qdtool/KonsolenMeldungen.h"

namespace fs = std::filesystem;

namespace {

// Stops per stop-list file; a large network is spread over HALT_1.LST, HALT_2.LST, ...
constexpr int HaltestellenJeDatei = 4000;

struct TZiel {
    std::string Ordner;  // the timetable-system folder, with "\" at the end
    std::string Listen, Daten, Plaene, Tabellen, Strassen;
};

struct TAufruf {
    std::string Ordner;
    int Gross = 0;  // 0: the small sample
    int Jahr = 0;   // 0: the current year
};

[[noreturn]] void Abbruch(const std::string& text) {
    FehlerZeile(text);
    std::exit(1);
}

[[noreturn]] void AufrufFehler(const std::string& text) {
    FehlerZeile(text);
    FehlerZeile("Aufruf: qd_beispiel ZIELORDNER [--gross N] [--jahr JJJJ]");
    std::exit(1);
}

int ZahlArgument(const std::string& name, const char* text, int min, int max) {
    int wert = 0;
    if (!GanzeZahlLesen(Utf8ZuAnsi(text), wert) || wert < min || wert > max)
        AufrufFehler("Ungültiger Wert für " + name + ": " + Utf8ZuAnsi(text));
    return wert;
}

TAufruf AufrufLesen(int argc, char** argv) {
    TAufruf aufruf;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--gross" || arg == "--jahr") {
            if (i + 1 >= argc) AufrufFehler("Wert fehlt nach " + arg + ".");
            if (arg == "--gross")
                aufruf.Gross = ZahlArgument(arg, argv[++i], 1, 9999);
            else
                aufruf.Jahr = ZahlArgument(arg, argv[++i], 1900, 9997);
        } else if (!arg.empty() && arg[0] == '-') {
            AufrufFehler("Unbekannte Option: " + Utf8ZuAnsi(arg));
        } else if (aufruf.Ordner.empty()) {
            aufruf.Ordner = arg;
        } else {
            AufrufFehler("Mehr als ein Zielordner angegeben.");
        }
    }
    if (aufruf.Ordner.empty()) AufrufFehler("Kein Zielordner angegeben.");
    return aufruf;
}

TZiel OrdnerAnlegen(const std::string& ordner) {
    std::error_code ec;
    const fs::path wurzel = fs::absolute(fs::path(ordner), ec).lexically_normal();
    if (ec) Abbruch("Ordner " + Utf8ZuAnsi(ordner) + " ist ungültig: " + Utf8ZuAnsi(ec.message()));
    TErweiterteEinstellungen einstellungen;
    einstellungen.SetDefaults();
    TZiel ziel;
    ziel.Ordner = PfadZuText(wurzel);
    if (ziel.Ordner.empty() || ziel.Ordner.back() != '\\') ziel.Ordner += '\\';
    ziel.Listen = ziel.Ordner + einstellungen.LSTPath;
    ziel.Daten = ziel.Ordner + einstellungen.DATPath;
    ziel.Plaene = ziel.Ordner + einstellungen.LFPPath;
    ziel.Tabellen = ziel.Ordner + einstellungen.TABPath;
    ziel.Strassen = ziel.Ordner + einstellungen.STRPath;
    for (const std::string& unterordner :
         {ziel.Listen, ziel.Daten, ziel.Plaene, ziel.Tabellen, ziel.Strassen}) {
        fs::create_directories(DateiPfad(unterordner), ec);
        if (ec) Abbruch("Ordner " + unterordner + " kann nicht angelegt werden: " + Utf8ZuAnsi(ec.message()));
    }
    return ziel;
}

void DateiEntfernen(const std::string& textPfad) {
    std::error_code ec;
    fs::remove(DateiPfad(textPfad), ec);
    if (ec) throw EInOutError(textPfad, "Die Datei kann nicht entfernt werden.");
}

// ---- stops ----

std::unique_ptr<THaltestelle> Haltestelle(const TBeispielHaltestelle& b, int nummer) {
    auto h = std::make_unique<THaltestelle>();
    h->Nummer = nummer;
    h->Name = b.Name;
    h->Langname = b.Langname;
    h->Zielname = b.Zielname;
    h->Flags = b.Flags;
    h->Zugangsplan = b.Zugangsplan;
    h->AbfahrtsbereichePlan = b.AbfahrtsbereichePlan;
    h->Tunnelplan = b.Tunnelplan;
    if (b.Name.empty() || b.Name[0] != '^') h->HStID = std::to_string(10000 + nummer);
    if (!b.Linien.empty()) {
        std::string text;
        for (const std::string& linie : b.Linien) text += (text.empty() ? "" : ",") + linie;
        h->Linien = std::make_unique<TLinienList>();
        h->Linien->SetCommaText(text);
    }
    return h;
}

// HALT_1.LST, HALT_2.LST, ...; stop-list files left over from a larger network are removed, as the loader
// reads on until the first missing number.
void HaltestellenSchreiben(const TZiel& ziel, const TBeispielNetz& netz) {
    const int anzahl = static_cast<int>(netz.Haltestellen.size()) - 1;
    int datei = 0;
    for (int erste = 1; erste <= anzahl; erste += HaltestellenJeDatei) {
        THaltestellen liste;
        liste.Add(std::make_unique<THaltestelle>());
        for (int nr = erste; nr < erste + HaltestellenJeDatei && nr <= anzahl; ++nr)
            liste.Add(Haltestelle(netz.Haltestellen[static_cast<std::size_t>(nr)], nr));
        StopListeSchreiben(ziel.Listen + "HALT_" + std::to_string(++datei) + ".LST", liste);
    }
    for (int alt = datei + 1; DateiExistiert(ziel.Listen + "HALT_" + std::to_string(alt) + ".LST"); ++alt)
        DateiEntfernen(ziel.Listen + "HALT_" + std::to_string(alt) + ".LST");
}

void KoordinatenSchreiben(const TZiel& ziel, const TBeispielNetz& netz) {
    std::string inhalt;
    for (std::size_t nr = 1; nr < netz.Haltestellen.size(); ++nr) {
        const TBeispielHaltestelle& h = netz.Haltestellen[nr];
        if (h.X < 0 || h.Y < 0 || (!h.Name.empty() && h.Name[0] == '^')) continue;
        inhalt += HStKoor::Datensatz(static_cast<std::int32_t>(nr), h.X, h.Y);
    }
    GanzeDateiSchreiben(ziel.Daten + "HStKoor.dat", inhalt);
}

// ---- lines and operators ----

void LinienSchreiben(const TZiel& ziel, const TBeispielNetz& netz) {
    TLinienliste linien;
    for (const TBeispielLinie& l : netz.Linien) {
        auto rec = std::make_unique<TLinienlisteRec>();
        rec->LINIE = l.Name;
        rec->EXTLIN = l.Name;
        rec->VMITTEL = l.VMittel;
        rec->Aktiv = true;
        rec->KURZVERL = AnsiZuOem(l.Kurzverlauf);  // the file holds it in the DOS code page
        linien.LinieHinzufugen(std::move(rec));
    }
    linien.SaveToFile(ziel.Listen + "LINIEN.LST");

    TLinienVerkehrsunternehmenListe linienVU;
    for (const TBeispielLinie& l : netz.Linien) {
        auto rec = std::make_unique<TLinienVerkehrsunternehmen>();
        rec->LINIE = l.Name;
        for (const std::string& vu : l.VU) rec->VU.Add(vu);
        linienVU.Add(std::move(rec));
    }
    linienVU.Save(ziel.Listen + "LINVU.LST");

    TVerkehrsunternehmenListe betreiber;
    for (const TBeispielBetreiber& b : netz.Betreiber) {
        auto rec = std::make_unique<TVerkehrsunternehmen>();
        rec->VU = b.VU;
        rec->ABK = b.ABK;
        rec->NAME = b.NAME;
        rec->STRASSE = b.STRASSE;
        rec->ORT = b.ORT;
        rec->TEL = b.TEL;
        rec->FAX = b.FAX;
        rec->EMAIL = b.EMAIL;
        rec->WWW = b.WWW;
        betreiber.Add(std::move(rec));
    }
    betreiber.Save(ziel.Listen + "VUNTERN.LST");
}

// ---- calendar, special days and footnotes ----

void KalenderSchreiben(const TZiel& ziel, int jahr) {
    TQDSSondertage sondertage(0, &QDSRecErzeugen<TQDSSondertag>);
    sondertage.DOSKonvertierung = true;
    for (const TBeispielSondertag& s : BeispielSondertage()) {
        auto rec = std::make_unique<TQDSSondertag>();
        rec->KALB = std::string(1, static_cast<char>('A' + (s.Nummer - 1) % 26));
        rec->STAG = s.Nummer;
        rec->NAME = s.Name;
        sondertage.Add(std::move(rec));
    }
    sondertage.SaveToFile(ziel.Listen + "SONDERTG.LST");

    TQuoradaKalender kalender;
    kalender.DateinameSetzen(ziel.Daten + "KALENDER.TXT");
    const auto tage = BeispielKalender(jahr);
    kalender.AlleZeilenSchreiben(tage.get());
}

void FussnotenSchreiben(const TZiel& ziel) {
    TFussnoten fussnoten;
    auto schule = std::make_unique<TFussnote>();
    schule->FN = FussnoteSchultage;
    schule->BU = 'S';
    schule->TEXT = "verkehrt nur an Schultagen";
    BetriebstageTextLesen(std::to_string(SondertagSchultag), schule->ST1, schule->Negation1);
    fussnoten.Add(std::move(schule));
    auto ast = std::make_unique<TFussnote>();
    ast->FN = FussnoteAnrufSammeltaxi;
    ast->BU = 'A';
    ast->TEXT = "Anruf-Sammeltaxi: Fahrtwunsch bis 30 Minuten vor Abfahrt unter 09998 2030-30 anmelden";
    fussnoten.Add(std::move(ast));
    fussnoten.Save(ziel.Listen + TFussnoten::Dateiname);
}

// ---- version data ----

void VersionSchreiben(const TZiel& ziel, const TBeispielNetz& netz, int jahr) {
    const std::string datei = ziel.Ordner + "Version.txt";
    DateiEntfernen(datei);  // written afresh, no key of an older file stays
    TOptionsFile version(datei, false);
    const std::string j = std::to_string(jahr);
    version.WriteString("Revision", j + ".001");
    version.WriteString("Geltungszeit", j);
    version.WriteString("GeltungszeitLang", "Jahresfahrplan " + j);
    version.WriteString("AusgabeZeitlich", "Fahrplan " + j);
    version.WriteString("AusgabeInhaltlich", netz.Region);
    version.WriteString("Schlussel", netz.Region + " " + j);
    version.WriteInteger("ZMKAusgabe", 0);
    version.WriteString("Heimatort", netz.Heimatort);
    version.WriteString("Kreiskuerzel", netz.Kreiskuerzel);
    version.WriteInteger("DefTarifPeriode", -1);
    version.WriteString("HauptfensterHinweis",
                        "Beispieldaten einer erfundenen Region - keine echten Fahrpläne");
    version.Save();
}

// ---- line timetables ----

struct TPlanZahlen {
    int Plaene = 0;
    int Fahrten = 0;
};

// Every plan written is also handed to the transfer tables.
TPlanZahlen PlaeneSchreiben(const TZiel& ziel, const TBeispielNetz& netz, int jahr,
                            TBeispielTabellen& tabellen) {
    // The plans refer to the stop list as the loader reads it back from the files just written.
    THaltestellen haltestellen;
    haltestellen.LoadFromFile(ziel.Listen + HaltestellenListenMuster);

    TPlanZahlen zahlen;
    TGesamtfahrplan gesamt(&haltestellen);
    gesamt.Erzeugen(ziel.Plaene);
    // One write bracket around all plans.
    const bool geschrieben = gesamt.SchreibKlammer([&] {
        for (const TBeispielLinie& linie : netz.Linien) {
            for (char richtung : {'H', 'R'}) {
                for (int vtag = 1; vtag <= 3; ++vtag) {
                    auto plan =
                        BeispielPlan(netz, linie, richtung, vtag, std::to_string(jahr), &haltestellen);
                    if (!plan) continue;
                    if (!gesamt.LinienPlanSchreiben(*plan))
                        throw EInOutError(gesamt.GetDatenDatei(), "Linienplan " + plan->GetLinieVTag() +
                                                                      " kann nicht geschrieben werden.");
                    tabellen.PlanAufnehmen(*plan);
                    ++zahlen.Plaene;
                    zahlen.Fahrten += plan->GetFahrtenAnzahl();
                }
            }
        }
        return true;
    });
    if (!geschrieben)
        throw EInOutError(gesamt.GetDatenDatei(), "Die Linienpläne können nicht geschrieben werden.");
    gesamt.Close();
    return zahlen;
}

// The node files of search method A (node index and adjacency matrix) in the tables folder, built from
// the plans just written. The all-pairs step grows with the cube of the nodes, so a large benchmark
// network beyond MaxKnotenFurMatrix nodes goes without them.
constexpr int MaxKnotenFurMatrix = 1000;

void KnotenDateienSchreiben(const TZiel& ziel) {
    THaltestellen haltestellen;
    haltestellen.LoadFromFile(ziel.Listen + HaltestellenListenMuster);
    int knoten = 0;
    for (int i = 0; i < haltestellen.Count(); ++i) {
        const THaltestelle* h = haltestellen.Items(i);
        if (h && h->Linien && h->Linien->Count() > 0) ++knoten;
    }
    if (knoten > MaxKnotenFurMatrix) {
        AusgabeZeile("Knotendateien ausgelassen: " + std::to_string(knoten) + " Knoten.");
        return;
    }
    TGesamtfahrplan gesamt(&haltestellen);
    gesamt.OrdnerOeffnen(ziel.Plaene);
    TAdjazenzMatrix matrix;
    TAdjazenzMatrixErstellenControls controls;
    const bool erstellt = matrix.Erstellen(ziel.Tabellen, gesamt, controls);
    gesamt.Close();
    if (!erstellt) throw EInOutError(ziel.Tabellen + "KNOTEN.AJM", controls.Zeilen.back());
}

}  // namespace

int main(int argc, char** argv) {
    KonsolenMeldungenInstallieren();
    const TAufruf aufruf = AufrufLesen(argc, argv);
    int jahr = aufruf.Jahr;
    if (jahr == 0) {
        int monat = 0, tag = 0, wochentag = 0;
        HeuteZerlegen(jahr, monat, tag, wochentag);
    }
    try {
        TBeispielNetz netz = aufruf.Gross > 0 ? GrossesNetz(aufruf.Gross) : KleinesNetz();
        StationsplanSchluesselSetzen(netz);
        const TZiel ziel = OrdnerAnlegen(aufruf.Ordner);
        HaltestellenSchreiben(ziel, netz);
        KoordinatenSchreiben(ziel, netz);
        LinienSchreiben(ziel, netz);
        KalenderSchreiben(ziel, jahr);
        FussnotenSchreiben(ziel);
        VersionSchreiben(ziel, netz, jahr);
        UmsteigeListenSchreiben(ziel.Listen, netz);
        TarifInfoSchreiben(ziel.Listen, netz);
        FahrpreiseSchreiben(ziel.Listen, jahr);
        TarifdatenSchreiben(ziel.Daten, netz);
        StrassenSchreiben(ziel.Strassen, netz);
        SeitendateienSchreiben(ziel.Ordner, ziel.Listen, ziel.Daten);
        SeitentabellenSchreiben(ziel.Listen, ziel.Daten, netz, jahr);
        StationsplaeneSchreiben(ziel.Daten, netz);
        TBeispielTabellen tabellen;
        const TPlanZahlen zahlen = PlaeneSchreiben(ziel, netz, jahr, tabellen);
        tabellen.Schreiben(ziel.Tabellen, netz);
        KnotenDateienSchreiben(ziel);
        if (KonsolenFehlerAnzahl() > 0) Abbruch("Das Beispielsystem ist unvollständig (siehe Meldungen).");
        AusgabeZeile("Beispielsystem " + netz.Region + " " + std::to_string(jahr) + " in " +
                     Utf8ZuAnsi(aufruf.Ordner) + ": " + std::to_string(netz.Haltestellen.size() - 1) +
                     " Haltestellen, " + std::to_string(netz.Linien.size()) + " Linien, " +
                     std::to_string(zahlen.Plaene) + " Linienpläne, " + std::to_string(zahlen.Fahrten) +
                     " Fahrten.");
    } catch (const EQdException& e) {
        Abbruch(e.Message);
    } catch (const std::exception& e) {
        Abbruch(std::string("Fehler: ") + e.what());
    }
    return 0;
}
