/*
 * Chooses the report folder and runs one evaluation end to end: computes the quotient for the
 * chosen variant, saves the LaTeX report as SBQ.tex, then shows the results or the error in a
 * dialog. SBQAuswerten returns the saved path, or an empty string when computing or saving fails.
 */
#include "survey/sbq/SBQAuswertung.h"

#include <QtCore/QFileInfo>
#include <QtCore/QString>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "survey/sbq/SBQNichtBerechenbar.h"

// The program folder is used only when it is a writable directory; otherwise, or when it is empty,
// the documents folder is used.
std::string SBQBerichtOrdner(const std::string& programmOrdner, const std::string& dokumenteOrdner) {
    if (!programmOrdner.empty()) {
        const QFileInfo info(QString::fromStdString(DateiPfad(programmOrdner).string()));
        if (info.isDir() && info.isWritable()) return programmOrdner;
    }
    return dokumenteOrdner;
}

std::string SBQAuswerten(TQLMAuswertungsfahrten_OX_VT& liste, TSBQVariante variante,
                         const TSBQKoeffizienten& koeffizienten, const std::string& ordner,
                         const std::vector<std::string>& dateien) {
    const TSBQBerichtKopf kopf = SBQBerichtKopfDerAusgabe();
    TSBQErgebnis e;
    try {
        e = variante == TSBQVariante::KMZ ? liste.SBQBerichtKMZ(koeffizienten, kopf)
                                          : liste.SBQBerichtYVT(koeffizienten, kopf);
    } catch (const ESBQNichtBerechenbar& fehler) {
        // The message gives the reason together with the given file names.
        MyMessageDlg(SBQNichtBerechenbarMeldung(fehler.Grund, dateien), mdFehler, Knopf(mbOK), 0);
        return {};
    }
    std::string pfad = ordner;
    // A backslash is added unless the folder already ends in a separator; an empty folder yields
    // the bare name SBQ.tex.
    if (!pfad.empty() && pfad.back() != '\\' && pfad.back() != '/') pfad += '\\';
    pfad += "SBQ.tex";
    try {
        SBQBerichtSpeichern(liste.Bericht, pfad);
    } catch (const EQdException& fehler) {
        MyMessageDlg(fehler.Message, mdFehler, Knopf(mbOK), 0);
        return {};
    }
    MyMessageDlg(SBQMeldung(e, PfadFuerAnzeige(pfad)), mdInformation, Knopf(mbOK), 0);
    return pfad;
}
