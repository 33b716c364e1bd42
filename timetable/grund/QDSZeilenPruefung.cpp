/*
 * Maps a table's records back to their file lines and turns the reasons the records noted while
 * reading into one EInOutError naming the file, removing the bad records or keeping them as asked.
 * The column readers below only write a record's reason string, and the report step later reads it
 * back through the `grund` callback. The line scan must count exactly as the table reading does,
 * so that record k matches record line k.
 */
#include "timetable/grund/QDSZeilenPruefung.h"

#include <string_view>

#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Zeilen.h"
#include "foundation/text/Codepage.h"
#include "foundation/text/Zahltexte.h"

std::vector<int> QDSDatensatzZeilen(const std::string& inhalt, bool dosKonvertierung) {
    std::vector<int> zeilen;
    bool kopfGelesen = false;
    int nummer = 0;
    // The same line ends as the table reading: CR LF, LF or CR.
    ZeilenDurchgehen(inhalt, [&](std::string_view text) {
        // Every line is counted, skipped ones included, so the numbers are real 1-based file
        // lines.
        ++nummer;
        // The empty and '%' tests look at the converted text, as the table reading does.
        const std::string zeile = dosKonvertierung ? OemZuAnsi(std::string(text)) : std::string(text);
        if (zeile.empty() || zeile.front() == '%') return;
        // The first counted line is the header and yields no record: for "%c\nHST;…\n1;…\n\n2;…"
        // the result is {3, 5}.
        if (kopfGelesen)
            zeilen.push_back(nummer);
        else
            kopfGelesen = true;
    });
    return zeilen;
}

namespace {

// Reports every record with a reason as "Zeile <n>: <reason>" in one EInOutError naming the file; bad
// records are taken out of the table (freed) when `entfernen` is set, else they stay.
void FehlerhafteZeilenMelden(TQDSTabelle& tabelle, const std::string& dateiName,
                             std::string (*grund)(const TQDSRec& rec), bool entfernen) {
    // This first pass only asks whether any reason exists, so a file without errors is never read
    // a second time.
    bool fehlerGefunden = false;
    for (const TQDSRec* rec : tabelle) {
        if (rec && !grund(*rec).empty()) {
            fehlerGefunden = true;
            break;
        }
    }
    if (!fehlerGefunden) return;

    // Record k of the table came from record line k of the file.
    std::vector<int> zeilen;
    try {
        zeilen = QDSDatensatzZeilen(GanzeDateiLesen(dateiName), tabelle.DOSKonvertierung);
    } catch (const EQdException&) {
        // The file went away since it was read: the reasons are reported without line numbers.
    }
    std::string meldung;
    for (int k = tabelle.Count() - 1; k >= 0; --k) {
        const TQDSRec* rec = tabelle.Items(k);
        if (!rec) continue;
        const std::string text = grund(*rec);
        if (text.empty()) continue;
        const std::string zeile =
            k < static_cast<int>(zeilen.size()) ? std::to_string(zeilen[static_cast<std::size_t>(k)]) : "?";
        meldung = "Zeile " + zeile + ": " + text + (meldung.empty() ? "" : "\r") + meldung;
        if (entfernen) tabelle.FreeAndDelete(k);
    }
    // The throw comes after the removals, so whoever catches it already holds a table of only good
    // records.
    throw EInOutError(dateiName, meldung);
}

}  // namespace

void QDSFehlerhafteZeilenEntfernen(TQDSTabelle& tabelle, const std::string& dateiName,
                                   std::string (*grund)(const TQDSRec& rec)) {
    FehlerhafteZeilenMelden(tabelle, dateiName, grund, true);
}

void QDSLesefehlerMelden(TQDSTabelle& tabelle, const std::string& dateiName,
                         std::string (*grund)(const TQDSRec& rec)) {
    FehlerhafteZeilenMelden(tabelle, dateiName, grund, false);
}

std::string KeineGanzeZahl(const char* spalte, const std::string& text) {
    return std::string(spalte) + " '" + text + "' ist keine ganze Zahl";
}

void GanzzahlSpalteLesen(const char* spalte, const std::string& text, std::int32_t& feld,
                         std::string& lesefehler) {
    int wert = 0;
    // On failure the field keeps its value from Clear; only the first reason is noted, so later
    // bad columns add nothing.
    if (GanzeZahlLesen(text, wert)) {
        feld = wert;
    } else if (lesefehler.empty()) {
        lesefehler = KeineGanzeZahl(spalte, text);
    }
}

void LesefehlerAnhaengen(std::string& lesefehler, const std::string& grund) {
    if (!lesefehler.empty()) lesefehler += "; ";
    lesefehler += grund;
}

void OptionaleGanzzahlSpalteLesen(const char* spalte, const std::string& text, std::int32_t& feld,
                                  std::string& lesefehler) {
    // An empty text is the writer's default and is not an error.
    if (text.empty()) return;
    int wert = 0;
    if (GanzeZahlLesen(text, wert))
        feld = wert;
    else
        LesefehlerAnhaengen(lesefehler, KeineGanzeZahl(spalte, text));
}

void GanzzahllisteSpalteLesen(const char* spalte, const std::string& text, TIntegerList& feld,
                              std::string& lesefehler) {
    try {
        feld.SetSpaceText(text);
    } catch (const EConvertError& e) {
        // Clear leaves the list empty, whatever SetSpaceText stored before it threw.
        feld.Clear();
        LesefehlerAnhaengen(lesefehler, std::string(spalte) + ": " + e.Message);
    }
}

void GanzzahllisteSpalteErsterGrundLesen(const char* spalte, const std::string& text, TIntegerList& feld,
                                         std::string& lesefehler) {
    // The read goes into a local reason, so an earlier reason is never extended. The list is still
    // emptied on a bad item, even when this reason is dropped.
    std::string grund;
    GanzzahllisteSpalteLesen(spalte, text, feld, grund);
    if (lesefehler.empty()) lesefehler = grund;
}
