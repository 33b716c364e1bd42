/*
 * Saves the printer's output format, output file and document name when a guard is built and
 * writes them back when it goes. It also decides whether a job must pass through the print dialog
 * before it starts.
 */
#include "foundation/ui/DruckzielWahren.h"

#include <QtCore/QString>
#include <QtPrintSupport/QPrinter>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/ui/EnhPrinter.h"

TDruckzielWahren::TDruckzielWahren(TEnhPrinter& drucker)
    : drucker_(drucker),
      format_(static_cast<int>(drucker.Printer->outputFormat())),
      datei_(drucker.Printer->outputFileName().toStdString()),
      titel_(drucker.Printer->docName().toStdString()) {}

TDruckzielWahren::~TDruckzielWahren() {
    QPrinter* p = drucker_.Printer;
    // Nothing is restored while a job still prints. The document name is always put back; the
    // target is put back only when format or file differ.
    if (!p || drucker_.Printing()) return;
    p->setDocName(QString::fromStdString(titel_));
    const QString datei = QString::fromStdString(datei_);
    if (p->outputFileName() == datei && static_cast<int>(p->outputFormat()) == format_) return;
    p->setOutputFileName(datei);
    p->setOutputFormat(static_cast<QPrinter::OutputFormat>(format_));
}

bool DruckdialogFuerAuftrag(TEnhPrinter& drucker, const std::string& titel, bool mitDialog) {
    // Without a dialog, a job that has a target starts at once. A dialog confirmed while the
    // printer still has no target ends in the message.
    if (!mitDialog && drucker.HatDruckziel()) return true;
    if (!drucker.DruckdialogZeigen(titel)) return false;
    if (drucker.HatDruckziel()) return true;
    MyMessageDlg(KeinDruckerMeldung, mdFehler, Knopf(mbOK), 0);
    return false;
}
