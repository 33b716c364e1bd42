#pragma once
// The real open or save dialog of the program's window handler, answered as a user answers it: the file
// type chosen in its list by the arrow keys, the name typed, and the accept button pressed. A timer does it
// inside the dialog's own event loop, so nothing blocks.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <string>

#include "foundation/ui/ModalSeamUi.h"
#include "tests/common/Bildschirmfoto.h"

// What the dialog showed when it opened: its caption, its file types and the one selected.
struct TDateiDialogGesehen {
    QString Titel;
    QStringList Typen;
    QString Gewaehlt;
    QImage Bild;
    QString Rueckfrage;  // the text of a question the dialog asked on accepting (then closed unanswered)
};

// Shows the request's file dialog; typ names the file type to choose (empty: the one it opens on), name is
// typed into the name field. An empty bild takes no screenshot. mrCancel when the dialog had no such type or
// asked back.
inline int EchterDateidialog(TModalAnfrage& a, const QString& typ, const QString& name,
                             TDateiDialogGesehen& gesehen, const std::string& bild = {}) {
    gesehen = {};
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        gesehen.Titel = dialog->windowTitle();
        gesehen.Typen = dialog->nameFilters();
        gesehen.Gewaehlt = dialog->selectedNameFilter();
        auto* typen = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* feld = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* knoepfe = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        const int ziel = typ.isEmpty() || !typen ? -1 : typen->findText(typ);
        if (!typen || !feld || !knoepfe || (!typ.isEmpty() && ziel < 0)) {
            dialog->reject();
            return;
        }
        while (ziel >= 0 && typen->currentIndex() != ziel)
            QTest::keyClick(typen, typen->currentIndex() < ziel ? Qt::Key_Down : Qt::Key_Up);
        QApplication::processEvents();  // the list of files follows the type
        // Into the name field, its text selected and typed over.
        dialog->activateWindow();
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, name);
        if (!bild.empty()) gesehen.Bild = Bildschirmfoto(*dialog, bild);
        // A question on accepting (a file that exists) is noted and closed, and the dialog with it.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                gesehen.Rueckfrage = box->text();
                box->reject();
            }
        });
        for (QAbstractButton* k : knoepfe->buttons())
            if (knoepfe->buttonRole(k) == QDialogButtonBox::AcceptRole) k->click();
        if (dialog->isVisible()) dialog->reject();
    });
    return ModalMitFenster(a);
}
