// qdtool bildfahrplan DIR LINE VTAG [--von HHMM] [--bis HHMM] [--kurs K] [--pdf FILE]: the graphical
// timetable of a line and day built as the timetable window builds it (no special day asked: "von" 0 and
// "bis" 2930 unless given), printed as its break points (short text, name, position, first and last time),
// its trips with their entries (break point, arrival, departure) and the length of its time axis. --pdf also
// prints it into a PDF file as the window's print does (landscape pages, one per 500 axis units). A failed
// build prints its message and exits with 1.
#include <QtCore/QByteArray>
#include <QtGui/QGuiApplication>
#include <memory>
#include <string>

#include "foundation/system/Fehler.h"
#include "foundation/system/KonsolenText.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Uhrzeit.h"
#include "line_outputs/bildfahrplan/Bildfahrplan.h"
#include "line_outputs/bildfahrplan/BildfahrplanPdf.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "tools/qdtool/BefehlsOptionen.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/ZeichenAnwendung.h"
#include "tools/qdtool/SystemLaden.h"

namespace {

std::string Zeit(int hhmm) {
    return HHMMZuText(hhmm);
}

}  // namespace

int BefehlBildfahrplan(const TBefehlsArgumente& argumente) {
    TBefehlsOptionen optionen(argumente);
    std::string text, pdf, kurs = TBildfahrplan::KeinKurs;
    int von = 0, bis = 2930;
    if (optionen.Wert("--von", text)) von = UhrzeitArgument(text);
    if (optionen.Wert("--bis", text)) bis = UhrzeitArgument(text);
    optionen.Wert("--kurs", kurs);
    if (optionen.Wert("--pdf", pdf) && pdf.empty()) throw EAufrufFehler("--pdf erwartet einen Dateinamen.");
    const TBefehlsArgumente& a = optionen.Rest();
    if (a.size() != 3) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    int vtag = 0;
    if (!GanzeZahlLesen(a[2], vtag) || vtag < 1 || vtag > 7)
        throw EAufrufFehler("Ungültiger Verkehrstag: " + a[2]);

    const TSystemLaden system(a[0]);
    if (!system.Ergebnis.FahrplaeneVerfuegbar) throw EQdException("Der Gesamtfahrplan ist nicht geladen.");
    // The fonts of drawing: a GUI application before the object (it reads the screen's resolution).
    const auto anwendung = pdf.empty() ? nullptr : QdToolZeichenAnwendung();
    auto bild = std::make_unique<TBildfahrplan>(nullptr);
    const int code = bild->Erstellen(a[1], vtag, kurs, bis, von, TSondertagesatz());
    if (code != 0) {
        KonsolenZeileAusgeben(BildfahrplanFehlertext(code), true);
        return 1;
    }
    AusgabeZeile("Bildfahrplan " + bild->Linie + ", Verkehrstag " + std::to_string(bild->VTag) +
                 ", Periode " + bild->Fahrplanperiode + ", Kurs " + bild->HervorgehobenerKurs);
    AusgabeZeile("Brechpunkte: " + std::to_string(bild->BrechpunktAnzahl));
    for (int k = 1; k <= bild->BrechpunktAnzahl; ++k) {
        const TBildfahrplanBrechpunkt& b = bild->Brechpunkte[static_cast<std::size_t>(k)];
        std::string zeilen;
        for (int d = 1; d <= 3; ++d)
            zeilen += " " + std::to_string(b.Zeile1[static_cast<std::size_t>(d)]) + "/" +
                      std::to_string(b.Zeile2[static_cast<std::size_t>(d)]);
        AusgabeZeile("  " + std::to_string(k) + " " + b.Kurztext + " " + b.Name + " [" +
                     std::to_string(b.HStNummer) + "] Position " + std::to_string(b.Position) + " " +
                     Zeit(b.ErsteZeit) + "-" + Zeit(b.LetzteZeit) + " Zeilen" + zeilen);
    }
    AusgabeZeile("Fahrten: " + std::to_string(bild->FahrtAnzahl));
    for (int f = 1; f <= bild->FahrtAnzahl; ++f) {
        const TBildfahrplanFahrt& t = bild->Fahrten[static_cast<std::size_t>(f)];
        std::string zeile = "  " + std::to_string(f);
        if (!t.Kurs.empty()) zeile += " Kurs " + t.Kurs;
        if (t.Fussnote != 0) zeile += " Fn " + std::to_string(t.Fussnote);
        zeile += ":";
        for (int i = 1; i <= t.Anzahl; ++i) {
            const TBildfahrplanEintrag& e = t.Eintraege[static_cast<std::size_t>(i)];
            zeile += " " + std::to_string(e.Brechpunkt) + "(" + (e.Ankunft ? Zeit(e.Ankunft) : "-") + "/" +
                     (e.Abfahrt ? Zeit(e.Abfahrt) : "-") + ")";
        }
        AusgabeZeile(zeile);
    }
    std::string genannt;
    for (int i = 0; i < bild->GenannteSondertage.Count(); ++i)
        genannt += " " + std::to_string(bild->GenannteSondertage[i]);
    if (!genannt.empty()) AusgabeZeile("Sondertage:" + genannt);
    AusgabeZeile("Zeitachse: " + std::to_string(bild->Zeitachsenlaenge) + " Einheiten von " +
                 Zeit(bild->ErsteZeit) + " bis " + Zeit(bild->LetzteZeit) + ", " +
                 std::to_string(bild->Zeitachsenlaenge / 500 + 1) + " Druckseite(n)");
    if (!pdf.empty()) {
        BildfahrplanPdfSchreiben(*bild, pdf);
        AusgabeZeile("PDF: " + pdf);
    }
    return 0;
}
