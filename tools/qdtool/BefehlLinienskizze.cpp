// qdtool linienskizze DIR LINES [--vtag N] [--pdf FILE] [--leaflet FILE] [--hst FILE]: the line sketch of
// lines (a comma text of line keys; a key without direction letter stands for both directions) for a day type
// (0, the default: types 1 to 3), filled as the sketch window fills it, with the background stops, the
// boundaries and the area labels of the data folder. Prints every route with its points (number, level,
// colour, coordinates), the labels placed on the printer page and the scale bar; --pdf prints the page into a
// PDF file with the program's fonts installed as the program installs them (the title shows the lines'
// boxes), --leaflet writes the map script and --hst the stop list of the routes.
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <memory>
#include <string>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/PdfDateiDrucker.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/text/Zahltexte.h"
#include "line_outputs/linienskizze/Linienskizze.h"
#include "line_outputs/linienskizze/LinienskizzenAufbau.h"
#include "line_outputs/linienskizze/SkizzenAusgabe.h"
#include "line_outputs/linienskizze/SkizzenDaten.h"
#include "line_outputs/linienskizze/SkizzenExporte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "tools/qdtool/BefehlsOptionen.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"
#include "tools/qdtool/ZeichenAnwendung.h"

namespace {

std::string FarbName(TFarbe farbe) {
    if (farbe == SkizzeGruen) return "gruen";
    if (farbe == SkizzeRot) return "rot";
    if (farbe == SkizzeSchwarz) return "schwarz";
    if (farbe == SkizzeSilber) return "silber";
    if (farbe == SkizzeBlau) return "blau";
    if (farbe == SkizzeGrau) return "grau";
    if (farbe == clWindow) return "fenster";
    return FarbeZuHex(farbe);
}

// "Linien " and the lines, each as its symbol, as the sketch window heads the sketch of a line (its framed
// number in the program's symbol font; the plain number while that font is not installed).
std::string SkizzenTitel(const std::string& linien, bool farbig) {
    std::string titel = "Linien ";
    std::size_t anfang = 0;
    for (std::size_t ende = 0; ende != std::string::npos; anfang = ende + 1) {
        ende = linien.find(',', anfang);
        if (anfang > 0) titel += ", ";
        titel += LinienSymbolText(linien.substr(anfang, ende - anfang), false, farbig, 0, 0);
    }
    return titel;
}

}  // namespace

int BefehlLinienskizze(const TBefehlsArgumente& argumente) {
    TBefehlsOptionen optionen(argumente);
    std::string text, pdf, leaflet, hstDatei;
    int vtag = 0;
    if (optionen.Wert("--vtag", text) && (!GanzeZahlLesen(text, vtag) || vtag < 0 || vtag > 9))
        throw EAufrufFehler("Ungültiger Verkehrstag: " + text);
    if (optionen.Wert("--pdf", pdf) && pdf.empty()) throw EAufrufFehler("--pdf erwartet einen Dateinamen.");
    if (optionen.Wert("--leaflet", leaflet) && leaflet.empty())
        throw EAufrufFehler("--leaflet erwartet einen Dateinamen.");
    if (optionen.Wert("--hst", hstDatei) && hstDatei.empty()) throw EAufrufFehler("--hst erwartet einen Dateinamen.");
    const TBefehlsArgumente& a = optionen.Rest();
    if (a.size() != 2) throw EAufrufFehler("Falsche Zahl von Argumenten.");

    const TSystemLaden system(a[0]);
    if (!system.Ergebnis.FahrplaeneVerfuegbar) throw EQdException("Der Gesamtfahrplan ist nicht geladen.");
    const auto anwendung = QdToolZeichenAnwendung();
    // The printed page shows the symbols the program prints (the title's line boxes among them).
    if (!pdf.empty()) ProgrammSchriftenLaden();

    TLinienskizze skizze;
    skizze.Planschrift = SkizzenPlanschrift();
    skizze.Titel = SkizzenTitel(a[1], false);
    skizze.TitelFarbigText = SkizzenTitel(a[1], true);
    try {
        LinienskizzenDatenLaden(skizze);
    } catch (const EQdException& e) {
        FehlerZeile("Warnung: " + e.Message);
    }
    TLinienskizzenAufbau aufbau(skizze, Haltestellen, nullptr);
    aufbau.HintergrundHaltestellenLaden();
    aufbau.LinienHinzufugen(a[1], vtag, 0, 0, 0, false, 0, nullptr);

    AusgabeZeile("Linienskizze " + a[1] + ", Verkehrstag " + std::to_string(vtag) + ": " +
                 std::to_string(skizze.Routen.Count()) + " Route(n), " +
                 std::to_string(skizze.HintergrundHaltestellen.Count()) + " Hintergrundhaltestelle(n), " +
                 std::to_string(skizze.Grenzen.Count()) + " Grenzpolygon(e), " +
                 std::to_string(skizze.Gebietsbeschriftungen.Count()) + " Gebietsbeschriftung(en)");
    for (int r = 0; r < skizze.Routen.Count(); ++r) {
        const TPolygon& route = *skizze.Routen.Items(r);
        AusgabeZeile("Route " + std::to_string(r + 1) + ": " + std::to_string(route.Count()) + " Punkte");
        for (int i = 0; i < route.Count(); ++i) {
            const TPolygonPunkt& p = *route.Items(i);
            if (p.Nummer == 0) {
                AusgabeZeile("  Lücke");
                continue;
            }
            AusgabeZeile("  " + std::to_string(p.Nummer) + " Ebene " + std::to_string(p.Ebene) + " " +
                         FarbName(p.Fuellfarbe) + " (" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ")" +
                         (p.GepunktetWeiter ? " gepunktet weiter" : ""));
        }
    }

    // The printer page: measured on a page-sized picture, drawn into the PDF file when asked.
    if (pdf.empty()) {
        QImage seite(3508, 2480, QImage::Format_RGB32);
        seite.setDotsPerMeterX(11811);
        seite.setDotsPerMeterY(11811);
        TCanvas canvas(&seite, true);
        TEnhCanvas enh(&canvas, SpecialCharacters);
        LinienskizzeAusgeben(skizze, enh, TSkizzenAusgabeArt::Drucker, 29.7, 21.0, 1);
    } else {
        TPdfDateiDrucker drucker(pdf, 300, SpecialCharacters);
        LinienskizzeDrucken(skizze, drucker, skizze.Titel);
    }
    int platziert = 0;
    for (int i = 0; i < skizze.HStBeschriftungen.Count(); ++i) platziert += skizze.HStBeschriftungen.Items(i)->Platziert;
    AusgabeZeile("Beschriftungen: " + std::to_string(platziert) + " von " +
                 std::to_string(skizze.HStBeschriftungen.Count()) + " platziert");
    for (int i = 0; i < skizze.HStBeschriftungen.Count(); ++i) {
        const TPunktBeschriftung& b = *skizze.HStBeschriftungen.Items(i);
        if (!b.Platziert) continue;
        AusgabeZeile("  " + b.Text(skizze.Eigenschaften.Beschriftungsart) + " [" + std::to_string(b.Nummer) +
                     "] Ebene " + std::to_string(b.Ebene) + " " + FarbName(b.Randfarbe) + " bei (" +
                     std::to_string(b.PlatziertX) + ", " + std::to_string(b.PlatziertY) + ")");
    }
    AusgabeZeile("Maßstab: " + skizze.MassstabText + ", " + std::to_string(skizze.MassstabLaenge) + " Einheiten");
    if (!pdf.empty()) AusgabeZeile("PDF: " + pdf);
    if (!leaflet.empty()) {
        GanzeDateiSchreiben(leaflet, LeafletScript(skizze.Routen, *Haltestellen, JetztDatumZeit()));
        AusgabeZeile("Leaflet-Script: " + leaflet);
    }
    if (!hstDatei.empty()) {
        std::string inhalt;
        for (const std::string& zeile : SkizzenHaltestellenListe(skizze.Routen, *Haltestellen)) inhalt += zeile + "\r\n";
        GanzeDateiSchreiben(hstDatei, inhalt);
        AusgabeZeile("Haltestellenliste: " + hstDatei);
    }
    return 0;
}
