/*
 * Loads the lists, tables and whole-timetable store of a timetable system folder into the global
 * objects, in a fixed order. Each file is one step of TLader: it runs the read and, on an error of
 * the step's kind, adds the file to FehlerDateien, may clear availability flags and shows a
 * message through the callback or a dialog. An Abort answer skips every later step, and errors
 * outside a step's kind go on to the caller. At the end the calendar file name is set and the
 * street file of each category is checked.
 */
#include "timetable/AbBereichListe.h"
#include "timetable/AnzeigeSchultage.h"
#include "timetable/Einstiegshinweise.h"
#include "timetable/FahrtenTeilstrecken.h"
#include "timetable/FarbTabellen.h"
#include "timetable/GleisAngaben.h"
#include "timetable/HStAussprachen.h"
#include "timetable/HaltestellenAusstattungen.h"
#include "timetable/InfoGrafiken.h"
#include "timetable/LinienInfos.h"
#include "timetable/NachtBusNetzDateien.h"
#include "timetable/Sondertage.h"
#include "timetable/StreckenAbkurzungen.h"
#include "timetable/FahrplansystemLaden.h"

#include <filesystem>

#include "foundation/Fehler.h"
#include "foundation/MyMessageDlg.h"
#include "foundation/Pfade.h"
#include "foundation/Sonderzeichentabelle.h"
#include "settings/ErweiterteEinstellungen.h"
#include "timetable/BarrierefreieSpitzumstiege.h"
#include "timetable/Betreiber.h"
#include "timetable/DeaktivierbareUmsteigeHaltestellen.h"
#include "timetable/ExplizitUmsteigen.h"
#include "timetable/FahrplanAnmerkungen.h"
#include "timetable/Fahrpreise.h"
#include "timetable/Fussnoten.h"
#include "timetable/FussnotenPerioden.h"
#include "timetable/Gesamtfahrplan.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/Haltestellen.h"
#include "timetable/HaltestellenTabelle.h"
#include "timetable/KomplFussnoten.h"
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

// Which errors a step turns into a message.
enum class TFang { Datei, DateiUndKonvertierung, Alle };

// EInOutError is caught for every kind; DateiUndKonvertierung also catches EConvertError, Alle
// catches every std::exception, and Datei catches nothing more.
bool Faengt(TFang fang, const std::exception& e) {
    if (dynamic_cast<const EInOutError*>(&e)) return true;
    if (fang == TFang::DateiUndKonvertierung) return dynamic_cast<const EConvertError*>(&e) != nullptr;
    return fang == TFang::Alle;
}

class TLader {
public:
    // The callbacks are held by reference, so they must outlive the loader; here they are the
    // parameters of FahrplansystemLaden.
    TLader(const TLadeMeldung& meldung, const TLadeFortschritt& fortschritt)
        : FMeldung(meldung), FFortschritt(fortschritt) {}

    // Filled in as the steps run; FahrplansystemLaden returns it.
    TLadeErgebnis Ergebnis;

    bool Abgebrochen() const { return FAbgebrochen; }

    // Runs one step; on a failure of its kind shows the text followed by the error's message and calls
    // beiFehler. Returns false when the step failed.
    bool Schritt(const std::string& datei, TFang fang, TMeldungsArt art, const std::string& text,
                 const std::function<void()>& lesen, const std::function<void()>& beiFehler = {},
                 bool mitFortschritt = true) {
        // After an abort every later step is skipped without reading and counts as failed.
        if (FAbgebrochen) return false;
        try {
            lesen();
        } catch (const std::exception& e) {
            // Errors the step does not cover are rethrown, which ends the whole load at this step.
            if (!Faengt(fang, e)) throw;
            // The file goes on the list before the callback and the message, so it is listed even
            // when the user answers Abort.
            Ergebnis.FehlerDateien.push_back(datei);
            if (beiFehler) beiFehler();
            // The callers' texts end in "\r", so the error's own message follows on a new line.
            Melden(text + e.what(), art);
            return false;
        }
        // The progress advances only after a step succeeds; a failed step leaves the bar where it
        // was.
        if (mitFortschritt) Weiter();
        return true;
    }

    // A step that is left out (an optional file that is absent) still advances the progress.
    void Weiter() {
        // No progress is reported after an abort.
        if (FFortschritt && !FAbgebrochen) FFortschritt();
    }

private:
    void Melden(const std::string& text, TMeldungsArt art) {
        // Meldungen counts every message shown, whether error or warning.
        ++Ergebnis.Meldungen;
        // Without a message callback a dialog with Abort and Ignore buttons is shown; Antwort
        // keeps only the latest answer.
        Ergebnis.Antwort = FMeldung ? FMeldung(text, art)
                                    : MyMessageDlg(text, art, Knopf(mbAbbruch) | Knopf(mbIgnorieren), 0);
        // Only mrAbort stops the loading; any other answer lets the next step run.
        if (Ergebnis.Antwort == mrAbort) FAbgebrochen = true;
    }

    const TLadeMeldung& FMeldung;
    const TLadeFortschritt& FFortschritt;
    bool FAbgebrochen = false;
};

std::string MitTrenner(std::string ordner) {
    // "C:\Fpl" becomes "C:\Fpl\" and a folder already ending in '/' or '\' is kept; an empty
    // folder stays empty, so every path below is the bare relative name.
    if (!ordner.empty() && ordner.back() != '\\' && ordner.back() != '/') ordner += '\\';
    return ordner;
}

}  // namespace

TLadeErgebnis FahrplansystemLaden(const std::string& systemOrdner, const TLadeMeldung& meldung,
                                  const TLadeFortschritt& fortschritt) {
    // Every step writes into the global objects, so loading cannot start without them.
    if (!GlobaleObjekteAngelegt()) throw EQdException("Die globalen Objekte sind nicht angelegt.");
    const std::string ordner = MitTrenner(systemOrdner);
    const TErweiterteEinstellungen& e = *ErweiterteEinstellungen;
    // L, D, T and P are the folder joined with the LST, DAT, TAB and LFP paths of the extended
    // settings.
    const std::string L = ordner + e.LSTPath;
    const std::string D = ordner + e.DATPath;
    const std::string T = ordner + e.TABPath;
    const std::string P = ordner + e.LFPPath;
    // Several steps read the same tariff info file, each taking a different part of it.
    const std::string tarifInfo = TarifInfoDateiPfad(L);

    TLader lader(meldung, fortschritt);
    TLadeErgebnis& r = lader.Ergebnis;
    const TFang datei = TFang::Datei;
    const TFang alle = TFang::Alle;
    const TMeldungsArt fehler = mdFehler;
    const TMeldungsArt warnung = mdWarnung;
    // auskunftAus clears only AuskunftVerfuegbar; allesAus clears FahrplaeneVerfuegbar as well.
    const auto auskunftAus = [&r] { r.AuskunftVerfuegbar = false; };
    const auto allesAus = [&r] { r.AuskunftVerfuegbar = r.FahrplaeneVerfuegbar = false; };
    // An optional file: read when it exists, else the step only advances.
    const auto optional = [&lader](const std::string& pfad, TFang fang, const std::string& text,
                                   const std::function<void()>& lesen) {
        // An absent optional file still advances the progress, so the bar reaches the same total
        // whether or not the file is there; optional files are always reported as warnings.
        if (DateiExistiert(pfad))
            lader.Schritt(pfad, fang, mdWarnung, text, lesen);
        else
            lader.Weiter();
    };

    // The line list comes first; its failure is shown as an error but clears no flag.
    lader.Schritt(L + "LINIEN.LST", datei, fehler, "Fehler beim Lesen der Linienliste " + L + "LINIEN.LST:\r",
                  [&] { Linienliste->Load(L + "LINIEN.LST"); });
    lader.Schritt(L + "LINVU.LST", datei, warnung, "Fehler beim Lesen der Linienverkehrsunternehmen (" + L + "LINVU.LST):\r",
                  [&] { Linienliste->LinienVUEinlesen(L + "LINVU.LST"); });
    // A failed stop list clears both availability flags; unless the user aborts, the later stop
    // steps still run on whatever the list holds.
    lader.Schritt(L + HaltestellenListenMuster, datei, fehler, "Fehler beim Lesen der Haltestellenliste:\r",
                  [&] { Haltestellen->LoadFromFile(L + HaltestellenListenMuster); }, allesAus);
    // Alle: any std::exception from these data files becomes a warning instead of ending the load.
    lader.Schritt(D + "HStKoor.dat", alle, warnung, "Fehler beim Lesen der Haltestellenkoordinaten:\r",
                  [&] { Haltestellen->LoadKoordinaten(D + "HStKoor.dat"); });
    lader.Schritt(D + "BRP.DAT", alle, warnung, "Fehler beim Lesen der Brechpunktdatei:\r",
                  [&] { Haltestellen->LoadBrechpunkte(D + "BRP.DAT"); });
    lader.Schritt(L + "VUNTERN.LST", alle, warnung, "Fehler beim Lesen der Verkehrsunternehmen:\r",
                  [&] { VerkehrsunternehmenListe->Load(L + "VUNTERN.LST"); });
    lader.Schritt(D + "StutzPkt.dat", alle, warnung, "Fehler beim Lesen der Stützpunktstrecken:\r",
                  [&] { StutzpunktStrecken->LoadFromFile(D + "StutzPkt.dat"); });
    lader.Schritt(L + "UMSTZEIT.LST", datei, fehler, "Fehler beim Lesen der Umsteigezeitenliste:\r",
                  [&] { Umsteigezeiten->LoadFromFile(L + "UMSTZEIT.LST"); });
    lader.Schritt(L + "LININFO.LST", datei, warnung, "Fehler beim Lesen der Linieninformationstexte:\r",
                  [&] { LinienInfos->Clear(); });
    lader.Schritt(L + "EXPLUMST.LST", datei, warnung, "Fehler beim Lesen der Explizit-Umsteigen-Liste:\r",
                  [&] { ExplizitUmsteigen->LoadFromFile(L + "EXPLUMST.LST"); });
    lader.Schritt(L + "PERIODEN.LST", datei, warnung, "Fehler beim Lesen der Perioden-Liste:\r",
                  [&] { FussnotenPerioden->LoadFromFile(L + "PERIODEN.LST"); });
    lader.Schritt(L + "UMSTKNOT.LST", datei, warnung, "Fehler beim Lesen der Umsteigeknotenliste:\r",
                  [&] { Umsteigeknoten->LoadFromFile(L + "UMSTKNOT.LST"); });
    lader.Schritt(L + "SHORTCUT.LST", datei, warnung, "Fehler beim Lesen der Streckenabkürzungen:\r",
                  [&] { StreckenAbkurzungen->LoadFromFile(L + "SHORTCUT.LST"); });
    lader.Schritt(D + "HStTarif.dat", alle, warnung, "Fehler beim Lesen der Haltestellen-Tarifdatei:\r",
                  [&] { Haltestellen->LoadTarifdaten(D + "HStTarif.dat"); });
    lader.Schritt(D + "HStAbst.dat", alle, warnung, "Fehler beim Lesen der Haltestellenabstände-Datei:\r",
                  [&] { Haltestellen->LoadAbstande(D + "HStAbst.dat"); });
    // The footnotes are sorted in the same step, so a failed read leaves out the sorting as well.
    lader.Schritt(L + "FUSSNOTE.LST", datei, fehler, "Fehler beim Lesen der Fußnotenliste:\r", [&] {
        Fussnoten->LoadFromFile(L + "FUSSNOTE.LST");
        Fussnoten->IdxSortAll();
    });
    lader.Schritt(L + "KOMPLFN.LST", alle, warnung, "Fehler beim Lesen der komplementären Fußnoten:\r",
                  [&] { KomplFussnoten->LoadFromFile(L + "KOMPLFN.LST"); });
    lader.Schritt(L + "SONDERTG.LST", datei, fehler, "Fehler beim Lesen der Sondertageliste:\r",
                  [&] { Sondertage->Load(L + "SONDERTG.LST"); });
    lader.Schritt(D + "FPANMERK.TXT", datei, warnung, "Fehler beim Lesen der Fahrplananmerkungen:\r",
                  [&] { FahrplanAnmerkungen->LoadFromFile(D + "FPANMERK.TXT"); });
    optional(D + "HSTPNBUSNETZ.TXT", datei, "Fehler beim Lesen der Haltestellenfahrplannachtbusnetzplandateinamen:\r",
             [&] { HStPlanNachtBusNetzDateien->LoadFromFile(D + "HSTPNBUSNETZ.TXT"); });
    optional(D + "HSTPVULIN.TXT", alle, "Fehler beim Lesen der Haltestellenfahrplan-VU-Linien:\r",
             [&] { HStPlanVULinien->LoadFromFile(D + "HSTPVULIN.TXT"); });
    lader.Schritt(D + "SCHULTG.TXT", datei, warnung, "Fehler beim Lesen der Anzeige-Schultage:\r",
                  [&] { AnzeigeSchultage->Load(D + "SCHULTG.TXT"); });
    // The two special-rule route lists come from the same tariff info file and also turn
    // conversion errors into warnings.
    lader.Schritt(tarifInfo, TFang::DateiUndKonvertierung, warnung,
                  "Fehler beim Lesen der Nahbereichssonderregelungsstrecken:\r",
                  [&] { NahbereichsSonderregelungsStrecken->LoadFromFile(tarifInfo); });
    lader.Schritt(tarifInfo, TFang::DateiUndKonvertierung, warnung,
                  "Fehler beim Lesen der Teilstreckensonderregelungsstrecken:\r",
                  [&] { TeilstreckenSonderregelungsStrecken->LoadFromFile(tarifInfo); });
    lader.Schritt(L + "EINSTEIG.LST", datei, warnung, "Fehler beim Lesen der Einstiegshinweiseliste:\r",
                  [&] { Einstiegshinweise->LoadFromFile(L + "EINSTEIG.LST"); });
    // LadenWennVorhanden empties the list when the file is absent, so a missing file is no failure
    // here and the step still advances.
    lader.Schritt(L + "ABBER.LST", datei, warnung, "Fehler beim Lesen der Abfahrtsbereichsliste:\r",
                  [&] { AbBereichListe->LadenWennVorhanden(L + "ABBER.LST"); });
    lader.Schritt(L + "EINHUMDR.LST", datei, warnung, "Fehler beim Lesen der Einstiegshinweise-Umdrehen-Liste:\r",
                  [&] { EinstiegshinweisUmdrehen->LoadFromFile(L + "EINHUMDR.LST"); });
    optional(L + "SPITZUM.LST", datei, "Fehler beim Lesen der Liste mit barrierefreien Spitzumstiegen:\r",
             [&] { BarrierefreieSpitzumstiege->LoadFromFile(L + "SPITZUM.LST"); });
    lader.Schritt(L + TFahrpreise::DateiName, datei, warnung, "Fehler beim Lesen der Fahrpreise:\r",
                  [&] { Fahrpreise->LoadFromFile(L + TFahrpreise::DateiName, TFahrpreise::Tarifsystem); });
    lader.Schritt(D + "HSTEIGEN.TXT", datei, warnung, "Fehler beim Lesen der Haltestellenausstattungen:\r",
                  [&] { HaltestellenAusstattungen->LoadFromFile(D + "HSTEIGEN.TXT"); });
    lader.Schritt(tarifInfo, datei, warnung, "Fehler beim Lesen der Tarif/Info-Datei (Linienmerkmale):\r",
                  [&] { LinienMerkmale->LoadFromFile(tarifInfo); });
    lader.Schritt(tarifInfo, datei, warnung, "Fehler beim Lesen der Tarif/Info-Datei (Freie Tarifzonen):\r",
                  [&] { TarifzonenErganzungen->LoadFromFile(tarifInfo); });
    // Without a platform file list the bar does not advance for the two platform steps.
    if (DateiExistiert(D + "GLDAT.TXT")) {
        // Both platform steps use the same check on GLDAT.TXT; the second reads through the file
        // list loaded by the first, which it uses even when that step failed.
        lader.Schritt(D + "GLDAT.TXT", datei, warnung, "Fehler beim Lesen der Gleisdateiliste:\r",
                      [&] { GleisDateien->LoadFromFile(D + "GLDAT.TXT"); });
        // A failure here is recorded under the folder D, not a single file.
        lader.Schritt(D, datei, warnung, "Fehler beim Lesen der Gleisangaben:\r",
                      [&] { GleisAngaben->DateienLesen(D, *GleisDateien); });
    }
    // Both colour files are read in one step, so an error in FARBUSR.TXT is recorded under
    // FARBSYS.TXT.
    lader.Schritt(D + "FARBSYS.TXT", datei, warnung,
                  "Fehler beim Lesen der Farbtabellen (System- und/oder Benutzerfarben): \r",
                  [&] { FarbTabellen->LoadFromFiles(D + "FARBSYS.TXT", D + "FARBUSR.TXT"); });
    lader.Schritt(tarifInfo, datei, warnung, "Fehler beim Lesen der Tarif/Info-Datei (Sonderlinien):\r",
                  [&] { Sonderlinien->LoadFromFile(tarifInfo); });
    lader.Schritt(tarifInfo, datei, warnung, "Fehler beim Lesen der Tarif/Info-Datei (Deaktivierbare Umsteigehaltestellen):\r",
                  [&] { DeaktivierbareUmsteigeHaltestellen->LoadFromFile(tarifInfo); });
    lader.Schritt(tarifInfo, datei, warnung, "Fehler beim Lesen der Tarif/Info-Datei (Besondere Linien):\r",
                  [&] { BesondereLinien->LoadFromFile(tarifInfo); });
    lader.Schritt(D + "GRAFINFO.TXT", datei, warnung,
                  "Fehler beim Lesen der Informationsgrafikdefinitionen aus " + D + "GRAFINFO.TXT:\r",
                  [&] { InfoGrafiken->Load(D + "GRAFINFO.TXT"); });
    optional(D + "FahrtTs.dat", alle, "Fehler beim Lesen der Fahrten-Tarifteilstrecken:\r",
             [&] { FahrtenTeilstrecken->LoadFromFile(D + "FahrtTs.dat"); });
    // The pronunciations of stop names, read after the trip partial routes without a progress step of their own.
    if (DateiExistiert(D + "AUSSPRACHE.TXT"))
        lader.Schritt(D + "AUSSPRACHE.TXT", datei, warnung, "Fehler beim Lesen der Haltestellenaussprachen:\r",
                      [&] { HStAussprachen->LoadFromFile(D + "AUSSPRACHE.TXT"); }, {}, false);
    // The external master ids are read into the stop list, which was loaded in an earlier step.
    optional(D + "ExtMID.txt", alle, "Fehler beim Lesen der externen Master-ID-Liste:\r",
             [&] { Haltestellen->LoadExterneMasterIDs(D + "ExtMID.txt"); });
    // LinienEigenheiten is built from BesondereLinien, which is why the tables come after the
    // tariff info steps; a failure clears only AuskunftVerfuegbar.
    lader.Schritt(T + "LINIEN.TAB", datei, fehler, "Fehler beim Lesen der Linientabelle:\r", [&] {
        LinienTabelle->LoadFromFile(T + "LINIEN.TAB");
        LinienEigenheiten->Aufbauen(LinienTabelle, BesondereLinien);
    }, auskunftAus);
    lader.Schritt(T + "HALTSTEL.TAB", datei, fehler, "Fehler beim Lesen der Haltestellentabelle:\r",
                  [&] { HaltestellenTabelle->LoadFromFile(T + "HALTSTEL.TAB"); }, auskunftAus);
    // The store is closed first so that an earlier open store does not stay open; both the data
    // and the index file must exist, else the EInOutError clears both flags.
    lader.Schritt(P + "ALLE-LFP.GFP", datei, fehler, "Fehler beim Initialisieren des Gesamtfahrplans:\r", [&] {
        Gesamtfahrplan->Close();
        const std::string daten = P + "ALLE-LFP.GFP";
        const std::string index = P + "ALLE-LFP.IND";
        if (!DateiExistiert(daten) || !DateiExistiert(index))
            throw EInOutError(P, "Gesamtfahrplan oder Gesamtfahrplanindex nicht im Verzeichnis " + P + " gefunden.");
        Gesamtfahrplan->Open(daten, index);
        Gesamtfahrplan->OpenStream(GfpModusLesen);
    }, allesAus);
    // This path is joined with a literal backslash, unlike the settings-based paths above.
    lader.Schritt(ordner + "SYSTEM\\Qd.sch", datei, fehler, "Fehler beim Lesen der Sonderzeichentabelle:\r",
                  [&] { SpecialCharacters->LoadFromFile(ordner + "SYSTEM\\Qd.sch"); });
    // After an abort the calendar and street file checks are skipped and the partial result is
    // returned.
    if (lader.Abgebrochen()) return r;

    // Only the calendar's file name is set here; nothing is read from it in this function.
    QuoradaKalender->DateinameSetzen(D + "KALENDER.TXT");
    for (int kategorie = 0; kategorie < static_cast<int>(r.KategorieDateiFehlt.size()); ++kategorie) {
        const std::string stamm = StrDateiStamm(kategorie);
        const std::string pfad = ordner + e.STRPath + stamm + ".STR";
        std::error_code ec;
        // file_size with an error_code does not throw: a missing file sets ec, and an empty stem
        // gives 0 without touching the disk.
        const auto groesse = stamm.empty() ? 0 : std::filesystem::file_size(DateiPfad(pfad), ec);
        // A category counts as missing when it has no stem, its file cannot be sized, or the file
        // is empty.
        r.KategorieDateiFehlt[static_cast<std::size_t>(kategorie)] = stamm.empty() || ec || groesse == 0;
    }
    return r;
}
