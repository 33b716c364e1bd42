#include "foundation/ui/DruckzielWahren.h"

#include <QtCore/QString>
#include <QtPrintSupport/QPrinter>

#include "foundation/ui/EnhPrinter.h"

TDruckzielWahren::TDruckzielWahren(TEnhPrinter& drucker)
    : drucker_(drucker),
      format_(static_cast<int>(drucker.Printer->outputFormat())),
      datei_(drucker.Printer->outputFileName().toStdString()) {}

TDruckzielWahren::~TDruckzielWahren() {
    QPrinter* p = drucker_.Printer;
    if (!p || drucker_.Printing()) return;
    const QString datei = QString::fromStdString(datei_);
    if (p->outputFileName() == datei && static_cast<int>(p->outputFormat()) == format_) return;
    p->setOutputFileName(datei);
    p->setOutputFormat(static_cast<QPrinter::OutputFormat>(format_));
}
