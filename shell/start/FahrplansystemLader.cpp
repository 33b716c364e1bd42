/*
 * Builds the loader's ordered steps once, in the constructor, each pairing a file path with a
 * message kind, a text, flags and a reader closure, and runs them in Laden. Laden registers the
 * tariff calculators, then walks the steps: a step marked NurWennVorhanden is skipped when its
 * file is absent, any other runs through SchrittFehler, and a failure goes to FehlerMelden, which
 * records it and asks the user. The answer mrAbort returns at once; otherwise NachDemLaden sets
 * the calendar file, checks the street category files and fills the street readers' environment.
 * The order matters where a reader uses an object an earlier step filled.
 */
#include "shell/start/FahrplansystemLader.h"

#include <filesystem>
#include <optional>

#include "fares/DynTarifPlan.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/druck/Sonderzeichentabelle.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/fahrt/TarifStreckenRechner.h"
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
#include "timetable/haltestellen/StutzpunktStrecken.h"
#include "timetable/kalender/AnzeigeSchultage.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/kalender/Sondertage.h"
#include "timetable/linien/Betreiber.h"
#include "timetable/linien/Einstiegshinweise.h"
#include "timetable/linien/FahrtenTeilstrecken.h"
#include "timetable/linien/LinienInfos.h"
#include "timetable/linien/NachtBusNetzDateien.h"
#include "timetable/plaene/Gesamtfahrplan.h"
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

namespace {

// The tariff system whose fares the program uses.
constexpr const char* kTarifsystem = "RUR";

// False for an empty path, a missing or unreadable file and a file of zero bytes; the error_code
// overload of file_size reports failure in ec instead of throwing, so a missing street file never
// raises here.
bool DateiLesbarUndNichtLeer(const std::string& pfad) {
    if (pfad.empty()) return false;
    std::error_code ec;
    const auto groesse = std::filesystem::file_size(DateiPfad(pfad), ec);
    return !ec && groesse > 0;
}

std::string MitTrenner(std::string ordner) {
    if (!ordner.empty() && ordner.back() != '\\' && ordner.back() != '/') ordner += '\\';
    return ordner;
}

// Runs the step's reader; the cause when it failed, the file named where the error does not name it.
std::optional<std::string> SchrittFehler(const TLadeSchritt& schritt) {
    // EQdException is caught first and its Message is used as it stands, while any other
    // std::exception gets the step's file appended in brackets and anything else becomes a fixed
    // text with the file; a step without a reader counts as a success.
    try {
        if (schritt.Lesen) schritt.Lesen();
    } catch (const EQdException& ex) {
        return ex.Message;
    } catch (const std::exception& ex) {
        return std::string(ex.what()) + " (" + schritt.Datei + ")";
    } catch (...) {
        return "Unbekannter Fehler (" + schritt.Datei + ")";
    }
    return std::nullopt;
}

}  // namespace

// Starts from the defaults and takes each non-empty setting as it stands; no separator is added
// here, so a setting must end with one, as the defaults do.
TLadeOrdner TLadeOrdner::Aus(const TErweiterteEinstellungen& e) {
    TLadeOrdner o;
    if (!e.LSTPath.empty()) o.LSTPath = e.LSTPath;
    if (!e.DATPath.empty()) o.DATPath = e.DATPath;
    if (!e.TABPath.empty()) o.TABPath = e.TABPath;
    if (!e.LFPPath.empty()) o.LFPPath = e.LFPPath;
    if (!e.STRPath.empty()) o.STRPath = e.STRPath;
    return o;
}

// FProgrammordner gets its separator before SchritteAufbauen runs in the body, because every step
// path is the program folder joined directly with a sub-folder and a file name.
TFahrplansystemLader::TFahrplansystemLader(const std::string& programmordner, const TLadeOrdner& ordner)
    : FProgrammordner(MitTrenner(programmordner)), FOrdner(ordner) {
    SchritteAufbauen();
}

// Names the folder of the store files for display; step 44 captures this text when the steps are
// built and raises it when ALLE-LFP.GFP or ALLE-LFP.IND is missing.
std::string TFahrplansystemLader::GesamtfahrplanFehltText() const {
    return "Gesamtfahrplan oder Gesamtfahrplanindex nicht im Verzeichnis " +
           PfadFuerAnzeige(FProgrammordner + FOrdner.LFPPath) + " gefunden.";
}

// The step texts end with a carriage return, so the cause starts on its own line in the message.
std::string TFahrplansystemLader::Meldungstext(const TLadeSchritt& schritt, const std::string& ursache) {
    return schritt.Text + ursache;
}

// The readers reach the global objects when a step runs, not when the steps are built.
void TFahrplansystemLader::SchritteAufbauen() {
    // The folder paths are built once here and captured by value in each reader, so a reader
    // refers neither to these locals nor to the loader.
    const std::string L = FProgrammordner + FOrdner.LSTPath;
    const std::string D = FProgrammordner + FOrdner.DATPath;
    const std::string T = FProgrammordner + FOrdner.TABPath;
    const std::string P = FProgrammordner + FOrdner.LFPPath;
    // The same tariff/info file feeds steps 23, 24, 31, 32 and 36 to 38, each reading its own part
    // of it into a different object.
    const std::string tarifInfo = TarifInfoDateiPfad(L);
    auto& s = FSchritte;
    // Emptied first so that building again does not append a second set of steps.
    s.clear();
    // Returns a reference into the vector; a later push_back may move the elements, so each caller
    // sets its step's flags right after its own call and before the next one.
    auto neu = [&](int nr, std::string datei, TMeldungsArt art, std::string text,
                   std::function<void()> lesen) -> TLadeSchritt& {
        TLadeSchritt schritt;
        schritt.Nummer = nr;
        schritt.Datei = std::move(datei);
        schritt.Art = art;
        schritt.Text = std::move(text);
        schritt.Lesen = std::move(lesen);
        s.push_back(std::move(schritt));
        return s.back();
    };
    const std::string linien = L + "LINIEN.LST";
    neu(1, linien, mdFehler, "Fehler beim Lesen der Linienliste " + linien + ":\r",
        [linien] { Linienliste->Load(linien); });
    const std::string linvu = L + "LINVU.LST";
    neu(2, linvu, mdWarnung, "Fehler beim Lesen der Linienverkehrsunternehmen (" + linvu + "):\r",
        [linvu] { Linienliste->LinienVUEinlesen(linvu); });
    auto& halt = neu(3, L + HaltestellenListenMuster, mdFehler, "Fehler beim Lesen der Haltestellenliste:\r",
                     [L] { Haltestellen->LoadFromFile(L + HaltestellenListenMuster); });
    // A failure of the stop list switches both journey planning and the timetable windows off.
    halt.AuskunftAus = halt.FahrplaeneAus = true;
    neu(4, D + "HStKoor.dat", mdWarnung, "Fehler beim Lesen der Haltestellenkoordinaten:\r",
        [D] { Haltestellen->LoadKoordinaten(D + "HStKoor.dat"); });
    neu(5, D + "BRP.DAT", mdWarnung, "Fehler beim Lesen der Brechpunktdatei:\r",
        [D] { Haltestellen->LoadBrechpunkte(D + "BRP.DAT"); });
    neu(6, L + "VUNTERN.LST", mdWarnung, "Fehler beim Lesen der Verkehrsunternehmen:\r",
        [L] { VerkehrsunternehmenListe->Load(L + "VUNTERN.LST"); });
    neu(7, D + "StutzPkt.dat", mdWarnung, "Fehler beim Lesen der Stützpunktstrecken:\r",
        [D] { StutzpunktStrecken->LoadFromFile(D + "StutzPkt.dat"); });
    neu(8, L + "UMSTZEIT.LST", mdFehler, "Fehler beim Lesen der Umsteigezeitenliste:\r",
        [L] { Umsteigezeiten->LoadFromFile(L + "UMSTZEIT.LST"); });
    // The line information texts have no file of their own: the table is only emptied.
    neu(9, {}, mdWarnung, "Fehler beim Lesen der Linieninformationstexte:\r", [] { LinienInfos->Clear(); });
    neu(10, L + "EXPLUMST.LST", mdWarnung, "Fehler beim Lesen der Explizit-Umsteigen-Liste:\r",
        [L] { ExplizitUmsteigen->LoadFromFile(L + "EXPLUMST.LST"); });
    neu(11, L + "PERIODEN.LST", mdWarnung, "Fehler beim Lesen der Perioden-Liste:\r",
        [L] { FussnotenPerioden->LoadFromFile(L + "PERIODEN.LST"); });
    neu(12, L + "UMSTKNOT.LST", mdWarnung, "Fehler beim Lesen der Umsteigeknotenliste:\r",
        [L] { Umsteigeknoten->LoadFromFile(L + "UMSTKNOT.LST"); });
    neu(13, L + "SHORTCUT.LST", mdWarnung, "Fehler beim Lesen der Streckenabkürzungen:\r",
        [L] { StreckenAbkurzungen->LoadFromFile(L + "SHORTCUT.LST"); });
    neu(14, D + "HStTarif.dat", mdWarnung, "Fehler beim Lesen der Haltestellen-Tarifdatei:\r",
        [D] { Haltestellen->LoadTarifdaten(D + "HStTarif.dat"); });
    neu(15, D + "HStAbst.dat", mdWarnung, "Fehler beim Lesen der Haltestellenabstände-Datei:\r",
        [D] { Haltestellen->LoadAbstande(D + "HStAbst.dat"); });
    // The index is sorted only after the load succeeded; when LoadFromFile throws, IdxSortAll is
    // skipped and the whole step is reported as failed.
    neu(16, L + "FUSSNOTE.LST", mdFehler, "Fehler beim Lesen der Fußnotenliste:\r", [L] {
        Fussnoten->LoadFromFile(L + "FUSSNOTE.LST");
        Fussnoten->IdxSortAll();
    });
    neu(17, L + "KOMPLFN.LST", mdWarnung, "Fehler beim Lesen der komplementären Fußnoten:\r",
        [L] { KomplFussnoten->LoadFromFile(L + "KOMPLFN.LST"); });
    neu(18, L + "SONDERTG.LST", mdFehler, "Fehler beim Lesen der Sondertageliste:\r",
        [L] { Sondertage->Load(L + "SONDERTG.LST"); });
    neu(19, D + "FPANMERK.TXT", mdWarnung, "Fehler beim Lesen der Fahrplananmerkungen:\r",
        [D] { FahrplanAnmerkungen->LoadFromFile(D + "FPANMERK.TXT"); });
    // A step marked NurWennVorhanden whose file is absent is skipped without a message but still
    // advances the bars, since both other skipping flags stay false.
    neu(20, D + "HSTPNBUSNETZ.TXT", mdWarnung,
        "Fehler beim Lesen der Haltestellenfahrplannachtbusnetzplandateinamen:\r",
        [D] { HStPlanNachtBusNetzDateien->LoadFromFile(D + "HSTPNBUSNETZ.TXT"); })
        .NurWennVorhanden = true;
    neu(21, D + "HSTPVULIN.TXT", mdWarnung, "Fehler beim Lesen der Haltestellenfahrplan-VU-Linien:\r", [D] {
        HStPlanVULinien->LoadFromFile(D + "HSTPVULIN.TXT");
    }).NurWennVorhanden = true;
    neu(22, D + "SCHULTG.TXT", mdWarnung, "Fehler beim Lesen der Anzeige-Schultage:\r",
        [D] { AnzeigeSchultage->Load(D + "SCHULTG.TXT"); });
    neu(23, tarifInfo, mdWarnung, "Fehler beim Lesen der Nahbereichssonderregelungsstrecken:\r",
        [tarifInfo] { NahbereichsSonderregelungsStrecken->LoadFromFile(tarifInfo); });
    neu(24, tarifInfo, mdWarnung, "Fehler beim Lesen der Teilstreckensonderregelungsstrecken:\r",
        [tarifInfo] { TeilstreckenSonderregelungsStrecken->LoadFromFile(tarifInfo); });
    neu(25, L + "EINSTEIG.LST", mdWarnung, "Fehler beim Lesen der Einstiegshinweiseliste:\r",
        [L] { Einstiegshinweise->LoadFromFile(L + "EINSTEIG.LST"); });
    neu(26, L + "ABBER.LST", mdWarnung, "Fehler beim Lesen der Abfahrtsbereichsliste:\r",
        [L] { AbBereichListe->LadenWennVorhanden(L + "ABBER.LST"); });
    neu(27, L + "EINHUMDR.LST", mdWarnung, "Fehler beim Lesen der Einstiegshinweise-Umdrehen-Liste:\r",
        [L] { EinstiegshinweisUmdrehen->LoadFromFile(L + "EINHUMDR.LST"); });
    neu(28, L + "SPITZUM.LST", mdWarnung, "Fehler beim Lesen der Liste mit barrierefreien Spitzumstiegen:\r",
        [L] { BarrierefreieSpitzumstiege->LoadFromFile(L + "SPITZUM.LST"); })
        .NurWennVorhanden = true;
    neu(29, L + TFahrpreise::DateiName, mdWarnung, "Fehler beim Lesen der Fahrpreise:\r",
        [L] { Fahrpreise->LoadFromFile(L + TFahrpreise::DateiName, kTarifsystem); });
    neu(30, D + "HSTEIGEN.TXT", mdWarnung, "Fehler beim Lesen der Haltestellenausstattungen:\r",
        [D] { HaltestellenAusstattungen->LoadFromFile(D + "HSTEIGEN.TXT"); });
    neu(31, tarifInfo, mdWarnung, "Fehler beim Lesen der Tarif/Info-Datei (Linienmerkmale):\r",
        [tarifInfo] { LinienMerkmale->LoadFromFile(tarifInfo); });
    neu(32, tarifInfo, mdWarnung, "Fehler beim Lesen der Tarif/Info-Datei (Freie Tarifzonen):\r",
        [tarifInfo] { TarifzonenErganzungen->LoadFromFile(tarifInfo); });
    // Without the platform file list neither platform step runs and the bars do not advance for them.
    auto& gleisDateien = neu(33, D + "GLDAT.TXT", mdWarnung, "Fehler beim Lesen der Gleisdateiliste:\r",
                             [D] { GleisDateien->LoadFromFile(D + "GLDAT.TXT"); });
    // GLDAT.TXT is also the precondition of step 34, so when it is absent both steps are skipped
    // without advancing and the bar ends two short, at 43 of 46.
    gleisDateien.NurWennVorhanden = gleisDateien.OhneDateiKeinFortschritt = true;
    // Its Datei is the data folder, so a message names the folder; it reads with the file list
    // that step 33 loaded, which is why it follows that step.
    auto& gleise = neu(34, D, mdWarnung, "Fehler beim Lesen der Gleisangaben:\r",
                       [D] { GleisAngaben->DateienLesen(D, *GleisDateien); });
    gleise.NurWennVorhanden = gleise.OhneDateiKeinFortschritt = true;
    // Laden tests Voraussetzung in place of Datei whenever it is set, so this step depends on the
    // file list and not on the folder.
    gleise.Voraussetzung = D + "GLDAT.TXT";
    neu(35, D + "FARBSYS.TXT", mdWarnung,
        "Fehler beim Lesen der Farbtabellen (System- und/oder Benutzerfarben): \r",
        [D] { FarbTabellen->LoadFromFiles(D + "FARBSYS.TXT", D + "FARBUSR.TXT"); });
    neu(36, tarifInfo, mdWarnung, "Fehler beim Lesen der Tarif/Info-Datei (Sonderlinien):\r",
        [tarifInfo] { Sonderlinien->LoadFromFile(tarifInfo); });
    neu(37, tarifInfo, mdWarnung,
        "Fehler beim Lesen der Tarif/Info-Datei (Deaktivierbare Umsteigehaltestellen):\r",
        [tarifInfo] { DeaktivierbareUmsteigeHaltestellen->LoadFromFile(tarifInfo); });
    neu(38, tarifInfo, mdWarnung, "Fehler beim Lesen der Tarif/Info-Datei (Besondere Linien):\r",
        [tarifInfo] { BesondereLinien->LoadFromFile(tarifInfo); });
    const std::string grafInfo = D + "GRAFINFO.TXT";
    neu(39, grafInfo, mdWarnung,
        "Fehler beim Lesen der Informationsgrafikdefinitionen aus " + PfadFuerAnzeige(grafInfo) + ":\r",
        [grafInfo] { InfoGrafiken->Load(grafInfo); });
    neu(40, D + "FahrtTs.dat", mdWarnung, "Fehler beim Lesen der Fahrten-Tarifteilstrecken:\r", [D] {
        FahrtenTeilstrecken->LoadFromFile(D + "FahrtTs.dat");
    }).NurWennVorhanden = true;
    // The pronunciations of stop names, read after the trip partial routes without a step of their own.
    auto& aussprachen =
        neu(0, D + "AUSSPRACHE.TXT", mdWarnung, "Fehler beim Lesen der Haltestellenaussprachen:\r",
            [D] { HStAussprachen->LoadFromFile(D + "AUSSPRACHE.TXT"); });
    // Number 0 and OhneFortschritt keep this reading off the bars whether it runs, fails or is
    // skipped; a failure still shows a message and records 0 among the failed steps.
    aussprachen.NurWennVorhanden = aussprachen.OhneFortschritt = true;
    neu(41, D + "ExtMID.txt", mdWarnung, "Fehler beim Lesen der externen Master-ID-Liste:\r", [D] {
        Haltestellen->LoadExterneMasterIDs(D + "ExtMID.txt");
    }).NurWennVorhanden = true;
    // LinienEigenheiten is built from the line table and BesondereLinien, which step 38 filled
    // earlier in the list; a failure of either call switches journey planning off.
    neu(42, T + "LINIEN.TAB", mdFehler, "Fehler beim Lesen der Linientabelle:\r", [T] {
        LinienTabelle->LoadFromFile(T + "LINIEN.TAB");
        LinienEigenheiten->Aufbauen(LinienTabelle, BesondereLinien);
    }).AuskunftAus = true;
    neu(43, T + "HALTSTEL.TAB", mdFehler, "Fehler beim Lesen der Haltestellentabelle:\r", [T] {
        HaltestellenTabelle->LoadFromFile(T + "HALTSTEL.TAB");
    }).AuskunftAus = true;
    // The text is built once and captured by value, so the reader raises it without reaching back
    // into the loader.
    const std::string fehlt = GesamtfahrplanFehltText();
    auto& store = neu(44, P + "ALLE-LFP.GFP", mdFehler, "Fehler beim Initialisieren des Gesamtfahrplans:\r",
                      [P, fehlt] {
                          // Any store opened before is closed first, so it is closed even when the
                          // file check below fails.
                          Gesamtfahrplan->Close();
                          const std::string daten = P + "ALLE-LFP.GFP";
                          const std::string index = P + "ALLE-LFP.IND";
                          // Both files must exist; if either is missing, the raised error carries
                          // the prepared text as its Message, naming the store's folder.
                          if (!DateiExistiert(daten) || !DateiExistiert(index)) {
                              EInOutError fehler(index, fehlt);
                              fehler.Message = fehlt;
                              throw fehler;
                          }
                          Gesamtfahrplan->Open(daten, index);
                          Gesamtfahrplan->OpenStream(GfpModusLesen);
                      });
    // A failure here switches journey planning and the timetable windows off, as the stop list
    // does.
    store.AuskunftAus = store.FahrplaeneAus = true;
    // The special character table lies in SYSTEM under the program folder, not in one of the
    // configurable sub-folders.
    const std::string sonderzeichen = FProgrammordner + "SYSTEM\\Qd.sch";
    neu(45, sonderzeichen, mdFehler, "Fehler beim Lesen der Sonderzeichentabelle:\r", [sonderzeichen] {
        SpecialCharacters->LoadFromFile(sonderzeichen);
        // Printouts and their previews draw the symbols with the table the windows use.
        DrucksymboltabelleSetzen(SpecialCharacters);
    });
}

// Throws before any step when the global objects are missing; the tariff point calculator and the
// dynamic tariff plan builder are set before any step runs.
TStartLadeErgebnis TFahrplansystemLader::Laden(const TStartLadeFortschritt& fortschritt,
                                               const TLadeMeldung& meldung) {
    if (!GlobaleObjekteAngelegt()) throw EQdException("Die globalen Objekte sind nicht angelegt.");
    // The fares of journeys are computed from the tariff points of their routes, and the store builds the
    // tariff plans of dynamic-tariff lines on demand.
    TarifStreckenRechnerSetzen(&TarifPunkteRechner());
    DynTarifPlanAnlegerAnmelden(*Gesamtfahrplan);
    TStartLadeErgebnis e;
    int position = 0;
    if (fortschritt.MaxSetzen) fortschritt.MaxSetzen(LadeBalkenMaximum);
    if (fortschritt.PositionSetzen) fortschritt.PositionSetzen(position);
    // Each call moves the bar one on and pumps events between steps; with every step present and
    // succeeding, the 45 numbered steps bring it to 45 of LadeBalkenMaximum 46.
    const auto weiter = [&] {
        ++position;
        if (fortschritt.PositionSetzen) fortschritt.PositionSetzen(position);
        EreignissePumpen();
    };
    for (const TLadeSchritt& schritt : FSchritte) {
        // When Voraussetzung is set, its file decides whether the step runs; otherwise the step's
        // own file does.
        if (schritt.NurWennVorhanden &&
            !DateiExistiert(schritt.Voraussetzung.empty() ? schritt.Datei : schritt.Voraussetzung)) {
            if (!schritt.OhneDateiKeinFortschritt && !schritt.OhneFortschritt) weiter();
            continue;
        }
        const std::optional<std::string> ursache = SchrittFehler(schritt);
        if (!ursache) {
            if (!schritt.OhneFortschritt) weiter();
            continue;
        }
        // A failed step never advances the bar, whichever button is pressed, so each failure
        // leaves the bar one short.
        FehlerMelden(schritt, *ursache, meldung, e);
        // Only mrAbort stops the run, and it also skips NachDemLaden; any other answer goes on
        // with the next step.
        if (e.Antwort == mrAbort) return e;
    }
    NachDemLaden(e);
    return e;
}

// A failed step: what it switches off, its number and file, and the user's answer to its message.
void TFahrplansystemLader::FehlerMelden(const TLadeSchritt& schritt, const std::string& ursache,
                                        const TLadeMeldung& meldung, TStartLadeErgebnis& e) const {
    // The two result lists grow together, so entry k of FehlgeschlageneSchritte and of
    // FehlerDateien describe the same failure; Antwort is overwritten by each message and keeps
    // the last answer.
    if (schritt.AuskunftAus) e.AuskunftVerfuegbar = false;
    if (schritt.FahrplaeneAus) e.FahrplaeneVerfuegbar = false;
    e.FehlgeschlageneSchritte.push_back(schritt.Nummer);
    e.FehlerDateien.push_back(schritt.Datei);
    ++e.Meldungen;
    const std::string text = Meldungstext(schritt, ursache);
    // A given TLadeMeldung replaces the message box; without one, MyMessageDlg shows the text with
    // the buttons Abbrechen and Ignorieren.
    e.Antwort = meldung ? meldung(text, schritt.Art)
                        : MyMessageDlg(text, schritt.Art, Knopf(mbAbbruch) | Knopf(mbIgnorieren), 0);
}

// After the steps: the calendar file, the street categories without a file, and what the street readers
// need of this system.
void TFahrplansystemLader::NachDemLaden(TStartLadeErgebnis& e) const {
    // Only the calendar's file name is set here, taken from the data folder.
    QuoradaKalender->DateinameSetzen(FProgrammordner + FOrdner.DATPath + "KALENDER.TXT");
    // Categories 0 to 9: a category counts as missing when it has no file stem or when its file,
    // program folder plus STRPath plus stem plus .STR, is absent or empty.
    for (int i = 0; i < 10; ++i) {
        const std::string stamm = StrDateiStamm(i);
        e.KategorieDateiFehlt[static_cast<std::size_t>(i)] =
            stamm.empty() || !DateiLesbarUndNichtLeer(FProgrammordner + FOrdner.STRPath + stamm + ".STR");
    }
    // The street readers find their files, the stops' lines and the day names of this system.
    StrassenUmgebung.Ordner = FProgrammordner + FOrdner.STRPath;
    // The street readers' environment takes the street folder, the stop table filled in step 43
    // and the weekday abbreviations.
    StrassenUmgebung.HaltestellenTabelle = ::HaltestellenTabelle;
    // Without extended settings the abbreviations keep their current values; with them, entry i
    // takes the settings' entry i+1, so the settings' entry 0 is never copied.
    if (::ErweiterteEinstellungen)
        for (std::size_t i = 0; i < StrassenUmgebung.VTageAbk.size(); ++i)
            StrassenUmgebung.VTageAbk[i] = ::ErweiterteEinstellungen->VTageAbk[i + 1];
}
