/*
 * Holds the helpers of the selective statistics dialog: time boxes handled as hhmm integers
 * between 0 and the operating-day end, checks that ask the user before the take-over, loading of
 * the group file and the run from the result file to the statistics text. Every question goes
 * through Ignoriert, so only the "Ignorieren" answer lets the check go on. StatistikTextErmitteln
 * loads, filters and then computes key figures only from the filtered results.
 */
#include "school_statistics/statistik/BPVSelektiveStatistik.h"

#include <algorithm>
#include <array>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Uhrzeit.h"
#include "school_statistics/auftraege/BPVJobErgebnisKennzahlen.h"
#include "school_statistics/auftraege/BPVJobErgebnisse.h"
#include "school_statistics/listen/BPVGruppen.h"
#include "settings/module/BPVSelektiveStatistikDaten.h"
#include "timetable/GlobaleObjekte.h"

namespace {

constexpr int Ende = TBPVSelektiveStatistikDaten::BetriebstagEnde;

// A question with "Abbrechen" and "Ignorieren": true for "Ignorieren".
bool Ignoriert(const std::string& text) {
    // Only mrIgnore counts as ignore; any other result, closing the box included, counts as
    // cancel.
    return MyMessageDlg(text, mdFehler, Knopf(mbAbbrechen) | Knopf(mbIgnorieren), 0) == mrIgnore;
}

std::string LeereListeText(const char* seite, const char* filter) {
    return std::string("Sie haben den ") + seite + "-Filter #BBB" + filter +
           "#bbb gewählt, aber die Liste ist #BBBleer#bbb. Diese Bedingung wird somit von keiner Fahrt erfüllt.";
}

std::string KeineGruppenText(const char* seite) {
    return std::string("Sie haben den ") + seite +
           "-Filter #BBBGruppen#bbb gewählt, aber #BBBkeine Gruppen#bbb ausgewählt. Diese Bedingung wird somit "
           "von keiner Fahrt erfüllt.";
}

}  // namespace

std::string BPVFilterKategorieText(int kategorie) {
    static const std::array<const char*, BPVFilterKategorien> texte = {"<kein Filter>", "Haltestellen", "Schulen",
                                                                        "Gruppen"};
    // An index outside 0 to 3, for example -1 or 4, gives an empty text.
    return kategorie >= 0 && kategorie < BPVFilterKategorien ? texte[static_cast<std::size_t>(kategorie)] : "";
}

std::string StatistikZeitText(int hhmm) { return HHMMZuPunktText(hhmm); }

// A thrown read error and a nonzero error code both leave the box unmarked. For example, "8.30" is
// marked against 0, and a text that reads as the unrestricted value is not marked.
bool ZeitMarkiert(const std::string& text, int unbeschraenkt) {
    int fehler = 0;
    int zeit = 0;
    try {
        zeit = UhrzeitLesen(text, fehler);
    } catch (const EQdException&) {
        return false;
    }
    return fehler == UhrzeitOk && zeit != unbeschraenkt;
}

// The result is clamped to Ende, so a step never passes the end of the operating day.
int ZeitPlusZehn(int hhmm) { return std::min(HHMMSumme(hhmm, 10), Ende); }

// Times up to 10 are clamped to 0 instead of being passed to HHMMDifferenz.
int ZeitMinusZehn(int hhmm) { return hhmm <= 10 ? 0 : HHMMDifferenz(hhmm, 10); }

std::string ZeitSchritt(const std::string& text, bool hoch) {
    int fehler = 0;
    int zeit = 0;
    try {
        zeit = UhrzeitLesen(text, fehler);
    } catch (const EQdException&) {
        // The exception is turned into an error code, so both failure paths take the current-time
        // fallback below.
        fehler = UhrzeitOhneZiffern;
    }
    if (fehler != UhrzeitOk) {
        int stunde = 0, minute = 0, sekunde = 0, milli = 0;
        JetztZerlegen(stunde, minute, sekunde, milli);
        // Night hours continue the previous day. For example, 1:15 becomes 2515, and a step up
        // then gives 2525 unless Ende is lower.
        if (stunde <= 2) stunde += 24;
        zeit = stunde * 100 + minute;
    }
    return StatistikZeitText(hoch ? ZeitPlusZehn(zeit) : ZeitMinusZehn(zeit));
}

bool SelektiveStatistikPruefen(const TBPVSelektiveStatistikDaten& d) {
    // Only a cancel at this question ends the check; an ignore goes on to the list checks.
    if (d.AnkunftBis < d.AbfahrtVon &&
        !Ignoriert("Die Kombination #BBBAbfahrten ab " + HHMMZuPunktText(d.AbfahrtVon) +
                   " Uhr#bbb und #BBBAnkünfte bis " + HHMMZuPunktText(d.AnkunftBis) +
                   " Uhr#bbb ist nicht sinnvoll, da diese Bedingung von keiner Fahrt erfüllt werden kann."))
        return false;
    struct TFall {
        bool gilt;
        std::string text;
    };
    // Categories 1, 2 and 3 are stops, schools and groups. Each chosen category with an empty list
    // produces one question, and the start side is checked before the destination side.
    const std::array<TFall, 6> faelle = {{
        {d.StartKategorie == 1 && d.StartHaltestellen.Count() == 0, LeereListeText("Startort", "Haltestellen")},
        {d.ZielKategorie == 1 && d.ZielHaltestellen.Count() == 0, LeereListeText("Zielort", "Haltestellen")},
        {d.StartKategorie == 2 && d.StartSchulen.Count() == 0, LeereListeText("Startort", "Schulen")},
        {d.ZielKategorie == 2 && d.ZielSchulen.Count() == 0, LeereListeText("Zielort", "Schulen")},
        {d.StartKategorie == 3 && d.StartGruppen.Count() == 0, KeineGruppenText("Startort")},
        {d.ZielKategorie == 3 && d.ZielGruppen.Count() == 0, KeineGruppenText("Zielort")},
    }};
    // Conditions that do not hold ask nothing; the first cancel returns false.
    for (const TFall& f : faelle)
        if (f.gilt && !Ignoriert(f.text)) return false;
    return true;
}

void StatistikGruppenLaden(const std::string& gruppenDatei) {
    // This runs before the file check, so it happens even when there is no group file.
    SchulstatistikStarten();
    // An empty name or a missing file leaves BPVGruppen as it is.
    if (gruppenDatei.empty() || !DateiExistiert(gruppenDatei)) return;
    try {
        BPVGruppen->LadenAusDatei(gruppenDatei, Haltestellen);
    } catch (const EQdException& fehler) {
        // The error is shown and not rethrown, so the caller goes on.
        MyMessageDlg("Beim Lesen der Gruppen (Gruppen von Haltestellen oder Schulen für die selektive Statistik) "
                     "aus der Datei " +
                         PfadFuerAnzeige(gruppenDatei) + " ist folgender Fehler aufgetreten: \r\r" + fehler.what() + "\r\r" +
                         "Wenn Sie Gruppen nutzen möchten, legen Sie eine korrekte Datei an und schließen Sie "
                         "andere Anwendungen (Excel?), in denen die Gruppendatei geöffnet ist.",
                     mdFehler, Knopf(mbOK), 0);
    }
}

std::optional<std::string> StatistikTextErmitteln(const TBPVSelektiveStatistikDaten& daten,
                                                  const std::function<void(const std::string&)>& notiz) {
    // An empty notiz function is skipped.
    if (notiz) notiz("Jobergebnisse werden geladen...");
    TBPVJobErgebnisse ergebnisse;
    // The load result is not checked here; a failure shows up only as an empty list after
    // filtering.
    ergebnisse.LoadFromFileRetry(daten.ErgebnisDateiname);
    if (notiz) notiz("Filter anwenden...");
    ergebnisse.Filtern(daten);
    // Because this test follows Filtern, a filter that removes every result also leads to this
    // box.
    if (ergebnisse.Count() == 0) {
        MyMessageDlg(
            "Es wurden keine Jobergebnisse geladen. Die " + PfadFuerAnzeige(daten.ErgebnisDateiname) +
                " ist entweder nicht vorhanden, leer, von einem anderen Programm geöffnet (Excel?) oder "
                "enthält keine gültigen Jobergebnisse.",
            mdFehler, Knopf(mbOK), 0);
        return std::nullopt;
    }
    TBPVJobErgebnisKennzahlen kennzahlen;
    ergebnisse.KennzahlenBerechnen(&kennzahlen);
    return kennzahlen.AlsText();
}
