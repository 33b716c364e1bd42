/*
 * Carries out the stop-timetable print run. HStPlaeneDrucken checks the plan, the day type, the
 * single row and the fixed direction text, sets the job title and asks for the printer, and only
 * then builds a TDruckLauf. The run opens the progress window, disables the window and reads the
 * reference list. It then dispatches on the quantity code to one of three builders, which fill
 * liste and print it or collect statistics rows. Afterwards it writes the statistics, the
 * reference list and the stop CSV. Its destructor closes the progress window and enables the
 * window again, guided by two flags that Ausfuhren sets.
 */
#include "stop_timetables/lauf/HStPlaeneDrucken.h"

#include <unistd.h>

#include <QtCore/QStandardPaths>
#include <QtCore/QString>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "foundation/druck/DruckAusgabe.h"
#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "stop_timetables/lauf/HStPlanDiffDruckListe.h"
#include "stop_timetables/lauf/HStPlanHStListe.h"
#include "stop_timetables/lauf/HaltestellenfahrplanListe.h"
#include "stop_timetables/modell/FahrtImZeitraum.h"
#include "stop_timetables/modell/HStPlanDaten.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/fenster/VerkehrstagNamen.h"

namespace {

// Joined to ProgrammVerzeichnis in StatistikSchreiben, then moved into the data folder by
// HStPlanDateiOrt when that folder cannot be written.
constexpr const char* StatistikDateiname = "HStPlanStat.csv";

// Shown when the plan's day type lies outside 1..3. The three allowed day types are named through
// VerkehrstagName as set in the extended settings.
std::string VerkehrstagFehler() {
    return "Aus diesem #BBBVerkehrstag#bbb heraus kann kein Haltestellenfahrplan erstellt werden. Wählen Sie "
           "dazu einen #BBBnormalen Verkehrstag#bbb (" +
           VerkehrstagName(1, ErweiterteEinstellungen) + ", " + VerkehrstagName(2, ErweiterteEinstellungen) +
           " oder " + VerkehrstagName(3, ErweiterteEinstellungen) + ").";
}

// Asked only for layouts 5 and 6 with a non-empty fixed direction text. HStPlaeneDrucken maps the
// three buttons to keep, clear and cancel.
std::string RichtungsFrage(const std::string& richtung) {
    return "Sie haben in den Einstellungen eine feste Richtungsangabe für die Kopfzeile "
           "eingetragen:\r\r#BBB" +
           richtung + "#bbb\r\r" +
           "Klicken Sie auf #BBBOK#bbb, wenn alle Fahrpläne dieses Druckauftrags mit dieser Richtungsangabe "
           "gedruckt werden sollen, " +
           "klicken Sie auf #BBBIgnorieren#bbb, wenn die feste Richtungsangabe gelöscht werden soll oder " +
           "klicken Sie auf #BBBAbbrechen#bbb, wenn Sie den Druckauftrag abbrechen möchten.\r\r" +
           "Die Richtungsangabe kann in den Einstellungen für Haltestellenfahrpläne im Register Erweitert "
           "eingetragen, geändert oder gelöscht werden. Die Eintragungen werden beim Beenden des Programms "
           "automatich gelöscht.";
}

// Shown only by runs over the window's line (codes 0 and 1) when differential printing removes
// every built timetable. The list runs go on silently in that case.
constexpr const char* KeineAenderung =
    "Keiner der zu druckenden Fahrpläne hat sich gegenüber der Referenzliste geändert.\r\rDeaktivieren Sie "
    "den "
    "#BBBDifferenzdruck#bbb, um diese Fahrpläne trotzdem zu drucken.";

// Removes every apostrophe and keeps all other characters, e.g. "St. Peter's" becomes "St.
// Peters".
std::string TextOhneApostroph(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\''), text.end());
    return text;
}

// The stop's name for the stop-list CSV: without its control character and apostrophes.
std::string HStNameOhneApostroph(std::int32_t hst) {
    // Empty when there is no stop list or the number is not in it, so the CSV row then has an
    // empty name.
    const THaltestelle* h = Haltestellen ? Haltestellen->FindHaltestelle(hst) : nullptr;
    return h ? TextOhneApostroph(h->GetNameOhneSteuerzeichen()) : std::string();
}

// A file of the run was placed in the data folder: the user is told where.
void OrtMelden(const std::string& gewuenscht, const std::string& ort) {
    // HStPlanDateiOrt returns the name unchanged when its folder is writable, so equality means
    // nothing was moved and nothing is said.
    if (ort == gewuenscht) return;
    MyMessageDlg("Der Ordner der Datei " + PfadFuerAnzeige(gewuenscht) +
                     " kann nicht beschrieben werden. Die Datei wird stattdessen hier gespeichert:\r\r" +
                     PfadFuerAnzeige(ort),
                 mdInformation, Knopf(mbOK), 0);
}

// The state of one run: created after the start checks, cleaned up in every case.
// A stop timetable to build: the stop, its row in the line timetable and the day type of that timetable.
struct TPlanEintrag {
    // The stop number taken from the row: it is compared to drop duplicates and is shown in the
    // title.
    std::int32_t HSt;
    // The 1-based row in the line timetable of day type VTag, which is handed to the build.
    int Zeile;
    // The day type 1..3 of the timetable the row belongs to, which is not always the window's.
    int VTag;
};

// Indexes ZugeordneteHStNummer directly with the 1-based row, so callers keep r within
// 1..GetHStAnz().
std::int32_t AnzeigeNummer(const TLinienPlan& p, int r) {
    return static_cast<std::int32_t>(p.ZugeordneteHStNummer[static_cast<std::size_t>(r)]);
}

// The job title of a run over the window's line (codes 0 and 1): the stop of the current row, or the line.
std::string FensterLinienTitel(const TLinienPlan& plan, const THStPlanDruckAuftrag& auftrag) {
    // Example: line "12H" with the current row showing stop 345 gives "HStPlan_12H_345" for code
    // 0, and "HStPlaene_12H" for code 1. A.HSt is a row and is turned into the stop number first.
    return auftrag.Menge == 0 ? HStPlanEinzelTitel(plan.Linie, AnzeigeNummer(plan, auftrag.HSt))
                              : HStPlanLinienTitel(plan.Linie);
}

// Used once per run: construct it, call Ausfuhren once, let it go out of scope. The destructor
// undoes only the steps that Ausfuhren got to.
class TDruckLauf {
public:
    // HStPlaeneDrucken has already checked QuoradaKalender before constructing, so it can be
    // dereferenced here. The read bracket exists only when there is a Gesamtfahrplan.
    TDruckLauf(THStPlanDruckFenster& fenster, THStPlanDaten& daten, const THStPlanDruckAuftrag& auftrag)
        : F(fenster), S(daten), A(auftrag), kalenderLauf(*QuoradaKalender) {
        // One read bracket keeps the store open for all the builds of the run.
        if (Gesamtfahrplan) lesen = std::make_unique<TGesamtfahrplanLeseKlammer>(*Gesamtfahrplan);
    }

    // Each flag is set right after its step in Ausfuhren. If the run stops before disabling the
    // window, nothing is enabled here that was not disabled.
    ~TDruckLauf() {
        if (fortschritt) F.FortschrittSchliessen();
        if (gesperrt) F.FensterSperren(false);
    }

    void Ausfuhren() {
        // The progress window is opened first. Fortschritt() and Abgebrochen() dereference this
        // pointer, so every builder runs only after this line.
        fortschritt = &F.FortschrittOeffnen();
        fortschritt->MeldungSetzen("");
        F.FensterSperren(true);
        gesperrt = true;

        // Without either differential option the reference list stays empty and unread.
        referenzName = S.DiffDruckListeName;
        if (S.Differenzdruck || S.DiffDruckReferenzSchreiben) {
            // The list may move into the data folder. An older list that exists only under the
            // configured name is still read from there. Example: the configured folder is
            // read-only and D/HStPDiffDruck.txt does not exist yet, so the configured file is read
            // and the list is later saved to D/HStPDiffDruck.txt.
            referenzName = HStPlanDateiOrt(S.DiffDruckListeName, HStPlanDatenOrdner());
            // A list left in a folder that can no longer be written is still read.
            const std::string lesen = referenzName != S.DiffDruckListeName && !DateiExistiert(referenzName) &&
                                              DateiExistiert(S.DiffDruckListeName)
                                          ? S.DiffDruckListeName
                                          : referenzName;
            referenz.LoadFromFileRetry(lesen);
        }

        // Codes outside 0..6 build nothing, but they still reach the saving steps below.
        switch (A.Menge) {
            case 0:
            case 1:
                LinieDesFensters();
                break;
            case 4:
                LinienDerListe();
                break;
            case 2:
            case 3:
            case 5:
            case 6:
                Haltestellenliste();
                break;
            default:
                break;
        }
        // Only the list runs collect statistics rows. Codes 0 and 1 ignore S.Statistik and print.
        // The file is written even after an abort, with the rows collected so far.
        if (S.Statistik && A.Menge >= 2 && A.Menge <= 6) StatistikSchreiben();

        // Saved even after an abort. Eintragen has left out the aborted steps, so only printed
        // timetables change their rows. The user is told about a moved file before the save.
        if (S.DiffDruckReferenzSchreiben) {
            OrtMelden(S.DiffDruckListeName, referenzName);
            referenz.SaveToFileRetry(referenzName);
        }
        // The CSV only holds stops that went through their print step, because Haltestellenliste
        // adds its rows after Drucken.
        if (A.Menge == 5 && S.HStListeFurPHPSpeichern) HaltestellenCsvSpeichern();
    }

private:
    TDruckFortschritt& Fortschritt() { return *fortschritt; }
    bool Abgebrochen() const { return fortschritt->IstAbgebrochen(); }
    THStPlanDiffDruckListe* Referenz() { return &referenz; }

    // Prints the step's list and records it (without statistics).
    void StufeAusgeben(const std::string& titel) {
        // Used by code 4, one job per line key: unchanged timetables leave the list before the
        // print.
        if (S.Differenzdruck) liste.UnveraenderteEntfernen(Referenz());
        DruckenUndEintragen(titel);
    }

    void DruckenUndEintragen(const std::string& titel) {
        // The progress title moves from "Erstellen" to "Drucken" for the printing of this step.
        F.FortschrittTitel("Drucken");
        liste.Drucken(titel, F.Drucker(), Fortschritt());
        Eintragen();
    }

    // Records the step's timetables, unless its job was aborted: those were not printed.
    void Eintragen() {
        // Runs after the print, so a step aborted during printing updates no rows.
        if (S.DiffDruckReferenzSchreiben && !Abgebrochen()) liste.InReferenzlisteEintragen(Referenz());
    }

    // Codes 0 and 1: the window's line.
    void LinieDesFensters() {
        // HStPlaeneDrucken has checked that A.Plan is set and, for code 0, that A.HSt is a
        // boarding row in range.
        const TLinienPlan& plan = *A.Plan;
        std::vector<TPlanEintrag> eintraege;
        const std::string titel = FensterLinienTitel(plan, A);
        // Code 0 builds one timetable: the current row of the window's own day type.
        if (A.Menge == 0)
            eintraege.push_back({AnzeigeNummer(plan, A.HSt), A.HSt, plan.VTag});
        else
            eintraege = HaltestellenDerLinie(plan);

        F.FortschrittTitel("Erstellen");
        // Cleared once before the loop. Every Aufbauen adds to the same list, so the whole line
        // prints as one job under one title.
        liste.Clear();
        for (const TPlanEintrag& e : eintraege) {
            // The abort is checked before each build, so a click takes effect at the next stop.
            if (Abgebrochen()) break;
            Fortschritt().MeldungSetzen(Haltestellen ? Haltestellen->GetKurzname(plan.VMittel, e.HSt)
                                                     : std::string());
            EreignissePumpen();
            liste.Aufbauen(S, plan.Linie, *QuoradaKalender, e.Zeile, e.VTag);
            EreignissePumpen();
        }
        // An aborted build prints nothing and records nothing.
        if (Abgebrochen()) return;
        if (liste.Count() > 0 && S.Differenzdruck) {
            liste.UnveraenderteEntfernen(Referenz());
            // The empty list is still handed to the print step after the message.
            if (liste.Count() == 0) MyMessageDlg(KeineAenderung, mdInformation, Knopf(mbOK), 0);
        }
        DruckenUndEintragen(titel);
    }

    // Code 1: the marked rows of the window's timetable where passengers board, or without marks every
    // such row and then the stops only the other day types' timetables serve.
    std::vector<TPlanEintrag> HaltestellenDerLinie(const TLinienPlan& plan) {
        std::vector<TPlanEintrag> eintraege;
        // Marks are row numbers of the window's timetable. A marked row where no passenger can
        // board is still skipped.
        const bool markiert = !A.MarkierteHSt.empty();
        for (int r = 1; r <= plan.GetHStAnz(); ++r) {
            const bool genommen = !markiert || std::find(A.MarkierteHSt.begin(), A.MarkierteHSt.end(), r) !=
                                                   A.MarkierteHSt.end();
            if (genommen && plan.EinstiegMoglich(r))
                eintraege.push_back({AnzeigeNummer(plan, r), r, plan.VTag});
        }
        // Only without marks are stops added that are served only by the other day types. Example:
        // window day type 1 looks at the timetables of day types 2 and 3, in that order.
        if (!markiert)
            for (int c = 1; c <= 3; ++c)
                if (c != plan.VTag && Gesamtfahrplan) WeitereHaltestellenEintragen(plan.Linie, c, eintraege);
        return eintraege;
    }

    // The stops of the line's timetable of day type c (its last row left out) that are not listed yet.
    static void WeitereHaltestellenEintragen(const std::string& linie, int c, std::vector<TPlanEintrag>& eintraege) {
        // Returns early when the line has no timetable for day type c. Sperren and Freigeben
        // bracket the reading of that timetable.
        const std::shared_ptr<TLinienPlan> anderer = Gesamtfahrplan->LinienPlanHolen(linie, c);
        if (!anderer) return;
        Gesamtfahrplan->LinienPlanSperren(anderer.get());
        // The loop stops one row short, so the last row is never taken.
        for (int r = 1; r <= anderer->GetHStAnz() - 1; ++r) {
            const std::int32_t hst = AnzeigeNummer(*anderer, r);
            // The check also covers entries from the day type checked earlier, so a stop served on
            // day types 2 and 3 is taken once, with its row and day type 2.
            const bool schon = std::any_of(eintraege.begin(), eintraege.end(),
                                           [&](const TPlanEintrag& e) { return e.HSt == hst; });
            if (!schon && anderer->EinstiegMoglich(r)) eintraege.push_back({hst, r, c});
        }
        Gesamtfahrplan->LinienPlanFreigeben(anderer.get());
    }

    // Code 4: the lines of the list, each key without direction letter also with "H" and "R".
    void LinienDerListe() {
        Fortschritt().MeldungSetzen("Fahrpläne erstellen ...");
        std::vector<std::string> linien;
        // A null Linien leaves the list empty and nothing is built. Example: "12" becomes "12",
        // "12H", "12R", while "12H" stays alone.
        if (A.Linien)
            for (const std::string& l : *A.Linien) {
                linien.push_back(l);
                if (!LinieHatRichtung(l)) {
                    linien.push_back(l + "H");
                    linien.push_back(l + "R");
                }
            }
        for (const std::string& linie : linien) {
            if (Abgebrochen()) break;
            const std::string ohne = LinieOhneRichtung(linie);
            // Splits the key into the line and its direction letter, e.g. "Linie 12 H ..." for
            // "12H".
            Fortschritt().MeldungSetzen("Linie " + ohne + " " + linie.substr(ohne.size()) + " ...");
            EreignissePumpen();
            F.FortschrittTitel("Erstellen");
            liste.LinieAufbauen(S, linie, *QuoradaKalender);
            // With statistics the timetables are not printed or recorded; their rows are only
            // collected for StatistikSchreiben.
            if (S.Statistik)
                liste.StatistikZeilenAnhaengen(statistik);
            else
                StufeAusgeben(HStPlanLinienTitel(linie));
        }
    }

    // Codes 2, 3, 5 and 6: stop by stop.
    void Haltestellenliste() {
        // The source of the stops: code 2 the list file in file order, code 3 the stop of the
        // current row, code 5 every stop of the table, code 6 the window's line or its marked
        // rows. Codes 5 and 6 are sorted by sort name.
        THStPlanHStListe hstListe(Haltestellen, HaltestellenTabelle);
        const TLinienPlan& plan = *A.Plan;
        if (A.Menge == 2) {
            Fortschritt().MeldungSetzen("Haltestellenliste laden ...");
            hstListe.LoadFromFile(A.ListenDatei);
        } else if (A.Menge == 3) {
            Fortschritt().MeldungSetzen("Fahrpläne erstellen ...");
            // A row out of range leaves the list empty, so the run builds and prints nothing.
            if (A.HSt >= 1 && A.HSt <= plan.GetHStAnz())
                hstListe.HaltestelleHinzufugen(plan.HStNummer[static_cast<std::size_t>(A.HSt)]);
        } else if (A.Menge == 5) {
            Fortschritt().MeldungSetzen("Fahrpläne erstellen ...");
            hstListe.AlleHaltestellenHinzufugen(nullptr, true);
            hstListe.Sortieren();
        } else {
            Fortschritt().MeldungSetzen("Fahrpläne erstellen ...");
            // Without marks, every stop of the table that serves the window's line is taken, with
            // all lines it serves.
            if (A.MarkierteHSt.empty()) {
                TMyStringList linie;
                linie.Add(plan.Linie);
                hstListe.AlleHaltestellenHinzufugen(&linie, true);
            } else {
                // Marked rows out of range are skipped. Duplicates among the marks are not
                // removed.
                for (int r : A.MarkierteHSt)
                    if (r >= 1 && r <= plan.GetHStAnz())
                        hstListe.HaltestelleHinzufugen(plan.HStNummer[static_cast<std::size_t>(r)]);
            }
            hstListe.Sortieren();
        }

        // Each stop is its own step and its own print job, titled by HStPlanHaltestellenTitel.
        for (const THStPlanHSt* hst : hstListe) {
            if (Abgebrochen()) break;
            F.FortschrittTitel("Erstellen");
            Fortschritt().MeldungSetzen(Haltestellen ? Haltestellen->GetKurzname(0, hst->Nummer)
                                                     : std::string());
            EreignissePumpen();
            liste.HaltestelleAufbauen(S, hst->Nummer, *QuoradaKalender, hst->Linien);
            if (S.Statistik) {
                // The statistics rows replace printing and recording for this stop, and continue
                // skips the CSV row.
                liste.StatistikZeilenAnhaengen(statistik);
                continue;
            }
            const std::string titel = HStPlanHaltestellenTitel(hst->Nummer);
            if (S.Differenzdruck) liste.UnveraenderteEntfernen(Referenz());
            F.FortschrittTitel("Drucken");
            liste.Drucken(titel, F.Drucker(), Fortschritt());
            // The header row goes in with the first data row, so csv stays empty when no stop
            // reached this point.
            if (A.Menge == 5 && S.HStListeFurPHPSpeichern) {
                if (csv.Count() == 0) csv.Add("Haltestelle;Name;");
                csv.Add(titel + ";" + HStNameOhneApostroph(hst->Nummer) + ";");
            }
            Eintragen();
        }
    }

    // The statistics file: a failed write is reported and the run ends normally (the reference list is
    // still saved).
    void StatistikSchreiben() {
        // The file is placed next to the program, or in the data folder when that folder cannot be
        // written.
        const std::string gewuenscht = ProgrammVerzeichnis + StatistikDateiname;
        const std::string ort = HStPlanDateiOrt(gewuenscht, HStPlanDatenOrdner());
        try {
            GanzeDateiSchreiben(ort, statistik.GetText());
            // The move is reported only after a successful write. Any exception becomes an error
            // message, and the sound plays in both cases.
            OrtMelden(gewuenscht, ort);
        } catch (...) {
            MyMessageDlg(AusnahmeText(std::current_exception()), mdFehler, Knopf(mbOK), 0);
        }
        KlangAbspielen(".Default");
    }

    void HaltestellenCsvSpeichern() {
        // Empty when no stop reached its print step, e.g. after an abort before the first stop.
        if (csv.Count() == 0) {
            MyMessageDlg(
                "Es kann keine Datei mit einer Haltestellenliste erstellt werden, weil keine Fahrpläne "
                "gedruckt wurden.",
                mdFehler, Knopf(mbOK), 0);
            return;
        }
        // Asks again after each failed write. A cancelled dialog or an empty name ends without a
        // file.
        for (;;) {
            TModalAnfrage anfrage;
            anfrage.Art = TModalArt::DateiSpeichern;
            anfrage.Filter = "CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*";
            anfrage.StandardEndung = "csv";
            anfrage.DateiName = S.HStListeFurPHPDateiname;
            if (ModalAusfuehren(anfrage) != mrOk || anfrage.DateiName.empty()) return;
            // Stored before the write, so a failed attempt proposes the same name in the next
            // dialog.
            S.HStListeFurPHPDateiname = anfrage.DateiName;
            try {
                GanzeDateiSchreiben(anfrage.DateiName, csv.GetText());
                return;
            } catch (...) {
                MyMessageDlg(AusnahmeText(std::current_exception()), mdFehler, Knopf(mbOK), 0);
            }
        }
    }

    THStPlanDruckFenster& F;
    THStPlanDaten& S;
    // A reference to the caller's job, which HStPlaeneDrucken keeps alive for the whole run.
    const THStPlanDruckAuftrag& A;
    THStPlanKalenderLauf kalenderLauf;
    std::unique_ptr<TGesamtfahrplanLeseKlammer> lesen;
    TDruckFortschritt* fortschritt = nullptr;
    bool gesperrt = false;
    THStPlanDiffDruckListe referenz;
    std::string referenzName;
    THaltestellenfahrplanListe liste;
    // Collects the rows of every step of the run and is written once, after the builder.
    TMyStringList statistik;
    TMyStringList csv;
};

}  // namespace

// Example: ("12H", 345) gives "HStPlan_12H_345".
std::string HStPlanEinzelTitel(const std::string& linie, std::int32_t hst) {
    return "HStPlan_" + linie + "_" + std::to_string(hst);
}

std::string HStPlanLinienTitel(const std::string& linie) {
    return "HStPlaene_" + linie;
}

std::string HStPlanHaltestellenTitel(std::int32_t hst) {
    const THaltestelle* h = Haltestellen ? Haltestellen->FindHaltestelle(hst) : nullptr;
    // The stop's identifier text when it has one, else its number. An unknown stop 345 gives
    // "Hst345_".
    const std::string id = h && !h->HStID.empty() ? h->HStID : std::to_string(hst);
    return "Hst" + id + "_" + (h ? h->GetDateiname() : std::string());
}

std::string HStPlanDatenOrdner() {
    const QString pfad = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // Empty when Qt finds no writable location. HStPlanDateiOrt then keeps the file where it was
    // named.
    return pfad.isEmpty() ? std::string() : PfadZuText(std::filesystem::path(pfad.toUtf8().toStdString()));
}

std::string HStPlanDateiOrt(const std::string& datei, const std::string& datenOrdner) {
    const std::filesystem::path pfad = DateiPfad(datei);
    std::filesystem::path ordner = pfad.parent_path();
    // A bare file name has no parent, so the current directory is checked.
    if (ordner.empty()) ordner = ".";
    std::error_code fc;
    // With the error_code overload, a missing or unreadable folder reads as false instead of
    // throwing.
    if (std::filesystem::is_directory(ordner, fc) && ::access(ordner.c_str(), W_OK) == 0) return datei;
    if (datenOrdner.empty()) return datei;
    // The result is not checked. Example: "X/HStPDiffDruck.txt" with X read-only and data folder D
    // gives "D/HStPDiffDruck.txt".
    std::filesystem::create_directories(DateiPfad(datenOrdner), fc);
    return PfadZuText(DateiPfad(datenOrdner) / pfad.filename());
}

void HStPlaeneDrucken(THStPlanDruckFenster& fenster, THStPlanDaten& daten,
                      const THStPlanDruckAuftrag& auftrag) {
    // A missing plan or calendar ends the run without a message.
    if (!auftrag.Plan || !QuoradaKalender) return;
    const TLinienPlan& plan = *auftrag.Plan;
    if (plan.VTag < 1 || plan.VTag > 3) {
        MyMessageDlg(VerkehrstagFehler(), mdFehler, Knopf(mbOK), 0);
        return;
    }
    if (auftrag.Menge == 0 &&
        (auftrag.HSt < 1 || auftrag.HSt > plan.GetHStAnz() || !plan.EinstiegMoglich(auftrag.HSt))) {
        MyMessageDlg("Für diese Haltestelle kann kein Fahrplan erstellt werden.", mdFehler, Knopf(mbOK), 0);
        return;
    }
    if ((daten.Layout == 5 || daten.Layout == 6) && !daten.RiAngabeFrei.empty()) {
        const int antwort = MyMessageDlg(RichtungsFrage(daten.RiAngabeFrei), mdWarnung,
                                         Knopf(mbOK) | Knopf(mbAbbrechen) | Knopf(mbIgnorieren), 0);
        // Ignorieren clears the text in the run's settings and in the stored ones, and the run
        // goes on. Any answer other than OK or Ignorieren ends it.
        if (antwort == mrIgnore) {
            daten.RiAngabeFrei.clear();
            if (QuoradaEinstellungen) QuoradaEinstellungen->HStPlan().RiAngabeFrei.clear();
        } else if (antwort != mrOk) {
            return;
        }
    }
    // A run over the window's line prints one job, whose title goes to the printer before the dialog, which
    // proposes it as the name of a PDF file (the runs over lists print a job per line or stop).
    if (auftrag.Menge == 0 || auftrag.Menge == 1) fenster.Drucker().SetTitle(FensterLinienTitel(plan, auftrag));
    // A cancelled print dialog ends before the progress window opens or the window is disabled.
    if (auftrag.DruckerFragen && !fenster.DruckerWaehlen()) return;
    TDruckLauf lauf(fenster, daten, auftrag);
    lauf.Ausfuhren();
}
