// qdtool hstplan DIR LINE VTAG ROW [--layout N] [--pdf FILE]: the stop timetable of the line key at a row of
// its line timetable of the day type, built as the program builds it with the stop-timetable settings'
// defaults
// (--layout chooses the format). Printed: the head (stop, line, validity, destinations, route text), per
// day type its hour rows ("7 | 05A 35B", minutes with the printed trip-type letter and footnote numbers in
// brackets) or in the regional format its departures with their code letters, the route column (stop,
// running minutes and the route ways: "|" served, ":" passed, a letter where a trip type ends), the
// footnotes with their texts, and the fingerprint. A failed build prints its message and exits with 1.
// --pdf also draws the page as the print run does into a PDF file, with the program's symbol fonts.
#include <QtCore/QByteArray>
#include <QtGui/QGuiApplication>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

#include "foundation/system/Fehler.h"
#include "foundation/system/KonsolenText.h"
#include "foundation/text/Nummerntexte.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Uhrzeit.h"
#include "stop_timetables/modell/HStPlanDaten.h"
#include "stop_timetables/modell/HStPlanTexte.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/zeichnen/HStPlanPdf.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "tools/qdtool/BefehlsOptionen.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"
#include "tools/qdtool/ZeichenAnwendung.h"

namespace {

// The parameter order (stop, means of transport) is the reverse of GetLangname's (means, stop);
// the swap happens here.
std::string HStPlanName(std::int32_t hst, int vmittel) {
    return Haltestellen->GetLangname(vmittel, hst);
}

// Non-positive numbers are skipped: {3, 0, 7} gives "(3,7)", and all zeros give "", so no empty
// brackets appear.
std::string Fussnotenmarken(std::initializer_list<std::int32_t> fussnoten) {
    std::string text;
    for (std::int32_t n : fussnoten)
        if (n > 0) text += (text.empty() ? "(" : ",") + std::to_string(n);
    return text.empty() ? text : text + ")";
}

void TabellenAusgeben(const THaltestellenfahrplan& h) {
    for (const TAbZeitTabelle* t : h.Tabellen) {
        std::string kopf = "Tabelle " + std::to_string(t->VTag) + " " + t->VTagName;
        if (t->PlanFussnote > 0) kopf += " " + Fussnotenmarken({t->PlanFussnote});
        AusgabeZeile(kopf + ":");
        // PlanGeladen is indexed by the table's day type; a day type without a loaded plan prints
        // only a note.
        if (!h.PlanGeladen[static_cast<std::size_t>(t->VTag)]) {
            AusgabeZeile("  (kein Fahrplan)");
            continue;
        }
        bool leer = true;
        // At most 24 hour rows from ErsteStunde on, cut off at the table's row count; with
        // ErsteStunde 4 that means rows 4 to 27 if the table has them. Rows without departures are
        // skipped.
        for (int r = t->ErsteStunde; r < t->ErsteStunde + 24 && r < TAbZeitTabelle::Zeilen; ++r) {
            const TStundenZeile& zeile = t->Zeile(r);
            if (zeile.Count() == 0) continue;
            leer = false;
            std::string text = LinksAuffuellen(std::to_string(zeile.Stunde), 4) + " |";
            for (const TAbfahrtsMinute* d : zeile) {
                text += " " + ZweiStellig(d->Minute) + AnzeigeBuchstabe(d->Buchstabe) +
                        Fussnotenmarken({d->Fussnote, d->FussnoteFA, d->FussnoteFahrt});
                // A departure taken from another day type gets "<" and that day type's number.
                if (d->HerkunftVTag != 0) text += "<" + std::to_string(d->HerkunftVTag);
            }
            AusgabeZeile(text);
        }
        // Printed only when every row in the range was empty.
        if (leer) AusgabeZeile("  (keine Abfahrten)");
        // The note for trips running past midnight comes after the hour rows, and only when its
        // text is not empty.
        if (const std::string hinweis = h.Weiter0UhrHinweise.HinweisText(t->VTag); !hinweis.empty())
            AusgabeZeile("  " + hinweis);
    }
}

void RegionalListeAusgeben(const THaltestellenfahrplan& h) {
    for (int i = 0; i < h.IhrBusAbfahrten.Count(); ++i) {
        // Departures outside the time window are left out.
        if (!h.IhrBusAbfahrten.IstImZeitfenster(i)) continue;
        const TIhrBusAbfahrt& d = *h.IhrBusAbfahrten.Items(i);
        std::string codes;
        for (int k = 0; k < d.Kennbuchstaben.Count(); ++k)
            codes += AnzeigeBuchstabe(static_cast<char>(d.Kennbuchstaben[k]));
        AusgabeZeile("  " + std::to_string(d.VTag) + " " + LinksAuffuellen(HHMMZuPunktText(d.Zeit), 5) + " " +
                     codes + " " +
                     Fussnotenmarken({d.Fussnote, d.FussnoteFA, d.FussnoteFahrt, d.PlanFussnote}));
    }
}

void KolonneAusgeben(const THaltestellenfahrplan& h) {
    AusgabeZeile("Linienverlauf:");
    // At least one way column is printed, even when the route has no ways.
    const int wege = std::max(1, h.Kolonne.AnzahlLinienwege());
    std::size_t breite = 0;
    // The first pass finds the longest name; padding every name to it lines up the price brackets
    // after the names.
    for (const TKolonnenzeile* z : h.Kolonne)
        breite = std::max(breite, HStPlanName(z->HStNummer, h.VMittel).size());
    for (const TKolonnenzeile* z : h.Kolonne) {
        std::string name = HStPlanName(z->HStNummer, h.VMittel);
        name.resize(breite, ' ');
        std::string text = "  " + LinksAuffuellen(std::to_string(z->MaxFahrzeit), 3) + "  ";
        for (int k = 1; k <= wege; ++k) {
            // The ways are read from index 1 to wege; slot 0 is never printed.
            const std::int32_t w = z->Linienweg[static_cast<std::size_t>(k)];
            // Each way gives one character: "|" served, ":" passed, "=" fare border, the letter
            // for a code-letter value, blank for anything else.
            text += w == LinienwegBedient       ? '|'
                    : w == LinienwegDurchfahrt  ? ':'
                    : w == LinienwegTarifgrenze ? '='
                    : IstKennbuchstabe(w)       ? AnzeigeBuchstabe(static_cast<char>(w))
                                                : ' ';
        }
        text += "  " + name;
        if (!z->Preisangabe.empty()) text += "  [" + z->Preisangabe + "]";
        AusgabeZeile(text);
    }
}

}  // namespace

int BefehlHStPlan(const TBefehlsArgumente& argumente) {
    TBefehlsOptionen optionen(argumente);
    std::string pdf;
    optionen.Datei("--pdf", pdf);
    // -1 stays when --layout is absent, so the settings' default layout is kept; a given value
    // must lie in 0 to 7.
    int layout = -1;
    optionen.Zahl("--layout", layout, 0, 7);
    const TBefehlsArgumente& a = optionen.Rest();
    // After the options are taken out, exactly four positional arguments must remain: DIR, line,
    // day type, row.
    if (a.size() != 4) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    const std::string& linie = a[1];
    int vtag = 0, zeile = 0;
    // Only day types 1 to 3 are accepted, and the row is 1-based.
    if (!GanzeZahlLesen(a[2], vtag) || vtag < 1 || vtag > 3)
        throw EAufrufFehler("Ungültiger Verkehrstag: " + a[2]);
    if (!GanzeZahlLesen(a[3], zeile) || zeile < 1) throw EAufrufFehler("Ungültige Zeile: " + a[3]);

    const TSystemLaden system(a[0]);
    if (!system.Ergebnis.FahrplaeneVerfuegbar) throw EQdException("Der Gesamtfahrplan ist nicht geladen.");
    // The read lock is held until the function returns, across the build, the printing and the
    // PDF.
    TGesamtfahrplanLeseKlammer klammer(*Gesamtfahrplan);
    THStPlanDaten daten;
    if (layout >= 0) daten.Layout = layout;
    THaltestellenfahrplan h;
    // A non-zero code prints its message and exits with 1, and nothing else is printed.
    if (const int code = h.Aufbauen(daten, linie, *QuoradaKalender, zeile, vtag); code != 0) {
        KonsolenZeileAusgeben(THaltestellenfahrplan::FehlerText(code), true);
        return 1;
    }

    std::string kopf = "Haltestellenfahrplan " + h.ExtLinie + " (" + h.LinieMitRichtung + ") ab " +
                       HStPlanName(h.HStNummer, h.VMittel) + " [" + std::to_string(h.HStNummer);
    // Haltepunkt is appended as a single character, and only when it is not zero.
    if (h.Haltepunkt != 0) kopf += std::string(", Haltepunkt ") + h.Haltepunkt;
    AusgabeZeile(kopf + "], Layout " + std::to_string(h.Einstellungen.Layout));
    std::string gueltig = "Gültigkeit: " + h.Gultigkeit;
    // The date range is shown only when a start date is set.
    if (h.GultigVon != 0) gueltig += " (" + DatumZuText(h.GultigVon) + " - " + DatumZuText(h.GultigBis) + ")";
    AusgabeZeile(gueltig);
    std::string ziele;
    for (int i = 0; i < h.Ziele.Count(); ++i)
        ziele += (i ? ", " : "") + Haltestellen->GetZielname(h.VMittel, h.Ziele[i]);
    AusgabeZeile("Ziele: " + ziele);
    AusgabeZeile("Verlauf: " + h.Verlauf.AlsText(0, false));
    // This tests the layout held in the built timetable's settings, not the requested value, so
    // layout 5 from either source gives the regional list.
    if (h.Einstellungen.Layout == 5)
        RegionalListeAusgeben(h);
    else
        TabellenAusgeben(h);
    KolonneAusgeben(h);
    AusgabeZeile("Fußnoten:");
    for (int i = 0; i < h.Fussnoten.Count(); ++i) {
        // A footnote number the footnote table doesn't know prints with an empty text; a zero
        // letter is left out.
        const TFussnote* f = Fussnoten->FindFussnote(h.Fussnoten[i]);
        const char b = static_cast<char>(h.FussnotenBuchstaben[i]);
        AusgabeZeile("  " + std::to_string(h.Fussnoten[i]) + (b ? std::string(" ") + b : std::string()) +
                     ": " + (f ? f->GetText() : std::string()));
    }
    AusgabeZeile("Kennung: " + h.Kennung());
    if (!pdf.empty()) {
        // The object is kept alive through the font loading and the PDF drawing, and the fonts are
        // loaded before the page is drawn.
        const auto anwendung = QdToolZeichenAnwendung();
        ProgrammSchriftenLaden();
        HStPlanPdfSchreiben(h, pdf);
        AusgabeZeile("PDF: " + pdf);
    }
    return 0;
}
