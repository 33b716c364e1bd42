/*
 * Writes one occupancy timetable file for each usable line plan in the whole-timetable store.
 * BesetzungsFahrplaeneExportieren prepares the folder and warns about records outside any plan.
 * Then, under one read bracket, it fetches each listed plan, fills a matrix with
 * BesetzungsMatrixFuellen and hands plan and matrix to BesetzungsfahrplanSpeichern, under a name
 * from BesetzungsFahrplanDateiname. The one matrix is reused for every plan and is cleared at the
 * start of each fill.
 */
#include "school_statistics/besetzung/BesetzungsFahrplaeneExportieren.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "foundation/listen/IntegerListList.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/text/FarbProtokoll.h"
#include "school_statistics/besetzung/BPVNetzkantenBesetzungen.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/plaene/LinienPlanTextausgabe.h"

bool BesetzungImPlanRahmen(const TBPVNetzkantenBesetzung& k) {
    return k.QDFNr <= TLinienPlan::MaxFahrten && k.QDHPos <= TLinienPlan::MaxHSt;
}

void BesetzungsMatrixFuellen(const TLinienPlan& plan, const TBPVNetzkantenBesetzungen& besetzungen, bool absolut,
                             TIntegerListList& matrix) {
    // The caller passes the same matrix for every plan, so a previous plan's cells must go.
    matrix.Clear();
    for (int i = 0; i < besetzungen.Count(); ++i) {
        const TBPVNetzkantenBesetzung& k = *besetzungen.Items(i);
        // Records of other plans, and records whose trip or row is 0 or less, name no cell of this
        // plan.
        if (k.QDLin != plan.Linie || k.QDVTag != plan.VTag || k.QDFNr <= 0 || k.QDHPos <= 0) continue;
        // The matrix grows up to the record's position: a damaged one must not make it grow without end.
        if (!BesetzungImPlanRahmen(k)) continue;
        while (matrix.Count() < k.QDFNr) matrix.Add(std::make_unique<TIntegerList>());
        TIntegerList& fahrt = *matrix.Items(k.QDFNr - 1);
        while (fahrt.Count() < k.QDHPos) fahrt.Add(0);
        // When several records name the same cell, the one later in the table overwrites the
        // earlier ones.
        fahrt.Put(k.QDHPos - 1, absolut ? k.Besetz : AuslastungGerundet(k));
    }
}

namespace {

// One warning per record whose position no plan can have, with its line of the file (its position in the
// table for a record not read from a file).
void BesetzungenAusserhalbMelden(const TBPVNetzkantenBesetzungen& besetzungen, TFarbProtokoll& protokoll) {
    for (int i = 0; i < besetzungen.Count(); ++i) {
        const TBPVNetzkantenBesetzung& k = *besetzungen.Items(i);
        if (BesetzungImPlanRahmen(k)) continue;
        const std::string wo =
            k.QuellZeile > 0 ? "Zeile " + std::to_string(k.QuellZeile) : "Datensatz " + std::to_string(i + 1);
        protokoll.Hinzufuegen(TProtokollArt::Warnung,
                              wo + ": Fahrt " + std::to_string(k.QDFNr) + ", Position " +
                                  std::to_string(k.QDHPos) + " liegt außerhalb jedes Fahrplans (höchstens " +
                                  std::to_string(TLinienPlan::MaxFahrten) + " Fahrten und " +
                                  std::to_string(TLinienPlan::MaxHSt) +
                                  " Haltestellenzeilen), der Datensatz wird übergangen.");
    }
}

}  // namespace

std::string BesetzungsFahrplanDateiname(const std::string& linie, int vtag) {
    std::string name;
    for (std::size_t i = 0; i < linie.size(); ++i) {
        // Example: "a/../b" becomes "a___b-1.csv" for type 1. The slashes become "_", and ".."
        // becomes one "_" with its second dot skipped.
        if (linie[i] == '\\' || linie[i] == '/') {
            name += '_';
        } else if (linie.compare(i, 2, "..") == 0) {
            name += '_';
            ++i;
        } else {
            name += linie[i];
        }
    }
    return name + "-" + std::to_string(vtag) + ".csv";
}

void BesetzungsFahrplaeneExportieren(TGesamtfahrplan& gesamtfahrplan, const TBPVNetzkantenBesetzungen& besetzungen,
                                     bool absolut, TFarbProtokoll* protokoll, const std::string& zielOrdner) {
    std::string ordner = zielOrdner;
    if (!ordner.empty()) {
        std::error_code fehler;
        // The error code is not inspected; whether the folder exists afterwards is what decides,
        // so an existing folder also passes.
        std::filesystem::create_directories(DateiPfad(ordner), fehler);
        if (!VerzeichnisExistiert(ordner)) throw EInOutError(ordner, "Ordner kann nicht angelegt werden");
        // Adds a separator so that the file name can be appended directly. An empty folder stays
        // empty, which means the current folder.
        if (ordner.back() != '\\' && ordner.back() != '/') ordner += '\\';
    }
    if (protokoll) {
        protokoll->Hinzufuegen(TProtokollArt::Information,
                               "Fahrpläne mit Besetzungszahlen werden exportiert:");
        BesetzungenAusserhalbMelden(besetzungen, *protokoll);
    }
    // The read bracket lives until the end of the function and so covers every plan fetched in the
    // loop.
    TGesamtfahrplanLeseKlammer klammer(gesamtfahrplan);
    TIntegerListList matrix;
    for (int i = 0; i < gesamtfahrplan.Index.Count(); ++i) {
        const TGesamtfahrplanIndexEintrag eintrag = gesamtfahrplan.Index.GetEintrag(i);
        // Only traffic-day types 1 to 3 of non-temporary entries are exported.
        if (eintrag.Temporar || eintrag.VTag < 1 || eintrag.VTag > 3) continue;
        std::string zeile = "Linie " + eintrag.Linie + " " + std::to_string(eintrag.VTag);
        TProtokollArt art = TProtokollArt::Erfolg;
        TLinienPlan* plan = nullptr;
        try {
            plan = klammer.Holen(eintrag.Linie, eintrag.VTag);
        } catch (const EQdException&) {
            plan = nullptr;
        }
        if (!plan) {
            zeile += " nicht lesbar";
            art = TProtokollArt::Fehler;
        } else if (plan->Geltungszeit == "XXX") {
            zeile += " nicht aktiv";
            art = TProtokollArt::Hinweis;
        } else {
            BesetzungsMatrixFuellen(*plan, besetzungen, absolut, matrix);
            BesetzungsfahrplanSpeichern(*plan, ordner + BesetzungsFahrplanDateiname(plan->Linie, plan->VTag), matrix);
            zeile += " ok";
        }
        if (protokoll) {
            protokoll->Hinzufuegen(art, zeile);
            // Events are pumped only when there is a log to show progress in.
            EreignissePumpen();
        }
    }
    if (protokoll) protokoll->Hinzufuegen(TProtokollArt::Information, "Export beendet.");
}
