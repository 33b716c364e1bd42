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

bool Faengt(TFang fang, const std::exception& e) {
    if (dynamic_cast<const EInOutError*>(&e)) return true;
    if (fang == TFang::DateiUndKonvertierung) return dynamic_cast<const EConvertError*>(&e) != nullptr;
    return fang == TFang::Alle;
}

class TLader {
public:
    TLader(const TLadeMeldung& meldung, const TLadeFortschritt& fortschritt)
        : FMeldung(meldung), FFortschritt(fortschritt) {}

    TLadeErgebnis Ergebnis;

    bool Abgebrochen() const { return FAbgebrochen; }

    // Runs one step; on a failure of its kind shows the text followed by the error's message and calls
    // beiFehler. Returns false when the step failed.
    bool Schritt(const std::string& datei, TFang fang, TMeldungsArt art, const std::string& text,
                 const std::function<void()>& lesen, const std::function<void()>& beiFehler = {}) {
        if (FAbgebrochen) return false;
        try {
            lesen();
        } catch (const std::exception& e) {
            if (!Faengt(fang, e)) throw;
            Ergebnis.FehlerDateien.push_back(datei);
            if (beiFehler) beiFehler();
            Melden(text + e.what(), art);
            return false;
        }
        Weiter();
        return true;
    }

    // A step that is left out (an optional file that is absent) still advances the progress.
    void Weiter() {
        if (FFortschritt && !FAbgebrochen) FFortschritt();
    }

private:
    void Melden(const std::string& text, TMeldungsArt art) {
        ++Ergebnis.Meldungen;
        Ergebnis.Antwort = FMeldung ? FMeldung(text, art)
                                    : MyMessageDlg(text, art, Knopf(mbAbbruch) | Knopf(mbIgnorieren), 0);
        if (Ergebnis.Antwort == mrAbort) FAbgebrochen = true;
    }

    const TLadeMeldung& FMeldung;
    const TLadeFortschritt& FFortschritt;
    bool FAbgebrochen = false;
};

std::string MitTrenner(std::string ordner) {
    if (!ordner.empty() && ordner.back() != '\\' && ordner.back() != '/') ordner += '\\';
    return ordner;
}

}  // namespace

TLadeErgebnis FahrplansystemLaden(const std::string& systemOrdner, const TLadeMeldung& meldung,
                                  const TLadeFortschritt& fortschritt) {
    if (!GlobaleObjekteAngelegt()) throw EQdException("Die globalen Objekte sind nicht angelegt.");
    const std::string ordner = MitTrenner(systemOrdner);
    const TErweiterteEinstellungen& e = *ErweiterteEinstellungen;
    const std::string L = ordner + e.LSTPath;
    const std::string D = ordner + e.DATPath;
    const std::string T = ordner + e.TABPath;
    const std::string P = ordner + e.LFPPath;
    const std::string tarifInfo = TarifInfoDateiPfad(L);

    TLader lader(meldung, fortschritt);
    TLadeErgebnis& r = lader.Ergebnis;
    const TFang datei = TFang::Datei;
    const TFang alle = TFang::Alle;
    const TMeldungsArt fehler = mdFehler;
    const TMeldungsArt warnung = mdWarnung;
    const auto auskunftAus = [&r] { r.AuskunftVerfuegbar = false; };
    const auto allesAus = [&r] { r.AuskunftVerfuegbar = r.FahrplaeneVerfuegbar = false; };
    // An optional file: read when it exists, else the step only advances.
    const auto optional = [&lader](const std::string& pfad, TFang fang, const std::string& text,
                                   const std::function<void()>& lesen) {
        if (DateiExistiert(pfad))
            lader.Schritt(pfad, fang, mdWarnung, text, lesen);
        else
            lader.Weiter();
    };

    lader.Schritt(L + "LINIEN.LST", datei, fehler, "Fehler beim Lesen der Linienliste " + L + "LINIEN.LST:\r",
                  [&] { Linienliste->Load(L + "LINIEN.LST"); });
    lader.Schritt(L + "LINVU.LST", datei, warnung, "Fehler beim Lesen der Linienverkehrsunternehmen (" + L + "LINVU.LST):\r",
                  [&] { Linienliste->LinienVUEinlesen(L + "LINVU.LST"); });
    lader.Schritt(L + HaltestellenListenMuster, datei, fehler, "Fehler beim Lesen der Haltestellenliste:\r",
                  [&] { Haltestellen->LoadFromFile(L + HaltestellenListenMuster); }, allesAus);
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
    // Step 9: the line information texts are emptied (TLinienInfos).
    lader.Weiter();
    lader.Schritt(L + "EXPLUMST.LST", datei, warnung, "Fehler beim Lesen der Explizit-Umsteigen-Liste:\r",
                  [&] { ExplizitUmsteigen->LoadFromFile(L + "EXPLUMST.LST"); });
    lader.Schritt(L + "PERIODEN.LST", datei, warnung, "Fehler beim Lesen der Perioden-Liste:\r",
                  [&] { FussnotenPerioden->LoadFromFile(L + "PERIODEN.LST"); });
    lader.Schritt(L + "UMSTKNOT.LST", datei, warnung, "Fehler beim Lesen der Umsteigeknotenliste:\r",
                  [&] { Umsteigeknoten->LoadFromFile(L + "UMSTKNOT.LST"); });
    // Step 13: the route abbreviations (TStreckenAbkurzungen, L "SHORTCUT.LST").
    lader.Weiter();
    lader.Schritt(D + "HStTarif.dat", alle, warnung, "Fehler beim Lesen der Haltestellen-Tarifdatei:\r",
                  [&] { Haltestellen->LoadTarifdaten(D + "HStTarif.dat"); });
    lader.Schritt(D + "HStAbst.dat", alle, warnung, "Fehler beim Lesen der Haltestellenabstände-Datei:\r",
                  [&] { Haltestellen->LoadAbstande(D + "HStAbst.dat"); });
    lader.Schritt(L + "FUSSNOTE.LST", datei, fehler, "Fehler beim Lesen der Fußnotenliste:\r", [&] {
        Fussnoten->LoadFromFile(L + "FUSSNOTE.LST");
        Fussnoten->IdxSortAll();
    });
    lader.Schritt(L + "KOMPLFN.LST", alle, warnung, "Fehler beim Lesen der komplementären Fußnoten:\r",
                  [&] { KomplFussnoten->LoadFromFile(L + "KOMPLFN.LST"); });
    // Step 18: the special days (TSondertage, L "SONDERTG.LST").
    lader.Weiter();
    lader.Schritt(D + "FPANMERK.TXT", datei, warnung, "Fehler beim Lesen der Fahrplananmerkungen:\r",
                  [&] { FahrplanAnmerkungen->LoadFromFile(D + "FPANMERK.TXT"); });
    // Step 20: the night-bus network plan files (THStPlanNachtBusNetzDateien, D "HSTPNBUSNETZ.TXT").
    lader.Weiter();
    optional(D + "HSTPVULIN.TXT", alle, "Fehler beim Lesen der Haltestellenfahrplan-VU-Linien:\r",
             [&] { HStPlanVULinien->LoadFromFile(D + "HSTPVULIN.TXT"); });
    // Step 22: the school days shown (TAnzeigeSchultage, D "SCHULTG.TXT").
    lader.Weiter();
    lader.Schritt(tarifInfo, TFang::DateiUndKonvertierung, warnung,
                  "Fehler beim Lesen der Nahbereichssonderregelungsstrecken:\r",
                  [&] { NahbereichsSonderregelungsStrecken->LoadFromFile(tarifInfo); });
    lader.Schritt(tarifInfo, TFang::DateiUndKonvertierung, warnung,
                  "Fehler beim Lesen der Teilstreckensonderregelungsstrecken:\r",
                  [&] { TeilstreckenSonderregelungsStrecken->LoadFromFile(tarifInfo); });
    // Step 25: the boarding hints (TEinstiegshinweise, L "EINSTEIG.LST").
    lader.Weiter();
    // Step 26: the departure areas (TAbBereichListe, L "ABBER.LST" when it exists, else emptied).
    lader.Weiter();
    // Step 27: the boarding hints to be turned round (TEinstiegshinweisUmdrehen, L "EINHUMDR.LST").
    lader.Weiter();
    optional(L + "SPITZUM.LST", datei, "Fehler beim Lesen der Liste mit barrierefreien Spitzumstiegen:\r",
             [&] { BarrierefreieSpitzumstiege->LoadFromFile(L + "SPITZUM.LST"); });
    lader.Schritt(L + TFahrpreise::DateiName, datei, warnung, "Fehler beim Lesen der Fahrpreise:\r",
                  [&] { Fahrpreise->LoadFromFile(L + TFahrpreise::DateiName, TFahrpreise::Tarifsystem); });
    // Step 30: the stop equipment (THaltestellenAusstattungen, D "HSTEIGEN.TXT").
    lader.Weiter();
    lader.Schritt(tarifInfo, datei, warnung, "Fehler beim Lesen der Tarif/Info-Datei (Linienmerkmale):\r",
                  [&] { LinienMerkmale->LoadFromFile(tarifInfo); });
    lader.Schritt(tarifInfo, datei, warnung, "Fehler beim Lesen der Tarif/Info-Datei (Freie Tarifzonen):\r",
                  [&] { TarifzonenErganzungen->LoadFromFile(tarifInfo); });
    // Step 33: the platform file list (TGleisDateien, D "GLDAT.TXT" when it exists; no progress without).
    // Step 34: the platform data (TGleisAngaben) from the files the list names.
    // Step 35: the colour tables (TFarbTabellen, D "FARBSYS.TXT" and D "FARBUSR.TXT").
    lader.Weiter();
    lader.Schritt(tarifInfo, datei, warnung, "Fehler beim Lesen der Tarif/Info-Datei (Sonderlinien):\r",
                  [&] { Sonderlinien->LoadFromFile(tarifInfo); });
    lader.Schritt(tarifInfo, datei, warnung, "Fehler beim Lesen der Tarif/Info-Datei (Deaktivierbare Umsteigehaltestellen):\r",
                  [&] { DeaktivierbareUmsteigeHaltestellen->LoadFromFile(tarifInfo); });
    lader.Schritt(tarifInfo, datei, warnung, "Fehler beim Lesen der Tarif/Info-Datei (Besondere Linien):\r",
                  [&] { BesondereLinien->LoadFromFile(tarifInfo); });
    // Step 39: the information graphics (TInfoGrafiken, D "GRAFINFO.TXT").
    lader.Weiter();
    // Step 40: the trip partial routes (TFahrtenTeilstrecken, D "FahrtTs.dat" when it exists).
    lader.Weiter();
    optional(D + "ExtMID.txt", alle, "Fehler beim Lesen der externen Master-ID-Liste:\r",
             [&] { Haltestellen->LoadExterneMasterIDs(D + "ExtMID.txt"); });
    lader.Schritt(T + "LINIEN.TAB", datei, fehler, "Fehler beim Lesen der Linientabelle:\r", [&] {
        LinienTabelle->LoadFromFile(T + "LINIEN.TAB");
        LinienEigenheiten->Aufbauen(LinienTabelle, BesondereLinien);
    }, auskunftAus);
    lader.Schritt(T + "HALTSTEL.TAB", datei, fehler, "Fehler beim Lesen der Haltestellentabelle:\r",
                  [&] { HaltestellenTabelle->LoadFromFile(T + "HALTSTEL.TAB"); }, auskunftAus);
    lader.Schritt(P + "ALLE-LFP.GFP", datei, fehler, "Fehler beim Initialisieren des Gesamtfahrplans:\r", [&] {
        Gesamtfahrplan->Close();
        const std::string daten = P + "ALLE-LFP.GFP";
        const std::string index = P + "ALLE-LFP.IND";
        if (!DateiExistiert(daten) || !DateiExistiert(index))
            throw EInOutError(P, "Gesamtfahrplan oder Gesamtfahrplanindex nicht im Verzeichnis " + P + " gefunden.");
        Gesamtfahrplan->Open(daten, index);
        Gesamtfahrplan->OpenStream(GfpModusLesen);
    }, allesAus);
    lader.Schritt(ordner + "SYSTEM\\Qd.sch", datei, fehler, "Fehler beim Lesen der Sonderzeichentabelle:\r",
                  [&] { SpecialCharacters->LoadFromFile(ordner + "SYSTEM\\Qd.sch"); });
    if (lader.Abgebrochen()) return r;

    QuoradaKalender->DateinameSetzen(D + "KALENDER.TXT");
    for (int kategorie = 0; kategorie < static_cast<int>(r.KategorieDateiFehlt.size()); ++kategorie) {
        const std::string stamm = StrDateiStamm(kategorie);
        const std::string pfad = ordner + e.STRPath + stamm + ".STR";
        std::error_code ec;
        const auto groesse = stamm.empty() ? 0 : std::filesystem::file_size(DateiPfad(pfad), ec);
        r.KategorieDateiFehlt[static_cast<std::size_t>(kategorie)] = stamm.empty() || ec || groesse == 0;
    }
    return r;
}
