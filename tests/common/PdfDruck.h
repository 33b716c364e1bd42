#pragma once
// The program's printer writing into a PDF file, the print dialog answered with a PDF file, a print command
// run through that answer, and a print tray for window tests.
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPageSize>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QCheckBox>
#include <functional>
#include <memory>

#include "foundation/system/ModalSeam.h"
#include "foundation/ui/DruckboxForm.h"
#include "foundation/ui/EnhPrinter.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/DruckEinstellungenBinden.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/common/ModalAntworter.h"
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

// Answers a print dialog with OK after pointing its printer at the PDF file pdf, as a user does who picks
// "print to file" with that name; other requests get OK.
inline int DruckdialogInDatei(TModalAnfrage& a, const QString& pdf) {
    if (a.Art == TModalArt::Drucken && a.Daten) {
        auto* p = static_cast<QPrinter*>(a.Daten);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
        p->setPageSize(QPageSize(QPageSize::A4));
    }
    return static_cast<int>(mrOk);
}

// Runs a print command whose print dialog the user answers with the PDF file pdf (DruckdialogInDatei);
// true when the command asked exactly that dialog and the file was written.
inline bool DurchDenDruckdialogInDatei(const std::function<void()>& befehl, const QString& pdf) {
    ModalAntworter antworter([&](TModalAnfrage& a) { return DruckdialogInDatei(a, pdf); });
    befehl();
    return antworter.Anfragen.size() == 1 && antworter.Anfragen[0].Art == TModalArt::Drucken &&
           QFile::exists(pdf);
}

// A print tray bound to the global settings that does not show itself when an entry arrives.
inline std::unique_ptr<TDruckboxForm> TestDruckablage() {
    auto tray = std::make_unique<TDruckboxForm>(
        nullptr,
        DruckablageEinstellungenBinden(*GrundEinstellungen, *ErweiterteEinstellungen, *DesktopEinstellungen));
    tray->CheckBoxAutoShow->setChecked(false);
    return tray;
}
