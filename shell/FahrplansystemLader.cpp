/*
 * Builds the loader's ordered steps once, in the constructor. Each step holds its file, message
 * kind and text, the flags for failure and progress, and a reader closure over copies of the
 * object pointers and folder paths. Laden runs the steps in order, advances the progress bar after
 * each finished or skipped step, and catches a reader's error. It records the failed step and
 * shows a message whose "Abbrechen" answer ends the run at once. After all steps it gives the
 * calendar its file name and flags which of the ten street category files are missing or empty.
 */
#include "shell/FahrplansystemLader.h"

#include <QtCore/QCoreApplication>
#include <fstream>

#include "foundation/Fehler.h"
#include "foundation/MyMessageDlg.h"
#include "foundation/Pfade.h"
#include "foundation/QDSRecordTypen.h"
#include "foundation/Sonderzeichentabelle.h"
#include "timetable/BarrierefreieSpitzumstiege.h"
#include "timetable/Betreiber.h"
#include "timetable/DeaktivierbareUmsteigeHaltestellen.h"
#include "timetable/ExplizitUmsteigen.h"
#include "timetable/FahrplanAnmerkungen.h"
#include "timetable/Fahrpreise.h"
#include "timetable/Fussnoten.h"
#include "timetable/FussnotenPerioden.h"
#include "timetable/Gesamtfahrplan.h"
#include "timetable/Haltestellen.h"
#include "timetable/HaltestellenTabelle.h"
#include "timetable/KomplFussnoten.h"
#include "timetable/Linien.h"
#include "timetable/LinienTabelle.h"
#include "timetable/QuoradaKalender.h"
#include "timetable/Strassen.h"
#include "timetable/StutzpunktStrecken.h"
#include "timetable/TarifInfo.h"
#include "timetable/TarifInfoBesondereLinien.h"
#include "timetable/TarifInfoLinienMerkmale.h"
#include "timetable/TarifInfoSonderlinien.h"
#include "timetable/TarifInfoSonderregelungsStrecken.h"
#include "timetable/TarifInfoTarifzonenErganzungen.h"
#include "timetable/Umsteigeknoten.h"
#include "timetable/Umsteigezeiten.h"

namespace {

// True only for a non-empty path whose file opens and has a size above zero. Opening at the end
// (ate) makes tellg give the size without reading anything, and an empty path counts as missing.
bool DateiLesbarUndNichtLeer(const std::string& pfad) {
    if (pfad.empty()) return false;
    std::ifstream in(DateiPfad(pfad), std::ios::binary | std::ios::ate);
    return in && in.tellg() > 0;
}

}  // namespace

// The steps are built here from the paths and object pointers given. Each reader captured copies
// of them, so later changes to this loader's fields do not reach the steps.
TFahrplansystemLader::TFahrplansystemLader(const std::string& programmordner, const TLadeOrdner& ordner,
                                           const TFahrplansystemObjekte& objekte)
    : FProgrammordner(programmordner), FOrdner(ordner), FObjekte(objekte) {
    SchritteAufbauen();
}

std::string TFahrplansystemLader::GesamtfahrplanFehltText() const {
    // With the default LFPPath the text names FProgrammordner followed by "PLAENE\\".
    return "Gesamtfahrplan oder Gesamtfahrplanindex nicht im Verzeichnis " + FProgrammordner + FOrdner.LFPPath +
           " gefunden.";
}

std::string TFahrplansystemLader::Meldungstext(const TLadeSchritt& schritt, const std::string& ursache) {
    // No separator is added: each step text already ends in "\r" before the cause is appended.
    return schritt.Text + ursache;
}

void TFahrplansystemLader::SchritteAufbauen() {
    const std::string L = FProgrammordner + FOrdner.LSTPath;
    const std::string D = FProgrammordner + FOrdner.DATPath;
    const std::string T = FProgrammordner + FOrdner.TABPath;
    const std::string P = FProgrammordner + FOrdner.LFPPath;
    const std::string tarifInfo = TarifInfoDateiPfad(L);
    // Each reader captures this copy of the pointer set and its paths by value, so no closure
    // refers to this loader or to locals of this function.
    const TFahrplansystemObjekte o = FObjekte;
    auto& s = FSchritte;
    // Clearing first means that building again replaces the steps instead of appending a second
    // set.
    s.clear();
    // Appends a step and returns a reference to the stored element so the caller can set the
    // remaining flags. Each reference is used only before the next append, because push_back may
    // move the vector's elements.
    auto neu = [&](int nr, std::string datei, TMeldungsArt art, std::string text, std::function<void()> lesen) -> TLadeSchritt& {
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
        [o, linien] { o.Linienliste->Load(linien); });
    const std::string linvu = L + "LINVU.LST";
    neu(2, linvu, mdWarnung, "Fehler beim Lesen der Linienverkehrsunternehmen (" + linvu + "):\r",
        [o, linvu] { o.Linienliste->LinienVUEinlesen(linvu); });
    auto& halt = neu(3, L + HaltestellenListenMuster, mdFehler, "Fehler beim Lesen der Haltestellenliste:\r",
                     [o, L] { o.Haltestellen->LoadFromFile(L + HaltestellenListenMuster); });
    // The stop list is one of two steps whose failure switches off both journey planning and the
    // timetable windows; the other is the whole-timetable store.
    halt.AuskunftAus = halt.FahrplaeneAus = true;
    neu(4, D + "HStKoor.dat", mdWarnung, "Fehler beim Lesen der Haltestellenkoordinaten:\r",
        [o, D] { o.Haltestellen->LoadKoordinaten(D + "HStKoor.dat"); });
    neu(5, D + "BRP.DAT", mdWarnung, "Fehler beim Lesen der Brechpunktdatei:\r",
        [o, D] { o.Haltestellen->LoadBrechpunkte(D + "BRP.DAT"); });
    neu(6, L + "VUNTERN.LST", mdWarnung, "Fehler beim Lesen der Verkehrsunternehmen:\r",
        [o, L] { o.Verkehrsunternehmen->Load(L + "VUNTERN.LST"); });
    neu(7, D + "StutzPkt.dat", mdWarnung, "Fehler beim Lesen der Stützpunktstrecken:\r",
        [o, D] { o.StutzpunktStrecken->LoadFromFile(D + "StutzPkt.dat"); });
    neu(8, L + "UMSTZEIT.LST", mdFehler, "Fehler beim Lesen der Umsteigezeitenliste:\r",
        [o, L] { o.Umsteigezeiten->LoadFromFile(L + "UMSTZEIT.LST"); });
    // The line information texts have no file of their own here: the table is only emptied.
    neu(9, {}, mdWarnung, "Fehler beim Lesen der Linieninformationstexte:\r", {});
    neu(10, L + "EXPLUMST.LST", mdWarnung, "Fehler beim Lesen der Explizit-Umsteigen-Liste:\r",
        [o, L] { o.ExplizitUmsteigen->LoadFromFile(L + "EXPLUMST.LST"); });
    neu(11, L + "PERIODEN.LST", mdWarnung, "Fehler beim Lesen der Perioden-Liste:\r",
        [o, L] { o.FussnotenPerioden->Load(L + "PERIODEN.LST"); });
    neu(12, L + "UMSTKNOT.LST", mdWarnung, "Fehler beim Lesen der Umsteigeknotenliste:\r",
        [o, L] { o.Umsteigeknoten->LoadFromFile(L + "UMSTKNOT.LST"); });
    // A step with an empty reader never fails and always advances the bar, but it keeps its number
    // and its place in the order.
    neu(13, L + "SHORTCUT.LST", mdWarnung, "Fehler beim Lesen der Streckenabkürzungen:\r", {});
    neu(14, D + "HStTarif.dat", mdWarnung, "Fehler beim Lesen der Haltestellen-Tarifdatei:\r",
        [o, D] { o.Haltestellen->LoadTarifdaten(D + "HStTarif.dat"); });
    neu(15, D + "HStAbst.dat", mdWarnung, "Fehler beim Lesen der Haltestellenabstände-Datei:\r",
        [o, D] { o.Haltestellen->LoadAbstande(D + "HStAbst.dat"); });
    neu(16, L + "FUSSNOTE.LST", mdFehler, "Fehler beim Lesen der Fußnotenliste:\r",
        [o, L] { o.Fussnoten->Load(L + "FUSSNOTE.LST"); });
    neu(17, L + "KOMPLFN.LST", mdWarnung, "Fehler beim Lesen der komplementären Fußnoten:\r",
        [o, L] { o.KomplFussnoten->Load(L + "KOMPLFN.LST"); });
    neu(18, L + "SONDERTG.LST", mdFehler, "Fehler beim Lesen der Sondertageliste:\r",
        [o, L] { o.Sondertage->LoadFromFile(L + "SONDERTG.LST"); });
    neu(19, D + "FPANMERK.TXT", mdWarnung, "Fehler beim Lesen der Fahrplananmerkungen:\r",
        [o, D] { o.FahrplanAnmerkungen->LoadFromFile(D + "FPANMERK.TXT"); });
    // With NurWennVorhanden the step is skipped when its file is absent, and the bar still
    // advances.
    neu(20, D + "HSTPNBUSNETZ.TXT", mdWarnung,
        "Fehler beim Lesen der Haltestellenfahrplannachtbusnetzplandateinamen:\r",
        [o, D] { o.HStPlanNachtBusNetzDateien->LoadFromFile(D + "HSTPNBUSNETZ.TXT"); })
        .NurWennVorhanden = true;
    neu(21, D + "HSTPVULIN.TXT", mdWarnung, "Fehler beim Lesen der Haltestellenfahrplan-VU-Linien:\r",
        [o, D] { o.HStPlanVULinien->Load(D + "HSTPVULIN.TXT"); })
        .NurWennVorhanden = true;
    neu(22, D + "SCHULTG.TXT", mdWarnung, "Fehler beim Lesen der Anzeige-Schultage:\r",
        [o, D] { o.AnzeigeSchultage->LoadFromFile(D + "SCHULTG.TXT"); });
    // Several steps read the same tarif/info file, each into a different object.
    neu(23, tarifInfo, mdWarnung, "Fehler beim Lesen der Nahbereichssonderregelungsstrecken:\r",
        [o, tarifInfo] { o.NahbereichsSonderregelungsStrecken->LoadFromFile(tarifInfo); });
    neu(24, tarifInfo, mdWarnung, "Fehler beim Lesen der Teilstreckensonderregelungsstrecken:\r",
        [o, tarifInfo] { o.TeilstreckenSonderregelungsStrecken->LoadFromFile(tarifInfo); });
    neu(25, L + "EINSTEIG.LST", mdWarnung, "Fehler beim Lesen der Einstiegshinweiseliste:\r", {});
    neu(26, L + "ABBER.LST", mdWarnung, "Fehler beim Lesen der Abfahrtsbereichsliste:\r", {});
    neu(27, L + "EINHUMDR.LST", mdWarnung, "Fehler beim Lesen der Einstiegshinweise-Umdrehen-Liste:\r", {});
    neu(28, L + "SPITZUM.LST", mdWarnung, "Fehler beim Lesen der Liste mit barrierefreien Spitzumstiegen:\r",
        [o, L] { o.BarrierefreieSpitzumstiege->LoadFromFile(L + "SPITZUM.LST"); })
        .NurWennVorhanden = true;
    neu(29, L + TFahrpreise::DateiName, mdWarnung, "Fehler beim Lesen der Fahrpreise:\r",
        [o, L] { o.Fahrpreise->LoadFromFile(L + TFahrpreise::DateiName, "RUR"); });
    neu(30, D + "HSTEIGEN.TXT", mdWarnung, "Fehler beim Lesen der Haltestellenausstattungen:\r", {});
    neu(31, tarifInfo, mdWarnung, "Fehler beim Lesen der Tarif/Info-Datei (Linienmerkmale):\r",
        [o, tarifInfo] { o.LinienMerkmale->LoadFromFile(tarifInfo); });
    neu(32, tarifInfo, mdWarnung, "Fehler beim Lesen der Tarif/Info-Datei (Freie Tarifzonen):\r",
        [o, tarifInfo] { o.TarifzonenErganzungen->LoadFromFile(tarifInfo); });
    auto& gleis = neu(33, D + "GLDAT.TXT", mdWarnung, "Fehler beim Lesen der Gleisdateiliste:\r", {});
    // Only this step has OhneDateiKeinFortschritt. When all 45 steps advance, the bar ends at 45
    // of 46; without GLDAT.TXT this step is skipped silently and the bar ends at 44.
    gleis.NurWennVorhanden = gleis.OhneDateiKeinFortschritt = true;
    // Datei here is the data folder itself, not a file, and the step has no reader.
    neu(34, D, mdWarnung, "Fehler beim Lesen der Gleisangaben:\r", {});
    neu(35, D + "FARBSYS.TXT", mdWarnung,
        "Fehler beim Lesen der Farbtabellen (System- und/oder Benutzerfarben): \r", {});
    neu(36, tarifInfo, mdWarnung, "Fehler beim Lesen der Tarif/Info-Datei (Sonderlinien):\r",
        [o, tarifInfo] { o.Sonderlinien->LoadFromFile(tarifInfo); });
    neu(37, tarifInfo, mdWarnung,
        "Fehler beim Lesen der Tarif/Info-Datei (Deaktivierbare Umsteigehaltestellen):\r",
        [o, tarifInfo] { o.DeaktivierbareUmsteigeHaltestellen->LoadFromFile(tarifInfo); });
    neu(38, tarifInfo, mdWarnung, "Fehler beim Lesen der Tarif/Info-Datei (Besondere Linien):\r",
        [o, tarifInfo] { o.BesondereLinien->LoadFromFile(tarifInfo); });
    const std::string grafInfo = D + "GRAFINFO.TXT";
    neu(39, grafInfo, mdWarnung, "Fehler beim Lesen der Informationsgrafikdefinitionen aus " + grafInfo + ":\r",
        [o, grafInfo] { o.InfoGrafiken->LoadFromFile(grafInfo); });
    neu(40, D + "FahrtTs.dat", mdWarnung, "Fehler beim Lesen der Fahrten-Tarifteilstrecken:\r", {})
        .NurWennVorhanden = true;
    neu(41, D + "ExtMID.txt", mdWarnung, "Fehler beim Lesen der externen Master-ID-Liste:\r",
        [o, D] { o.Haltestellen->LoadExterneMasterIDs(D + "ExtMID.txt"); })
        .NurWennVorhanden = true;
    // A failure of the line table switches journey planning off but leaves the timetable windows
    // on.
    neu(42, T + "LINIEN.TAB", mdFehler, "Fehler beim Lesen der Linientabelle:\r",
        [o, T] {
            o.LinienTabelle->LoadFromFile(T + "LINIEN.TAB");
            // The line peculiarities are built in the same step, right after the line table. They
            // use that table and the special lines read by step 38, so this step depends on that
            // earlier step.
            o.LinienEigenheiten->Aufbauen(o.LinienTabelle, o.BesondereLinien);
        })
        .AuskunftAus = true;
    neu(43, T + "HALTSTEL.TAB", mdFehler, "Fehler beim Lesen der Haltestellentabelle:\r",
        [o, T] { o.HaltestellenTabelle->LoadFromFile(T + "HALTSTEL.TAB"); })
        .AuskunftAus = true;
    // The missing-store text is computed now and captured by value, so the reader uses no member
    // of the loader when it runs.
    const std::string fehlt = GesamtfahrplanFehltText();
    auto& store = neu(44, P + "ALLE-LFP.IND", mdFehler, "Fehler beim Initialisieren des Gesamtfahrplans:\r",
                      [o, P, fehlt] {
                          // The store is closed before the check, so a failed reload leaves it
                          // closed rather than still bound to earlier files.
                          o.Gesamtfahrplan->Close();
                          // Both the .GFP and the .IND file must exist. If either is missing, an
                          // EInOutError carrying the missing-store text as Message is thrown, and
                          // Laden reports that text as the cause.
                          if (!DateiExistiert(P + "ALLE-LFP.GFP") || !DateiExistiert(P + "ALLE-LFP.IND")) {
                              EInOutError fehler(P + "ALLE-LFP.IND", fehlt);
                              fehler.Message = fehlt;
                              throw fehler;
                          }
                          o.Gesamtfahrplan->Open(P + "ALLE-LFP.GFP", P + "ALLE-LFP.IND");
                          o.Gesamtfahrplan->OpenStream(GfpModusLesen);
                      });
    // A failure of the store turns off both journey planning and the timetable windows, like a
    // failure of the stop list.
    store.AuskunftAus = store.FahrplaeneAus = true;
    // Named relative to the program folder, which is the current folder of the run.
    const std::string sonderzeichen = FProgrammordner + "SYSTEM\\Qd.sch";
    neu(45, sonderzeichen, mdFehler, "Fehler beim Lesen der Sonderzeichentabelle:\r",
        [o, sonderzeichen] { o.Sonderzeichen->LoadFromFile(sonderzeichen); });
}

// Runs the steps in order and returns what is still available and which steps failed. On
// "Abbrechen" it returns at once with Antwort mrAbort, and the calendar binding and the
// street-file check are skipped.
TStartLadeErgebnis TFahrplansystemLader::Laden(const TStartLadeFortschritt& fortschritt) {
    TStartLadeErgebnis e;
    int position = 0;
    // The bars are set to LadeBalkenMaximum and 0 before any step runs. Each callback is called
    // only when it is set.
    if (fortschritt.MaxSetzen) fortschritt.MaxSetzen(LadeBalkenMaximum);
    if (fortschritt.PositionSetzen) fortschritt.PositionSetzen(position);
    // Advances the bar by one and lets Qt process pending events, so the window can repaint
    // between steps.
    const auto weiter = [&] {
        ++position;
        if (fortschritt.PositionSetzen) fortschritt.PositionSetzen(position);
        QCoreApplication::processEvents();
    };
    for (const TLadeSchritt& schritt : FSchritte) {
        // When an optional file is absent the reader is not called. The bar still moves unless the
        // step forbids it.
        if (schritt.NurWennVorhanden && !DateiExistiert(schritt.Datei)) {
            if (!schritt.OhneDateiKeinFortschritt) weiter();
            continue;
        }
        std::string ursache;
        bool fehler = false;
        try {
            // A step without a reader counts as read.
            if (schritt.Lesen) schritt.Lesen();
        } catch (const EQdException& ex) {
            fehler = true;
            ursache = ex.Message;
        } catch (const std::exception& ex) {
            fehler = true;
            ursache = std::string(ex.what()) + " (" + schritt.Datei + ")";
        }
        // Only a successful step advances the bar, so after each ignored failure the bar ends one
        // short.
        if (!fehler) {
            weiter();
            continue;
        }
        // A failure can only clear the availability flags, never set them again. Every failed step
        // is listed, whether it was ignored or not.
        if (schritt.AuskunftAus) e.AuskunftVerfuegbar = false;
        if (schritt.FahrplaeneAus) e.FahrplaeneVerfuegbar = false;
        e.FehlgeschlageneSchritte.push_back(schritt.Nummer);
        // The dialog offers only Abort and Ignore. Any answer but mrAbort goes on with the next
        // step, and Antwort keeps the last answer given.
        e.Antwort = MyMessageDlg(Meldungstext(schritt, ursache), schritt.Art,
                                 Knopf(mbAbbruch) | Knopf(mbIgnorieren), 0);
        if (e.Antwort == mrAbort) return e;
    }
    // The calendar only gets its file name here, after all steps, and only when a calendar object
    // was handed in. Nothing is read from the calendar in this method.
    if (FObjekte.Kalender) FObjekte.Kalender->DateinameSetzen(FProgrammordner + FOrdner.DATPath + "KALENDER.TXT");
    // Category i is flagged when StrDateiStamm(i) is empty or when program folder + STRPath + stem
    // + ".STR" is missing or empty. For example, a 0-byte stem.STR sets the flag.
    for (int i = 0; i < 10; ++i) {
        const std::string stamm = StrDateiStamm(i);
        e.KategorieDateiFehlt[static_cast<std::size_t>(i)] =
            stamm.empty() || !DateiLesbarUndNichtLeer(FProgrammordner + FOrdner.STRPath + stamm + ".STR");
    }
    return e;
}
