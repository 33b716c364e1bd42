#pragma once
// The real print dialog of the program's window handler, answered as a user answers it: printing into a PDF
// file chosen, the file name the dialog proposes read, another typed when the test gives one, and OK
// pressed. A timer does it inside the dialog's own event loop, so nothing blocks.
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtPrintSupport/QPrintDialog>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <string>

#include "foundation/ui/ModalSeamUi.h"
#include "tests/common/Bildschirmfoto.h"

// Shows the request's print dialog; vorschlag receives the proposed file. An empty datei keeps the proposal;
// an empty bild takes no screenshot. mrCancel when the dialog did not accept the file.
inline int EchterDruckdialog(TModalAnfrage& a, QString& vorschlag, const QString& datei = {},
                             const std::string& bild = {}) {
    vorschlag.clear();
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        // The last entry of the printer list prints into a PDF file.
        if (auto* drucker = dialog->findChild<QComboBox*>(QStringLiteral("printers")))
            drucker->setCurrentIndex(drucker->count() - 1);
        auto* feld = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!feld) {
            dialog->reject();
            return;
        }
        vorschlag = feld->text();
        if (!bild.empty()) Bildschirmfoto(*dialog, bild);
        if (!datei.isEmpty()) feld->setText(datei);
        auto* knoepfe = dialog->findChild<QDialogButtonBox*>();
        QPushButton* ok = knoepfe ? knoepfe->button(QDialogButtonBox::Ok) : nullptr;
        if (!ok) {
            dialog->reject();
            return;
        }
        // A file the dialog refuses (a folder, a file that cannot be written) brings a message box: it is
        // closed, and the dialog with it.
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
        });
        ok->click();
        if (dialog->isVisible()) dialog->reject();
    });
    return ModalMitFenster(a);
}
