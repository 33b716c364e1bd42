#pragma once
// Printing into a file chosen in the print dialog, for the print commands of the line outputs: the answer
// a user gives who picks "print to file" with a PDF name (DruckdialogInDatei), and the file's bytes to
// compare after a later print.
#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

#include "tests/common/PdfDruck.h"  // DruckdialogInDatei

// Replaces a printed PDF file by a mark, so that a later print into it shows (a PDF of the same second
// could have the same bytes); false when it was no PDF file.
inline bool PdfDurchMarkeErsetzen(const QString& pfad, const QByteArray& marke) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadWrite) || !f.read(5).startsWith("%PDF-")) return false;
    f.resize(0);
    f.seek(0);
    return f.write(marke) == marke.size();
}

// The bytes of a file (empty when it cannot be read).
inline QByteArray DateiInhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
