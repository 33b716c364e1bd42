#pragma once
// The program's printer writing into a PDF file, and a print tray for window tests.
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPageSize>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QCheckBox>
#include <memory>

#include "foundation/ui/DruckboxForm.h"
#include "foundation/ui/EnhPrinter.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/DruckEinstellungenBinden.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"

// Points the program's printer at the A4 PDF file name in ordner and gives its path.
inline QString DruckerAufPdf(const QTemporaryDir& ordner, const QString& name = QStringLiteral("druck.pdf")) {
    const QString pdf = ordner.filePath(name);
    QPrinter* p = EnhPrinter().Printer;
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(pdf);
    p->setPageSize(QPageSize(QPageSize::A4));
    return pdf;
}

// A print tray bound to the global settings that does not show itself when an entry arrives.
inline std::unique_ptr<TDruckboxForm> TestDruckablage() {
    auto tray = std::make_unique<TDruckboxForm>(
        nullptr,
        DruckablageEinstellungenBinden(*GrundEinstellungen, *ErweiterteEinstellungen, *DesktopEinstellungen));
    tray->CheckBoxAutoShow->setChecked(false);
    return tray;
}
