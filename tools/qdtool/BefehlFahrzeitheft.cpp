// qdtool fahrzeitheft DIR LINE [--pdf FILE]: the running-time booklet of a line as the timetable window
// builds it (a key with a direction letter gives its one table; a key without gives the key itself, "H"
// and "R"). Printed per non-empty table: its key, route and validity, the column numbers, then one line
// per row (" ab"/" an", stop number and short name, the minutes, "|" passing, "-" none). --pdf also prints
// the tables into an A4 PDF file, two to a page, titled "Fahrtzeitheft".
#include <QtGui/QGuiApplication>
#include <memory>
#include <string>
#include <vector>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/PdfDateiDrucker.h"
#include "foundation/system/Fehler.h"
#include "line_outputs/fahrzeitheft/FahrzeitheftTabelle.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "tools/qdtool/BefehlsOptionen.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/ZeichenAnwendung.h"
#include "tools/qdtool/SystemLaden.h"

namespace {

// Pads on the left up to the width, so "7" at width 4 becomes "   7"; text already at or over the
// width comes back unchanged, not cut.
std::string HeftRechts(const std::string& text, std::size_t breite) {
    return text.size() >= breite ? text : std::string(breite - text.size(), ' ') + text;
}

// Pads on the right up to the width but cuts longer text to the width, so the 30-character name
// column stays fixed and the minute columns after it stay aligned.
std::string HeftLinks(const std::string& text, std::size_t breite) {
    return text.size() >= breite ? text.substr(0, breite) : text + std::string(breite - text.size(), ' ');
}

// Puts two tables on each page: even indices at offset 0 and odd ones at offset 14 on the same
// canvas. With three tables: 0 at 0, 1 at 14, a new page, then 2 at 0.
void HeftPdfSchreiben(std::vector<std::unique_ptr<TFahrzeitheftTabelle>>& tabellen, const std::string& datei) {
    const auto anwendung = QdToolZeichenAnwendung();
    TPdfDateiDrucker drucker(datei, 600, SpecialCharacters);
    drucker.SetOrientation(0);
    drucker.SetTitle("Fahrtzeitheft");
    drucker.BeginDoc();
    drucker.DruckCanvas().SetMetricMapping(100, 1.0);
    for (std::size_t i = 0; i < tabellen.size(); ++i) {
        // The second table of a pair ends its page.
        const bool zweite = i % 2 == 1;
        tabellen[i]->Drucken(drucker.DruckCanvas(), zweite ? 14 : 0);
        // A new page is opened only when another table follows, so an even count ends without a
        // blank last page; the metric mapping is set again on every new page, as on the first.
        if (zweite && i + 1 < tabellen.size()) {
            drucker.NewPage();
            drucker.DruckCanvas().SetMetricMapping(100, 1.0);
        }
    }
    drucker.EndDoc();
}

}  // namespace

int BefehlFahrzeitheft(const TBefehlsArgumente& argumente) {
    // The DIR and the line are positional; the options are read from index 2 on.
    if (argumente.size() < 2) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    const std::string& linie = argumente[1];
    TBefehlsOptionen optionen(argumente, 2);
    std::string pdf;
    optionen.Datei("--pdf", pdf);
    optionen.KeineWeiteren();
    const TSystemLaden system(argumente[0]);
    if (!system.Ergebnis.FahrplaeneVerfuegbar) throw EQdException("Der Gesamtfahrplan ist nicht geladen.");
    // The given key is always tried first; a key without a direction letter also tries key+"H" and
    // key+"R", giving three builds.
    std::vector<std::string> schluessel{linie};
    if (!LinieHatRichtung(linie)) {
        schluessel.push_back(linie + "H");
        schluessel.push_back(linie + "R");
    }
    std::vector<std::unique_ptr<TFahrzeitheftTabelle>> tabellen;
    for (const std::string& s : schluessel) {
        auto t = std::make_unique<TFahrzeitheftTabelle>();
        t->Aufbauen(s);
        // An empty table is neither printed nor kept for the PDF.
        if (t->IstLeer()) continue;
        AusgabeZeile("Fahrzeitheft " + t->LinieMitRichtung + " (" + t->ExterneLinie + "), " +
                     std::to_string(t->ZeilenAnzahl()) + " Zeilen, " + std::to_string(t->SpaltenAnzahl()) +
                     " Spalten, Geltung " + t->GZeit + ", Verlauf " + t->Verlauf.AlsText(1, false));
        const TIntegerList nummern = t->SpaltenNummern();
        // The label is as wide as a row's prefix: 3 for "ab "/"an ", 6 for the stop number and its
        // space, 30 for the name. The 4-wide column numbers then sit over the 4-wide cells.
        std::string kopf = HeftLinks("Spalten", 3 + 6 + 30);
        for (int j = 0; j < t->SpaltenAnzahl(); ++j) kopf += HeftRechts(std::to_string(nummern[j]), 4);
        AusgabeZeile(kopf);
        for (int i = 0; i < t->ZeilenAnzahl(); ++i) {
            // "ab " is tested first: the first row, or a row after a double row, is a departure
            // even if it is itself double. The last row, or a double row, is an arrival.
            std::string zeile = i == 0 || t->IstDoppelzeile(i - 1)                       ? "ab "
                                : i == t->ZeilenAnzahl() - 1 || t->IstDoppelzeile(i) ? "an "
                                                                                       : "   ";
            zeile += HeftRechts(std::to_string(t->Zeilen[i]), 5) + " ";
            zeile += HeftLinks(Haltestellen->GetKurzname(t->Verkehrsmittel, t->Zeilen[i]), 30);
            for (int j = 0; j < t->SpaltenAnzahl(); ++j) {
                const int v = t->Zelle(j, i);
                std::string zelle = "-";
                if (v != TFahrzeitheftTabelle::KeineZeit) {
                    // Only the last two decimal digits are shown, zero-padded: 1207 gives "07" and
                    // 735 gives "35".
                    zelle = std::to_string(v % 100);
                    if (zelle.size() < 2) zelle = "0" + zelle;
                } else if (t->ZwischenZeiten(j, i)) {
                    zelle = "|";
                }
                zeile += HeftRechts(zelle, 4);
            }
            AusgabeZeile(zeile);
        }
        tabellen.push_back(std::move(t));
    }
    // When every key gave an empty table, it fails here, before any PDF is written.
    if (tabellen.empty()) throw EQdException("In den gewählten Linien wurden keine Fahrten gefunden.");
    if (!pdf.empty()) {
        HeftPdfSchreiben(tabellen, pdf);
        AusgabeZeile("PDF: " + pdf);
    }
    return 0;
}
