/*
 * Loads a stop's access plans and departure-area plans from the data folder and writes a plan into
 * a PDF. A plan is found in two steps. First the stop's plan key is looked up in a semicolon index
 * file, which gives a byte offset into a data file. Then the PNG picture starting at that offset
 * is decoded. StationsplanLaden runs these steps in order, reports the first failure in an error
 * dialog and returns a null image. StationsplanDrucken draws the picture on an A4 page.
 */
#include "shell/haltestelle/Stationsplaene.h"

#include <QtCore/QMarginsF>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <charconv>
#include <cmath>
#include <fstream>

#include "foundation/bilder/PngDekodierer.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/system/Zeilen.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/text/Zeichenklassen.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// File names and message fragments for one plan type. KeinEintragVor and KeinEintragNach enclose
// the key.
struct TPlanTexte {
    const char* Index;
    const char* Daten;
    const char* KeinPlan;  // after "(Nr. n)"
    const char* IndexFehlt;
    const char* KeinEintragVor;  // before the key
    const char* KeinEintragNach;
    const char* DatenFehlt;
    const char* LeseFehler;
};

const TPlanTexte& Texte(TPlanArt art) {
    static const TPlanTexte zugang{"Zugang.ind",
                                   "Zugang.dat",
                                   ") ist kein Zugangsplan zugeordnet.",
                                   "Indexdatei für Zugangspläne nicht gefunden:",
                                   "Es ist kein Zugangsplan \"",
                                   "\" verfügbar.",
                                   "Zugangspläne-Datei nicht gefunden:",
                                   "Fehler beim Lesen des Zugangsplans:"};
    static const TPlanTexte abb{"AbBPlan.ind",
                                "AbBPlan.dat",
                                ") ist kein Abfahrtsbereichsplan zugeordnet.",
                                "Indexdatei für Abfahrtsbereichspläne nicht gefunden:",
                                "Es ist kein Abfahrtsbereichsplan #BBB",
                                "#bbb verfügbar.",
                                "Abfahrtsbereichspläne-Datei nicht gefunden:",
                                "Fehler beim Lesen des Abfahrtsbereichsplans:"};
    // Any type other than Zugangsplan gets the departure-area texts.
    return art == TPlanArt::Zugangsplan ? zugang : abb;
}

// Shows the error and returns a null image, so callers can report and return in one statement.
QImage Fehler(const std::string& text) {
    MyMessageDlg(text, mdFehler, Knopf(mbOK), 0);
    return {};
}

}  // namespace

std::optional<std::int64_t> PlanIndexOffset(std::string_view indexText, const std::string& schluessel) {
    const std::string gesucht = AsciiGrossText(schluessel);
    std::optional<std::int64_t> gefunden;
    ZeilenDurchgehen(indexText, [&](std::string_view zeile) {
        // Once a match is found, later lines are ignored, so the first matching line wins. Empty
        // lines and lines starting with "%" are skipped.
        if (gefunden || zeile.empty() || zeile[0] == '%') return;
        TMyStringList felder;
        felder.SetSemicolonText(zeile);
        if (felder.Count() < 2) return;
        // Keys are compared after trimming, ignoring ASCII case.
        if (AsciiGrossText(Getrimmt(felder[0])) != gesucht) return;
        const std::string offset = Getrimmt(felder[1]);
        std::int64_t wert = 0;
        const char* ende = offset.data() + offset.size();
        auto [p, fehler] = std::from_chars(offset.data(), ende, wert);
        // The offset must be a whole non-negative decimal number. "K1;1024" gives 1024, while
        // "K1;12x" or "K1;-5" is passed over and the search goes on.
        if (offset.empty() || fehler != std::errc() || p != ende || wert < 0) return;
        gefunden = wert;
    });
    return gefunden;
}

QImage PlanBildLesen(const std::string& datDatei, std::int64_t offset) {
    std::ifstream datei(DateiPfad(datDatei), std::ios::binary);
    if (!datei) throw EInOutError(datDatei, "Datei kann nicht geöffnet werden");
    datei.seekg(0, std::ios::end);
    const std::int64_t groesse = datei.tellg();
    // An offset at or past the end leaves nothing to decode, and it is reported with the file
    // size.
    if (offset < 0 || offset >= groesse)
        throw EInOutError(datDatei, "Die Position " + std::to_string(offset) +
                                        " liegt außerhalb der Datei (" + std::to_string(groesse) + " Bytes)");
    // All bytes from the offset to the end of the file are read, so the decoder gets them starting
    // with the picture.
    std::string bytes(static_cast<std::size_t>(groesse - offset), '\0');
    datei.seekg(offset);
    datei.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A short read is reported as an error rather than decoded as a truncated picture.
    if (datei.gcount() != static_cast<std::streamsize>(bytes.size()))
        throw EInOutError(datDatei, "Datei nicht vollständig lesbar");
    try {
        return PngDekodieren(bytes);
    } catch (const EQdException& e) {
        // Decoder errors are rethrown as file errors that carry the offset, so the message points
        // into the data file.
        throw EInOutError(datDatei, e.Message + " (Position " + std::to_string(offset) + ")");
    }
}

QImage StationsplanLaden(TPlanArt art, std::int32_t nr, const THaltestellen& haltestellen,
                         const std::string& datenOrdner) {
    const TPlanTexte& t = Texte(art);
    const std::string schluessel = art == TPlanArt::Zugangsplan ? haltestellen.GetZugangsplan(nr)
                                                                : haltestellen.GetAbfahrtsbereichePlan(nr);
    const std::string name = HaltestellenNameBereinigen(haltestellen.GetName(nr), 1);
    // The checks run in order: key, index file, index entry, data file, picture. Each failure
    // shows its message and returns a null image.
    if (schluessel.empty())
        return Fehler("Der Haltestelle " + name + " (Nr. " + std::to_string(nr) + t.KeinPlan);
    const std::string index = datenOrdner + t.Index;
    if (!DateiExistiert(index)) return Fehler(std::string(t.IndexFehlt) + "\r" + index);
    std::optional<std::int64_t> offset;
    try {
        // Reading the index may throw, and that is reported like a missing index with the reason
        // appended.
        offset = PlanIndexOffset(GanzeDateiLesen(index), schluessel);
    } catch (const EQdException& e) {
        return Fehler(std::string(t.IndexFehlt) + "\r" + index + "\r" + e.Message);
    }
    if (!offset) return Fehler(t.KeinEintragVor + schluessel + t.KeinEintragNach);
    const std::string daten = datenOrdner + t.Daten;
    if (!DateiExistiert(daten)) return Fehler(std::string(t.DatenFehlt) + "\r" + daten);
    try {
        return PlanBildLesen(daten, *offset);
    } catch (const EQdException& e) {
        return Fehler(std::string(t.LeseFehler) + "\r" + e.Message);
    }
}

std::string StationsplanTitel(TPlanArt art, std::int32_t nr, const THaltestellen& haltestellen) {
    const std::string name = HaltestellenNameBereinigen(haltestellen.GetName(nr), 1);
    return (art == TPlanArt::Zugangsplan ? "Zugangsplan " : "Abfahrtsbereiche ") + name + " - Quorada";
}

int StationsplanZeichnen(QPainter& painter, int x, int y, int w, const QImage& bild) {
    // Without a usable picture nothing is drawn and y comes back unchanged.
    if (bild.isNull() || bild.width() <= 0) return y;
    const int h = static_cast<int>(std::lround(static_cast<double>(w) * bild.height() / bild.width()));
    painter.drawImage(QRect(x, y, w, h), bild);
    return y + h;
}

bool StationsplanDrucken(const QImage& bild, const std::string& dokumentTitel, const std::string& pdfDatei,
                         std::string* fehler) {
    QPdfWriter writer(QString::fromStdString(DateiPfad(pdfDatei).string()));
    writer.setTitle(AnsiZuQString(dokumentTitel));
    writer.setCreator(QStringLiteral("Quorada"));
    // The page has no margins, so the drawing below sets its own.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setResolution(254);  // 100 units per centimetre
    QPainter painter;
    if (!painter.begin(&writer)) {
        // fehler may be null; the failure is then reported only through the return value.
        if (fehler) *fehler = "Die Datei " + PfadFuerAnzeige(pdfDatei) + " kann nicht geschrieben werden.";
        return false;
    }
    // At 254 dpi an A4 page is 2100 units wide, so the picture is drawn 2000 wide. It leaves half
    // a centimetre on each side and starts half a centimetre from the top.
    const int breite = writer.width() - 100;
    StationsplanZeichnen(painter, 50, 50, breite, bild);
    // Ending the painter finishes the PDF document.
    painter.end();
    return true;
}
