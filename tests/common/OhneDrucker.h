#pragma once
// The program's printer as in a fresh run on a machine without a printer.
#include <QtCore/QString>
#include <QtPrintSupport/QPrinter>

#include "foundation/ui/EnhPrinter.h"

// Points the program's printer at no file: a print without a dialog then goes to the default printer.
// True when no printer is installed on this machine, so that such a print cannot start (where one is
// installed, a test must not send it pages).
inline bool DruckerOhneDateiUndOhneDrucker() {
    QPrinter* p = EnhPrinter().Printer;
    p->setOutputFileName(QString());
    p->setOutputFormat(QPrinter::NativeFormat);
    return EnhPrinter().Printers().empty();
}
