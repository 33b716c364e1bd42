// Saving the export of a book-form line timetable to a file (with Retry and Cancel on a write error) and
// copying it to the clipboard.
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Codepage.h"
#include "line_outputs/buchexport/FussnotenZeichen.h"
#include "line_outputs/buchfahrplan/Buchfahrplan.h"

namespace {

// The DOS text as Unicode: decoded from the DOS code page, its line character as the box-drawing line.
QString BxDOSTextZuQString(const std::string& text) {
    QString ergebnis;
    std::size_t a = 0;
    while (true) {
        const std::size_t e = text.find('\xC4', a);
        ergebnis +=
            AnsiZuQString(OemZuAnsi(text.substr(a, e == std::string::npos ? std::string::npos : e - a)));
        if (e == std::string::npos) break;
        ergebnis += QChar(0x2500);
        a = e + 1;
    }
    return ergebnis;
}

}  // namespace

void TBuchfahrplan::AlsTextSpeichern(const std::string& datei, int format) {
    const TMyStringList zeilen = AlsText(format);
    while (true) {
        try {
            zeilen.SaveToFile(datei);
            return;
        } catch (const EInOutError& fehler) {
            const int antwort = MyMessageDlg(
                "Fehler beim Schreiben von Datei " + PfadFuerAnzeige(datei) + ":\r" + fehler.Grund, mdFehler,
                Knopf(mbWiederholen) | Knopf(mbAbbrechen), 0);
            if (antwort != mrRetry) return;
        }
    }
}

void TBuchfahrplan::InZwischenablage(int format) {
    const std::string text = AlsText(format).GetText();
    if (!qGuiApp) return;
    QClipboard* ablage = QGuiApplication::clipboard();
    if (!ablage) return;
    ablage->setText(format == BuchFormatDOSText ? BxDOSTextZuQString(text) : AnsiZuQString(text));
}
